// What the dump and the picture read of a window, through the window layer's messages.
#pragma once

#include <commctrl.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace ui::facts {

std::string utf8(const std::wstring& text);
std::wstring class_of(HWND window);
bool is_class(HWND window, const wchar_t* name);  // without case
std::wstring raw_text(HWND window);
std::vector<HWND> children(HWND window);  // creation order
DWORD style_of(HWND window);
bool is_check_button(HWND window);  // check boxes and radio buttons
bool is_owner_drawn(HWND window);

struct font {
    std::wstring face;
    int height = 0;
    int weight = 0;
};
std::optional<font> font_of(HFONT handle);  // nothing for an unknown font
std::optional<font> window_font(HWND window);  // nothing for a window without a font

struct column {
    std::wstring text;
    int width;
};
std::vector<column> list_columns(HWND list);
std::wstring item_text(HWND list, int row, int sub_item);
int item_image(HWND list, int row, int sub_item);
UINT item_state(HWND list, int row, UINT mask);
int row_count(HWND list);

std::vector<std::wstring> combo_items(HWND combo);
std::vector<std::wstring> tab_texts(HWND tab);

struct tree_node {
    HTREEITEM item;
    std::wstring text;
    bool expanded, selected;
    std::vector<tree_node> children;
};
std::vector<tree_node> tree_items(HWND tree);

}  // namespace ui::facts
