/*
 * Supplies the frame of a small white dialog: two icon buttons, a minimum size and a layout pass
 * on each resize. A derived class creates the buttons and places them from its LayoutControls.
 */
#include "ui/toolkit/white_modal.h"

#include "ui/toolkit/dialog_layout.h"

BEGIN_MESSAGE_MAP(WhiteModal, CDialog)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void WhiteModal::CreateButtons()
{
    CustomIconMessageButton::CreateIconButton(m_ok_button, 3565, true, this, ok_id_);
    CustomIconMessageButton::CreateIconButton(m_cancel_button, 3566, true, this, IDCANCEL);
}

void WhiteModal::PlaceButtons(const CRect& client, int right)
{
    const auto s = DialogLayout::Scaled;
    const int top = client.bottom - s(8) - s(36);
    // At scale 1 with `right` at 300, OK spans 200 to 248 and Cancel 252 to 300, leaving a gap of
    // 4.
    m_ok_button.MoveWindow(right - 2 * s(48) - s(4), top, s(48), s(36));
    m_cancel_button.MoveWindow(right - s(48), top, s(48), s(36));
}

void WhiteModal::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = DialogLayout::Scaled(300) + 2 * DialogLayout::Scaled(8);
    info->ptMinTrackSize.y = DialogLayout::Scaled(min_height_);
}

void WhiteModal::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // WM_SIZE can arrive before the buttons have been created, so LayoutControls has to cope with
    // controls that have no window yet.
    LayoutControls();
}

BOOL WhiteModal::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, 0xFFFFFF);
    return TRUE;
}
