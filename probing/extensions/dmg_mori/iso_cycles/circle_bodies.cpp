/*
 * Carries out the work of the circle cycles as free functions over a cycle and its set of handles.
 * build_circle_parameters() must run first; the category decides whether it fills the inspection
 * handles or the work offset and setpoints, and the output code later tests handles to decide
 * which words to write. prepare_circle() changes the position parameters in place, and
 * write_circle_output() reads them from the same handles.
 */
#include "probing/extensions/dmg_mori/iso_cycles/circle_bodies.h"

#include "probing/cycle_values.h"
#include "utility/vector_2d.h"
#include "probing/cnc_definition/makino/cycle_support.h"
#include "probing/geometry/circle.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/remachining_tool_offset.h"
#include "probing/rework_tool_parameter.h"
#include "probing/extensions/dmg_mori/iso_cycles/cycle_support.h"
#include "probing/extensions/dmg_mori/parameters.h"

#include <cmath>

namespace probing::third_party::dmg_mori::iso_cycles::detail {

bool is_outside_circle(const probe_cycle& cycle)
{
    // Every strategy other than circle_od is treated as a bore by the functions below.
    return cycle.strategy().first == measure_type::circle_od;
}

// Handles that belong to the other category are not touched, so in a fresh set they stay null.
// write_circle_output() relies on that to leave out W for an inspection and Q for a datum cycle.
void build_circle_parameters(probe_cycle& cycle, circle_handles& slots, bool safety_first)
{
    set_sections(cycle, false);
    cycle.measurement_results.clear();
    slots.x = make_parameter_x_axis();
    slots.y = make_parameter_y_axis();
    slots.diameter = make_parameter_diameter();
    slots.measuring_height = make_parameter_meas_height();
    slots.clearance_height = make_parameter_clearance_height();
    // Optional for a bore only, because circle_toolpath() has a fallback there; for a boss it
    // always uses this distance.
    slots.safety_distance = make_parameter_safety_distance(!is_outside_circle(cycle));
    slots.measurement_strategy = make_parameter_measurement_strategy();
    // Assigned rather than appended, so building again starts from a new list.
    cycle.parameters = {slots.x, slots.y, slots.diameter, slots.measuring_height};
    if (safety_first)
        cycle.parameters.insert(cycle.parameters.end(), {slots.safety_distance, slots.clearance_height});
    else
        cycle.parameters.insert(cycle.parameters.end(), {slots.clearance_height, slots.safety_distance});
    cycle.parameters.push_back(slots.measurement_strategy);
    if (is_inspection(cycle)) {
        add_inspection_rows(cycle, slots.position_tolerance, slots.upper_tolerance, slots.lower_tolerance,
                            slots.tool_offset, slots.feedback);
    } else {
        slots.work_offset = make_work_offset(cycle);
        slots.datum_setpoint_x = make_parameter_datum_setpoint_x();
        slots.datum_setpoint_y = make_parameter_datum_setpoint_y();
        cycle.parameters.insert(cycle.parameters.end(),
                                {slots.work_offset, slots.datum_setpoint_x, slots.datum_setpoint_y});
    }
}

void circle_parameter_input(probe_cycle& cycle, const circle_handles& slots, int id)
{
    // Returns before the geometry is looked at, since this id changes the tool selection and not
    // the circle.
    if (id == 32) {
        probing::clear_tool_list_tool(cycle);
        return;
    }
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    // The measuring height doubles as the Z of the circle's centre, so id 11 moves the circle up
    // or down.
    switch (id) {
    case 0: circle->center.set_x(slots.x->value); break;
    case 1: circle->center.set_y(slots.y->value); break;
    case 11: circle->center.set_z(slots.measuring_height->value); break;
    case 18: circle->set_diameter(slots.diameter->value); break;
    default: break;
    }
}

bool circle_toolpath(const probe_cycle& cycle, const circle_handles& slots, toolpath& path,
                     const std::vector<double>& angles)
{
    if (!cycle::clearance_above(slots.measuring_height, slots.clearance_height))
        return false;
    const double r = probe_radius(cycle);
    // Unlike the clearance test above, this one does not end the function; the path is still
    // generated.
    cycle::note_size_not_above_zero(slots.diameter);
    const bool boss = is_outside_circle(cycle);
    // With a safety distance of 5 and a probe radius of 3 the approach is 8. A bore of diameter 40
    // with the safety distance switched off uses 0.49 * 40 = 19.6 instead, which stays just under
    // the nominal radius.
    const double approach =
        boss || slots.safety_distance->enabled ? real(slots.safety_distance) + r : 0.49 * real(slots.diameter);
    // The probe radius is added to the clearance height, so 20 with a radius of 3 becomes 23. A
    // bore passes true, false for the first two flags, as CYCL DEF 393 does, and a boss passes the
    // reverse.
    return path.measure_circle({real(slots.x), real(slots.y), real(slots.measuring_height)}, real(slots.diameter),
                               angles, approach, real(slots.clearance_height) + r, !boss, boss, true, false);
}

void prepare_circle(probe_cycle& cycle, const circle_handles& slots, bool warn)
{
    cycle::set_remachining_tool_offset(cycle.validation, slots.tool_offset, true);
    const post_frame frame = cycle.output_frame();
    // Both heights go along with the centre, so that the output code finds all of its coordinates
    // in the same frame.
    cycle::move_point(frame, slots.x, slots.y, {slots.measuring_height, slots.clearance_height});
    if (warn)
        cycle::warn_plane_alignment(frame);
}

void write_circle_output(probe_cycle& cycle, probe_nci_writer& writer, const circle_handles& slots, bool probe_on,
                         bool probe_off, bool safety_with_radius)
{
    const bool boss = is_outside_circle(cycle);
    // The values are read here once, so prepare_circle() must already have changed the handles by
    // this point.
    const double size = real(slots.diameter);
    const double r = probe_radius(cycle);
    const double f = feed(cycle);
    const double clearance = real(slots.clearance_height);
    const double height = real(slots.measuring_height);

    const output_context context = context_of(cycle, writer);
    write_probe_on(context, probe_on);
    write_linear_move(context, real(slots.x), real(slots.y), clearance, f);

    writer.write_sequence_number();
    writer.write_string(is_inspection(cycle) ? L"G321" : L"G320", false);
    // Setpoints are written only together with a work offset. One that is not set counts as 0,
    // because the pair goes through the frame as a single vector, and a turned frame can move an X
    // setpoint into B.
    if (is_set(slots.work_offset) && (is_set(slots.datum_setpoint_x) || is_set(slots.datum_setpoint_y))) {
        const utility::vector_2d setpoint = cycle.output_frame().vector(
            {is_set(slots.datum_setpoint_x) ? real(slots.datum_setpoint_x) : 0.0,
             is_set(slots.datum_setpoint_y) ? real(slots.datum_setpoint_y) : 0.0});
        // The threshold drops both a zero setpoint and the tiny remainders that a rotation leaves,
        // such as 6e-17 where the exact result is 0.
        if (std::fabs(setpoint.x()) > 1e-9)
            writer.write_word(L"A", setpoint.x(), format_coordinate, false, written_role::displacement_x);
        if (std::fabs(setpoint.y()) > 1e-9)
            writer.write_word(L"B", setpoint.y(), format_coordinate, false, written_role::displacement_y);
    }
    // The sign tells the macro which kind of circle it has: a size of 50 is written as 50 for a
    // bore and as -50 for a boss.
    writer.write_word(L"D", boss ? -size : size, format_real);
    // Z is an absolute height, while K is the distance from the clearance height reached by the
    // move before. With a measuring height of -10, a radius of 3 and a clearance of 20, strategy 0
    // writes Z as -13 and the others write K as -33.
    if (integer(slots.measurement_strategy) == 0)
        writer.write_word(L"Z", height - r, format_coordinate);
    else
        writer.write_word(L"K", height - r - clearance, format_coordinate);
    if (safety_with_radius)
        writer.write_word(L"E", real(slots.safety_distance) + r, format_real);
    else if (slots.safety_distance->enabled)
        writer.write_word(L"E", real(slots.safety_distance), format_real);
    if (slots.work_offset)
        writer.write_word(L"W", integer(slots.work_offset), format_real);
    if (slots.position_tolerance && slots.position_tolerance->enabled)
        writer.write_word(L"Q", slots.position_tolerance->value, format_real);
    writer.write_string(L"R1.", false);
    writer.end_line();

    // X and Y are left empty, so the retract goes straight up in Z to the clearance height.
    write_linear_move(context, {}, {}, clearance, f);
    write_probe_off(context, probe_off);

    const std::wstring nominal = format(writer, size, format_real);
    if (is_set(slots.tool_offset)) {
        // The feedback is a percentage, so 80 becomes a factor of 0.8. With a nominal size of 40
        // and 39.9 in #108, a bore changes the offset by (39.9 - 40) * 0.8 = -0.08 and a boss by
        // +0.08, which is why the operands swap.
        const std::wstring factor = format(writer, real(slots.feedback) / 100.0, format_real);
        if (boss)
            write_tool_offset_update(writer, L"L12", slots.tool_offset, nominal, L"#108", factor);
        else
            write_tool_offset_update(writer, L"L12", slots.tool_offset, L"#108", nominal, factor);
    }

    const std::wstring deviation = L"[" + nominal + L"-#108]";
    // A datum cycle has no tolerances, so the bound is empty text. The unfinished conditions are
    // then never written, because write_tolerance_branch() returns when a tolerance handle is
    // null.
    const auto bound = [&writer](const cycle::parameter_ptr& p) {
        return p ? format(writer, real(p), format_real) : std::wstring();
    };
    const std::wstring below = L"[" + deviation + L" LT " + bound(slots.lower_tolerance) + L"]";
    const std::wstring above = L"[" + deviation + L" GT " + bound(slots.upper_tolerance) + L"]";
    write_tolerance_branch(cycle, writer, slots.upper_tolerance, slots.lower_tolerance, boss ? below : above,
                           boss ? above : below);
}

}  // namespace probing::third_party::dmg_mori::iso_cycles::detail
