#include "ui/cycle_editor/param_modal.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/param_tab.h"
#include "ui/toolkit/messages.h"

#include <json/value.h>

ParamModal::ParamModal() : ModalTabHost(cycle_editor::parameter_modal_template) {}

BEGIN_MESSAGE_MAP(ParamModal, ModalTabHost)
    ON_MESSAGE(WM_PANEL_REQUEST, &ParamModal::OnPageRequest)
END_MESSAGE_MAP()

BOOL ParamModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    pages.push_back(std::make_unique<ParamTab>());
    CreateHost();
    return TRUE;
}

CWnd* ParamModal::OwnerWindow() const
{
    CWnd* parent = GetParent();
    return parent ? parent->GetTopLevelParent() : nullptr;
}

void ParamModal::Open(const Json::Value& parameter, int mode)
{
    if (ProbingApplication* app = probing_app()) {
        app->set_edited_parameters(parameter);
        app->item_changed = mode == 1;
    }
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(FALSE);
    ShowSelectedPage();
}

void ParamModal::OnOK()
{
    for (const auto& page : pages)
        if (page->m_hWnd)
            page->SendMessage(WM_PAGE_COMMAND, cycle_editor::code_save_parameter, -1);
}

void ParamModal::Close()
{
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
    if (ProbingApplication* app = probing_app())
        app->set_edited_parameters(Json::Value());
}

void ParamModal::OnCancel()
{
    if (toolkit::may_drop_changes(pages))
        Close();
}

void ParamModal::OnHelp()
{
    if (tabs.GetCurSel() == 0)
        utility::open_in_browser(probing::help_topic_path(22));
}

LRESULT ParamModal::OnPageRequest(WPARAM code, LPARAM)
{
    if (code == toolkit::code_extent_changed) {
        LayoutControls();
    } else if (code == cycle_editor::code_parameter_saved) {
        Close();
        if (CWnd* owner = OwnerWindow())
            owner->PostMessage(WM_PANEL_REQUEST, toolkit::code_refresh_all, -1);
    }
    return 0;
}
