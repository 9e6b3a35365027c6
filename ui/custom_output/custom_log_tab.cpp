#include "ui/custom_output/custom_log_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/measurement_result.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"
#include "probing/registry.h"
#include "ui/custom_output/custom_log_selection_menu.h"
#include "ui/custom_output/page_rect.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"

#include <algorithm>

namespace {

constexpr DWORD custom_log_tab_list_style =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;

int custom_log_tab_scaled(int n) { return DialogLayout::Scaled(n); }

// The record's keys still checked or not offered, in the record's order (so that an output the
// user left alone stays as stored), then the keys checked anew in the order of checking.
std::vector<std::wstring> custom_log_tab_kept_keys(const CustomListCtrl& list, const std::vector<std::wstring>& record)
{
    const std::vector<std::wstring>& checked = list.selected_keys();
    const auto holds = [](const std::vector<std::wstring>& keys, const std::wstring& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    std::vector<std::wstring> keys;
    for (const std::wstring& key : record)
        if (!list.offers(key) || holds(checked, key))
            keys.push_back(key);
    for (const std::wstring& key : checked)
        if (!holds(keys, key))
            keys.push_back(key);
    return keys;
}

// The three lists of pairs of one cycle, into the tables under its number.
void custom_log_tab_store_cycle(ProbingApplication& app, const probing::probe_cycle& cycle)
{
    ProbingApplication::text_pairs results, mapped, parameters;
    for (const auto& result : cycle.measurement_results) {
        results.emplace_back(result->label, L"{result." + result->key + L"}");
        mapped.emplace_back(result->label, L"{mapped." + result->key + L"}");
    }
    for (const auto& parameter : cycle.parameters)
        parameters.emplace_back(parameter->label, L"{prm." + parameter->key + L"}");
    app.set_custom_log_choices(cycle.number, results);
    app.custom_log_choices[1][cycle.number] = std::move(mapped);
    app.custom_log_choices[2][cycle.number] = std::move(parameters);
}

void custom_log_tab_store_cycles(ProbingApplication& app, const std::vector<std::shared_ptr<probing::probe_cycle>>& cycles)
{
    for (const auto& cycle : cycles)
        custom_log_tab_store_cycle(app, *cycle);
}

}  // namespace

CustomLogTab::CustomLogTab() : TabDialog(template_id, nullptr, true) { title = probing::translate(L"Custom Output"); }

BEGIN_MESSAGE_MAP(CustomLogTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CustomLogTab::OnPageCommand)
    ON_MESSAGE(toolkit::WM_DELETE_OUTPUT_LINE, &CustomLogTab::OnDeleteLine)
    ON_MESSAGE(toolkit::WM_REBUILD_ROWS_LATER, &CustomLogTab::OnRebuildLater)
    ON_BN_CLICKED(CustomLogTab::add_line_command, &CustomLogTab::AddLine)
END_MESSAGE_MAP()

void CustomLogTab::BuildVariableTables()
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    for (auto& table : app->custom_log_choices)
        table.clear();
    std::shared_ptr<probing::cnc_definition::base> controller;
    if (probing::create_cnc_definition(app->settings, controller) && controller)
        FillVariableTables(*app, controller);
}

void CustomLogTab::FillVariableTables(ProbingApplication& app, const std::shared_ptr<probing::cnc_definition::base>& controller)
{
    custom_log_tab_store_cycles(app, probing::built_custom_log_cycles(controller->cycles, controller, nullptr));
    for (const auto& extension : controller->extensions)
        if (extension)
            custom_log_tab_store_cycles(app, probing::built_custom_log_cycles(extension->cycles(), controller, extension));
}

BOOL CustomLogTab::OnInitDialog()
{
    TabDialog::OnInitDialog();
    BuildVariableTables();
    header.white_background = add_line_header.white_background = true;
    header.CreateControl(L"Custom Output settings", this);
    labels[0].CreateControl(L"Log ID", 0, this);
    id_box.CreateControl(this);
    labels[1].CreateControl(L"Output sequence number", 0, this);
    sequence.CreateControl(this);
    sequence.AddItem(probing::translate(L"Yes"), 0);
    sequence.AddItem(probing::translate(L"No"), 1);
    sequence.SetCurSel(0);
    labels[2].CreateControl(L"Category", 0, this);
    categories.Create(custom_log_tab_list_style, toolkit::no_rect, this,
                      category_list_id);
    labels[3].CreateControl(L"Strategy", 0, this);
    strategies.Create(custom_log_tab_list_style, toolkit::no_rect, this,
                      strategy_list_id);
    CreateSeparatorLine(separator, this);
    add_line_header.CreateControl(L"Add output line", this);
    CustomIconMessageButton::CreateIconButton(add_line_button, 1244, false, this, add_line_command);
    LayoutControls();
    ShowWindow(SW_SHOW);
    return TRUE;
}

LRESULT CustomLogTab::OnPageCommand(WPARAM code, LPARAM tag)
{
    switch (code) {
    case toolkit::code_value_changed: changed = true; break;
    case toolkit::code_refresh_all: LoadRecord(); break;
    case toolkit::code_right_click: InsertVariable(static_cast<int>(tag)); break;
    case toolkit::code_save_custom_log: Save(); break;
    default: break;
    }
    return 0;
}

void CustomLogTab::LoadRecord()
{
    const ProbingApplication* app = probing_app();
    if (!app)
        return;
    const probing::custom_log record = app->edited_custom_log;
    id_box.SetWindowTextW(L"");
    line_rows.clear();
    id_box.SetWindowTextW(record.id);
    categories.Fill(probing::custom_log_category_choices(), record.categories);
    strategies.Fill(probing::custom_log_strategy_choices(), record.strategies);
    sequence.SetCurSel(record.use_sequence_number ? 0 : 1);
    RebuildLineRows();
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
}

void CustomLogTab::RebuildLineRows()
{
    line_rows.clear();
    const ProbingApplication* app = probing_app();
    if (!app)
        return;
    for (const std::wstring& line : app->edited_custom_log.output_lines) {
        auto row = std::make_unique<CustomLogLineRow>();
        row->number = toolkit::control_id();
        row->delete_button.CreateControl(L"Delete", this, toolkit::WM_DELETE_OUTPUT_LINE, row->number);
        row->text.CreateScrollingControl(this);
        toolkit::give_shared_font(row->text);
        CreateSeparatorLine(row->separator, this);
        row->text.SetWindowTextW(line);
        line_rows.push_back(std::move(row));
    }
}

std::vector<std::wstring> CustomLogTab::LineTexts(int skipped_number) const
{
    std::vector<std::wstring> texts;
    for (const auto& row : line_rows)
        if (row->number != skipped_number)
            texts.push_back(row->text.m_hWnd ? std::wstring(row->text.GetWindowTextW()) : std::wstring());
    return texts;
}

void CustomLogTab::AddLine()
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    std::vector<std::wstring> texts = LineTexts(0);
    texts.emplace_back();
    app->edited_custom_log.output_lines = std::move(texts);
    LinesChanged();
}

void CustomLogTab::DeleteLine(int number)
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    app->edited_custom_log.output_lines = LineTexts(number);
    // The rows go once the delete button's click has been handled.
    PostMessage(toolkit::WM_REBUILD_ROWS_LATER, 0, 0);
}

LRESULT CustomLogTab::OnDeleteLine(WPARAM number, LPARAM)
{
    DeleteLine(static_cast<int>(number));
    return 0;
}

LRESULT CustomLogTab::OnRebuildLater(WPARAM, LPARAM)
{
    LinesChanged();
    return 0;
}

void CustomLogTab::LinesChanged()
{
    RebuildLineRows();
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
}

bool CustomLogTab::Save()
{
    ProbingApplication* app = probing_app();
    if (!app)
        return false;
    const probing::custom_log& edited = app->edited_custom_log;
    // What the page does not show (the name, the cycle ids, what the post holds that means
    // nothing here) stays as the record held it.
    probing::custom_log candidate = edited;
    candidate.id = id_box.GetWindowTextW();
    candidate.categories = custom_log_tab_kept_keys(categories, edited.categories);
    candidate.strategies = custom_log_tab_kept_keys(strategies, edited.strategies);
    candidate.output_lines = LineTexts(0);
    candidate.use_sequence_number = sequence.GetCurSel() == 0;
    if (!app->custom_log_name_is_free(candidate)) {
        show_message_box(probing::translate(L"Invalid ID"), probing::translate(L"ID must be unique"), MB_OK | MB_ICONERROR);
        return false;
    }
    app->set_edited_custom_log(candidate);
    const int index = app->edited_custom_log_index;
    if (index < 0 || static_cast<std::size_t>(index) >= app->custom_logs.size())
        app->custom_logs.push_back(candidate);
    else
        app->custom_logs[static_cast<std::size_t>(index)] = candidate;
    QueryParent(toolkit::code_custom_log_saved);
    return true;
}

void CustomLogTab::InsertVariable(int control_id)
{
    CWnd* box = GetDlgItem(control_id);
    auto* edit = dynamic_cast<CEdit*>(box);
    if (!edit)
        return;
    int start = 0, end = 0;
    edit->GetSel(start, end);
    std::wstring placeholder;
    if (!pick_custom_log_variable(placeholder, categories.selected_keys(), strategies.selected_keys()))
        return;
    edit->SetSel(start, end);
    edit->SendMessage(EM_SCROLLCARET, 0, 0);
    edit->ReplaceSel(placeholder, FALSE);
}

void CustomLogTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

void CustomLogTab::LayoutControls()
{
    if (!header.m_hWnd)
        return;
    const auto t = custom_log_tab_scaled;
    CRect client;
    const CRect page = custom_output::page_rect(*this, client);
    const int W = std::min(page.Width(), 3 * t(300));
    const int label_width = 2 * t(100), label_height = t(20);
    const int control_x = page.left + label_width + t(2);
    const int control_width = W - 2 * t(2) - label_width;
    int y = page.top;
    MoveToSlot(header, DialogLayout::GetControlRect(CRect(page.left, y, page.right, y), CRect(0, 0, 0, 0), 47));
    y += t(10) + t(30);
    labels[0].MoveWindow(page.left, y, label_width, label_height);
    id_box.MoveWindow(control_x, y, control_width, label_height);
    y += t(20) + t(4);
    labels[1].MoveWindow(page.left, y, label_width, label_height);
    sequence.MoveWindow(control_x, y, control_width, label_height);
    y += t(20) + t(4);
    labels[2].MoveWindow(page.left, y, label_width, label_height);
    categories.MoveWindow(control_x, y, control_width, 4 * t(20));
    y += 4 * t(20) + t(4);
    labels[3].MoveWindow(page.left, y, label_width, label_height);
    strategies.MoveWindow(control_x, y, control_width, t(140));
    y += t(140) + t(4) + t(10);
    separator.MoveWindow(page.left, y, W, 1);
    y += t(10);
    const CRect anchor(page.left, y, page.right, y);
    MoveToSlot(add_line_header, DialogLayout::GetControlRect(anchor, CRect(0, 0, 0, 0), 47));
    MoveToSlot(add_line_button, DialogLayout::GetControlRect(anchor, CRect(0, 0, 0, 0), 48));
    y += t(36) + t(20);
    int bottom = y;
    const int text_x = page.left + t(2) + label_width;
    const int text_width = W - 3 * t(2) - label_width - t(48);
    for (const auto& row : line_rows) {
        y += t(8);
        row->separator.MoveWindow(page.left, y, page.Width(), t(1));
        const int text_top = y + t(1) + t(8);
        row->text.MoveWindow(text_x, text_top, text_width, 3 * t(20));
        row->delete_button.MoveWindow(text_x + text_width + t(2), text_top + t(4), t(48), t(36));
        bottom = text_top + 3 * t(20);
        y = text_top + t(4) + 3 * t(20);
    }
    content_width = page.Width() + t(8);
    content_height = bottom + t(4) + vertical_scroll - client.top;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
