/*
 * Sets up, draws and posts a single touch along a line in the XY plane. The line's angle is the
 * sum of the entered offset, a quarter turn when the axis is Y and a half turn when the direction
 * is negative; the drawing, the frame preparation and the output each build it from these three
 * parts. build_parameters must come first, since the other hooks read its rows. on_prepare_output
 * rewrites the stored offset for the frame, and on_output_after_coordinates then derives the start
 * position and the macro words from the rewritten value.
 */
#include "probing/extensions/renishaw_lathe/cycles/point_angle.h"

#include "probing/cycle_values.h"
#include "probing/lathe/frame_moves.h"
#include "probing/lathe/macro_output.h"
#include "probing/lathe/parameters.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/post_frame.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/point_body.h"
#include "probing/extensions/renishaw_lathe/parameters.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <cmath>

namespace probing::third_party::renishaw_lathe {

namespace cycles {

using cycle::active_value;
using utility::variant;

namespace point_angle_local {

const cycle_constants constants{
    .identity = {L"point_angle", L"Point At Angle", L"Point At Angle", {measure_type::point_one_axis, L"point_one_axis"}, 2031, L"point_angle", L"point_angle"},
    .common = {9621, 9821},
    .haas = no_program};
constexpr double radians_per_degree = 0.017453292519943295;

// The measuring line's turn from the direction angle offset: a quarter turn along Y, a half
// turn in the negative direction.
double base_angle(const circle_slots& slots)
{
    // Y in the negative direction gives 90 + 180 = 270 degrees, and X in the positive direction
    // gives 0.
    return (cycle::integer(slots.meas_axis) == 2 ? 90.0 : 0.0) +
           (cycle::integer(slots.meas_direction) != 1 ? 180.0 : 0.0);
}


}  // namespace point_angle_local

point_angle::point_angle(const CycleCategory& category) : point_cycle(category, point_angle_local::constants)
{
}

// Compared with the point cycle, the axis choice is the two-dimensional one, because the line
// stays in the XY plane, and an angle row follows the direction. Having that row is also what
// makes the shared point bodies copy the angle to the picked geometry.
bool point_angle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    set_measuring_flags(*this);
    append_point_results(*this);
    const bool vertical = category.orientation == 1;
    const std::wstring side = vertical ? L"point_angle_vertical_" : L"point_angle_horizontal_";
    const auto image = [&](const wchar_t* what) { return side + what + L"_image"; };
    const auto text = [&](const wchar_t* what) { return side + what + L"_text"; };
    add(*this, slots.x_axis_1st, lathe::make_parameter_x_axis_1st(image(L"x1"), text(L"x1")));
    add(*this, slots.y_axis_1st, lathe::make_parameter_y_axis_1st(image(L"y1"), text(L"y1")));
    // Horizontally the axis and direction rows take the point cycle's texts, and vertically the
    // height row takes its picture key as its text key too.
    add(*this, slots.meas_axis,
        make_parameter_meas_axis_2d(image(L"meas_axis"),
                                    vertical ? text(L"meas_axis") : L"point_horizontal_meas_axis_text"));
    add(*this, slots.meas_direction,
        make_parameter_meas_direction(image(L"meas"), vertical ? text(L"meas") : L"point_horizontal_meas_text"));
    add(*this, slots.meas_angle, make_parameter_meas_angle(image(L"angle"), text(L"angle")));
    add(*this, slots.meas_height,
        lathe::make_parameter_meas_height(image(L"z1"), vertical ? image(L"z1") : text(L"z1")));
    add(*this, slots.safety_distance, lathe::make_parameter_safety_distance(image(L"safety"), text(L"safety")));
    add(*this, slots.clearance_height, make_parameter_clearance_height(image(L"clearance"), text(L"clearance")));
    add(*this, slots.overtravel,
        make_parameter_overtravel(L"probe_overtravel_distance_generic_image", L"probe_overtravel_distance_generic_text"));
    add(*this, slots.print_data, make_parameter_print_data(L"print_data_generic_image", L"print_data_generic_text"));
    append_tolerance_rows(*this, slots, definition, extension, true);
    return true;
}

std::shared_ptr<probe_cycle> point_angle::create_instance() const
{
    return make_point_angle(category);
}

std::shared_ptr<probe_cycle> point_angle::copy_instance() const { return std::make_shared<point_angle>(*this); }

// The direction is passed as false whatever the row says, so the feedback direction does not
// follow the measuring direction here.
void point_angle::on_validation_changed(int condition, int)
{
    point_validation_changed(*this, slots, condition, false);
}

bool point_angle::on_generate_toolpath(toolpath& path)
{
    // Unlike the point cycle, a clearance exactly at the measuring height also returns false.
    if (!cycle::clearance_above(slots.meas_height, slots.clearance_height))
        return false;
    const int axis = cycle::integer(slots.meas_axis);
    const bool plus = cycle::integer(slots.meas_direction) == 1;
    // These are the same four values base_angle gives. An offset of 10 along Y in the negative
    // direction makes 270 + 10 = 280 degrees, a direction of about (0.17, -0.98).
    const double base = axis == 1 ? (plus ? 0.0 : 180.0) : (plus ? 90.0 : 270.0);
    const double angle = (cycle::real(slots.meas_angle) + base) * point_angle_local::radians_per_degree;
    utility::vector_3d direction;
    if (axis == 1 || axis == 2)
        direction = utility::vector_3d(std::cos(angle), std::sin(angle), 0.0);
    // The path is that of the probe's centre, so its radius is added to the safety distance and to
    // the clearance.
    const double r = operation_tool.effective_radius();
    return path.measure_point(
        utility::vector_3d(cycle::real(slots.x_axis_1st), cycle::real(slots.y_axis_1st), cycle::real(slots.meas_height)),
        direction, cycle::real(slots.safety_distance) + r, cycle::real(slots.clearance_height) + r);
}

bool point_angle::on_prepare_output()
{
    prepare_output(*this);
    // The base is taken from the axis and direction rows and stays fixed while the line is turned,
    // so the whole turn ends up in the offset.
    const double base = point_angle_local::base_angle(slots);
    const post_frame frame = output_frame();
    // The frame turns the complete line, not the bare offset, so the base is added before the call
    // and taken off afterwards. Suppose the frame takes a 100 degree line to 130: an offset of 10
    // along positive Y has the base 90, goes in as 100, comes back as 130 and is stored as 40. The
    // output adds the 90 again and gets 130. A frame that does not turn leaves the row untouched.
    if (frame.turns())
        cycle::set(slots.meas_angle, normalize_angle(frame.angle(cycle::real(slots.meas_angle) + base) - base));
    return true;
}

bool point_angle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const bool horizontal = output_horizontal(*this);
    const auto package = extension();
    lathe::LatheMacroOutput out(&writer, package ? controller_family(*package) : family_unsupported,
                                macro_variable_dialect(), category);
    const double r = operation_tool.effective_radius();
    const double s = cycle::real(slots.safety_distance) + r;
    const int axis = cycle::integer(slots.meas_axis);
    // Kept apart from measuring_angle because the datum shift below needs the angle without the
    // direction's half turn.
    const double offset_angle = cycle::real(slots.meas_angle) + (axis == 2 ? 90.0 : 0.0);
    const double measuring_angle =
        normalize_angle(offset_angle + (cycle::integer(slots.meas_direction) != 1 ? 180.0 : 0.0));
    // The start is s back along the measuring line from the nominal point. For a point at (10,
    // 20), s = 5 and 30 degrees this gives 10 - 4.33 = 5.67 and 20 - 2.5 = 17.5. The angle already
    // contains the half turn, so a negative direction moves the start to the other side with no
    // separate sign.
    const double xs = cycle::real(slots.x_axis_1st) - s * std::cos(measuring_angle * point_angle_local::radians_per_degree);
    const double ys = cycle::real(slots.y_axis_1st) - s * std::sin(measuring_angle * point_angle_local::radians_per_degree);
    const double level = probing::lathe::off_face(output_frame(), cycle::real(slots.meas_height), s);
    point_output_parts parts{xs, ys, level, {}, {}, true};
    // The macro gets the direction as an angle and the stand-off as a distance, in place of a
    // target coordinate. Both are also listed in places with their roles, in the same order as the
    // words, and the two lists have to be changed together.
    parts.head.words = [&](lathe::LatheMacroOutput& o) {
        o.write_argument_a(measuring_angle);
        o.write_argument_d(s);
    };
    parts.head.places = {{measuring_angle, 2, written_role::angle}, {s, 2, written_role::value}};
    // The datum moves along the offset angle: neither the direction's half turn nor the fold.
    parts.shift = [&](double setpoint) {
        // The setpoint is a distance along the line, so it is split into both axes: 2 at 30
        // degrees gives X 1.732 and Y 1. Reversing the measuring direction leaves these values as
        // they are, and a negative setpoint reverses both.
        cycle::macro_arguments shift;
        cycle::add_macro_argument(shift, 'X',
                                  writer.format_value(setpoint * std::cos(offset_angle * point_angle_local::radians_per_degree), 2));
        cycle::add_macro_argument(shift, 'Y',
                                  writer.format_value(setpoint * std::sin(offset_angle * point_angle_local::radians_per_degree), 2));
        return shift;
    };
    write_point_output(*this, slots, out, writer, horizontal, static_cast<unsigned>(program_number(horizontal)),
                       probe_on, probe_off, parts);
    return true;
}

}  // namespace cycles

std::shared_ptr<cycles::point_angle> make_point_angle(const CycleCategory& category)
{
    return std::make_shared<cycles::point_angle>(category);
}

}  // namespace probing::third_party::renishaw_lathe
