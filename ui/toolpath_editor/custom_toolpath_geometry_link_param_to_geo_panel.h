// The editor panel of one parameter-to-geometry link of the custom toolpath settings.
#pragma once

#include "ui/toolpath_editor/single_tab_panel.h"

class CustomToolpathGeometryLinkParamToGeoPanel : public SingleTabPanel {
public:
    CustomToolpathGeometryLinkParamToGeoPanel();
    void LoadLink(const Json::Value& link) { Load(link); }

protected:
    std::unique_ptr<TabDialog> MakePage() const override;
};
