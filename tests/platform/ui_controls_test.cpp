// Notification orders of the standard controls.
#include "png_reader.h"
#include "ui_fixture.h"

#include <ui_snapshot.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ui_controls_test {

// Gives each test a visible parent window whose messages go to a replaceable handler. The controls
// are children of that window, so the handler sees their notifications in the order they arrive,
// and the tests compare that order through the log.
class UiControls : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        parent = make_window(WS_VISIBLE, {0, 0, 600, 400}, nullptr, 0,
                             [this](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
                                 // The handler is looked up at each message, so a test may set or
                                 // replace it after its controls exist. The check is needed
                                 // because messages arrive while it is still empty, and calling an
                                 // empty std::function throws.
                                 if (on_message) return on_message(message, wparam, lparam);
                                 return std::nullopt;
                             });
    }

    // The rectangle holds edges, while CreateWindowExW wants a size: {10, 10, 110, 30} makes a
    // control 100 wide and 20 high. For a child window the menu argument carries the control id,
    // which comes back in the low word of WM_COMMAND.
    HWND make_control(const wchar_t* class_name, DWORD style, RECT rect, int id, const wchar_t* text = L"") {
        return CreateWindowExW(0, class_name, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, parent,
                               reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
    }

    HWND parent = nullptr;
    std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)> on_message;
    std::vector<std::string> log;
};

// The box toggles itself before it notifies, so asking for its state from inside the BN_CLICKED
// handler already gives the new one: checked after the first click, unchecked after the second.
TEST_F(UiControls, AnAutoCheckBoxHasItsNewStateWhenTheClickArrives) {
    HWND box = make_control(L"Button", BS_AUTOCHECKBOX, {10, 10, 110, 30}, 5, L"&Check");
    std::vector<LRESULT> states;
    on_message = [&](UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && wparam == MAKEWPARAM(5, BN_CLICKED)) states.push_back(SendMessageW(box, BM_GETCHECK, 0, 0));
        return std::nullopt;
    };
    ui::click(screen(box, 3, 3));
    ui::click(screen(box, 3, 3));
    // The box is 100 wide, so a release at 300 is well outside. The press must neither notify nor
    // toggle, which leaves two entries in the list.
    ui::mouse_down(screen(box, 3, 3));
    ui::mouse_up(screen(box, 300, 3));  // released outside: no click
    ui::pump();
    EXPECT_EQ(states, (std::vector<LRESULT>{BST_CHECKED, BST_UNCHECKED}));
    EXPECT_EQ(GetFocus(), box);
    const auto& painted = ui::paint_list(box);
    // The ampersand marks the access key and is not painted: "&Check" is drawn as "Check" with the
    // character at index 0 underlined.
    auto text = std::find_if(painted.begin(), painted.end(), [](const auto& call) { return call.op == "DrawTextW"; });
    ASSERT_NE(text, painted.end());
    EXPECT_EQ(text->text, L"Check");
    EXPECT_EQ(text->underline, 0);
}

TEST_F(UiControls, AProgrammaticListSelectionNotifiesInsideTheCallOldItemFirst) {
    HWND list = make_control(WC_LISTVIEWW, LVS_REPORT | LVS_SINGLESEL, {0, 0, 300, 200}, 8);
    LVCOLUMNW column{LVCF_WIDTH | LVCF_TEXT, 0, 100, const_cast<wchar_t*>(L"Name"), 0, 0};
    SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    for (int i = 0; i < 3; ++i) {
        LVITEMW item{LVIF_TEXT | LVIF_PARAM, i, 0, 0, 0, const_cast<wchar_t*>(L"row"), 0, 0, 100 + i, 0};
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    // Raised only while the selecting call runs, so an "in" entry proves that the notification was
    // sent before SendMessageW returned and not posted for later.
    bool inside = false;
    on_message = [&](UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lparam);
        // The cast above is made for every message, but the pointer is valid only for WM_NOTIFY.
        // The message test must therefore stay first in the condition, so that nothing is read
        // through the pointer otherwise.
        if (message == WM_NOTIFY && change->hdr.code == LVN_ITEMCHANGED)
            log.push_back(std::string(inside ? "in " : "out ") + std::to_string(change->iItem) +
                          ((change->uNewState & LVIS_SELECTED) ? " on" : " off"));
        return std::nullopt;
    };
    auto select = [&](int index) {
        LVITEMW state{};
        // The mask names the bits to change and the state gives their new values; without the mask
        // the message would change nothing.
        state.state = state.stateMask = LVIS_SELECTED;
        inside = true;
        SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&state));
        inside = false;
    };
    select(0);
    select(2);
    // The first call has no old item to report. The second one turns item 0 off before it turns
    // item 2 on, and a single-selection list does this without being asked to clear item 0.
    EXPECT_EQ(log, (std::vector<std::string>{"in 0 on", "in 0 off", "in 2 on"}));
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 2);
}

TEST_F(UiControls, ListClicksHitItemsAndADragBeginsAfterFourPixels) {
    HWND list = make_control(WC_LISTVIEWW, LVS_REPORT, {0, 0, 300, 200}, 8);
    for (int c = 0; c < 2; ++c) {
        LVCOLUMNW column{LVCF_WIDTH, 0, 100, nullptr, 0, 0};
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
    }
    for (int i = 0; i < 2; ++i) {
        LVITEMW item{LVIF_TEXT, i, 0, 0, 0, const_cast<wchar_t*>(L"row"), 0, 0, 0, 0};
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    // Declared before the handler, which captures it by reference, and filled in below. It must be
    // set before the drag starts, because the handler gives it the capture.
    HWND dragger = nullptr;
    on_message = [&](UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
        if (message != WM_NOTIFY) return std::nullopt;
        const auto* header = reinterpret_cast<const NMHDR*>(lparam);
        if (header->code == NM_CLICK || header->code == NM_DBLCLK) {
            const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(lparam);
            log.push_back(std::string(header->code == NM_CLICK ? "click " : "double ") + std::to_string(click->iItem) + "," +
                          std::to_string(click->iSubItem));
        }
        if (header->code == LVN_BEGINDRAG) {
            log.push_back("drag " + std::to_string(reinterpret_cast<const NMLISTVIEW*>(lparam)->iItem));
            // Taking the capture inside the notification sends the following mouse moves to the
            // other window, as a real drag does; the "capture move" entry shows that the list gave
            // the mouse up.
            SetCapture(dragger);
        }
        return std::nullopt;
    };
    dragger = make_window(WS_VISIBLE, {400, 0, 500, 100}, nullptr, 0,
                          [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                              if (message == WM_MOUSEMOVE) log.push_back("capture move");
                              return std::nullopt;
                          });
    // The header is 24 high and a row 20, so y = 49 falls in row 1, which spans 44 to 64. Columns
    // are 100 wide, so x = 150 is column 1.
    ui::click(screen(list, 150, 24 + 20 + 5));  // row 1, column 1
    ui::double_click(screen(list, 10, 24 + 5));
    ui::mouse_down(screen(list, 10, 24 + 5));
    // The press was at x = 10, so the moves are 2, 4 and 10 pixels away. The drag begins at the
    // second one, and only the third is left to reach the capturing window: one "capture move" in
    // the log.
    ui::mouse_move(screen(list, 12, 24 + 5));
    ui::mouse_move(screen(list, 14, 24 + 5));
    ui::mouse_move(screen(list, 20, 24 + 5));
    ui::pump();
    EXPECT_EQ(log, (std::vector<std::string>{"click 1,1", "click 0,0", "double 0,0", "drag 0", "capture move"}));
    // The point lies in the header, above the first row, so no item is hit.
    LVHITTESTINFO hit{{10, 5}, 0, 0, 0};
    EXPECT_EQ(SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), -1);
    // The left member carries the wanted part in and is overwritten by the answer. Row 1 lies at
    // 24 + 20 = 44, and the label ends with the first column at 100.
    RECT label{LVIR_LABEL, 0, 0, 0};
    SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&label));
    EXPECT_EQ(label.top, 44);
    EXPECT_EQ(label.bottom, 64);
    EXPECT_EQ(label.right, 100);
}

// Adds a tree with three root items in the order a, b, c and records each selection change as a
// pair of old and new item. Tests that need other notifications replace the handler.
class UiTree : public UiControls {
protected:
    HTREEITEM insert(const wchar_t* text, LPARAM data) {
        TVINSERTSTRUCTW insert{TVI_ROOT, TVI_LAST, {}};
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<wchar_t*>(text);
        insert.item.lParam = data;
        return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    }

    void SetUp() override {
        UiControls::SetUp();
        tree = make_control(WC_TREEVIEWW, 0, {0, 0, 200, 200}, 9);
        a = insert(L"a", 1);
        b = insert(L"b", 2);
        c = insert(L"c", 3);
        // Installed after the items are inserted, so changes holds nothing from building the tree.
        on_message = [this](UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
            const auto* change = reinterpret_cast<const NMTREEVIEWW*>(lparam);
            if (message == WM_NOTIFY && change->hdr.code == TVN_SELCHANGED)
                changes.push_back({change->itemOld.hItem, change->itemNew.hItem});
            return std::nullopt;
        };
    }

    // Selects by message, not by mouse; a null item clears the selection.
    LRESULT select(HTREEITEM item) { return SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)); }
    HTREEITEM selected() { return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)); }

    HWND tree = nullptr;
    HTREEITEM a = nullptr, b = nullptr, c = nullptr;
    std::vector<std::pair<HTREEITEM, HTREEITEM>> changes;
};

TEST_F(UiTree, SelectingTheSelectedItemSendsNothing) {
    select(a);
    // Selecting a was itself a change. Dropping it leaves only what the repeated selection sends,
    // which is nothing, although that call still reports success.
    changes.clear();
    EXPECT_TRUE(select(a));
    EXPECT_TRUE(changes.empty());
    select(b);
    EXPECT_EQ(changes, (std::vector<std::pair<HTREEITEM, HTREEITEM>>{{a, b}}));
}

// Each deletion takes the selected item away. With b gone the selection goes on to c; c has no
// next item, so it falls back to a; deleting the root removes everything and leaves no selection.
// Each step is reported with the deleted item as the old one.
TEST_F(UiTree, DeletingTheSelectionMovesItNextThenPreviousThenClearsWithTheRoot) {
    select(b);
    changes.clear();
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(b));
    EXPECT_EQ(selected(), c);
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(c));
    EXPECT_EQ(selected(), a);
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(changes, (std::vector<std::pair<HTREEITEM, HTREEITEM>>{{b, c}, {c, a}, {a, nullptr}}));
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 0);
}

TEST_F(UiTree, AClickSendsNmClickAndThenSelects) {
    std::vector<std::string> seen;
    on_message = [&](UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
        const auto* header = reinterpret_cast<const NMHDR*>(lparam);
        if (message == WM_NOTIFY && header->code == NM_CLICK) seen.push_back("click");
        if (message == WM_NOTIFY && header->code == TVN_SELCHANGED) seen.push_back("changed");
        return std::nullopt;
    };
    // Rows are 18 high, so y = 23 falls in the second row, which is b.
    ui::click(screen(tree, 3, 18 + 5));
    ui::pump();
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "changed"}));
    EXPECT_EQ(selected(), b);
    EXPECT_EQ(GetFocus(), tree);
}

// Asked to show an item first, the tree scrolls no further than its last row needs to be shown
// whole: item rectangles and clicks count from the row it shows at the top.
TEST_F(UiTree, ItemRectanglesAndClicksCountFromTheRowShownAtTheTop) {
    const auto rect_of = [&](HTREEITEM item) {
        RECT rect{};
        std::memcpy(&rect, &item, sizeof item);  // the item goes in, as the message wants
        EXPECT_TRUE(SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)));
        return rect;
    };
    const struct {
        int height;
        HTREEITEM asked, shown;
        // The number of rows above the one shown at the top, from which the expected rectangles
        // below are computed. A height of 36 shows two of the three rows, so the top can be row 1
        // at most, and asking for c still leaves b at the top.
        int shown_row;
    } cases[] = {
        {200, b, a, 0},  // every row fits: nothing scrolls
        {36, b, b, 1},   // two rows fit
        {36, c, b, 1},   // the last row at the bottom
        {18, c, c, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.height);
        MoveWindow(tree, 0, 0, 200, each.height, TRUE);
        // Without this, b would still be selected from the second case when the third one clicks
        // it, and the check after the click would prove nothing.
        select(nullptr);
        ASSERT_TRUE(SendMessageW(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(each.asked)));
        EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0)), each.shown);
        // Rows scrolled out above the top have negative positions: with c at the top, a is at -36
        // and c at 0.
        EXPECT_EQ(rect_of(a).top, -18 * each.shown_row);
        const RECT third = rect_of(c);
        EXPECT_EQ(third.top, 18 * (2 - each.shown_row));
        EXPECT_EQ(third.bottom, third.top + 18);
        // Five pixels down is always in the row at the top, whatever item that is.
        ui::click(screen(tree, 3, 5));
        ui::pump();
        EXPECT_EQ(selected(), each.shown) << "the row at the top";
    }
}

// The result is the index of the first image added. A bitmap 30 wide gives three images of width
// 10, at 0 to 2; the one only 4 wide still counts as one image, at 3. A null bitmap adds nothing
// and gives -1.
TEST_F(UiControls, AMaskedBitmapAddsOneImagePerImageWidth) {
    const HIMAGELIST list = ImageList_Create(10, 8, ILC_COLOR32 | ILC_MASK, 1, 1);
    const HDC dc = GetDC(parent);
    const HBITMAP three = CreateCompatibleBitmap(dc, 30, 8), one = CreateCompatibleBitmap(dc, 4, 8);
    ReleaseDC(parent, dc);
    EXPECT_EQ(ImageList_AddMasked(list, three, 0xFFFFFF), 0);
    EXPECT_EQ(ImageList_AddMasked(list, one, 0xFFFFFF), 3);
    EXPECT_EQ(ImageList_GetImageCount(list), 4);
    EXPECT_EQ(ImageList_AddMasked(list, nullptr, 0xFFFFFF), -1);
    // The image list holds copies of the pixels, so the bitmaps still belong to the test and are
    // deleted here.
    DeleteObject(three);
    DeleteObject(one);
    ImageList_Destroy(list);
}

TEST_F(UiControls, AComboChoiceHighlightsEachItemThenSelectsAndNotifies) {
    HWND combo = make_control(L"ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, {10, 10, 110, 30}, 6);
    for (const wchar_t* text : {L"A", L"B", L"C"}) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    HWND combo_parent = parent;
    on_message = [&](UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && LOWORD(wparam) == 6) {
            const WORD code = HIWORD(wparam);
            if (code == CBN_SELCHANGE) log.push_back("selchange " + std::to_string(SendMessageW(combo, CB_GETCURSEL, 0, 0)));
            if (code == CBN_SELENDOK) log.push_back("selendok");
            if (code == CBN_CLOSEUP) log.push_back("closeup");
        }
        return std::nullopt;
    };
    // Colour requests reach the combo box itself; its parent sees only the notifications above.
    WNDPROC original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(combo, GWLP_WNDPROC));
    // A window procedure is a plain function pointer, so the lambda below can capture nothing and
    // reaches the test's data through these statics. They are assigned before the procedure is
    // installed and point into this test's objects, so they are valid only while it runs.
    static WNDPROC forward;
    static std::vector<std::string>* sink;
    static HWND watched;
    forward = original;
    sink = &log;
    watched = combo;
    // The unary plus turns the lambda into a function pointer, which the cast needs. After
    // logging, every message is passed on to the control's own procedure; without that the combo
    // box would stop working.
    SetWindowLongPtrW(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
                          if (m == WM_CTLCOLORLISTBOX)
                              sink->push_back("ctlcolor " + std::to_string(SendMessageW(watched, CB_GETCURSEL, 0, 0)));
                          return CallWindowProcW(forward, w, m, wp, lp);
                      }));
    // The hook sees the list's timer message before it is dispatched. Logging the current
    // selection there shows that the combo box already reports the item under the mouse while the
    // list is still open.
    ui::set_pre_translate_hook([&](MSG* msg) {
        if (msg->message == WM_TIMER && msg->wParam == ui::combo_list_timer && GetParent(msg->hwnd) == combo)
            log.push_back("timer " + std::to_string(SendMessageW(combo, CB_GETCURSEL, 0, 0)));
        return FALSE;
    });
    // Selecting from code sends no notification, unlike the choice made with the mouse below.
    EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, 0, 0), 0);
    EXPECT_TRUE(log.empty());

    ui::click(screen(combo, 5, 5));
    ui::pump();
    ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    // Drops whatever opening the list has logged, so that the comparison starts with the first
    // move.
    log.clear();
    RECT below;
    GetWindowRect(combo, &below);
    // The list opens directly below the combo box with items 16 high, so item 1 starts 16 pixels
    // down and 5 more is inside it.
    ui::mouse_move({below.left + 5, below.bottom + 16 + 5});      // item 1
    ui::mouse_move({below.left + 5, below.bottom + 2 * 16 + 5});  // item 2
    ui::click({below.left + 5, below.bottom + 2 * 16 + 5});
    ui::pump();
    // Each item moved over asks for its colours and then gets its timer, both with that item
    // already current. The final click adds the notifications: selection change, acceptance, then
    // closing.
    EXPECT_EQ(log, (std::vector<std::string>{"ctlcolor 1", "timer 1", "ctlcolor 2", "timer 2", "selchange 2", "selendok",
                                             "closeup"}));
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(combo_parent, GetParent(combo));
}

TEST_F(UiControls, ACancelledComboListRestoresTheSelectionAndTheWheelStepsOneItem) {
    HWND combo = make_control(L"ComboBox", CBS_DROPDOWNLIST | CBS_HASSTRINGS, {10, 10, 110, 30}, 6);
    for (const wchar_t* text : {L"A", L"B", L"C"}) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    int changes = 0;
    int wheels_seen = 0;
    on_message = [&](UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && wparam == MAKEWPARAM(6, CBN_SELCHANGE)) ++changes;
        if (message == WM_MOUSEWHEEL) ++wheels_seen;
        return std::nullopt;
    };
    RECT below;
    GetWindowRect(combo, &below);
    ui::click(screen(combo, 5, 5));
    // Moving over item 2 makes it the current one for the time being. Escape must bring back item
    // 0 and send no CBN_SELCHANGE.
    ui::mouse_move({below.left + 5, below.bottom + 2 * 16 + 5});
    ui::press_key(VK_ESCAPE);
    ui::pump();
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(changes, 0);

    // The first turn is two notches in one message, the second one notch back: the selection goes
    // from 0 to 2 and then to 1. Each message notifies once, so there are two changes, and the
    // combo box keeps the wheel from its parent.
    ui::wheel(screen(combo, 5, 5), -2 * WHEEL_DELTA);
    ui::wheel(screen(combo, 5, 5), WHEEL_DELTA);
    ui::pump();
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(wheels_seen, 0);
    SendMessageW(combo, CB_SETITEMHEIGHT, 0, 22);
    // Index -1 stands for the selection field, whose height is kept apart from that of the list
    // items.
    SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 18);
    EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0), 22);
    EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 18);
}

// A typed control character is no text in an edit of any style: each of U+0000 to U+001F and
// DEL (which a classic edit inserts on Ctrl+Backspace) is dropped, but Backspace, which takes
// the character before, and Enter in a multi-line edit that wants it; a read-only edit takes none.
TEST_F(UiControls, AnEditOfEveryStyleDropsATypedControlCharacter) {
    const struct {
        const char* name;
        DWORD style;
    } styles[] = {
        {"single line", 0},
        {"scrolling", ES_AUTOHSCROLL},
        {"multi-line", ES_MULTILINE},
        {"multi-line wanting Enter", ES_MULTILINE | ES_WANTRETURN},
        {"numbers only", ES_NUMBER},
        {"read-only", ES_READONLY},
    };
    for (const auto& style : styles) {
        HWND edit = make_control(L"Edit", style.style, {10, 10, 110, 30}, 8);
        SetFocus(edit);
        // Runs through 0 to 0x1F, jumps to 0x7F and ends after it.
        for (wchar_t c = 0; c <= 0x7F; c = c == 0x1F ? 0x7F : c + 1) {
            SCOPED_TRACE(std::string(style.name) + ", U+" + std::to_string(static_cast<int>(c)));
            SetWindowTextW(edit, L"");
            // The character is appended to a std::wstring, so U+0000 is a character of the text
            // here and does not end it. The digits on both sides show what was dropped or removed,
            // and they are also accepted by the numbers-only style.
            ui::type_text(std::wstring(L"1") + c + L"2");
            ui::pump();
            wchar_t text[16] = {};
            GetWindowTextW(edit, text, 16);
            // The read-only case must come first, since it overrides the others. Backspace removes
            // the "1" and leaves "2"; Enter becomes a line break only with ES_WANTRETURN, so the
            // plain multi-line edit still ends up with "12".
            const std::wstring typed = (style.style & ES_READONLY) ? L""
                                       : c == 8                    ? L"2"
                                       : c == L'\r' && (style.style & ES_WANTRETURN) ? L"1\r\n2"
                                                                                     : L"12";
            EXPECT_EQ(std::wstring(text), typed);
        }
        DestroyWindow(edit);
    }
}

// An owner-drawn list's field is drawn selected only while the list has the focus: taking the
// focus away paints it plain again, so a picture taken then shows no highlight.
TEST_F(UiControls, AnOwnerDrawnComboFieldIsSelectedOnlyWhileFocused) {
    HWND combo = make_control(L"ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, {10, 10, 110, 30}, 6);
    HWND other = make_control(L"Edit", 0, {10, 50, 110, 70}, 7);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"A"));
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    std::vector<UINT> field_states;
    on_message = [&](UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
        if (message != WM_DRAWITEM) return std::nullopt;
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
        // The same message also draws the rows of the open list; this flag picks out the field.
        // Only the two bits under test are kept, so other state bits cannot upset the comparisons.
        if (item->itemState & ODS_COMBOBOXEDIT) field_states.push_back(item->itemState & (ODS_SELECTED | ODS_FOCUS));
        FillRect(item->hDC, &item->rcItem, GetSysColorBrush((item->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        return TRUE;
    };
    // Paints the parent into a temporary file, reads it back and removes it. The point (20, 20)
    // lies inside the combo box, which spans 10 to 110 and 10 to 30, and the handler fills the
    // whole field with one colour, so one pixel tells the state.
    const auto field_pixel = [&] {
        const std::string path = testing::TempDir() + "combo_focus.png";
        EXPECT_TRUE(ui::write_png(parent, path));
        const png_image picture = read_png(path);
        std::remove(path.c_str());
        return picture.at(20, 20);
    };
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    // COLORREF keeps red in its lowest byte, while the picture reader returns 0xRRGGBB, so the
    // channels are put in the other order before comparing.
    const std::uint32_t highlight_pixel = (GetRValue(highlight) << 16) | (GetGValue(highlight) << 8) | GetBValue(highlight);
    SetFocus(combo);
    EXPECT_EQ(field_pixel(), highlight_pixel);
    SetFocus(other);
    EXPECT_EQ(field_pixel(), 0xFFFFFFu);
    // Looks at the last drawing of the field only, since how many times it was painted does not
    // matter.
    EXPECT_EQ(field_states.back(), 0u);
    SetFocus(combo);
    EXPECT_EQ(field_pixel(), highlight_pixel);
    EXPECT_EQ(field_states.back(), static_cast<UINT>(ODS_SELECTED | ODS_FOCUS));
}

TEST_F(UiControls, ATabChangeRefusedBySelChangingKeepsTheSelection) {
    HWND tabs = make_control(WC_TABCONTROLW, 0, {0, 0, 300, 200}, 7);
    for (const wchar_t* text : {L"One", L"Two"}) {
        TCITEMW item{TCIF_TEXT, 0, 0, const_cast<wchar_t*>(text), 0, 0, 0};
        // An index past the last tab appends, so the tabs keep the order of the list. The first
        // one inserted becomes the selected one.
        SendMessageW(tabs, TCM_INSERTITEMW, 9, reinterpret_cast<LPARAM>(&item));
    }
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 0);
    bool refuse = true;
    on_message = [&](UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
        if (message != WM_NOTIFY) return std::nullopt;
        const UINT code = reinterpret_cast<const NMHDR*>(lparam)->code;
        if (code == TCN_SELCHANGING) {
            log.push_back("changing");
            // A non-zero answer to TCN_SELCHANGING refuses the change; the control then keeps its
            // tab and sends no TCN_SELCHANGE.
            return refuse ? 1 : 0;
        }
        if (code == TCN_SELCHANGE) log.push_back("change");
        return std::nullopt;
    };
    RECT second;
    SendMessageW(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    ui::click(screen(tabs, second.left + 2, 5));
    ui::pump();
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 0);
    refuse = false;
    ui::click(screen(tabs, second.left + 2, 5));
    ui::pump();
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 1);
    // The refused click gives only the first "changing"; the allowed one gives the pair.
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "changing", "change"}));
    log.clear();
    // Selecting from code asks nobody and tells nobody, so a program that changes the tab this way
    // must update its page itself.
    SendMessageW(tabs, TCM_SETCURSEL, 0, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(UiControls, TabsWiderThanTheControlScrollByItsArrows) {
    HWND tabs = make_control(WC_TABCONTROLW, 0, {0, 0, 120, 200}, 7);
    for (const wchar_t* text : {L"First", L"Second", L"Third", L"Fourth"}) {
        TCITEMW item{TCIF_TEXT, 0, 0, const_cast<wchar_t*>(text), 0, 0, 0};
        SendMessageW(tabs, TCM_INSERTITEMW, 9, reinterpret_cast<LPARAM>(&item));
    }
    // Asks again on each call, because the rectangles move when the row scrolls.
    const auto rect_of = [&](int index) {
        RECT rect{};
        SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
        return rect;
    };
    const RECT third = rect_of(2);
    // The two arrows cover the last 32 of the 120 pixels, so a tab that starts beyond 88 cannot be
    // seen.
    ASSERT_GT(third.left, 120 - 32) << "out of view before scrolling";
    // The right arrow (the last 16 pixels of the row) twice, the left one once.
    for (const int x : {112, 112, 96}) {
        ui::click(screen(tabs, x, 5));
        ui::pump();
    }
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 0) << "an arrow selects no tab";
    EXPECT_EQ(rect_of(1).left, 0);
    EXPECT_EQ(rect_of(2).left, rect_of(1).right);
    EXPECT_LT(rect_of(0).right, 1) << "the first tab scrolled out";
    const RECT shown_third = rect_of(2);
    // The tab is clicked where it is now shown, which proves that clicks are matched against the
    // scrolled positions.
    ui::click(screen(tabs, shown_third.left + 2, 5));
    ui::pump();
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 2);
}

TEST_F(UiControls, ATrackbarDragTracksThenReportsPositionAndEnd) {
    HWND bar = make_control(TRACKBAR_CLASSW, 0, {0, 0, 116, 30}, 4);
    // The bar is 116 wide and the thumb's centre runs from 8 to 108, so one pixel is one position:
    // x = 58 gives 50 and x = 108 gives 100.
    SendMessageW(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
    std::vector<std::pair<int, int>> reports;
    on_message = [&](UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
        if (message == WM_HSCROLL && reinterpret_cast<HWND>(lparam) == bar) reports.push_back({LOWORD(wparam), HIWORD(wparam)});
        return std::nullopt;
    };
    ui::mouse_down(screen(bar, 8, 10));  // the thumb at position 0
    ui::mouse_move(screen(bar, 58, 10));
    ui::mouse_move(screen(bar, 108, 10));
    ui::mouse_up(screen(bar, 108, 10));
    ui::pump();
    // Each move is reported as tracking; the release then gives the final position and the end of
    // the action, both still carrying 100.
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{TB_THUMBTRACK, 50}, {TB_THUMBTRACK, 100}, {TB_THUMBPOSITION, 100},
                                                         {TB_ENDTRACK, 100}}));
    EXPECT_EQ(SendMessageW(bar, TBM_GETPOS, 0, 0), 100);
}

TEST_F(UiControls, AScrollBarReportsItsUsersActionsWithoutMoving) {
    HWND bar = make_control(L"ScrollBar", SBS_VERT, {0, 0, 17, 134}, 3);
    // The range is 0 to 109 with a page of 10, starting at position 0, so the thumb is at the top
    // of the track.
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 109, 10, 0, 0};
    SetScrollInfo(bar, SB_CTL, &info, FALSE);
    std::vector<int> codes;
    on_message = [&](UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
        if (message == WM_VSCROLL && reinterpret_cast<HWND>(lparam) == bar) codes.push_back(LOWORD(wparam));
        return std::nullopt;
    };
    ui::click(screen(bar, 5, 130));  // the lower arrow
    ui::click(screen(bar, 5, 100));  // the track below the thumb
    ui::pump();
    EXPECT_EQ(codes, (std::vector<int>{SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL}));
    // The bar only reports what the user asked for. Its owner has to set the new position, and as
    // this handler does not, it stays at 0.
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
    // Only the position is set now, so range and page keep their values. The 500 is cut to 109 -
    // 10 + 1 = 100, the last position at which a full page still fits.
    info.fMask = SIF_POS;
    info.nPos = 500;
    EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &info, FALSE), 100);  // max - page + 1
}

TEST_F(UiControls, ARichEditKeepsRunsGivesCrLfAndPlacesCharactersByTheLineModel) {
    HWND rich = make_control(RICHEDIT_CLASSW, ES_MULTILINE | ES_READONLY, {0, 0, 100, 100}, 1973);
    // Adds text at the end and formats just that piece. It reads the selection before and after
    // the insertion and then selects what lies between, so it never has to count characters
    // itself.
    auto append = [&](const wchar_t* text, bool bold, LONG height) {
        const LRESULT end = GetWindowTextLengthW(rich);
        SendMessageW(rich, EM_SETSEL, static_cast<WPARAM>(end), end);  // length in "\r\n" units: past the end is the end
        DWORD start = 0;
        // The window text counts a line break as two characters, the selection as one. After "A\r"
        // the length is 3, but the selection set there is cut to 2, and this is the start the
        // formatting needs.
        SendMessageW(rich, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        SendMessageW(rich, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
        DWORD stop = 0;
        SendMessageW(rich, EM_GETSEL, reinterpret_cast<WPARAM>(&stop), 0);
        SendMessageW(rich, EM_SETSEL, start, stop);
        // The mask lists what the call sets. As bold is in it, an effect of 0 turns bold off for
        // the second piece, which would otherwise be free to take it over from the text before.
        CHARFORMATW format{92, CFM_BOLD | CFM_SIZE | CFM_FACE, bold ? CFE_BOLD : 0u, height, 0, 0, 0, 0, L"Calibri"};
        SendMessageW(rich, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    };
    // Heights are in twips, 15 to a pixel at 96 dpi: 180 is 12 pixels and 360 is 24.
    append(L"A\r", true, 180);
    append(L"bcd", false, 360);
    wchar_t text[32];
    GetWindowTextW(rich, text, 32);
    EXPECT_STREQ(text, L"A\r\nbcd");
    const auto runs = ui::rich_edit_runs(rich);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].start, 0);
    // The first run holds "A" and its line break, counted as one character, so the second run
    // starts at 2.
    EXPECT_EQ(runs[0].length, 2);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[1].start, 2);
    EXPECT_EQ(runs[1].length, 3);
    EXPECT_EQ(runs[1].height, 360);
    EXPECT_EQ(runs[1].face, L"Calibri");
    POINTL at{};
    // Index 0 is "A", 1 the line break, 2 "b" and 3 "c".
    SendMessageW(rich, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), 3);  // "c": line 2, after "b"
    EXPECT_EQ(at.x, 12);  // 24-pixel characters are 12 wide
    EXPECT_EQ(at.y, 12);  // below the 12-pixel first line
}

TEST_F(UiControls, PaintingRecordsTheEraseAndPaintListsWithSystemColours) {
    HWND label = make_control(L"Static", SS_CENTER, {0, 0, 80, 20}, 1, L"a&&b");
    int colour_requests = 0;
    on_message = [&](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CTLCOLORSTATIC) {
            ++colour_requests;
            // A system colour can stand in for a brush as its index plus one. The control must
            // erase with the brush returned here, which the FillRect entry below confirms.
            return reinterpret_cast<LRESULT>(reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_HIGHLIGHT + 1)));
        }
        return std::nullopt;
    };
    // RDW_UPDATENOW makes the control paint before the call returns, so the lists can be read at
    // once without pumping messages.
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(colour_requests, 1);
    const auto& painted = ui::paint_list(label);
    ASSERT_GE(painted.size(), 2u);
    EXPECT_EQ(painted[0].op, "FillRect");
    EXPECT_EQ(painted[0].colour, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(painted[1].op, "DrawTextW");
    // A doubled ampersand stands for one literal "&" and marks no access key.
    EXPECT_EQ(painted[1].text, L"a&b");
    EXPECT_EQ(painted[1].flags & DT_CENTER, DT_CENTER);

    HDC dc = GetDC(label);
    SIZE size;
    GetTextExtentPoint32W(dc, L"abc", 3, &size);  // the system font, bold
    EXPECT_EQ(size.cx, 22);
    EXPECT_EQ(size.cy, 16);
    // A negative height asks for the character height without the internal leading, which is why
    // the measured cell of 20 is taller than the 15 requested.
    SelectObject(dc, CreateFontW(-15, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Segoe UI"));
    GetTextExtentPoint32W(dc, L"abc", 3, &size);  // 15 pixels a character, the cell 20 high
    EXPECT_EQ(size.cx, 24);
    EXPECT_EQ(size.cy, 20);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    ReleaseDC(label, dc);
}

}  // namespace ui_controls_test
