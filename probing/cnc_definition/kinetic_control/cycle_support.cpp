/*
 * Provides the steps from which the measuring cycles are assembled: filling the parameter list,
 * and writing the moves, call line, datum shift and tolerance branch. The append functions create
 * parameters and store each one both in the cycle's list and in the caller's pointer, so an edit
 * made through one is seen through the other. The output functions read those pointers and treat a
 * missing one as a feature the cycle does not have. Text that depends on the controller is left to
 * the cycle's controller definition, and is skipped if there is none.
 */
#include "probing/cnc_definition/kinetic_control/cycle_support.h"

#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/kinetic_control/parameters.h"
#include "probing/cnc_definition/kinetic_control/writers.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "utility/vector_2d.h"

#include <cmath>

namespace probing::cnc_definition::kinetic_control {

// Callers may pass a null pointer, as the work offset is outside the datum category, and test the
// result with is_null.
utility::variant argument_value(const parameter_ptr& p)
{
    return cycle::active_value(p);
}

// Compares the keys and not the objects, so a cycle's own copy of the category counts as datum
// too.
bool is_datum(const probe_cycle& cycle)
{
    return cycle.category.key == CycleCategory::datum().key;
}

// Decides in one place whether the subroutine makes the approach; toolpath, subroutine name, moves
// and call words must agree on it. Outside, the pointer is not looked at; inside, a missing or
// disabled safety distance means no approach.
bool approaches(bool outside, const parameter_ptr& safety_distance)
{
    return outside || (safety_distance && safety_distance->enabled);
}

void set_sections(probe_cycle& cycle)
{
    cycle.offers_suppress_probe = true;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.tool_list_shown = cycle.results_shown = cycle.validation_shown = false;
}

void append_motion_parameters(probe_cycle& cycle, bool optional_safety, parameter_ptr& meas_height,
                              parameter_ptr& safety_distance, parameter_ptr& clearance_height,
                              parameter_ptr& probe_overtravel, parameter_ptr& print_data)
{
    meas_height = make_parameter_meas_height(L"IDB_TCH_measuring_height_generic", L"measuring-height-generic");
    safety_distance =
        make_parameter_safety_distance(L"IDB_TCH_safety_distance_generic", L"safety-distance-generic", optional_safety);
    clearance_height = make_parameter_clearance_height(L"IDB_TCH_clearance_height_generic", L"clearance-height-generic");
    probe_overtravel = make_parameter_probe_overtravel(L"IDB_TCH_probe_overtravel_distance_generic",
                                                       L"probe-overtravel-distance-generic", 0.0);
    print_data = make_parameter_print_data(L"", L"");
    // The order in this list is the order in the cycle's parameters, which may differ from the
    // order of the function's arguments.
    for (const parameter_ptr& p : {meas_height, safety_distance, clearance_height, probe_overtravel, print_data})
        cycle.parameters.push_back(p);
}

namespace {

// The controller's work-offset choices and default.
parameter_ptr work_offset_parameter(const cnc_definition_ptr& definition)
{
    // Without a controller definition the parameter is still created, with no choices and a null
    // default.
    return make_parameter_work_offset(L"IDB_TCH_workoffset_generic", L"workoffset-generic",
                                      definition ? definition->work_offsets : std::vector<cycle::parameter_option>{},
                                      definition ? definition->default_work_offset : utility::variant());
}

}  // namespace

void append_datum_parameters(probe_cycle& cycle, const cnc_definition_ptr& definition, const wchar_t* setpoint_image,
                             parameter_ptr& work_offset, parameter_ptr& datum_setpoint)
{
    // Cleared first, so that a cycle outside the datum category is left with null pointers and not
    // with parameters of an earlier call. The output functions rely on this to leave out the
    // shift.
    work_offset = datum_setpoint = nullptr;
    if (!is_datum(cycle))
        return;
    work_offset = work_offset_parameter(definition);
    datum_setpoint = make_parameter_datum_setpoint(setpoint_image, L"datum-setpoint-generic");
    cycle.parameters.push_back(work_offset);
    cycle.parameters.push_back(datum_setpoint);
}

void append_datum_xy_parameters(probe_cycle& cycle, const cnc_definition_ptr& definition, parameter_ptr& work_offset,
                                parameter_ptr& datum_setpoint_x, parameter_ptr& datum_setpoint_y)
{
    // As in append_datum_parameters, the pointers are cleared before the category is tested, and
    // stay null for other categories.
    work_offset = datum_setpoint_x = datum_setpoint_y = nullptr;
    if (!is_datum(cycle))
        return;
    work_offset = work_offset_parameter(definition);
    datum_setpoint_x = make_parameter_datum_setpoint_x(L"IDB_TCH_datum_setpoint_x_generic", L"datum-setpoint-x-generic");
    datum_setpoint_y = make_parameter_datum_setpoint_y(L"IDB_TCH_datum_setpoint_y_generic", L"datum-setpoint-y-generic");
    for (const parameter_ptr& p : {work_offset, datum_setpoint_x, datum_setpoint_y})
        cycle.parameters.push_back(p);
}

// The position is written only if the caller asks for it with a non-null pointer; the answer is
// false in either case. The measuring height serves as Z.
bool feature_position(const parameter_ptr& x, const parameter_ptr& y, const parameter_ptr& measuring,
                      utility::vector_3d* position)
{
    if (position)
        *position = utility::vector_3d(real(x), real(y), real(measuring));
    return false;
}

// X and Y are the same in all moves, so the tool is lowered and raised straight along Z. With
// clearance 10 and lowered height -8 it goes to 10, then to -8, measures and returns to 10. With a
// null lowered height it goes to 10 and measures from there, and no return is needed. The probe is
// switched on before the first move and off after the last.
void write_measuring_moves(const probe_cycle& cycle, probe_nci_writer& writer, bool probe_on, bool probe_off,
                           const approach& start, const std::function<void()>& measuring_line)
{
    const utility::variant feed = cycle.operation_tool.feedrate_transitioning;
    write_probe_on(writer, probe_on);
    write_protected_move(writer, start.x, start.y, start.clearance, feed);
    if (!start.lowered.is_null())
        write_protected_move(writer, start.x, start.y, start.lowered, feed);
    measuring_line();
    if (!start.lowered.is_null())
        write_protected_move(writer, start.x, start.y, start.clearance, feed);
    write_probe_off(writer, probe_off);
}

// A null offset means that no shift is wanted. The controller's answer is not used, so one that
// declines the shift, as heidenhain_style does, simply adds no text.
void write_datum_shift(const probe_cycle& cycle, probe_nci_writer& writer, const utility::variant& work_offset,
                       const cycle::macro_arguments& words)
{
    if (work_offset.is_null())
        return;
    if (const cnc_definition_ptr controller = cycle.cnc_definition())
        controller->output_work_offset_shift(writer, false, work_offset, words);
}

void write_setpoint_shift(const probe_cycle& cycle, probe_nci_writer& writer, const parameter_ptr& work_offset,
                          const parameter_ptr& datum_setpoint_x, const parameter_ptr& datum_setpoint_y)
{
    const utility::variant offset = argument_value(work_offset);
    const utility::variant x = argument_value(datum_setpoint_x);
    const utility::variant y = argument_value(datum_setpoint_y);
    // A shift needs an offset and at least one setpoint; if just one setpoint is active, the other
    // counts as 0.
    if (offset.is_null() || (x.is_null() && y.is_null()))
        return;
    // The setpoints are turned into the output frame as one vector, since in a rotated frame a
    // setpoint in X alone can need a word in Y as well.
    const utility::vector_2d shift =
        cycle.output_frame().vector({x.is_null() ? 0.0 : x.to_double(), y.is_null() ? 0.0 : y.to_double()});
    cycle::macro_arguments words;
    // Rounding in the rotation can leave a tiny remainder in place of zero, so a component up to
    // 1e-9 in size gets no word. If both are that small, the shift is still requested, with an
    // empty word list.
    if (std::fabs(shift.x()) > 1e-9)
        words.push_back({L'X', shift.x()});
    if (std::fabs(shift.y()) > 1e-9)
        words.push_back({L'Y', shift.y()});
    write_datum_shift(cycle, writer, offset, words);
}

// Fixes the order of the words after the cycle's own ones and ends the line, so everything else
// that belongs to the call must be written before it.
void write_call_tail(probe_nci_writer& writer, const call_tail& tail)
{
    write_z_argument(writer, tail.depth);
    write_overtravel_argument(writer, tail.overtravel);
    write_safety_distance_argument(writer, tail.safety);
    write_second_tolerance_argument(writer, tail.second_tolerance);
    write_tolerance_argument(writer, tail.tolerance);
    write_work_offset_argument(writer, tail.work_offset);
    write_print_data_argument(writer, tail.print_data);
    write_feed_argument(writer, tail.feed);
    writer.end_line();
}

// The tail is a copy, so the caller has to use the returned one. With measuring height -5,
// effective radius 3 and safety 5, the depth becomes -8 and the safety word 5 outside or -5
// inside; the sign tells the two sides apart. Without an approach, all three fields keep the
// values they came with.
call_tail with_approach(const probe_cycle& cycle, call_tail tail, bool outside, const parameter_ptr& safety_distance,
                        const parameter_ptr& meas_height, double safety)
{
    if (approaches(outside, safety_distance)) {
        tail.depth = real(meas_height) - cycle.operation_tool.effective_radius();
        tail.safety = outside ? safety : -safety;
        tail.feed = cycle.operation_tool.feedrate_transitioning;
    }
    return tail;
}

void write_tolerance_branch(probe_cycle& cycle, probe_nci_writer& writer, const std::wstring& variable,
                            const parameter_ptr& tolerance, bool scrap_below)
{
    // A cycle may have no tolerance parameter, so the pointer is tested before its value is read
    // below.
    if (!tolerance || !writes_branch(cycle.validation))
        return;
    const cnc_definition_ptr controller = cycle.cnc_definition();
    if (!controller)
        return;
    const std::wstring t = writer.format_value(tolerance->value, 4);
    // The limits lie symmetrically about zero, so the variable must hold a deviation and not a
    // size. A tolerance of 0.05 on #143 tests for less than -0.05 and for greater than 0.05; a
    // deviation equal to a limit meets neither condition.
    const std::wstring m = writer.format_value(-tolerance->value.to_double(), 4);
    const auto condition = [&](const wchar_t* comparison, const std::wstring& limit) {
        return L"[" + variable + L" " + comparison + L" " + limit + L"]";
    };
    const std::wstring below = condition(L"LT", m);
    const std::wstring above = condition(L"GT", t);
    // Both conditions are passed in either case and scrap_below only swaps them. The controller
    // takes the first and the second as different arguments, so the order decides which side of
    // the tolerance gets which branch.
    controller->output_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number, cycle.validation,
                                        scrap_below ? below : above, scrap_below ? above : below);
}

}  // namespace probing::cnc_definition::kinetic_control
