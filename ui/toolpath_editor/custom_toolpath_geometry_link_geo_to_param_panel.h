// The editor panel of one geometry-to-parameter link of the custom toolpath settings.
#pragma once

#include "ui/toolpath_editor/single_tab_panel.h"

class CustomToolpathGeometryLinkGeoToParamPanel : public SingleTabPanel {
public:
    CustomToolpathGeometryLinkGeoToParamPanel();
    void LoadLink(const Json::Value& link) { Load(link); }

protected:
    std::unique_ptr<TabDialog> MakePage() const override;
};
