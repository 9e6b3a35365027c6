// How the toolkit's controls tell their owner about a change.
#pragma once

#include <afxwin.h>

namespace toolkit {

// UpdateData(TRUE) on the control's parent dialog, then a posted WM_PAGE_COMMAND / 32921 with
// the tag, so the owner's data is read before the notice arrives. No notice follows an
// exchange that failed: the value was refused and nothing changed.
void notify_change(CWnd& control, int tag);
// UpdateData(save) on the parent when it is a dialog; false when that exchange failed.
bool update_parent_data(CWnd& control, BOOL save);
// Closes the application's pop-up when there is one.
void close_popup();

}  // namespace toolkit
