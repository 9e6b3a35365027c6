// Pictures of the cycle editor's list pages, their item editors, the add popup and the condition
// dialog, each with content.
#include "cycle_lists_fixture.h"

namespace cycle_lists_snapshot_test {

using CycleListsSnapshotTest = CycleListsTest;

// Takes pictures of the results, moves and manual entries pages, each followed by dialogs opened
// from it. The first cycle is the one opened and pictured; the second is there so that the add
// popup has a result to offer. Each dialog is cancelled before the next step, which leaves the
// cycle unchanged for the pictures that follow.
const char* const snapshot_cycles = R"json([
    {"num_id":50001,"id":"one","type":"inspection","name":"One","strategy":"point_one_axis",
     "meas_results":[{"num_id":1,"name":"Diameter","name_id":"dia","output":"{d}"},
                     {"num_id":2,"name":"Depth & more","name_id":"depth","output":"[{z} * 2]"}],
     "cycleMoves":[{"num_id":2,"name":"Approach","move":"G0 Z[{depth} + 5]","type":"pre",
                    "conditions":[{"num_id":1,"expression1":"{depth}","expression2":"0","equality":">"},
                                  {"num_id":2,"expression1":"{mode}","expression2":"1","equality":"="}]},
                   {"num_id":3,"name":"Retract","move":"G0 Z100","type":"post","conditions":[]}],
     "manualEntries":[{"num_id":2,"name":"Stop","entry":"M0","type":"pre","conditions":[]},
                      {"num_id":3,"name":"Note","entry":"(CHECK {dia})","type":"post",
                       "conditions":[{"num_id":1,"expression1":"{dia}","expression2":"10","equality":">="}]}]},
    {"num_id":50002,"id":"two","type":"datum","name":"Two","strategy":"point_one_axis",
     "meas_results":[{"num_id":1,"name":"Width","name_id":"w","output":"{w}"}]}])json";

TEST_F(CycleListsSnapshotTest, ThePagesAndTheirDialogs)
{
    lists_run(snapshot_cycles, 5, [&] {
        ui::snapshot(editor(), "cycle_results_page");
        press(results().items.items[0]->edit_button);
        ui::snapshot(results().result_modal, "measurement_result_editor");
        press(results().result_modal.cancel_button);
        press(results().add_button);
        // Option 1 is the one that uses the list of predefined results, here holding "Width" from
        // the second cycle.
        drv::choose(results().popup.option_list, 1);
        ui::snapshot(results().popup, "add_popup");
        drv::click(results().popup.cancel_button);

        drv::select_tab(editor().tabs, 6);
        drv::pump();
        ui::snapshot(editor(), "cycle_moves_page");
        // "Approach" is the move with two conditions, so its editor shows filled rows and has a
        // condition to open.
        press(moves().pre_rows.items[0]->edit_button);
        ui::snapshot(moves().editor, "move_editor");
        press(item_page(moves()).condition_rows.items[0]->edit_button);
        ui::snapshot(item_page(moves()).condition_modal, "condition_dialog");
        // The dialogs are nested, so the condition dialog is closed before the move editor that
        // opened it.
        press(item_page(moves()).condition_modal.cancel_button);
        press(moves().editor.cancel_button);

        drv::select_tab(editor().tabs, 7);
        drv::pump();
        ui::snapshot(editor(), "cycle_manual_entries_page");
        // The entry after the cycle, "Note", is opened because it holds a condition, while "Stop"
        // has none.
        press(entries().post_rows.items[0]->edit_button);
        ui::snapshot(entries().editor, "manual_entry_editor");
        press(entries().editor.cancel_button);
    });
}

}  // namespace cycle_lists_snapshot_test
