// The editor panel of one on-selection rule of the custom toolpath settings.
#pragma once

#include "ui/toolpath_editor/single_tab_panel.h"

class CustomToolpathOnSelectionPanel : public SingleTabPanel {
public:
    CustomToolpathOnSelectionPanel();
    void LoadOnSelection(const Json::Value& rule) { Load(rule); }

protected:
    std::unique_ptr<TabDialog> MakePage() const override;
};
