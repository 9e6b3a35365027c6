// The default options dialog as the operation panel shows it: its button, Select All and Save
// into the controller's defaults file, Clear All, and the wait's 1512 refreshing the values.
#include "default_option_parameters.h"
#include "operation_panel_fixture.h"

#include "probing/cycle_defaults.h"
#include "ui/operation_dialog/default_options_dialog.h"

#include <json/json.h>

#include <fstream>
#include <sstream>

namespace panel_default_options_test {

// Opens the file anew on each call, so the comparison is with what is on disk and not with
// anything held in memory. Text that is not valid JSON makes the extraction throw, while a missing
// member comes back as a null value.
Json::Value saved_parameters()
{
    Json::Value root;
    std::ifstream(std::filesystem::path(probing::cycle_defaults_path())) >> root;
    return root["cycles"]["double_point"]["parameters"];
}

TEST_F(OperationPanelTest, TheDefaultOptionsButtonSavesTheMarkedParametersAndTheWaitRefreshesTheirValues)
{
    // Copies the pointer, not the cycle, so the value changed through it later is the one the
    // panel's operation holds.
    const auto cycle = operation->cycles.begin()->second;
    give_default_option_parameters(*cycle);
    std::vector<std::wstring> shown_values;
    const bool ended = run_panel({[&] {
        PanelDialog& shown = panel();
        drv::click(shown.default_options_button);
        DefaultOptionsDialog& dialog = *shown.default_options;
        ASSERT_TRUE(dialog.IsWindowVisible());
        // There are six parameters but five rows: hidden_offset is not listed. Select All
        // therefore cannot mark it, and it is saved with false.
        ASSERT_EQ(dialog.list.GetItemCount(), 5);
        drv::click(dialog.select_all_button);
        drv::click(dialog.save_button);
        EXPECT_FALSE(dialog.IsWindowVisible());
        Json::Value expected;
        std::istringstream(R"({
            "clearance_height": {"value": 10.0, "saved_as_default": true},
            "safety_distance": {"value": 2.0, "enabled": true, "saved_as_default": true},
            "feed_distance": {"value": 5.5, "saved_as_default": true},
            "hidden_offset": {"saved_as_default": false},
            "approach": {"value": 12.0, "saved_as_default": true},
            "retract": {"value": 0.25, "saved_as_default": true}
        })") >> expected;
        EXPECT_EQ(saved_parameters(), expected);

        drv::click(shown.default_options_button);
        drv::click(dialog.clear_all_button);
        drv::click(dialog.save_button);
        Json::Value unmarked;
        // An unmarked parameter keeps nothing but its flag; the value saved a moment ago must
        // disappear from the file.
        for (const std::string& key : expected.getMemberNames()) unmarked[key]["saved_as_default"] = false;
        EXPECT_EQ(saved_parameters(), unmarked);

        drv::click(shown.default_options_button);
        // Changes the cycle behind the open dialog. The list still shows 12. until the wake has
        // been handled. Row 3 is approach, since the hidden parameter takes no row.
        cycle->find_parameter(L"approach")->value = 14.5;
        shown_values.push_back(dialog.list.GetItemText(3, DefaultOptionsListCtrl::value_column));
        PostThreadMessageW(GetCurrentThreadId(), wake_message, 1512, 0);
        // Played after the posted wake, when the outer step has returned. That is why it fetches
        // the dialog again instead of using the outer local; shown_values belongs to the test body
        // and is still alive.
        drv::host.idle.then([&] {
            DefaultOptionsDialog& dialog = *panel().default_options;
            shown_values.push_back(dialog.list.GetItemText(3, DefaultOptionsListCtrl::value_column));
            drv::click(dialog.cancel_button);
            drv::click(panel().cancel_button);
        });
    }});
    EXPECT_FALSE(ended);
    EXPECT_EQ(shown_values, (std::vector<std::wstring>{L"12.", L"14.5"}));
}

}  // namespace panel_default_options_test
