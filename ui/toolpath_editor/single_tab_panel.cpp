/*
 * Runs an editor panel around one page, with everything that differs between panels read from
 * kind. Load puts the element into the application's slot before the page reads it, then disables
 * the owner window. OK and Cancel only ask the page; the panel stays open until the page reports
 * saved or cancelled to OnQueryParent, which calls Close.
 */
#include "ui/toolpath_editor/single_tab_panel.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "app/translator.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/tab_dialog.h"

#include <json/value.h>

// Only a reference to the kind is kept, so the kind must outlive the panel.
SingleTabPanel::SingleTabPanel(const single_tab_panel_kind& panel_kind)
    : ModalTabHost(panel_kind.template_id), kind(panel_kind)
{
}

BEGIN_MESSAGE_MAP(SingleTabPanel, ModalTabHost)
    ON_MESSAGE(WM_PANEL_REQUEST, &SingleTabPanel::OnQueryParent)
END_MESSAGE_MAP()

BOOL SingleTabPanel::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowTextW(probing::translate(kind.caption_key).c_str());
    // The page must be in pages before CreateHost builds the host around them.
    pages.push_back(MakePage());
    CreateHost();
    return TRUE;
}

CWnd* SingleTabPanel::OwnerWindow() const
{
    CWnd* parent = GetParent();
    return parent ? parent->GetTopLevelParent() : nullptr;
}

void SingleTabPanel::Load(const Json::Value& element)
{
    if (ProbingApplication* app = probing_app())
        (app->*kind.set_item)(element);
    // The shown page gets the reload itself: a duplicate's number is drawn by one load only.
    ShowSelectedPage();
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(FALSE);
}

void SingleTabPanel::ReloadPages()
{
    for (const auto& page : pages)
        if (page->m_hWnd)
            page->SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
}

void SingleTabPanel::OnOK()
{
    for (const auto& page : pages)
        if (page->m_hWnd)
            page->SendMessage(WM_PAGE_COMMAND, kind.ok_code, -1);
}

void SingleTabPanel::OnCancel()
{
    for (const auto& page : pages)
        if (page->m_hWnd)
            page->SendMessage(WM_PAGE_COMMAND, kind.cancel_code, -1);
}

void SingleTabPanel::OnHelp()
{
    const std::wstring path = tabs.GetCurSel() == 0 ? probing::help_topic_path(0) : std::wstring();
    if (!path.empty())
        utility::open_in_browser(path);
}

void SingleTabPanel::Close()
{
    // The owner is enabled before the panel hides; otherwise Windows could not activate it and
    // might bring another application's window to the front.
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
    if (ProbingApplication* app = probing_app())
        (app->*kind.set_item)(Json::Value());
}

LRESULT SingleTabPanel::OnQueryParent(WPARAM code, LPARAM)
{
    if (code == toolkit::code_extent_changed) {
        LayoutControls();
    } else if (code == toolkit::code_refresh_all) {
        ReloadPages();
    } else if (code == kind.saved_code) {
        Close();
        // Posted, so the owner acts on the save only after the page's report has returned.
        if (CWnd* owner = OwnerWindow())
            owner->PostMessage(WM_PANEL_REQUEST, kind.post_save_code, -1);
    } else if (code == kind.cancelled_code) {
        Close();
    }
    return 0;
}
