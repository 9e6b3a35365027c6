// The columns of a full-row-select report list.
#pragma once

#include <afxcmn.h>

#include <initializer_list>
#include <utility>

namespace toolkit {

// Inserts one left-aligned column per (text key, width) pair, the text translated and the
// width in dialog sizes scaled to the screen, and turns on full-row select.
void insert_report_columns(CListCtrl& list, std::initializer_list<std::pair<const wchar_t*, int>> columns);

}  // namespace toolkit
