// The test driver: its refusals, and actions that reach the windows only through input.
#include "ui_fixture.h"

#include <afxcmn.h>
#include <ui_driver.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace drv = ui::driver;
namespace fs = std::filesystem;

// Checks the driver from both sides: what it refuses, and what the windows receive when it acts.
// Windows made by logged_window write their command, scroll and notify messages into one shared
// log, which count and the tests read back. An action expected to fail runs inside drv::refusal,
// which gives the refusal's text, or an empty string if the action went through. Tests that loop
// over cases build fresh windows for each round and destroy them at its end, and those that read
// the log clear it first.
class DriverTest : public UiTest {
protected:
    // A visible top-level window whose messages are logged.
    HWND logged_window(RECT rect = {0, 0, 400, 300}, DWORD style = WS_POPUP | WS_VISIBLE, HWND parent = nullptr, int id = 0) {
        // The handler captures this to reach log_, so it must not be called once the fixture is
        // gone. It returns nullopt after logging, so it never answers a message itself.
        return make_window(style, rect, parent, id, [this](HWND, UINT message, WPARAM wparam, LPARAM lparam) {
            if (message == WM_COMMAND || message == WM_HSCROLL || message == WM_VSCROLL)
                log_.push_back({message, LOWORD(wparam), HIWORD(wparam)});
            // For WM_NOTIFY the code sits in the structure behind lparam, so it is read here,
            // while the message is being handled, and the pointer is not kept.
            if (message == WM_NOTIFY) log_.push_back({message, reinterpret_cast<NMHDR*>(lparam)->code, 0});
            return std::nullopt;
        });
    }
    // The rectangle gives edges in the parent's client coordinates, while CreateWindowExW wants a
    // width and a height: {10, 10, 90, 40} becomes 80 by 30 at 10, 10. For a child window the menu
    // argument carries the id, hence the casts.
    HWND control(const wchar_t* class_name, DWORD style, RECT rect, HWND parent, int id, const wchar_t* text = L"") {
        return CreateWindowExW(0, class_name, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.right - rect.left,
                               rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)),
                               nullptr, nullptr);
    }
    // The second field is not compared, so count(WM_COMMAND, 7) takes in every notification from
    // control 7, whatever its code. A test that needs one particular code has to walk log_ itself.
    int count(UINT message, UINT first) const {
        int n = 0;
        for (const auto& entry : log_) n += entry.message == message && entry.first == first;
        return n;
    }

    // What the fields hold depends on the message: control id and notification code for
    // WM_COMMAND, scroll code and position for the scroll messages, notification code and 0 for
    // WM_NOTIFY.
    struct entry {
        UINT message, first, second;
    };
    std::vector<entry> log_;
};

TEST_F(DriverTest, ActionsRefuseHiddenOrDisabledTargetsAndAncestorsAndSayWhy) {
    struct change {
        const char* name;
        bool on_panel;  // else on the button
        DWORD style;    // WS_DISABLED, or 0 to hide
        const char* said;
    };
    const change cases[] = {
        {"hidden button", false, 0, "hidden buttons cannot be pressed: Button 7 \"OK\""},
        {"disabled button", false, WS_DISABLED, "disabled buttons cannot be pressed: Button 7 \"OK\""},
        {"hidden panel", true, 0, "buttons inside a hidden window cannot be pressed: Button 7 \"OK\" (hidden: TestWindow 5)"},
        {"disabled panel", true, WS_DISABLED, "buttons inside a disabled window cannot be pressed: Button 7 \"OK\" (disabled: TestWindow 5)"},
    };
    for (const change& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        const HWND top = logged_window();
        const HWND panel = logged_window({10, 10, 300, 200}, WS_CHILD | WS_VISIBLE, top, 5);
        // The button reports to its parent, the panel, so the panel has to be a logged window too.
        // The ampersand marks the access key and does not appear in the refusal text, which says
        // "OK".
        const HWND button = control(L"Button", BS_PUSHBUTTON, {10, 10, 90, 40}, panel, 7, L"&OK");
        const HWND changed = c.on_panel ? panel : button;
        if (c.style) EnableWindow(changed, FALSE);
        else ShowWindow(changed, SW_HIDE);
        EXPECT_EQ(drv::refusal([&] { drv::click(button); }), c.said);
        EXPECT_EQ(count(WM_COMMAND, 7), 0);
        // Both changes are undone whichever one was made; the other call has no effect. The same
        // click must then succeed, which shows that the refusal came from the changed state alone.
        EnableWindow(changed, TRUE);
        ShowWindow(changed, SW_SHOW);
        EXPECT_EQ(drv::refusal([&] { drv::click(button); }), "");
        EXPECT_EQ(count(WM_COMMAND, 7), 1);
        DestroyWindow(top);
    }
}

TEST_F(DriverTest, RowActionsOfAHiddenListSayRowsAndARefusalLeavesASnapshot) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("ui-driver-" + std::to_string(getpid()));
    const char* given = std::getenv("TORVANE_UI_SNAPSHOTS");
    // The value is copied before setenv, which may invalidate the string getenv returned. After
    // that, given serves only to tell whether the variable was set at all, so that it can be put
    // back or removed.
    const std::string saved = given ? given : "";
    setenv("TORVANE_UI_SNAPSHOTS", folder.c_str(), 1);
    const HWND top = logged_window();
    const HWND list = control(WC_LISTVIEWW, LVS_REPORT, {0, 0, 200, 100}, top, 50);
    CListCtrl wrapper;
    wrapper.Attach(list);
    wrapper.InsertColumn(0, L"Name", LVCFMT_LEFT, 100);
    for (int i = 0; i < 6; ++i) wrapper.InsertItem(i, L"row");
    // Without Detach, the wrapper's destructor would destroy the list window along with the
    // wrapper.
    wrapper.Detach();
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with this phrase; the rest of the message is left open.
    EXPECT_EQ(drv::refusal([&] { drv::select_row(list, 4); }).rfind("rows out of view cannot be pressed", 0), 0u);
    ShowWindow(list, SW_HIDE);
    EXPECT_EQ(drv::refusal([&] { drv::select_row(list, 0); }).rfind("hidden rows cannot be pressed", 0), 0u);
    if (given) setenv("TORVANE_UI_SNAPSHOTS", saved.c_str(), 1);
    else unsetenv("TORVANE_UI_SNAPSHOTS");
    // Two refusals were provoked while the variable pointed at the folder, so two files of each
    // kind are expected.
    int jsons = 0, pngs = 0;
    for (const auto& file : fs::directory_iterator(folder)) {
        jsons += file.path().extension() == ".json";
        pngs += file.path().extension() == ".png";
    }
    fs::remove_all(folder);
    EXPECT_EQ(jsons, 2);
    EXPECT_EQ(pngs, 2);
}

TEST_F(DriverTest, APointCoveredByAnotherWindowIsRefused) {
    const HWND top = logged_window();
    const HWND button = control(L"Button", BS_PUSHBUTTON, {10, 10, 90, 40}, top, 7, L"OK");
    // Made last, this pop-up lies above the first window and covers 0 to 60 both ways. The
    // button's centre, 50, 25, falls under it.
    make_window(WS_POPUP | WS_VISIBLE, {0, 0, 60, 60});
    EXPECT_EQ(drv::refusal([&] { drv::click(button); }).rfind("buttons cannot be pressed where TestWindow 0 lies over them", 0), 0u);
    EXPECT_EQ(count(WM_COMMAND, 7), 0);
    // The point is relative to the button, so 70 is 80 in the window, past the cover's edge at 60.
    drv::click_at(button, {70, 20});  // right of the covering window
    EXPECT_EQ(count(WM_COMMAND, 7), 1);
}

// A button of a panel that shows only its top part: the part below the panel is clipped away,
// so a point there lands on the window beneath; the driver refuses it by name, whether the button or a
// point given on it; its visible part is pressed. A label lets a point through to its window.
TEST_F(DriverTest, APointOnAClippedPartOfAControlIsRefusedAndALabelLetsItThrough) {
    const HWND top = logged_window();
    const HWND panel = logged_window({10, 10, 300, 100}, WS_CHILD | WS_VISIBLE, top, 5);
    // The panel is 90 high and the button starts at 80, so only its top ten rows show. Its centre
    // is at 80 + 30 = 110, and the point 40, 50 comes to 130, both below the panel; 40, 5 comes to
    // 85, inside it.
    const HWND button = control(L"Button", BS_PUSHBUTTON, {10, 80, 90, 140}, panel, 7, L"OK");
    const std::string said = "buttons cannot be pressed where no visible part of them lies (the point is on TestWindow 0): "
                             "Button 7 \"OK\"";
    EXPECT_EQ(drv::refusal([&] { drv::click(button); }), said) << "its centre lies below the panel";
    EXPECT_EQ(drv::refusal([&] { drv::click_at(button, {40, 50}); }), said);
    EXPECT_EQ(count(WM_COMMAND, 7), 0);
    drv::click_at(button, {40, 5});  // the ten rows the panel shows
    EXPECT_EQ(count(WM_COMMAND, 7), 1);
    const HWND label = control(L"Static", SS_LEFT, {100, 10, 200, 30}, panel, 8, L"Name");
    EXPECT_EQ(drv::refusal([&] { drv::click(label); }), "") << "over its visible part";
    DestroyWindow(top);
}

// An edit that keeps every key for itself.
class GreedyEdit : public CEdit {
public:
    // A dialog asks the focused control for this code before it acts on a key. Claiming all keys
    // keeps Tab from moving the focus, so the test needs another way out of the edit.
    afx_msg LRESULT OnDialogCode(WPARAM, LPARAM) { return DLGC_WANTALLKEYS; }

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(GreedyEdit, CEdit)
    ON_MESSAGE(WM_GETDLGCODE, &GreedyEdit::OnDialogCode)
END_MESSAGE_MAP()

TEST_F(DriverTest, TypeReplacesTheTextAndLeaveMovesOnWithoutAKey) {
    add_template(300, "DIALOG 0 0 150 80\nSTYLE 0x90000000\n"
                      "CONTROL \"Edit\" 10 \"old\" 5 5 60 12 0x50010080\n"
                      "CONTROL \"Edit\" 11 \"\" 5 25 60 12 0x50010080\n");
    const HWND dialog = make_dialog(300);
    GreedyEdit greedy;
    // Subclassing ties the edit made from the template to this object; without it the message map
    // would never see WM_GETDLGCODE.
    ASSERT_TRUE(greedy.SubclassDlgItem(10, CWnd::FromHandle(dialog)));
    drv::type(greedy, L"12.5");
    EXPECT_EQ(greedy.GetWindowTextW(), L"12.5");
    drv::key(VK_TAB);  // the edit keeps Tab
    EXPECT_EQ(GetFocus(), greedy.m_hWnd);
    // The focus goes to the next edit although Tab could not move it, and the text check below
    // shows that leaving did not alter what was typed.
    drv::leave(greedy);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 11));
    EXPECT_EQ(greedy.GetWindowTextW(), L"12.5");
}

// An edit whose window moves the focus on as soon as the edit takes it: a click leaves it without
// the focus, so nothing is typed into it.
TEST_F(DriverTest, AnEditThatAClickGivesNoFocusIsNotTypedInto) {
    const struct {
        const char* name;
        bool to_other;  // else to no window
        const char* said;
    } cases[] = {
        {"the focus moved to another edit", true,
         "edits that a click gives no focus cannot be typed into: Edit 20 \"old\" (the focus is on Edit 21 \"other\")"},
        {"the focus taken away", false,
         "edits that a click gives no focus cannot be typed into: Edit 20 \"old\" (no window has the focus)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Captured by reference because the edit it names is created only after the window and its
        // handler. It is set by the time the click brings EN_SETFOCUS.
        HWND other = nullptr;
        const HWND top = make_window(WS_POPUP | WS_VISIBLE, {0, 0, 400, 300}, nullptr, 0,
                                     [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
                                         // Only edit 20 triggers the move; when edit 21 gets the
                                         // focus, its own EN_SETFOCUS is ignored, so the handler
                                         // does not set off another move.
                                         if (message == WM_COMMAND && LOWORD(wparam) == 20 && HIWORD(wparam) == EN_SETFOCUS)
                                             SetFocus(c.to_other ? other : nullptr);
                                         return std::nullopt;
                                     });
        const HWND edit = control(L"Edit", ES_AUTOHSCROLL, {10, 10, 110, 30}, top, 20, L"old");
        other = control(L"Edit", ES_AUTOHSCROLL, {10, 40, 110, 60}, top, 21, L"other");
        EXPECT_EQ(drv::refusal([&] { drv::type(edit, L"new"); }), c.said);
        wchar_t text[16] = {};
        GetWindowTextW(edit, text, 16);
        EXPECT_EQ(std::wstring(text), L"old");
        DestroyWindow(top);
    }
}

TEST_F(DriverTest, ChooseHoversAlongThePathThenChoosesTheItem) {
    const HWND top = logged_window();
    const HWND combo = control(L"ComboBox", CBS_DROPDOWNLIST, {10, 10, 150, 30}, top, 20);
    for (const wchar_t* item : {L"Alpha", L"Beta", L"Gamma"}) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    int timers = 0;
    // Counts the combo list's timer messages as they pass through the message loop; returning
    // FALSE lets each one go on to its window.
    ui::set_pre_translate_hook([&](MSG* msg) {
        timers += msg->message == WM_TIMER && msg->wParam == ui::combo_list_timer;
        return FALSE;
    });
    // The path 0, 1 is hovered first and Gamma, item 2, is then chosen, so the highlight passes
    // three items.
    drv::choose(combo, L"Gamma", {0, 1});
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(timers, 3);  // each item the highlight passed
    int chosen = 0;
    // Counted by hand because the notification code matters here and count ignores it.
    for (const auto& e : log_) chosen += e.message == WM_COMMAND && e.first == 20 && e.second == CBN_SELENDOK;
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(drv::refusal([&] { drv::choose(combo, L"Delta"); }).rfind("combo boxes have no item \"Delta\"", 0), 0u);
}

TEST_F(DriverTest, ATabIsChosenByItsTextThroughAClick) {
    const HWND top = logged_window();
    const HWND tabs = control(WC_TABCONTROLW, 0, {10, 10, 300, 200}, top, 30);
    int index = 0;
    for (const wchar_t* text : {L"Tool", L"Cycle", L"MiscValues"}) {
        // The text field is not const although inserting only reads it, hence the cast.
        TCITEMW item{TCIF_TEXT, 0, 0, const_cast<LPWSTR>(text), 0, -1, 0};
        SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(index++), reinterpret_cast<LPARAM>(&item));
    }
    drv::select_tab(tabs, std::wstring(L"Cycle"));
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(count(WM_NOTIFY, TCN_SELCHANGE), 1);
    // Tab texts are compared whole: "Misc" does not find "MiscValues".
    EXPECT_EQ(drv::refusal([&] { drv::select_tab(tabs, std::wstring(L"Misc")); }),
              "tab controls have no tab \"Misc\": SysTabControl32 30");
    ShowWindow(tabs, SW_HIDE);
    // The text is still one that no tab has, yet the answer is about hidden tabs: visibility is
    // checked before the text is looked up.
    EXPECT_EQ(drv::refusal([&] { drv::select_tab(tabs, std::wstring(L"Misc")); }).rfind("hidden tabs cannot be switched", 0),
              0u);
}

TEST_F(DriverTest, FindControlLooksInEveryTopLevelWindowNewestFirstAndPrefersOneItCanReach) {
    EXPECT_EQ(drv::find_control(1), nullptr);
    const HWND older = logged_window();
    const HWND older_ok = control(L"Button", BS_PUSHBUTTON, {10, 10, 90, 40}, older, 1, L"OK");
    const HWND only_older = control(L"Button", BS_PUSHBUTTON, {10, 50, 90, 80}, older, 2, L"Other");
    EXPECT_EQ(drv::find_control(1), older_ok);
    const HWND newer = logged_window({50, 50, 300, 300});
    const HWND panel = logged_window({0, 0, 200, 200}, WS_CHILD | WS_VISIBLE, newer, 5);
    // This button lies inside a panel, so finding it also shows that the search goes below direct
    // children.
    const HWND newer_ok = control(L"Button", BS_PUSHBUTTON, {10, 10, 90, 40}, panel, 1, L"OK");
    EXPECT_EQ(drv::find_control(1), newer_ok) << "the newest top-level window first";
    EXPECT_EQ(drv::find_control(2), only_older);
    EnableWindow(panel, FALSE);
    EXPECT_EQ(drv::find_control(1), older_ok) << "one inside a disabled window cannot be reached";
    ShowWindow(older_ok, SW_HIDE);
    // With the older button hidden and the newer one in a disabled panel, neither can be reached,
    // so the search falls back to its normal order, newest window first.
    EXPECT_EQ(drv::find_control(1), newer_ok) << "none can be reached: the first found";
    EXPECT_EQ(drv::find_control(3), nullptr);
}

TEST_F(DriverTest, ScrollActionsReachTheBarAsAUsersClicksAndDrags) {
    struct scroll_case {
        int code, position;
        // The scroll codes the parent should see, in order. A single step ends with SB_ENDSCROLL;
        // a thumb drag reports tracking twice, then the final position, then the end.
        std::vector<int> reported;
        int final_position;
    };
    const scroll_case cases[] = {
        {SB_LINEDOWN, 0, {SB_LINEDOWN, SB_ENDSCROLL}, 20},
        {SB_LINEUP, 0, {SB_LINEUP, SB_ENDSCROLL}, 20},
        {SB_PAGEDOWN, 0, {SB_PAGEDOWN, SB_ENDSCROLL}, 20},
        {SB_PAGEUP, 0, {SB_PAGEUP, SB_ENDSCROLL}, 20},
        {SB_THUMBPOSITION, 60, {SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}, 20},
    };
    for (const scroll_case& c : cases) {
        SCOPED_TRACE(c.code);
        log_.clear();
        const HWND top = logged_window();
        const HWND bar = control(L"ScrollBar", SBS_VERT, {10, 10, 27, 210}, top, 30);
        // Range 0 to 100, page 10, position 20. The parent only logs and never sets a new
        // position, so 20 is still expected after each action, even a drag to 60.
        SCROLLINFO info{sizeof(info), SIF_ALL, 0, 100, 10, 20, 0};
        SetScrollInfo(bar, SB_CTL, &info, FALSE);
        drv::scroll(bar, c.code, c.position);
        std::vector<int> reported;
        for (const auto& e : log_)
            if (e.message == WM_VSCROLL) reported.push_back(static_cast<int>(e.first));
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), c.final_position);  // the bar moves only when told to
        DestroyWindow(top);
    }
}

TEST_F(DriverTest, TheThumbDragReportsThePositionAsked) {
    const HWND top = logged_window();
    const HWND bar = control(L"ScrollBar", SBS_VERT, {10, 10, 27, 210}, top, 30);
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 100, 10, 20, 0};
    SetScrollInfo(bar, SB_CTL, &info, FALSE);
    drv::scroll(bar, SB_THUMBTRACK, 60);
    // Stops the test before the size() - 2 below could wrap around on a short log.
    ASSERT_GE(log_.size(), 2u);
    // The last entry is the SB_ENDSCROLL that closes the drag, so the final position is the one
    // before it.
    EXPECT_EQ(log_[log_.size() - 2].first, static_cast<UINT>(SB_THUMBPOSITION));
    EXPECT_EQ(log_[log_.size() - 2].second, 60u);

    const HWND slider = control(TRACKBAR_CLASSW, TBS_HORZ, {40, 10, 240, 40}, top, 31);
    SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(0, 100));
    drv::drag_slider(slider, 30);
    // Unlike the scroll bar, the slider moves its own thumb, so the new position can be read back
    // at once.
    EXPECT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), 30);
    EXPECT_EQ(GetFocus(), slider);
}

TEST_F(DriverTest, AdvancingTheClockFiresDueTimers) {
    int ticks = 0;
    const HWND window = make_window(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, nullptr, 0,
                                    [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                                        ticks += message == WM_TIMER;
                                        return std::nullopt;
                                    });
    SetTimer(window, 1, 100, nullptr);
    // One millisecond short of the interval must fire nothing; the next one makes it 100 and must
    // fire exactly once.
    drv::clock.advance(99);
    EXPECT_EQ(ticks, 0);
    drv::clock.advance(1);
    EXPECT_EQ(ticks, 1);
    // The handler refers to `ticks`: neither the window nor the handler outlives the test body.
    DestroyWindow(window);
    handlers().erase(window);
}

}  // namespace

TEST_F(DriverTest, TheCaptionsHelpButtonSendsTheContextHelpCommand) {
    std::vector<std::string> got;
    auto logged = [&got](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
        // The signed macros matter: a point above the client area has a negative y, and a plain
        // LOWORD or HIWORD would turn it into a large positive number.
        const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        const std::string at = " " + std::to_string(point.x) + "," + std::to_string(point.y);
        if (message == WM_NCLBUTTONDOWN) got.push_back("down " + std::to_string(wparam) + at);
        if (message == WM_NCLBUTTONUP) got.push_back("up " + std::to_string(wparam) + at);
        if (message == WM_SYSCOMMAND) got.push_back("command " + std::to_string(wparam) + at);
        if (message == WM_LBUTTONDOWN) got.push_back("client down" + at);
        return std::nullopt;
    };
    const DWORD style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    const HWND window = CreateWindowExW(WS_EX_CONTEXTHELP, L"TestWindow", L"", style, 100, 50, 400, 300, nullptr,
                                        nullptr, nullptr, nullptr);
    // Set after the window exists, so messages sent during its creation are not in the list.
    handlers()[window] = logged;
    // Border 1, frame 4 and caption 23: the close button's place is 472..495, the help button
    // left of it.
    const RECT button = ui::context_help_button(window);
    // The window spans 100 to 500, so the inner right edge is 500 - 5 = 495. Two squares of 23 to
    // the left give 449 to 472, and the top is 50 + 5 = 55.
    EXPECT_EQ(std::vector<LONG>({button.left, button.top, button.right, button.bottom}),
              std::vector<LONG>({449, 55, 472, 78}));

    EXPECT_EQ(drv::refusal([&] { drv::click_context_help(window); }), "");
    // 21 is the hit-test code sent with the press and the release, and 460,66 is the centre of the
    // button, halves dropped, in screen coordinates.
    EXPECT_EQ(got, (std::vector<std::string>{"down 21 460,66", "up 21 460,66",
                                             "command " + std::to_string(SC_CONTEXTHELP) + " 460,66"}));

    // Elsewhere on the caption the window gets the client messages.
    got.clear();
    ui::click({300, 65});
    ui::pump();
    // The client area starts at 105, 78, so 300, 65 becomes 195, -13.
    EXPECT_EQ(got, (std::vector<std::string>{"client down 195,-13"}));

    // Without the style, the system menu or the caption there is no button.
    for (const auto& [ex_style, without] : {std::pair<DWORD, DWORD>{0, 0}, {WS_EX_CONTEXTHELP, WS_SYSMENU},
                                            {WS_EX_CONTEXTHELP, WS_CAPTION}}) {
        // The second value of each pair is taken out of the style; 0 takes out nothing, so the
        // first case lacks only the extended style.
        const HWND plain = CreateWindowExW(ex_style, L"TestWindow", L"", style & ~without, 100, 50, 400, 300,
                                           nullptr, nullptr, nullptr, nullptr);
        handlers()[plain] = logged;
        got.clear();
        const RECT none = ui::context_help_button(plain);
        EXPECT_TRUE(IsRectEmpty(&none));
        EXPECT_EQ(drv::refusal([&] { drv::click_context_help(plain); }),
                  "windows without a context help button cannot be asked for context help: TestWindow 0");
        // A refused request must not reach the window at all, not even as a press without a
        // command.
        EXPECT_TRUE(got.empty());
        DestroyWindow(plain);
    }
    DestroyWindow(window);
}
