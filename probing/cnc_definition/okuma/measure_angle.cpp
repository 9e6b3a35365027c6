/*
 * Measures the angle of an edge by touching it at two points along one machine axis and posting an
 * ATAN2 expression on the two results. The cycle's parameters and a picked line are kept in step
 * in both directions: input goes to the line, and a new pick also chooses the measuring axis.
 * Before output the points, axis and direction are brought into the post's frame, and the output
 * code reads these changed values. The first coordinate is stored between the touches, the second
 * after the retract, and the angle comes last because it needs both.
 */
#include "probing/cnc_definition/okuma/measure_angle.h"

#include "probing/cnc_definition/posting_services.h"
#include "probing/geometry/line.h"
#include "probing/measurement_result.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "utility/text.h"

#include <cmath>
#include <utility>

namespace probing::cnc_definition {

using namespace okuma_detail;

namespace {

constexpr int format_coordinate = 2;

// The first result with the id; null when none.
okuma::result_ptr result_of(const okuma::result_list& results, int id)
{
    for (const okuma::result_ptr& result : results)
        if (result->result_id == id)
            return result;
    return nullptr;
}

// A missing result gives an empty text instead of a failure, so the caller can join the names
// without testing for null.
std::wstring variable_of(const okuma::result_ptr& result)
{
    return result ? result->value.to_wstring() : std::wstring();
}

}  // namespace

okuma::cycles::measure_angle::measure_angle()
{
    apply_identity(*this, CycleCategory::alignment(),
                   {L"angle", L"Angle measurement in the X/Y plane", 2011, L"generic_line_display_image",
                    L"generic_line_display_text"});
}

bool okuma::cycles::measure_angle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    strategy_ = {measure_type::edge_one_axis, L"edge_one_axis"};
    set_sections(*this, L"Angle measurement");
    // The output code finds these results again by their ids: 4 for the first touch, 7 for the
    // second and 28 for the angle. A changed id has to be changed there as well.
    measurement_results = {make_measurement_result(4, L"coordinate_1_actual", L"Actual: 1st measured coordinate", false),
                           make_measurement_result(7, L"coordinate_2_actual", L"Actual: 2nd measured coordinate", false),
                           make_measurement_result(28, L"angle_actual", L"Actual: Angle", false)};
    x1 = make_parameter_x_axis_1st(L"generic_line_x1_image", L"generic_point_x1_text");
    y1 = make_parameter_y_axis_1st(L"generic_line_y1_image", L"generic_point_y1_text");
    x2 = make_parameter_x_axis_2nd(L"generic_line_x2_image", L"generic_point_x2_text");
    y2 = make_parameter_y_axis_2nd(L"generic_line_y2_image", L"generic_point_y2_text");
    measuring_axis = make_parameter_meas_axis_2d(L"generic_measuring_axis_xy_generic_image",
                                                 L"generic_measuring_axis_xy_text");
    direction = make_parameter_meas_direction(L"generic_measuring_direction_generic_image",
                                              L"generic_measuring_direction_text");
    // A local set of slots lets the cycle reuse make_heights; three of its four parameters are
    // taken over, and the overtravel is not.
    feature_slots heights;
    make_heights(heights);
    measuring_height = heights.measuring_height;
    safety_distance = heights.safety_distance;
    clearance_height = heights.clearance_height;
    work_offset = make_work_offset(*this);
    angle_setpoint = make_parameter_angle_setpoint(L"generic_corrections_image", L"generic_angle_setpoint_text");
    parameters = {x1, y1, x2, y2, measuring_axis, direction, measuring_height, safety_distance, clearance_height,
                  work_offset, angle_setpoint};
    return true;
}

std::shared_ptr<probe_cycle> okuma::cycles::measure_angle::create_instance() const
{
    return std::make_shared<measure_angle>();
}

std::shared_ptr<probe_cycle> okuma::cycles::measure_angle::copy_instance() const { return std::make_shared<okuma::cycles::measure_angle>(*this); }

void okuma::cycles::measure_angle::on_parameters_updated()
{
    // Replays the coordinates and the height through on_parameter_input, so the link between an id
    // and its place on the line is kept in one switch.
    for (const int id : {4, 5, 6, 7, 11})
        on_parameter_input(id, {});
}

void okuma::cycles::measure_angle::on_parameter_input(int id, const std::wstring&)
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    switch (id) {
    case 4: line->set_start_x(x1->value); break;
    case 5: line->set_start_y(y1->value); break;
    case 6: line->set_end_x(x2->value); break;
    case 7: line->set_end_y(y2->value); break;
    case 11: line->set_mid_z(measuring_height->value); break;
    default: break;
    }
}

void okuma::cycles::measure_angle::on_geometry_updated(bool new_pick)
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    if (new_pick) {
        const double dx = line->start_x() - line->end_x();
        const double dy = line->start_y() - line->end_y();
        // A line from (0, 0) to (2, 50) has 50 against 2 and is measured along X. At exactly 45
        // degrees the two are equal and the else branch takes Y.
        if (std::fabs(dy) > std::fabs(dx)) {
            set(measuring_axis, 1);
            if (line->start_y() > line->end_y())
                line->flipped = true;
        } else {
            set(measuring_axis, 2);
            if (line->start_x() > line->end_x())
                line->flipped = true;
        }
    }
    set(x1, line->start_x());
    set(y1, line->start_y());
    set(x2, line->end_x());
    set(y2, line->end_y());
    move_heights(measuring_height, clearance_height, line->mid_z());
}

bool okuma::cycles::measure_angle::on_generate_toolpath(toolpath& path)
{
    // Without enough clearance above the measuring height no path is made, and the caller gets
    // false.
    if (!clearance_above(measuring_height, clearance_height))
        return false;
    const double r = probe_radius(*this);
    const double h = real(measuring_height);
    // The parameter counts the axes from 1 and the path from 0, so 2 for Y becomes 1. The probe
    // radius is added to both the safety distance and the clearance height: 5 with a radius of 3
    // is passed as 8.
    return path.measure_edge({real(x1), real(y1), h}, {real(x2), real(y2), h},
                             cycle::active_value(measuring_axis).to_int() == 2 ? 1 : 0, cycle::is_yes(direction),
                             real(safety_distance) + r, real(clearance_height) + r, true, false, false);
}

bool okuma::cycles::measure_angle::on_prepare_output()
{
    const post_frame frame = output_frame();
    // Both points share one pair of heights, so the heights go into this one call and are not
    // passed again when the points are placed one by one.
    cycle::shift(frame, {x1, x2}, {y1, y2}, {measuring_height, clearance_height});
    cycle::place(frame, x1, y1);
    cycle::place(frame, x2, y2);
    cycle::round_axis_direction(frame, measuring_axis, direction);
    cycle::warn_plane_alignment(frame);
    return true;
}

bool okuma::cycles::measure_angle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const int axis = integer(measuring_axis);
    // Tested before the first block is written, so a refused axis leaves no half-finished sequence
    // in the output.
    if (axis != 1 && axis != 2)
        return false;
    const double r = probe_radius(*this);
    const double a = real(safety_distance) + r;
    // The start lies against the measuring direction. For X with x1 = 100, a safety distance of 5
    // and a radius of 3, the probe starts at 92 when the direction reads as yes and at 108
    // otherwise.
    const double s = cycle::is_yes(direction) ? -1.0 : 1.0;
    const double offset_x = axis == 1 ? s * a : 0.0;
    const double offset_y = axis == 2 ? s * a : 0.0;
    const double position = axis == 1 ? real(x1) : real(y1);
    // Both touches use the same call. Its last four arguments, where the point cycle passes its
    // tolerance, error switch, work offset and setpoint, stay empty, so these calls just measure.
    const auto touch = [&] {
        write_point_call(writer, axis, position, a, cycle::active_value(overtravel), {}, {}, {}, {});
    };

    write_probe_on_block(writer);
    write_rapid_position(writer, real(x1) + offset_x, real(y1) + offset_y, clearance_height->value);
    write_skip_move(writer, {}, {}, real(measuring_height) - r, operation_tool.feedrate_transitioning);
    touch();
    // Result 4 is stored here, before the second touch measures again, so that it keeps the first
    // point's coordinate.
    write_result_assignments(writer, measurement_results, axis, {4}, true);
    // The probe crosses to the second start at the measuring depth, without a retract between the
    // touches; that is why Z is left empty.
    write_skip_move(writer, real(x2) + offset_x, real(y2) + offset_y, {}, {});
    touch();
    write_rapid_position(writer, {}, {}, clearance_height->value);
    write_probe_off_block(writer);
    // The ids are left out this time instead of picked: 4 is already stored and 28 gets its own
    // line below.
    write_result_assignments(writer, measurement_results, axis, {4, 28}, false);

    const result_ptr angle = result_of(measurement_results, 28);
    // The angle line is written when the result is selected or registered. Without it the cycle
    // still counts as posted, since both touches are already out.
    if (!angle || (!angle->is_selected() && !angle->registered))
        return true;
    const std::wstring first = variable_of(result_of(measurement_results, 4));
    const std::wstring second = variable_of(result_of(measurement_results, 7));
    // The touches' nominal positions across the measuring axis, the second subtracted.
    const auto [from, subtracted] = axis == 1 ? std::pair{y1, y2} : std::pair{x2, x1};
    // The line is put together from pieces. For axis 2, measured values of 10.0 at x1 = 0 and 10.1
    // at x2 = 50 make it ATAN2[second-first,50-0], which is 0.1 over 50 or about 0.11 degrees. For
    // axis 1 the first value leads and the nominal part is y1 - y2, so both differences change
    // their order together.
    writer.write_sequence_number();
    writer.write_string(angle->value.to_wstring(), false);
    writer.write_string(L"=", false);
    writer.write_string(axis == 1 ? L"ATAN2[" + first + L"-" + second + L"," : L"ATAN2[" + second + L"-" + first + L",",
                        false);
    writer.write_word(L"", from->value, format_coordinate, true);
    writer.write_string(L"-", true);
    writer.write_word(L"", subtracted->value, format_coordinate, true);
    writer.write_string(L"]", true);
    writer.write_string(parenthesised_comment(utility::to_upper(angle->label), label_source(angle->label)), false);
    writer.end_line();
    // The angle was kept out of write_result_assignments, so it is marked as assigned here.
    angle->assigned = true;
    return true;
}

}  // namespace probing::cnc_definition
