/*
 * OK only asks the pages to save; the modal closes when a page reports code_custom_log_saved, and
 * stays open until then. After a save it also posts wake_child_closed to its own thread, on which
 * CustomLogPanel refreshes its pages. Cancel closes without that message, as nothing was saved.
 */
#include "ui/custom_output/custom_log_modal.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "app/translator.h"
#include "ui/custom_output/custom_log_tab.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/small_modal.h"

#include <torvane/event.h>

BEGIN_MESSAGE_MAP(CustomLogModal, ModalTabHost)
    ON_MESSAGE(WM_PANEL_REQUEST, &CustomLogModal::OnPanelRequest)
END_MESSAGE_MAP()

BOOL CustomLogModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    pages.push_back(std::make_unique<CustomLogTab>());
    CreateHost();
    return TRUE;
}

void CustomLogModal::ShowEditor()
{
    ShowSelectedPage();
    ShowWindow(SW_SHOW);
}

LRESULT CustomLogModal::OnPanelRequest(WPARAM code, LPARAM)
{
    if (code == toolkit::code_extent_changed) {
        LayoutControls();
    } else if (code == toolkit::code_custom_log_saved) {
        toolkit::close_small_modal(*this);
        PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(toolkit::wake_child_closed), 0);
    }
    return 0;
}

void CustomLogModal::OnOK()
{
    // A page without a window cannot take the message and is passed over.
    for (const auto& page : pages)
        if (page->m_hWnd)
            page->SendMessage(WM_PAGE_COMMAND, toolkit::code_save_custom_log, -1);
}

void CustomLogModal::OnCancel()
{
    if (toolkit::may_drop_changes(pages))
        toolkit::close_small_modal(*this);
}

void CustomLogModal::OnHelp()
{
    if (tabs.GetCurSel() == 0)
        utility::open_in_browser(probing::help_topic_path(13));
}
