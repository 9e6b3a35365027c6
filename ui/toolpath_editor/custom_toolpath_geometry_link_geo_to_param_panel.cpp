#include "ui/toolpath_editor/custom_toolpath_geometry_link_geo_to_param_panel.h"

#include "app/application.h"
#include "ui/toolkit/messages.h"
#include "ui/toolpath_editor/custom_toolpath_geometry_link_geo_to_param_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

namespace custom_toolpath_geometry_link_geo_to_param_panel_detail {

namespace te = toolpath_editor;

const single_tab_panel_kind panel_kind{te::geo_to_param_panel_template, L"Link Geometry To Parameter", &ProbingApplication::set_geometry_to_parameter_links,
                                       te::code_save_geo_to_param, te::code_cancel_geo_to_param, te::code_geo_to_param_saved,
                                       te::code_geo_to_param_cancelled, toolkit::code_refresh_all};

}  // namespace custom_toolpath_geometry_link_geo_to_param_panel_detail

CustomToolpathGeometryLinkGeoToParamPanel::CustomToolpathGeometryLinkGeoToParamPanel() : SingleTabPanel(custom_toolpath_geometry_link_geo_to_param_panel_detail::panel_kind) {}

std::unique_ptr<TabDialog> CustomToolpathGeometryLinkGeoToParamPanel::MakePage() const { return std::make_unique<CustomToolpathGeometryLinkGeoToParamTab>(); }
