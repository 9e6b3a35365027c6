#include "ui/toolpath_editor/custom_toolpath_geometry_link_geo_to_param_tab.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

namespace custom_toolpath_geometry_link_geo_to_param_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;
namespace te = toolpath_editor;

const element_editor_kind editor_kind{
    te::geo_to_param_page_template, &ProbingApplication::geometry_to_parameter_links, te::code_save_geo_to_param, te::code_cancel_geo_to_param, te::code_geo_to_param_saved,
    te::code_geo_to_param_cancelled, &custom::next_geo_to_param_link_num_id, &custom::upsert_geo_to_param_link,
    {
     {L"Geometry ID", 10004, "geometry_id", L"Geometry ID is empty"},
     {L"Geometry Value", 10005, "geometry_value", L"Geometry Value is empty"},
     {L"Parameter ID", 10006, "parameter", L"Parameter ID is empty"}
    }};

}  // namespace custom_toolpath_geometry_link_geo_to_param_tab_detail

CustomToolpathGeometryLinkGeoToParamTab::CustomToolpathGeometryLinkGeoToParamTab() : GeometryLinkTab(custom_toolpath_geometry_link_geo_to_param_tab_detail::editor_kind) {}
