/*
 * Sets up, draws and posts a single touch along X, Y or Z. build_parameters fills the slots, which
 * the later hooks dereference, so it has to run before them. on_prepare_output brings the slots
 * into the output frame, and on_output_after_coordinates reads them afterwards, works out the
 * start position and the macro arguments, and leaves the sequence of lines to write_point_output.
 * The drawn and the posted touch use the same stand-off, the safety distance plus the tool's
 * effective radius.
 */
#include "probing/extensions/renishaw_lathe/cycles/point.h"

#include "probing/cycle_values.h"
#include "probing/lathe/frame_moves.h"
#include "probing/lathe/macro_output.h"
#include "probing/lathe/parameters.h"
#include "probing/macro_argument.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/post_frame.h"
#include "probing/plane_adaptation.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/point_body.h"
#include "probing/extensions/renishaw_lathe/parameters.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <cmath>

namespace probing::third_party::renishaw_lathe {

namespace cycles {

using cycle::active_value;
using utility::variant;

namespace point_local {

const cycle_constants constants{
    .identity = {L"point", L"Point One Axis", L"Point One Axis", {measure_type::point_one_axis, L"point_one_axis"}, 1972, L"point", L"point"},
    .common = {9611, 9811},
    .haas = {9413, 9513}};


// The measuring axis (1 X, 2 Y, 3 Z) and direction (1 positive, -1 negative) as integers.
int axis_of(const circle_slots& slots)
{
    return cycle::integer(slots.meas_axis);
}

// Any value other than 1 reads as the negative direction.
bool positive(const circle_slots& slots)
{
    return cycle::integer(slots.meas_direction) == 1;
}

}  // namespace point_local

point::point(const CycleCategory& category) : point_cycle(category, point_local::constants)
{
}

// Keys are built from the orientation and a short name: orientation 1 with "x1" gives
// "point_vertical_x1_image" and "point_vertical_x1_text", and any other orientation takes the
// "point_horizontal_" prefix. The overtravel and print rows use generic keys for both
// orientations.
bool point::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    set_measuring_flags(*this);
    append_point_results(*this);

    const bool vertical = category.orientation == 1;
    const std::wstring side = vertical ? L"point_vertical_" : L"point_horizontal_";
    const auto image = [&](const wchar_t* what) { return side + what + L"_image"; };
    const auto text = [&](const wchar_t* what) { return side + what + L"_text"; };
    add(*this, slots.x_axis_1st, lathe::make_parameter_x_axis_1st(image(L"x1"), text(L"x1")));
    add(*this, slots.y_axis_1st, lathe::make_parameter_y_axis_1st(image(L"y1"), text(L"y1")));
    add(*this, slots.meas_axis, make_parameter_meas_axis_3d(image(L"meas_axis"), text(L"meas_axis")));
    add(*this, slots.meas_direction, make_parameter_meas_direction(image(L"meas"), text(L"meas")));
    // The X1 picture serves the height too; the horizontal text key is spelled with "texte".
    add(*this, slots.meas_height,
        lathe::make_parameter_meas_height(image(L"x1"), vertical ? text(L"z1") : side + L"z1_texte"));
    add(*this, slots.safety_distance, lathe::make_parameter_safety_distance(image(L"safety"), text(L"safety")));
    add(*this, slots.clearance_height, make_parameter_clearance_height(image(L"clearance"), text(L"clearance")));
    add(*this, slots.overtravel,
        make_parameter_overtravel(L"probe_overtravel_distance_generic_image", L"probe_overtravel_distance_generic_text"));
    add(*this, slots.print_data, make_parameter_print_data(L"print_data_generic_image", L"print_data_generic_text"));
    append_tolerance_rows(*this, slots, definition, extension, true);
    return true;
}

std::shared_ptr<probe_cycle> point::create_instance() const
{
    return make_point(category);
}

std::shared_ptr<probe_cycle> point::copy_instance() const { return std::make_shared<point>(*this); }

// The measuring direction goes along because the feedback direction for the tool adjustment
// depends on it.
void point::on_validation_changed(int condition, int)
{
    point_validation_changed(*this, slots, condition, point_local::positive(slots));
}

bool point::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(slots.meas_height, slots.clearance_height))
        return slots.clearance_height->value == slots.meas_height->value;
    const int axis = point_local::axis_of(slots);
    const double sign = cycle::integer(slots.meas_direction) == -1 ? -1.0 : 1.0;
    // An axis that is neither 1 nor 2 falls to Z, so exactly one component is non-zero: axis 3
    // with direction -1 gives (0, 0, -1).
    utility::vector_3d direction(axis == 1 ? sign : 0.0, axis == 2 ? sign : 0.0, axis != 1 && axis != 2 ? sign : 0.0);
    const double r = operation_tool.effective_radius();
    // The radius is added to both distances, since they are kept from the probe's surface while
    // the path follows its centre. A safety distance of 2 with a radius of 3 starts the touch 5
    // away from the point.
    return path.measure_point(
        utility::vector_3d(cycle::real(slots.x_axis_1st), cycle::real(slots.y_axis_1st), cycle::real(slots.meas_height)),
        direction, cycle::real(slots.safety_distance) + r, cycle::real(slots.clearance_height) + r);
}

// The axis and direction are turned first, because a frame that takes the axis off the machine's
// axes ends the preparation here with false, before move_into_frame is called. The frame is read
// once so that both steps use the same one.
bool point::on_prepare_output()
{
    const post_frame frame = output_frame();
    if (!cycle::turn_measuring_axis(*this, frame, slots.meas_axis, slots.meas_direction, slots.datum_setpoint,
                                    L"its measuring axis %s"))
        return false;
    move_into_frame(*this, frame, false);
    return true;
}

bool point::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const bool horizontal = output_horizontal(*this);
    const auto package = extension();
    // Without an extension the writer still gets a family, the unsupported one, instead of a null
    // being dereferenced.
    lathe::LatheMacroOutput out(&writer, package ? controller_family(*package) : family_unsupported,
                                macro_variable_dialect(), category);
    const double r = operation_tool.effective_radius();
    const double s = cycle::real(slots.safety_distance) + r;
    const double x1 = cycle::real(slots.x_axis_1st);
    const double y1 = cycle::real(slots.y_axis_1st);
    const double height = cycle::real(slots.meas_height);
    const int axis = point_local::axis_of(slots);
    const bool plus = point_local::positive(slots);
    // The start lies on the side the probe comes from, against the measuring direction. For x1 =
    // 10 and s = 5 along X, the positive direction starts at 5 and the negative one at 15; the
    // other coordinate keeps its nominal value.
    const double xs = axis == 1 ? (plus ? x1 - s : x1 + s) : x1;
    const double ys = axis == 2 ? (plus ? y1 - s : y1 + s) : y1;
    // Along Z the start stands s off the face on its free side; along X or Y the probe's centre r
    // inside the measuring height.
    const variant level = probing::lathe::off_face(output_frame(), height, axis == 3 ? s : -r);
    // The measured coordinate by the machine axis of the cycle's axis.
    variant machine[3];
    // Horizontally the cycle's X, Y and Z keep their machine letters. Vertically X goes to the
    // machine's Z, Y to the machine's Y with its sign reversed, and the height to the machine's X,
    // the same mapping write_point_approach uses for the moves. One entry is set and the other two
    // stay null.
    if (axis == 1)
        machine[horizontal ? 0 : 2] = x1;
    else if (axis == 2)
        machine[1] = horizontal ? y1 : 0.0 - y1;
    else
        machine[horizontal ? 2 : 0] = height;
    point_output_parts parts{xs, ys, level, {}, {}, plus};
    // The lambdas capture locals by reference, so parts must not be used after this function
    // returns.
    parts.head.words = [&](lathe::LatheMacroOutput& o) {
        o.write_argument_x(machine[0]);
        o.write_argument_y(machine[1]);
        o.write_argument_z(machine[2]);
    };
    for (const variant& value : machine)
        parts.head.places.push_back({value, 2});
    // The letter follows the cycle's own axis, not the machine axis above: a vertical touch along
    // X measures on the machine's Z but still shifts the datum under X.
    parts.shift = [&](double setpoint) {
        cycle::macro_arguments shift;
        cycle::add_macro_argument(shift, axis == 1 ? 'X' : axis == 2 ? 'Y' : 'Z', writer.format_value(setpoint, 2));
        return shift;
    };
    write_point_output(*this, slots, out, writer, horizontal, static_cast<unsigned>(program_number(horizontal)),
                       probe_on, probe_off, parts);
    return true;
}

}  // namespace cycles

std::shared_ptr<cycles::point> make_point(const CycleCategory& category)
{
    return std::make_shared<cycles::point>(category);
}

}  // namespace probing::third_party::renishaw_lathe
