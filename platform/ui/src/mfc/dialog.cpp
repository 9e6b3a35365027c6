// CDialog: modeless and modal dialogs from templates, OK and Cancel, data exchange.
#include "afx_internal.h"

namespace {

INT_PTR CALLBACK dialog_proc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    CWnd* object = CWnd::FromHandlePermanent(dialog);
    return object ? object->OnInitDialog() : TRUE;
}

HWND parent_of(CWnd* parent) { return parent ? parent->m_hWnd : nullptr; }

// Thrown by CDataExchange::Fail, caught by the UpdateData that runs the exchange.
struct exchange_failed {};

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

BOOL CDialog::Create(UINT template_id, CWnd* parent) {
    if (m_hWnd) return FALSE;
    m_nIDHelp = template_id;
    if (parent) m_pParentWnd = parent;
    afx::detail::create_with(this);
    const HWND dialog = CreateDialogParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(template_id),
                                           parent_of(m_pParentWnd), dialog_proc, 0);
    afx::detail::created();
    return dialog && m_hWnd == dialog;
}

INT_PTR CDialog::DoModal() {
    if (m_hWnd) return -1;
    afx::detail::create_with(this);
    const INT_PTR result = DialogBoxParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nIDHelp),
                                           parent_of(m_pParentWnd), dialog_proc, 0);
    afx::detail::created();
    return result;
}

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL save) {
    CDataExchange exchange(this, save);
    try {
        DoDataExchange(&exchange);
    } catch (const exchange_failed&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    const bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ||
                       (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
    return input && IsDialogMessageW(m_hWnd, msg);
}

HWND CDataExchange::PrepareCtrl(int id) { return ::GetDlgItem(m_pDlgWnd->m_hWnd, id); }

void CDataExchange::Fail() { throw exchange_failed{}; }

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    if (control.m_hWnd) return;
    if (const HWND window = exchange->PrepareCtrl(id)) control.SubclassWindow(window);
}

void DDX_Text(CDataExchange* exchange, int id, std::wstring& value) {
    const HWND window = exchange->PrepareCtrl(id);
    if (!window) return;
    if (exchange->m_bSaveAndValidate) value = CWnd::FromHandle(window)->GetWindowTextW();
    else ::SetWindowTextW(window, value.c_str());
}

void DDX_Check(CDataExchange* exchange, int id, int& value) {
    const HWND window = exchange->PrepareCtrl(id);
    if (!window) return;
    if (exchange->m_bSaveAndValidate) value = static_cast<int>(::SendMessageW(window, BM_GETCHECK, 0, 0));
    else ::SendMessageW(window, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}
