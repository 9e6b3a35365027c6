// A user control's control_config.json: opened as the builder opens it (every row read into
// its field, a missing or mistyped key leaving the field's reset value), written back from the
// fields and saved; opened again, every row reads back what was written. Its cycles then fill
// the Cycles page's rows, and each is loaded into the cycle editor's Settings page and saved
// from it, and its Custom Actions page is built with its first rule loaded into the action
// editor and saved from it, and its Custom Toolpath Settings page with the first entry of each
// of its four lists loaded into its editor and saved from it, its Custom Toolpath Moves page
// refreshed and groups copied into it, and the rows of its toolpath groups, their values and
// moves made, each move loaded into the move editor and saved from it, each value opened in the
// array value dialog and saved from it, and each group loaded into the group editor and saved
// from it (silent).
#include "app/application.h"
#include "app/resource_switch.h"
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "support/session.h"
#include "ui/cycle_builder/base_settings_rows.h"
#include "ui/cycle_builder/custom_cycle_builder_overview_tab.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/toolkit/messages.h"
#include "ui/toolpath_editor/custom_tool_path_settings_tab.h"
#include "ui/toolpath_editor/custom_toolpath_build_move_add_array_value_modal.h"
#include "ui/toolpath_editor/custom_toolpath_build_move_panel.h"
#include "ui/toolpath_editor/custom_toolpath_build_moves_panel.h"
#include "ui/toolpath_editor/custom_toolpath_moves_tab.h"
#include "ui/toolpath_editor/cycle_action_tab.h"
#include "ui/toolpath_editor/editable_list_row.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

#include <filesystem>
#include <vector>

namespace {

namespace custom = probing::cnc_definition::custom_cycles;
using cycle_builder::row_kind;
using cycle_builder::row_value;

constexpr char fuzzed_id[] = "fuzzed_control";

// The value a field holds after its row was read: the definition's, or the field's reset value.
row_value field_value(const Json::Value& definition, const cycle_builder::settings_row& row)
{
    if (const auto value = cycle_builder::read_row(definition, row))
        return *value;
    switch (row.kind) {
    case row_kind::integer:
        return row.reset;
    case row_kind::yes_no:
        return row.reset == 0;
    case row_kind::parent_control:
        return std::string(cycle_builder::parent_controls[0].key);
    default:
        return std::string();
    }
}

// The rows a control shows, in reading order.
std::vector<std::size_t> control_rows()
{
    std::vector<std::size_t> rows;
    for (std::size_t i : cycle_builder::reading_order())
        if (cycle_builder::shows_for(cycle_builder::settings_rows()[i], false))
            rows.push_back(i);
    return rows;
}

// The page built again, its first rule opened in the action editor and saved: a save keeps
// every rule (an edit replaces its rule in place).
void through_actions_page(CycleActionTab& page)
{
    page.SendMessage(WM_PAGE_COMMAND, cycle_editor::code_clear_page, -1);
    page.SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
    if (page.actions.cards.items.empty())
        return;
    const std::size_t before = custom::elements(custom::member(probing_app()->edited_cycle(), "actions")).size();
    page.SendMessage(toolpath_editor::WM_EDIT_ACTION, 0, page.actions.cards.items[0]->num_id);
    page.action_panel.OnOK();
    if (page.action_panel.IsWindowVisible())
        page.action_panel.OnCancel();
    const std::size_t after = custom::elements(custom::member(probing_app()->edited_cycle(), "actions")).size();
    fuzz::check(after >= before, "a saved action rule lost another");
}

// The settings page built again, the first entry of each list opened in its editor and saved:
// a save keeps every entry of its list.
void through_settings_page(CustomToolPathSettingsTab& page)
{
    page.SendMessage(WM_PAGE_COMMAND, cycle_editor::code_clear_page, -1);
    page.SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
    struct list_path {
        CardListSection& list;
        SingleTabPanel& panel;
        UINT edit;
        const char* key;
    };
    const list_path lists[] = {
        {page.geo_to_param, page.geo_to_param_panel, toolpath_editor::WM_EDIT_GEO_TO_PARAM, "geometry_link_geo_to_param"},
        {page.param_to_geo, page.param_to_geo_panel, toolpath_editor::WM_EDIT_PARAM_TO_GEO, "geometry_link_param_to_geo"},
        {page.selection, page.selection_panel, toolpath_editor::WM_EDIT_SELECTION, "geometry_selection"},
        {page.on_selection, page.on_selection_panel, toolpath_editor::WM_EDIT_ON_SELECTION, "on_selection"},
    };
    for (const list_path& path : lists) {
        if (path.list.cards.items.empty())
            continue;
        const std::size_t before = custom::elements(custom::member(probing_app()->edited_cycle(), path.key)).size();
        page.SendMessage(path.edit, 0, path.list.cards.items[0]->num_id);
        path.panel.OnOK();
        if (path.panel.IsWindowVisible())
            path.panel.OnCancel();
        const std::size_t after = custom::elements(custom::member(probing_app()->edited_cycle(), path.key)).size();
        fuzz::check(after >= before, "a saved settings entry lost another");
    }
}

// The Custom Toolpath Moves page refreshed, then the first existing group and all groups of the
// first other cycle copied through its add popup: a row per group of the edited cycle's "toolpath".
void through_moves_page(CustomToolpathMovesTab& page)
{
    const auto rows_follow = [&page] {
        const std::size_t groups = custom::elements(custom::member(probing_app()->edited_cycle(), "toolpath")).size();
        fuzz::check(page.rows.size() == groups, "a toolpath group has no row");
    };
    page.SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
    rows_follow();
    for (int option : {1, 2}) {
        page.OnAddGroup();
        page.popup.option_list.SetCurSel(option);
        page.popup.OnOptionChanged();
        page.OnAddGroupChosen();
        page.popup.OnCancel();
        rows_follow();
    }
}

// The cycle's toolpath groups, values and moves as rows on `parent`, and each value through the
// array value dialog: an empty value and one without a number are refused, a saved one is in
// its group.
void through_toolpath_rows(const Json::Value& cycle, CWnd& parent, CustomToolpathBuildMoveAddArrayValueModal& dialog,
                           CustomToolpathBuildMovePanel& move_editor)
{
    for (const Json::Value* group : custom::elements(custom::member(cycle, "toolpath"))) {
        EditableListRow row;
        row.CreateForToolpathGroup(&parent, *group);
        row.Layout(CRect(0, 0, 400, 0));
        for (const Json::Value* move : custom::elements(custom::member(*group, "moves"))) {
            EditableMoveListRow move_row;
            move_row.Create(&parent, *move);
            move_row.Layout(CRect(0, 0, 400, 0));
            probing_app()->set_toolpath_moves(*group);
            move_editor.LoadMove(*move);
            move_editor.OnOK();
            const Json::Value saved = probing_app()->toolpath_moves();
            // A move with a text its type cannot read is refused and leaves the group as it was.
            fuzz::check(saved == *group || !group->isObject() || saved["moves"].isArray(),
                        "a saved move left no moves list");
        }
        const auto values = custom::elements(custom::member(*group, "values"));
        bool copy = false;
        for (const Json::Value* value : values) {
            EditableListRow value_row;
            value_row.CreateForArrayValue(&parent, *value);
            value_row.Layout(CRect(0, 0, 400, 0));
            probing_app()->set_toolpath_moves(*group);
            probing_app()->item_changed = copy = !copy;
            dialog.Open(*value);
            dialog.value_edit.SetWindowTextW(L"");
            dialog.OnOK();
            fuzz::check(probing_app()->toolpath_moves() == *group, "an empty value was written");
            dialog.value_edit.SetWindowTextW(L"{x}");
            dialog.OnOK();
            fuzz::check(probing_app()->toolpath_moves() == *group, "a value without a number was written");
            dialog.value_edit.SetWindowTextW(L"[{x}]");
            dialog.OnOK();
            bool stored = false;
            const Json::Value saved = probing_app()->toolpath_moves();
            for (const Json::Value* entry : custom::elements(custom::member(saved, "values")))
                stored = stored || custom::member_text(*entry, "value") == "[{x}]";
            fuzz::check(stored, "a saved value is not in its group");
        }
    }
    probing_app()->item_changed = false;
    probing_app()->set_toolpath_moves(Json::Value());
}

// Each of the cycle's toolpath groups loaded into the group editor and saved from it: the saved
// group is in the cycle's toolpath with its lists and its loop's members.
void through_group_editor(const Json::Value& cycle, CustomToolpathBuildMovesPanel& group_editor)
{
    for (const Json::Value* group : custom::elements(custom::member(cycle, "toolpath"))) {
        probing_app()->set_edited_cycle(cycle);
        group_editor.LoadGroup(*group);
        group_editor.OnOK();
        const Json::Value saved = probing_app()->edited_cycle();
        bool found = false;
        for (const Json::Value* entry : custom::elements(custom::member(saved, "toolpath")))
            found = found || (entry->isObject() && custom::member(*entry, "condition").isObject() &&
                              custom::member(*entry, "increment").isObject() &&
                              custom::is_list(custom::member(*entry, "values")) &&
                              custom::is_list(custom::member(*entry, "moves")));
        fuzz::check(found, "a saved group is not in the cycle's toolpath");
        fuzz::check(probing_app()->toolpath_moves().isNull(), "the group editor left its group behind");
    }
}

// The definition's cycles through the Cycles page and the cycle editor's Settings page.
void through_cycle_windows(const Json::Value& definition)
{
    fuzz::example_probing_operation();
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    app->silent = true;
    app->set_builder_definition(definition);
    resource_handle_switch use_addin_module;
    AddCycleModal frame;
    fuzz::check(frame.Create(AddCycleModal::template_id, nullptr) != FALSE, "the frame is not made");
    CustomToolpathBuildMoveAddArrayValueModal array_value;
    fuzz::check(array_value.Create(array_value.template_id, &frame) != FALSE, "the array value dialog is not made");
    CustomToolpathBuildMovePanel move_editor;
    fuzz::check(move_editor.Create(move_editor.kind.template_id, &frame) != FALSE, "the move editor is not made");
    CustomToolpathBuildMovesPanel group_editor;
    fuzz::check(group_editor.Create(group_editor.kind.template_id, &frame) != FALSE, "the group editor is not made");
    {
        CustomCycleBuilderOverviewTab page;
        fuzz::check(page.Create(page.GetTemplateId(), &frame) != FALSE, "the Cycles page is not made");
        page.RefreshRows();
        const Json::Value& cycles = definition["cycles"];
        if (cycles.isArray())
            for (const Json::Value& cycle : cycles) {
                page.editor.Open(cycle);
                page.editor.pages.at(0)->SendMessage(WM_PAGE_COMMAND, cycle_editor::code_save_page, -1);
                through_actions_page(dynamic_cast<CycleActionTab&>(*page.editor.pages.at(2)));
                through_settings_page(dynamic_cast<CustomToolPathSettingsTab&>(*page.editor.pages.at(3)));
                through_moves_page(dynamic_cast<CustomToolpathMovesTab&>(*page.editor.pages.at(4)));
                through_toolpath_rows(cycle, frame, array_value, move_editor);
                through_group_editor(cycle, group_editor);
                page.editor.OnCancel();
            }
        page.DestroyWindow();
    }
    group_editor.DestroyWindow();
    move_editor.DestroyWindow();
    array_value.DestroyWindow();
    frame.DestroyWindow();
    app->set_builder_definition(Json::Value());
    app->silent = false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    const auto folder = fuzz::shared_folder() / "custom_cycles" / "custom_controls" / fuzzed_id;
    std::filesystem::create_directories(folder);
    fuzz::write_file(folder / "control_config.json", data, size);
    Json::Value definition = custom::load_definition(custom::definition_kind::control, fuzzed_id);
    if (definition.isNull())
        return 0;
    definition["id"] = fuzzed_id;
    definition["type"] = "control";
    definition = custom::fill_missing_entry_names(definition);
    const auto& rows = cycle_builder::settings_rows();
    std::vector<row_value> written;
    for (std::size_t i : control_rows()) {
        written.push_back(field_value(definition, rows[i]));
        cycle_builder::write_row(definition, rows[i], written.back());
    }
    fuzz::check(custom::save_definition(definition), "the definition is not saved");
    const Json::Value reloaded = custom::load_definition(custom::definition_kind::control, fuzzed_id);
    fuzz::check(reloaded.isObject(), "the saved definition does not load");
    std::size_t at = 0;
    for (std::size_t i : control_rows()) {
        const auto value = cycle_builder::read_row(reloaded, rows[i]);
        fuzz::check(value && *value == written[at++], "a row reads back another value");
    }
    through_cycle_windows(reloaded);
    return 0;
}
