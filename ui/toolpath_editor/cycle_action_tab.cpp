#include "ui/toolpath_editor/cycle_action_tab.h"

#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

#include <json/value.h>

namespace cycle_action_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;
namespace te = toolpath_editor;

const card_list_rows action_rows{
    "actions",
    te::add_action_button,
    te::reorder_actions_button,
    {te::WM_DELETE_ACTION, te::WM_EDIT_ACTION, te::WM_COPY_ACTION, te::WM_ACTION_UP, te::WM_ACTION_DOWN},
    te::WM_ACTIONS_REORDERED,
    {{L"Parameter", "parameter"}, {L"Target", "target"}, {L"Trigger", "trigger"}, {L"type", "type"}, {L"Value", "value"}},
    {{{"Action", "trigger"}, {"Parameter", "parameter"}, {"Target", "target"}}},
    false,
    &custom::find_action,
    &custom::remove_action,
    &custom::move_action,
    &custom::reorder_actions,
};

}  // namespace cycle_action_tab_detail

CycleActionTab::CycleActionTab()
    : TabDialog(toolpath_editor::actions_page_template, nullptr, true),
      actions(cycle_action_tab_detail::action_rows, [this](const Json::Value& action) {
          action_panel.LoadAction(action);
          action_panel.ShowWindow(SW_SHOW);
      })
{
    title = probing::translate(L"Custom Actions");
    changed = true;
}

CycleActionTab::~CycleActionTab()
{
    actions.Clear();
    for (CDialog* modal : {static_cast<CDialog*>(&action_panel), static_cast<CDialog*>(&reorder_modal)})
        if (modal->m_hWnd)
            modal->DestroyWindow();
    for (CWnd* control : {static_cast<CWnd*>(&actions.add_button), static_cast<CWnd*>(&actions.reorder_button),
                          static_cast<CWnd*>(&actions.title)})
        if (control->m_hWnd)
            control->DestroyWindow();
}

UINT CycleActionTab::GetTemplateId() const { return toolpath_editor::actions_page_template; }

BEGIN_MESSAGE_MAP(CycleActionTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CycleActionTab::OnPageMessage)
    ON_BN_CLICKED(toolpath_editor::add_action_button, &CycleActionTab::OnAddCommand)
    ON_BN_CLICKED(toolpath_editor::reorder_actions_button, &CycleActionTab::OnReorderCommand)
    ON_MESSAGE(toolpath_editor::WM_DELETE_ACTION, &CycleActionTab::OnDeleteAction)
    ON_MESSAGE(toolpath_editor::WM_EDIT_ACTION, &CycleActionTab::OnEditAction)
    ON_MESSAGE(toolpath_editor::WM_COPY_ACTION, &CycleActionTab::OnCopyAction)
    ON_MESSAGE(toolpath_editor::WM_ACTION_UP, &CycleActionTab::OnActionUp)
    ON_MESSAGE(toolpath_editor::WM_ACTION_DOWN, &CycleActionTab::OnActionDown)
    ON_MESSAGE(toolpath_editor::WM_ACTIONS_REORDERED, &CycleActionTab::OnActionsReordered)
END_MESSAGE_MAP()

BOOL CycleActionTab::OnInitDialog()
{
    TabDialog::OnInitDialog();
    actions.CreateHeader(*this, L"Add cycle action");
    action_panel.Create(toolpath_editor::action_panel_template, this);
    action_panel.ShowWindow(SW_HIDE);
    reorder_modal.Create(ReorderListModal::template_id, this);
    reorder_modal.result_receiver = m_hWnd;
    reorder_modal.ShowWindow(SW_HIDE);
    Layout();
    return TRUE;
}

LRESULT CycleActionTab::OnPageMessage(WPARAM code, LPARAM)
{
    if (code == toolkit::code_refresh_all || code == toolkit::code_page_shown_other)
        AddMissingRows();
    else if (code == cycle_editor::code_clear_page)
        actions.Clear();
    return 0;
}

void CycleActionTab::AddMissingRows()
{
    actions.Build(*this);
    Layout();
    UpdateData(FALSE);
    QueryParent(toolkit::code_extent_changed);
}

LRESULT CycleActionTab::OnDeleteAction(WPARAM control_id, LPARAM num_id)
{
    actions.Delete(static_cast<int>(control_id), static_cast<int>(num_id));
    Layout();
    UpdateData(FALSE);
    QueryParent(toolkit::code_extent_changed);
    return 0;
}

LRESULT CycleActionTab::OnEditAction(WPARAM, LPARAM num_id)
{
    actions.Edit(static_cast<int>(num_id));
    return 0;
}

LRESULT CycleActionTab::OnCopyAction(WPARAM, LPARAM num_id)
{
    actions.Duplicate(static_cast<int>(num_id));
    return 0;
}

LRESULT CycleActionTab::OnActionUp(WPARAM control_id, LPARAM num_id)
{
    if (actions.Move(static_cast<int>(control_id), static_cast<int>(num_id), true))
        Layout();
    return 0;
}

LRESULT CycleActionTab::OnActionDown(WPARAM control_id, LPARAM num_id)
{
    if (actions.Move(static_cast<int>(control_id), static_cast<int>(num_id), false))
        Layout();
    return 0;
}

LRESULT CycleActionTab::OnActionsReordered(WPARAM, LPARAM)
{
    if (actions.ReorderDone(reorder_modal))
        Layout();
    return 0;
}

void CycleActionTab::Layout()
{
    if (!actions.reorder_button.m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    const int right = (client.Width() < s(300) ? client.left + s(300) : client.right) - s(8);
    const int left = client.left + s(8) - horizontal_scroll;
    int top = client.top + s(4) + s(8) - vertical_scroll;
    actions.LayoutHeader(CRect(left, top, right, client.bottom));
    top = actions.LayoutCards(left, top + s(20) + s(36), right);
    content_width = right + s(8);
    content_height = top + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CycleActionTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    Layout();
}
