// The editor panel of one custom action rule: "Custom Actions" over the rule editor's page, the
// rule in the application's edited actions slot.
#pragma once

#include "ui/toolpath_editor/single_tab_panel.h"

class CustomActionPanel : public SingleTabPanel {
public:
    CustomActionPanel();
    void LoadAction(const Json::Value& action) { Load(action); }

protected:
    std::unique_ptr<TabDialog> MakePage() const override;
};
