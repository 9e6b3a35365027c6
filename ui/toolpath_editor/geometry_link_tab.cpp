/*
 * Answers a right click on an edit with the picks that suit its field, drawn from the edited cycle
 * for the geometry fields. The field is found by its key and matched by control id, and the base
 * class shows the menu and inserts the choice.
 */
#include "ui/toolpath_editor/geometry_link_tab.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/geometry_picks.h"
#include "ui/cycle_editor/edit_insertions.h"
#include "ui/toolkit/window_text.h"

#include <json/value.h>

namespace geometry_link_tab_detail {

std::vector<std::pair<std::wstring, std::wstring>> as_pairs(
    const std::vector<probing::cnc_definition::custom_cycles::pick_item>& picks)
{
    std::vector<std::pair<std::wstring, std::wstring>> items;
    // The order matters: the menu shows the first text and inserts the second.
    for (const auto& pick : picks)
        items.emplace_back(pick.display, pick.value);
    return items;
}

}  // namespace geometry_link_tab_detail

void GeometryLinkTab::InsertPickedValue(int control_id)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    namespace d = geometry_link_tab_detail;
    const Json::Value cycle = probing_app() ? probing_app()->edited_cycle() : Json::Value();
    TxtEditCtrl* id_edit = edit_of("geometry_id");
    TxtEditCtrl* value_edit = edit_of("geometry_value");
    TxtEditCtrl* parameter_edit = edit_of("parameter");
    // A page without one of these fields gets null for it, hence the test before each comparison.
    if (parameter_edit && parameter_edit->tag == control_id) {
        cycle_editor::insert_parameter_id_pick(*parameter_edit);
    } else if (id_edit && id_edit->tag == control_id) {
        insert_data_pick(*id_edit, d::as_pairs(custom::geometry_selection_ids(cycle)));
    } else if (value_edit && value_edit->tag == control_id) {
        // The id comes from the edit as it stands, not from the saved element, so the names
        // offered follow an id that was just typed.
        const std::string id = id_edit ? GetWindowTextUtf8(*id_edit) : std::string();
        insert_data_pick(*value_edit, d::as_pairs(custom::geometry_value_names(cycle, id)));
    }
}
