/*
 * Builds the cycle parameters, each with an id, key, label, default value, number format and
 * starting state. Numbers bound by limits go through ranged and choices go through listed, whose
 * default should be one of the option values; the work offset is built directly because its
 * default comes from the caller. Each call allocates a new parameter, so a cycle can change its
 * own without touching another's. The Q390 to Q392 makers also set a position role after
 * construction.
 */
#include "probing/extensions/dmg_mori/parameters.h"

#include <memory>
#include <utility>

namespace probing::third_party::dmg_mori {

using cycle::limits;
using cycle::parameter_state;

namespace parameters_local {

// These numbers go to the parameter constructor as its format argument; 2 and 4 match the
// coordinate and real formats used for the words in output_helpers.cpp.
constexpr int integer_format = 1;
constexpr int coordinate_format = 2;
constexpr int angle_format = 3;
constexpr int real_format = 4;


// The state defaults to state_default, so a maker names a state only when the parameter starts as
// optional or disabled. The two empty strings are the help keys.
parameter_ptr ranged(int id, const wchar_t* key, const wchar_t* label, const utility::variant& default_value,
                     const limits& range, int format, const parameter_state& state = cycle::state_default)
{
    return std::make_shared<cycle::parameter>(id, key, label, default_value, range, format, state, L"", L"", false);
}

// Takes the list by value and moves it into the parameter, so a temporary list from an option
// maker is not copied again. The default is an int, and the format is the integer one.
parameter_ptr listed(int id, const wchar_t* key, const wchar_t* label, int default_value, option_list options,
                     const parameter_state& state = cycle::state_default)
{
    return std::make_shared<cycle::parameter>(id, key, label, utility::variant(default_value), std::move(options),
                                              integer_format, state, L"", L"", false);
}

// Keeps the order of the entries, so the order in the braces is the order of the list. The third
// member of each option stays empty.
option_list options_of(std::initializer_list<std::pair<int, const wchar_t*>> entries)
{
    option_list options;
    for (const auto& [value, name] : entries)
        options.push_back({utility::variant(value), name, {}});
    return options;
}

}  // namespace parameters_local

option_list make_measurement_strategy_options()
{
    return parameters_local::options_of({{0, L"Use z(absolute) offset"}, {1, L"Use k(incremental) offset"}});
}

// The value is the number after R: 1 for R1 and 3 for R3. There is no entry for 2, so a default of
// 2 would match nothing.
option_list make_measurements_options()
{
    return parameters_local::options_of({{1, L"R1, Executes a single measurement"}, {3, L"R3, Executes 3 measurements"}});
}

// Here 0 stands for leaving R out, which the label describes as one measurement, so the
// single-measurement choice is 0 in this list but 1 in make_measurements_options. Code that reads
// the value has to know which list the cycle uses.
option_list make_measurements_no_r_options()
{
    return parameters_local::options_of({{0, L"No R Value, Defaults to 1 measurement"}, {3, L"R3, Executes 3 measurements"}});
}

// The position is a coordinate, so it may be negative and has no bounds, unlike the widths and
// distances below.
parameter_ptr make_parameter_x_axis()
{
    return parameters_local::ranged(0, L"x_axis", L"X-Axis", 0.0, limits::unbounded(), parameters_local::coordinate_format);
}

parameter_ptr make_parameter_y_axis()
{
    return parameters_local::ranged(1, L"y_axis", L"Y-Axis", 0.0, limits::unbounded(), parameters_local::coordinate_format);
}

parameter_ptr make_parameter_meas_axis_2d()
{
    return parameters_local::listed(8, L"meas_axis_2d", L"Measuring axis", 1, cycle::options_axis_xy());
}

// Starts at 3, the value assign_result_variables treats as Z when it is passed as the axis; the
// two-axis maker starts at 1, which is X there.
parameter_ptr make_parameter_meas_axis_3d()
{
    return parameters_local::listed(9, L"meas_axis_3d", L"Measuring axis", 3, cycle::options_axis_xyz());
}

// The default is the negative direction, -1, so a cycle that wants the other one has to set it.
parameter_ptr make_parameter_meas_direction()
{
    return parameters_local::listed(10, L"meas_direction", L"Measuring direction", -1, cycle::options_direction());
}

parameter_ptr make_parameter_meas_height()
{
    return parameters_local::ranged(11, L"meas_height", L"Measuring height", 0.0, limits::unbounded(), parameters_local::coordinate_format);
}

// The flag changes only the starting state; the id, key, default of 0 and lower limit are the same
// in both forms, so a cycle can read the value the same way.
parameter_ptr make_parameter_safety_distance(bool optional)
{
    return parameters_local::ranged(12, L"safety_distance", L"Safety distance", 0.0, limits::non_negative(), parameters_local::real_format,
                  optional ? cycle::state_optional_disabled : cycle::state_default);
}

parameter_ptr make_parameter_clearance_height()
{
    return parameters_local::ranged(13, L"clearance_height", L"Clearance height", 0.0, limits::unbounded(), parameters_local::coordinate_format);
}

// The option list is passed in and copied, so one list, such as the 708 entries of
// make_work_offset_options, can serve several parameters. The default is a variant because the
// caller chooses it, which is why listed, with its int default, is not used.
parameter_ptr make_parameter_work_offset(const option_list& options, const utility::variant& default_value)
{
    return std::make_shared<cycle::parameter>(14, L"work_offset", L"Work offset", default_value, options,
                                              parameters_local::integer_format, cycle::state_default, L"", L"", false);
}

parameter_ptr make_parameter_width()
{
    return parameters_local::ranged(16, L"width", L"Width", 0.0, limits::non_negative(), parameters_local::real_format);
}

parameter_ptr make_parameter_height()
{
    return parameters_local::ranged(17, L"height", L"Height", 0.0, limits::non_negative(), parameters_local::real_format);
}

parameter_ptr make_parameter_diameter()
{
    return parameters_local::ranged(18, L"diameter", L"Diameter", 0.0, limits::non_negative(), parameters_local::real_format);
}

// Starts optional and switched off, as do the separate X and Y setpoints, so the default of 0 is
// not by itself a request to set a datum.
parameter_ptr make_parameter_datum_setpoint()
{
    return parameters_local::ranged(23, L"datum_setpoint", L"Datum setpoint", 0.0, limits::unbounded(), parameters_local::real_format,
                  cycle::state_optional_disabled);
}

parameter_ptr make_parameter_datum_setpoint_x()
{
    return parameters_local::ranged(24, L"datum_setpoint_x", L"Datum setpoint X-Axis", 0.0, limits::unbounded(), parameters_local::real_format,
                  cycle::state_optional_disabled);
}

parameter_ptr make_parameter_datum_setpoint_y()
{
    return parameters_local::ranged(25, L"datum_setpoint_y", L"Datum setpoint Y-Axis", 0.0, limits::unbounded(), parameters_local::real_format,
                  cycle::state_optional_disabled);
}

// Unbounded, so a negative tolerance is accepted here; any check on its sign has to happen where
// the value is used.
parameter_ptr make_parameter_position_tolerance()
{
    return parameters_local::ranged(27, L"position_tolerance", L"Position tolerance", 0.0, limits::unbounded(), parameters_local::real_format,
                  cycle::state_optional_disabled);
}

parameter_ptr make_parameter_measurements()
{
    return parameters_local::listed(28, L"measurements", L"Measurements", 1, make_measurements_options());
}

// Shares id 28 and the key "measurements" with make_parameter_measurements, so a cycle should hold
// only one of the two. The default is 0 because this list has no entry for 1.
parameter_ptr make_parameter_measurements_no_r()
{
    return parameters_local::listed(28, L"measurements", L"Measurements", 0, make_measurements_no_r_options());
}

parameter_ptr make_parameter_measurement_strategy()
{
    return parameters_local::listed(29, L"measurement_strategy", L"Measurement Strategy", 0, make_measurement_strategy_options());
}

// Begins in state_disabled, not the optional state of the position tolerance; the lower tolerance
// does the same, so the two start alike.
parameter_ptr make_parameter_validation_upper_tolerance()
{
    return parameters_local::ranged(30, L"validation_upper_tolerance", L"Validation upper tolerance", 0.0, limits::unbounded(),
                  parameters_local::real_format, cycle::state_disabled);
}

parameter_ptr make_parameter_validation_lower_tolerance()
{
    return parameters_local::ranged(31, L"validation_lower_tolerance", L"Validation lower tolerance", 0.0, limits::unbounded(),
                  parameters_local::real_format, cycle::state_disabled);
}

// The range starts at 1, so 0 cannot serve as "no offset"; leaving the optional parameter off does
// that instead.
parameter_ptr make_parameter_tool_adjust_offset_number()
{
    return parameters_local::ranged(32, L"tool_adjust_offset_number", L"Tool offset number to be updated", 1,
                  {utility::variant(1), utility::variant(99999999)}, parameters_local::integer_format, cycle::state_optional_disabled);
}

// A percentage from 0 to 100 that starts at the upper limit, so the full correction is the default
// and a user can only reduce it.
parameter_ptr make_parameter_tool_adjust_feedback()
{
    return parameters_local::ranged(33, L"tool_adjust_feedback", L"Tool adjustment feedback percent", 100.0,
                  {utility::variant(0.0), utility::variant(100.0)}, parameters_local::real_format, cycle::state_disabled);
}

parameter_ptr make_parameter_q390()
{
    parameter_ptr made = parameters_local::ranged(390, L"Q390", L"Q390 ;Pos. X-Axis", 0.0, limits::unbounded(),
                                                  parameters_local::coordinate_format);
    // The role is not a constructor argument, so it is set afterwards; Q391 and Q392 do the same
    // for Y and Z, while Q393, an angle, gets none.
    made->position = cycle::position_role::x;
    return made;
}

parameter_ptr make_parameter_q391()
{
    parameter_ptr made = parameters_local::ranged(391, L"Q391", L"Q391 ;Pos. Y-Axis", 0.0, limits::unbounded(),
                                                  parameters_local::coordinate_format);
    made->position = cycle::position_role::y;
    return made;
}

parameter_ptr make_parameter_q392()
{
    parameter_ptr made = parameters_local::ranged(392, L"Q392", L"Q392 ;Pos. Z-Axis", 0.0, limits::unbounded(),
                                                  parameters_local::coordinate_format);
    made->position = cycle::position_role::z;
    return made;
}

// Uses the angle format and the angle_360 limits in place of the unbounded coordinate range of the
// three linear positions.
parameter_ptr make_parameter_q393()
{
    return parameters_local::ranged(393, L"Q393", L"Q393 ;Pos. C-Axis", 0.0, limits::angle_360(), parameters_local::angle_format);
}

parameter_ptr make_parameter_q355()
{
    return parameters_local::ranged(355, L"Q355", L"Q355 ;Diameter", 0.0, limits::non_negative(), parameters_local::real_format);
}

parameter_ptr make_parameter_q357()
{
    return parameters_local::ranged(357, L"Q357", L"Q357 ;Safety distance", 0.0, limits::non_negative(), parameters_local::real_format);
}

// A choice kept as an integer, where the default 0 has to match an entry of the shared no/yes
// list.
parameter_ptr make_parameter_q344()
{
    return parameters_local::listed(344, L"Q344", L"Q344 ;Print kinematics", 0, cycle::options_no_yes());
}

}  // namespace probing::third_party::dmg_mori
