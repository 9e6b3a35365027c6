// What the dump and the picture read of a window.
#include "window_facts.h"

#include <win32_gdi_standin.h>

#include <algorithm>
#include <cwctype>

namespace ui::facts {

// An empty text returns early because WideCharToMultiByte fails on a zero length. The first call
// only measures and the second fills the buffer; passing the length explicitly keeps a terminator
// out of the result. One L"é" measures as 2 bytes, so the string is made 2 long.
std::string utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
    return out;
}

// The zeroed buffer makes a failed call return an empty name. Names are cut to 127 characters.
std::wstring class_of(HWND window) {
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return name;
}

bool is_class(HWND window, const wchar_t* name) {
    const std::wstring own = class_of(window);
    const std::wstring other = name;
    // With both ends given, a difference in length is a mismatch, so "Button" does not match a
    // longer name that begins with it.
    return std::equal(own.begin(), own.end(), other.begin(), other.end(),
                      [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

// The extra character is room for the terminator GetWindowTextW writes; resizing to the count it
// returns drops it again. "OK" has length 2, gets a buffer of 3 and ends at 2.
std::wstring raw_text(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Direct children only; a caller that wants deeper windows has to call this again for each child.
std::vector<HWND> children(HWND window) {
    std::vector<HWND> all;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) all.push_back(child);
    return all;
}

DWORD style_of(HWND window) { return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)); }

bool is_check_button(HWND window) {
    if (!is_class(window, L"Button")) return false;
    // The type bits hold a number, not flags, so they are compared whole: BS_AUTOCHECKBOX (3)
    // shares bits with BS_DEFPUSHBUTTON (1). The class is tested first because other classes give
    // the same bits other meanings.
    switch (style_of(window) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return true;
    default: return false;
    }
}

// Buttons and statics keep owner drawing as one value of their type number, so it needs an
// equality test; for combo boxes it is a flag of its own.
bool is_owner_drawn(HWND window) {
    const DWORD style = style_of(window);
    if (is_class(window, L"Button")) return (style & BS_TYPEMASK) == BS_OWNERDRAW;
    if (is_class(window, L"Static")) return (style & SS_TYPEMASK) == SS_OWNERDRAW;
    if (is_class(window, L"ComboBox")) return (style & CBS_OWNERDRAWFIXED) != 0;
    return false;
}

std::optional<font> font_of(HFONT handle) {
    const auto made = win32::font_call_of(handle);
    if (!made) return std::nullopt;
    return font{made->face, made->height, made->weight};
}

// Two cases stay apart: a window that reports no font gives nothing, while a handle font_of does
// not know gives a font with an empty face and zero height and weight.
std::optional<font> window_font(HWND window) {
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    if (!handle) return std::nullopt;
    return font_of(handle).value_or(font{});
}

std::vector<column> list_columns(HWND list) {
    std::vector<column> columns;
    // No count is asked for: the first index the list refuses ends the loop, so a list without
    // columns gives an empty vector.
    for (int i = 0;; ++i) {
        wchar_t text[256] = {};
        LVCOLUMNW info{LVCF_TEXT | LVCF_WIDTH, 0, 0, text, 256, 0};
        if (!SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info))) break;
        columns.push_back({text, info.cx});
    }
    return columns;
}

// This message takes the row in wparam and not in the item, unlike LVM_GETITEMW in item_image.
// Texts are cut to 1023 characters.
std::wstring item_text(HWND list, int row, int sub_item) {
    wchar_t text[1024] = {};
    LVITEMW item{};
    item.iSubItem = sub_item;
    item.pszText = text;
    item.cchTextMax = 1024;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

int item_image(HWND list, int row, int sub_item) {
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = sub_item;
    // Preset so that a row the list cannot answer for reads as -1 and not as image 0.
    item.iImage = -1;
    SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return item.iImage;
}

UINT item_state(HWND list, int row, UINT mask) {
    return static_cast<UINT>(SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), mask));
}

int row_count(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

std::vector<std::wstring> combo_items(HWND combo) {
    std::vector<std::wstring> items;
    const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXTLEN leaves out the terminator that CB_GETLBTEXT writes, hence the one more;
        // the resize then drops it.
        std::wstring text(static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()))));
        items.push_back(text);
    }
    return items;
}

std::vector<std::wstring> tab_texts(HWND tab) {
    std::vector<std::wstring> texts;
    const auto count = static_cast<int>(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // Cleared for each tab, so a failed read adds an empty text and the positions still match
        // the tab indices.
        wchar_t text[256] = {};
        TCITEMW item{TCIF_TEXT, 0, 0, text, 256, 0, 0};
        SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        texts.push_back(text);
    }
    return texts;
}

namespace {

// Walks siblings in a loop and goes down by recursion, ending where an item has no child. Children
// of collapsed items are listed too; the expanded flag tells them apart.
std::vector<tree_node> tree_level(HWND tree, HTREEITEM first, HTREEITEM selected) {
    std::vector<tree_node> level;
    for (HTREEITEM item = first; item;
         item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        wchar_t text[512] = {};
        TVITEMW info{};
        info.mask = TVIF_TEXT | TVIF_STATE | TVIF_HANDLE;
        info.hItem = item;
        info.stateMask = TVIS_EXPANDED;
        info.pszText = text;
        info.cchTextMax = 512;
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info));
        const auto child =
            reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
        level.push_back({item, text, (info.state & TVIS_EXPANDED) != 0, item == selected, tree_level(tree, child, selected)});
    }
    return level;
}

}  // namespace

std::vector<tree_node> tree_items(HWND tree) {
    const auto root = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    // Null when nothing is selected; no node is then marked, since the walk only visits items that
    // are not null.
    const auto selected = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    return tree_level(tree, root, selected);
}

}  // namespace ui::facts
