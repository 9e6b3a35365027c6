/*
 * Builds the parameters that the Blum cycles show and edit, each call returning a new shared
 * object, so one cycle's changes do not reach another's. Most factories pass through a few local
 * helpers that fix the value kind, the initial state and the type of the default; those with an
 * integer range or a caller's default build the parameter directly. Ids and keys are unique across
 * the catalogue, with 9, 10, 20, 32 and 37 left unassigned.
 */
#include "probing/extensions/blum/parameter_catalogue.h"

#include "probing/extensions/blum/option_lists.h"

#include <memory>
#include <utility>

namespace probing::third_party::blum {

namespace {

using cycle::limits;
using cycle::parameter_state;

// Value kinds handed to cycle::parameter. They are separate from the C++ type of the default:
// coordinate, angle and real rows all hold doubles, and integer rows hold ints.
constexpr int integer_kind = 1;
constexpr int coordinate_kind = 2;
constexpr int angle_kind = 3;
constexpr int real_kind = 4;

// Every catalogue parameter starts with auto off, listed and saved as default.
constexpr parameter_state on = cycle::state_default;
// switchable_off starts disabled but optional, while off starts plainly disabled.
constexpr parameter_state switchable_off = cycle::state_optional_disabled;
constexpr parameter_state off = cycle::state_disabled;

// A numeric row of the catalogue; every default of these is a double.
struct numeric_row {
    // The factories fill these fields by position in a braced list, so their order here must not
    // change.
    int id;
    const wchar_t* key;
    const wchar_t* label;
    int kind;
    double default_value;
};

// Wraps the default as a double, so an integer parameter must not be built through this helper.
parameter_ptr ranged(const numeric_row& row, const limits& range, const parameter_state& state, help image,
                     help text)
{
    return std::make_shared<cycle::parameter>(row.id, row.key, row.label, utility::variant(row.default_value), range,
                                              row.kind, state, image, text, false);
}

// Wraps the default as an int, to match the integer values of the option lists. The default should
// be one of the listed values; nothing here checks that.
parameter_ptr listed(int id, const wchar_t* key, const wchar_t* label, int default_value, cycle::option_list options,
                     help image, help text)
{
    return std::make_shared<cycle::parameter>(id, key, label, utility::variant(default_value), std::move(options),
                                              integer_kind, on, image, text, false);
}

// A position can lie anywhere, so it has no bounds and starts at 0.0.
parameter_ptr coordinate(int id, const wchar_t* key, const wchar_t* label, help image, help text)
{
    return ranged({id, key, label, coordinate_kind, 0.0}, limits::unbounded(), on, image, text);
}

// Like coordinate, but the caller chooses the range and the state, as sizes, distances and
// tolerances need.
parameter_ptr real(int id, const wchar_t* key, const wchar_t* label, const limits& range,
                   const parameter_state& state, help image, help text)
{
    return ranged({id, key, label, real_kind, 0.0}, range, state, image, text);
}

// Both ends are made doubles to match the defaults that ranged wraps.
limits range(double min, double max)
{
    return {utility::variant(min), utility::variant(max)};
}

}  // namespace

parameter_ptr make_parameter_x_axis_1st(help image, help text)
{
    return coordinate(0, L"x_axis_1st", L"1st point X-Axis", image, text);
}

parameter_ptr make_parameter_y_axis_1st(help image, help text)
{
    return coordinate(1, L"y_axis_1st", L"1st point Y-Axis", image, text);
}

parameter_ptr make_parameter_x_axis_2nd(help image, help text)
{
    return coordinate(2, L"x_axis_2nd", L"2nd point X-Axis", image, text);
}

parameter_ptr make_parameter_y_axis_2nd(help image, help text)
{
    return coordinate(3, L"y_axis_2nd", L"2nd point Y-Axis", image, text);
}

parameter_ptr make_parameter_x_axis(help image, help text)
{
    return coordinate(4, L"x_axis", L"X-Axis", image, text);
}

parameter_ptr make_parameter_y_axis(help image, help text)
{
    return coordinate(5, L"y_axis", L"Y-Axis", image, text);
}

parameter_ptr make_parameter_x_axis_corner(help image, help text)
{
    return coordinate(6, L"x_axis_corner", L"Corner X-axis", image, text);
}

parameter_ptr make_parameter_y_axis_corner(help image, help text)
{
    return coordinate(7, L"y_axis_corner", L"Corner Y-axis", image, text);
}

parameter_ptr make_parameter_z_axis_corner(help image, help text)
{
    return coordinate(8, L"z_axis_corner", L"Corner Z-axis", image, text);
}

parameter_ptr make_parameter_meas_axis_2d(help image, help text)
{
    // The default 1 is the X axis as the measuring calls number it; the XY list offers no Z.
    return listed(11, L"meas_axis_2d", L"Measuring axis", 1, cycle::options_axis_xy(), image, text);
}

parameter_ptr make_parameter_meas_axis_3d(help image, help text)
{
    // The default 3 is the Z axis, so a new point cycle probes along Z until the user changes it.
    return listed(12, L"meas_axis_3d", L"Measuring axis", 3, cycle::options_axis_xyz(), image, text);
}

parameter_ptr make_parameter_meas_direction(help image, help text)
{
    // The default is the negative direction, -1.
    return listed(13, L"meas_direction", L"Measuring direction", -1, cycle::options_direction(), image, text);
}

parameter_ptr make_parameter_meas_height(help image, help text)
{
    return coordinate(14, L"meas_height", L"Measuring height", image, text);
}

parameter_ptr make_parameter_safety_distance(help image, help text, bool switchable)
{
    // The same id and key serve both forms; only the initial state differs, so a cycle decides
    // whether the distance can be left out.
    return real(15, L"safety_distance", L"Safety distance", limits::non_negative(), switchable ? switchable_off : on,
                image, text);
}

parameter_ptr make_parameter_clearance_height(help image, help text)
{
    return coordinate(16, L"clearance_height", L"Clearance height", image, text);
}

parameter_ptr make_parameter_work_offset(help image, help text, cycle::option_list options,
                                         const utility::variant& default_value)
{
    // Built directly because listed takes only an int default, while here the caller passes a
    // variant along with its own list. The list is taken by value and moved in.
    return std::make_shared<cycle::parameter>(17, L"work_offset", L"Work offset", default_value, std::move(options),
                                              integer_kind, on, image, text, false);
}

parameter_ptr make_parameter_corner(help image, help text)
{
    return listed(18, L"corner", L"Corner", 1, cycle::options_corner(), image, text);
}

parameter_ptr make_parameter_width(help image, help text)
{
    return real(19, L"width", L"Width", limits::non_negative(), on, image, text);
}

parameter_ptr make_parameter_diameter(help image, help text)
{
    return real(21, L"diameter", L"Diameter", limits::non_negative(), on, image, text);
}

parameter_ptr make_parameter_angle_1st(help image, help text)
{
    // The three angle defaults of 0, 120 and 240 degrees spread the touches evenly around a
    // circle. Each range is checked by itself; nothing here keeps the angles in order or apart.
    return ranged({22, L"angle_1st", L"1st angle", angle_kind, 0.0}, limits::angle_180(), on, image, text);
}

parameter_ptr make_parameter_angle_2nd(help image, help text)
{
    // The range ends at 350, below the third angle's 360.
    return ranged({23, L"angle_2nd", L"2nd angle", angle_kind, 120.0}, range(0.0, 350.0), on, image, text);
}

parameter_ptr make_parameter_angle_3rd(help image, help text)
{
    return ranged({24, L"angle_3rd", L"3rd angle", angle_kind, 240.0}, range(0.0, 360.0), on, image, text);
}

parameter_ptr make_parameter_datum_setpoint(help image, help text)
{
    // The reference offsets are plain reals without bounds, since a shift can go either way; 0.0
    // means no shift.
    return real(25, L"datum_setpoint", L"Reference offset", limits::unbounded(), on, image, text);
}

parameter_ptr make_parameter_datum_setpoint_x(help image, help text)
{
    return real(26, L"datum_setpoint_x", L"X-Axis reference offset", limits::unbounded(), on, image, text);
}

parameter_ptr make_parameter_datum_setpoint_y(help image, help text)
{
    return real(27, L"datum_setpoint_y", L"Y-Axis reference offset", limits::unbounded(), on, image, text);
}

parameter_ptr make_parameter_datum_setpoint_z(help image, help text)
{
    return real(28, L"datum_setpoint_z", L"Z-Axis reference offset", limits::unbounded(), on, image, text);
}

parameter_ptr make_parameter_tolerance_type(help image, help text)
{
    // Shares its label and default with diameter_tolerance but has its own id and key. The default
    // 1 checks the width, -1 the centre point.
    return listed(29, L"tolerance_type", L"Verify measurement", 1, options_tolerance_type_width(), image, text);
}

parameter_ptr make_parameter_measurement_tolerance(help image, help text)
{
    // Optional and off at first, and limited to values of zero or more, unlike the position
    // tolerance.
    return real(30, L"measurement_tolerance", L"Measurement tolerance", limits::non_negative(), switchable_off, image,
                text);
}

parameter_ptr make_parameter_position_tolerance(help image, help text)
{
    return real(31, L"position_tolerance", L"Position tolerance", limits::unbounded(), switchable_off, image, text);
}

parameter_ptr make_parameter_diameter_tolerance(help image, help text)
{
    return listed(33, L"diameter_tolerance", L"Verify measurement", 1, options_tolerance_type_diameter(), image,
                  text);
}

parameter_ptr make_parameter_validation_upper_tolerance(help image, help text)
{
    // Both validation limits start disabled rather than optional, and both are unbounded, so
    // either may be negative.
    return real(34, L"validation_upper_tolerance", L"Validation upper tolerance", limits::unbounded(), off, image,
                text);
}

parameter_ptr make_parameter_validation_lower_tolerance(help image, help text)
{
    return real(35, L"validation_lower_tolerance", L"Validation lower tolerance", limits::unbounded(), off, image,
                text);
}

parameter_ptr make_parameter_tool_adjust_offset_number(help image, help text)
{
    // Built directly because ranged would store doubles; the default and both ends of the range
    // must be ints for an integer kind.
    return std::make_shared<cycle::parameter>(36, L"tool_adjust_offset_number", L"Tool offset number to be updated",
                                              utility::variant(0), limits{utility::variant(0), utility::variant(99999999)},
                                              integer_kind, switchable_off, image, text, false);
}

parameter_ptr make_parameter_feature_to_feature_mode()
{
    // The default 0 is neither 7 nor 6, the modes for which BlumMacroOutput writes a word, so it
    // leaves the measuring line unchanged.
    return listed(38, L"feature_to_feature_mode", L"Feature-to-feature mode", 0, cycle::options_distance_angle(), L"",
                  L"");
}

}  // namespace probing::third_party::blum
