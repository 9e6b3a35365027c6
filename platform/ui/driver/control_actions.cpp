// Tabs, list rows and cells, tree items, scroll bars and sliders.
#include "checks.h"

#include "../snapshot/window_facts.h"

#include <algorithm>
#include <cstring>

namespace ui::driver {

using namespace detail;

namespace {

// Turns tabs, list rows, cells, tree items and bar positions into client points and plays them as
// clicks or drags. Each action first has the control checked, then asks it by message where the
// part lies, refuses a part that is missing or out of reach, and hands the point to press or drag,
// which test what covers it. List actions share cell_of for these checks; row_point builds on it
// for actions on a whole row. Scroll bars and sliders get their thumb rectangles from the window
// layer, for the present and for the wanted position.
constexpr int picture_width = 16;
constexpr int arrow = 17;  // a scroll bar's arrow buttons

POINT middle(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// PtInRect leaves out the right and bottom edges: in a client area 100 wide, x runs from 0 to 99.
bool in_view(HWND window, POINT point) {
    RECT client;
    GetClientRect(window, &client);
    return PtInRect(&client, point);
}

struct cell {
    int left, width, top, bottom;
};

// A cell of a list row; refuses rows that do not exist or lie out of view.
cell cell_of(HWND list, int row, int sub_item, const std::string& verb) {
    check(list, verb, "rows");
    require_class(list, WC_LISTVIEWW, "have no rows");
    // The message reads the wanted part (LVIR_BOUNDS) from the left field and then overwrites the
    // whole rectangle, so it has to be set before each call.
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    if (!SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds)))
        refuse(list, "rows that do not exist cannot be " + verb + ": row " + std::to_string(row) + " of " + describe(list));
    const auto columns = facts::list_columns(list);
    if (sub_item < 0 || sub_item >= static_cast<int>(columns.size()))
        refuse(list, "cells that do not exist cannot be " + verb + ": column " + std::to_string(sub_item) + " of " + describe(list));
    int left = 0;
    // The cell starts where the columns before it end: widths 50, 80 and 60 put column 2 at 130,
    // with its middle at 160.
    for (int c = 0; c < sub_item; ++c) left += columns[static_cast<std::size_t>(c)].width;
    const cell result{left, columns[static_cast<std::size_t>(sub_item)].width, bounds.top, bounds.bottom};
    // Only the cell's middle has to be in view, so a partly clipped cell passes. A column of no
    // width has nothing to click and counts as out of view.
    if (result.width <= 0 || !in_view(list, {left + result.width / 2, (bounds.top + bounds.bottom) / 2}))
        refuse(list, "rows out of view cannot be " + verb + ": row " + std::to_string(row) + " of " + describe(list));
    return result;
}

POINT row_point(HWND list, int row, const std::string& verb) {
    const auto columns = facts::list_columns(list);
    // Skips columns of no width, which cell_of would refuse. If no column has a width, the index
    // ends one past the last and cell_of refuses it as a cell that does not exist.
    int first = 0;
    while (first < static_cast<int>(columns.size()) && columns[static_cast<std::size_t>(first)].width <= 0) ++first;
    const cell c = cell_of(list, row, first, verb);
    return {c.left + c.width / 2, (c.top + c.bottom) / 2};
}

// Refuses a bar's or slider's thumb position outside its range: no drag reaches it.
void refuse_outside(HWND window, int position, int first, int last) {
    // Both ends belong to the range: with 0 to 90, position 90 passes and 91 is refused.
    if (position < first || position > last)
        refuse(window, noun(window) + " cannot be dragged outside their range of " + std::to_string(first) + " to " +
                           std::to_string(last) + " (to " + std::to_string(position) + "): " + describe(window));
}

bool has_pictures(HWND list) { return SendMessageW(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0) != 0; }

}  // namespace

void select_tab(target tab, int index) {
    check(tab.hwnd, "switched", "tabs");
    require_class(tab.hwnd, WC_TABCONTROLW, "have no tabs");
    RECT r{};
    if (!SendMessageW(tab.hwnd, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)))
        refuse(tab.hwnd, "tabs that do not exist cannot be switched to: tab " + std::to_string(index) + " of " + describe(tab.hwnd));
    if (!in_view(tab.hwnd, middle(r))) refuse(tab.hwnd, "tabs out of view cannot be switched to: " + describe(tab.hwnd));
    press(tab.hwnd, middle(r), "switched", "tabs");
}

void select_tab(target tab, const std::wstring& text) {
    const auto texts = facts::tab_texts(tab.hwnd);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text) return select_tab(tab, static_cast<int>(i));
    // Reached only when no tab shows the text. The two checks go first so that a window that is
    // gone, hidden or of another class is refused for that reason and not for a missing tab.
    check(tab.hwnd, "switched", "tabs");
    require_class(tab.hwnd, WC_TABCONTROLW, "have no tabs");
    refuse(tab.hwnd, "tab controls have no tab \"" + facts::utf8(text) + "\": " + describe(tab.hwnd));
}

// row_point has already checked the list and the row through cell_of; press adds the test for what
// covers the point.
void select_row(target list, int row) { press(list.hwnd, row_point(list.hwnd, row, "pressed"), "pressed", "rows"); }

void dblclick_row(target list, int row) {
    // The steps of press, with a double click in place of the single one.
    const POINT screen = to_screen(list.hwnd, row_point(list.hwnd, row, "pressed"));
    check_point(list.hwnd, screen, "pressed", "rows");
    mouse_move(screen);
    double_click(screen);
    ui::pump();
}

void click_cell(target list, int row, int sub_item) {
    const cell c = cell_of(list.hwnd, row, sub_item, "pressed");
    // With pictures the click goes to the picture's middle, 8 pixels into the cell: for a cell at
    // 130 with width 60 that is 138, without pictures 160.
    const int x = has_pictures(list.hwnd) ? c.left + picture_width / 2 : c.left + c.width / 2;
    press(list.hwnd, {x, (c.top + c.bottom) / 2}, "pressed", "cells");
}

void edit_cell(target list, int row, int sub_item, const std::wstring& text) {
    const cell c = cell_of(list.hwnd, row, sub_item, "edited");
    const int start = has_pictures(list.hwnd) ? picture_width : 0;
    // The middle of what is left of the cell beside the picture: at 130 with width 60 and a
    // picture, 130 + 16 + 22 = 168.
    press(list.hwnd, {c.left + start + (c.width - start) / 2, (c.top + c.bottom) / 2}, "edited", "cells");
    // press has pumped, so an editor opened by the click has the focus by now. It must be an Edit
    // inside the list; otherwise the keys below would go to some other window.
    const HWND editor = GetFocus();
    if (!editor || editor == list.hwnd || !IsChild(list.hwnd, editor) || !facts::is_class(editor, L"Edit"))
        refuse(list.hwnd, "cells that open no editor cannot be edited: row " + std::to_string(row) + ", column " +
                              std::to_string(sub_item) + " of " + describe(list.hwnd));
    // Selects the editor's old text so that the typed text replaces it.
    SendMessageW(editor, EM_SETSEL, 0, -1);
    type_text(text);
    press_key(VK_RETURN);
    ui::pump();
}

void drag_row(target list, int row, POINT to) {
    // Comes first, so a bad list or row is refused before the drop point is looked at.
    const POINT from = row_point(list.hwnd, row, "dragged");
    RECT client;
    GetClientRect(list.hwnd, &client);
    if (!PtInRect(&client, to))
        refuse(list.hwnd, "rows cannot be dropped outside the list's client area of " + std::to_string(client.right) + " by " +
                              std::to_string(client.bottom) + " pixels (the drop point is " + std::to_string(to.x) + ", " +
                              std::to_string(to.y) + "): " + describe(list.hwnd));
    // Above the first shown row lies the list's header.
    RECT first{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(list.hwnd, LVM_GETITEMRECT, SendMessageW(list.hwnd, LVM_GETTOPINDEX, 0, 0), reinterpret_cast<LPARAM>(&first));
    if (to.y < first.top)
        refuse(list.hwnd, "rows cannot be dropped above the list's first shown row, which starts at y " +
                              std::to_string(first.top) +
                              " (the drop point is " + std::to_string(to.x) + ", " + std::to_string(to.y) +
                              "): " + describe(list.hwnd));
    // drag tests only its starting point, so the drop point is tested here, before the button goes
    // down.
    check_point(list.hwnd, to_screen(list.hwnd, to), "dropped", "rows");
    drag(list, from, to);
}

void select_item(target tree, HTREEITEM item) {
    check(tree.hwnd, "selected", "tree items");
    RECT r{};
    std::memcpy(&r, &item, sizeof item);  // the item goes in, the rectangle comes out
    // TRUE asks for the rectangle of the item's text alone, so 4 pixels in from its left lies on
    // the label. The message fails for an item that is not shown, such as one under a collapsed
    // parent.
    if (!SendMessageW(tree.hwnd, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)) ||
        !in_view(tree.hwnd, {r.left + 4, (r.top + r.bottom) / 2}))
        refuse(tree.hwnd, "tree items out of view cannot be selected: " + describe(tree.hwnd));
    press(tree.hwnd, {r.left + 4, (r.top + r.bottom) / 2}, "selected", "tree items");
}

void scroll(target bar, int code, int position) {
    const HWND window = bar.hwnd;
    check(window, "scrolled");
    require_class(window, L"ScrollBar", "are no scroll bars");
    const bool vertical = facts::style_of(window) & SBS_VERT;
    RECT client;
    GetClientRect(window, &client);
    // From here on the bar is measured along its length only; at() turns such a distance back into
    // a point on the bar's middle line, whichever way it runs.
    const int length = vertical ? client.bottom : client.right, across = (vertical ? client.right : client.bottom) / 2;
    auto at = [&](int along) { return vertical ? POINT{across, along} : POINT{along, across}; };
    const RECT thumb = scroll_thumb_rect(window, GetScrollPos(window, SB_CTL));
    const int thumb_start = vertical ? thumb.top : thumb.left, thumb_end = vertical ? thumb.bottom : thumb.right;
    switch (code) {
    case SB_LINEUP: press(window, at(arrow / 2), "scrolled", {}); return;
    // The middle of the far arrow, counted back from the end: 191 on a bar 200 long, against 8 for
    // the near arrow.
    case SB_LINEDOWN: press(window, at(length - arrow / 2 - 1), "scrolled", {}); return;
    case SB_PAGEUP:
        // A thumb that touches the arrow leaves no track to click on this side.
        if (thumb_start <= arrow) refuse(window, "scroll bars at their start cannot page up: " + describe(window));
        // Halfway between arrow and thumb: a thumb starting at 57 gives (17 + 57) / 2 = 37.
        press(window, at((arrow + thumb_start) / 2), "scrolled", {});
        return;
    case SB_PAGEDOWN:
        if (thumb_end >= length - arrow) refuse(window, "scroll bars at their end cannot page down: " + describe(window));
        // Halfway between the thumb and the far arrow: on a bar 200 long with the thumb ending at
        // 97, (97 + 183) / 2 = 140.
        press(window, at((thumb_end + length - arrow) / 2), "scrolled", {});
        return;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
        GetScrollInfo(window, SB_CTL, &info);
        // The page takes up the end of the range: 0 to 99 with a page of 10 ends at 90. A page of
        // 0 counts as 1, which leaves 99 reachable.
        const int last = info.nMax - std::max(static_cast<int>(info.nPage), 1) + 1;  // the thumb's last position
        refuse_outside(window, position, info.nMin, last);
        drag(window, middle(thumb), middle(scroll_thumb_rect(window, position)));
        return;
    }
    default: refuse(window, "scroll code " + std::to_string(code) + " is no user's action: " + describe(window));
    }
}

void drag_slider(target slider, int position) {
    const HWND window = slider.hwnd;
    check(window, "dragged");
    require_class(window, TRACKBAR_CLASSW, "are no sliders");
    refuse_outside(window, position, static_cast<int>(SendMessageW(window, TBM_GETRANGEMIN, 0, 0)),
                   static_cast<int>(SendMessageW(window, TBM_GETRANGEMAX, 0, 0)));
    // The drag has to start on the thumb where it is now, or the button would go down on the
    // track.
    const auto now = static_cast<int>(SendMessageW(window, TBM_GETPOS, 0, 0));
    drag(slider, middle(slider_thumb_rect(window, now)), middle(slider_thumb_rect(window, position)));
}

}  // namespace ui::driver
