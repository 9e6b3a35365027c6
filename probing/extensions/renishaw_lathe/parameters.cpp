/*
 * Builds the cycle parameters through two local helpers: limited for a value held by a range and
 * chosen for a value picked from a list. A maker adds its constants to the caller's help keys and
 * returns the shared pointer that the helper made, so no state is kept between calls. The ids and
 * keys are distinct within the catalogue, while some labels repeat. Lists that depend on the
 * controller are not built here but come in from the caller.
 */
#include "probing/extensions/renishaw_lathe/parameters.h"

#include "probing/option_lists.h"
#include "probing/extensions/renishaw_lathe/options.h"

namespace probing::third_party::renishaw_lathe {

namespace {

// These numbers go to the parameter constructor as the value kind. The kind and the range are
// independent: a real_kind value can have whole-number bounds.
constexpr int integer_kind = 1;
constexpr int coordinate_kind = 2;
constexpr int angle_kind = 3;
constexpr int real_kind = 4;
constexpr int text_kind = 6;

// References, not copies: makers hand on the shared state objects themselves. In the makers below,
// mandatory goes with values the cycle starts with, optional_off with those that start switched
// off.
constexpr const cycle::parameter_state& mandatory = cycle::state_default;
constexpr const cycle::parameter_state& optional_off = cycle::state_optional_disabled;

// Only the bounds are whole numbers here; the kind decides the value's type. The experience value,
// for example, is a real with the bounds 0 and 99999999.
cycle::limits integers(int min, int max)
{
    return {min, max};
}

// The range stands before the default here but after it in the constructor call, so keep the two
// orders apart when editing. Makers that leave out additional_input get false, which keeps the
// parameter in the main part of the page.
parameter_ptr limited(int id, const wchar_t* key, const wchar_t* label, int kind, const cycle::limits& range,
                      const utility::variant& default_value, const cycle::parameter_state& state, help_key image,
                      help_key text, bool additional_input = false)
{
    return std::make_shared<cycle::parameter>(id, key, label, default_value, range, kind, state, image, text,
                                              additional_input);
}

// The kind is fixed to integer_kind, so a default is the value of an option and not its position
// in the list: 6000 for the tool offset column, -1 for the direction. The list is taken by value
// and moved on, so a caller's temporary is not copied again.
parameter_ptr chosen(int id, const wchar_t* key, const wchar_t* label, cycle::option_list options,
                     const utility::variant& default_value, const cycle::parameter_state& state, help_key image,
                     help_key text)
{
    return std::make_shared<cycle::parameter>(id, key, label, default_value, std::move(options), integer_kind, state,
                                              image, text, false);
}

}  // namespace

using cycle::limits;

// Unbounded, as a coordinate may lie on either side of zero.
parameter_ptr make_parameter_y_axis_2nd(help_key image, help_key text)
{
    return limited(4, L"y_axis_2nd", L"2nd point Y-Axis", coordinate_kind, limits::unbounded(), 0.0, mandatory, image, text);
}

parameter_ptr make_parameter_meas_angle_a(help_key image, help_key text)
{
    return limited(6, L"meas_angle_a", L"First angle", angle_kind, limits::angle_180(), 0.0, mandatory, image, text);
}

// The defaults of the three angles, 0, 120 and -120, spread the measuring points evenly: -120 is
// the same direction as 240, so neighbours are 120 degrees apart.
parameter_ptr make_parameter_meas_angle_b(help_key image, help_key text)
{
    return limited(7, L"meas_angle_b", L"Second angle", angle_kind, limits::angle_180(), 120, mandatory, image, text);
}

parameter_ptr make_parameter_meas_angle_c(help_key image, help_key text)
{
    return limited(8, L"meas_angle_c", L"Third angle", angle_kind, limits::angle_180(), -120, mandatory, image, text);
}

// Although it is an angle amount, it is held as a plain real with a lower bound of zero instead of
// as an angle_kind value with the angle_180 limits.
parameter_ptr make_parameter_axis_safety_angle(help_key image, help_key text)
{
    return limited(10, L"axis_safety_angle", L"The clearance move amount in C (angle value).", real_kind,
                   limits::non_negative(), 0.0, mandatory, image, text);
}

parameter_ptr make_parameter_clearance_height(help_key image, help_key text)
{
    return limited(11, L"clearance_height", L"Clearance height", coordinate_kind, limits::unbounded(), 0.0, mandatory,
                   image, text);
}

// The default 3 is the Z axis in the numbering that the result assignments use, where 1 is X, 2 is
// Y and 3 is Z.
parameter_ptr make_parameter_meas_axis_3d(help_key image, help_key text)
{
    return chosen(13, L"meas_axis_3d", L"Measuring axis", cycle::options_axis_xyz(), 3, mandatory, image, text);
}

// Same label as the three-axis choice but its own id, key and list; the default 1 is X.
parameter_ptr make_parameter_meas_axis_2d(help_key image, help_key text)
{
    return chosen(14, L"meas_axis_2d", L"Measuring axis", cycle::options_axis_xy(), 1, mandatory, image, text);
}

parameter_ptr make_parameter_meas_direction(help_key image, help_key text)
{
    return chosen(15, L"meas_direction", L"Measuring direction", cycle::options_direction(), -1, mandatory, image, text);
}

parameter_ptr make_parameter_meas_angle(help_key image, help_key text)
{
    return limited(16, L"meas_angle", L"Direction angle offset", angle_kind, limits::angle_180(), 0.0, mandatory, image,
                   text);
}

parameter_ptr make_parameter_width(help_key image, help_key text)
{
    return limited(18, L"width", L"Width", real_kind, limits::non_negative(), 0.0, mandatory, image, text);
}

parameter_ptr make_parameter_height(help_key image, help_key text)
{
    return limited(19, L"height", L"Height", real_kind, limits::non_negative(), 0.0, mandatory, image, text);
}

parameter_ptr make_parameter_diameter(help_key image, help_key text)
{
    return limited(20, L"diameter", L"Diameter", real_kind, limits::non_negative(), 0.0, mandatory, image, text);
}

// Starts switched off with 0.0 as its value. The caller decides the section, so one cycle can show
// it on the main part and another among the additional inputs.
parameter_ptr make_parameter_dimension_tolerance(help_key image, help_key text, bool additional_input)
{
    return limited(22, L"dimension_tolerance", L"H; Dimension tolerance", real_kind, limits::non_negative(), 0.0,
                   optional_off, image, text, additional_input);
}

// Unbounded, so negative values are accepted here, unlike in the dimension tolerance.
parameter_ptr make_parameter_tool_tolerance_zone_value(help_key image, help_key text)
{
    return limited(23, L"tool_tolerance_zone_value", L"Remachining tolerance", real_kind, limits::unbounded(), 0.0,
                   optional_off, image, text);
}

// The only coordinate_kind parameter in this catalogue that has a bound: it is a distance, not a
// position, so it cannot be negative.
parameter_ptr make_parameter_overtravel(help_key image, help_key text)
{
    return limited(24, L"overtravel", L"Q; Overtravel distance", coordinate_kind, limits::non_negative(), 0.0,
                   optional_off, image, text);
}

// The list and the default must be made for the same controller, otherwise the default may name no
// entry of the list. For the siemens family the default 1 selects "G54". Without a controller the
// list is empty and the default is null.
parameter_ptr make_parameter_work_offset(help_key image, help_key text, std::vector<cycle::parameter_option> options,
                                         const utility::variant& default_value)
{
    return chosen(26, L"work_offset", L"S; Work offset", std::move(options), default_value, mandatory, image, text);
}

// The single setpoint for a cycle with one measured value; the X and Y makers below have their own
// ids, so they can stand together in one cycle. All three take negative values and start switched
// off.
parameter_ptr make_parameter_datum_setpoint(help_key image, help_key text)
{
    return limited(27, L"datum_setpoint", L"Datum setpoint", real_kind, limits::unbounded(), 0.0, optional_off, image,
                   text);
}

parameter_ptr make_parameter_datum_setpoint_x(help_key image, help_key text)
{
    return limited(28, L"datum_setpoint_x", L"Datum setpoint X-Axis", real_kind, limits::unbounded(), 0.0, optional_off,
                   image, text);
}

parameter_ptr make_parameter_datum_setpoint_y(help_key image, help_key text)
{
    return limited(29, L"datum_setpoint_y", L"Datum setpoint Y-Axis", real_kind, limits::unbounded(), 0.0, optional_off,
                   image, text);
}

parameter_ptr make_parameter_tool_adjust_offset_number(help_key image, help_key text, bool additional_input)
{
    return limited(31, L"tool_adjust_offset_number", L"T; Tool offset number to be updated", real_kind,
                   limits::unbounded(), 0.0, optional_off, image, text, additional_input);
}

// The label letter J also stands on the readings and the tool offset column, so tell the three
// apart by id or key.
parameter_ptr make_parameter_tool_update_type(help_key image, help_key text, bool additional_input)
{
    // Written as the word the user typed, without a letter.
    auto parameter = limited(32, L"tool_update_type", L"J; Tool update type", text_kind, integers(0, 10),
                             std::wstring(), optional_off, image, text, additional_input);
    // Set on the finished object because limited has no argument for the word rule. The other
    // makers leave the rule as the constructor sets it.
    parameter->nc_word = nc_word_rule::bare_word;
    return parameter;
}

// The default 4 lies inside the bounds 2 and 20; keep it there when either bound changes.
parameter_ptr make_parameter_readings(help_key image, help_key text)
{
    return limited(33, L"readings", L"J; The number of readings", integer_kind, integers(2, 20), 4, mandatory, image,
                   text);
}

parameter_ptr make_parameter_experience_value(help_key image, help_key text, bool additional_input)
{
    return limited(34, L"experience_value", L"E; Experience value", real_kind, integers(0, 99999999), 0.0, optional_off,
                   image, text, additional_input);
}

// Takes only the range 0 to 1; the advanced variant below has the wider range with negative
// values.
parameter_ptr make_parameter_tool_adjustment_feedback(help_key image, help_key text, bool additional_input)
{
    return limited(35, L"tool_adjustment_feedback", L"F; Tool adjustment feedback", real_kind, integers(0, 1), 0.0,
                   optional_off, image, text, additional_input);
}

// Bears the same label as the plain feedback parameter, so a page with both would show two equal
// names. The id 36 and its key are what distinguish it, along with the range -2 to 2.
parameter_ptr make_parameter_advanced_tool_adjustment_feedback(help_key image, help_key text, bool additional_input)
{
    return limited(36, L"advanced_tool_adjustment_feedback", L"F; Tool adjustment feedback", real_kind,
                   integers(-2, 2), 0.0, optional_off, image, text, additional_input);
}

// 6000 is the last value of the list, a milling tool column. It must remain one of the values that
// make_tool_offset_column_options returns.
parameter_ptr make_parameter_tool_offset_column(help_key image, help_key text)
{
    return chosen(37, L"tool_offset_column", L"J; Tool offset column to be updated", make_tool_offset_column_options(),
                  6000, optional_off, image, text);
}

parameter_ptr make_parameter_c_axis_feedrate(help_key image, help_key text)
{
    return limited(38, L"c_axis_feedrate", L"F; C-axis feedrate for measuring", real_kind, limits::non_negative(), 0.0,
                   optional_off, image, text);
}

// This and the two tolerance makers below accept zero and above: the sign of a deviation does not
// belong in them.
parameter_ptr make_parameter_true_position_tolerance(help_key image, help_key text, bool additional_input)
{
    return limited(39, L"true_position_tolerance", L"M; True position tolerance", real_kind, limits::non_negative(),
                   0.0, optional_off, image, text, additional_input);
}

parameter_ptr make_parameter_upper_tolerance_limit(help_key image, help_key text, bool additional_input)
{
    return limited(40, L"upper_tolerance_limit", L"U; Upper tolerance limit", real_kind, limits::non_negative(), 0.0,
                   optional_off, image, text, additional_input);
}

// Key and label use different words for the same value, so search for the key in code and for the
// label on the page.
parameter_ptr make_parameter_null_band(help_key image, help_key text, bool additional_input)
{
    return limited(41, L"null_band", L"V; Tool adjustment zone", real_kind, limits::non_negative(), 0.0, optional_off,
                   image, text, additional_input);
}

// The only angle in this catalogue with the angle_360 limits; the measuring angles use angle_180.
parameter_ptr make_parameter_angle_tolerance(help_key image, help_key text)
{
    return limited(42, L"angle_tolerance", L"B; Angle tolerance", angle_kind, limits::angle_360(), 0.0, optional_off,
                   image, text);
}

// The default 0 is the "No" entry, so nothing is printed unless the user picks 1 or 2.
parameter_ptr make_parameter_print_data(help_key image, help_key text)
{
    return chosen(44, L"print_data", L"W; Print data", make_print_data_options(), 0, mandatory, image, text);
}

parameter_ptr make_parameter_feature_to_feature_mode(help_key image, help_key text)
{
    return chosen(45, L"feature_to_feature_mode", L"Feature-to-feature mode", cycle::options_feature_to_feature(), 0,
                  mandatory, image, text);
}

}  // namespace probing::third_party::renishaw_lathe
