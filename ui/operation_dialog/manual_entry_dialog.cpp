/*
 * Creates the edit and the separator at run time, binds the two template buttons and then serves
 * one source field at a time. ShowFor loads the field's text and id, and OK and Cancel only hide
 * the window, so the same controls are reused. target_id is -1 until the first ShowFor and
 * afterwards keeps the last field's id.
 */
#include "ui/operation_dialog/manual_entry_dialog.h"

#include "app/application.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"

BEGIN_MESSAGE_MAP(ManualEntryDialog, CDialog)
    ON_BN_CLICKED(ManualEntryDialog::ok_id, &ManualEntryDialog::OnOK)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

void ManualEntryDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, ok_id, ok_button);
    DDX_Control(exchange, IDCANCEL, cancel_button);
}

BOOL ManualEntryDialog::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds the buttons, so it has to come before their
    // images are set.
    CDialog::OnInitDialog();
    edit.CreateControl(this, edit_id);
    edit.tag = edit_id;
    edit.ShowWindow(SW_SHOW);
    edit.EnableWindow(TRUE);
    ProbingApplication* app = probing_app();
    const std::pair<CMFCButton*, int> buttons[] = {{&ok_button, 1240}, {&cancel_button, 1241}};
    for (const auto& [button, icon] : buttons) {
        button->SetImage(app ? app->get_icon(icon) : nullptr);
        button->SetWindowTextW(L"");
    }
    separator.Create(L"", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, toolkit::no_rect, this, separator_id);
    target_id = -1;
    UpdateLayout();
    return FALSE;
}

void ManualEntryDialog::ShowFor(const CWnd& source, const std::wstring& title)
{
    if (!IsWindowVisible())
        return;
    SetWindowTextW(title);
    edit.SetWindowTextW(source.GetWindowTextW());
    target_id = source.GetDlgCtrlID();
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void ManualEntryDialog::OnOK()
{
    // The message is posted, so the id travels with it and the edit still holds its text when the
    // owner handles it. CDialog::OnOK is not called, as its EndDialog is meant for modal dialogs.
    if (CWnd* owner = GetOwner())
        owner->PostMessage(WM_PAGE_COMMAND, toolkit::code_manual_entry_accepted, target_id);
    ShowWindow(SW_HIDE);
}

void ManualEntryDialog::OnCancel() { ShowWindow(SW_HIDE); }

void ManualEntryDialog::UpdateLayout()
{
    CRect r;
    GetClientRect(&r);
    if (r.Width() < t(300))
        r.right = r.left + t(300);
    r.left += t(8);
    r.right -= t(8);
    r.top += t(8);
    edit.MoveWindow(r.left, r.top, r.Width(), t(140));
    separator.MoveWindow(r.left, r.top + t(140) + t(8) + t(4), r.Width(), t(1));
    const int buttons_top = r.bottom - t(36) - t(8);
    // With t(n) equal to n and a client width of 300, r runs from 8 to 292, OK from 162 to 222 and
    // Cancel from 232 to 292.
    ok_button.MoveWindow(r.right - 2 * t(60) - t(10), buttons_top, t(60), t(36));
    cancel_button.MoveWindow(r.right - t(60), buttons_top, t(60), t(36));
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void ManualEntryDialog::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    // These are outer sizes with the frame included, so the client area can still be narrower than
    // t(300); UpdateLayout widens its rectangle for that case.
    info->ptMinTrackSize.x = t(300);
    info->ptMinTrackSize.y = 3 * t(140);
}

void ManualEntryDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    UpdateLayout();
}
