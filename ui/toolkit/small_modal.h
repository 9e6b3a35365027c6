// The small modeless dialogs that stand in for a modal one: their owner is disabled while they
// are shown.
#pragma once

#include <afxwin.h>

namespace toolkit {

// Their Cancel: enables the window GetParent gives (the owner of a pop-up) and hides the dialog.
void close_small_modal(CWnd& dialog);

}  // namespace toolkit
