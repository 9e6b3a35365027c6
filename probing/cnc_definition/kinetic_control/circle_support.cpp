/*
 * Carries out the work common to cycles that measure a circle by touching it at several angles. A
 * cycle first calls begin_circle_parameters, may add parameters of its own, and then calls
 * append_circle_parameters; both fill the same circle_parameters object and the cycle's list. The
 * geometry functions copy values between those parameters and a picked circle, and circle_toolpath
 * and write_circle_output read them to produce the moves and the NC text. Both outputs use the
 * same choice between approaching from a safety distance and staying down in the hole.
 */
#include "probing/cnc_definition/kinetic_control/circle_support.h"

#include "probing/cnc_definition/kinetic_control/cycle_support.h"
#include "probing/cnc_definition/kinetic_control/parameters.h"
#include "probing/cnc_definition/kinetic_control/writers.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/circle.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition::kinetic_control {

// Replaces the whole list. Its order is setpoints, actual values and deviations, each as X, Y and
// diameter, followed by the position error and the flags; write_circle_output hands the list on in
// this order.
void set_circle_results(probe_cycle& cycle)
{
    cycle.measurement_results = {
        cycle::make_result_center_x_setpoint(),   cycle::make_result_center_y_setpoint(),
        cycle::make_result_diameter_setpoint(),   cycle::make_result_center_x_actual(),
        cycle::make_result_center_y_actual(),     cycle::make_result_diameter_actual(),
        cycle::make_result_center_x_deviation(),  cycle::make_result_center_y_deviation(),
        cycle::make_result_diameter_deviation(),  cycle::make_result_position_error(),
        cycle::make_result_metal_condition(),     cycle::make_result_out_of_tolerance(),
        cycle::make_result_probe_error(),
    };
}

// Assigns the parameter list instead of adding to it, so it must run before anything is appended.
// The program and side go into the help keys: "O9814" inside gives "IDB_TCH_O9814_inside_x_axis"
// for the picture and "O9814-inside-x-axis" for the text.
void begin_circle_parameters(probe_cycle& cycle, circle_parameters& p, const std::wstring& program, bool outside)
{
    const std::wstring side = outside ? L"outside" : L"inside";
    const std::wstring image = L"IDB_TCH_" + program + L"_" + side + L"_";
    const std::wstring text = program + L"-" + side + L"-";
    set_sections(cycle);
    set_circle_results(cycle);
    p.x_axis = make_parameter_x_axis(image + L"x_axis", text + L"x-axis");
    p.y_axis = make_parameter_y_axis(image + L"y_axis", text + L"y-axis");
    p.diameter = make_parameter_diameter(image + L"diameter", text + L"diameter");
    cycle.parameters = {p.x_axis, p.y_axis, p.diameter};
}

void append_circle_parameters(probe_cycle& cycle, circle_parameters& p, const cnc_definition_ptr& definition,
                              bool outside)
{
    // The safety distance is optional only inside, where leaving it off selects measuring without
    // an approach. Outside, the approach is used in any case.
    append_motion_parameters(cycle, !outside, p.meas_height, p.safety_distance, p.clearance_height,
                             p.probe_overtravel, p.print_data);
    // Outside the datum category these three pointers stay null and nothing is added to the list,
    // so the tolerances then follow the motion parameters directly.
    append_datum_xy_parameters(cycle, definition, p.work_offset, p.datum_setpoint_x, p.datum_setpoint_y);
    p.tool_tolerance_zone_value = make_parameter_tool_tolerance_zone_value(L"", L"");
    p.width_tolerance = make_parameter_width_tolerance(L"", L"");
    cycle.parameters.push_back(p.tool_tolerance_zone_value);
    cycle.parameters.push_back(p.width_tolerance);
}

void circle_to_parameters(probe_cycle& cycle, const circle_parameters& p)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    set(p.x_axis, circle->center_x());
    set(p.y_axis, circle->center_y());
    // The circle's Z concerns both heights, so they go through move_heights together and not
    // through set one by one.
    move_heights(p.meas_height, p.clearance_height, circle->center_z());
    set(p.diameter, circle->diameter());
}

// The reverse of circle_to_parameters. The circle lies at the measuring height; the clearance
// height has no counterpart in the geometry and is not written back.
void parameters_to_circle(probe_cycle& cycle, const circle_parameters& p)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    circle->center.set_x(p.x_axis->value);
    circle->center.set_y(p.y_axis->value);
    circle->set_diameter(p.diameter->value);
    circle->center.set_z(p.meas_height->value);
}

// Updates just the property that belongs to the edited parameter, so the rest of the circle keeps
// its values. Ids without a case leave the circle unchanged.
void parameter_to_circle(probe_cycle& cycle, const circle_parameters& p, int id)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    switch (id) {
    case 10: circle->center.set_z(p.meas_height->value); break;
    case 18: circle->center.set_x(p.x_axis->value); break;
    case 19: circle->center.set_y(p.y_axis->value); break;
    case 27: circle->set_diameter(p.diameter->value); break;
    default: break;
    }
}

bool circle_toolpath(const probe_cycle& cycle, const circle_parameters& p, bool outside, toolpath& path,
                     const std::vector<double>& angles)
{
    if (!clearance_above(p.meas_height, p.clearance_height))
        return false;
    const double r = cycle.operation_tool.effective_radius();
    const bool stay_down = !approaches(outside, p.safety_distance);
    // Staying down with a diameter of 50 gives 24.5, just short of the radius of 25. With an
    // approach, a safety distance of 5 and an effective radius of 3 give 8.
    const double approach = stay_down ? 0.49 * real(p.diameter) : real(p.safety_distance) + r;
    // This only notes a size that is not above zero; the path is still requested afterwards.
    cycle::note_size_not_above_zero(p.diameter);
    return path.measure_circle({real(p.x_axis), real(p.y_axis), real(p.meas_height)}, real(p.diameter), angles,
                               approach, real(p.clearance_height) + r, stay_down, outside, true, false);
}

void write_circle_output(probe_cycle& cycle, const circle_parameters& p, bool outside, probe_nci_writer& writer,
                         bool probe_on, bool probe_off, const std::wstring& stem, double safety,
                         const std::function<void()>& head)
{
    // The height of the tool's reference point when measuring: a measuring height of -5 and an
    // effective radius of 3 give -8.
    const double lowered = real(p.meas_height) - cycle.operation_tool.effective_radius();
    const bool approach = approaches(outside, p.safety_distance);
    call_tail tail;
    tail.overtravel = argument_value(p.probe_overtravel);
    tail.second_tolerance = argument_value(p.tool_tolerance_zone_value);
    tail.tolerance = argument_value(p.width_tolerance);
    tail.work_offset = argument_value(p.work_offset);
    tail.print_data = argument_value(p.print_data);
    // Adds depth, safety distance and feed to the tail if the cycle approaches, and otherwise
    // returns it as filled so far.
    tail = with_approach(cycle, tail, outside, p.safety_distance, p.meas_height, safety);
    const std::wstring name = stem + (outside ? L"-boss" : approach ? L"-hole-with-island" : L"-hole");
    // With an approach the lowered height is left null: the machine stays at clearance and the
    // call carries the depth. Without one, the machine is lowered before the call and raised after
    // it. The callback writes one call line, in which the cycle's own words from head stand
    // between the subroutine name and the diameter.
    write_measuring_moves(cycle, writer, probe_on, probe_off,
                          {real(p.x_axis), real(p.y_axis), real(p.clearance_height),
                           approach ? utility::variant() : utility::variant(lowered)},
                          [&] {
                              writer.write_sequence_number();
                              write_subroutine_call(writer, name);
                              head();
                              write_size_argument(writer, p.diameter->value);
                              write_call_tail(writer, tail);
                          });
    write_setpoint_shift(cycle, writer, p.work_offset, p.datum_setpoint_x, p.datum_setpoint_y);
    // For a boss the comparison below the lower limit is passed first, for a hole the one above
    // the upper limit.
    write_tolerance_branch(cycle, writer, L"#143", p.tool_tolerance_zone_value, outside);
    write_result_variables(writer, cycle.measurement_results, utility::variant(), false);
}

}  // namespace probing::cnc_definition::kinetic_control
