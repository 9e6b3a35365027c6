// The texts a picture draws cut: each measured in the font it is drawn with against the room
// its control, its drawing rectangle or its menu item gives it.
#include <ui_snapshot.h>
#include <ui_standin.h>

#include "window_facts.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

using namespace facts;

// The one list behind note_cut_texts, which appends to it, and take_snapshot_cut_texts, which
// empties it. As a function-local static it is built on first use.
std::vector<cut_text>& cut_seen() {
    static std::vector<cut_text> texts;
    return texts;
}

drawn_font cut_font_of(HWND window) {
    const auto f = window_font(window);
    return f ? drawn_font_of(f->face, f->height, f->weight) : system_font();
}

// Each line of the text is measured on its own, so one text can yield several records. Only a line
// strictly wider than the room counts: with a room of 58, a width of 58 fits and 60 is recorded.
// The picture field stays empty here; note_cut_texts fills it.
void check_text(std::vector<cut_text>& cut, int id, const std::wstring& text, const drawn_font& font, int room, bool single) {
    for (const std::wstring& line : ui::text_lines(text, single)) {
        const int width = text_width(font, line);
        if (!line.empty() && width > room) cut.push_back({{}, id, line, width, room});
    }
}

// The texts of a display list, each against its DrawTextW rectangle (TextOutW: the client).
void check_drawn(std::vector<cut_text>& cut, int id, const std::vector<draw_call>& list, LONG client_width) {
    // The font carries over from call to call, as in a device context: a text is measured in the
    // font selected last before it. Selecting an object that font_of does not know as a font
    // leaves it as it was.
    drawn_font font = system_font();
    for (const draw_call& call : list) {
        if (call.op == "SelectObject") {
            if (const auto f = font_of(static_cast<HFONT>(call.object))) font = drawn_font_of(f->face, f->height, f->weight);
        } else if (call.op == "DrawTextW" && !(call.flags & DT_NOCLIP)) {
            // With DT_NOCLIP the rectangle does not cut the text, so such calls are passed over.
            check_text(cut, id, call.text, font, call.rect.right - call.rect.left, call.flags & DT_SINGLELINE);
        } else if (call.op == "TextOutW") {
            // TextOutW has no rectangle, so the room runs from its x to the client edge: 200 wide
            // and starting at 150 leaves 50.
            check_text(cut, id, call.text, font, client_width - call.rect.left, true);
        }
    }
}

void check_tree(std::vector<cut_text>& cut, HWND w) {
    // Returning here leaves out the children too, since nothing below a hidden window is on the
    // screen.
    if (!(style_of(w) & WS_VISIBLE)) return;
    RECT client;
    GetClientRect(w, &client);
    const int id = GetDlgCtrlID(w);
    const LONG width = client.right;
    const DWORD style = style_of(w);
    // This must come before the plain Button branch: a button that is drawn by its owner or paints
    // itself is judged by its recorded drawing, not its caption. Combo boxes stay out so that they
    // reach their own branch.
    if ((is_owner_drawn(w) && !is_class(w, L"ComboBox")) || (is_class(w, L"Button") && !paint_list(w).empty() && !painted_by_class(w))) {
        check_drawn(cut, id, paint_list(w), width);
    } else if (is_class(w, L"Button")) {
        const DWORD type = style & BS_TYPEMASK;
        const drawn_font font = cut_font_of(w);
        const std::wstring text = shown_text(w);
        // The room is the client width less a fixed margin for each kind: a check button 100 wide
        // leaves 83 for its text.
        if (type == BS_GROUPBOX) check_text(cut, id, text, font, width - 16, true);
        else if (is_check_button(w)) check_text(cut, id, text, font, width - 17, true);
        else if (!(style & (BS_ICON | BS_BITMAP))) check_text(cut, id, text, font, width - 2, true);
    } else if (is_class(w, L"Static")) {
        check_drawn(cut, id, erase_list(w), width);
        const DWORD type = style & SS_TYPEMASK;
        // These types show no caption. SS_CENTERIMAGE makes a static text a single line, so it
        // doubles as the flag for that.
        if (type != SS_ETCHEDHORZ && type != SS_ICON && type != SS_BITMAP)
            check_text(cut, id, shown_text(w), cut_font_of(w), width, style & SS_CENTERIMAGE);
    } else if (is_class(w, L"ComboBox")) {
        // The selected item in the combo's font, in the field left of the arrow less 3 pixels.
        const auto items = combo_items(w);
        const auto selection = static_cast<int>(SendMessageW(w, CB_GETCURSEL, 0, 0));
        // CB_GETCURSEL gives -1 when nothing is selected, and then there is no text to check.
        if (selection >= 0 && selection < static_cast<int>(items.size()))
            check_text(cut, id, items[static_cast<std::size_t>(selection)], cut_font_of(w),
                  width - GetSystemMetrics(SM_CXVSCROLL) - 3, true);
    } else if (!is_class(w, L"Edit") && !is_class(w, L"RichEdit20W") && !is_class(w, WC_TABCONTROLW) &&
               !is_class(w, WC_LISTVIEWW) && !is_class(w, WC_TREEVIEWW)) {
        check_drawn(cut, id, erase_list(w), width);
        check_drawn(cut, id, paint_list(w), width);
    }
    // Runs after every branch, so children are checked even where the window's own texts are not.
    for (HWND child : children(w)) check_tree(cut, child);
}

}  // namespace

std::vector<cut_text> cut_texts(window_ref window) {
    std::vector<cut_text> cut;
    if (IsWindow(window.hwnd)) check_tree(cut, window.hwnd);
    return cut;
}

std::vector<cut_text> cut_menu_texts() {
    std::vector<cut_text> cut;
    const auto& menu = last_menu();
    if (!menu) return cut;
    // A lambda cannot name itself, so it is handed itself as self to descend into submenus.
    const auto walk = [&](const auto& self, const std::vector<menu_item>& items) -> void {
        for (const menu_item& item : items) {
            const int id = static_cast<int>(item.id);
            // An owner-drawn item is measured by its recorded drawing against its full width. A
            // plain one has 24 pixels less: an item from 0 to 120 leaves 96.
            if (item.flags & MF_OWNERDRAW) check_drawn(cut, id, item.drawn, item.rect.right - item.rect.left);
            else if (!(item.flags & MF_SEPARATOR)) check_text(cut, id, item.text, menu_font(), item.rect.right - item.rect.left - 24, true);
            self(self, item.items);
        }
    };
    walk(walk, menu->items);
    return cut;
}

// The list comes by value so that its records can be moved into the shared one once they carry the
// picture's name.
void note_cut_texts(const std::string& picture, std::vector<cut_text> cut) {
    for (cut_text& each : cut) {
        each.picture = picture;
        cut_seen().push_back(std::move(each));
    }
}

// Hands over the list and leaves an empty one, so a record is returned once.
std::vector<cut_text> take_snapshot_cut_texts() { return std::exchange(cut_seen(), {}); }

}  // namespace ui
