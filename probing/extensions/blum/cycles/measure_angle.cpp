/*
 * Measures the angle of a straight edge from two points touched at one height along the same axis.
 * A picked line and the parameters are kept in step in both directions, and a new pick also
 * chooses the measuring axis. For output the points, heights, axis and direction are first brought
 * into the post's frame in place, and the macro calls are then written from those changed values.
 */
#include "probing/extensions/blum/cycles/measure_angle.h"

#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"
#include "probing/extensions/blum/cycles/cycle_support.h"
#include "probing/extensions/blum/parameter_catalogue.h"

#include <cmath>

namespace probing::third_party::blum::cycles {

using namespace detail;

measure_angle::measure_angle()
{
    apply_identity(*this, CycleCategory::alignment(),
                   {L"angle", L"Angle measurement in the X/Y plane", L"Angle measurement", 2011,
                    L"generic_line_display_image", L"generic_line_display_text"});
}

bool measure_angle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    strategy_ = {measure_type::edge_one_axis, L"edge_one_axis"};
    uses_plane = true;
    output_after_coordinates = true;
    x1 = make_parameter_x_axis_1st(L"generic_line_x1_image", L"generic_point_x1_text");
    y1 = make_parameter_y_axis_1st(L"generic_line_y1_image", L"generic_point_y1_text");
    x2 = make_parameter_x_axis_2nd(L"generic_line_x2_image", L"generic_point_x2_text");
    y2 = make_parameter_y_axis_2nd(L"generic_line_y2_image", L"generic_point_y2_text");
    measuring_axis =
        make_parameter_meas_axis_2d(L"generic_measuring_axis_xy_generic_image", L"generic_measuring_axis_text");
    measuring_direction = make_meas_direction();
    measuring_height = make_meas_height();
    safety_distance = make_safety_distance();
    clearance_height = make_clearance_height();
    work_offset = make_work_offset(*this);
    parameters = {x1, y1, x2, y2, measuring_axis, measuring_direction, measuring_height, safety_distance,
                  clearance_height, work_offset};
    return true;
}

// The new cycle has its identity only; its parameter members stay empty until build_parameters
// runs. copy_instance takes over the present members instead.
std::shared_ptr<probe_cycle> measure_angle::create_instance() const
{
    return std::make_shared<measure_angle>();
}

std::shared_ptr<probe_cycle> measure_angle::copy_instance() const { return std::make_shared<measure_angle>(*this); }

void measure_angle::on_parameters_updated()
{
    // These are the ids that on_parameter_input handles, so replaying them brings the whole line
    // up to date. A new case there has to be added here as well.
    for (const int id : {0, 1, 2, 3, 14})
        on_parameter_input(id, {});
}

void measure_angle::on_parameter_input(int id, const std::wstring&)
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    switch (id) {
    case 0: line->set_start_x(x1->value); break;
    case 1: line->set_start_y(y1->value); break;
    case 2: line->set_end_x(x2->value); break;
    case 3: line->set_end_y(y2->value); break;
    // One measuring height serves both points, so it moves the middle of the line instead of
    // either end.
    case 14: line->set_mid_z(measuring_height->value); break;
    default: break;
    }
}

void measure_angle::on_geometry_updated(bool changed_by_user)
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    if (changed_by_user) {
        const double dx = std::fabs(line->start_x() - line->end_x());
        const double dy = std::fabs(line->start_y() - line->end_y());
        // The touch has to run across the edge. A line from (0, 0) to (2, 50) has dy 50 and dx 2,
        // so X is measured (axis 1); a line with equal extents falls to the other branch and
        // measures Y (axis 2).
        if (dy > dx) {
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
    cycle::move_heights(measuring_height, clearance_height, line->mid_z());
}

bool measure_angle::on_generate_toolpath(toolpath& path)
{
    // The probe travels at clearance height, so a clearance that fails this test yields no path.
    if (!cycle::clearance_above(measuring_height, clearance_height))
        return false;
    const double r = stylus_radius(*this);
    const double h = real(measuring_height);
    // The path counts axes from 0, the parameter from 1: Y is 2 in the parameter and 1 here.
    // Approach distance and clearance are widened by the stylus radius, so s = 5 and r = 3 give an
    // approach of 8.
    return path.measure_edge({real(x1), real(y1), h}, {real(x2), real(y2), h}, integer(measuring_axis) == 2 ? 1 : 0,
                             integer(measuring_direction) == 1, real(safety_distance) + r,
                             real(clearance_height) + r, true, false, false);
}

bool measure_angle::on_prepare_output()
{
    const post_frame frame = output_frame();
    // Both points go through the same steps with the same frame, as moving only one of them would
    // change the measured angle.
    cycle::shift(frame, {x1, x2}, {y1, y2}, {measuring_height, clearance_height});
    cycle::place(frame, x1, y1);
    cycle::place(frame, x2, y2);
    // Axis and direction are adjusted together: a quarter turn exchanges X and Y, and a half turn
    // keeps the axis but reverses the direction.
    cycle::round_axis_direction(frame, measuring_axis, measuring_direction);
    cycle::warn_plane_alignment(frame);
    return true;
}

bool measure_angle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const double r = stylus_radius(*this);
    // With tip reference, a measuring height of -10 and a radius of 3 post as -13; otherwise -10
    // is kept. The clearance height is passed as it stands.
    const double height = real(measuring_height) - (tip_reference(*this) ? r : 0.0);
    const BlumMacroOutput output = output_of(*this, writer);
    write_probe_on(writer);
    // Both touches are written by this one call between probe on and probe off, with the work
    // offset that the angle is to correct.
    output.write_angle_calls(integer(measuring_axis) == 1 ? 1 : 2, integer(measuring_direction) == 1,
                             real(safety_distance) + r, height, real(clearance_height), {real(x1), real(y1)},
                             {real(x2), real(y2)}, cycle::active_value(work_offset));
    write_probe_off(writer);
    return true;
}

}  // namespace probing::third_party::blum::cycles
