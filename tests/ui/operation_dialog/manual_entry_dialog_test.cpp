// The manual entry dialog on its owner page: what it is made of and its layout, the text of a
// source field going in and coming back with the field's id, Enter in the edit, Cancel, and the
// calls that change nothing.
#include "../toolkit_fixture.h"
#include "../window_places.h"

#include "ui/operation_dialog/manual_entry_dialog.h"

#include <ui_driver.h>

namespace manual_entry_dialog_test {

namespace drv = ui::driver;

// The id ShowFor is expected to store in target_id, and the number the posted message must carry
// back to the owner.
constexpr int source_id = 2234;

class ManualEntry : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        ASSERT_TRUE(source.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, {10, 10, 200, 30}, &page, source_id));
        source.SetWindowTextW(L"Call the operator");
    }
    void TearDown() override
    {
        // A test that never got as far as create(), or that destroyed the dialog itself, leaves a
        // null handle here, so the call is skipped.
        if (dialog.m_hWnd)
            dialog.DestroyWindow();
        source.DestroyWindow();
        ToolkitTest::TearDown();
    }

    // Created hidden, owned by the page, as its owners make it.
    void create()
    {
        ASSERT_TRUE(dialog.Create(ManualEntryDialog::IDD, &page));
        dialog.SetOwner(&page);
        // Drops whatever creation logged, so a later take_log() holds nothing but what the test's
        // own actions caused.
        event_log().clear();
    }
    void show_for_source()
    {
        // The dialog has to be visible before ShowFor: on a hidden one ShowFor leaves text, title
        // and target as they were.
        dialog.ShowWindow(SW_SHOW);
        dialog.ShowFor(source, L"Scrap Manual Entry");
        drv::pump();
    }
    bool shown() const { return ::IsWindowVisible(dialog.m_hWnd) != FALSE; }
    HWND button(int id) const { return drv::find(dialog, id); }

    CEdit source;
    ManualEntryDialog dialog;
};

TEST_F(ManualEntry, MadeHiddenWithAMultiLineEditASeparatorAndTwoIconButtons)
{
    dialog_metrics().set_dpi(144);  // s = 1.48
    create();
    EXPECT_FALSE(shown());
    EXPECT_EQ(dialog.target_id, -1);

    ASSERT_EQ(drv::find(dialog, ManualEntryDialog::edit_id), dialog.edit.m_hWnd);
    EXPECT_EQ(dialog.edit.tag, 8015);
    const DWORD wanted = WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // Masking with the wanted bits lets the edit carry further styles without failing.
    // ES_WANTRETURN is the bit that turns Enter into a new line instead of a press of the default
    // button.
    EXPECT_EQ(dialog.edit.GetStyle() & wanted, wanted);
    EXPECT_TRUE(dialog.edit.IsWindowEnabled());
    // Compares font handles, so an equal-looking copy of the font would fail.
    EXPECT_EQ(dialog.edit.SendMessage(WM_GETFONT), reinterpret_cast<LRESULT>(dialog_metrics().font.m_hObject))
        << "the shared dialog font";

    EXPECT_EQ(dialog.separator.GetDlgCtrlID(), 1966);
    // The low bits of a static control's style form one type number, not separate flags, so they
    // are masked out and compared as a whole.
    EXPECT_EQ(dialog.separator.GetStyle() & SS_TYPEMASK, static_cast<DWORD>(SS_ETCHEDHORZ));
    for (const CMFCButton* b : {&dialog.ok_button, &dialog.cancel_button})
        EXPECT_EQ(b->GetWindowTextW(), L"") << "the buttons show icons only";
    // OK has id 4 rather than IDOK, while Cancel keeps IDCANCEL, the command a dialog also
    // receives for Escape.
    EXPECT_EQ(dialog.ok_button.GetDlgCtrlID(), 4);
    EXPECT_EQ(dialog.cancel_button.GetDlgCtrlID(), IDCANCEL);
}

TEST_F(ManualEntry, LayoutAndMinimumSize)
{
    // Places are left, top, width, height. In the first case Cancel ends at 600 - 8 = 592 and so
    // starts at 532; OK lies 10 + 60 further left, at 462. Both tops are 500 - 8 - 36 = 456. The
    // separator follows the edit by 8 + 4: 8 + 140 + 12 = 160.
    const struct {
        int dpi;
        int width, height;
        std::vector<int> edit, separator, ok, cancel;
    } cases[] = {
        {96, 600, 500, {8, 8, 584, 140}, {8, 160, 584, 1}, {462, 456, 60, 36}, {532, 456, 60, 36}},
        // Narrower than 300 (the window's smallest width): laid out 300 wide, cut off at the right.
        {96, 290, 500, {8, 8, 284, 140}, {8, 160, 284, 1}, {162, 456, 60, 36}, {232, 456, 60, 36}},
        // s = 1.48: t(8) 11, t(140) 207, t(60) 88, t(36) 53, t(10) 14, t(4) 5, t(1) 1.
        {144, 700, 640, {11, 11, 678, 207}, {11, 234, 678, 1}, {499, 576, 88, 53}, {601, 576, 88, 53}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        dialog_metrics().set_dpi(c.dpi);
        // Each case makes a new window after its dpi is set, and destroys it at the end so that
        // the same object can be created again.
        create();
        dialog.ShowWindow(SW_SHOW);
        resize_client(dialog, c.width, c.height);
        CRect client;
        dialog.GetClientRect(&client);
        // Guards the 290 case: the minimum of 300 applies to the whole window, frame included, so
        // a client area of 290 must still be reachable.
        ASSERT_EQ(client.Width(), c.width);
        EXPECT_EQ(placed(dialog.edit), c.edit);
        EXPECT_EQ(placed(dialog.separator), c.separator);
        EXPECT_EQ(placed(dialog.ok_button), c.ok);
        EXPECT_EQ(placed(dialog.cancel_button), c.cancel);
        dialog.DestroyWindow();
    }

    dialog_metrics().set_dpi(96);
    create();
    dialog.ShowWindow(SW_SHOW);
    // Asks for far less than the minimum, so the size read back is the limit itself: 300 wide and
    // three edit heights, 420, high.
    drv::resize(dialog, 50, 50);
    CRect window;
    dialog.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 300);
    EXPECT_EQ(window.Height(), 3 * 140);
}

TEST_F(ManualEntry, EnterMakesANewLineAndOkHandsTheWholeTextBackWithTheFieldsId)
{
    create();
    show_for_source();
    EXPECT_EQ(dialog.GetWindowTextW(), L"Scrap Manual Entry");
    EXPECT_EQ(dialog.edit.GetWindowTextW(), L"Call the operator");
    EXPECT_EQ(dialog.target_id, source_id);

    drv::type(dialog.edit, L"Check the part");
    drv::key(VK_RETURN);
    // Sent key by key because type() replaces the text in the edit, which would lose the first
    // line and the line break.
    for (const wchar_t c : std::wstring(L"and stop")) drv::key(c);
    EXPECT_TRUE(shown()) << "Enter does not press OK";
    EXPECT_EQ(dialog.edit.GetWindowTextW(), L"Check the part\r\nand stop");
    EXPECT_TRUE(take_log().empty());
    resize_client(dialog, 460, 420);
    ui::snapshot(dialog, "manual_entry_dialog");

    drv::click(button(ManualEntryDialog::ok_id));
    EXPECT_FALSE(shown());
    // The second number is the target id, here that of the source field.
    EXPECT_EQ(take_log(), std::vector<std::string>{"32926 2234"});
    EXPECT_EQ(dialog.edit.GetWindowTextW(), L"Check the part\r\nand stop") << "left for the owner to take";
    EXPECT_EQ(source.GetWindowTextW(), L"Call the operator") << "the owner copies it, not the dialog";
}

TEST_F(ManualEntry, CancelPostsNothingAndTheNextShowingReloadsTheField)
{
    create();
    show_for_source();
    drv::type(dialog.edit, L"Edited");
    drv::click(button(IDCANCEL));
    EXPECT_FALSE(shown());
    EXPECT_TRUE(take_log().empty());
    EXPECT_EQ(source.GetWindowTextW(), L"Call the operator");

    // Changed while the dialog is hidden, so neither the old text nor the abandoned "Edited" may
    // appear at the next showing.
    source.SetWindowTextW(L"Measure again");
    show_for_source();
    EXPECT_EQ(dialog.edit.GetWindowTextW(), L"Measure again");
    drv::key(VK_ESCAPE);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(take_log().empty());
}

TEST_F(ManualEntry, ShowForAHiddenDialogChangesNothingAndOkWithoutATargetPostsMinusOne)
{
    create();
    dialog.edit.SetWindowTextW(L"Kept");
    dialog.ShowFor(source, L"Title");
    EXPECT_EQ(dialog.edit.GetWindowTextW(), L"Kept");
    EXPECT_EQ(dialog.target_id, -1);
    EXPECT_NE(dialog.GetWindowTextW(), L"Title");

    // Shown without ShowFor, so no field has been chosen and target_id is still -1. OK posts its
    // message all the same, and the owner has to cope with that id.
    dialog.ShowWindow(SW_SHOW);
    drv::click(button(ManualEntryDialog::ok_id));
    EXPECT_EQ(take_log(), std::vector<std::string>{"32926 -1"});
}

}  // namespace manual_entry_dialog_test
