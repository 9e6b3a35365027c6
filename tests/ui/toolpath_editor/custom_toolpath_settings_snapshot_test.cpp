// Pictures of the Custom Toolpath Settings page with its four lists filled, of its four editor
// panels and of the data menu over the display edit.
#include "../cycle_editor/cycle_lists_fixture.h"

#include "ui/toolpath_editor/custom_tool_path_settings_tab.h"

namespace custom_toolpath_settings_snapshot_test {

using CustomToolpathSettingsSnapshotTest = CycleListsTest;

// Every list has at least one entry, because the test opens a panel through the edit button of an
// existing card. The selection has two, and its second, the circle, is the one pictured.
const char* const snapshot_cycles = R"json([
    {"num_id":50001,"id":"probe_one","type":"inspection","name":"One","strategy":"custom_geometry",
     "description":"","image":"","outputStart":"","outputEnd":"",
     "validation":{"validation_scrap":"","validation_remachining":"","validation_within":""},
     "params":[{"comment":"Depth","name_id":"depth","num_id":4}],
     "tool_plane":{"alignment":"P1","plane_policy":"match_exact"},"toolpath_info":"Depth {P1.z1}",
     "geometry_link_geo_to_param":[{"num_id":1,"geometry_id":"P1","geometry_value":"z1","parameter":"depth"}],
     "geometry_link_param_to_geo":[{"num_id":1,"geometry_id":"C1","geometry_value":"diameter","parameter":"depth"}],
     "geometry_selection":[{"num_id":1,"geometry_id":"P1","geometry_type":"point_geometry"},
                           {"num_id":2,"geometry_id":"C1","geometry_type":"circle_geometry"}],
     "on_selection":[{"num_id":1,"parameter":"depth","value":"[&{P1.z1}]"}]}])json";

TEST_F(CustomToolpathSettingsSnapshotTest, ThePageItsPanelsAndTheDataMenu)
{
    // The 3 given to the run and the 3 used to fetch the page are the same tab and must change
    // together.
    lists_run(snapshot_cycles, 3, [&] {
        CustomToolPathSettingsTab& page = dynamic_cast<CustomToolPathSettingsTab&>(*editor().pages.at(3));
        ui::snapshot(editor(), "custom_toolpath_settings_page");
        drv::resize(editor(), 1000, 700);  // short enough to show the vertical bar
        drv::pump();
        ui::snapshot(editor(), "custom_toolpath_settings_page_scrolled");
        // Back to a tall window before the cards are used, so that their edit buttons can be
        // pressed without scrolling.
        drv::resize(editor(), 1000, 1900);
        drv::pump();
        press(page.geo_to_param.cards.items[0]->edit_button);
        ui::snapshot(page.geo_to_param_panel, "geometry_link_geo_to_param_panel");
        // Each panel is cancelled before the next card is pressed, which leaves the cycle as it
        // was and gives the editor its input back.
        press(page.geo_to_param_panel.cancel_button);
        press(page.param_to_geo.cards.items[0]->edit_button);
        ui::snapshot(page.param_to_geo_panel, "geometry_link_param_to_geo_panel");
        press(page.param_to_geo_panel.cancel_button);
        press(page.selection.cards.items[1]->edit_button);
        ui::snapshot(page.selection_panel, "geometry_selection_panel");
        press(page.selection_panel.cancel_button);
        press(page.on_selection.cards.items[0]->edit_button);
        ui::snapshot(page.on_selection_panel, "on_selection_panel");
        press(page.on_selection_panel.cancel_button);
        // Both answers are registered before the right click: the first hovers over "Generic
        // options" to open its submenu, the second closes the menu so that the click can return.
        // The picture is asked for afterwards.
        drv::menus.next(drv::menu::hover({L"Generic options"}));
        drv::menus.next(drv::menu::close());
        drv::right_click(page.display_edit, {2, 2});
        drv::pump();
        ui::snapshot_menu("generic_data_menu");
    });
}

}  // namespace custom_toolpath_settings_snapshot_test
