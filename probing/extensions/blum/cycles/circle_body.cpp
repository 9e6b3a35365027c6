/*
 * Carries a circle measurement from its parameters to the posted macro lines, for inside and
 * outside circles touched at three or four points. The functions keep no state of their own: they
 * work on the cycle and on references to its parameter handles, which build_circle_parameters has
 * to fill before the others read them. A picked circle and the parameters are kept in step in both
 * directions. prepare_circle then changes the parameter values in place, and write_circle writes
 * whatever values it finds, so preparing comes first and must not be repeated on values already
 * moved.
 */
#include "probing/extensions/blum/cycles/circle_body.h"

#include "probing/cycle/height_checks.h"
#include "probing/geometry/circle.h"
#include "probing/milling_results.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"
#include "probing/remachining_tool_offset.h"
#include "probing/rework_tool_parameter.h"
#include "probing/extensions/blum/identity.h"
#include "probing/extensions/blum/parameter_catalogue.h"
#include "probing/extensions/renishaw/cycles/circle_body.h"

#include <torvane/machine_groups.h>

#include <cmath>
#include <vector>

namespace probing::third_party::blum::cycles::detail {

namespace {

// The initialiser is positional, so the order here has to follow the fields of circle_handles.
renishaw::cycles::circle_handles handles(const circle_slots& slots)
{
    return {slots.x, slots.y, slots.diameter, slots.meas_height, slots.clearance_height};
}

// Into [0, 360).
double full_turn_angle(double degrees)
{
    // fmod keeps the sign of its argument: -90 stays -90 and is lifted to 270, while 450 folds
    // straight to 90.
    const double folded = std::fmod(degrees, 360.0);
    return folded < 0.0 ? folded + 360.0 : folded;
}

// The first angle into (-180, 180], the others into [0, 360), each through its check.
void set_angles(const circle_slots& slots, double first, double second, double third)
{
    set(*slots.angles[0], normalize_angle(first));
    set(*slots.angles[1], full_turn_angle(second));
    set(*slots.angles[2], full_turn_angle(third));
}

// Both the toolpath and the macro lines ask this one question, so that the simulated descent and
// the posted one agree.
bool inside_without_safety_distance(const probe_cycle& cycle, const circle_slots& slots)
{
    return !is_outside_circle(cycle) && !cycle::is_active(*slots.safety_distance);
}

}  // namespace

bool is_outside_circle(const probe_cycle& cycle)
{
    // Any strategy other than circle_od counts as an inside circle.
    return cycle.strategy_.first == measure_type::circle_od;
}

void build_circle_parameters(probe_cycle& cycle, const circle_slots& slots)
{
    // The category splits the build: inspection gets results and tolerances, the others get a work
    // offset and setpoints. The handles of the side not built stay empty, and later steps have to
    // allow for that.
    const bool inspection = is_category(cycle, CycleCategory::inspection());
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    if (inspection) {
        cycle.results_shown = true;
        cycle.validation_shown = true;
        cycle.measurement_results = {
            cycle::make_result_center_x_setpoint(), cycle::make_result_center_y_setpoint(),
            make_result_diameter_setpoint(),        cycle::make_result_center_x_actual(),
            cycle::make_result_center_y_actual(),   make_result_diameter_actual(),
            cycle::make_result_center_x_deviation(), make_result_center_y_deviation(),
            make_result_diameter_deviation()};
    }
    // The picture names are put together from side and point count: an outside 3-point cycle shows
    // "generic_boss_3_points_x1_image" for X.
    const std::wstring side = is_outside_circle(cycle) ? L"generic_boss_" : L"generic_bore_";
    const std::wstring pictures = side + (slots.three_points() ? L"3_points_" : L"4_points_");
    slots.x = make_parameter_x_axis(pictures + L"x1_image", L"generic_center_x1_text");
    slots.y = make_parameter_y_axis(pictures + L"y1_image", L"generic_center_y1_text");
    slots.diameter = make_parameter_diameter(pictures + L"diameter_image", L"generic_diameter_text");
    // The assignment discards any earlier list, so it has to come before the additions below,
    // which append in the order the parameters are made.
    cycle.parameters = {slots.x, slots.y, slots.diameter};
    if (slots.three_points()) {
        *slots.angles[0] = make_parameter_angle_1st(pictures + L"a1_image", L"generic_angle_1st_text");
        *slots.angles[1] = make_parameter_angle_2nd(pictures + L"b1_image", L"generic_angle_2nd_text");
        *slots.angles[2] = make_parameter_angle_3rd(pictures + L"c1_image", L"generic_angle_3rd_text");
        for (parameter_ptr* angle : slots.angles)
            cycle.parameters.push_back(*angle);
    }
    slots.meas_height = make_meas_height();
    slots.safety_distance = make_parameter_safety_distance(L"generic_safety_distance_generic_image",
                                                           L"generic_safety_distance_text", true);
    slots.clearance_height = make_clearance_height();
    cycle.parameters.insert(cycle.parameters.end(), {slots.meas_height, slots.safety_distance, slots.clearance_height});
    if (inspection) {
        slots.diameter_tolerance =
            make_parameter_diameter_tolerance(L"generic_tolerance_type_image", L"generic_tolerance_type_text");
        slots.measurement_tolerance =
            make_parameter_measurement_tolerance(L"generic_tolerance_image", L"generic_tolerance_text");
        slots.tool_adjust_offset_number =
            make_parameter_tool_adjust_offset_number(L"generic_tool_number_image", L"generic_tool_number_text");
        slots.validation_upper_tolerance = make_parameter_validation_upper_tolerance(L"generic_tolerance_upper_image",
                                                                                     L"generic_tolerance_upper_text");
        slots.validation_lower_tolerance = make_parameter_validation_lower_tolerance(L"generic_tolerance_lower_image",
                                                                                     L"generic_tolerance_lower_text");
        cycle.parameters.insert(cycle.parameters.end(),
                                {slots.diameter_tolerance, slots.measurement_tolerance, slots.tool_adjust_offset_number,
                                 slots.validation_upper_tolerance, slots.validation_lower_tolerance});
        // Leaves work offset and setpoints empty for inspection.
        return;
    }
    slots.work_offset = make_work_offset(cycle);
    slots.setpoint_x = make_parameter_datum_setpoint_x(L"generic_datum_setpoint_x_generic_image",
                                                       L"generic_datum_setpoint_x_text");
    slots.setpoint_y = make_parameter_datum_setpoint_y(L"generic_datum_setpoint_y_generic_image",
                                                       L"generic_datum_setpoint_y_text");
    cycle.parameters.insert(cycle.parameters.end(), {slots.work_offset, slots.setpoint_x, slots.setpoint_y});
}

void release_circle_slots(const circle_slots& slots)
{
    // One list serves both categories, since resetting an empty handle does nothing.
    for (parameter_ptr* slot :
         {&slots.validation_lower_tolerance, &slots.validation_upper_tolerance, &slots.tool_adjust_offset_number,
          &slots.measurement_tolerance, &slots.diameter_tolerance, &slots.setpoint_y, &slots.setpoint_x,
          &slots.work_offset, &slots.clearance_height, &slots.safety_distance, &slots.meas_height})
        slot->reset();
    // The angles were made between the diameter and the measuring height, so they are released
    // between the two loops.
    if (slots.three_points())
        for (int i = 2; i >= 0; --i)
            slots.angles[i]->reset();
    for (parameter_ptr* slot : {&slots.diameter, &slots.y, &slots.x})
        slot->reset();
}

void circle_follows_parameters(const probe_cycle& cycle, const circle_slots& slots)
{
    renishaw::cycles::circle_follows_parameters(cycle, handles(slots));
}

void circle_follows_input(probe_cycle& cycle, const circle_slots& slots, int id)
{
    // Handled before the circle is looked up, so that a typed tool offset takes effect without a
    // picked circle too.
    if (id == 36) {
        clear_tool_list_tool(cycle);
        return;
    }
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    // Just the edited value is carried over; an id not listed leaves the circle as it is.
    switch (id) {
    case 4: circle->center.set_x(slots.x->value); break;
    case 5: circle->center.set_y(slots.y->value); break;
    case 14: circle->center.set_z(slots.meas_height->value); break;
    case 21: circle->set_diameter(slots.diameter->value); break;
    default: break;
    }
}

void parameters_follow_circle(const probe_cycle& cycle, const circle_slots& slots, bool new_pick)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    if (!circle)
        return;
    renishaw::cycles::parameters_follow_circle(cycle, handles(slots));
    // The angles are retaken on a new pick only, so that angles the user has typed survive a later
    // update of the same circle.
    if (!slots.three_points() || !new_pick)
        return;
    const double start = circle->start_angle();
    const double sweep = circle->sweep_angle();
    // On a full circle start and end are the same point, so thirds are used: start 0 and sweep 360
    // give 0, 120 and 240. An arc from 30 with sweep 90 gives 30, 75 and 120. The magnitude is
    // compared, so a sweep of -360 is a full circle as well.
    if (std::fabs(std::fabs(circle->sweep_angle_actual) - 360.0) <= 1e-9)
        set_angles(slots, start, start + sweep / 3.0, start + 2.0 * sweep / 3.0);
    else
        set_angles(slots, start, start + sweep / 2.0, start + sweep);
}

bool circle_touches(const probe_cycle& cycle, const circle_slots& slots, toolpath& path)
{
    // A clearance that fails this check ends the generation before anything is added to the path.
    if (!cycle::clearance_above(slots.meas_height, slots.clearance_height))
        return false;
    const double r = stylus_radius(cycle);
    const bool outside = is_outside_circle(cycle);
    // An active safety distance wins on either side and is widened by the stylus radius. Without
    // one, an outside circle takes 10 mm or the same length in inches, and an inside circle just
    // under its radius: 19.6 for a diameter of 40.
    const double approach = cycle::is_active(*slots.safety_distance) ? real(slots.safety_distance) + r
                            : outside                                ? (IsMetric() ? 10.0 : 0.3937)
                                                                     : 0.49 * real(slots.diameter);
    // Four points come as opposite pairs, first along X, then along Y.
    const std::vector<double> angles =
        slots.three_points()
            ? std::vector<double>{real(*slots.angles[0]), real(*slots.angles[1]), real(*slots.angles[2])}
            : std::vector<double>{0.0, 180.0, 90.0, -90.0};
    cycle::note_size_not_above_zero(slots.diameter);
    return path.measure_circle({real(slots.x), real(slots.y), real(slots.meas_height)}, real(slots.diameter), angles,
                               approach, real(slots.clearance_height) + r,
                               inside_without_safety_distance(cycle, slots), outside, true, false);
}

void prepare_circle(probe_cycle& cycle, const circle_slots& slots)
{
    // Stands ahead of the early return, so it is done for a frame that does not turn as well; the
    // same holds for moving the centre and heights.
    cycle::set_remachining_tool_offset(cycle.validation, slots.tool_adjust_offset_number, true);
    const post_frame frame = cycle.output_frame();
    cycle::move_point(frame, slots.x, slots.y, {slots.meas_height, slots.clearance_height});
    if (!frame.turns())
        return;
    const double rotation = frame.turn();
    cycle::turn_setpoints(frame, slots.setpoint_x, slots.setpoint_y);
    // Turned angles are folded again: a second angle of 300 turned by 90 becomes 30. The four
    // touch directions are fixed and cannot follow the frame, hence the warning in their case.
    if (slots.three_points())
        set_angles(slots, real(*slots.angles[0]) + rotation, real(*slots.angles[1]) + rotation,
                   real(*slots.angles[2]) + rotation);
    else
        cycle::warn_plane_alignment(frame);
}

void write_circle(const probe_cycle& cycle, probe_nci_writer& writer, const circle_slots& slots)
{
    const bool outside = is_outside_circle(cycle);
    const bool safety = cycle::is_active(*slots.safety_distance);
    // With the tip as reference the depth lies one stylus radius lower: a measuring height of -5
    // and a radius of 3 give -8.
    const double depth = real(slots.meas_height) - (tip_reference(cycle) ? stylus_radius(cycle) : 0.0);
    const double clearance = real(slots.clearance_height);
    const BlumMacroOutput output = output_of(cycle, writer);
    write_probe_on(writer);
    output.write_positioning_call(slots.x->value, slots.y->value, clearance, 0);
    // The probe is brought to depth by a move of its own, inside the circle, before the measuring
    // call.
    if (inside_without_safety_distance(cycle, slots))
        output.write_positioning_call({}, {}, depth, 2);
    // Empty in exactly the case where the move above has already gone to depth, so the call then
    // carries no Z.
    const variant z = outside || safety ? variant(depth) : variant();
    const variant r = safety ? slots.safety_distance->value : variant();
    // Work offset and setpoints exist outside inspection only, the two tolerances and the tool
    // offset number in inspection only, so a call never carries arguments of both groups.
    const variant w = cycle::active_value(slots.work_offset);
    const variant t = cycle::active_value(slots.measurement_tolerance);
    const variant t_sign = cycle::active_value(slots.diameter_tolerance);
    const variant e = cycle::active_value(slots.tool_adjust_offset_number);
    const variant i = cycle::active_value(slots.setpoint_x);
    const variant j = cycle::active_value(slots.setpoint_y);
    if (slots.three_points())
        output.write_circle_segment_call(real(slots.diameter), real(*slots.angles[0]), real(*slots.angles[1]),
                                         real(*slots.angles[2]), outside, r, z, w, t, t_sign, e, i, j);
    else
        output.write_diameter_call(real(slots.diameter), outside, r, z, w, t, t_sign, e, i, j);
    output.write_positioning_call({}, {}, clearance, 1);
    write_probe_off(writer);
    // A diameter tolerance of -1 passes 3 and 4 to the branch; any other value passes 7, and so
    // does the empty handle outside inspection.
    if (slots.diameter_tolerance && integer(slots.diameter_tolerance) == -1)
        write_limit_branch(cycle, writer, output, slots.tolerance(), outside, {3, 4});
    else
        write_limit_branch(cycle, writer, output, slots.tolerance(), outside, {7});
    output.write_result_assignments(cycle.measurement_results, variant());
}

}  // namespace probing::third_party::blum::cycles::detail
