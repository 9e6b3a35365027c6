// The Okuma parameter catalogue, one row per key, and the results the cycles share.
#include "probing/cnc_definition/okuma.h"

#include "probing/measurement_result.h"
#include "probing/option_lists.h"

namespace probing::cnc_definition {

namespace {

using cycle::limits;

// Decides how make() builds a parameter. The axis, direction and no_yes kinds get an option list,
// unbounded, non_negative and angle_45 get number limits, and given takes both choices and default
// from the caller.
enum class range_kind { unbounded, non_negative, angle_45, axis_xy, axis_xyz, direction, no_yes, given };

// What is fixed for a key whichever cycle uses it. Image and text are left out because the cycles
// pass their own, for instance different width images for web and pocket.
struct catalogue_row {
    // The number the cycles switch on in on_parameter_input, so changing one breaks the link to
    // the geometry. It is not the row's position: width has id 17 but stands at index 15.
    int id;
    const wchar_t* key;
    const wchar_t* label;
    int kind;  // 1 integer, 2 coordinate, 3 angle, 4 real
    // Read only for the option kinds; number rows start at 0.0 and the work offset at the caller's
    // default.
    int default_option;  // the default of an option list
    range_kind range;
};

// Positions in the catalogue, so the order must match the rows one for one. A row inserted without
// its name at the same place still compiles, but shifts the later parameters onto wrong rows. The
// names must also equal the suffixes of the make_parameter_ functions, as the macro below uses one
// word for both.
enum row_index {
    x_axis, y_axis, x_axis_1st, y_axis_1st, x_axis_2nd, y_axis_2nd, meas_axis_2d, meas_axis_3d, meas_direction,
    meas_height, safety_distance, clearance_height, probe_overtravel, work_offset, diameter, width, height,
    x_axis_setpoint, y_axis_setpoint, angle_setpoint, meas_axis_setpoint, permissible_center_error,
    permissible_distance_error, permissible_error, ignore_excessive_error
};

// Ids 2, 3 and 25 are not used.
const catalogue_row catalogue[] = {
    {0, L"x_axis", L"X-Axis", 2, 0, range_kind::unbounded},
    {1, L"y_axis", L"Y-Axis", 2, 0, range_kind::unbounded},
    {4, L"x_axis_1st", L"1st point X-Axis", 2, 0, range_kind::unbounded},
    {5, L"y_axis_1st", L"1st point Y-Axis", 2, 0, range_kind::unbounded},
    {6, L"x_axis_2nd", L"2nd point X-Axis", 2, 0, range_kind::unbounded},
    {7, L"y_axis_2nd", L"2nd point Y-Axis", 2, 0, range_kind::unbounded},
    {8, L"meas_axis_2d", L"Measuring axis", 1, 1, range_kind::axis_xy},
    {9, L"meas_axis_3d", L"Measuring axis", 1, 3, range_kind::axis_xyz},
    {10, L"meas_direction", L"Measuring direction", 1, -1, range_kind::direction},
    {11, L"meas_height", L"Measuring height", 2, 0, range_kind::unbounded},
    {12, L"safety_distance", L"Safety distance", 4, 0, range_kind::non_negative},
    {13, L"clearance_height", L"Clearance height", 2, 0, range_kind::unbounded},
    {14, L"probe_overtravel", L"Probe overtravel distance", 2, 0, range_kind::non_negative},
    {15, L"work_offset", L"Work offset", 1, 0, range_kind::given},
    {16, L"diameter", L"Diameter", 4, 0, range_kind::non_negative},
    {17, L"width", L"Width", 4, 0, range_kind::non_negative},
    {18, L"height", L"Height", 4, 0, range_kind::non_negative},
    {19, L"x_axis_setpoint", L"Nominal X-Axis", 2, 0, range_kind::unbounded},
    {20, L"y_axis_setpoint", L"Nominal Y-Axis", 2, 0, range_kind::unbounded},
    {21, L"angle_setpoint", L"Angle setpoint", 3, 0, range_kind::angle_45},
    {22, L"meas_axis_setpoint", L"Measuring axis setpoint", 2, 0, range_kind::unbounded},
    {23, L"permissible_center_error", L"Permissible center error", 2, 0, range_kind::unbounded},
    {24, L"permissible_distance_error", L"Permissible distance error", 4, 0, range_kind::non_negative},
    {26, L"permissible_error", L"Permissible error", 2, 0, range_kind::unbounded},
    {27, L"ignore_excessive_error", L"Ignore excessive error", 1, 0, range_kind::no_yes},
};

// make() asks only for the four option kinds; the empty list is the answer for the rest.
cycle::option_list choice_list(range_kind range)
{
    switch (range) {
    case range_kind::axis_xy: return cycle::options_axis_xy();
    case range_kind::axis_xyz: return cycle::options_axis_xyz();
    case range_kind::direction: return cycle::options_direction();
    case range_kind::no_yes: return cycle::options_no_yes();
    default: return {};
    }
}

// Kinds without a limit of their own, the option kinds among them, come out as unbounded.
limits range_of(range_kind range)
{
    switch (range) {
    case range_kind::non_negative: return limits::non_negative();
    case range_kind::angle_45: return okuma::angle_limits_45();
    default: return limits::unbounded();
    }
}

// The row's parameter; the work offset takes the given choices and default.
okuma::parameter_ptr make(row_index index, const std::wstring& image, const std::wstring& text,
                          const okuma::options* choices = nullptr, const okuma::value* default_value = nullptr)
{
    const catalogue_row& row = catalogue[index];
    // The overtravel is the one parameter that starts optional and disabled; its word can be left
    // out of a call, see write_overtravel_word.
    const cycle::parameter_state& state =
        index == probe_overtravel ? cycle::state_optional_disabled : cycle::state_default;
    switch (row.range) {
    case range_kind::given:
        // Both pointers are dereferenced without a test, so a row of this kind may only be made
        // through make_parameter_work_offset, which supplies them.
        return std::make_shared<cycle::parameter>(row.id, row.key, row.label, *default_value, *choices, row.kind,
                                                  state, image, text, false);
    case range_kind::axis_xy:
    case range_kind::axis_xyz:
    case range_kind::direction:
    case range_kind::no_yes:
        // The default goes in as an option's value: meas_axis_2d starts at 1 and meas_axis_3d at
        // 3.
        return std::make_shared<cycle::parameter>(row.id, row.key, row.label, row.default_option,
                                                  choice_list(row.range), row.kind, state, image, text, false);
    default:
        return std::make_shared<cycle::parameter>(row.id, row.key, row.label, 0.0, range_of(row.range), row.kind,
                                                  state, image, text, false);
    }
}

}  // namespace

// One word gives both the function name and the row: width defines make_parameter_width, which
// returns make(width, ...), the row with id 17. Inside these members class scope is searched
// first, so a member of okuma named like a key would hide the row's name.
#define OKUMA_PARAMETER(key)                                                                             \
    okuma::parameter_ptr okuma::make_parameter_##key(const std::wstring& image, const std::wstring& text) \
    {                                                                                                    \
        return make(key, image, text);                                                                   \
    }

// work_offset is missing from the list on purpose of its signature: it needs choices and a
// default, which the macro does not pass.
OKUMA_PARAMETER(x_axis)
OKUMA_PARAMETER(y_axis)
OKUMA_PARAMETER(x_axis_1st)
OKUMA_PARAMETER(y_axis_1st)
OKUMA_PARAMETER(x_axis_2nd)
OKUMA_PARAMETER(y_axis_2nd)
OKUMA_PARAMETER(meas_axis_2d)
OKUMA_PARAMETER(meas_axis_3d)
OKUMA_PARAMETER(meas_direction)
OKUMA_PARAMETER(meas_height)
OKUMA_PARAMETER(safety_distance)
OKUMA_PARAMETER(clearance_height)
OKUMA_PARAMETER(probe_overtravel)
OKUMA_PARAMETER(diameter)
OKUMA_PARAMETER(width)
OKUMA_PARAMETER(height)
OKUMA_PARAMETER(x_axis_setpoint)
OKUMA_PARAMETER(y_axis_setpoint)
OKUMA_PARAMETER(angle_setpoint)
OKUMA_PARAMETER(meas_axis_setpoint)
OKUMA_PARAMETER(permissible_center_error)
OKUMA_PARAMETER(permissible_distance_error)
OKUMA_PARAMETER(permissible_error)
OKUMA_PARAMETER(ignore_excessive_error)

#undef OKUMA_PARAMETER

okuma::parameter_ptr okuma::make_parameter_work_offset(const std::wstring& image, const std::wstring& text,
                                                       const options& choices, const value& default_value)
{
    // The addresses of the caller's references are good for this call, and make() reads through
    // them before it returns.
    return make(work_offset, image, text, &choices, &default_value);
}

// range_of uses this too, so the angle setpoint and callers from elsewhere keep to the same
// limits.
cycle::limits okuma::angle_limits_45()
{
    return cycle::limits::angle_45();
}

okuma::result_ptr okuma::make_result_center_x_actual()
{
    // The id picks the variable in result_variable: 10 reads VS29, 13 below reads VS28 and 22
    // reads VS30. The rectangle cycle also filters by these ids.
    return make_measurement_result(10, L"center_x_actual", L"Actual: Center X-Axis", true);
}

okuma::result_ptr okuma::make_result_center_y_actual()
{
    return make_measurement_result(13, L"center_y_actual", L"Actual: Center Y-Axis", true);
}

okuma::result_ptr okuma::make_result_width_actual()
{
    return make_measurement_result(22, L"width_actual", L"Actual: Width", true);
}

}  // namespace probing::cnc_definition
