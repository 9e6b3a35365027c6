// The editor panel of one move of a toolpath group; after a save it tells its owner, the group
// editor panel.
#pragma once

#include "ui/toolpath_editor/single_tab_panel.h"

class CustomToolpathBuildMovePanel : public SingleTabPanel {
public:
    CustomToolpathBuildMovePanel();
    void LoadMove(const Json::Value& move) { Load(move); }

protected:
    std::unique_ptr<TabDialog> MakePage() const override;
};
