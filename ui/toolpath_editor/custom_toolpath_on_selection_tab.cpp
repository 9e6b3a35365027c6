#include "ui/toolpath_editor/custom_toolpath_on_selection_tab.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/geometry_picks.h"
#include "ui/cycle_editor/edit_insertions.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"
#include "utility/text.h"

#include <json/value.h>

namespace custom_toolpath_on_selection_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;
namespace te = toolpath_editor;

const element_editor_kind editor_kind{
    te::on_selection_page_template, &ProbingApplication::selection_rules, te::code_save_on_selection,
    te::code_cancel_on_selection, te::code_on_selection_saved, te::code_on_selection_cancelled,
    &custom::next_on_selection_rule_num_id, &custom::upsert_on_selection_rule,
    {{L"Parameter ID", 10034, "parameter", L"Parameter ID is empty"},
     {L"Value", 10035, "value", L"Value is empty"}},
    8};

}  // namespace custom_toolpath_on_selection_tab_detail

CustomToolpathOnSelectionTab::CustomToolpathOnSelectionTab()
    : ElementEditorTab(custom_toolpath_on_selection_tab_detail::editor_kind)
{
}

void CustomToolpathOnSelectionTab::InsertPickedValue(int control_id)
{
    namespace custom = custom_toolpath_on_selection_tab_detail::custom;
    TxtEditCtrl* parameter = edit_of("parameter");
    TxtEditCtrl* value = edit_of("value");
    if (parameter && parameter->tag == control_id) {
        cycle_editor::insert_parameter_id_pick(*parameter);
        return;
    }
    if (!value || value->tag != control_id)
        return;
    // Each selection id with each value name of its type: "id: key" inserting "[&{id.key}]".
    const Json::Value cycle = probing_app() ? probing_app()->edited_cycle() : Json::Value();
    std::vector<std::pair<std::wstring, std::wstring>> items;
    for (const custom::pick_item& id : custom::geometry_selection_ids(cycle))
        for (const custom::pick_item& key : custom::geometry_value_names(cycle, utility::to_utf8(id.value)))
            items.emplace_back(id.value + L": " + key.value, L"[&{" + id.value + L"." + key.value + L"}]");
    insert_data_pick(*value, items);
}
