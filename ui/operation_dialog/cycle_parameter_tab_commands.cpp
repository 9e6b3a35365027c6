// The Cycle page's commands and page messages: the preview, the manual entry buttons, the
// WM_PAGE_COMMAND handler and the surface grid preview.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "app/application.h"
#include "app/translator.h"
#include "cam/entity_readers.h"
#include "cam/entity_ref.h"
#include "cam/surface_point_grid.h"
#include "operations/probing_operation.h"
#include "probing/geometry/base.h"
#include "ui/operation_dialog/bundle_edit_dialog.h"
#include "ui/operation_dialog/cycle_nc_text.h"
#include "ui/operation_dialog/cycle_preview_dialog.h"
#include "ui/operation_dialog/geometry_tree_ctrl.h"
#include "ui/operation_dialog/manual_entry_dialog.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/parameter_field.h"
#include "ui/toolkit/typed_word.h"
#include "utility/format.h"

#include <torvane/entities.h>
#include <torvane/event.h>
#include <torvane/temp_graphics.h>

#include <algorithm>

namespace {

// The one axis combination value that resolves the plane again; all others go to PickGeometry.
constexpr LPARAM select_tool_plane = 18;
// Travels as the first parameter of wake_message, which is posted to no window. It lands in the
// calling thread's queue, where DispatchMessage passes it to no window procedure.
constexpr WPARAM refresh_default_options = 1512;

bool visible(const CWnd& window) { return window.m_hWnd && window.IsWindowVisible(); }

}  // namespace

void CycleParameterTabDialog::OnPreview()
{
    if (visible(*preview)) {
        preview->ShowWindow(SW_HIDE);
        return;
    }
    // The window has to be visible first, because UpdatePreview does nothing for a hidden one.
    preview->ShowWindow(SW_SHOW);
    UpdatePreview();
}

void CycleParameterTabDialog::UpdatePreview()
{
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (!visible(*preview) || !cycle || !probing_app())
        return;
    const cycle_nc_text made = make_cycle_nc_text(*cycle);
    const std::wstring& text = made.text;
    // Set before LayoutControls so that the layout can work with the new number of lines.
    preview->line_count = made.line_count;
    if (!visible(*preview))
        return;
    preview->text_box.SetWindowTextW(text.c_str());
    preview->LayoutControls();
    CRect frame;
    preview->GetWindowRect(&frame);
    preview->SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void CycleParameterTabDialog::OnAddManualEntry(int row)
{
    ValidationRow& entry = validation_rows[static_cast<std::size_t>(row)];
    manual_entry->ShowWindow(SW_SHOW);
    manual_entry->ShowFor(entry.comment, probing::translate(entry.manual_entry_title));
}

// Maps the clicked button's id to its validation row; an id that matches no row does nothing.
void CycleParameterTabDialog::OnManualEntryButton(UINT id)
{
    for (std::size_t row = 0; row < validation_rows.size(); ++row)
        if (validation_rows[row].button_id == static_cast<int>(id))
            OnAddManualEntry(static_cast<int>(row));
}

CycleParameterTabDialog::ValidationRow* CycleParameterTabDialog::row_of_comment(int control_id)
{
    for (ValidationRow& row : validation_rows)
        if (row.comment_id == control_id)
            return &row;
    return nullptr;
}

// Handles the messages of the page's fields and helper windows. The meaning of value depends on
// code: a row index, a comment control's id, an axis combination, or a negative number for the
// grid controls.
LRESULT CycleParameterTabDialog::OnPageCommand(WPARAM code, LPARAM value)
{
    switch (code) {
    case toolkit::code_value_changed: {
        if (!UpdateData(TRUE))
            break;
        // Negative means a grid control, then comment ids are tried, and only what is left counts
        // as a row index. A comment id must therefore not fall below rows.size(), or it would hide
        // that row.
        if (value < 0) {
            UpdateGridPreview();
        } else if (ValidationRow* row = row_of_comment(static_cast<int>(value))) {
            store_comment(row->condition, row->comment.GetWindowTextW());
        } else if (operation && value < static_cast<LPARAM>(rows.size())) {
            ParameterField& field = *rows[static_cast<std::size_t>(value)];
            if (refuses_typed_word(operation->current_cycle().get(), field))
                break;
            // The band end is marked only once the operation has accepted the value, and before
            // Refresh, so a later keep_ordered_bands cannot take the typed value as the pair to
            // return to.
            if (operation->set_parameter_value(field.key, field.GetValue())) {
                note_typed_band_end(field.key);
                Refresh();
                ::PostMessageW(nullptr, wake_message, refresh_default_options, 0);
            }
        }
        break;
    }
    case toolkit::code_check_clicked: {
        UpdateData(TRUE);
        if (value < 0 || value >= static_cast<LPARAM>(rows.size()))
            break;
        const ParameterField& field = *rows[static_cast<std::size_t>(value)];
        const bool switched_on = field.on_off && field.on_off->GetCheck() == BST_CHECKED;
        if (field.on_off && field.input)
            field.input->EnableWindow(switched_on);
        // For a row with a switch and an input, this equals the switch, since the input was just
        // set to match. A row without a switch counts as enabled when its input is.
        const bool enabled = switched_on || (field.input && field.input->IsWindowEnabled());
        if (operation)
            operation->set_parameter_enabled(field.key, enabled);
        Refresh();
        break;
    }
    case toolkit::code_drag_started: dragging = true; break;
    case toolkit::code_drag_ended:
        dragging = false;
        UpdateGridPreview();
        break;
    // The bulk edit window has already written to the marked cycles, so what remains is to mark
    // the operation and show the result.
    case toolkit::code_bulk_edit_applied:
        UpdateData(TRUE);
        if (operation) {
            operation->modified = true;
            operation->update_preview();
        }
        Refresh();
        break;
    case toolkit::code_manual_entry_accepted: {
        UpdateData(TRUE);
        if (value < 0) {
            UpdateGridPreview();
            break;
        }
        ValidationRow* row = row_of_comment(static_cast<int>(value));
        if (!row)
            break;
        // The text goes into the comment box first because store_comment is given what the box
        // holds, not the entry window's text.
        row->comment.SetWindowTextW(manual_entry->edit.GetWindowTextW().c_str());
        store_comment(row->condition, row->comment.GetWindowTextW());
        store_section(section_of_condition(row->condition));
        UpdateData(TRUE);
        store_comment(row->condition, row->comment.GetWindowTextW());
        break;
    }
    case toolkit::code_axis_combination_chosen:
        if (value == select_tool_plane) {
            const auto cycle = operation ? operation->current_cycle() : nullptr;
            // Leaves the whole switch, so nothing is refreshed without a geometry. Past this point
            // operation cannot be null, as the cycle came from it.
            if (!cycle || !cycle->has_geometry())
                break;
            cycle->plane_id_ = cycle->geometry()->resolve_plane(false, cycle->plane_id(), false, true, true);
            tree->UpdateItems();
            operation->update_preview();
            Refresh();
            RefreshBulkEdit();
        } else {
            PickGeometry(static_cast<int>(value));
            changed = true;
        }
        break;
    default: break;
    }
    return 0;
}

// A visible bulk edit window takes new snapshots here, so its Cancel then returns to the state of
// this moment and not to that of its opening. A hidden one is left alone.
void CycleParameterTabDialog::RefreshBulkEdit()
{
    if (visible(*bulk_edit))
        bulk_edit->RefreshContents();
}

// Removes both kinds of preview output: point entities in the document and temporary graphics.
// Points are looked up by id, and one that no longer exists is skipped. Both lists end empty, so a
// repeated call does nothing.
void CycleParameterTabDialog::clear_grid_preview()
{
    for (const probing::cam::CamEntityRef& point : grid_points)
        if (DB_LIST_ENT* entry = probing::cam::FindEntityEntry(point.cam_id))
            probing::cam::DeleteEntityEntry(entry, true, false, true, false, true);
    grid_points.clear();
    if (!grid_graphics.empty()) {
        // All graphics are removed before the single repaint.
        for (const int id : grid_graphics)
            GrTempRemove(id, false);
        RepaintGraphics(false);
        grid_graphics.clear();
    }
}

// Draws the grid anew on each selected surface. The old one is cleared even when the grid is
// hidden, so an early return leaves nothing behind.
void CycleParameterTabDialog::UpdateGridPreview()
{
    clear_grid_preview();
    // A count edit that reports after the pick hid the grid draws nothing into the document.
    if (!grid_shown)
        return;
    int u_count = u_count_edit.m_value, v_count = v_count_edit.m_value;
    // During a slider drag at most 3 by 3 points are made per surface to keep the redraw quick: 12
    // by 2 becomes 3 by 2. The end of the drag draws the full counts.
    if (dragging) {
        u_count = std::min(u_count, 3);
        v_count = std::min(v_count, 3);
    }
    const auto position = [](CSliderCtrl& slider) {
        // Sliders hold whole hundredths, so position 250 means 2.5.
        return static_cast<double>(slider.SendMessage(TBM_GETPOS, 0, 0)) / 100.0;
    };
    const double u_length = position(u_length_slider), v_length = position(v_length_slider);
    const double u_offset = position(u_offset_slider), v_offset = position(v_offset_slider);
    for (const probing::cam::CamEntityRef& surface : selected_surfaces) {
        surf_type record{};
        if (!probing::cam::ReadSurface(surface.cam_id, surface.cam_tag, record))
            continue;
        // The surfaces share grid_points and grid_graphics, the two lists clear_grid_preview later
        // works through.
        probing::cam::MakeSurfacePointGrid(record, grid_points, grid_graphics, u_count, v_count, u_length, v_length,
                                           u_offset, v_offset, on_surface_check);
    }
}

void CycleParameterTabDialog::show_grid_controls(bool show)
{
    for (CWnd* window : std::initializer_list<CWnd*>{&grid_label, &u_label, &v_label, &u_count_edit, &v_count_edit,
                                                     &u_offset_slider, &u_length_slider, &v_offset_slider,
                                                     &v_length_slider})
        window->ShowWindow(show ? SW_SHOW : SW_HIDE);
    grid_shown = show;
}

void CycleParameterTabDialog::ShowSurfaceGrid(bool show)
{
    if (show) {
        const auto cycle = operation ? operation->current_cycle() : nullptr;
        // The measuring axis appears only for this type of cycle, but is hidden with the grid for
        // every type.
        if (cycle && cycle->app_type == 1) {
            measuring_axis_label.ShowWindow(SW_SHOW);
            measuring_axis.ShowWindow(SW_SHOW);
        }
    } else {
        measuring_axis_label.ShowWindow(SW_HIDE);
        measuring_axis.ShowWindow(SW_HIDE);
    }
    // Sets grid_shown, without which UpdateGridPreview below would return before drawing.
    show_grid_controls(show);
    if (show)
        UpdateGridPreview();
    else
        clear_grid_preview();
    UpdateLayout();
    // Comes after UpdateLayout, so the parent hears of the new extent once the controls are in
    // place.
    QueryParent(toolkit::code_extent_changed);
}
