#include "ui/toolkit/grid_list_ctrl.h"

#include "ui/toolkit/messages.h"

GridListCtrl::GridListCtrl()
{
    CGridListCtrlEx::set_end_edit_notice(notice{WM_PAGE_COMMAND, toolkit::code_value_changed, 0});
}
