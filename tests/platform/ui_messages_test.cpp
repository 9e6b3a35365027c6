// Sent and posted messages, the queue order, focus, nested loops, wheel and context menu routing.
#include "ui_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ui_messages_test {

constexpr UINT thread_wake = 32808;

class UiMessages : public UiTest {
protected:
    std::vector<std::string> log;

    handler logging(const std::string& name, std::initializer_list<UINT> messages) {
        std::vector<UINT> wanted(messages);
        return [this, name, wanted](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (std::find(wanted.begin(), wanted.end(), message) != wanted.end())
                log.push_back(name + " " + std::to_string(message));
            return std::nullopt;
        };
    }
};

TEST_F(UiMessages, SendMessageTimeoutSkipsHungAndDestroyedWindowsAndRecordsEveryCall) {
    int calls = 0;
    HWND target = make_window(WS_VISIBLE, {0, 0, 100, 100}, nullptr, 0,
                              [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                                  if (message != WM_APP) return std::nullopt;
                                  ++calls;
                                  return 77;
                              });
    DWORD_PTR result = 5;
    EXPECT_NE(SendMessageTimeoutW(target, WM_APP, 1, 2, SMTO_ABORTIFHUNG, 5000, &result), 0);
    EXPECT_EQ(result, 77u);

    ui::set_hung(target, true);
    result = 5;
    EXPECT_EQ(SendMessageTimeoutW(target, WM_APP, 1, 2, SMTO_ABORTIFHUNG, 5000, &result), 0);
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(calls, 1);

    ui::set_hung(target, false);
    DestroyWindow(target);
    result = 5;
    EXPECT_EQ(SendMessageTimeoutW(target, WM_APP, 0, 0, SMTO_NORMAL, 10, &result), 0);
    EXPECT_EQ(result, 0u);

    const auto& sent = ui::timeout_sends();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].flags, SMTO_ABORTIFHUNG);
    EXPECT_EQ(sent[0].timeout, 5000u);
    EXPECT_EQ(sent[2].timeout, 10u);
    EXPECT_EQ(sent[2].window, target);
}

TEST_F(UiMessages, TheTimeoutLogKeepsTheLatestCalls) {
    HWND target = make_window(0, {0, 0, 10, 10});
    for (UINT i = 0; i < 3000; ++i) SendMessageTimeoutW(target, WM_APP, i, 0, SMTO_NORMAL, 10, nullptr);
    const auto& sent = ui::timeout_sends();
    EXPECT_GE(sent.size(), 512u);
    EXPECT_LE(sent.size(), 1024u);
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i].wparam, 3000 - sent.size() + i) << "the latest, in order";
}

// Pending paints go parents first in creation order through each top-level window's tree; a
// window that lost WS_CHILD under a hidden parent is shown, and painted where its parent stands.
TEST_F(UiMessages, PaintsFollowTheTreeAndReachAShownWindowUnderAHiddenParent) {
    const HWND top = make_window(WS_VISIBLE, {0, 0, 100, 100}, nullptr, 0, logging("top", {WM_PAINT}));
    make_window(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, top, 1, logging("a", {WM_PAINT}));
    const HWND hidden = make_window(WS_CHILD, {0, 0, 10, 10}, top, 2, logging("hidden", {WM_PAINT}));
    const HWND later = make_window(WS_VISIBLE, {0, 0, 10, 10}, nullptr, 0, logging("later top", {WM_PAINT}));
    const HWND inner = make_window(WS_CHILD | WS_VISIBLE, {0, 0, 5, 5}, hidden, 3, logging("inner", {WM_PAINT}));
    ui::pump();
    log.clear();
    SetWindowLongPtrW(inner, GWL_STYLE, WS_VISIBLE);
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    InvalidateRect(inner, nullptr, TRUE);
    InvalidateRect(later, nullptr, TRUE);
    ui::pump();
    const auto paint = " " + std::to_string(WM_PAINT);
    EXPECT_EQ(log, (std::vector<std::string>{"top" + paint, "a" + paint, "inner" + paint, "later top" + paint}));
}

// Class names compare without case; a window keeps its class's name as registered, also after
// the class is gone.
TEST_F(UiMessages, ClassesAreFoundWithoutCaseAndWindowsKeepTheRegisteredName) {
    WNDCLASSW own{};
    own.lpfnWndProc = DefWindowProcW;
    own.lpszClassName = L"MyClass";
    ASSERT_NE(RegisterClassW(&own), 0);
    own.lpszClassName = L"myCLASS";
    EXPECT_EQ(RegisterClassW(&own), 0) << "the same name";
    const auto class_of = [](HWND window) {
        wchar_t name[32] = {};
        GetClassNameW(window, name, 32);
        return std::wstring(name);
    };
    const auto made = [](const wchar_t* name) { return CreateWindowExW(0, name, L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr); };
    const HWND first = made(L"MYCLASS");
    EXPECT_EQ(class_of(first), L"MyClass");
    EXPECT_EQ(class_of(made(L"button")), L"Button");
    EXPECT_EQ(class_of(made(L"MfcButton")), L"Button");
    EXPECT_EQ(made(L"NoSuchClass"), nullptr);
    EXPECT_TRUE(UnregisterClassW(L"myclass", nullptr));
    EXPECT_FALSE(UnregisterClassW(L"MyClass", nullptr));
    EXPECT_EQ(made(L"MyClass"), nullptr);
    EXPECT_EQ(class_of(first), L"MyClass");
}

TEST_F(UiMessages, AStaleHandleReachesNoNewWindow) {
    HWND first = make_window(0, {0, 0, 10, 10});
    DestroyWindow(first);
    HWND second = make_window(0, {0, 0, 10, 10});
    EXPECT_NE(first, second);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(SetWindowTextW(first, L"x"));
    EXPECT_FALSE(PostMessageW(first, WM_APP, 0, 0));
}

// Records of destroyed windows are reused; their handles must still name nothing, also after a
// reset, and every handle made stays new.
TEST_F(UiMessages, HandlesOfDestroyedWindowsStayRefusedWhileTheirPlacesAreReused) {
    int calls = 0;
    const auto counting = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_APP) ++calls;
        return std::nullopt;
    };
    std::vector<HWND> dead, made;
    for (int round = 0; round < 20; ++round) {
        HWND parent = make_window(WS_VISIBLE, {0, 0, 100, 100}, nullptr, 0, counting);
        HWND child = make_window(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, parent, 7, counting);
        made.insert(made.end(), {parent, child});
        if (round == 10) SetUp();  // the layers reset, as at the start of a test
        else DestroyWindow(parent);
        dead.insert(dead.end(), {parent, child});
        for (HWND stale : dead) {
            ASSERT_FALSE(IsWindow(stale));
            EXPECT_EQ(SendMessageW(stale, WM_APP, 0, 0), 0);
            EXPECT_FALSE(PostMessageW(stale, WM_APP, 0, 0));
            EXPECT_EQ(GetWindowLongPtrW(stale, GWL_STYLE), 0);
            EXPECT_EQ(ui::creation_order(stale), 0u);
        }
    }
    EXPECT_EQ(calls, 0);
    std::vector<HWND> distinct = made;
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());

    // Live windows: creation order, top-level z order and child order as created.
    HWND a = make_window(WS_VISIBLE, {0, 0, 50, 50});
    HWND gone = make_window(WS_VISIBLE, {0, 0, 50, 50});
    HWND b = make_window(WS_VISIBLE, {0, 0, 50, 50});
    DestroyWindow(gone);
    HWND c = make_window(WS_VISIBLE, {0, 0, 50, 50});
    HWND first = make_window(WS_CHILD, {0, 0, 5, 5}, c, 1);
    HWND second = make_window(WS_CHILD, {0, 0, 5, 5}, c, 2);
    EXPECT_LT(ui::creation_order(a), ui::creation_order(b));
    EXPECT_LT(ui::creation_order(b), ui::creation_order(c));
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(c, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(WindowFromPoint({1, 1}), c);
    // A child made top-level through its style joins the top-level windows in creation order.
    SetWindowLongPtrW(first, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), first);
    SetWindowLongPtrW(first, GWL_STYLE, WS_CHILD);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
}

TEST_F(UiMessages, DestroyingAWindowFirstDestroysTheTopLevelWindowsItOwnsInCreationOrder) {
    const HWND owner = make_window(WS_POPUP, {0, 0, 100, 100}, nullptr, 0, logging("owner", {WM_DESTROY}));
    const HWND child = make_window(WS_CHILD, {0, 0, 10, 10}, owner, 1, logging("child", {WM_DESTROY}));
    const HWND first = make_window(WS_POPUP, {0, 0, 10, 10}, child, 0, logging("first", {WM_DESTROY}));
    const HWND nested = make_window(WS_POPUP, {0, 0, 10, 10}, first, 0, logging("nested", {WM_DESTROY}));
    const HWND gone = make_window(WS_POPUP, {0, 0, 10, 10}, owner, 0, logging("gone", {WM_DESTROY}));
    const HWND adopted = make_window(WS_POPUP, {0, 0, 10, 10}, owner, 0, logging("adopted", {WM_DESTROY}));
    const HWND last = make_window(WS_POPUP, {0, 0, 10, 10}, owner, 0, logging("last", {WM_DESTROY}));
    const HWND other = make_window(WS_POPUP, {0, 0, 100, 100});
    EXPECT_EQ(GetWindow(first, GW_OWNER), owner);  // the top-level window of the given parent
    EXPECT_EQ(GetWindow(nested, GW_OWNER), first);
    DestroyWindow(gone);
    SetParent(adopted, other);  // a child now: it stays with its new parent
    log.clear();

    DestroyWindow(owner);
    EXPECT_EQ(log, (std::vector<std::string>{"nested 2", "first 2", "last 2", "owner 2", "child 2"}));
    for (HWND each : {owner, child, first, nested, last}) EXPECT_FALSE(IsWindow(each));
    EXPECT_TRUE(IsWindow(adopted));
    EXPECT_EQ(GetWindow(adopted, GW_OWNER), owner);
}

TEST_F(UiMessages, APostedNoticeRunsBeforeTheButtonUpThatFollows) {
    HWND window = make_window(WS_VISIBLE, {0, 0, 100, 100}, nullptr, 0,
                              [&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                                  if (message == WM_LBUTTONDOWN) {
                                      log.push_back("down");
                                      PostMessageW(self, WM_APP, 0, 0);
                                  }
                                  if (message == WM_APP) log.push_back("notice");
                                  if (message == WM_LBUTTONUP) log.push_back("up");
                                  return std::nullopt;
                              });
    ui::click(screen(window, 10, 10));
    ui::pump();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "notice", "up"}));
}

TEST_F(UiMessages, SetFocusSendsKillFocusBeforeSetFocus) {
    HWND a = make_window(WS_VISIBLE, {0, 0, 10, 10});
    HWND b = make_window(WS_VISIBLE, {20, 0, 30, 10});
    std::vector<std::pair<std::string, WPARAM>> seen;
    auto record = [&](const char* name) {
        return [&, name](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_KILLFOCUS) seen.push_back({std::string(name) + " kill", wparam});
            if (message == WM_SETFOCUS) seen.push_back({std::string(name) + " set", wparam});
            return std::nullopt;
        };
    };
    handlers()[a] = record("a");
    handlers()[b] = record("b");
    SetFocus(a);
    seen.clear();
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<std::string, WPARAM>{"a kill", reinterpret_cast<WPARAM>(b)}));
    EXPECT_EQ(seen[1], (std::pair<std::string, WPARAM>{"b set", reinterpret_cast<WPARAM>(a)}));
    EXPECT_EQ(GetFocus(), b);
}

TEST_F(UiMessages, AnEditsPostedKillFocusNoticeArrivesBeforeTheClickOfTheButtonTakingTheFocus) {
    HWND parent = make_window(WS_VISIBLE, {0, 0, 300, 200});
    HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, parent,
                                reinterpret_cast<HMENU>(10), nullptr, nullptr);
    HWND button = CreateWindowExW(0, L"Button", L"OK", WS_CHILD | WS_VISIBLE, 10, 50, 80, 24, parent,
                                  reinterpret_cast<HMENU>(11), nullptr, nullptr);
    handlers()[parent] = [&](HWND self, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && wparam == MAKEWPARAM(10, EN_KILLFOCUS)) PostMessageW(self, WM_APP, 10, 0);
        if (message == WM_APP) log.push_back("edit value taken");
        if (message == WM_COMMAND && wparam == MAKEWPARAM(11, BN_CLICKED)) log.push_back("button clicked");
        return std::nullopt;
    };
    ui::click(screen(edit, 5, 5));
    ui::type_text(L"42");
    ui::click(screen(button, 5, 5));
    ui::pump();
    EXPECT_EQ(log, (std::vector<std::string>{"edit value taken", "button clicked"}));
    wchar_t text[16];
    GetWindowTextW(edit, text, 16);
    EXPECT_STREQ(text, L"42");
    EXPECT_EQ(GetFocus(), button);
}

TEST_F(UiMessages, ThreadMessagesSurviveAModalDialogAMenuAndAMessageBoxInOrder) {
    add_template(100, "DIALOG 0 0 100 50\nSTYLE 0x80C00000\n");
    HWND window = make_window(WS_VISIBLE, {0, 0, 50, 50}, nullptr, 0,
                              [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
                                  if (message == WM_APP) log.push_back("window " + std::to_string(wparam));
                                  return std::nullopt;
                              });
    PostMessageW(nullptr, thread_wake, 3, 0);
    PostThreadMessageW(GetCurrentThreadId(), thread_wake, 4, 0);

    PostMessageW(window, WM_APP, 1, 0);
    HWND dialog = nullptr;
    ui::queue_idle_step([&] { EndDialog(dialog, IDOK); });
    const INT_PTR modal = run_modal(100, window, [&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_INITDIALOG) dialog = self;
        return std::nullopt;
    });
    EXPECT_EQ(modal, IDOK);
    ASSERT_NE(dialog, nullptr);

    PostMessageW(window, WM_APP, 2, 0);
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 7, L"Item");
    ui::script_menu({ui::menu_step::close_menu()});
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, 0, window, nullptr), 0);

    PostMessageW(window, WM_APP, 3, 0);
    MessageBoxW(window, L"text", L"caption", MB_OK);
    EXPECT_EQ(log, (std::vector<std::string>{"window 1", "window 2"}));

    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, thread_wake);
    EXPECT_EQ(msg.wParam, 3u);
    ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 4u);
    EXPECT_FALSE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, window);
    EXPECT_EQ(msg.wParam, 3u);  // posted while the message box was up: the box pumped nothing
}

TEST_F(UiMessages, ThreadMessagesKeepTheirStampAndAWalkKeepsDropsTakesOrStops) {
    HWND window = make_window(WS_VISIBLE, {0, 0, 50, 50});
    EXPECT_EQ(ui::thread_message_stamp(), 0u);
    ui::set_thread_message_stamp(5);
    PostThreadMessageW(GetCurrentThreadId(), thread_wake, 1, 0);
    PostMessageW(window, WM_APP, 0, 0);  // never offered
    ui::set_thread_message_stamp(7);
    PostMessageW(nullptr, thread_wake, 2, 0);
    PostMessageW(nullptr, WM_APP, 3, 0);
    PostMessageW(nullptr, thread_wake, 4, 0);
    ui::pump();  // dispatches the window message, leaves the thread messages
    EXPECT_EQ(ui::thread_message_stamp(), 7u);

    // Offered in order with their stamps: keep 1, drop 2, take 3.
    std::vector<std::pair<WPARAM, std::uint64_t>> offered;
    const ui::thread_message_choice choices[] = {ui::thread_message_choice::keep, ui::thread_message_choice::drop,
                                                 ui::thread_message_choice::take};
    MSG taken{};
    EXPECT_TRUE(ui::take_thread_message(
        [&](const MSG& msg, std::uint64_t stamp) {
            offered.emplace_back(msg.wParam, stamp);
            return choices[offered.size() - 1];
        },
        taken));
    EXPECT_EQ(offered, (std::vector<std::pair<WPARAM, std::uint64_t>>{{1, 5}, {2, 7}, {3, 7}}));
    EXPECT_EQ(taken.message, static_cast<UINT>(WM_APP));
    EXPECT_EQ(taken.wParam, 3u);

    // Stop leaves the message and the rest; running past the end takes nothing.
    offered.clear();
    EXPECT_FALSE(ui::take_thread_message(
        [&](const MSG& msg, std::uint64_t stamp) {
            offered.emplace_back(msg.wParam, stamp);
            return ui::thread_message_choice::stop;
        },
        taken));
    EXPECT_FALSE(ui::take_thread_message([](const MSG&, std::uint64_t) { return ui::thread_message_choice::keep; },
                                         taken));
    EXPECT_EQ(offered, (std::vector<std::pair<WPARAM, std::uint64_t>>{{1, 5}}));
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1u);
    ASSERT_TRUE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 4u);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));

    ui::reset();
    EXPECT_EQ(ui::thread_message_stamp(), 0u);
}

TEST_F(UiMessages, ATabControlIsHitOnlyOverItsTabs) {
    HWND top = make_window(WS_VISIBLE, {100, 100, 500, 400});
    HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, top,
                                reinterpret_cast<HMENU>(5), nullptr, nullptr);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(L"One");
    SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    HWND page = make_window(WS_CHILD | WS_VISIBLE, {10, 40, 300, 200}, top, 6);
    RECT tab{};
    ASSERT_TRUE(SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab)));
    const auto at = [](HWND window, int x, int y) {
        POINT p{x, y};
        ClientToScreen(window, &p);
        return WindowFromPoint(p);
    };
    EXPECT_EQ(at(tabs, tab.left + 2, tab.top + 2), tabs);
    EXPECT_EQ(at(top, 100, 100), page);
    EXPECT_EQ(at(top, 350, 250), top) << "the display area lets the parent be hit";
}

TEST_F(UiMessages, TheWheelClimbsToParentAndGrandparentWithTheSameParameters) {
    HWND grandparent = make_window(WS_VISIBLE, {100, 100, 500, 400});
    HWND parent = make_window(WS_CHILD | WS_VISIBLE, {10, 10, 300, 200}, grandparent, 1);
    HWND child = make_window(WS_CHILD | WS_VISIBLE, {20, 20, 120, 60}, parent, 2);
    std::vector<std::tuple<HWND, WPARAM, LPARAM, HWND>> wheels;
    auto record = [&](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
        if (message == WM_MOUSEWHEEL)
            wheels.push_back({parent, wparam, lparam, WindowFromPoint({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)})});
        return std::nullopt;
    };
    handlers()[parent] = record;
    handlers()[grandparent] = [&](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
        if (message == WM_MOUSEWHEEL) wheels.push_back({grandparent, wparam, lparam, nullptr});
        return std::nullopt;
    };
    const POINT over = screen(child, 5, 5);
    ui::wheel(over, -WHEEL_DELTA);
    ui::pump();
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(std::get<0>(wheels[1]), grandparent);
    EXPECT_EQ(std::get<1>(wheels[0]), std::get<1>(wheels[1]));
    EXPECT_EQ(std::get<2>(wheels[0]), std::get<2>(wheels[1]));
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(std::get<1>(wheels[0])), -WHEEL_DELTA);
    EXPECT_EQ(std::get<2>(wheels[0]), MAKELPARAM(over.x, over.y));
    EXPECT_EQ(std::get<3>(wheels[0]), child);
}

TEST_F(UiMessages, ARightButtonUpMakesOneContextMenuThatClimbs) {
    HWND grandparent = make_window(WS_VISIBLE, {0, 0, 400, 300});
    HWND parent = make_window(WS_CHILD | WS_VISIBLE, {10, 10, 300, 200}, grandparent, 1);
    HWND child = make_window(WS_CHILD | WS_VISIBLE, {20, 20, 120, 60}, parent, 2);
    std::vector<std::pair<HWND, WPARAM>> menus;
    for (HWND w : {grandparent, parent, child})
        handlers()[w] = [&, w](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_CONTEXTMENU) menus.push_back({w, wparam});
            return std::nullopt;
        };
    ui::click(screen(child, 3, 4), ui::button::right);
    ui::pump();
    const auto from = reinterpret_cast<WPARAM>(child);
    EXPECT_EQ(menus, (std::vector<std::pair<HWND, WPARAM>>{{child, from}, {parent, from}, {grandparent, from}}));
}

TEST_F(UiMessages, TheMouseLeavesTheWindowThatHadTheLastMove) {
    HWND a = make_window(WS_VISIBLE, {0, 0, 50, 50}, nullptr, 0, logging("a", {WM_MOUSEMOVE, WM_MOUSELEAVE}));
    HWND b = make_window(WS_VISIBLE, {100, 0, 150, 50}, nullptr, 0, logging("b", {WM_MOUSEMOVE, WM_MOUSELEAVE}));
    ui::mouse_move(screen(a, 5, 5));
    ui::mouse_move(screen(b, 5, 5));
    ui::pump();
    const auto move = std::to_string(WM_MOUSEMOVE), leave = std::to_string(WM_MOUSELEAVE);
    EXPECT_EQ(log, (std::vector<std::string>{"a " + move, "a " + leave, "b " + move}));
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, screen(b, 5, 5).x);
}

TEST_F(UiMessages, ThePreTranslateHookConsumesPostedAndInputMessages) {
    HWND window = make_window(WS_VISIBLE, {0, 0, 50, 50}, nullptr, 0, logging("w", {WM_APP, WM_LBUTTONDOWN}));
    std::vector<UINT> offered;
    ui::set_pre_translate_hook([&](MSG* msg) {
        offered.push_back(msg->message);
        return msg->message == WM_APP ? TRUE : FALSE;
    });
    PostMessageW(window, WM_APP, 0, 0);
    ui::mouse_down(screen(window, 1, 1));
    ui::pump();
    EXPECT_EQ(offered, (std::vector<UINT>{WM_APP, WM_LBUTTONDOWN}));
    EXPECT_EQ(log, (std::vector<std::string>{"w " + std::to_string(WM_LBUTTONDOWN)}));
}

}  // namespace ui_messages_test
