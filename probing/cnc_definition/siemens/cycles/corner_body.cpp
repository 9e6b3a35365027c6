/*
 * Implements corner probing for inside and outside corners, with three or four touch points, as
 * inspection or with a work offset correction. build_parameters comes first, since it fills the
 * roles that the other methods read. Geometry and parameters then update each other, with spacings
 * held as positive lengths and the corner number 1 to 4 supplying their signs. The toolpath and
 * the written call are derived separately from the same roles, so a change to distances or heights
 * in one usually has to be matched in the other.
 */
#include "probing/cnc_definition/siemens/cycles/corner_body.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/output_pieces.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/corner.h"
#include "probing/output/toolpath.h"
#include "probing/probe_cycle.h"

#include <cmath>

namespace probing::siemens_detail {

using cnc_definition::siemens;
using utility::variant;

namespace corner_body_local {

// One text for each of the ten results that build_parameters creates, found by result id and not
// by position.
const cnc_definition::result_expressions result_texts = {
    {12, L"_OVR[5]"},  {13, L"_OVR[6]"}, {27, L"_OVR[4]"}, {14, L"_OVR[21]"}, {15, L"_OVR[22]"},
    {16, L"_OVR[20]"}, {41, L"_OVI[0]"}, {43, L"_OVI[2]"}, {44, L"_OVI[3]"},  {45, L"_OVS_TNAME"}};

// Factor from degrees to radians for the trigonometric calls in approach.
constexpr double degrees = 3.14159265358979323846 / 180.0;

}  // namespace corner_body_local

corner_body::corner_body(probe_cycle& cycle, corner_parameters& roles, bool four_points)
    : cycle_(cycle), p_(roles), four_points_(four_points)
{
}

// Every strategy other than corner_id counts as an outside corner. It is asked of the cycle on
// each call, so the answer follows a changed strategy.
bool corner_body::outside() const { return cycle_.strategy().first != measure_type::corner_id; }

// Builds the parameter list in steps, because its content depends on two choices: four points add
// a spacing and two angles, and a cycle that is not an inspection adds the work offset group. The
// order of the insertions is the order of the list.
void corner_body::build_parameters()
{
    const bool inspection = is_inspection(cycle_);
    cycle_.uses_plane = cycle_.output_after_coordinates = cycle_.results_shown = true;
    if (inspection)
        cycle_.validation_shown = true;
    cycle_.measurement_results = {
        siemens::make_result_corner_x_actual(),     siemens::make_result_corner_y_actual(),
        siemens::make_result_angle_actual(),        siemens::make_result_mcs_corner_x_actual(),
        siemens::make_result_mcs_corner_y_actual(), siemens::make_result_mcs_angle_actual(),
        siemens::make_result_d_or_wo_number(),      siemens::make_result_measuring_cycle_number(),
        siemens::make_result_measuring_version(),   siemens::make_result_tool_name(),
    };
    const auto controller = siemens_controller(cycle_.cnc_definition());
    const std::wstring image = outside() ? L"generic_corner_outside_" : L"generic_corner_inside_";

    corner_parameters& p = p_;
    // Clears every role first. Those that the chosen form does not create, such as edge_angle with
    // three points or work_offset in an inspection, then hold nothing left from an earlier build.
    p = {};
    p.x_axis_corner = siemens::make_parameter_x_axis_corner(image + L"x1_image", L"generic_point_x_text");
    p.y_axis_corner = siemens::make_parameter_y_axis_corner(image + L"y1_image", L"generic_point_y_text");
    p.x_axis_spacing_p1 =
        siemens::make_parameter_x_axis_spacing_p1(image + L"spacing_x1_image", L"generic_corner_spacing_x1_text");
    p.x_axis_spacing_p2 =
        siemens::make_parameter_x_axis_spacing_p2(image + L"spacing_x2_image", L"generic_corner_spacing_x2_text");
    p.y_axis_spacing_p3 =
        siemens::make_parameter_y_axis_spacing_p3(image + L"spacing_y2_image", L"generic_corner_spacing_y2_text");
    cycle_.parameters = {p.x_axis_corner, p.y_axis_corner, p.x_axis_spacing_p1, p.x_axis_spacing_p2,
                         p.y_axis_spacing_p3};
    if (four_points_) {
        p.y_axis_spacing_p4 =
            siemens::make_parameter_y_axis_spacing_p4(image + L"spacing_y1_image", L"generic_corner_spacing_y1_text");
        p.edge_angle =
            siemens::make_parameter_edge_angle(image + L"edge_angle_image", L"generic_corner_edge_angle_text");
        p.opening_angle =
            siemens::make_parameter_opening_angle(image + L"opening_angle_image", L"generic_corner_opening_angle_text");
        cycle_.parameters.insert(cycle_.parameters.end(), {p.y_axis_spacing_p4, p.edge_angle, p.opening_angle});
    }
    p.corner = siemens::make_parameter_corner(image + L"corners_image", L"generic_corner_corners_text");
    p.meas_height = siemens::make_parameter_meas_height(L"generic_measuring_height_generic_image",
                                                        L"generic_measuring_height_text");
    p.meas_path =
        siemens::make_parameter_meas_path(L"generic_safety_distance_generic_image", L"generic_safety_distance_text");
    p.clearance_height = siemens::make_parameter_clearance_height(L"generic_clearance_height_generic_image",
                                                                  L"generic_clearance_height_text");
    p.protection_zone =
        siemens::make_parameter_protection_zone(L"generic_protection_zone_image", L"generic_protection_zone_text");
    p.safe_area =
        siemens::make_parameter_safe_area(L"generic_probe_overtravel_generic_image", L"generic_probe_overtravel_text");
    cycle_.parameters.insert(cycle_.parameters.end(), {p.corner, p.meas_height, p.meas_path, p.clearance_height,
                                                       p.protection_zone, p.safe_area});
    // An inspection corrects nothing, so it gets no offset, correction type or setpoints, and
    // these roles stay empty.
    if (!inspection) {
        p.work_offset =
            siemens::make_parameter_work_offset(L"generic_workoffset_generic_image", L"generic_workoffset_text",
                                                work_offsets(controller), default_work_offset(controller));
        p.correction_type =
            siemens::make_parameter_correction_type(L"generic_corrections_image", L"generic_correction_type_text");
        p.x_axis_setpoint = siemens::make_parameter_x_axis_setpoint(L"generic_datum_setpoint_x_generic_image",
                                                                    L"generic_datum_setpoint_x_text");
        p.y_axis_setpoint = siemens::make_parameter_y_axis_setpoint(L"generic_datum_setpoint_y_generic_image",
                                                                    L"generic_datum_setpoint_y_text");
        cycle_.parameters.insert(cycle_.parameters.end(),
                                 {p.work_offset, p.correction_type, p.x_axis_setpoint, p.y_axis_setpoint});
    }
    p.probe_number = siemens::make_parameter_probe_number(L"generic_probe_number_image", L"generic_probe_number_text",
                                                          version_index(controller));
    p.number_of_measurements_at_location = siemens::make_parameter_number_of_measurements_at_location(
        L"generic_measurements_at_position_image", L"generic_measurements_at_position_text", 2);
    cycle_.parameters.insert(cycle_.parameters.end(), {p.probe_number, p.number_of_measurements_at_location});
}

namespace {

// The corner number names the quadrant into which the edges run: 1 is +x +y, 2 is -x +y, 3 is -x
// -y and 4 is +x -y. Any other number is treated like 1.
double x_sign(int corner) { return corner == 2 || corner == 3 ? -1.0 : 1.0; }
double y_sign(int corner) { return corner == 3 || corner == 4 ? -1.0 : 1.0; }

}  // namespace

// Copies the corner geometry into the parameters. Spacings lose their sign here, and
// parameter_input restores it from the corner number.
void corner_body::geometry_updated(bool new_geometry)
{
    const auto g = geometry::as_corner(cycle_.geometry());
    if (!g)
        return;
    const geometry::line& a = g->x_edge();
    const geometry::line& b = g->y_edge();
    const double px = g->x(), py = g->y();
    // The corner number is derived only for new geometry; otherwise the chosen one is kept. With
    // the corner at (10, 10), an x edge ending at x 40 and a y edge ending at y -20, the edges run
    // right and down, which gives 4.
    if (new_geometry) {
        const bool right = a.end_x() > px;
        const bool up = b.end_y() > py;
        set(p_.corner, right ? (up ? 1 : 4) : (up ? 2 : 3));
    }
    set(p_.x_axis_corner, px);
    set(p_.y_axis_corner, py);
    set(p_.x_axis_spacing_p1, std::fabs(a.end_x() - px));
    set(p_.x_axis_spacing_p2, std::fabs(a.start_x() - px));
    // With three points the single y touch lies at the end of the y edge. With four, the third
    // spacing belongs to its start and the fourth to its end.
    if (four_points_) {
        set(p_.y_axis_spacing_p3, std::fabs(b.start_y() - py));
        set(p_.y_axis_spacing_p4, std::fabs(b.end_y() - py));
    } else {
        set(p_.y_axis_spacing_p3, std::fabs(b.end_y() - py));
    }
    // Taken before the measuring height is overwritten, so that the clearance keeps its distance.
    // With heights of -5 and 20 the gap is 25, and a new z of -10 gives a clearance of 15.
    const variant gap = p_.clearance_height->value - p_.meas_height->value;
    set(p_.meas_height, g->z());
    set(p_.clearance_height, p_.meas_height->value + gap);
}

void corner_body::parameters_updated()
{
    // These are all the ids that parameter_input handles; 14 has no effect with three points.
    for (const int id : {4, 5, 30, 10, 11, 13, 14})
        parameter_input(id);
}

void corner_body::parameter_input(int id)
{
    const auto g = geometry::as_corner(cycle_.geometry());
    if (!g)
        return;
    // Read on every call, since the sign of each spacing depends on the current corner number.
    const int corner = integer(p_.corner);
    // Turns a spacing into an absolute coordinate: with the corner at x 50, a spacing of 20 gives
    // 70 for corner 1 and 30 for corner 2.
    const auto along_x = [&](const parameter_ptr& spacing) {
        return real(p_.x_axis_corner) + real(spacing) * x_sign(corner);
    };
    const auto along_y = [&](const parameter_ptr& spacing) {
        return real(p_.y_axis_corner) + real(spacing) * y_sign(corner);
    };
    switch (id) {
    case 4: g->intersection.set_x(p_.x_axis_corner->value); break;
    case 5: g->intersection.set_y(p_.y_axis_corner->value); break;
    case 30: g->intersection.set_z(p_.meas_height->value); break;
    case 10: g->x_edge().set_end_x(along_x(p_.x_axis_spacing_p1)); break;
    case 11: g->x_edge().set_start_x(along_x(p_.x_axis_spacing_p2)); break;
    // Has to mirror geometry_updated: id 13 is the start of the y edge with four points but its
    // end with three. Otherwise a value would come back on the wrong end.
    case 13:
        if (four_points_)
            g->y_edge().set_start_y(along_y(p_.y_axis_spacing_p3));
        else
            g->y_edge().set_end_y(along_y(p_.y_axis_spacing_p3));
        break;
    case 14:
        if (four_points_)
            g->y_edge().set_end_y(along_y(p_.y_axis_spacing_p4));
        break;
    default: break;
    }
}

// Directions in degrees of the x edge and the y edge, seen from the corner. They agree with x_sign
// and y_sign, including the fallback to corner 1.
std::pair<double, double> corner_body::angles() const
{
    switch (integer(p_.corner)) {
    case 2: return {180.0, 90.0};
    case 3: return {180.0, -90.0};
    case 4: return {0.0, -90.0};
    default: return {0.0, 90.0};
    }
}

// Gives the direction, about 1 in both x and y, from the corner to the starting position: between
// the edges for an inside corner, away from them for an outside one. Both branches agree up to
// rounding. For corner 2, the angles 180 and 90 add up to (-1, 1), which is negated to (1, -1)
// outside, the same as in the switch.
std::pair<double, double> corner_body::approach() const
{
    if (four_points_) {
        const auto [a, b] = angles();
        const double sign = outside() ? -1.0 : 1.0;
        return {sign * (std::cos(a * corner_body_local::degrees) + std::cos(b * corner_body_local::degrees)),
                sign * (std::sin(a * corner_body_local::degrees) + std::sin(b * corner_body_local::degrees))};
    }
    std::pair<double, double> d;
    switch (integer(p_.corner)) {
    case 2: d = {1.0, -1.0}; break;
    case 3: d = {1.0, 1.0}; break;
    case 4: d = {-1.0, 1.0}; break;
    default: d = {-1.0, -1.0}; break;
    }
    return outside() ? d : std::pair<double, double>{-d.first, -d.second};
}

// Only an explicit 0 means off. A null zone is neither off here nor on in write_output, where the
// value has to be 1.
bool corner_body::protection_off() const
{
    const variant zone = cycle::active_value(p_.protection_zone);
    return !zone.is_null() && zone.to_int() == 0;
}

// An inside corner stays at measuring height between touches whatever the zone says; an outside
// corner does so only with the zone off.
bool corner_body::stays_down() const { return !outside() || protection_off(); }

bool corner_body::generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(p_.meas_height, p_.clearance_height))
        return false;
    const double r = probe_radius(cycle_);
    // An inside corner with the path disabled uses one and a half probe radii, so a radius of 3
    // gives 4.5. In all other cases it is the path plus the radius, so 5 gives 8.
    const double safety = !outside() && !p_.meas_path->enabled ? 1.5 * r : real(p_.meas_path) + r;
    const auto [a, b] = angles();
    std::vector<double> secondary = {real(p_.y_axis_spacing_p3)};
    if (four_points_)
        secondary.push_back(real(p_.y_axis_spacing_p4));
    // Heights here lie one probe radius above those in write_output. With a measuring height of
    // -5, a clearance of 20 and a radius of 3, the path runs between 23 and -5 and the output
    // between 20 and -8, which is 28 both times.
    return path.measure_corner({real(p_.x_axis_corner), real(p_.y_axis_corner), real(p_.meas_height)}, a, b,
                               {real(p_.x_axis_spacing_p1), real(p_.x_axis_spacing_p2)}, secondary, safety,
                               real(p_.clearance_height) + r, stays_down(), outside(), true);
}

void corner_body::prepare_output()
{
    // Both heights are paired with axis index 2, so the clearance is treated along with the
    // measuring height.
    heidenhain_detail::add_output_shift(
        cycle_, {{p_.x_axis_corner, 0}, {p_.y_axis_corner, 1}, {p_.meas_height, 2}, {p_.clearance_height, 2}});
}

void corner_body::write_output(probe_nci_writer& writer)
{
    using cycle::active_value;
    const bool datum = !is_inspection(cycle_);
    const double r = probe_radius(cycle_);
    const double c = real(p_.clearance_height);
    const double zm = real(p_.meas_height) - r;
    // The same choice as in generate_toolpath, with the condition turned round.
    const bool by_path = outside() || p_.meas_path->enabled;
    const double w = by_path ? real(p_.meas_path) : 1.5 * r;
    // f places the starting position and includes the probe radius, while w shifts the spacings
    // without it. For a path of 5 and a radius of 3 they are 8 and 5; without a path both are 4.5.
    const double f = by_path ? real(p_.meas_path) + r : 1.5 * r;
    // Decides whether the approach already goes down to measuring height. With three points this
    // happens only for an inside corner with the zone off.
    const bool down = four_points_ ? stays_down() : !outside() && protection_off();
    const std::pair<double, double> direction = approach();
    const double dx = direction.first, dy = direction.second;
    // For outside corner 1 at (50, 50) with f at 8, the direction (-1, -1) gives the start (42,
    // 42).
    const double sx = real(p_.x_axis_corner) + dx * f;
    const double sy = real(p_.y_axis_corner) + dy * f;
    const int corner = integer(p_.corner);
    const double xs = x_sign(corner), ys = y_sign(corner);
    const variant zone = active_value(p_.protection_zone);
    const variant none;

    siemens::cycle_writer nc = writer_for(cycle_, writer);
    write_framed(cycle_, nc, [&] {
        write_approach(nc, sx, sy, c, down ? variant(zm) : none, cycle_.operation_tool.feedrate_transitioning);
        // Signed spacings, shifted by w against the approach direction. A spacing of 20 at corner
        // 1 with w at 5 becomes 25 outside, where dx is -1, and 15 inside, where it is 1.
        const variant p1 = real(p_.x_axis_spacing_p1) * xs - w * dx;
        const variant p2 = real(p_.x_axis_spacing_p2) * xs - w * dx;
        const variant p3 = real(p_.y_axis_spacing_p3) * ys - w * dy;
        const variant p4 = four_points_ ? variant(real(p_.y_axis_spacing_p4) * ys - w * dy) : none;
        // Three points give 5 inside and 6 outside, four points 17 and 18.
        const int variant_number = (four_points_ ? 17 : 5) + (outside() ? 1 : 0);
        // Three-point corners have no angle parameters, so 0 and 90 are passed for them. The depth
        // is relative to the clearance, for example -8 - 20 = -28, and stays null when the
        // approach has already gone down.
        nc.write_cycle961(variant_number, datum, !zone.is_null() && zone.to_int() == 1, corner,
                          active_value(p_.work_offset), active_value(p_.correction_type), active_value(p_.probe_number),
                          p1, p2, p3, p4, sx, sy, none, none, active_value(p_.x_axis_setpoint),
                          active_value(p_.y_axis_setpoint), four_points_ ? p_.edge_angle->value : variant(0.0),
                          four_points_ ? p_.opening_angle->value : variant(90.0), down ? none : variant(zm - c),
                          active_value(p_.meas_path), active_value(p_.safe_area),
                          active_value(p_.number_of_measurements_at_location));
        // Lifts to the clearance height in z alone, still inside the frame, before its closing
        // lines are written.
        nc.write_rapid(none, none, c);
    });
    cnc_definition::write_result_lines(writer, cycle_.measurement_results, corner_body_local::result_texts);
}

}  // namespace probing::siemens_detail
