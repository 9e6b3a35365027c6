#include "ui/toolpath_editor/custom_toolpath_geometry_link_param_to_geo_tab.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

namespace custom_toolpath_geometry_link_param_to_geo_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;
namespace te = toolpath_editor;

const element_editor_kind editor_kind{
    te::param_to_geo_page_template, &ProbingApplication::parameter_to_geometry_links, te::code_save_param_to_geo, te::code_cancel_param_to_geo, te::code_param_to_geo_saved,
    te::code_param_to_geo_cancelled, &custom::next_param_to_geo_link_num_id, &custom::upsert_param_to_geo_link,
    {
     {L"Geometry ID", 10014, "geometry_id", L"Geometry ID is empty"},
     {L"Geometry Value", 10015, "geometry_value", L"Geometry Value is empty"},
     {L"Parameter ID", 10016, "parameter", L"Parameter ID is empty"}
    }};

}  // namespace custom_toolpath_geometry_link_param_to_geo_tab_detail

CustomToolpathGeometryLinkParamToGeoTab::CustomToolpathGeometryLinkParamToGeoTab() : GeometryLinkTab(custom_toolpath_geometry_link_param_to_geo_tab_detail::editor_kind) {}
