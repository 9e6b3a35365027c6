// The editor panel of one geometry selection of the custom toolpath settings.
#pragma once

#include "ui/toolpath_editor/single_tab_panel.h"

class CustomToolpathGeometrySelectionPanel : public SingleTabPanel {
public:
    CustomToolpathGeometrySelectionPanel();
    void LoadSelection(const Json::Value& selection) { Load(selection); }

protected:
    std::unique_ptr<TabDialog> MakePage() const override;
};
