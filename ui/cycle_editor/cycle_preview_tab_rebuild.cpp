// The Preview page's page-show, rebuild, refresh, NC text and layout.
#include "ui/cycle_editor/cycle_preview_tab.h"

#include "app/application.h"
#include "operations/probing_operation.h"
#include "ui/operation_dialog/cycle_nc_text.h"
#include "ui/operation_dialog/manual_entry_dialog.h"
#include "ui/operation_dialog/mill_turn_choices.h"
#include "ui/operation_dialog/parameter_rows_layout.h"
#include "ui/operation_dialog/parameter_rows_refresh.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/parameter_field.h"

#include <algorithm>
#include <initializer_list>

namespace {

int ps(int n) { return DialogLayout::Scaled(n); }

// Reads the window's own WS_VISIBLE style, not IsWindowVisible, which also needs the parents
// visible: the layout must count a control as shown even while the page itself is hidden.
bool preview_shown(const CWnd& window) { return window.m_hWnd && (window.GetStyle() & WS_VISIBLE) != 0; }

void preview_show(CWnd& window, bool visible) { window.ShowWindow(visible ? SW_SHOW : SW_HIDE); }

}  // namespace

// Runs in a fixed order: swap the operations, rebuild the controls, store the "If/Then" choices,
// carry the typed values over, then write the NC text. Without an operation the same steps leave
// an empty page.
void CyclePreviewTab::OnPageShown()
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    app->preview = true;
    // Replaced only while an operation is held, so after a failed preview the last good one stays
    // here and its values can still be carried over at the next page-show.
    if (operation)
        previous_operation = operation;
    // Only an operation the preview made is taken: otherwise the current one is the user's.
    operation = app->preview_edited_cycle() ? app->current_probing_operation() : nullptr;
    // While this is false UpdateNcOutput only empties the box, so the call that
    // OnValidationActionChanged makes below produces no text from a half-loaded page.
    initialised = false;
    if (operation)
        for (std::size_t i = 0; i < validation_rows.size(); ++i)
            validation_rows[i].comment.SetWindowTextW(operation->get_validation_comment(static_cast<int>(i)).c_str());
    RebuildControls();
    // Must follow RebuildControls, which loads the action combos from the new operation. This call
    // writes the combos back into the operation, so run earlier it would store the choices left
    // from the previous one.
    if (operation)
        OnValidationActionChanged();
    initialised = true;

    const auto before = previous_operation ? previous_operation->current_cycle() : nullptr;
    const auto now = operation ? operation->current_cycle() : nullptr;
    // Values are carried over only between two previews of the same cycle id; another cycle keeps
    // its own values even where keys coincide. They are matched by key, not by position.
    if (before && now && before->id == now->id) {
        for (const auto& parameter : before->parameters)
            operation->set_parameter_value(parameter->key, parameter->value);
        // The fields were built from the new operation's values, so they have to be refreshed once
        // the old ones are written into it.
        if (!before->parameters.empty())
            RefreshFromOperation();
    }
    UpdateNcOutput();
}

// Starts from nothing: drops the parameter fields, hides the optional controls, then shows those
// the cycle asks for. The two lists are not shown here; RefreshFromOperation decides on them from
// their headers' check state.
void CyclePreviewTab::RebuildControls()
{
    rows.clear();
    for (CWnd* window : std::initializer_list<CWnd*>{
             &tool_header, &tool_list, &result_header, &result_list, &if_then, &parameter_separator,
             &additional_top_separator, &additional_bottom_separator, &additional_label, &additional_toggle,
             &suppress_probe_label, &suppress_probe, &axis_combination_label, &axis_combination})
        window->ShowWindow(SW_HIDE);

    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (cycle) {
        preview_show(tool_header, cycle->tool_list_shown);
        preview_show(result_header, cycle->results_shown);
        preview_show(if_then, cycle->validation_shown);
        const probing::mill_turn_values& values = operation->mill_turn;
        if (cycle->offers_suppress_probe) {
            suppress_probe_label.ShowWindow(SW_SHOW);
            suppress_probe.ShowWindow(SW_SHOW);
            // Item 0 stands for suppressed and item 1 for not suppressed.
            suppress_probe.SetCurSel(values.suppress_probe ? 0 : 1);
        }
        const ProbingApplication* app = probing_app();
        if (app && app->settings.post.machine_type == L"Lathe") {
            axis_combination_label.ShowWindow(SW_SHOW);
            axis_combination.ShowWindow(SW_SHOW);
            // A negative item means that no entry fits the values, and the combo then keeps its
            // selection.
            if (const int item = spindle_turret_item(values); item >= 0)
                axis_combination.SetCurSel(item);
        }
        if (!cycle->parameters.empty()) {
            parameter_separator.ShowWindow(SW_SHOW);
            bool additional = false;
            // rows[i] belongs to cycle->parameters[i]. LayoutControls relies on this shared index,
            // so a row is created for each parameter, hidden ones included.
            for (std::size_t i = 0; i < cycle->parameters.size(); ++i) {
                auto row = std::make_unique<ParameterField>();
                row->Create(this, *cycle->parameters[i], static_cast<int>(i));
                additional = additional || row->additional_flag;
                rows.push_back(std::move(row));
            }
            if (additional) {
                for (CWnd* window : std::initializer_list<CWnd*>{&additional_top_separator,
                                                                 &additional_bottom_separator, &additional_label,
                                                                 &additional_toggle})
                    window->ShowWindow(SW_SHOW);
                ShowAdditionalInputs();
            }
        }
    }
    // Also runs without a cycle, where it hides the additional section, updates the list sections
    // and lays out the page.
    RefreshFromOperation();
    UpdateData(FALSE);
}

// Brings the existing controls in line with the operation without recreating fields. It never
// calls StoreValidationRows, which itself ends with this method, so the two do not loop.
void CyclePreviewTab::RefreshFromOperation()
{
    // The list's backing array lives as long as this variable, so it can be walked once to hide
    // the section and again to show it.
    const std::initializer_list<CWnd*> additional_section{&additional_top_separator, &additional_bottom_separator,
                                                          &additional_label, &additional_toggle};
    for (CWnd* window : additional_section)
        window->ShowWindow(SW_HIDE);
    bool relayout = false;
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (cycle) {
        // Touches the header only on a real change, so an unchanged page asks for no extra layout.
        // SetCheck sends no click notification, so the click handlers do not run from here.
        const auto set_check = [&relayout](CButton& header, bool checked) {
            const int state = checked ? BST_CHECKED : BST_UNCHECKED;
            if (header.GetCheck() != state) {
                header.SetCheck(state);
                relayout = true;
            }
        };
        set_check(tool_header, cycle->tool_list_expanded);
        // A cycle with no tool of its own, marked by the empty id, gets the probing CAM tool
        // selected instead.
        tool_list.SelectTool(cycle->tool_list_tool.id == Hvn::Tool::TlID::EmptyID ? probing_cam_tool()
                                                                                   : cycle->tool_list_tool);
        set_check(result_header, cycle->results_expanded);
        result_list.UpdateItems();
        set_check(if_then, cycle->validation_expanded);
        LoadValidationRows();
        const parameter_rows_refreshed refreshed = refresh_parameter_rows(rows, *cycle);
        relayout = relayout || refreshed.relayout;
        if (refreshed.additional) {
            for (CWnd* window : additional_section)
                window->ShowWindow(SW_SHOW);
            ShowAdditionalInputs();
            relayout = true;
        }
    }
    set_list_section(tool_header, tool_list);
    set_list_section(result_header, result_list);
    // Called directly because SetCheck above did not trigger it. It reads the check state just set
    // from the cycle, so that state has to be in place first.
    OnIfThenClicked();
    UpdateData(FALSE);
    if (relayout)
        LayoutControls();
}

void CyclePreviewTab::ShowAdditionalInputs()
{
    show_additional_rows(rows, additional_toggle, operation && operation->is_additional_input_expanded());
}

void CyclePreviewTab::UpdateNcOutput()
{
    // Emptied before the checks, so a missing cycle or a page still loading leaves no stale text
    // behind.
    output_box.SetWindowTextW(L"");
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (!cycle || !initialised)
        return;
    const cycle_nc_text made = make_cycle_nc_text(*cycle);
    output_box.SetWindowTextW(made.text.c_str());
    // The line count sets the height of the output box, so it must be stored before the layout: 10
    // lines make a box of 150 units before scaling.
    output_line_count = made.line_count;
    relayout_and_notify();
}

// Stacks the controls from top to bottom, with y as the running position. Hidden controls are
// skipped and take no space, so visibility has to be settled before this runs.
void CyclePreviewTab::LayoutControls()
{
    // Sizing can reach this before the controls exist; there is nothing to move until their
    // windows are created.
    if (!additional_label.m_hWnd)
        return;
    const int gap = ps(4), row_height = ps(20), list_height = ps(140), column = ps(100), separator = ps(1);
    // Moves without repainting; the single RedrawWindow at the end paints the finished layout.
    const auto place = [](CWnd& window, int x, int top, int width, int height) {
        window.MoveWindow(x, top, width, height, FALSE);
    };

    CRect client;
    GetClientRect(&client);
    // The layout never gets narrower than 300 scaled units; in a smaller client area the content
    // extends past the edge.
    const int client_right = std::max(static_cast<int>(client.right), static_cast<int>(client.left) + ps(300));
    const int left = client.left + ps(8) - horizontal_scroll;
    const int right = client_right - ps(8);
    const int full = right - left;
    int y = client.top + ps(4) + ps(8) - vertical_scroll;

    place(output_header, left, y, full - ps(48) - ps(2), ps(30));
    y += ps(10) + ps(30);
    place(output_box, left, y, right - ps(8), output_line_count * ps(15));
    y += output_line_count * ps(15) + ps(25);
    place(parameter_header, left, y, full - ps(48) - ps(2), ps(30));
    y += ps(30) + ps(10);

    // Leaves room for two columns. Unscaled, with a client width of 300 and no scrolling, left is
    // 8, right 292 and full 284. The label is then 78 wide and ends at 86, the action combo spans
    // 90 to 190 and the target 192 to 292.
    const int label_width = full - ps(2) - column - ps(4) - column;
    const int value_column = right - column;
    for (auto [label, combo] : {std::pair<CWnd*, CWnd*>{&suppress_probe_label, &suppress_probe},
                                {&axis_combination_label, &axis_combination}}) {
        if (!preview_shown(*label))
            continue;
        place(*label, left, y, label_width, row_height);
        place(*combo, value_column, y, column, row_height);
        y += gap + row_height;
    }
    for (CWnd* window : std::initializer_list<CWnd*>{&tool_header, &tool_list, &result_header, &result_list, &if_then}) {
        if (!preview_shown(*window))
            continue;
        const bool list = window == &tool_list || window == &result_list;
        place(*window, left, y, full, list ? list_height : row_height);
        y += gap + (list ? list_height : row_height);
    }
    if (if_then.GetCheck() == BST_CHECKED) {
        for (ValidationRow& row : validation_rows) {
            place(row.label, left, y + gap, label_width, row_height);
            place(row.action, right - ps(2) - ps(200), y + gap, column, row_height);
            // The target combo, the comment edit and the "Add" button share one cell.
            for (CWnd* window : {static_cast<CWnd*>(&row.target), static_cast<CWnd*>(&row.comment),
                                 static_cast<CWnd*>(&row.add_button)})
                place(*window, value_column, y + gap, column, row_height);
            y += gap + row_height;
        }
        y += gap + row_height;
    }
    const auto place_separator = [&](CStatic& line) {
        place(line, left, y + gap, full, separator);
        y += ps(8) + separator + gap;
    };
    if (preview_shown(parameter_separator))
        place_separator(parameter_separator);

    const auto cycle = operation ? operation->current_cycle() : nullptr;
    const auto place_row = [&](std::size_t i) {
        // The index is checked against the cycle because the rows may outlast the parameters they
        // were built from.
        const bool automatic = cycle && i < cycle->parameters.size() && cycle->parameters[i]->automatic;
        y += place_parameter_row(*rows[i], automatic, left, y, right) + gap;
    };
    // First pass: the ordinary visible rows. Additional rows are hidden here too, so they stay
    // hidden when the section below is not shown.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->additional_flag || !rows[i]->visible_flag)
            hide_parameter_row(*rows[i]);
        else
            place_row(i);
    }
    if (preview_shown(additional_label)) {
        place_separator(additional_top_separator);
        place(additional_label, left, y, ps(110), row_height);
        place(additional_toggle, left + (full - ps(30)) / 2, y + gap, ps(30), ps(30));
        y += ps(30);
        const bool expanded = operation && operation->is_additional_input_expanded();
        // Second pass: the additional rows go between the two separators, and only when the
        // section is expanded.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i]->additional_flag)
                continue;
            if (expanded && rows[i]->visible_flag)
                place_row(i);
            else
                hide_parameter_row(*rows[i]);
        }
        place_separator(additional_bottom_separator);
    }

    content_width = right + ps(8);
    // y started out reduced by the scroll offset, so adding it back gives the full height whatever
    // the scroll position.
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
