/*
 * Hosts a browser control in a resizable dialog and points it at a local file through a file URL.
 * With navigate_on_init the page loads from OnInitDialog; without it, as in the modeless viewer,
 * Navigate has to be called separately. The modeless viewer is hidden instead of destroyed, and
 * enables its parent window again when it goes.
 */
#include "ui/settings/file_viewer.h"

#include "ui/toolkit/dialog_layout.h"
#include "utility/files.h"
#include "utility/text.h"

#include <algorithm>

void BrowseWindow::put_Visible(bool visible) {
    InvokeHelper(dispid_visible, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, VTS_BOOL, visible ? TRUE : FALSE);
}

void BrowseWindow::Navigate(const std::wstring& url) {
    // An empty VARIANT stands for each optional argument that is not given.
    VARIANT empty{};
    InvokeHelper(dispid_navigate, DISPATCH_METHOD, VT_EMPTY, nullptr,
                 VTS_BSTR VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT, url.c_str(), &empty, &empty, &empty,
                 &empty);
}

std::wstring file_url(const std::wstring& path) {
    if (path.starts_with(L"/")) return L"file://" + path;
    std::wstring url = L"file:///" + path;
    std::replace(url.begin(), url.end(), L'\\', L'/');
    return url;
}

FileViewer::FileViewer(CWnd* parent, bool navigate) : CDialog(template_id, parent), navigate_on_init(navigate) {}

BEGIN_MESSAGE_MAP(FileViewer, CDialog)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

void FileViewer::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, browser_id, browser);
}

BOOL FileViewer::OnInitDialog() {
    CDialog::OnInitDialog();
    if (navigate_on_init) Navigate();
    return TRUE;
}

void FileViewer::Navigate() {
    SetWindowTextW(caption);
    // For a missing file the caption is already set, but the browser, icon and position stay as
    // they were.
    if (!utility::file_exists(path)) return;
    browser.put_Visible(true);
    browser.Navigate(file_url(path));
    // The modeless viewer has no parent object, only the window it was created under.
    if (CWnd* parent = m_pParentWnd ? m_pParentWnd : GetParent(); parent && parent->m_hWnd)
        SendMessage(WM_SETICON, icon_big, parent->SendMessage(WM_GETICON, icon_big, 0));
    CenterWindow();
}

void FileViewer::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = t(300) + 2 * t(8);
    info->ptMinTrackSize.y = t(300) + 2 * t(8);
    CDialog::OnGetMinMaxInfo(info);
}

void FileViewer::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // WM_SIZE can arrive while the dialog is still being created, before the browser is bound to
    // its window.
    if (!browser.m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    if (client.Width() < t(300)) client.right = client.left + t(300);
    browser.MoveWindow(t(8), t(8), (client.right - t(8)) - t(8), client.bottom - t(8));
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

BEGIN_MESSAGE_MAP(FileViewerNonModal, FileViewer)
    ON_EVENT(FileViewerNonModal, FileViewer::browser_id, BrowseWindow::dispid_document_complete,
             &FileViewerNonModal::OnDocumentComplete, VTS_DISPATCH VTS_PVARIANT)
END_MESSAGE_MAP()

void FileViewerNonModal::EnableParent() {
    if (CWnd* parent = GetParent()) parent->EnableWindow(TRUE);
}

void FileViewerNonModal::OnCancel() {
    browser.Navigate(L"about:blank");
    EnableParent();
    ShowWindow(SW_HIDE);
}

void FileViewerNonModal::OnDocumentComplete(LPDISPATCH, VARIANT* url) {
    const std::wstring text = url && url->bstrVal ? url->bstrVal : L"";
    // OnCancel itself loads this blank page. Handling it here and returning keeps it from reaching
    // the report test, which would call OnCancel again.
    if (text == L"about:blank") {
        EnableParent();
        ShowWindow(SW_HIDE);
        return;
    }
    // The length test keeps size() - 4 from wrapping round on a short text. "x.PDF" passes in
    // lower case, while "x.htm" closes a report viewer.
    if (report && (text.size() < 4 || utility::to_lower(text.substr(text.size() - 4)) != L".pdf")) OnCancel();
}
