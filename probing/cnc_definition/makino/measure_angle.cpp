/*
 * Measures the angle of an edge in the X/Y plane by touching it sideways at two points, and aligns
 * the work offset with it unless the cycle is an inspection. The slots mirror the picked line, and
 * a new pick also chooses the measuring axis. The axis slot holds 1 for X and 2 for Y, and names
 * the direction of the touch, not the direction in which the edge runs. For output,
 * on_prepare_output first brings points, axis and direction into the output frame, and
 * on_output_after_coordinates then derives the approach point and the measuring call from them.
 */
#include "probing/cnc_definition/makino/measure_angle.h"

#include "probing/geometry/line.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"

#include <cmath>

namespace probing::cnc_definition {

using namespace makino_detail;

makino::cycles::measure_angle::measure_angle(const CycleCategory& category)
{
    apply_identity(*this, category,
                   {L"angle", L"Angle measurement in the X/Y plane", 2011, L"generic_line_display_image",
                    L"generic_line_display_text"});
}

bool makino::cycles::measure_angle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    strategy_ = {measure_type::edge_one_axis, L"edge_one_axis"};
    set_sections(*this, false, false);
    measurement_results = {make_result_angle_actual()};
    x_1st = make_parameter_x_axis_1st(L"generic_line_x1_image", L"generic_point_x1_text");
    y_1st = make_parameter_y_axis_1st(L"generic_line_y1_image", L"generic_point_y1_text");
    x_2nd = make_parameter_x_axis_2nd(L"generic_line_x2_image", L"generic_point_x2_text");
    y_2nd = make_parameter_y_axis_2nd(L"generic_line_y2_image", L"generic_point_y2_text");
    measuring_axis = make_parameter_meas_axis_2d(L"generic_measuring_axis_xy_generic_image",
                                                 L"generic_measuring_axis_xy_text");
    measuring_direction = make_parameter_meas_direction(L"generic_measuring_direction_generic_image",
                                                        L"generic_measuring_direction_text");
    make_height_parameters(measuring_height, safety_distance, clearance_height);
    parameters = {x_1st,  y_1st, x_2nd, y_2nd, measuring_axis, measuring_direction, measuring_height, safety_distance,
                  clearance_height};
    work_offset = nullptr;
    // An empty work offset is what makes write_angle_ending leave out the alignment, so it is
    // cleared above on each build.
    if (!is_inspection(*this)) {
        work_offset = make_work_offset(cnc_definition());
        parameters.push_back(work_offset);
    }
    return true;
}

std::shared_ptr<probe_cycle> makino::cycles::measure_angle::create_instance() const
{
    return std::make_shared<measure_angle>(category);
}

std::shared_ptr<probe_cycle> makino::cycles::measure_angle::copy_instance() const { return std::make_shared<makino::cycles::measure_angle>(*this); }

void makino::cycles::measure_angle::on_parameters_updated()
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    line->set_start_x(x_1st->value);
    line->set_start_y(y_1st->value);
    line->set_end_x(x_2nd->value);
    line->set_end_y(y_2nd->value);
    line->set_mid_z(measuring_height->value);
}

void makino::cycles::measure_angle::on_parameter_input(int id, const std::wstring&)
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    // Only the coordinate that was edited is passed on, so the rest of the line stays untouched.
    // Measuring axis and direction have no case here, as they do not change the line.
    switch (id) {
    case 2: line->set_start_x(x_1st->value); break;
    case 3: line->set_start_y(y_1st->value); break;
    case 4: line->set_end_x(x_2nd->value); break;
    case 5: line->set_end_y(y_2nd->value); break;
    case 9: line->set_mid_z(measuring_height->value); break;
    default: break;
    }
}

void makino::cycles::measure_angle::on_geometry_updated(bool new_pick)
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    // Limited to new picks, so that other geometry updates do not overwrite a measuring axis that
    // was set by hand.
    if (new_pick) {
        // True when the edge runs mainly along Y, and it is then touched in X. From (0, 0) to (5,
        // 40) the Y distance 40 exceeds 5, so the axis becomes 1. An edge at exactly 45 degrees
        // falls to 2.
        const bool along_y = std::fabs(line->start_y() - line->end_y()) > std::fabs(line->start_x() - line->end_x());
        set(measuring_axis, along_y ? 1 : 2);
        // Marks a line that runs towards falling coordinates along its main axis, for example from
        // Y 40 to Y 0. This has to happen before the ends are copied into the slots below.
        if (along_y ? line->end_y() < line->start_y() : line->end_x() < line->start_x())
            line->flipped = true;
    }
    set(x_1st, line->start_x());
    set(y_1st, line->start_y());
    set(x_2nd, line->end_x());
    set(y_2nd, line->end_y());
    lower_line_heights(*line, measuring_height, clearance_height, new_pick);
}

bool makino::cycles::measure_angle::on_generate_toolpath(toolpath& path)
{
    if (!clearance_above(measuring_height, clearance_height))
        return false;
    const double r = probe_radius(*this);
    const double z = real(measuring_height);
    // Here along_y means touching in Y, the opposite sense to the variable of the same name in
    // on_geometry_updated. The slot counts axes from 1 while the path call below is given 0 or 1;
    // an inactive axis slot counts as X.
    const bool along_y = cycle::is_active(*measuring_axis) && integer(measuring_axis) == 2;
    return path.measure_edge({real(x_1st), real(y_1st), z}, {real(x_2nd), real(y_2nd), z}, along_y ? 1 : 0,
                             cycle::is_yes(measuring_direction), real(safety_distance) + r,
                             real(clearance_height) + r, true, false, true);
}

bool makino::cycles::measure_angle::on_prepare_output()
{
    const post_frame frame = output_frame();
    cycle::shift(frame, {x_1st, x_2nd}, {y_1st, y_2nd}, {measuring_height, clearance_height});
    // Each point is placed as an X/Y pair, because in a turned frame either new coordinate depends
    // on both old ones.
    cycle::place(frame, x_1st, y_1st);
    cycle::place(frame, x_2nd, y_2nd);
    // The touch direction has to follow the frame as well, or the approach would no longer face
    // the turned edge. Unlike measure_4th_axis, this cycle accepts a turned frame and only warns.
    cycle::round_axis_direction(frame, measuring_axis, measuring_direction);
    warn_plane_alignment(frame);
    return true;
}

bool makino::cycles::measure_angle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // Includes the probe radius, so both the approach point and the distance in the measuring call
    // allow for the ball.
    const double s = real(safety_distance) + probe_radius(*this);
    const heights z = written_heights(*this, real(measuring_height), real(clearance_height));
    const bool positive = integer(measuring_direction) == 1;
    // The probe starts on the side it comes from, against the measuring direction. With X1 at 50,
    // safety distance 2 and radius 3, it starts at 45 for a positive touch and at 55 for a
    // negative one.
    const double sign = positive ? -1.0 : 1.0;
    const double x1 = real(x_1st), y1 = real(y_1st), x2 = real(x_2nd), y2 = real(y_2nd);
    const bool along_x = integer(measuring_axis) == 1;
    write_probe_on(writer);
    // Only the measured axis is set back; the other one stays at the first point.
    write_rapid_move(writer, along_x ? x1 + sign * s : x1, along_x ? y1 : y1 + sign * s, z.clearance);
    write_feed_move(writer, {}, {}, z.measuring, operation_tool.feedrate_transitioning);
    // The first number codes axis and direction: 1 and 2 for X positive and negative, 3 and 4 for
    // Y. The target is the middle of both nominal points, and the distance runs along the other
    // axis. Points (50, 0) and (52, 40) touched in +X give code 1, target 51, axis 2 and distance
    // 40.
    if (along_x)
        write_angle_measure_call(writer, positive ? 1 : 2, (x1 + x2) / 2, 2, y2 - y1, s);
    else
        write_angle_measure_call(writer, positive ? 3 : 4, (y1 + y2) / 2, 1, x2 - x1, s);
    // Type 3 is passed for the angle in the plane, where the 4th-axis cycle passes 1 or 2.
    write_angle_ending(*this, writer, work_offset, 3, z.clearance);
    return true;
}

}  // namespace probing::cnc_definition
