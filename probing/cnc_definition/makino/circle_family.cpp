/*
 * Holds what the Makino circle cycles have in common, from the parameter list to the NC output. A
 * circle_slots object points at the cycle's parameters; values travel from the circle geometry
 * into these slots and back, and the touch planning and the writers read them from there.
 * prepare_circle has to run before the writers, since it applies the output frame to the positions
 * they print. Slots that a given cycle lacks stay null, and several functions use this to tell
 * which blocks to write.
 */
#include "probing/cnc_definition/makino/circle_family.h"

#include "probing/cycle/height_checks.h"
#include "probing/geometry/circle.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/remachining_tool_offset.h"

namespace probing::makino_detail {

// Replaces the whole result list with 17 entries. Each has a matching case in
// write_circle_branch_and_results, so an entry added here needs one there as well.
void add_circle_results(probe_cycle& cycle)
{
    cycle.measurement_results = {
        makino::make_result_center_x_setpoint(),    makino::make_result_center_y_setpoint(),
        makino::make_result_center_x_actual(),      makino::make_result_center_y_actual(),
        makino::make_result_center_x_deviation(),   makino::make_result_center_y_deviation(),
        cycle::make_result_diameter_setpoint(),     makino::make_result_diameter_x_actual(),
        makino::make_result_diameter_y_actual(),    makino::make_result_diameter_x_deviation(),
        makino::make_result_diameter_y_deviation(), makino::make_result_center_x_machine(),
        makino::make_result_center_y_machine(),     makino::make_result_dir_x_plus(),
        makino::make_result_dir_x_minus(),          makino::make_result_dir_y_plus(),
        makino::make_result_dir_y_minus(),
    };
}

// Each parameter is kept both in its slot and in the cycle's list, so an edit through the list is
// seen through the slot. The three slots are filled together, which lets write_circle_updates test
// work_offset alone before it uses the setpoints.
void add_circle_datum_parameters(probe_cycle& cycle, circle_slots& slots)
{
    slots.work_offset = make_work_offset(cycle.cnc_definition());
    cycle.parameters.push_back(slots.work_offset);
    slots.datum_setpoint_x = makino::make_parameter_datum_setpoint_x(makino::datum_setpoint_x_image,
                                                                     makino::angle_setpoint_x_text);
    cycle.parameters.push_back(slots.datum_setpoint_x);
    slots.datum_setpoint_y = makino::make_parameter_datum_setpoint_y(makino::datum_setpoint_y_image,
                                                                     makino::angle_setpoint_y_text);
    cycle.parameters.push_back(slots.datum_setpoint_y);
}

bool is_outside_circle(const probe_cycle& cycle)
{
    return cycle.strategy().first == measure_type::circle_od;
}

bool circle_keep_down(const probe_cycle& cycle, const circle_slots& slots)
{
    // The null test must come before integer reads the slot, as not every cycle has this
    // parameter. An outside circle answers false whatever the parameter says.
    return !is_outside_circle(cycle) && slots.keep_down && integer(slots.keep_down) == 1;
}

void circle_to_parameters(const probe_cycle& cycle, const circle_slots& slots)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    // With another kind of geometry, or none, the slots keep their values.
    if (!circle)
        return;
    set(slots.x, circle->center_x());
    set(slots.y, circle->center_y());
    move_heights(slots.measuring_height, slots.clearance_height, circle->center_z());
    set(slots.diameter, circle->diameter());
}

void parameters_to_circle(const probe_cycle& cycle, const circle_slots& slots)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    circle->center.set_x(slots.x->value);
    circle->center.set_y(slots.y->value);
    // The entered size is stored as a difference and diameter_actual stays untouched: an actual
    // diameter of 50 and an entry of 50.2 give a relative part of 0.2.
    circle->diameter_relative = real(slots.diameter) - circle->diameter_actual;
    circle->center.set_z(slots.measuring_height->value);
}

void circle_input(const probe_cycle& cycle, const circle_slots& slots, int id)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    // Writes back just the field that was edited. The cases repeat the assignments of
    // parameters_to_circle, so the two must be changed together; an id without a case, such as one
    // for a height the circle does not store, changes nothing.
    switch (id) {
    case 0: circle->center.set_x(slots.x->value); break;
    case 1: circle->center.set_y(slots.y->value); break;
    case 9: circle->center.set_z(slots.measuring_height->value); break;
    case 20: circle->diameter_relative = real(slots.diameter) - circle->diameter_actual; break;
    default: break;
    }
}

bool circle_touches(const probe_cycle& cycle, const circle_slots& slots, toolpath& path,
                    const std::vector<double>& angles)
{
    // Checked before any path is planned, so a clearance that fails the test leaves the toolpath
    // as it was.
    if (!clearance_above(slots.measuring_height, slots.clearance_height))
        return false;
    // The result is not examined here, so planning carries on after the note.
    cycle::note_size_not_above_zero(slots.diameter);
    const double r = probe_radius(cycle);
    const bool outside = is_outside_circle(cycle);
    // An outside circle uses the safety distance even when that parameter is disabled. With a
    // distance of 5 and a probe radius of 3 the approach is 8. An inside circle with the parameter
    // disabled takes 0.49 of the diameter: 19.6 for a diameter of 40, just under the radius of 20.
    const double approach = outside || slots.safety_distance->enabled ? real(slots.safety_distance) + r
                                                                       : 0.49 * real(slots.diameter);
    return path.measure_circle({real(slots.x), real(slots.y), real(slots.measuring_height)}, real(slots.diameter),
                               angles, approach, real(slots.clearance_height) + r, circle_keep_down(cycle, slots),
                               outside, true, false);
}

post_frame prepare_circle(probe_cycle& cycle, const circle_slots& slots)
{
    if (slots.tool_offset)
        cycle::set_remachining_tool_offset(cycle.validation, slots.tool_offset, true);
    const post_frame frame = cycle.output_frame();
    // The slots are shared pointers to the cycle's own parameters, so the points and setpoints
    // handled here are the ones the writers format later.
    cycle::move_point(frame, slots.x, slots.y, {slots.measuring_height, slots.clearance_height});
    cycle::place(frame, slots.datum_setpoint_x, slots.datum_setpoint_y);
    return frame;
}

void write_circle_updates(probe_nci_writer& writer, const circle_slots& slots)
{
    const double d = real(slots.diameter);
    // The diameter is measured separately along X and Y, so axis 0 and axis 1 each get their own
    // variable but share the nominal diameter.
    write_tool_offset_updates(writer, slots.upper_tolerance, slots.lower_tolerance, slots.tool_offset,
                              {{0, makino::variable_122(), d}, {1, makino::variable_123(), d}});
    // One enabled setpoint is enough for the update; with both disabled no offset block is
    // written. The empty last argument is a null Z, which leaves the Z word out.
    if (slots.work_offset && (slots.datum_setpoint_x->enabled || slots.datum_setpoint_y->enabled))
        makino::write_work_offset_update(writer, slots.work_offset->value, slots.datum_setpoint_x->value,
                                         slots.datum_setpoint_y->value, {});
}

void write_circle_branch_and_results(probe_cycle& cycle, probe_nci_writer& writer, const circle_slots& slots)
{
    const double d = real(slots.diameter);
    // Only the branch depends on this test; the result lines below are written either way. The
    // nominal is passed twice, once for each measured diameter.
    if (branch_applies(cycle, slots.upper_tolerance, slots.lower_tolerance))
        write_tolerance_branch(cycle, writer,
                               joined_conditions(writer, is_outside_circle(cycle), d, d, real(slots.lower_tolerance),
                                                 real(slots.upper_tolerance)));
    // Maps a result id to the text printed for it. Setpoints are known now and become formatted
    // numbers, while actual values are variable names the control fills in when it measures. A
    // deviation joins the two: id 6 is built from variable_120 and the formatted X setpoint.
    // Centre values use the coordinate format and diameters the real format.
    makino_detail::write_result_lines(cycle, writer, [&](int id) -> std::wstring {
        const std::wstring x = writer.format_value(slots.x->value, format_coordinate);
        const std::wstring y = writer.format_value(slots.y->value, format_coordinate);
        const std::wstring diameter = writer.format_value(slots.diameter->value, format_real);
        switch (id) {
        case 4: return x;
        case 5: return makino::variable_120();
        case 6: return deviation(makino::variable_120(), x);
        case 7: return makino::variable_124();
        case 8: return y;
        case 9: return makino::variable_121();
        case 10: return deviation(makino::variable_121(), y);
        case 11: return makino::variable_125();
        case 15: return diameter;
        case 29: return makino::variable_128();
        case 30: return makino::variable_129();
        case 31: return makino::variable_130();
        case 32: return makino::variable_131();
        case 33: return makino::variable_122();
        case 34: return makino::variable_123();
        case 35: return deviation(makino::variable_122(), diameter);
        case 36: return deviation(makino::variable_123(), diameter);
        // Reached by an id that add_circle_results does not list.
        default: return unsupported_variable;
        }
    });
}

}  // namespace probing::makino_detail
