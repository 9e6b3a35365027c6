/*
 * Edits a private copy of the current cycle's parameter values, one ParameterField per parameter.
 * OnInitDialog builds the rows, and the row index equals the parameter index from then on;
 * RefreshValues and OnPageCommand both rely on that match. Row messages arrive in OnPageCommand,
 * which consults the cycle about a typed value but leaves the cycle as it is. UpdateLayout puts
 * the rows back at the top, while OnVScroll shifts the windows already placed, so scroll_position
 * has to match what is on screen.
 */
#include "ui/operation_dialog/bundle_edit_param_dialog.h"

#include "app/application.h"
#include "operations/probing_operation.h"
#include "probing/probe_cycle.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_word.h"

#include <algorithm>

namespace {

// One line of scrolling and one row's share of rows_height: 20 for the field plus the gap of 4
// that UpdateLayout leaves below it.
int row_step() { return t(20) + t(4); }

}  // namespace

BundleEditParamDialog::BundleEditParamDialog() : CDialog(IDD, nullptr) {}

BEGIN_MESSAGE_MAP(BundleEditParamDialog, CDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &BundleEditParamDialog::OnPageCommand)
    ON_WM_VSCROLL()
    ON_WM_SIZE()
END_MESSAGE_MAP()

void BundleEditParamDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // CDialog::OnInitDialog already runs an exchange while a new page has no rows yet, so the
    // values reach the row controls only with the UpdateData(FALSE) that ends OnInitDialog.
    for (const auto& row : rows) row->DoDataExchange(exchange);
}

BOOL BundleEditParamDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetWindowRect(&window_rect);
    const ProbingApplication* app = probing_app();
    operation = app ? app->current_probing_operation() : nullptr;
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    rows.clear();
    if (cycle) {
        for (std::size_t i = 0; i < cycle->parameters.size(); ++i) {
            rows.push_back(std::make_unique<ParameterField>());
            // The index given here is the row's place in rows, which is what OnPageCommand takes
            // its second message parameter for.
            rows.back()->Create(this, *cycle->parameters[i], static_cast<int>(i));
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ParameterField& row = *rows[i];
            if (!row.input) continue;  // a value no input takes: only its label
            row.SetValue(cycle->parameters[i]->value);
            // The input stays disabled until the row's switch is clicked and OnPageCommand enables
            // it.
            row.on_off->SetCheck(BST_UNCHECKED);
            row.input->EnableWindow(FALSE);
            row.automatic_text->EnableWindow(FALSE);
            // An automatic parameter shows its value here.
            row.input->ShowWindow(SW_SHOW);
            row.automatic_text->ShowWindow(SW_HIDE);
            row.switchable = true;
            row.on_off->ShowWindow(SW_SHOW);
        }
    }
    rows_height = row_step() * static_cast<int>(cycle ? cycle->parameters.size() : 0);
    scroll_position = 0;
    UpdateLayout();
    UpdateData(FALSE);
    return TRUE;
}

BOOL BundleEditParamDialog::PreTranslateMessage(MSG* msg)
{
    // MoveFocusByKey has to see the key first, because the base class hands it to the standard
    // dialog keyboard handling, which would consume it.
    return MoveFocusByKey(*this, msg) || CDialog::PreTranslateMessage(msg);
}

void BundleEditParamDialog::RefreshValues()
{
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (!cycle) return;
    // The current cycle may have more or fewer parameters than the one the rows were built from.
    // With 8 rows and 5 parameters, rows 5 to 7 keep their old values.
    const std::size_t count = std::min(rows.size(), cycle->parameters.size());
    for (std::size_t i = 0; i < count; ++i)
        if (rows[i]->input) rows[i]->SetValue(cycle->parameters[i]->value);
    UpdateLayout();
    UpdateData(FALSE);
}

void BundleEditParamDialog::UpdateLayout()
{
    CRect client;
    GetClientRect(&client);
    // SIF_DISABLENOSCROLL greys the bar out when all rows fit instead of removing it, so the
    // client width does not jump.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, rows_height,
                    static_cast<UINT>(client.Height()), 0, 0};
    SetScrollInfo(SB_VERT, &info);
    // The rows are placed from the client's top below, so the position must return to 0 with them;
    // each refresh or resize therefore scrolls back to the start.
    scroll_position = 0;
    // Rows are never laid out for less than t(300). In a narrower page they keep that width and
    // are clipped at the right.
    const int right = client.Width() < t(300) ? client.left + t(300) : client.right;
    CRect row_rect(client.left + t(8), client.top, right - t(8), client.top);
    for (const auto& row : rows) {
        // A hidden row takes no space, so the next shown one moves up into its place.
        if (!row->visible_flag) continue;
        row_rect.top += row->Layout(row_rect) + t(4);
    }
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

LRESULT BundleEditParamDialog::OnPageCommand(WPARAM code, LPARAM at)
{
    const bool listed = at >= 0 && static_cast<std::size_t>(at) < rows.size();
    if (code == toolkit::code_value_changed) {
        UpdateData(TRUE);
        if (listed) {
            ParameterField& row = *rows[static_cast<std::size_t>(at)];
            // The value goes back into the row only if it differs from the cycle's and the cycle
            // validates it. Otherwise the UpdateData(FALSE) below shows again what the row held.
            if (const auto cycle = operation ? operation->current_cycle() : nullptr;
                cycle && row.input && !refuses_typed_word(cycle.get(), row)) {
                const utility::variant value = row.GetValue();
                if (cycle->parameter_value_differs(row.key, value) && cycle->validate_parameter(row.key, value))
                    row.SetValue(value);
            }
            UpdateData(FALSE);
        }
        RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    } else if (code == toolkit::code_check_clicked && listed) {
        ParameterField& row = *rows[static_cast<std::size_t>(at)];
        if (row.input) row.input->EnableWindow(row.on_off->GetCheck() == BST_CHECKED);
        UpdateData(FALSE);
    }
    return 0;
}

void BundleEditParamDialog::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    const int step = row_step();
    // The height still hidden below the window. With rows_height 480, a window 300 high and
    // position 168 it is 12, so a line down with a step of 24 moves only 12 and stops at the end.
    const int below = rows_height - window_rect.Height() - scroll_position;
    int amount = 0;
    switch (code) {
    case SB_LINEUP: amount = -std::min(step, std::max(scroll_position, 0)); break;
    case SB_LINEDOWN: amount = below <= step ? std::max(below, 0) : step; break;
    // The thumb reports an absolute position, so the distance to move is the difference from the
    // current one. Scroll codes without a case move nothing.
    case SB_THUMBPOSITION: amount = static_cast<int>(position) - scroll_position; break;
    default: break;
    }
    scroll_position += amount;
    ::SetScrollPos(m_hWnd, SB_VERT, scroll_position, TRUE);
    // The content moves against the scroll direction, and ScrollWindow carries the child controls
    // along, so no new layout is needed.
    ScrollWindow(0, -amount);
    CDialog::OnVScroll(code, position, bar);
}

void BundleEditParamDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // OnVScroll measures the hidden rest against this rectangle, so it has to follow each resize.
    GetWindowRect(&window_rect);
    UpdateLayout();
}
