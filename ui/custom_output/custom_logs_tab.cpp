#include "ui/custom_output/custom_logs_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "ui/custom_output/page_rect.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"

#include <json/value.h>

#include <algorithm>
#include <utility>

CustomLogsTab::CustomLogsTab() : TabDialog(template_id, nullptr, true) { title = probing::translate(L"Custom Output"); }

BEGIN_MESSAGE_MAP(CustomLogsTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CustomLogsTab::OnPageCommand)
    ON_MESSAGE(toolkit::WM_EDIT_CUSTOM_LOG, &CustomLogsTab::OnEdit)
    ON_MESSAGE(toolkit::WM_DELETE_CUSTOM_LOG, &CustomLogsTab::OnDelete)
    ON_MESSAGE(toolkit::WM_MOVE_CUSTOM_LOG, &CustomLogsTab::OnMoveLog)
    ON_MESSAGE(toolkit::WM_CUSTOM_LOG_PREPARED, &CustomLogsTab::OnPrepared)
    ON_MESSAGE(toolkit::WM_REBUILD_CUSTOM_LOG_ROWS, &CustomLogsTab::OnRebuild)
    ON_BN_CLICKED(CustomLogsTab::add_command, &CustomLogsTab::NewOutput)
    ON_BN_CLICKED(CustomLogsTab::add_predefined_command, &CustomLogsTab::AddPredefined)
END_MESSAGE_MAP()

BOOL CustomLogsTab::OnInitDialog()
{
    TabDialog::OnInitDialog();
    ShowWindow(SW_SHOW);
    header.white_background = true;
    header.CreateControl(L"Add Custom Output", this);
    CustomIconMessageButton::CreateIconButton(add_button, 1244, false, this, add_command);
    CustomIconMessageButton::CreateIconButton(add_predefined_button, 5048, false, this, add_predefined_command);
    add_predefined_button.SetTooltip(make_tooltip_json(L"Add Predefined Custom Outputs", true));
    modal.Create(CustomLogModal::template_id, this);
    new_output.Create(NewCustomLogModal::template_id, this);
    new_output.notified = this;
    LayoutControls();
    ShowWindow(SW_SHOW);
    return TRUE;
}

LRESULT CustomLogsTab::OnPageCommand(WPARAM code, LPARAM)
{
    if (code == toolkit::code_refresh_all) {
        changed = true;
        RebuildRows();
    } else if (code == toolkit::code_page_shown_other) {
        RebuildRows();
    }
    return 0;
}

void CustomLogsTab::RebuildRows()
{
    const ProbingApplication* app = probing_app();
    const std::vector<probing::custom_log> logs = app ? app->custom_logs : std::vector<probing::custom_log>();
    rows.clear();
    for (std::size_t i = 0; i < logs.size(); ++i) {
        auto row = std::make_unique<CustomLogRow>();
        row->Create(this, logs[i], static_cast<int>(i));
        rows.push_back(std::move(row));
    }
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
}

LRESULT CustomLogsTab::OnRebuild(WPARAM, LPARAM)
{
    RebuildRows();
    return 0;
}

void CustomLogsTab::DeleteOutput(int index)
{
    changed = true;
    if (ProbingApplication* app = probing_app(); app && index >= 0 && static_cast<std::size_t>(index) < app->custom_logs.size())
        app->custom_logs.erase(app->custom_logs.begin() + index);
}

void CustomLogsTab::MoveOutput(int direction, int index)
{
    changed = true;
    SetFocus();
    ProbingApplication* app = probing_app();
    if (!app || index < 0)
        return;
    auto& logs = app->custom_logs;
    const auto at = static_cast<std::size_t>(index);
    if (direction == 1 && index > 0 && at < logs.size())
        std::swap(logs[at], logs[at - 1]);
    else if (direction == 0 && at + 1 < logs.size())
        std::swap(logs[at], logs[at + 1]);
}

LRESULT CustomLogsTab::OnDelete(WPARAM, LPARAM index)
{
    DeleteOutput(static_cast<int>(index));
    // The rows go once the button's click has been handled.
    PostMessage(toolkit::WM_REBUILD_CUSTOM_LOG_ROWS, 0, 0);
    return 0;
}

LRESULT CustomLogsTab::OnMoveLog(WPARAM up, LPARAM index)
{
    MoveOutput(static_cast<int>(up), static_cast<int>(index));
    PostMessage(toolkit::WM_REBUILD_CUSTOM_LOG_ROWS, 0, 0);
    return 0;
}

void CustomLogsTab::EditOutput(int index)
{
    if (ProbingApplication* app = probing_app())
        app->select_custom_log(index, true);
    ShowModal();
}

LRESULT CustomLogsTab::OnEdit(WPARAM, LPARAM index)
{
    EditOutput(static_cast<int>(index));
    return 0;
}

void CustomLogsTab::NewOutput()
{
    new_output.Prepare();
    new_output.ShowWindow(SW_SHOW);
}

LRESULT CustomLogsTab::OnPrepared(WPARAM, LPARAM)
{
    ShowModal();
    return 0;
}

void CustomLogsTab::ShowModal()
{
    if (CWnd* owner = modal.GetParent())
        owner->EnableWindow(FALSE);
    modal.ShowEditor();
}

void CustomLogsTab::AddPredefined()
{
    if (ProbingApplication* app = probing_app())
        app->collect_default_custom_logs();
    RebuildRows();
}

void CustomLogsTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

void CustomLogsTab::LayoutControls()
{
    if (!header.m_hWnd)
        return;
    const auto t = DialogLayout::Scaled;
    CRect client;
    const CRect page = custom_output::page_rect(*this, client);
    const CRect none(0, 0, 0, 0);
    MoveToSlot(header, DialogLayout::GetControlRect(page, none, 47));
    MoveToSlot(add_button, DialogLayout::GetControlRect(page, none, 48));
    MoveToSlot(add_predefined_button, DialogLayout::GetControlRect(page, CRect(page.Width() - t(48), 0, 0, 0), 48));
    const int height = std::max(t(8) + 2 * t(36), 3 * (t(20) + t(4))) + 2 * t(4);
    int top = page.top + t(20) + t(36);
    int bottom = top;
    for (const auto& row : rows) {
        row->Layout(CRect(page.left, top, page.right, top + height));
        bottom = top + height;
        top = bottom + t(8);
    }
    content_width = page.Width() + t(8);
    content_height = bottom + t(8) + vertical_scroll - client.top;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
