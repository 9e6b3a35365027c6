/*
 * Hosts the page that edits one cycle item and carries messages between that page and the cycle
 * editor window. Open puts the item into the application before the page loads it; OK and Cancel
 * only send a code, and the editor closes when the page answers through OnPageNotify. The kind
 * table supplies codes, accessors and the template, and is held by reference, so it must outlive
 * the editor.
 */
#include "ui/cycle_editor/move_modal.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "ui/cycle_editor/move_tab.h"
#include "ui/toolkit/messages.h"

#include <json/value.h>

MoveModal::MoveModal(const cycle_editor::cycle_item_kind& item_kind)
    : ModalTabHost(item_kind.host_template), kind(item_kind)
{
}

BEGIN_MESSAGE_MAP(MoveModal, ModalTabHost)
    ON_MESSAGE(WM_PANEL_REQUEST, &MoveModal::OnPageNotify)
END_MESSAGE_MAP()

BOOL MoveModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    pages.push_back(std::make_unique<MoveTab>(kind));
    CreateHost();
    return TRUE;
}

CWnd* MoveModal::owner() const
{
    CWnd* parent = GetParent();
    return parent ? parent->GetTopLevelParent() : nullptr;
}

void MoveModal::Open(const Json::Value& item)
{
    if (ProbingApplication* app = probing_app())
        (app->*kind.set_edited)(item);
    if (CWnd* window = owner())
        window->EnableWindow(FALSE);
    ShowSelectedPage();
}

void MoveModal::OnOK()
{
    // A page whose check fails sends no saved code, and the editor then stays open.
    for (const auto& page : pages)
        page->SendMessage(WM_PAGE_COMMAND, kind.save_code, -1);
}

void MoveModal::OnCancel()
{
    for (const auto& page : pages)
        page->SendMessage(WM_PAGE_COMMAND, kind.cancel_code, -1);
}

void MoveModal::OnHelp()
{
    if (tabs.GetCurSel() == 0)
        utility::open_in_browser(probing::help_topic_path(kind.help_topic));
}

void MoveModal::close()
{
    // Enabled before the hide: Windows would otherwise activate some other window, as a disabled
    // one cannot take the activation.
    if (CWnd* window = owner())
        window->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
    if (ProbingApplication* app = probing_app())
        (app->*kind.set_edited)(Json::Value());
}

LRESULT MoveModal::OnPageNotify(WPARAM code, LPARAM argument)
{
    if (code == toolkit::code_extent_changed) {
        LayoutControls();
    } else if (code == kind.saved_code) {
        close();
        if (CWnd* window = owner())
            window->PostMessage(WM_PANEL_REQUEST, toolkit::code_refresh_all, -1);
    } else if (code == kind.cancelled_code) {
        close();
    } else if (code == kind.retyped_code) {
        if (CWnd* window = owner())
            window->PostMessage(WM_PANEL_REQUEST, kind.owner_retyped_code, argument);
    }
    return 0;
}
