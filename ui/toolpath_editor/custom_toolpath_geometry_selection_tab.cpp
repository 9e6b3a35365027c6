#include "ui/toolpath_editor/custom_toolpath_geometry_selection_tab.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

namespace custom_toolpath_geometry_selection_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;
namespace te = toolpath_editor;

const element_editor_kind editor_kind{
    te::selection_page_template, &ProbingApplication::geometry_selection, te::code_save_selection,
    te::code_cancel_selection, te::code_selection_saved, te::code_selection_cancelled,
    &custom::next_geometry_selection_num_id, &custom::upsert_geometry_selection,
    {{L"Geometry ID", 10024, "geometry_id", L"Geometry ID is empty", {}, true},
     {L"Geometry Type", 0, "geometry_type", nullptr,
      {{L"point_geometry", L"Point Geometry"}, {L"line_geometry", L"Line Geometry"},
       {L"circle_geometry", L"Circle Geometry"}}}}};

}  // namespace custom_toolpath_geometry_selection_tab_detail

CustomToolpathGeometrySelectionTab::CustomToolpathGeometrySelectionTab()
    : ElementEditorTab(custom_toolpath_geometry_selection_tab_detail::editor_kind)
{
}

void CustomToolpathGeometrySelectionTab::InsertPickedValue(int control_id)
{
    if (TxtEditCtrl* edit = edit_of("geometry_id"); edit && edit->tag == control_id)
        insert_data_pick(*edit, {});
}
