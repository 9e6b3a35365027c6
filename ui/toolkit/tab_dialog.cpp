/*
 * Gives tab pages their background, their keyboard focus moves and their link to the parent
 * window. A question to the parent is sent synchronously under a time limit, while a row rebuild
 * is posted back to the page and so waits until the current handler has returned.
 */
#include "ui/toolkit/tab_dialog.h"

#include "ui/toolkit/messages.h"

TabDialog::TabDialog(UINT template_id, CWnd*, bool white)
    : TvDialog(template_id, nullptr, -1, false, 1, true), white_background(white) {}

BEGIN_MESSAGE_MAP(TabDialog, TvDialog)
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL TabDialog::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    if (white_background) {
        CBrush white(0xFFFFFF);
        dc->FillRect(&client, &white);
    } else {
        ::FillRect(dc->m_hDC, &client, GetSysColorBrush(COLOR_BTNFACE));
    }
    return TRUE;
}

BOOL TabDialog::OnInitDialog() {
    TvDialog::OnInitDialog();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

bool MoveFocusByKey(CWnd& dialog, const MSG* msg) {
    if (!::GetFocus() || msg->message != WM_KEYDOWN) return false;
    if (msg->wParam == VK_RETURN || msg->wParam == VK_DOWN) {
        // With lParam 0, WM_NEXTDLGCTL reads wParam as a direction: 0 goes to the next tab stop,
        // nonzero to the previous one.
        dialog.SendMessage(WM_NEXTDLGCTL, 0, 0);
        return true;
    }
    if (msg->wParam == VK_UP) {
        dialog.SendMessage(WM_NEXTDLGCTL, 1, 0);
        return true;
    }
    return false;
}

BOOL TabDialog::PreTranslateMessage(MSG* msg) {
    // The focus keys are tried first, so a key they use does not reach the base's translation.
    return MoveFocusByKey(*this, msg) || TvDialog::PreTranslateMessage(msg);
}

LRESULT TabDialog::QueryParent(int code) {
    // A parent that answers 0 looks the same to the caller as one that timed out.
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(::GetParent(m_hWnd), WM_PANEL_REQUEST, static_cast<WPARAM>(code), 0, SMTO_ABORTIFHUNG,
                             5000, &answer))
        return 0;
    return static_cast<LRESULT>(answer);
}

void TabDialog::PostRebuild() { PostMessage(WM_PAGE_COMMAND, toolkit::code_rebuild_rows, 0); }
