// The editor of one geometry-to-parameter link: the only page of its panel.
#pragma once

#include "ui/toolpath_editor/geometry_link_tab.h"

class CustomToolpathGeometryLinkGeoToParamTab : public GeometryLinkTab {
public:
    CustomToolpathGeometryLinkGeoToParamTab();
};
