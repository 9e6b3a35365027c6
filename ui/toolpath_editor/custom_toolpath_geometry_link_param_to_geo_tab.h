// The editor of one parameter-to-geometry link: the twin of the other link's page on its own list.
#pragma once

#include "ui/toolpath_editor/geometry_link_tab.h"

class CustomToolpathGeometryLinkParamToGeoTab : public GeometryLinkTab {
public:
    CustomToolpathGeometryLinkParamToGeoTab();
};
