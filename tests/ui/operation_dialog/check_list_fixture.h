// What the check lists' tests read of a list: its columns and the size of its pictures.
#pragma once

#include <CGridListCtrlEx.h>

#include <string>
#include <vector>

struct list_column {
    std::wstring heading;
    int format;  // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER
    int width;
    bool operator==(const list_column&) const = default;
};

// The columns right of the hidden label column.
inline std::vector<list_column> visible_columns(const CListCtrl& list)
{
    std::vector<list_column> columns;
    for (int i = 1; i < list.GetColumnCount(); ++i) {
        wchar_t heading[64] = {};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT;
        column.pszText = heading;
        column.cchTextMax = 64;
        ::SendMessageW(list.m_hWnd, LVM_GETCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
        columns.push_back({heading, column.fmt & (LVCFMT_RIGHT | LVCFMT_CENTER), list.GetColumnWidth(i)});
    }
    return columns;
}

// The width and height of the list's small pictures.
inline std::pair<int, int> picture_size(const CListCtrl& list)
{
    int cx = 0, cy = 0;
    ImageList_GetIconSize(list.GetImageList(LVSIL_SMALL), &cx, &cy);
    return {cx, cy};
}
