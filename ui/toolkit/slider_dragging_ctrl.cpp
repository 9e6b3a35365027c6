/*
 * Posts the drag notices to the parent with the slider's control id, so they are handled only
 * after the mouse handler returns. The end notice follows the base class's handling of the
 * release, and losing the focus also makes the parent update its data.
 */
#include "ui/toolkit/slider_dragging_ctrl.h"

#include "ui/toolkit/change_notice.h"
#include "ui/toolkit/messages.h"

BEGIN_MESSAGE_MAP(SliderDraggingCtrl, CSliderCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void SliderDraggingCtrl::OnLButtonDown(UINT flags, CPoint point) {
    ::PostMessageW(::GetParent(m_hWnd), WM_PAGE_COMMAND, toolkit::code_drag_started, GetDlgCtrlID());
    CSliderCtrl::OnLButtonDown(flags, point);
}

void SliderDraggingCtrl::OnLButtonUp(UINT flags, CPoint point) {
    CSliderCtrl::OnLButtonUp(flags, point);
    ::PostMessageW(::GetParent(m_hWnd), WM_PAGE_COMMAND, toolkit::code_drag_ended, GetDlgCtrlID());
}

void SliderDraggingCtrl::OnKillFocus(CWnd* next) {
    CSliderCtrl::OnKillFocus(next);
    toolkit::update_parent_data(*this, TRUE);
}
