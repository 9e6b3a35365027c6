#include "ui/toolpath_editor/custom_toolpath_geometry_link_param_to_geo_panel.h"

#include "app/application.h"
#include "ui/toolkit/messages.h"
#include "ui/toolpath_editor/custom_toolpath_geometry_link_param_to_geo_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

namespace custom_toolpath_geometry_link_param_to_geo_panel_detail {

namespace te = toolpath_editor;

const single_tab_panel_kind panel_kind{te::param_to_geo_panel_template, L"Link Parameter To Geometry", &ProbingApplication::set_parameter_to_geometry_links,
                                       te::code_save_param_to_geo, te::code_cancel_param_to_geo, te::code_param_to_geo_saved,
                                       te::code_param_to_geo_cancelled, toolkit::code_refresh_all};

}  // namespace custom_toolpath_geometry_link_param_to_geo_panel_detail

CustomToolpathGeometryLinkParamToGeoPanel::CustomToolpathGeometryLinkParamToGeoPanel() : SingleTabPanel(custom_toolpath_geometry_link_param_to_geo_panel_detail::panel_kind) {}

std::unique_ptr<TabDialog> CustomToolpathGeometryLinkParamToGeoPanel::MakePage() const { return std::make_unique<CustomToolpathGeometryLinkParamToGeoTab>(); }
