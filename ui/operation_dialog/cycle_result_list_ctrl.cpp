/*
 * Lists the measurement results of the current cycle and passes each check or edited variable on
 * to the operation. UpdateItems fills row_keys_, which ties a row to a result key; the other
 * methods look the result up again by that key instead of keeping pointers. apply_check asks the
 * operation to accept a check, check_applied brings the cell and the parent up to date, and
 * refused_check_picture names the picture for a refusal. text_edited does the same job for typed
 * variables.
 */
#include "ui/operation_dialog/cycle_result_list_ctrl.h"

#include "app/application.h"
#include "app/translator.h"
#include "operations/probing_operation.h"
#include "probing/probe_cycle.h"
#include "probing/cnc_definition/base.h"
#include "probing/nc_word.h"
#include "probing/result_without_variable.h"
#include "ui/menus/selection_menu.h"
#include "ui/toolkit/messages.h"
#include "utility/format.h"

namespace cycle_result_list_ctrl_local {

const CheckListCtrl::layout& columns()
{
    static const CheckListCtrl::layout layout{16, true, {{L"Variable", LVCFMT_LEFT, 80}, {L"Name", LVCFMT_LEFT, 220}}};
    return layout;
}

}  // namespace cycle_result_list_ctrl_local

bool CycleResultListCtrl::UpdateItems()
{
    begin_refill(cycle_result_list_ctrl_local::columns());
    row_keys_.clear();
    const auto cycle = current_cycle();
    // row_keys_ is already empty here, so after this early return listed() denies every row.
    if (!cycle || cycle->measurement_results.empty()) return false;
    int row = 0;
    // SetCellImage below runs apply_check; without this flag the refill could open one message box
    // for each result that finds no variable.
    refilling_ = true;
    for (const auto& result : cycle->measurement_results) {
        // The key must be stored before the picture is set, because apply_check reads it with
        // at().
        row_keys_[row] = result->key;
        insert_row(row, result->label);
        // Only a result that is both optional and disabled falls to the else branch; a mandatory
        // one that is disabled gets enabled here.
        if (result->enabled || !result->optional) {
            SetCellImage(row, variable_column, checked_picture());
            // Read after the check, which may have given the result its variable.
            SetItemText(row, variable_column, GetVariableText(row));
        } else {
            // set_picture changes the picture without the check-change path, so an unchecked row
            // leaves the operation alone and posts nothing.
            set_picture(row, variable_column, unchecked_picture());
        }
        SetItemText(row, name_column, probing::menu_text(result->label));
        ++row;
    }
    refilling_ = false;
    return GetItemCount() > 0;
}

// The pointer is borrowed from the cycle and owns nothing: use it at once and don't keep it across
// a change of the cycle. It is null for an unknown row, a missing cycle or a key the cycle doesn't
// have.
probing::measurement_result* CycleResultListCtrl::row_result(int row) const
{
    const auto key = row_keys_.find(row);
    const auto cycle = current_cycle();
    return key != row_keys_.end() && cycle ? cycle->find_measurement_result(key->second).get() : nullptr;
}

std::wstring CycleResultListCtrl::GetVariableText(int row) const
{
    const probing::measurement_result* result = row_result(row);
    return result && result->has_text_value() ? result->value.to_wstring() : std::wstring();
}

bool CycleResultListCtrl::listed(int row) const { return row_keys_.count(row) > 0; }

bool CycleResultListCtrl::apply_check(int row, bool checked)
{
    const auto operation = current_operation();
    if (!operation)
        return false;
    // at() throws for a row without a key, so this may be called for listed rows only.
    if (operation->set_meas_result_enabled(row_keys_.at(row), checked))
        return true;
    const probing::measurement_result* result = row_result(row);
    const auto cycle = current_cycle();
    const auto control = cycle ? cycle->cnc_definition() : nullptr;
    // The box explains one case: a check made outside a refill on a result that holds no variable.
    // A refused uncheck, or a refusal for a result that has a variable, passes silently.
    if (checked && !refilling_ && result && !result->has_text_value() && control)
        show_message_box(L"Torvane Probing",
                         utility::format(probing::translate_format(L"The result '%s' is not ticked: no variable of "
                                                                   L"this control's %s is left."),
                                         probing::translate(result->label), probing::variable_ranges_text(*control)),
                         MB_OK | MB_ICONWARNING);
    return false;
}

int CycleResultListCtrl::refused_check_picture(int row) const
{
    const probing::measurement_result* result = row_result(row);
    return result && result->optional ? unchecked_picture() : checked_picture();
}

void CycleResultListCtrl::check_applied(int row, bool checked)
{
    // Unchecking blanks the cell only; the result's value isn't touched here.
    SetItemText(row, variable_column, checked ? GetVariableText(row) : std::wstring());
    // Posted, not sent: the parent handles it when the message loop runs again. A refill with five
    // checked rows queues five of these.
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_PAGE_COMMAND, toolkit::code_results_changed, -1);
}

void CycleResultListCtrl::text_edited(int row, const std::wstring& text)
{
    const auto key = row_keys_.find(row);
    const auto operation = current_operation();
    // Three cases end here without a message: no operation, a row without a key, and a text the
    // operation accepted.
    if (!operation || key == row_keys_.end() || operation->set_meas_result_value(key->second, text))
        return;
    // A text that is no variable of the cycle's control: the cell shows the kept variable again.
    SetItemText(row, variable_column, GetVariableText(row));
    const auto cycle = current_cycle();
    const auto control = cycle ? cycle->cnc_definition() : nullptr;
    // The prefix picks the message: empty gives the general one with the expected form, non-empty
    // the one about the control's prefix. It can be non-empty only when there is a control, so
    // control->variable_prefix below needs no check of its own.
    const std::wstring prefix = control ? probing::variable_prefix_refusal(*control) : std::wstring();
    show_message_box(L"Torvane Probing",
                     prefix.empty()
                         ? utility::format(probing::translate_format(L"The variable \"%s\" is not taken: a variable "
                                                                     L"of this control is %s."),
                                           text, control ? probing::variable_form(*control) : std::wstring())
                         : utility::format(probing::translate_format(L"The variable \"%s\" is not taken: this "
                                                                     L"control's variable prefix \"%s\" makes no "
                                                                     L"variable."),
                                           text, control->variable_prefix),
                     MB_OK | MB_ICONWARNING);
}
