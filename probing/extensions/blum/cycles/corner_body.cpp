/*
 * Builds, synchronises, simulates and posts an outside corner for both corner cycles; a Z setpoint
 * slot marks the three-axis one. The X and Y parameters hold a point set off from the corner by
 * the safety distance, away from the material, and signs_of supplies the signs that convert
 * between the two. The slots refer to the cycle's own members, so build_corner_parameters has to
 * fill them before the other functions read them. prepare_corner changes these values in place,
 * and write_corner expects them already in the post's frame.
 */
#include "probing/extensions/blum/cycles/corner_body.h"

#include "probing/geometry/corner.h"
#include "probing/measurement_result.h"
#include "probing/milling_results.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"
#include "probing/extensions/blum/identity.h"
#include "probing/extensions/blum/parameter_catalogue.h"

namespace probing::third_party::blum::cycles::detail {

// Each touch direction runs along its axis into the material: corner 1 lies at the lower left, so
// it is touched at 0 and 90 degrees, while corner 3 reverses both to 180 and -90.
corner_signs signs_of(int corner)
{
    switch (corner) {
    case 1: return {1, 1, 0.0, 90.0};
    case 2: return {-1, 1, 180.0, 90.0};
    case 3: return {-1, -1, 180.0, -90.0};
    case 4: return {1, -1, 0.0, -90.0};
    // The zero signs make valid() false, which is how corner_touches recognises an unusable corner
    // choice.
    default: return {};
    }
}

// The slots are const but hold references, so the assignments below write straight into the
// cycle's members. Each parameter is also put into cycle.parameters, so a new one needs both
// steps.
void build_corner_parameters(probe_cycle& cycle, const corner_slots& slots)
{
    const bool inspection = is_category(cycle, CycleCategory::inspection());
    cycle.strategy_ = {measure_type::corner_od, L"corner_od"};
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    if (inspection) {
        cycle.results_shown = true;
        const auto z_result = [](int id, const wchar_t* key, const wchar_t* label) {
            return make_measurement_result(id, key, label, true);
        };
        // Within setpoint, actual and deviation the axes run X, Y, Z; the 2-D list is the same
        // sequence without the Z entries.
        if (slots.three_d())
            cycle.measurement_results = {
                cycle::make_result_center_x_setpoint(),
                cycle::make_result_center_y_setpoint(),
                z_result(9, L"center_z_setpoint", L"Nominal: Center Z-Axis"),
                cycle::make_result_center_x_actual(),
                cycle::make_result_center_y_actual(),
                z_result(10, L"center_z_actual", L"Actual: Center Z-Axis"),
                cycle::make_result_center_x_deviation(),
                make_result_center_y_deviation(),
                z_result(11, L"center_z_deviation", L"Deviation: Center Z-Axis")};
        else
            cycle.measurement_results = {cycle::make_result_center_x_setpoint(), cycle::make_result_center_y_setpoint(),
                                         cycle::make_result_center_x_actual(),   cycle::make_result_center_y_actual(),
                                         cycle::make_result_center_x_deviation(), make_result_center_y_deviation()};
    }
    slots.x = make_parameter_x_axis_corner(L"generic_corner_outside_x1_image", L"generic_point_x_text");
    slots.y = make_parameter_y_axis_corner(L"generic_corner_outside_y1_image", L"generic_point_y_text");
    slots.z = make_parameter_z_axis_corner(L"generic_measuring_height_generic_image", L"generic_measuring_height_text");
    slots.corner = make_parameter_corner(L"generic_corner_outside_corners_image", L"generic_corner_corners_text");
    slots.safety_distance = make_safety_distance();
    slots.clearance_height = make_clearance_height();
    cycle.parameters = {slots.x, slots.y, slots.z, slots.corner, slots.safety_distance, slots.clearance_height};
    if (inspection) {
        slots.position_tolerance =
            make_parameter_position_tolerance(L"generic_tolerance_image", L"generic_tolerance_text");
        cycle.parameters.push_back(slots.position_tolerance);
        // Inspection ends here: its work offset and setpoint slots stay empty, and code shared by
        // both categories must allow for that.
        return;
    }
    slots.work_offset = make_work_offset(cycle);
    slots.setpoint_x = make_parameter_datum_setpoint_x(L"generic_datum_setpoint_x_generic_image",
                                                       L"generic_datum_setpoint_x_text");
    slots.setpoint_y = make_parameter_datum_setpoint_y(L"generic_datum_setpoint_y_generic_image",
                                                       L"generic_datum_setpoint_y_text");
    cycle.parameters.insert(cycle.parameters.end(), {slots.work_offset, slots.setpoint_x, slots.setpoint_y});
    if (slots.three_d()) {
        *slots.setpoint_z = make_parameter_datum_setpoint_z(L"generic_datum_setpoint_z_generic_image",
                                                            L"generic_datum_setpoint_z_text");
        cycle.parameters.push_back(*slots.setpoint_z);
    }
}

void release_corner_slots(const corner_slots& slots)
{
    // No category test is needed, because resetting a slot that was left empty does nothing. The Z
    // setpoint needs its own test, since for the 2-D corner there is no slot to point at.
    slots.position_tolerance.reset();
    if (slots.three_d())
        slots.setpoint_z->reset();
    for (parameter_ptr* slot : {&slots.setpoint_y, &slots.setpoint_x, &slots.work_offset, &slots.clearance_height,
                                &slots.safety_distance, &slots.corner, &slots.z, &slots.y, &slots.x})
        slot->reset();
}

// Inverse of the offset in parameters_follow_corner. With corner 2 (sx -1), s = 5 and an X
// parameter of 105, the picked corner goes to 105 - 5 = 100. Without a picked corner nothing
// happens.
void corner_follows_input(const probe_cycle& cycle, const corner_slots& slots, int id)
{
    const auto picked = geometry::as_corner(cycle.geometry());
    if (!picked)
        return;
    const corner_signs signs = signs_of(integer(slots.corner));
    const double s = real(slots.safety_distance);
    // Id 15 passes both this test and the next one, because s enters X and Y alike; the height
    // does not depend on it.
    if (id == 6 || id == 15)
        picked->intersection.set_x(real(slots.x) + signs.sx * s);
    if (id == 7 || id == 15)
        picked->intersection.set_y(real(slots.y) + signs.sy * s);
    if (id == 8)
        picked->intersection.set_z(slots.z->value);
}

void corner_follows_parameters(const probe_cycle& cycle, const corner_slots& slots)
{
    // Id 15 can be left out, as 6 and 7 already read the current safety distance.
    for (const int id : {6, 7, 8})
        corner_follows_input(cycle, slots, id);
}

void parameters_follow_corner(const probe_cycle& cycle, const corner_slots& slots, bool new_pick)
{
    const auto picked = geometry::as_corner(cycle.geometry());
    if (!picked)
        return;
    const double cx = picked->x();
    const double cy = picked->y();
    // Only a new pick may replace the corner choice; on other updates the chosen corner stays and
    // just the coordinates are refreshed.
    if (new_pick) {
        // The edges run from the corner along the material, so their far ends tell the quadrant.
        // For a corner at (10, 20) with the X edge ending at X 60 and the Y edge at Y -5, the
        // result is corner 4; s = 5 then gives the parameters X 5 and Y 25.
        const bool towards_x = picked->x_edge().end_x() > cx;
        const bool towards_y = picked->y_edge().end_y() > cy;
        set(slots.corner, towards_x ? (towards_y ? 1 : 4) : (towards_y ? 2 : 3));
    }
    // Read after the choice above, so that the offsets use the signs of the new corner.
    const corner_signs signs = signs_of(integer(slots.corner));
    const double s = real(slots.safety_distance);
    set(slots.x, cx - signs.sx * s);
    set(slots.y, cy - signs.sy * s);
    cycle::move_heights(slots.z, slots.clearance_height, picked->z());
}

bool corner_touches(const probe_cycle& cycle, const corner_slots& slots, toolpath& path)
{
    if (!cycle::clearance_above(slots.z, slots.clearance_height))
        return false;
    const corner_signs signs = signs_of(integer(slots.corner));
    // With zero signs the approach and touch points would all collapse onto the same X and Y, so
    // no path is made.
    if (!signs.valid())
        return false;
    const double r = stylus_radius(cycle);
    // Distance from the parameter point to the stylus centre positions: s reaches the corner and r
    // goes one stylus radius past it.
    const double d = real(slots.safety_distance) + r;
    const double x = real(slots.x);
    const double y = real(slots.y);
    const double clearance = real(slots.clearance_height) + r;
    double z = real(slots.z);
    // With the corner at X 0, sx 1, s = 5 and r = 3, the parameter x is -5 and d is 8. The probe
    // waits outside at X -13 and touches the top face at X 3, one radius inside the corner. It
    // returns to the outside point before going on to the side faces.
    if (slots.three_d()) {
        const utility::vector_3d outside{x - signs.sx * d, y - signs.sy * d, clearance};
        path.add_rapid(outside);
        utility::vector_3d down{0.0, 0.0, -1.0};
        path.measure_point({x + signs.sx * d, y + signs.sy * d, z}, down, d, clearance);
        path.add_rapid(outside);
        // The side faces have to be touched below the top face just measured, so the height drops
        // by d; the 2-D corner keeps its own height.
        z -= d;
    }
    return path.measure_corner({x, y, z}, signs.first, signs.second, {d}, {d}, d, clearance, true, true, true);
}

// The corner choice is turned along with the point, because write_corner derives its signs from
// it; turning only one of them would put the approach on the wrong side.
void prepare_corner(probe_cycle& cycle, const corner_slots& slots)
{
    const post_frame frame = cycle.output_frame();
    cycle::move_point(frame, slots.x, slots.y, {slots.z, slots.clearance_height});
    cycle::turn_corner(frame, slots.corner);
    cycle::turn_setpoints(frame, slots.setpoint_x, slots.setpoint_y);
    cycle::warn_plane_alignment(frame);
}

void write_corner(const probe_cycle& cycle, probe_nci_writer& writer, const corner_slots& slots)
{
    const corner_signs signs = signs_of(integer(slots.corner));
    const double r = stylus_radius(cycle);
    // When the controller refers to the stylus tip instead of the centre, the measuring heights
    // are lowered by the radius.
    const double tip = tip_reference(cycle) ? r : 0.0;
    const double s = real(slots.safety_distance);
    const double d = s + r;
    const double x = real(slots.x);
    const double y = real(slots.y);
    const double z = real(slots.z);
    const double c = real(slots.clearance_height);
    const BlumMacroOutput output = output_of(cycle, writer);
    write_probe_on(writer);
    output.write_positioning_call(x - signs.sx * d, y - signs.sy * d, c, 0);
    // The 3-D corner stays at clearance height here, since its corner call receives the side
    // height itself.
    if (!slots.three_d())
        output.write_positioning_call({}, {}, z - tip, 2);
    // For z = 0, s = 5 and r = 3 the 3-D height is -8, or -11 with tip reference. The 2-D corner
    // passes an empty height because the probe is already down. The slots belonging to the other
    // category are empty here.
    output.write_corner_call(x + signs.sx * d, y + signs.sy * d,
                             slots.three_d() ? variant(z - s - r - tip) : variant(),
                             cycle::active_value(slots.work_offset), cycle::active_value(slots.position_tolerance),
                             cycle::active_value(slots.setpoint_x), cycle::active_value(slots.setpoint_y),
                             slots.three_d() ? cycle::active_value(*slots.setpoint_z) : variant());
    output.write_positioning_call({}, {}, c, 1);
    write_probe_off(writer);
    output.write_result_assignments(cycle.measurement_results, variant());
}

}  // namespace probing::third_party::blum::cycles::detail
