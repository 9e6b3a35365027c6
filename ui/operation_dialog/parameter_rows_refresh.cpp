/*
 * Pairs rows with the cycle's parameters by index and writes each parameter's value and state into
 * the controls of its row. Nothing is moved here; the returned flags leave that to the caller.
 */
#include "ui/operation_dialog/parameter_rows_refresh.h"

#include "probing/probe_cycle.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/parameter_field.h"
#include "ui/toolkit/static_controls.h"

#include <algorithm>

parameter_rows_refreshed refresh_parameter_rows(std::vector<std::unique_ptr<ParameterField>>& rows,
                                                const probing::probe_cycle& cycle)
{
    parameter_rows_refreshed result;
    // Rows beyond the shorter list are left untouched: with 5 rows and 3 parameters, rows 3 and 4
    // keep their old state.
    const std::size_t count = std::min(rows.size(), cycle.parameters.size());
    for (std::size_t i = 0; i < count; ++i) {
        ParameterField& row = *rows[i];
        const probing::cycle::parameter& parameter = *cycle.parameters[i];
        result.additional = result.additional || row.additional_flag;
        row.SetValue(parameter.value);
        if (row.on_off)
            row.on_off->SetCheck(parameter.enabled ? BST_CHECKED : BST_UNCHECKED);
        if (row.input)
            row.input->EnableWindow(parameter.enabled);
        if (row.automatic_text)
            row.automatic_text->EnableWindow(parameter.enabled);
        row.visible_flag = parameter.visible;
        if (row.automatic_text && row.input) {
            if (parameter.automatic) {
                row.input->ShowWindow(SW_HIDE);
                row.automatic_text->ShowWindow(SW_SHOW);
                // Must come after the EnableWindow above, which has just enabled the input of an
                // enabled parameter; the hidden input of an automatic one has to end up disabled.
                row.input->EnableWindow(FALSE);
            } else {
                row.input->ShowWindow(SW_SHOW);
                row.automatic_text->ShowWindow(SW_HIDE);
            }
        }
        row.switchable = parameter.optional;
        if (row.on_off) {
            // Reads the window's own style bit, because IsWindowVisible is also false while a
            // parent is hidden and would then report a change for every optional row.
            const bool check_shown = row.on_off->m_hWnd && (row.on_off->GetStyle() & WS_VISIBLE) != 0;
            if (check_shown != parameter.optional) {
                row.on_off->ShowWindow(parameter.optional ? SW_SHOW : SW_HIDE);
                result.relayout = true;
            }
        }
    }
    return result;
}
