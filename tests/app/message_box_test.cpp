/*
 * Checks the calls that show message boxes, using a scripted box that records each call. A test
 * scripts the answer first, makes the call, and then reads back the owner, the texts, the style
 * and whether the main window was enabled while the box was open. The ordinary box disables the
 * main window for that time; the error box does not. The record grows until it is cleared, so a
 * test that counts boxes again clears it in between.
 */
#include "app/application.h"
#include "app/message_box.h"
#include "app_fixture.h"

namespace {

using ProbingMessageBox = AppFixture;

}  // namespace

TEST_F(ProbingMessageBox, ShowsOneOkBoxWithTheMainWindowDisabled) {
    win32::script_message_box_answers({IDOK});
    EXPECT_EQ(probing::message_box(L"Caption", L"Text"), IDOK);
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    const win32::message_box_call& call = win32::message_boxes()[0];
    EXPECT_EQ(call.owner, nullptr);
    EXPECT_EQ(call.caption, L"Caption");
    EXPECT_EQ(call.text, L"Text");
    EXPECT_EQ(call.style, MB_OK);
    // This is the state recorded while the box was open; the line after it reads the state once
    // the call has returned.
    EXPECT_FALSE(call.main_window_enabled);
    EXPECT_TRUE(main_window.IsWindowEnabled());
}

TEST_F(ProbingMessageBox, SilentApplicationShowsNothing) {
    use_machine_with_post(post_with_section("2.1", "fanuc"));
    // The assertion guards the next line, which dereferences probing_app().
    ASSERT_TRUE(acquire_application(false));
    probing_app()->silent = true;
    win32::clear_message_boxes();
    win32::script_message_box_answers({IDOK});
    // 1 is the value of IDOK, so a caller in silent mode goes on as it would after the user
    // pressed OK.
    EXPECT_EQ(probing::message_box(L"Caption", L"Text"), 1);
    EXPECT_TRUE(win32::message_boxes().empty());
    probing_app()->silent = false;
    EXPECT_EQ(probing::message_box(L"Caption", L"Text"), IDOK);
    EXPECT_EQ(win32::message_boxes().size(), 1u);
}

TEST_F(ProbingMessageBox, TheErrorBoxHasNoOwnerAndLeavesTheMainWindowEnabled) {
    win32::script_message_box_answers({IDOK});
    EXPECT_EQ(show_error_message(L"Caption", L"Text"), IDOK);
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    const win32::message_box_call& call = win32::message_boxes()[0];
    EXPECT_EQ(call.owner, nullptr);
    EXPECT_EQ(call.caption, L"Caption");
    EXPECT_EQ(call.text, L"Text");
    // In Win32 MB_OK is zero, so the icon flag alone still gives the single OK button.
    EXPECT_EQ(call.style, static_cast<UINT>(MB_ICONERROR));
    EXPECT_TRUE(call.main_window_enabled);

    use_machine_with_post(post_with_section("2.1", "fanuc"));
    ASSERT_TRUE(acquire_application(false));
    probing_app()->silent = true;
    win32::clear_message_boxes();
    EXPECT_EQ(show_error_message(L"Caption", L"Text"), 1);
    EXPECT_TRUE(win32::message_boxes().empty());
}

// The call has to remember the earlier state: enabling the window regardless would pass the first
// round and fail the second.
TEST_F(ProbingMessageBox, TheMainWindowIsEnabledAfterwardsOnlyWhenItWasBefore) {
    for (const bool enabled_before : {true, false}) {
        SCOPED_TRACE(enabled_before);
        main_window.EnableWindow(enabled_before);
        win32::clear_message_boxes();
        win32::script_message_box_answers({IDOK});
        EXPECT_EQ(show_message_box(L"Caption", L"Text", MB_OK), IDOK);
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_FALSE(win32::message_boxes()[0].main_window_enabled);
        // IsWindowEnabled answers a BOOL, in which every nonzero value means enabled, so it is
        // turned into a bool before the comparison.
        EXPECT_EQ(main_window.IsWindowEnabled() != FALSE, enabled_before);
    }
    // The last round leaves the window disabled, so it is enabled again here.
    main_window.EnableWindow(TRUE);
}
