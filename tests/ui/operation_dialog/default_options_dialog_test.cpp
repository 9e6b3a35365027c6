// The default options dialog on its own over a current probing operation: its controls, the
// selection buttons, Save and Cancel, the layout and its minimum size, and its help page.
#include "default_option_parameters.h"
#include "operation_page_fixture.h"

#include "probing/cycle_defaults.h"
#include "ui/operation_dialog/default_options_dialog.h"

#include <json/json.h>
#include <ui_driver.h>
#include <ui_snapshot.h>

#include <fstream>

namespace default_options_dialog_test {

namespace drv = ui::driver;

// The fixture puts a real dialog over the base fixture's panel and drives it with simulated
// clicks. What a click did is read from three places: the rows of the dialog's list, the
// saved_as_default flags of the current cycle's parameters, and the JSON file at
// cycle_defaults_path. Select All, Clear All and a click on a row change the flags at once, while
// the file is written only by Save, so a test can tell a mark from a stored default. The
// parameters have to be in the cycle before Create, since the list is read straight after it.
class DefaultOptionsDialogTest : public OperationPageTest {
protected:
    void SetUp() override
    {
        OperationPageTest::SetUp();
        give_default_option_parameters(*cycle);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // dialog without a window.
        ASSERT_TRUE(dialog.Create(DefaultOptionsDialog::IDD, &panel));
    }
    void TearDown() override
    {
        dialog.DestroyWindow();
        OperationPageTest::TearDown();
    }

    // One entry per row, so five for the six parameters. Index 3 here is approach, while index 3
    // in flags() is hidden_offset, which has no row.
    std::vector<bool> checks() const
    {
        std::vector<bool> states;
        for (int i = 0; i < dialog.list.GetItemCount(); ++i) states.push_back(dialog.list.GetCheck(i) == TRUE);
        return states;
    }
    std::vector<bool> flags() const
    {
        std::vector<bool> states;
        for (const auto& p : cycle->parameters) states.push_back(p->saved_as_default);
        return states;
    }
    // The file is parsed anew on each call, so a test sees the last save. If it is missing or
    // malformed, the JsonCpp extraction throws and the test fails.
    static Json::Value defaults_file()
    {
        Json::Value root;
        std::ifstream(std::filesystem::path(probing::cycle_defaults_path())) >> root;
        return root;
    }
    // A control's rectangle in the dialog's client coordinates: {x, y, width, height}.
    static std::vector<int> placed(const CWnd& control)
    {
        CRect rect;
        control.GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates; converting them takes the dialog's own place on
        // the screen out of the expected numbers.
        control.GetParent()->ScreenToClient(&rect);
        return {rect.left, rect.top, rect.Width(), rect.Height()};
    }

    DefaultOptionsDialog dialog;
};

TEST_F(DefaultOptionsDialogTest, ItOpensHiddenWithItsTextsAndAListOfTheShownParameters)
{
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetWindowTextW(), L"Save Default Cycle Parameters");
    // The mask picks out the one bit, so other extended styles on the window do not matter.
    EXPECT_EQ(dialog.GetExStyle() & WS_EX_CONTEXTHELP, WS_EX_CONTEXTHELP);
    struct button {
        // A reference, because MFC window objects cannot be copied.
        const CMFCButton& control;
        UINT id;
        const wchar_t* text;
    };
    for (const button& b : {button{dialog.select_all_button, 1750, L"Select All"},
                            button{dialog.clear_all_button, 1751, L"Clear All"}, button{dialog.save_button, 4, L"Save"},
                            button{dialog.cancel_button, 2, L"Cancel"}}) {
        EXPECT_EQ(b.control.GetDlgCtrlID(), static_cast<int>(b.id));
        EXPECT_EQ(b.control.GetWindowTextW(), b.text);
        EXPECT_EQ(b.control.m_nFlatStyle, CMFCButton::BUTTONSTYLE_3D);
    }
    // Comparing pointers shows that the member object itself is attached to the control; for an
    // unattached control MFC would return a temporary object instead.
    ASSERT_EQ(dialog.GetDlgItem(1511), &dialog.list);
    // The whole style word is compared, so one additional or missing bit fails the test.
    const DWORD list_style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LVS_REPORT | LVS_SINGLESEL |
                             LVS_SHOWSELALWAYS | LVS_ALIGNLEFT | LVS_NOSORTHEADER;
    EXPECT_EQ(dialog.list.GetStyle(), list_style);
    std::vector<std::wstring> names;
    for (int i = 0; i < dialog.list.GetItemCount(); ++i) names.push_back(dialog.list.GetItemText(i, 2));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Clearance height", L"Safety distance", L"feed_distance", L"approach",
                                                L"retract"}));
}

TEST_F(DefaultOptionsDialogTest, SelectAllAndClearAllActOnlyWhileShown)
{
    // Sends what a real click sends to the parent: id and notification code packed in wParam, the
    // button's handle in lParam. This reaches the dialog while it is hidden.
    auto command = [&](UINT id) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(static_cast<int>(id))->m_hWnd));
    };
    command(1750);
    EXPECT_EQ(flags(), (std::vector<bool>(6, false)));
    // One flag is set by hand so that Clear All would have something to clear; with all flags
    // false, the next check could not tell whether the command was ignored.
    cycle->parameters[0]->saved_as_default = true;
    dialog.list.UpdateItems();
    command(1751);
    EXPECT_EQ(flags(), (std::vector<bool>{true, false, false, false, false, false}));

    dialog.ShowWindow(SW_SHOW);
    // Reset just before the clicks, so the check at the end covers Select All and Clear All
    // together: marking defaults does not count as editing the operation.
    operation->modified = false;
    drv::click(dialog.select_all_button);
    EXPECT_EQ(checks(), (std::vector<bool>(5, true)));
    // Every shown parameter, not the hidden one.
    EXPECT_EQ(flags(), (std::vector<bool>{true, true, true, false, true, true}));
    drv::click(dialog.clear_all_button);
    EXPECT_EQ(checks(), (std::vector<bool>(5, false)));
    EXPECT_EQ(flags(), (std::vector<bool>(6, false)));
    EXPECT_FALSE(operation->modified);
}

TEST_F(DefaultOptionsDialogTest, SaveWritesTheMarkedParametersCancelOnlyHides)
{
    dialog.ShowWindow(SW_SHOW);
    drv::click(dialog.select_all_button);
    // Row 2 and parameter 2 are both feed_distance, because the hidden parameter only comes after
    // it.
    drv::click_cell(dialog.list, 2, 1);  // feed_distance off
    drv::click(dialog.cancel_button);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(probing::cycle_defaults_path())));
    // The marks stay: they are stored in the parameters.
    EXPECT_EQ(flags(), (std::vector<bool>{true, true, false, false, true, true}));

    dialog.ShowWindow(SW_SHOW);
    // The marks left by the cancelled round go into the file: showing the dialog again does not
    // reset them.
    drv::click(dialog.save_button);
    EXPECT_FALSE(dialog.IsWindowVisible());
    const Json::Value saved = defaults_file()["cycles"]["double_point"]["parameters"];
    Json::Value expected;
    // All six parameters get an entry, the hidden one included, but only a marked one carries its
    // value; safety_distance also has its enabled state.
    std::istringstream(R"({
        "clearance_height": {"value": 10.0, "saved_as_default": true},
        "safety_distance": {"value": 2.0, "enabled": true, "saved_as_default": true},
        "feed_distance": {"saved_as_default": false},
        "hidden_offset": {"saved_as_default": false},
        "approach": {"value": 12.0, "saved_as_default": true},
        "retract": {"value": 0.25, "saved_as_default": true}
    })") >> expected;
    // JsonCpp compares number types too, so an integer 10 in the file would not equal the 10.0
    // expected here.
    EXPECT_EQ(saved, expected);

    // Clear All and Save: the entry with no parameter marked.
    dialog.ShowWindow(SW_SHOW);
    drv::click(dialog.clear_all_button);
    drv::click(dialog.save_button);
    const Json::Value cleared = defaults_file()["cycles"]["double_point"]["parameters"];
    // The second save keeps the same six keys but drops the values, so nothing of the earlier
    // defaults is left beside a cleared mark.
    EXPECT_EQ(cleared.getMemberNames(), saved.getMemberNames());
    for (const std::string& key : cleared.getMemberNames()) {
        EXPECT_FALSE(cleared[key]["saved_as_default"].asBool()) << key;
        EXPECT_FALSE(cleared[key].isMember("value")) << key;
    }

    // Without a current cycle Save only hides.
    std::filesystem::remove(std::filesystem::path(probing::cycle_defaults_path()));
    dialog.ShowWindow(SW_SHOW);
    // No operation has the id -1, so there is no current cycle. The old file was removed first;
    // otherwise its presence would say nothing about this Save.
    manager().current_id = -1;
    drv::click(dialog.save_button);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(probing::cycle_defaults_path())));
}

// At 96 dpi the list is 590 - 2 * 8 = 574 wide and starts at 4 + 36 + 8 = 48. At 144 dpi the
// button sizes lose their fraction: 60 * 1.48 = 88.8 gives 88 and 36 * 1.48 = 53.28 gives 53.
TEST_F(DefaultOptionsDialogTest, TheLayoutFollowsTheScreenScale)
{
    struct layout {
        int dpi;
        std::vector<int> select_all, clear_all, list, save, cancel;
    };
    // A window of 600 x 700 has a client of 590 x 667 (border 1, frame 4, caption 23); at 144
    // dpi (s = 1.48) one of 700 x 900 a client of 690 x 867.
    const layout cases[] = {
        {96, {8, 4, 60, 36}, {72, 4, 60, 36}, {8, 48, 574, 545}, {452, 619, 60, 36}, {522, 619, 60, 36}},
        {144, {11, 5, 88, 53}, {104, 5, 88, 53}, {11, 69, 667, 690}, {489, 798, 88, 53}, {590, 798, 88, 53}},
    };
    for (const layout& c : cases) {
        SCOPED_TRACE(c.dpi);
        // The scale is set before the resize, so the layout run for the new size already uses it.
        // The two window sizes differ, so the second case really resizes the dialog.
        dialog_metrics().set_dpi(c.dpi);
        dialog.ShowWindow(SW_SHOW);
        drv::resize(dialog, c.dpi == 96 ? 600 : 700, c.dpi == 96 ? 700 : 900);
        EXPECT_EQ(placed(dialog.select_all_button), c.select_all);
        EXPECT_EQ(placed(dialog.clear_all_button), c.clear_all);
        EXPECT_EQ(placed(dialog.list), c.list);
        EXPECT_EQ(placed(dialog.save_button), c.save);
        EXPECT_EQ(placed(dialog.cancel_button), c.cancel);
    }
}

TEST_F(DefaultOptionsDialogTest, TheMinimumTrackingSize)
{
    dialog.ShowWindow(SW_SHOW);
    // The expected sizes are those of the whole window, frame included. At 1.48 the minimum is 300
    // * 1.48 = 444 by 560 * 1.48 = 828.8, cut to 828.
    for (const auto& [dpi, width, height] : {std::tuple{96, 300, 560}, std::tuple{144, 444, 828}}) {
        dialog_metrics().set_dpi(dpi);
        // A request below the minimum comes back as the minimum itself. In the second case the
        // same request has to make the window grow from 300 x 560.
        drv::resize(dialog, 100, 100);
        CRect rect;
        dialog.GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), width) << dpi;
        EXPECT_EQ(rect.Height(), height) << dpi;
    }
}

TEST_F(DefaultOptionsDialogTest, TheCaptionsHelpButtonOpensTheHelpPage)
{
    // The command registered for HTML files decides what is started: its quoted program becomes
    // the file and its %1 is replaced by the page's path.
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"", L"\"C:\\b\\browser.exe\" \"%1\"");
    dialog.ShowWindow(SW_SHOW);
    drv::click_context_help(dialog);
    ASSERT_EQ(win32::shell_calls().size(), 1u);
    EXPECT_EQ(win32::shell_calls()[0].file, L"C:\\b\\browser.exe");
    // The quotes of the command stay around the path, so a folder name with spaces remains one
    // argument.
    EXPECT_EQ(win32::shell_calls()[0].parameters,
              L"\"" + install_folder().wstring() + L"/documentation/Primary/section_bundle_features_header.html\"");
    // Any other system command goes to the default handling.
    dialog.SendMessage(WM_SYSCOMMAND, 0xF060, 0);
    EXPECT_EQ(win32::shell_calls().size(), 1u);
    EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST_F(DefaultOptionsDialogTest, APictureWithSomeRowsChecked)
{
    dialog.ShowWindow(SW_SHOW);
    drv::click_cell(dialog.list, 0, 1);
    // Row 3 is approach, not hidden_offset, so the picture has checked rows above and below
    // unchecked ones.
    drv::click_cell(dialog.list, 3, 1);
    ui::snapshot(dialog, "default_options_dialog");
}

}  // namespace default_options_dialog_test
