// Dialogs from templates, the modal loop and the dialog keys.
#include "ui_fixture.h"

#include <win32_gdi_standin.h>

#include <vector>

namespace ui_dialog_test {

// Builds dialogs from text templates, drives them with simulated keys and clicks, and checks
// layout, focus and commands. A test registers its template under a number, then opens it by that
// number, modeless with make_dialog or modal with run_modal. Handlers made by commands append
// command ids to two vectors in the fixture, so a test can tell whether the root or the page was
// told. Simulated input is queued first, so results are read after a pump.
class UiDialogs : public UiTest {
protected:
    std::vector<int> root_commands, page_commands;

    // The returned handler keeps a reference to the vector, which must therefore outlive the
    // handler. It answers nullopt to every message, so it only watches.
    handler commands(std::vector<int>& into) {
        return [&into](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
            // BN_CLICKED is 0, so this also records the IDOK and IDCANCEL that Enter and Escape
            // send with no button behind them. Edit notifications such as EN_SETFOCUS have a
            // nonzero high word and are left out.
            if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) into.push_back(LOWORD(wparam));
            return std::nullopt;
        };
    }

    // A pop-up root with edits (one hidden, one disabled) and two push buttons, and a DS_CONTROL
    // page inside it with an edit and a check box.
    void make_root_and_page() {
        add_template(300,
                     "DIALOG 10 10 200 150\n"
                     "STYLE 0x90C00040\n"
                     "FONT 8 \"Segoe UI Semilight\"\n"
                     "CONTROL \"Edit\" 10 \"\" 5 5 50 12 0x10810000\n"
                     "CONTROL \"Edit\" 12 \"\" 5 20 50 12 0x00810000\n"
                     "CONTROL \"Edit\" 13 \"\" 5 35 50 12 0x18810000\n"
                     "CONTROL \"MfcButton\" 4 \"OK\" 5 120 40 14 0x10010000\n"
                     "CONTROL \"Button\" 2 \"Cancel\" 50 120 40 14 0x10010000\n");
        // Ids differ across the root and the page because focus_id reports only an id, not the
        // dialog it belongs to.
        add_template(301,
                     "DIALOG 60 5 100 60\n"
                     "STYLE 0x50010444\n"
                     "CONTROL \"Edit\" 20 \"\" 5 5 50 12 0x10810000\n"
                     "CONTROL \"Button\" 21 \"&Check\" 5 20 50 12 0x10010003\n");
        root = make_dialog(300, nullptr, commands(root_commands));
        page = make_dialog(301, root, commands(page_commands));
        ASSERT_NE(root, nullptr);
        ASSERT_NE(page, nullptr);
    }

    void key(int code) {
        ui::press_key(code);
        ui::pump();
    }

    int focus_id() { return GetDlgCtrlID(GetFocus()); }

    HWND root = nullptr, page = nullptr;
};

TEST_F(UiDialogs, ATemplateMakesItsControlsWithIdsTextsAndPixelRectangles) {
    add_template(400,
                 "# test template\n"
                 "DIALOG 0 0 120 80\n"
                 "STYLE 0x90C00040\n"
                 "CAPTION \"Title \\\"quoted\\\"\"\n"
                 "FONT 8 \"Segoe UI Semilight\"\n"
                 "CONTROL \"Static\" 7 \"Label\" 5 5 50 12 0x50000000\n"
                 "CONTROL \"MfcButton\" 8 \"Go\" 60 5 40 14 0x50010000\n"
                 "CONTROL \"Edit\" 9 \"12\" 5 20 50 12 0x50810080 0x200\n"
                 "CONTROL \"Static\" 7 \"Second\" 5 40 50 12 0x50000000\n");
    struct expected {
        int id;
        const wchar_t* class_name;
        const wchar_t* text;
        // Horizontal units are quarters of the base width, vertical ones eighths of the base
        // height, and halves round up. For control 9 at 96 dpi the top is 20 × 15 / 8 = 37.5, so
        // 38, and the height 12 × 15 / 8 = 22.5, so 23: the bottom is 61. Converting the bottom
        // edge, 32 units, in one go would give 60.
        RECT at96, at120;
    };
    // Dialog units from the template's font: base units 6 × 15 at 96 dpi (11 pixels), 8 × 17 at 120.
    const expected table[] = {
        {7, L"Static", L"Label", {8, 9, 83, 32}, {10, 11, 110, 37}},
        {8, L"Button", L"Go", {90, 9, 150, 35}, {120, 11, 200, 41}},
        {9, L"Edit", L"12", {8, 38, 83, 61}, {10, 43, 110, 69}},
    };
    for (int dpi : {96, 120}) {
        ui::set_dpi(dpi);
        HWND dialog = make_dialog(400);
        ASSERT_NE(dialog, nullptr);
        wchar_t text[64];
        GetWindowTextW(dialog, text, 64);
        EXPECT_STREQ(text, L"Title \"quoted\"");
        for (const expected& e : table) {
            // Two controls share id 7; GetDlgItem gives the first one made, so the text is Label
            // and not Second.
            HWND control = GetDlgItem(dialog, e.id);
            ASSERT_NE(control, nullptr) << e.id;
            GetClassNameW(control, text, 64);
            EXPECT_STREQ(text, e.class_name);
            GetWindowTextW(control, text, 64);
            EXPECT_STREQ(text, e.text);
            RECT rect;
            GetWindowRect(control, &rect);
            // A RECT is laid out as two POINTs, so a count of 2 converts both corners from screen
            // to client coordinates.
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
            const RECT& want = dpi == 96 ? e.at96 : e.at120;
            EXPECT_EQ(rect.left, want.left) << e.id << " at " << dpi;
            EXPECT_EQ(rect.top, want.top) << e.id << " at " << dpi;
            EXPECT_EQ(rect.right, want.right) << e.id << " at " << dpi;
            EXPECT_EQ(rect.bottom, want.bottom) << e.id << " at " << dpi;
        }
        EXPECT_EQ(GetWindowLongW(GetDlgItem(dialog, 9), GWL_EXSTYLE), 0x200);
        DestroyWindow(dialog);
    }
}

TEST_F(UiDialogs, TemplateControlsGetTheTemplateFontAndLaterControlsNone) {
    add_template(401,
                 "DIALOG 0 0 100 50\nSTYLE 0x90C00040\nFONT 9 \"Segoe UI\"\n"
                 "CONTROL \"Edit\" 1 \"\" 0 0 10 10 0x50000000\n");
    HWND dialog = make_dialog(401);
    const auto font = reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog, 1, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), font);
    const auto& made = win32::font_calls().back();
    EXPECT_EQ(made.result, font);
    // 9 points at 96 dpi are 9 × 96 / 72 = 12 pixels; the minus sign asks for character height,
    // not cell height.
    EXPECT_EQ(made.height, -12);
    EXPECT_EQ(made.face, L"Segoe UI");
    HWND later = CreateWindowExW(0, L"Edit", L"", WS_CHILD, 0, 0, 10, 10, dialog, reinterpret_cast<HMENU>(2), nullptr, nullptr);
    EXPECT_EQ(SendMessageW(later, WM_GETFONT, 0, 0), 0);
}

TEST_F(UiDialogs, InitDialogComesAfterTheControlsAndTheModalLoopEndsOnIdleOrRunsOut) {
    add_template(402, "DIALOG 0 0 100 50\nSTYLE 0x80C00000\nCONTROL \"Button\" 5 \"B\" 0 0 10 10 0x50010000\n");
    HWND owner = make_window(WS_VISIBLE, {0, 0, 300, 300});
    HWND seen = nullptr;
    bool owner_disabled = false;
    // Queued before run_modal because that call returns only when the dialog has ended. The step
    // runs inside the modal loop, after WM_INITDIALOG has set seen, and its 42 becomes the result.
    ui::queue_idle_step([&] {
        owner_disabled = !IsWindowEnabled(owner);
        EndDialog(GetParent(seen), 42);
    });
    EXPECT_EQ(run_modal(402, owner, [&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                  if (message == WM_INITDIALOG) seen = GetDlgItem(self, 5);
                  return std::nullopt;
              }),
              42);
    EXPECT_NE(seen, nullptr);
    EXPECT_TRUE(owner_disabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindow(seen));

    // No idle step is left this time, so the loop runs out of work and gives IDCANCEL. No template
    // 999 is added in this test, hence -1.
    EXPECT_EQ(run_modal(402, owner), IDCANCEL);
    EXPECT_EQ(run_modal(999, owner), -1);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(UiDialogs, EndDialogHidesAModelessDialog) {
    add_template(403, "DIALOG 0 0 100 50\nSTYLE 0x90C00000\n");
    HWND dialog = make_dialog(403);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_TRUE(EndDialog(dialog, 1));
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_FALSE(IsWindowVisible(dialog));
}

TEST_F(UiDialogs, EnterAndEscapeReachTheRootDialog) {
    make_root_and_page();
    struct row {
        int focus_in_page;  // 0: root control
        int focus;
        int key;
        int command;
    };
    // The button labelled OK has id 4, so IDOK in the results comes from the Enter key itself, and
    // 4 from pressing the focused button.
    const row table[] = {
        {1, 20, VK_RETURN, IDOK},    // edit of the page
        {1, 21, VK_RETURN, IDOK},    // check box: not a push button
        {0, 4, VK_RETURN, 4},        // focused push button
        {1, 20, VK_ESCAPE, IDCANCEL},
        {0, 10, VK_ESCAPE, IDCANCEL},
    };
    for (const row& r : table) {
        root_commands.clear();
        page_commands.clear();
        SetFocus(GetDlgItem(r.focus_in_page ? page : root, r.focus));
        key(r.key);
        EXPECT_EQ(root_commands, (std::vector<int>{r.command})) << r.focus << " " << r.key;
        EXPECT_TRUE(page_commands.empty());
    }
    MSG msg{GetDlgItem(page, 20), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_FALSE(IsDialogMessageW(page, &msg));
}

TEST_F(UiDialogs, TabAndNextDialogControlWalkTheVisibleEnabledTabStopsIntoThePage) {
    make_root_and_page();
    SetFocus(GetDlgItem(root, 10));
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        key(VK_TAB);
        order.push_back(focus_id());
    }
    // From edit 10, Tab skips the hidden 12 and the disabled 13, enters the page after the root's
    // own buttons and wraps to 10 on the fifth step.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 20, 21, 10}));

    ui::key_down(VK_SHIFT);
    key(VK_TAB);
    ui::key_up(VK_SHIFT);
    ui::pump();
    EXPECT_EQ(focus_id(), 21);

    // With a zero lParam, wParam 1 means previous and 0 means next: 21 to 20, then 20 to 21 and
    // out of the page to 10.
    SendMessageW(page, WM_NEXTDLGCTL, 1, 0);
    EXPECT_EQ(focus_id(), 20);
    SendMessageW(page, WM_NEXTDLGCTL, 0, 0);
    SendMessageW(page, WM_NEXTDLGCTL, 0, 0);
    EXPECT_EQ(focus_id(), 10);
}

TEST_F(UiDialogs, ASmallDialogIsDrivenByInputAndThePumpAlone) {
    make_root_and_page();
    HWND edit = GetDlgItem(root, 10);
    // Everything is queued before the single pump, so each event relies on the focus left by the
    // one before: Tab goes from edit 10 to button 4, Enter presses it, and the last click presses
    // button 2.
    ui::click(screen(edit, 2, 2));
    ui::press_key('A');
    ui::type_text(L"b");
    ui::press_key(VK_TAB);
    ui::press_key(VK_RETURN);
    ui::click(screen(GetDlgItem(root, 2), 2, 2));
    ui::pump();
    wchar_t text[16];
    GetWindowTextW(edit, text, 16);
    EXPECT_STREQ(text, L"ab");
    EXPECT_EQ(root_commands, (std::vector<int>{4, 2}));
    EXPECT_EQ(focus_id(), 2);
}

TEST_F(UiDialogs, AMultiLineEditWithWantReturnKeepsEnter) {
    add_template(404, "DIALOG 0 0 100 50\nSTYLE 0x90C00000\nCONTROL \"Edit\" 1 \"\" 0 0 50 30 0x50011004\n");
    HWND dialog = make_dialog(404, nullptr, commands(root_commands));
    SetFocus(GetDlgItem(dialog, 1));
    ui::type_text(L"a");
    ui::press_key(VK_RETURN);
    ui::pump();
    wchar_t text[16];
    GetDlgItemTextW(dialog, 1, text, 16);
    // Enter became a line break in the text; the empty command list shows that the dialog did not
    // also take it as IDOK.
    EXPECT_STREQ(text, L"a\r\n");
    EXPECT_TRUE(root_commands.empty());
}

}  // namespace ui_dialog_test
