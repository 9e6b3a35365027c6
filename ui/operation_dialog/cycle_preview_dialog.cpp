/*
 * Keeps one multi-line edit sized to a given number of text lines and to the width of the window.
 * OnInitDialog makes the edit, and each later size change ends in LayoutControls, which reads
 * line_count at that moment.
 */
#include "ui/operation_dialog/cycle_preview_dialog.h"

#include "app/translator.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"

BEGIN_MESSAGE_MAP(CyclePreviewDialog, CDialog)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CyclePreviewDialog::~CyclePreviewDialog() { text_box.DestroyWindow(); }

BOOL CyclePreviewDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowTextW(probing::translate(L"Cycle Preview"));
    text_box.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, toolkit::no_rect,
                    this, text_id);
    text_box.tag = text_id;
    toolkit::give_shared_font(text_box);
    text_box.ShowWindow(SW_SHOW);
    text_box.EnableWindow(TRUE);
    LayoutControls();
    // FALSE keeps the dialog manager from moving the focus to the first control.
    return FALSE;
}

void CyclePreviewDialog::LayoutControls()
{
    CRect client;
    GetClientRect(&client);
    if (client.Width() < t(300))
        client.right = client.left + t(300);
    // The last two arguments are a width and a height: taking 16 off the client width leaves a
    // margin of 8 on both sides, and 10 lines give a height of t(150).
    text_box.MoveWindow(client.left + t(8), client.top + t(8), client.right - t(16), t(line_count * 15));
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CyclePreviewDialog::OnCancel() { ShowWindow(SW_HIDE); }

void CyclePreviewDialog::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize.x = t(300);
    // This limits the whole window, frame included, so four lines are added to the box: 10 lines
    // give t(210).
    info->ptMinTrackSize.y = t((line_count + 4) * 15);
    CDialog::OnGetMinMaxInfo(info);
}

void CyclePreviewDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayoutControls();
}
