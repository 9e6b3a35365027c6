// A user-defined cycle as the cycle editor's list pages edit it: the input set as the edited
// cycle of a definition that also holds it and a delivered cycle (silent). The Measurement
// Results, Moves and Manual Entries pages are refreshed; every entry is opened in its editor for
// edit and for copy and saved, every condition opened in the condition dialog and saved; the add
// popup is confirmed with each option and the reorder lists loaded and confirmed. Entries a step
// did not target must stay as they were, and an add never holds a "name_id" twice.
#include "app/application.h"
#include "app/resource_switch.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "support/session.h"
#include "ui/cycle_builder/custom_cycle_builder_overview_tab.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/cycle_manual_entry_tab.h"
#include "ui/cycle_editor/cycle_meas_results_tab.h"
#include "ui/cycle_editor/move_tab.h"
#include "ui/toolkit/messages.h"
#include "utility/json.h"

#include <ui_standin.h>

#include <json/value.h>

#include <set>
#include <string>
#include <vector>

namespace {

namespace custom = probing::cnc_definition::custom_cycles;

// Returns by value, so a caller's snapshot stays as it was while later saves change the
// application's own cycle.
Json::Value edited_cycle() { return probing_app()->edited_cycle(); }

// The entries of a list whose num_id is in `kept` and is not `target`, in order.
std::vector<Json::Value> untouched(const Json::Value& cycle, const char* array, const std::set<int>& kept, int target)
{
    // With `kept` {1, 2, 3} and target 2, a list numbered 1, 2, 3, 4 yields entries 1 and 3: 2 may
    // change and 4 is new. Entries that share the target's number are all left out. A target of -1
    // exempts no entry with another number.
    std::vector<Json::Value> entries;
    for (const Json::Value* entry : custom::elements(custom::member(cycle, array))) {
        const int num_id = custom::entry_num_id(*entry);
        if (num_id != target && kept.count(num_id))
            entries.push_back(*entry);
    }
    return entries;
}

std::set<int> num_ids(const Json::Value& cycle, const char* array)
{
    // A repeated number is held once, so a loop over the set visits it once, and entries appended
    // during that loop are not visited.
    std::set<int> ids;
    for (const Json::Value* entry : custom::elements(custom::member(cycle, array)))
        ids.insert(custom::entry_num_id(*entry));
    return ids;
}

// Runs `step` on the entry `target` and checks that every other entry held before is unchanged.
template <class Step>
void on_entry(const char* array, int target, const Step& step, const char* what)
{
    // Both sides of the check are filtered by the numbers held before the step, so an appended
    // entry with a new number passes, while a removed, altered or reordered untargeted one fails.
    const Json::Value before = edited_cycle();
    const std::set<int> held = num_ids(before, array);
    step();
    fuzz::check(untouched(edited_cycle(), array, held, target) == untouched(before, array, held, target), what);
}

// The keys added after `before`'s results are new and held once.
void check_added_keys(const Json::Value& before)
{
    // Keys already repeated in the input collapse here and are not reported. Only entries with a
    // number not held before are inserted afterwards, so a clash with an old key or between two
    // added ones makes insert return false.
    std::set<std::string> keys;
    for (const Json::Value* entry : custom::elements(custom::member(before, "meas_results")))
        keys.insert(custom::member_text(*entry, "name_id"));
    const std::set<int> held = num_ids(before, "meas_results");
    const Json::Value after = edited_cycle();
    for (const Json::Value* entry : custom::elements(custom::member(after, "meas_results")))
        if (!held.count(custom::entry_num_id(*entry)))
            fuzz::check(keys.insert(custom::member_text(*entry, "name_id")).second, "an added result's key is held twice");
}

void through_results(CycleMeasResultsTab& page)
{
    ProbingApplication* app = probing_app();
    // An edit exempts the entry it targets; a copy passes -1, because the source entry must stay
    // unchanged too.
    for (int num_id : num_ids(edited_cycle(), "meas_results"))
        for (bool copy : {false, true})
            on_entry("meas_results", copy ? -1 : num_id, [&] {
                // Edit and copy send the same message here, so this flag is the only difference
                // between them and has to be set first.
                app->item_changed = copy;
                page.SendMessage(cycle_editor::code_edit_result, 0, num_id);
                page.result_modal.OnOK();
                // Cancelling after OK closes an editor that a refused save would leave open.
                page.result_modal.OnCancel();
                // Posted messages are handled inside the step, so their effects are part of what
                // on_entry compares.
                ui::pump();
            }, "a result editor's save changed another result");
    for (int option : {0, 1, 2}) {
        const Json::Value before = edited_cycle();
        page.OpenPopup();
        page.popup.option_list.SetCurSel(option);
        // In Win32, SetCurSel sends no selection notification, so the handler is called by hand.
        page.popup.OnOptionChanged();
        page.popup.OnOK();
        ui::pump();
        page.popup.OnCancel();
        page.result_modal.OnCancel();
        check_added_keys(before);
        fuzz::check(untouched(edited_cycle(), "meas_results", num_ids(before, "meas_results"), -1) ==
                        untouched(before, "meas_results", num_ids(before, "meas_results"), -1),
                    "an add changed a held result");
    }
    page.OpenReorder();
    page.reorder_modal.OnOK();
}

void through_conditions(MoveTab& item)
{
    // The member pointer in `kind` picks which edited item is read, so one function serves both
    // kinds of page. The loop walks this copy, which the condition saves below do not alter.
    const Json::Value held = (probing_app()->*item.kind.edited)();
    for (const Json::Value* condition : custom::elements(custom::member(held, "conditions"))) {
        const int num_id = custom::entry_num_id(*condition);
        for (bool copy : {false, true}) {
            probing_app()->item_changed = copy;
            item.SendMessage(cycle_editor::code_edit_condition, 0, num_id);
            item.condition_modal.OnOK();
            item.condition_modal.OnCancel();
            ui::pump();
        }
    }
    item.SendMessage(WM_COMMAND, MAKEWPARAM(10155, BN_CLICKED), 0);
    item.reorder_modal.OnOK();
}

void through_items(CycleMovesTab& page)
{
    ProbingApplication* app = probing_app();
    const char* array = page.kind.array;
    // The target is exempt for edit and copy alike; the comparison covers the other held items.
    for (int num_id : num_ids(edited_cycle(), array))
        for (bool copy : {false, true})
            on_entry(array, num_id, [&] {
                app->item_changed = copy;
                page.SendMessage(page.kind.row_messages[copy ? 2 : 1], 0, num_id);
                // The conditions are worked through while the item editor is open, before its OK.
                // A first page of another type would throw from the cast.
                through_conditions(dynamic_cast<MoveTab&>(*page.editor.pages.at(0)));
                page.editor.OnOK();
                page.editor.OnCancel();
                ui::pump();
            }, "an item editor's save changed another item");
    for (int option : {0, 1, 2}) {
        const Json::Value before = edited_cycle();
        page.OpenPopup();
        page.popup.option_list.SetCurSel(option);
        page.popup.OnOptionChanged();
        page.popup.OnOK();
        ui::pump();
        page.popup.OnCancel();
        page.editor.OnCancel();
        fuzz::check(untouched(edited_cycle(), array, num_ids(before, array), -1) ==
                        untouched(before, array, num_ids(before, array), -1),
                    "an add changed a held item");
    }
    for (int phase : {0, 1}) {
        page.OpenReorder(phase);
        page.reorder_modal.OnOK();
    }
}

Json::Value delivered_cycle()
{
    Json::Value definition;
    utility::parse_json(fuzz::read_file(fuzz::source_folder() / "data" / "content" / "custom_cycles" /
                                        "custom_controls" / "shop_control" / "control_config.json"),
                        definition);
    for (const Json::Value& cycle : definition["cycles"])
        if (cycle["id"] == "point_check")
            return cycle;
    // A null value stands for a definition without that cycle.
    return Json::Value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    Json::Value cycle;
    // Text that does not parse leaves before any application state is set, so there is nothing to
    // reset.
    if (!utility::parse_json(std::string(reinterpret_cast<const char*>(data), size), cycle))
        return 0;
    fuzz::example_probing_operation();
    ProbingApplication* app = probing_app();
    if (!app)
        return 0;
    // Read and parsed once per process; each input appends a copy.
    static const Json::Value other = delivered_cycle();
    app->silent = true;
    Json::Value definition(Json::objectValue);
    definition["cycles"].append(cycle);
    definition["cycles"].append(other);
    app->set_builder_definition(definition);
    {
        // Declared before the windows, so it is in force when they are created and is destroyed
        // after them.
        resource_handle_switch use_addin_module;
        AddCycleModal frame;
        fuzz::check(frame.Create(AddCycleModal::template_id, nullptr) != FALSE, "the frame is not made");
        {
            CustomCycleBuilderOverviewTab overview;
            fuzz::check(overview.Create(overview.GetTemplateId(), &frame) != FALSE, "the Cycles page is not made");
            CycleEditorModal& editor = overview.editor;
            // The helpers read the application's edited cycle, which is not set directly here, so
            // the editor has to be opened before any page is worked.
            editor.Open(cycle);
            // Pages are taken by position: a changed page order in the editor must be followed
            // here, or at() or the cast throws. Positions 6 and 7 share one class and differ by
            // their `kind`.
            through_results(dynamic_cast<CycleMeasResultsTab&>(*editor.pages.at(5)));
            through_items(dynamic_cast<CycleMovesTab&>(*editor.pages.at(6)));
            through_items(dynamic_cast<CycleMovesTab&>(*editor.pages.at(7)));
            ui::pump();
            editor.OnCancel();
            // The child page is destroyed before the frame that is its parent.
            overview.DestroyWindow();
        }
        frame.DestroyWindow();
    }
    // libFuzzer runs many inputs in one process, so the cycle, the definition and both flags are
    // reset for the next one.
    app->set_edited_cycle(Json::Value());
    app->set_builder_definition(Json::Value());
    app->item_changed = false;
    app->silent = false;
    return 0;
}
