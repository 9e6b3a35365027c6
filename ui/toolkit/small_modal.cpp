#include "ui/toolkit/small_modal.h"

namespace toolkit {

void close_small_modal(CWnd& dialog)
{
    if (CWnd* owner = dialog.GetParent())
        owner->EnableWindow(TRUE);
    dialog.ShowWindow(SW_HIDE);
}

}  // namespace toolkit
