// Pictures of the Custom Toolpath Moves page with three group rows and of its add popup.
#include "../cycle_editor/cycle_lists_fixture.h"

#include "ui/toolpath_editor/custom_toolpath_moves_tab.h"

namespace custom_toolpath_moves_snapshot_test {

using CustomToolpathMovesSnapshotTest = CycleListsTest;

// The first cycle's groups cover the loop types none, array and iterator with 2, 3 and 0 moves, so
// each row differs. The second cycle is there for the popup: its "Circle" is a name the first
// lacks, so the list of existing groups has an entry.
const char* const snapshot_cycles = R"json([
    {"num_id":50001,"id":"probe_one","type":"inspection","name":"One","strategy":"custom_geometry",
     "description":"","image":"","outputStart":"","outputEnd":"",
     "validation":{"validation_scrap":"","validation_remachining":"","validation_within":""},
     "params":[{"comment":"Depth","name_id":"depth","num_id":1}],
     "toolpath":[{"num_id":1,"name":"Approach","loop_type":"none","moves":[{"num_id":1},{"num_id":2}]},
                 {"num_id":2,"name":"Ring","loop_type":"array","values":[{"num_id":1,"value":"0"}],
                  "moves":[{"num_id":1},{"num_id":2},{"num_id":3}]},
                 {"num_id":3,"name":"Spiral","loop_type":"iterator","moves":[]}]},
    {"num_id":50002,"id":"probe_two","type":"inspection","name":"Two","strategy":"custom_geometry",
     "params":[],"toolpath":[{"num_id":1,"name":"Circle","loop_type":"none","moves":[]}]}])json";

TEST_F(CustomToolpathMovesSnapshotTest, ThePageWithRowsAndItsAddPopup)
{
    lists_run(snapshot_cycles, 4, [&] {
        // The index must match the 4 given to lists_run; a page of another type makes this
        // reference cast throw std::bad_cast.
        CustomToolpathMovesTab& page = dynamic_cast<CustomToolpathMovesTab&>(*editor().pages.at(4));
        // A failed ASSERT leaves just the lambda, before a picture is taken.
        ASSERT_EQ(page.rows.size(), 3u);
        // A fixed size, with the messages pumped before the picture, keeps the layout repeatable.
        drv::resize(editor(), 900, 700);
        drv::pump();
        ui::snapshot(editor(), "custom_toolpath_moves_page");
        press(page.add_button);
        ASSERT_TRUE(shown(page.popup));
        ui::snapshot(page.popup, "custom_toolpath_moves_add_popup");
        // The open popup keeps the editor disabled; cancelling and pumping enables it again
        // without adding a group.
        drv::click(page.popup.cancel_button);
        drv::pump();
    });
}

}  // namespace custom_toolpath_moves_snapshot_test
