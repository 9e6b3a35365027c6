// The MillPlus parameter catalogue, its own option lists and the shared help keys.
#include "probing/cnc_definition/millplus.h"

#include "probing/option_lists.h"

#include <torvane/machine_groups.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace probing::cnc_definition {

namespace {

enum class allowed {
    unbounded,
    non_negative,
    angle_360,
    step_angle,    // 5 to 90
    e_parameter,   // the integers 0 to 100
    axis_xy,
    axis_xyz,
    direction,
    no_yes,
    target_offset,
    target_offset_linear,
    corner_number,
};

constexpr int integer_kind = 1, coordinate_kind = 2, angle_kind = 3, real_kind = 4;

struct catalogue_row {
    int id;
    const wchar_t* key;
    const wchar_t* label;
    int kind;
    allowed values;
    double default_value;  // an integer for the integer kind
};

// "measured_value_7" takes 51, an id no other MillPlus parameter uses; it is stored in the
// operation data.
constexpr catalogue_row catalogue[] = {
    {0, L"x_axis", L"X-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {1, L"y_axis", L"Y-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {2, L"x_axis_1st", L"1st point X-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {3, L"y_axis_1st", L"1st point Y-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {4, L"z_axis_1st", L"1st point Z-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {5, L"x_axis_2nd", L"2nd point X-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {6, L"y_axis_2nd", L"2nd point Y-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {7, L"z_axis_2nd", L"2nd point Z-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {8, L"x_axis_3rd", L"3rd point X-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {9, L"y_axis_3rd", L"3rd point Y-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {10, L"z_axis_3rd", L"3rd point Z-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {11, L"x_axis_4th", L"4th point X-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {12, L"y_axis_4th", L"4th point Y-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {13, L"z_axis_4th", L"4th point Z-Axis", coordinate_kind, allowed::unbounded, 0.0},
    {14, L"meas_axis_2d", L"Measuring axis", integer_kind, allowed::axis_xy, 1},
    {15, L"meas_axis_3d", L"Measuring axis", integer_kind, allowed::axis_xyz, 3},
    {16, L"meas_direction", L"Measuring direction", integer_kind, allowed::direction, -1},
    {17, L"meas_height", L"Measuring height", coordinate_kind, allowed::unbounded, 0.0},
    {18, L"safety_distance", L"Safety distance", real_kind, allowed::non_negative, 0.0},
    {19, L"clearance_height", L"Clearance height", coordinate_kind, allowed::unbounded, 0.0},
    {20, L"retract_to_clearance", L"Retract to clearance height", integer_kind, allowed::no_yes, 1},
    {22, L"measuring_feed", L"Measuring feed", real_kind, allowed::non_negative, 1000.0},
    {23, L"target_offset", L"Target offset", integer_kind, allowed::target_offset, 2},
    {24, L"target_offset_linear", L"Target offset_linear", integer_kind, allowed::target_offset_linear, 1},
    {28, L"angle_setpoint", L"Angle setpoint", angle_kind, allowed::unbounded, 0.0},
    {29, L"target_setpoint", L"Target setpoint", coordinate_kind, allowed::unbounded, 0.0},
    {30, L"target_setpoint_1", L"Target setpoint 1", coordinate_kind, allowed::unbounded, 0.0},
    {31, L"target_setpoint_2", L"Target setpoint 2", coordinate_kind, allowed::unbounded, 0.0},
    {32, L"target_setpoint_3", L"Target setpoint 3", coordinate_kind, allowed::unbounded, 0.0},
    {33, L"measured_value_1", L"O1", integer_kind, allowed::e_parameter, 0},
    {34, L"measured_value_2", L"O2", integer_kind, allowed::e_parameter, 0},
    {35, L"measured_value_3", L"O3", integer_kind, allowed::e_parameter, 0},
    {36, L"measured_value_4", L"O4", integer_kind, allowed::e_parameter, 0},
    {37, L"measured_value_5", L"O5", integer_kind, allowed::e_parameter, 0},
    {38, L"measured_value_6", L"O6", integer_kind, allowed::e_parameter, 0},
    {51, L"measured_value_7", L"O7", integer_kind, allowed::e_parameter, 0},
    {40, L"width", L"Width B1", real_kind, allowed::non_negative, 0.0},
    {41, L"height", L"Height B2", real_kind, allowed::non_negative, 0.0},
    {43, L"radius", L"Radius", real_kind, allowed::non_negative, 0.0},
    {44, L"start_angle", L"Start angle", angle_kind, allowed::angle_360, 0.0},
    {45, L"step_angle", L"Step angle", angle_kind, allowed::step_angle, 90.0},
    {46, L"upper_tolerance", L"Validation upper tolerance", real_kind, allowed::unbounded, 0.0},
    {47, L"lower_tolerance", L"Validation lower tolerance", real_kind, allowed::unbounded, 0.0},
    {48, L"probe_overtravel", L"Probe overtravel distance", real_kind, allowed::unbounded, 3.0},
    {49, L"distance_to_corner", L"Distance to corner", real_kind, allowed::non_negative, 0.0},
    {50, L"corner_number", L"Corner number", integer_kind, allowed::corner_number, 1},
};

std::vector<cycle::parameter_option> options_of(allowed values)
{
    switch (values) {
    case allowed::axis_xy: return cycle::options_axis_xy();
    case allowed::axis_xyz: return cycle::options_axis_xyz();
    case allowed::direction: return cycle::options_direction();
    case allowed::no_yes: return cycle::options_no_yes();
    case allowed::target_offset: return millplus::options_target_offset();
    case allowed::target_offset_linear: return millplus::options_target_offset_linear();
    case allowed::corner_number: return cycle::options_corner_number();
    default: return {};
    }
}

cycle::limits limits_of(allowed values)
{
    switch (values) {
    case allowed::non_negative: return cycle::limits::non_negative();
    case allowed::angle_360: return cycle::limits::angle_360();
    case allowed::step_angle: return {5.0, 90.0};
    case allowed::e_parameter: return {0, 100};
    default: return cycle::limits::unbounded();
    }
}

bool has_options(allowed values)
{
    return values >= allowed::axis_xy;
}

cycle::parameter_ptr catalogue_parameter(const std::wstring& key, const std::wstring& image, const std::wstring& text)
{
    const auto row = std::find_if(std::begin(catalogue), std::end(catalogue),
                                  [&](const catalogue_row& entry) { return key == entry.key; });
    if (row == std::end(catalogue))
        throw std::logic_error("no MillPlus parameter of this key");
    utility::variant value = row->kind == integer_kind ? utility::variant(static_cast<int>(row->default_value))
                                                       : utility::variant(row->default_value);
    // The overtravel follows the document's units each time it is made.
    if (key == L"probe_overtravel" && !IsMetric())
        value = 3.0 / 25.4;
    if (has_options(row->values))
        return std::make_shared<cycle::parameter>(row->id, row->key, row->label, value, options_of(row->values),
                                                  row->kind, cycle::state_default, image, text, false);
    return std::make_shared<cycle::parameter>(row->id, row->key, row->label, value, limits_of(row->values), row->kind,
                                              cycle::state_default, image, text, false);
}

}  // namespace

std::vector<cycle::parameter_option> millplus::options_target_offset()
{
    return {{1, L"Coord. system rotation", {}}, {2, L"Rotary axis offset", {}}};
}

std::vector<cycle::parameter_option> millplus::options_target_offset_linear()
{
    return {{1, L"Linear axis offset", {}}};
}

std::wstring millplus::keys::empty()
{
    return {};
}

std::wstring millplus::keys::generic_offset_linear()
{
    return L"millplus_generic_offset_linear";
}

std::wstring millplus::keys::generic_lower_tolerance()
{
    return L"millplus_generic_lower_tolerance";
}

std::wstring millplus::keys::generic_upper_tolerance()
{
    return L"millplus_generic_upper_tolerance";
}

#define MILLPLUS_PARAMETER(key)                                                                          \
    cycle::parameter_ptr millplus::make_parameter_##key(const std::wstring& image, const std::wstring& text) \
    {                                                                                                    \
        return catalogue_parameter(L"" #key, image, text);                                               \
    }

MILLPLUS_PARAMETER(x_axis)
MILLPLUS_PARAMETER(y_axis)
MILLPLUS_PARAMETER(x_axis_1st)
MILLPLUS_PARAMETER(y_axis_1st)
MILLPLUS_PARAMETER(z_axis_1st)
MILLPLUS_PARAMETER(x_axis_2nd)
MILLPLUS_PARAMETER(y_axis_2nd)
MILLPLUS_PARAMETER(z_axis_2nd)
MILLPLUS_PARAMETER(x_axis_3rd)
MILLPLUS_PARAMETER(y_axis_3rd)
MILLPLUS_PARAMETER(z_axis_3rd)
MILLPLUS_PARAMETER(x_axis_4th)
MILLPLUS_PARAMETER(y_axis_4th)
MILLPLUS_PARAMETER(z_axis_4th)
MILLPLUS_PARAMETER(meas_axis_2d)
MILLPLUS_PARAMETER(meas_axis_3d)
MILLPLUS_PARAMETER(meas_direction)
MILLPLUS_PARAMETER(meas_height)
MILLPLUS_PARAMETER(safety_distance)
MILLPLUS_PARAMETER(clearance_height)
MILLPLUS_PARAMETER(retract_to_clearance)
MILLPLUS_PARAMETER(measuring_feed)
MILLPLUS_PARAMETER(target_offset)
MILLPLUS_PARAMETER(target_offset_linear)
MILLPLUS_PARAMETER(angle_setpoint)
MILLPLUS_PARAMETER(target_setpoint)
MILLPLUS_PARAMETER(target_setpoint_1)
MILLPLUS_PARAMETER(target_setpoint_2)
MILLPLUS_PARAMETER(target_setpoint_3)
MILLPLUS_PARAMETER(measured_value_1)
MILLPLUS_PARAMETER(measured_value_2)
MILLPLUS_PARAMETER(measured_value_3)
MILLPLUS_PARAMETER(measured_value_4)
MILLPLUS_PARAMETER(measured_value_5)
MILLPLUS_PARAMETER(measured_value_6)
MILLPLUS_PARAMETER(measured_value_7)
MILLPLUS_PARAMETER(width)
MILLPLUS_PARAMETER(height)
MILLPLUS_PARAMETER(radius)
MILLPLUS_PARAMETER(start_angle)
MILLPLUS_PARAMETER(step_angle)
MILLPLUS_PARAMETER(upper_tolerance)
MILLPLUS_PARAMETER(lower_tolerance)
MILLPLUS_PARAMETER(probe_overtravel)
MILLPLUS_PARAMETER(distance_to_corner)
MILLPLUS_PARAMETER(corner_number)

#undef MILLPLUS_PARAMETER

}  // namespace probing::cnc_definition
