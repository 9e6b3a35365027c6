// The Cycle page's list sections, additional-inputs toggle, cut number switching, tool
// choice, geometry highlight and set-up choices.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "app/application.h"
#include "cam/entity_ref.h"
#include "cam/picking.h"
#include "operations/probing_operation.h"
#include "probing/geometry/base.h"
#include "ui/operation_dialog/mill_turn_choices.h"
#include "ui/operation_dialog/parameter_rows_layout.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/parameter_field.h"
#include "ui/toolkit/static_controls.h"

#include <torvane/event.h>
#include <torvane/selection.h>

namespace {

// The cut number a tree item stands for: its parent's data, else its own; -1 without an item.
int cut_of_item(HWND tree, HTREEITEM item)
{
    if (item == nullptr)
        return -1;
    const auto parent = reinterpret_cast<HTREEITEM>(
        ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(item)));
    TVITEMW record{};
    record.mask = TVIF_HANDLE | TVIF_PARAM;
    // A child answers with its direct parent's number, so choosing anything under a cut leads to
    // that cut. An item at the top level carries the number itself.
    record.hItem = parent != nullptr ? parent : item;
    if (!::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record)))
        return -1;
    return static_cast<int>(record.lParam);
}

// No selection comes back as a null variant and is read as 0, so callers cannot tell it from a
// selected 0.
int selected_value(const ComboBoxCtrl& combo)
{
    const utility::variant value = combo.GetSelectedValue();
    return value.is_null() ? 0 : value.to_int();
}

}  // namespace

// Takes the state from the header's check mark and not from the model, so the mark must be up to
// date before the call. A closed list is disabled as well as hidden.
void CycleParameterTabDialog::set_list_section(CButton& header, CListCtrl& list)
{
    const bool checked = header.GetCheck() == BST_CHECKED;
    list.ShowWindow(checked ? SW_SHOW : SW_HIDE);
    list.EnableWindow(checked);
}

// The order matters: UpdateLayout works out content_width and content_height, and the parent is
// told of the changed extent once they are current.
void CycleParameterTabDialog::after_list_header()
{
    UpdateData(FALSE);
    UpdateLayout();
    QueryParent(toolkit::code_extent_changed);
}

void CycleParameterTabDialog::OnToolListHeader()
{
    set_list_section(tool_header, tool_list);
    if (operation)
        operation->set_tool_list_expanded(tool_header.GetCheck() == BST_CHECKED);
    after_list_header();
}

void CycleParameterTabDialog::OnResultListHeader()
{
    set_list_section(result_header, result_list);
    if (operation)
        operation->set_meas_result_list_expanded(result_header.GetCheck() == BST_CHECKED);
    after_list_header();
}

void CycleParameterTabDialog::OnCustomOutputHeader()
{
    set_list_section(custom_output_header, custom_output_list);
    if (operation) {
        const bool expanded = custom_output_header.GetCheck() == BST_CHECKED;
        // The open state is written to every cycle of the operation, so the section stays as it is
        // when another cut is selected. The hook runs just for cycles whose flag really changes.
        for (const auto& [cut, cycle] : operation->cycles)
            if (cycle->custom_log_list_expanded != expanded) {
                cycle->custom_log_list_expanded = expanded;
                cycle->on_custom_log_list_expanded(expanded);
            }
        operation->modified = true;
    }
    after_list_header();
}

// The model's flag is flipped first, and the row display and the layout both read it back from
// there. Without an operation nothing is flipped and the group counts as collapsed.
void CycleParameterTabDialog::OnAdditionalInputsToggle()
{
    if (operation)
        operation->set_additional_input_expanded(!operation->is_additional_input_expanded());
    ShowAdditionalInputs();
    UpdateData(FALSE);
    UpdateLayout();
    QueryParent(toolkit::code_extent_changed);
    // Moves the keyboard focus off the toggle after the click.
    if (CWnd* panel = GetParent())
        panel->SetFocus();
}

void CycleParameterTabDialog::ShowAdditionalInputs()
{
    show_additional_rows(rows, additional_toggle, operation && operation->is_additional_input_expanded());
}

void CycleParameterTabDialog::OnGeometryTreeClick(NMHDR* header, LRESULT* result)
{
    CPoint point;
    ::GetCursorPos(&point);
    ::ScreenToClient(header->hwndFrom, &point);
    TVHITTESTINFO hit{};
    hit.pt = point;
    ::SendMessageW(header->hwndFrom, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // Handled here; the tree still selects the item that was clicked.
    *result = 0;
}

// Switches the page to another cut when the selection moves to an item of a different one. The old
// and new items are reduced to cut numbers, so moving between two children of cut 2 compares 2
// with 2 and changes nothing.
void CycleParameterTabDialog::OnGeometryTreeSelChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // Pending control values are taken in while the previous cut is still the current one.
    UpdateData(TRUE);
    const auto* change = reinterpret_cast<const NMTREEVIEWW*>(header);
    const int old_cut = cut_of_item(header->hwndFrom, change->itemOld.hItem);
    const int new_cut = cut_of_item(header->hwndFrom, change->itemNew.hItem);
    // Also covers a first selection: without an old item cut_of_item gives -1, and the page stays
    // as it is.
    if (!operation || old_cut <= 0 || new_cut <= 0 || old_cut == new_cut)
        return;
    const auto old_cycle = operation->cycle_at(old_cut);
    const auto new_cycle = operation->cycle_at(new_cut);
    if (!new_cycle)
        return;
    // Has to precede Rebuild and Refresh, as both ask the operation for its current cycle.
    operation->set_current_cut(new_cut);
    operation->update_preview();
    // The rows depend on the cycle's kind. Two cuts with the same cycle id can keep their controls
    // and just need new values; a different id, or no old cycle to compare with, means building
    // the page anew.
    if (!old_cycle || old_cycle->id != new_cycle->id)
        Rebuild();
    else
        Refresh();
    HighlightCurrentGeometry();
}

void CycleParameterTabDialog::OnToolListItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // The list also reports items that lose their selection; only a newly selected one counts as a
    // choice.
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if (!(change->uNewState & LVIS_SELECTED))
        return;
    tool_list.SelectIndex(change->iItem);
    const int index = tool_list.selected_index;
    if (!operation || index < 0 || index >= static_cast<int>(tool_list.tools.size()))
        return;
    const probing_cam_tool& chosen = tool_list.tools[static_cast<std::size_t>(index)];
    // Refresh selects the tool in this list from code, which can bring a notice back here.
    // Stopping at an unchanged id keeps that from starting another Refresh.
    if (chosen.id == operation->get_tool().id)
        return;
    operation->set_tool(chosen);
    Refresh();
}

// Replaces the marks on screen with those of the current cycle's geometry. The member highlighted
// remembers what was marked last, so the old marks can be removed even after the cycle has
// changed; with no cycle or no geometry the method ends after that removal.
void CycleParameterTabDialog::HighlightCurrentGeometry()
{
    if (!highlighted.empty()) {
        probing::cam::ClearSelectionMarks(highlighted);
        highlighted.clear();
    }
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (!cycle || !cycle->has_geometry())
        return;
    probing::geometry::entity_ref_set refs;
    cycle->geometry()->collect_entity_refs(refs);
    for (const auto& [id, tag] : refs) {
        // Filled directly: the looking-up constructor refuses solids and surfaces by tag.
        probing::cam::CamEntityRef ref;
        ref.cam_id = id;
        ref.cam_tag = tag;
        highlighted.push_back(ref);
    }
    const probing::cam::EntityLookupScope lookups;
    for (const probing::cam::CamEntityRef& ref : highlighted) {
        DB_LIST_ENT* entry = probing::cam::FindEntityEntry(ref.cam_id);
        // An entity that can no longer be found is passed over, and the others are still marked.
        if (entry == nullptr)
            continue;
        // The tag selects the way of marking: -1 selects the whole entity, 0 changes a selection
        // bit on its record, and any other value marks one face of a solid.
        if (ref.cam_tag == -1) {
            SelectEntity(entry);
        } else if (ref.cam_tag == 0) {
            // This is a copy of the entity's record, so the changed bit takes effect only through
            // the write that follows.
            ent record = entry->e;
            sel_bit_turn_off(&record, 4);
            write_ent_sel(&record, entry);
        } else {
            TvEvent face;
            face.type = event_solid_face;
            face.eptr = entry;
            face.face_kind = 4;
            // The stored tag is relative to the body. With a body_tag of 1000 and a cam_tag of 7,
            // the face marked is 1007.
            face.tag = entry->e.u.solid.body_tag + ref.cam_tag;
            face.HighlightTag(true);
        }
    }
}

void CycleParameterTabDialog::OnSuppressProbeChanged()
{
    if (operation)
        store_suppress_probe(*operation, suppress_probe.GetCurSel());
}

void CycleParameterTabDialog::OnSpindleTurretChanged()
{
    if (operation)
        store_spindle_turret(*operation, selected_value(spindle_turret));
}

void CycleParameterTabDialog::OnWorkTypeChanged()
{
    if (!operation)
        return;
    const int value = selected_value(work_type);
    operation->mill_turn.work_type = value;
    operation->set_work_type(value);
    operation->modified = true;
    // Comes after the new value is stored, because a failed check sets the combo from the
    // operation and so may change what was just picked.
    RecheckWorkType();
}

void CycleParameterTabDialog::OnAxisCombinationChanged()
{
    if (!operation)
        return;
    operation->mill_turn.axis_combo = selected_value(axis_combination);
    operation->modified = true;
}
