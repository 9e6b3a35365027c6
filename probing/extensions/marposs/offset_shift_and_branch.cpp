/*
 * Adds the datum parameters to a cycle and hands the controller the values for the work-offset
 * shift and the tolerance branch. Both shift writers read the parameters' active values, return
 * silently when a needed one is null or the cycle has no controller, and otherwise pass formatted
 * axis words on, leaving the block's syntax to the controller. The tolerance branch compares the
 * measured size error with plus and minus the tolerance, using the variable name that the
 * controller family dictates.
 */
#include "probing/extensions/marposs/offset_shift_and_branch.h"

#include "utility/vector_2d.h"
#include "probing/cnc_definition/base.h"
#include "probing/cycle_values.h"
#include "probing/lathe/parameters.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/marposs/macro_writer.h"

#include <cmath>

namespace probing::third_party::marposs {

namespace {

bool any_action(const cycle::validation_block& block)
{
    // An empty block counts as having no action, the same as one whose entries all continue.
    for (const auto& entry : block.entries)
        if (entry.action != cycle::continue_action)
            return true;
    return false;
}

}  // namespace

cycle::parameter_ptr make_work_offset_parameter(const probe_cycle& cycle)
{
    // Without a controller the parameter is still built, with no options and a null default.
    const cnc_definition_ptr controller = cycle.cnc_definition();
    return lathe::make_parameter_work_offset(
        L"workoffset_generic_image", L"workoffset_generic_text",
        controller ? controller->work_offsets : std::vector<cycle::parameter_option>{},
        controller ? controller->default_work_offset : value());
}

void make_datum_parameters(probe_cycle& cycle, cycle::parameter_ptr& work_offset,
                           cycle::parameter_ptr& datum_setpoint)
{
    work_offset = make_work_offset_parameter(cycle);
    datum_setpoint =
        lathe::make_parameter_datum_setpoint(L"datum_setpoint_generic_image", L"datum_setpoint_generic_text");
    // The list and the caller's two handles refer to the same parameters; the work offset stands
    // before its setpoint.
    cycle.parameters.push_back(work_offset);
    cycle.parameters.push_back(datum_setpoint);
}

void write_work_offset_shift(const probe_cycle& cycle, const cycle::parameter_ptr& work_offset,
                             const cycle::parameter_ptr& datum_setpoint, probe_nci_writer& writer, char axis)
{
    const value offset = cycle::active_value(work_offset);
    const value setpoint = cycle::active_value(datum_setpoint);
    const cnc_definition_ptr controller = cycle.cnc_definition();
    // The negated comparison refuses a NaN setpoint along with a zero one, while -0.05 passes
    // because its absolute value is compared.
    if (offset.is_null() || setpoint.is_null() || !(std::fabs(setpoint.to_double()) > 1e-9) || !controller)
        return;
    // With axis 0 this list stays empty and the controller is still asked for the shift.
    cycle::macro_arguments axes;
    if (axis != 0)
        cycle::add_macro_argument(axes, axis, writer.number_formats.format(setpoint.to_wstring(), 2));
    controller->output_work_offset_shift(writer, true, offset, axes);
}

void write_work_offset_shift_xy(const probe_cycle& cycle, const cycle::parameter_ptr& work_offset,
                                const cycle::parameter_ptr& datum_setpoint_x,
                                const cycle::parameter_ptr& datum_setpoint_y, probe_nci_writer& writer)
{
    const value offset = cycle::active_value(work_offset);
    const value sx = cycle::active_value(datum_setpoint_x);
    const value sy = cycle::active_value(datum_setpoint_y);
    const cnc_definition_ptr controller = cycle.cnc_definition();
    if (offset.is_null() || (sx.is_null() && sy.is_null()) || !controller)
        return;
    // The pair is turned as one vector because the frame can carry a setpoint from one axis to the
    // other. With X 0.5 and Y unused, a quarter turn leaves the whole 0.5 on Y, so the words are
    // chosen from the turned components, and the 1e-9 limit drops the rounding residue on X.
    const utility::vector_2d shift =
        cycle.output_frame().vector({sx.is_null() ? 0.0 : sx.to_double(), sy.is_null() ? 0.0 : sy.to_double()});
    cycle::macro_arguments axes;
    if (std::fabs(shift.x()) > 1e-9)
        cycle::add_macro_argument(axes, 'X', writer.number_formats.format(value(shift.x()).to_wstring(), 2));
    if (std::fabs(shift.y()) > 1e-9)
        cycle::add_macro_argument(axes, 'Y', writer.number_formats.format(value(shift.y()).to_wstring(), 2));
    // Two setpoints of 0 still reach this call without axis words, whereas write_work_offset_shift
    // returns early on a zero setpoint.
    controller->output_work_offset_shift(writer, true, offset, axes);
}

void write_tolerance_branch(probe_cycle& cycle, const cycle::parameter_ptr& tool_tolerance_zone_value,
                            lathe::LatheMacroOutput& ctx)
{
    const cnc_definition_ptr controller = cycle.cnc_definition();
    if (!any_action(cycle.validation) || !cycle.validation.active || !tool_tolerance_zone_value || !controller)
        return;
    // The writer is dereferenced without a test, so ctx must carry one whenever the conditions
    // above hold.
    probe_nci_writer& writer = *ctx.writer;
    // A tolerance of 0.05 on controller family 0 gives conditions of the form [#143 GT 0.05] and
    // [#143 LT -0.05]; an error exactly on either limit meets neither.
    const double t = cycle::real(tool_tolerance_zone_value);
    const std::wstring upper = writer.number_formats.format(value(t).to_wstring(), 4);
    const std::wstring lower = writer.number_formats.format(value(-t).to_wstring(), 4);
    const std::wstring size_error = machine_variable(ctx, 143);
    controller->output_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number, cycle.validation,
                                        L"[" + size_error + L" GT " + upper + L"]",
                                        L"[" + size_error + L" LT " + lower + L"]");
}

}  // namespace probing::third_party::marposs
