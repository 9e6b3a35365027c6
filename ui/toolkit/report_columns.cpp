/*
 * Adds the columns from index 0 upwards, so they stand in the order of the pairs.
 */
#include "ui/toolkit/report_columns.h"

#include "app/translator.h"
#include "ui/toolkit/dialog_layout.h"

namespace toolkit {

void insert_report_columns(CListCtrl& list, std::initializer_list<std::pair<const wchar_t*, int>> columns)
{
    int index = 0;
    for (const auto& [key, width] : columns)
        list.InsertColumn(index++, probing::translate(key), LVCFMT_LEFT, DialogLayout::Scaled(width));
    // This call replaces the list's whole extended style, so set further extended styles after it.
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
}

}  // namespace toolkit
