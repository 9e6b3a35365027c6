// Pictures of the Custom Actions page with its cards and of the action panel for each effect.
#include "../cycle_editor/cycle_lists_fixture.h"

#include "ui/toolpath_editor/custom_action_tab.h"
#include "ui/toolpath_editor/cycle_action_tab.h"

namespace custom_actions_snapshot_test {

using CustomActionsSnapshotTest = CycleListsTest;

// The two actions differ in trigger and effect, so opening one card after the other shows the
// panel once with the value line and once with both state lists.
const char* const snapshot_cycles = R"json([
    {"num_id":50001,"id":"probe_one","type":"inspection","name":"One","strategy":"custom_geometry",
     "description":"","image":"","outputStart":"","outputEnd":"",
     "validation":{"validation_scrap":"","validation_remachining":"","validation_within":""},
     "params":[{"comment":"Depth","name_id":"depth","num_id":4},{"comment":"Feed","name_id":"feed","num_id":5}],
     "actions":[
       {"num_id":1,"parameter":"depth","target":"feed","trigger":"parameter_updated","trigger_state":"enable",
        "type":"update_parameter","type_state":"default","value":"[{depth}] * 2"},
       {"num_id":2,"parameter":"feed","target":"depth","trigger":"state_updated","trigger_state":"disable",
        "type":"update_state","type_state":"hidden_disabled","value":""}]}])json";

TEST_F(CustomActionsSnapshotTest, ThePageAndTheActionPanelForEachEffect)
{
    lists_run(snapshot_cycles, 2, [&] {
        // The cast to a reference throws if the page at index 2 is of another type, so a changed
        // page order ends the test here instead of giving a wrong picture.
        CycleActionTab& page = dynamic_cast<CycleActionTab&>(*editor().pages.at(2));
        ui::snapshot(editor(), "custom_actions_page");
        press(page.actions.cards.items[0]->edit_button);
        ui::snapshot(page.action_panel, "action_panel_update_parameter");
        // The editor is disabled while the panel is open, so the panel is closed before the next
        // card's button is pressed. Cancel also leaves the actions as they were for the second
        // picture.
        press(page.action_panel.cancel_button);
        press(page.actions.cards.items[1]->edit_button);
        ui::snapshot(page.action_panel, "action_panel_update_state");
        press(page.action_panel.cancel_button);
    });
}

}  // namespace custom_actions_snapshot_test
