// The Cycle page's three passes: the rebuild for a cycle kind, the refresh from the model and
// the layout of what is shown.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "app/application.h"
#include "operations/probing_operation.h"
#include "ui/operation_dialog/geometry_tree_ctrl.h"
#include "ui/operation_dialog/mill_turn_choices.h"
#include "ui/operation_dialog/parameter_rows_layout.h"
#include "ui/operation_dialog/parameter_rows_refresh.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/parameter_field.h"
#include "ui/toolkit/static_controls.h"

#include <json/value.h>

namespace {

// Reads the control's own WS_VISIBLE style, so the answer does not depend on whether the page
// around it is on screen at the moment. A control without a window counts as not shown, which lets
// the layout ask about it before it is created.
bool shown(const CWnd& window) { return window.m_hWnd && (window.GetStyle() & WS_VISIBLE) != 0; }

void show(CWnd& window, bool visible) { window.ShowWindow(visible ? SW_SHOW : SW_HIDE); }

// Without an application object the answer is false, and the page then behaves as if the
// extensions were off.
bool mill_turn_extensions()
{
    const ProbingApplication* app = probing_app();
    return app && app->mill_turn;
}

bool lathe_sub_control()
{
    const ProbingApplication* app = probing_app();
    return app && app->settings.is_lathe_sub_control();
}

}  // namespace

// Builds the page for the current cycle in a fixed order: old rows go, the optional controls are
// hidden, those the cycle offers are shown, a field is created per parameter, and Refresh then
// fills in the values. Needed when the cycle kind changes; for another cycle of the same kind
// Refresh alone is enough, because the set of rows stays the same.
void CycleParameterTabDialog::Rebuild()
{
    // The cycle the page turns away from keeps its pairs as typed until the panel commits.
    if (const auto shown_cycle = operation ? operation->current_cycle() : nullptr)
        take_ordered_bands(shown_cycle);
    // The vector owns the fields, so clearing it destroys the old ones before new ones are created
    // on the same parent.
    rows.clear();
    // Hiding the whole set first means the code below only has to show what applies. With no
    // operation or no cycle, these controls simply stay hidden.
    for (CWnd* window : std::initializer_list<CWnd*>{
             &tool_header, &tool_list, &result_header, &result_list, &custom_output_header, &custom_output_list,
             &parameter_separator, &additional_top_separator, &additional_bottom_separator, &additional_label,
             &additional_toggle, &suppress_probe_label, &suppress_probe, &spindle_turret_label, &spindle_turret,
             &work_type_label, &work_type, &axis_combination_label, &axis_combination})
        window->ShowWindow(SW_HIDE);
    for (ValidationSection& section : validation_sections)
        section.header.ShowWindow(SW_HIDE);

    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (cycle) {
        show(tool_header, cycle->tool_list_shown);
        show(result_header, cycle->results_shown);
        show(custom_output_header, cycle->custom_log_list_shown);
        show(validation_sections[section_validation].header, cycle->validation_shown);
        show(validation_sections[section_detection].header, cycle->detection_shown);
        show(validation_sections[section_tool_breakage].header, cycle->tool_breakage_shown);
        show(validation_sections[section_goto_option].header, cycle->goto_option_shown);

        const probing::mill_turn_values& values = operation->mill_turn;
        if (cycle->offers_suppress_probe) {
            suppress_probe_label.ShowWindow(SW_SHOW);
            suppress_probe.ShowWindow(SW_SHOW);
            // Item 0 of the list stands for suppressing the probe and item 1 for not doing so,
            // hence the inverted numbers.
            suppress_probe.SetCurSel(values.suppress_probe ? 0 : 1);
        }
        const bool lathe = lathe_sub_control();
        const bool extensions = mill_turn_extensions();
        // At most one of the next three choices appears. Spindle/turret needs the lathe control
        // without the extensions, work type needs the extensions whatever the control, and axis
        // combination needs neither. With both lathe and extensions true, for example, just the
        // work type is shown.
        if (lathe && !extensions) {
            spindle_turret_label.ShowWindow(SW_SHOW);
            spindle_turret.ShowWindow(SW_SHOW);
            const int item = spindle_turret_item(values);
            spindle_turret.SetCurSel(item);
        }
        if (extensions) {
            work_type_label.ShowWindow(SW_SHOW);
            work_type.ShowWindow(SW_SHOW);
            work_type.SelectValue(utility::variant(values.work_type));
        }
        // A list with a single entry leaves nothing to choose, so it is not offered.
        if (!lathe && !extensions && axis_combination.GetItemCount() > 1) {
            axis_combination_label.ShowWindow(SW_SHOW);
            axis_combination.ShowWindow(SW_SHOW);
            axis_combination.SelectValue(utility::variant(values.axis_combo));
        }
        if (!cycle->parameters.empty()) {
            parameter_separator.ShowWindow(SW_SHOW);
            bool additional = false;
            for (std::size_t i = 0; i < cycle->parameters.size(); ++i) {
                auto row = std::make_unique<ParameterField>();
                // The field receives its position in cycle->parameters, and rows is filled in the
                // same order. UpdateLayout relies on that match when it looks up parameters[i] for
                // rows[i], so no parameter may be skipped here.
                row->Create(this, *cycle->parameters[i], static_cast<int>(i));
                additional = additional || row->additional_flag;
                rows.push_back(std::move(row));
            }
            if (additional) {
                for (CWnd* window : {static_cast<CWnd*>(&additional_top_separator),
                                     static_cast<CWnd*>(&additional_bottom_separator),
                                     static_cast<CWnd*>(&additional_label), static_cast<CWnd*>(&additional_toggle)})
                    window->ShowWindow(SW_SHOW);
                ShowAdditionalInputs();
            }
        }
    }
    Refresh();
    UpdateData(FALSE);
    // Laid out unconditionally, because the closing layout in Refresh depends on a change having
    // been found, while here the rows themselves are new.
    UpdateLayout();
}

// Brings the controls in line with the model without recreating them. Header check marks are set
// first, then the list contents and rows, and after that the section handlers run, which read
// those check marks. The Store methods of the validation sections also end here, so the page shows
// what the model holds after a change.
void CycleParameterTabDialog::Refresh()
{
    keep_ordered_bands();
    // The additional-inputs group starts hidden and comes back below only if the refreshed rows
    // report an additional one, since a value change can alter which rows count.
    for (CWnd* window : {static_cast<CWnd*>(&additional_top_separator), static_cast<CWnd*>(&additional_bottom_separator),
                         static_cast<CWnd*>(&additional_label), static_cast<CWnd*>(&additional_toggle)})
        window->ShowWindow(SW_HIDE);
    bool relayout = false;

    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (cycle) {
        // Touches a header only when its state differs, and remembers that a section opened or
        // closed so the page is laid out again at the end. SetCheck does not raise a click notice,
        // which is why the section handlers are called by hand further down.
        const auto set_check = [&relayout](CButton& header, bool checked) {
            const int state = checked ? BST_CHECKED : BST_UNCHECKED;
            if (header.GetCheck() != state) {
                header.SetCheck(state);
                relayout = true;
            }
        };
        set_check(tool_header, cycle->tool_list_expanded);
        // A cycle whose list tool has the empty id passes a default-constructed tool instead of
        // the stored one.
        tool_list.SelectTool(cycle->tool_list_tool.id == Hvn::Tool::TlID::EmptyID ? probing_cam_tool()
                                                                                   : cycle->tool_list_tool);
        set_check(result_header, cycle->results_expanded);
        result_list.UpdateItems();
        set_check(custom_output_header, cycle->custom_log_list_expanded);
        custom_output_list.UpdateItems();
        set_check(validation_sections[section_validation].header, cycle->validation_expanded);
        set_check(validation_sections[section_detection].header, cycle->detection_expanded);
        set_check(validation_sections[section_tool_breakage].header, cycle->tool_breakage_expanded);
        set_check(validation_sections[section_goto_option].header, cycle->goto_option_expanded);

        // Must come before the section handlers below: they fill the jump target lists from the
        // action combos, which this call sets from the model.
        ShowValidationSelections();

        const parameter_rows_refreshed refreshed = refresh_parameter_rows(rows, *cycle);
        relayout = relayout || refreshed.relayout;
        const bool additional = refreshed.additional;
        if (additional) {
            for (CWnd* window :
                 {static_cast<CWnd*>(&additional_top_separator), static_cast<CWnd*>(&additional_bottom_separator),
                  static_cast<CWnd*>(&additional_label), static_cast<CWnd*>(&additional_toggle)})
                window->ShowWindow(SW_SHOW);
            ShowAdditionalInputs();
            // With the group present a layout always follows, even if no row reported a change,
            // because its controls were hidden and shown again above.
            relayout = true;
        }
    }

    // The lists follow the check marks just set, so this cannot move above the set_check calls.
    set_list_section(tool_header, tool_list);
    set_list_section(result_header, result_list);
    set_list_section(custom_output_header, custom_output_list);

    // Run as if the headers had been clicked, so that the rows under them are shown or hidden and
    // their targets filled by the same code as for a real click.
    OnValidationHeader();
    OnDetectionHeader();
    OnToolBreakageHeader();
    OnGotoOptionHeader();

    RecheckWorkType();

    UpdateData(FALSE);
    // The tree object can exist before its window does; updating waits until there is a window.
    if (tree->m_hWnd)
        tree->UpdateItems();
    UpdatePreview();

    if (relayout)
        UpdateLayout();
}

// Applies only with the mill-turn extensions and a current cycle whose plane id is not 0;
// otherwise the combo is left as it is.
void CycleParameterTabDialog::RecheckWorkType()
{
    if (!mill_turn_extensions() || !operation)
        return;
    const auto cycle = operation->current_cycle();
    if (!cycle || cycle->plane_id() == 0)
        return;
    // When the check answers false, the combo is set from the operation again, so the page shows
    // the value held there and not the one last picked.
    if (!operation->check_work_type())
        work_type.SelectValue(utility::variant(operation->mill_turn.work_type));
}

void CycleParameterTabDialog::InitAdditionalInputsTooltip()
{
    additional_toggle.SetTooltip(make_tooltip_json(L"Show additional inputs", true, L"\n\n"));
}

// Places the controls from top to bottom with y as a running cursor. A block that is not shown is
// skipped and does not move y, so hidden parts leave no hole. It sets positions and sizes and
// leaves visibility to the callers, except for the parameter rows, which it hides itself where
// they do not belong.
void CycleParameterTabDialog::UpdateLayout()
{
    // Layout can be requested before the page's controls exist; a missing toggle window is taken
    // as the sign of that.
    if (!additional_toggle.m_hWnd)
        return;
    const int margin = t(8), gap = t(4), row = t(20), list_height = t(140), column = t(100);
    const int section_gap = t(8), separator = t(1), toggle = t(30);

    CRect client;
    GetClientRect(&client);
    // The page is never laid out narrower than t(300). In a narrower client area the rest lies to
    // the right and is reached through horizontal_scroll.
    const int page_right = std::max(static_cast<int>(client.right), static_cast<int>(client.left) + t(300));
    const int x0 = client.left + margin - horizontal_scroll;
    const int xR = page_right - margin - horizontal_scroll;
    int y = client.top + margin - vertical_scroll;
    const int right_column = xR - column;
    // Leaves room for two columns on the right. Taking t(n) as n, no scroll and a client area from
    // 0 to 200: page_right is 300, x0 is 8 and xR is 292, so label_width is 182 - 4 - 100 = 78.
    // The label covers 8 to 86, a validation row's action 90 to 190 and its target 192 to 292.
    const int label_width = (xR - x0 - t(2) - column) - t(4) - column;
    const int full = xR - x0;

    const auto place = [](CWnd& window, int x, int top, int width, int height) {
        // The moves do not repaint; one redraw at the end covers them together, which avoids
        // flicker.
        window.MoveWindow(x, top, width, height, FALSE);
    };

    place(tree_hint, x0, y, label_width, row);
    place(preview_button, right_column, y, column, row);
    y += gap + row;
    place(*tree, x0, y, full, list_height);
    y += gap + list_height;

    // The grid label's visibility stands for the whole preview group, including the measuring axis
    // and the sliders, so these must be shown and hidden together.
    if (shown(grid_label)) {
        // With the numbers above, full is 284, half is 138 and right_half is 152: the left control
        // covers 8 to 146 and the right one 152 to 290.
        const int half = (xR - x0 - t(4)) / 2 - t(2);
        const int right_half = x0 + full / 2 + t(2);
        place(measuring_axis_label, x0, y, label_width, row);
        place(measuring_axis, right_column, y, column, row);
        y += row + gap;
        place(grid_label, x0, y, full, row);
        y += row + gap;
        place(u_count_edit, x0, y, half, row);
        place(v_count_edit, right_half, y, half, row);
        y += section_gap + row;
        place(u_label, x0, y, full, row);
        y += gap + row;
        place(u_length_slider, x0, y, half, row);
        place(u_offset_slider, right_half, y, half, row);
        y += section_gap + row;
        place(v_label, x0, y, full, row);
        y += gap + row;
        place(v_length_slider, x0, y, half, row);
        place(v_offset_slider, right_half, y, half, row);
        y += row + gap;
    }

    for (auto [label, combo] : {std::pair<CWnd*, CWnd*>{&suppress_probe_label, &suppress_probe},
                                {&spindle_turret_label, &spindle_turret},
                                {&work_type_label, &work_type},
                                {&axis_combination_label, &axis_combination}}) {
        if (!shown(*label))
            continue;
        place(*label, x0, y, label_width, row);
        place(*combo, right_column, y, column, row);
        y += gap + row;
    }

    for (auto [header, list] : {std::pair<CWnd*, CWnd*>{&tool_header, &tool_list},
                                {&result_header, &result_list},
                                {&custom_output_header, &custom_output_list}}) {
        if (shown(*header)) {
            place(*header, x0, y, full, row);
            y += row + gap;
        }
        // Tested apart from its header, since set_list_section shows and hides the list alone.
        if (shown(*list)) {
            place(*list, x0, y, full, list_height);
            y += list_height + gap;
        }
    }

    for (ValidationSection& section : validation_sections) {
        if (shown(section.header)) {
            place(section.header, x0, y, full, row);
            y += row + gap;
        }
        // The check mark decides whether the rows take up space. Rows of an unchecked section are
        // not moved; on_section_header has hidden them.
        if (section.header.GetCheck() != BST_CHECKED)
            continue;
        for (int r = section.first_row; r < section.first_row + section.row_count; ++r) {
            ValidationRow& entry = validation_rows[static_cast<std::size_t>(r)];
            place(entry.label, x0, y + gap, label_width, row);
            place(entry.action, xR - column - t(2) - column, y + gap, column, row);
            // Target list and entry button share one rectangle, as a row offers one or the other
            // depending on its action.
            place(entry.target, right_column, y + gap, column, row);
            place(entry.add_button, right_column, y + gap, column, row);
            y += gap + row;
        }
    }

    if (shown(parameter_separator)) {
        place(parameter_separator, x0, y + gap, full, separator);
        // The line sits one gap below y. With t(n) as n it covers y + 4 to y + 5, and y grows by 1
        // + 8 + 4 = 13, so the next control starts 8 below it.
        y += separator + section_gap + gap;
    }

    const auto cycle = operation ? operation->current_cycle() : nullptr;
    const auto place_row = [&](std::size_t i) {
        // The index is checked because rows come from the last Rebuild, while the parameters are
        // read from the cycle that is current now.
        const bool automatic = cycle && i < cycle->parameters.size() && cycle->parameters[i]->automatic;
        y += place_parameter_row(*rows[i], automatic, x0, y, xR) + gap;
    };
    // First pass: ordinary visible rows are placed and additional ones are hidden. The additional
    // ones return in a second pass under their own separator, and only while the group is
    // expanded, so a collapsed group leaves none behind.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->additional_flag || !rows[i]->visible_flag)
            hide_parameter_row(*rows[i]);
        else
            place_row(i);
    }

    if (shown(additional_label)) {
        place(additional_top_separator, x0, y + gap, full, separator);
        y += separator + section_gap + gap;
        place(additional_label, x0, y, t(10) + column, row);
        place(additional_toggle, x0 + (full - toggle) / 2, y + gap, toggle, toggle);
        // Moves on by the toggle's height without a gap; the gap comes from the next row or from
        // the separator below.
        y += toggle;
        if (operation && operation->is_additional_input_expanded())
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i]->additional_flag && rows[i]->visible_flag)
                    place_row(i);
        place(additional_bottom_separator, x0, y + gap, full, separator);
        y += separator + section_gap + gap;
    }

    // Scroll offsets were subtracted at the start and are added back here, so the content size is
    // the same wherever the page is scrolled to.
    content_width = xR + margin + horizontal_scroll;
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
