/*
 * Measures one coordinate with a single touch and posts the matching macro call. The parameters
 * made in build_parameters and the picked point are kept in step by the update handlers, which
 * copy values one way or the other. The simulated path is drawn from the unturned parameters. For
 * posting, on_prepare_output first moves them into the posted frame, and
 * on_output_after_coordinates then reads them as already turned. A touch off the machine's axes is
 * the exception, since its axis and direction stay as entered and the angle is worked out while
 * writing.
 */
#include "probing/cnc_definition/kinetic_control/measure_point.h"

#include "probing/cnc_definition/kinetic_control/catalogue.h"
#include "probing/cnc_definition/kinetic_control/cycle_support.h"
#include "probing/cnc_definition/kinetic_control/parameters.h"
#include "probing/cnc_definition/kinetic_control/writers.h"
#include "probing/geometry/point.h"
#include "probing/cycle_values.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"

#include <cmath>

namespace probing::cnc_definition {

using namespace kinetic_control;

namespace {

// Radians in one degree, because the frame gives angles in degrees while std::cos and std::sin
// take radians.
constexpr double degree = 0.017453292519943295;

}  // namespace

KineticControl::cycles::measure_point::measure_point(const CycleCategory& category)
{
    apply_identity(*this, category,
                   {L"point", L"Point One Axis", 1972, L"IDB_TCH_O9811_1_point_display_image",
                    L"Cycle Point One Axis (O9811)"});
}

std::wstring KineticControl::cycles::measure_point::display_name() const
{
    return translated_text(display_name_);
}

bool KineticControl::cycles::measure_point::build_parameters(const cnc_definition_ptr& definition,
                                                             const extension_ptr&, int)
{
    strategy_ = {measure_type::point_one_axis, L"point_one_axis"};
    set_sections(*this);
    measurement_results = {
        cycle::make_result_coordinate_setpoint(),
        cycle::make_result_coordinate_actual(),
        cycle::make_result_coordinate_deviation(),
        make_measurement_result(36, L"size", L"Size", true),
        cycle::make_result_size_error(),
        cycle::make_result_position_error(),
        cycle::make_result_metal_condition(),
        make_measurement_result(38, L"direction_indicator", L"Direction indicator", true),
        cycle::make_result_out_of_tolerance(),
        cycle::make_result_probe_error(),
    };
    x_axis = make_parameter_x_axis(L"IDB_TCH_O9811_x_axis", L"O9811-x-axis");
    y_axis = make_parameter_y_axis(L"IDB_TCH_O9811_y_axis", L"O9811-y-axis");
    meas_axis_3d = make_parameter_meas_axis_3d(L"IDB_TCH_measuring_axis_generic", L"measuring-axis-generic");
    meas_direction =
        make_parameter_meas_direction(L"IDB_TCH_measuring_direction_generic", L"measuring-direction-generic");
    parameters = {x_axis, y_axis, meas_axis_3d, meas_direction};
    // This call fills the height, distance, overtravel and print members passed to it. The
    // handlers below dereference them without a check, so they may only run after
    // build_parameters.
    append_motion_parameters(*this, false, meas_height, safety_distance, clearance_height, probe_overtravel,
                             print_data);
    append_datum_parameters(*this, definition, L"IDB_TCH_datum_setpoint_1_axis_generic", work_offset, datum_setpoint);
    tool_tolerance_zone_value = make_parameter_tool_tolerance_zone_value(L"", L"");
    parameters.push_back(tool_tolerance_zone_value);
    return true;
}

// The constructor builds no parameters itself, so a new instance needs build_parameters before its
// handlers are used; copy_instance starts from this cycle's state instead.
std::shared_ptr<probe_cycle> KineticControl::cycles::measure_point::create_instance() const
{
    return std::make_shared<measure_point>(category);
}

std::shared_ptr<probe_cycle> KineticControl::cycles::measure_point::copy_instance() const { return std::make_shared<KineticControl::cycles::measure_point>(*this); }

void KineticControl::cycles::measure_point::on_parameters_updated()
{
    const auto point = geometry::as_point(geometry());
    // With no geometry, or geometry that is not a point, there is nothing to keep in step and the
    // parameters stand alone.
    if (!point)
        return;
    point->set_x(x_axis->value);
    point->set_y(y_axis->value);
    point->set_z(meas_height->value);
}

void KineticControl::cycles::measure_point::on_parameter_input(int id, const std::wstring&)
{
    const auto point = geometry::as_point(geometry());
    if (!point)
        return;
    // Copies just the coordinate that was edited; ids not listed here have no counterpart in the
    // point.
    switch (id) {
    case 10: point->set_z(meas_height->value); break;
    case 18: point->set_x(x_axis->value); break;
    case 19: point->set_y(y_axis->value); break;
    default: break;
    }
}

void KineticControl::cycles::measure_point::on_geometry_updated(bool)
{
    // The gap has to be taken before meas_height is overwritten, so that clearance follows the
    // picked Z. With clearance 50 and measuring height 10 the gap is 40, and a pick at Z 25 gives
    // a clearance of 65. Without a point the clearance gets its own value back.
    const utility::variant distance = clearance_height->value - meas_height->value;
    if (const auto point = geometry::as_point(geometry())) {
        const utility::vector_3d p = point->position();
        set(x_axis, p.x());
        set(y_axis, p.y());
        set(meas_height, p.z());
    }
    set(clearance_height, meas_height->value + distance);
}

bool KineticControl::cycles::measure_point::on_generate_toolpath(toolpath& path)
{
    // No path is made when the clearance check fails, and the false result tells the caller so.
    if (!clearance_above(meas_height, clearance_height))
        return false;
    const double r = operation_tool.effective_radius();
    utility::vector_3d direction = cycle::axis_direction_vector(integer(meas_axis_3d), integer(meas_direction));
    // Clearance is raised by the tool radius here, while the posted moves use the bare clearance
    // height and, for X and Y touches, a measuring height lowered by the radius. The simulated
    // heights are thus one radius above the posted ones.
    return path.measure_point({real(x_axis), real(y_axis), real(meas_height)}, direction, real(safety_distance) + r,
                              real(clearance_height) + r);
}

bool KineticControl::cycles::measure_point::on_prepare_output()
{
    // Off the machine's axes a touch along X or Y keeps its axis and direction and is angled.
    const post_frame frame = output_frame();
    cycle::move_point(frame, x_axis, y_axis, {meas_height, clearance_height});
    // Read once before anything is turned: the setpoint must be turned along the axis as entered,
    // and turn_axis_direction rewrites meas_axis_3d.
    const int axis = integer(meas_axis_3d);
    // When the turned direction matches no machine axis, axis, direction and setpoint keep their
    // entered values, because the output step applies the frame's angle to them itself.
    if (!frame.axis({axis, integer(meas_direction)})) {
        cycle::warn_plane_alignment(frame);
        return true;
    }
    cycle::turn_along_axis(frame, axis, datum_setpoint);
    cycle::turn_axis_direction(frame, meas_axis_3d, meas_direction);
    return true;
}

bool KineticControl::cycles::measure_point::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on,
                                                                         bool probe_off)
{
    const int axis = integer(meas_axis_3d);
    const bool positive = integer(meas_direction) == 1;
    const double r = operation_tool.effective_radius();
    // Distance from the start position to the nominal point: safety distance plus radius, so 5 and
    // 3 give 8.
    const double w = real(safety_distance) + r;
    const post_frame frame = output_frame();
    // Any axis value other than 1 or 2 is handled as Z, and a Z touch is never written as an
    // angled one.
    const bool along_z = axis != 1 && axis != 2;
    const bool rotated = !along_z && !frame.keeps_axes();
    // The measuring direction in the posted plane.
    const double angle = frame.angle((positive ? 0.0 : 180.0) + (axis == 2 ? 90.0 : 0.0));
    double x0 = real(x_axis);
    double y0 = real(y_axis);
    // The start is backed off against the measuring direction. With w = 8, a positive touch at
    // X100 starts at X92 and a negative one at X108; the angled case splits the same distance over
    // X and Y.
    if (rotated) {
        x0 -= std::cos(angle * degree) * w;
        y0 -= std::sin(angle * degree) * w;
    } else if (axis == 1) {
        x0 += positive ? -w : w;
    } else if (axis == 2) {
        y0 += positive ? -w : w;
    }
    // A Z touch starts w above the surface, whereas a side touch is first lowered to one radius
    // below the measuring height.
    const double approach_height = along_z ? real(meas_height) + w : real(meas_height) - r;
    const utility::variant offset = argument_value(work_offset);

    write_measuring_moves(*this, writer, probe_on, probe_off, {x0, y0, real(clearance_height), approach_height}, [&] {
        writer.write_sequence_number();
        // The angled call carries no target coordinate, only an angle and a distance. That
        // distance is w, exactly what the start was backed off by, so changing one without the
        // other would miss the nominal point.
        if (rotated) {
            write_subroutine_call(writer, L"probing-angled-point");
            write_angle_argument(writer, angle);
            write_size_argument(writer, w);
        } else if (axis == 1) {
            write_subroutine_call(writer, L"probing-x");
            write_first_coordinate_argument(writer, x_axis->value);
        } else if (axis == 2) {
            write_subroutine_call(writer, L"probing-y");
            write_second_coordinate_argument(writer, y_axis->value);
        } else {
            write_subroutine_call(writer, L"probing-z");
            write_z_argument(writer, meas_height->value);
        }
        write_overtravel_argument(writer, argument_value(probe_overtravel));
        write_tolerance_argument(writer, argument_value(tool_tolerance_zone_value));
        write_work_offset_argument(writer, offset);
        write_print_data_argument(writer, argument_value(print_data));
        writer.end_line();
    });

    const utility::variant setpoint = argument_value(datum_setpoint);
    if (!setpoint.is_null()) {
        const double s = setpoint.to_double();
        if (rotated) {
            // The setpoint counts along the positive axis whatever the touch direction, so the 180
            // degrees in angle is left out. If the frame turns Y to 120 degrees, a setpoint of 2
            // becomes X-1 and Y1.732.
            const double theta = frame.angle(axis == 2 ? 90.0 : 0.0) * degree;
            write_datum_shift(*this, writer, offset, {{L'X', s * std::cos(theta)}, {L'Y', s * std::sin(theta)}});
        } else if (std::fabs(s) > 1e-9) {
            write_datum_shift(*this, writer, offset, {{axis == 1 ? L'X' : axis == 2 ? L'Y' : L'Z', s}});
        }
    }
    // Selected by the axis as it stands after on_prepare_output, so on turned machine axes it
    // names the axis really touched.
    const std::wstring deviation =
        axis == 1 ? x_deviation_variable() : axis == 2 ? y_deviation_variable() : z_deviation_variable();
    write_tolerance_branch(*this, writer, deviation, tool_tolerance_zone_value, !positive);
    write_result_variables(writer, measurement_results, axis, false);
    return true;
}

bool KineticControl::cycles::measure_point::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(x_axis, y_axis, meas_height, position);
}

}  // namespace probing::cnc_definition
