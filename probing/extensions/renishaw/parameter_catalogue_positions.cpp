// Points, axes, heights, moves, work offsets, positions, corner, spacing and sizes.
#include "probing/extensions/renishaw/option_lists.h"
#include "probing/extensions/renishaw/parameter_making.h"

namespace probing::third_party::renishaw {

using namespace making;
using cycle::limits;

// Coordinates may lie on either side of zero, so the point factories set no bounds. This one has
// id 0, which makes 0 a real id; it cannot double as a mark for "no parameter".
parameter_ptr make_parameter_x_axis_1st(help_key image, help_key text)
{
    return with_limits(0, L"x_axis_1st", L"1st point X-Axis", 0.0, limits::unbounded(), coordinate_format, mandatory,
                       image, text);
}

parameter_ptr make_parameter_y_axis_1st(help_key image, help_key text)
{
    return with_limits(1, L"y_axis_1st", L"1st point Y-Axis", 0.0, limits::unbounded(), coordinate_format, mandatory,
                       image, text);
}

parameter_ptr make_parameter_z_axis_1st(help_key image, help_key text)
{
    return with_limits(2, L"z_axis_1st", L"1st point Z-Axis", 0.0, limits::unbounded(), coordinate_format, mandatory,
                       image, text);
}

// The second point repeats the first with ids three higher: X goes from 0 to 3, Y from 1 to 4, Z
// from 2 to 5. The ids are written out, not computed, so the pattern holds only as long as each
// literal is kept.
parameter_ptr make_parameter_x_axis_2nd(help_key image, help_key text)
{
    return with_limits(3, L"x_axis_2nd", L"2nd point X-Axis", 0.0, limits::unbounded(), coordinate_format, mandatory,
                       image, text);
}

parameter_ptr make_parameter_y_axis_2nd(help_key image, help_key text)
{
    return with_limits(4, L"y_axis_2nd", L"2nd point Y-Axis", 0.0, limits::unbounded(), coordinate_format, mandatory,
                       image, text);
}

parameter_ptr make_parameter_z_axis_2nd(help_key image, help_key text)
{
    return with_limits(5, L"z_axis_2nd", L"2nd point Z-Axis", 0.0, limits::unbounded(), coordinate_format, mandatory,
                       image, text);
}

// Start value and list go together: 1 with the X/Y list here, 3 with the X/Y/Z list in the 3D
// version. When changing the list, check the default too.
parameter_ptr make_parameter_meas_axis_2d(help_key image, help_key text)
{
    return with_options(6, L"meas_axis_2d", L"Measuring axis", 1, cycle::options_axis_xy(), integer_format, mandatory,
                        image, text);
}

parameter_ptr make_parameter_meas_axis_3d(help_key image, help_key text)
{
    return with_options(7, L"meas_axis_3d", L"Measuring axis", 3, cycle::options_axis_xyz(), integer_format, mandatory,
                        image, text);
}

// Same list and start value as the 3D measuring axis, but with id 9, so one cycle can ask for both
// axes and keep the answers apart.
parameter_ptr make_parameter_lead_in_axis(help_key image, help_key text)
{
    return with_options(9, L"lead_in_axis", L"Lead in axis", 3, cycle::options_axis_xyz(), integer_format, mandatory,
                        image, text);
}

// The default -1 is the value of an option and not its place in the list, since an index cannot be
// negative. The lead-in direction below uses the same list and default under id 8.
parameter_ptr make_parameter_meas_direction(help_key image, help_key text)
{
    return with_options(11, L"meas_direction", L"Measuring direction", -1, cycle::options_direction(), integer_format,
                        mandatory, image, text);
}

parameter_ptr make_parameter_lead_indirection(help_key image, help_key text)
{
    return with_options(8, L"lead_indirection", L"Lead in direction", -1, cycle::options_direction(), integer_format,
                        mandatory, image, text);
}

// Shares id 91 and the key meas_angle with the offset version below; only the label differs. A
// lookup by id or key finds whichever of the two the cycle holds, so a cycle should not hold both.
parameter_ptr make_parameter_meas_angle(help_key image, help_key text)
{
    return with_limits(91, L"meas_angle", L"Direction angle", 0.0, limits::angle_180(), angle_format, mandatory, image,
                       text);
}

parameter_ptr make_parameter_meas_angle_offset(help_key image, help_key text)
{
    return with_limits(91, L"meas_angle", L"Direction angle offset", 0.0, limits::angle_180(), angle_format, mandatory,
                       image, text);
}

// The mode itself is mandatory and not marked as additional input, whereas the f2f_ parameters are
// optional, off and marked as such.
parameter_ptr make_parameter_feature_to_feature_mode(help_key image, help_key text)
{
    return with_options(90, L"feature_to_feature_mode", L"Feature-to-feature mode", 0,
                        cycle::options_feature_to_feature_extended(), integer_format, mandatory, image, text);
}

// Id 12 is used by three factories: this one, the optional version labelled Z and the disabled
// one. The Z version has its own key, meas_height_with_z, so a lookup by id matches all three
// while a lookup by key does not.
parameter_ptr make_parameter_meas_height(help_key image, help_key text)
{
    return with_limits(12, L"meas_height", L"Measuring height", 0.0, limits::unbounded(), coordinate_format, mandatory,
                       image, text);
}

parameter_ptr make_parameter_meas_height_with_z(help_key image, help_key text)
{
    return with_limits(12, L"meas_height_with_z", L"Z; Measuring height", 0.0, limits::unbounded(), coordinate_format,
                       optional_off, image, text);
}

// This and the next two are distances, not positions: they use coordinate_format but may not go
// below zero. All three are optional and off at the start, so the 0.0 is just the value waiting
// behind the switch.
parameter_ptr make_parameter_additional_spindle_clearance(help_key image, help_key text)
{
    return with_limits(13, L"additional_spindle_clearance", L"W; Extra Spindle axis clearance", 0.0,
                       limits::non_negative(), coordinate_format, optional_off, image, text);
}

parameter_ptr make_parameter_radial_distance_under_stylus(help_key image, help_key text)
{
    return with_limits(14, L"radial_distance_under_stylus", L"U; Radial distance for positioning under the stylus", 0.0,
                       limits::non_negative(), coordinate_format, optional_off, image, text);
}

parameter_ptr make_parameter_approximate_tool_length(help_key image, help_key text)
{
    return with_limits(15, L"approximate_tool_length", L"Y; Approximate tool length", 0.0, limits::non_negative(),
                       coordinate_format, optional_off, image, text);
}

// Same id, key and label as the mandatory measuring height, so code that looks for the height
// finds it here too. Only the state differs: mandatory_disabled in place of mandatory.
parameter_ptr make_parameter_meas_height_disabled(help_key image, help_key text)
{
    return with_limits(12, L"meas_height", L"Measuring height", 0.0, limits::unbounded(), coordinate_format,
                       mandatory_disabled, image, text);
}

// With optional true the distance is there but off at the start; with false it is mandatory. The
// lead-in distance below leaves no such choice and is always mandatory.
parameter_ptr make_parameter_safety_distance(help_key image, help_key text, bool optional)
{
    return with_limits(16, L"safety_distance", L"Safety distance", 0.0, limits::non_negative(), real_format,
                       optional_if(optional), image, text);
}

// The yes/no answer is held as an integer option and not as a bool, so it goes through
// with_options like the other choices.
parameter_ptr make_parameter_fast_pre_positioning(help_key image, help_key text)
{
    return with_options(17, L"fast_pre_positioning", L"Fast pre positioning", 0, cycle::options_no_yes(),
                        integer_format, mandatory, image, text);
}

parameter_ptr make_parameter_lead_in_distance(help_key image, help_key text)
{
    return with_limits(18, L"lead_in_distance", L"Lead in distance", 0.0, limits::non_negative(), real_format,
                       mandatory, image, text);
}

// A height is a position and may be negative, for example -5.0 below the zero point, so it is
// unbounded and uses coordinate_format. The safety distance is a length and therefore
// non-negative.
parameter_ptr make_parameter_clearance_height(help_key image, help_key text)
{
    return with_limits(20, L"clearance_height", L"Clearance height", 0.0, limits::unbounded(), coordinate_format,
                       mandatory, image, text);
}

// The start value 14 refers to an entry of options_measuring_face(). If that list changes, 14 must
// stay in it or this default must change with it.
parameter_ptr make_parameter_measuring_face(help_key image, help_key text)
{
    return with_options(21, L"measuring_face", L"A; Measuring face", 14, options_measuring_face(), integer_format,
                        mandatory, image, text);
}

// The three point-position factories, ids 22 to 24, take unsigned distances, so the sign cannot be
// used to name a side. All of them are optional and off at the start.
parameter_ptr make_parameter_position_p2_p4(help_key image, help_key text)
{
    return with_limits(22, L"position_p2_p4", L"H; Position of points P2 and P4", 0.0, limits::non_negative(),
                       coordinate_format, optional_off, image, text);
}

parameter_ptr make_parameter_position_p1_p3(help_key image, help_key text)
{
    return with_limits(23, L"position_p1_p3", L"V; Position of points P1 and P3", 0.0, limits::non_negative(),
                       coordinate_format, optional_off, image, text);
}

parameter_ptr make_parameter_position_p4_p5(help_key image, help_key text)
{
    return with_limits(24, L"position_p4_p5", L"T; Distance between the two measure points", 0.0,
                       limits::non_negative(), coordinate_format, optional_off, image, text);
}

// Shares id 39, key, label and start value with the M1 version below; only the option list
// differs. Both lists therefore have to offer 1, and a cycle should use just one of the two.
parameter_ptr make_parameter_alarm_m1_m2(help_key image, help_key text)
{
    return with_options(39, L"alarm", L"Alarm", 1, cycle::options_alarm(), integer_format, mandatory, image, text);
}

parameter_ptr make_parameter_alarm_m1(help_key image, help_key text)
{
    return with_options(39, L"alarm", L"Alarm", 1, cycle::options_alarm_m1(), integer_format, mandatory, image, text);
}

parameter_ptr make_parameter_retracting_mode(help_key image, help_key text)
{
    return with_options(40, L"Retracting mode", L"Retract", 1, cycle::options_retract(), integer_format, mandatory,
                        image, text);
}

// The caller supplies both the list and the start value, and nothing here checks that one contains
// the other, so the caller must pass a matching pair. The list comes in by const reference and is
// copied for with_options, which leaves the caller's list untouched.
parameter_ptr make_parameter_work_offset(help_key image, help_key text, const cycle::option_list& options,
                                         const utility::variant& default_value, bool optional)
{
    return with_options(25, L"work_offset", L"Work offset", default_value, options, integer_format,
                        optional_if(optional), image, text);
}

// Separate id and key let this stand beside the ordinary work offset in one cycle. There is no
// optional flag: it is always optional, off and marked as additional input.
parameter_ptr make_parameter_f2f_work_offset(help_key image, help_key text, const cycle::option_list& options,
                                             const utility::variant& default_value)
{
    return with_options(98, L"f2f_work_offset", L"S feature-to-feature; Work offset", default_value, options,
                        integer_format, optional_off, image, text, true);
}

// The caller chooses the start value, which has to be zero or more to fit the range; it is not
// checked here. The tool overtravel below is also labelled Q but has id 27, so the two remain
// distinct.
parameter_ptr make_parameter_probe_overtravel(help_key image, help_key text, double default_value)
{
    return with_limits(26, L"probe_overtravel", L"Q; Probe overtravel distance", default_value, limits::non_negative(),
                       coordinate_format, optional_off, image, text);
}

parameter_ptr make_parameter_tool_overtravel(help_key image, help_key text, double default_value)
{
    return with_limits(27, L"tool_overtravel", L"Q; Tool length overtravel", default_value, limits::non_negative(),
                       coordinate_format, optional_off, image, text);
}

// Follows the overtravel factories, with the caller's start value and a non-negative range, though
// its id is 88 and not next to theirs.
parameter_ptr make_parameter_radial_clearance(help_key image, help_key text, double default_value)
{
    return with_limits(88, L"radial_clearance", L"R; Overtravel distance and radial clearance", default_value,
                       limits::non_negative(), coordinate_format, optional_off, image, text);
}

// The start value is an int that must match an entry of options_rotary_axis(), so the caller
// decides which axis is selected at first.
parameter_ptr make_parameter_rotary_axis_name(help_key image, help_key text, int default_value)
{
    return with_options(28, L"rotary_axis_name", L"Rotary axis name", default_value, cycle::options_rotary_axis(),
                        integer_format, mandatory, image, text);
}

// Optional and off while the axis name above is mandatory, so a cycle with both can have an axis
// chosen but no position given.
parameter_ptr make_parameter_rotary_axis_position(help_key image, help_key text)
{
    return with_limits(29, L"rotary_axis_position", L"Rotary axis position", 0.0, limits::angle_360(), angle_format,
                       optional_off, image, text);
}

parameter_ptr make_parameter_x_axis(help_key image, help_key text)
{
    return with_limits(30, L"x_axis", L"X-Axis", 0.0, limits::unbounded(), coordinate_format, mandatory, image, text);
}

// Same id, key and label as the enabled X axis, so code that reads the position by id works with
// either. Use one of the two per cycle; the Y axis has the same pair under id 31.
parameter_ptr make_parameter_x_axis_disabled(help_key image, help_key text)
{
    return with_limits(30, L"x_axis", L"X-Axis", 0.0, limits::unbounded(), coordinate_format, mandatory_disabled, image,
                       text);
}

parameter_ptr make_parameter_y_axis(help_key image, help_key text)
{
    return with_limits(31, L"y_axis", L"Y-Axis", 0.0, limits::unbounded(), coordinate_format, mandatory, image, text);
}

parameter_ptr make_parameter_y_axis_disabled(help_key image, help_key text)
{
    return with_limits(31, L"y_axis", L"Y-Axis", 0.0, limits::unbounded(), coordinate_format, mandatory_disabled, image,
                       text);
}

// Starting positions have ids 32 to 34 and target positions 35 to 37 in the order X, Y, Z, so a
// target is its start plus three: Z goes from 34 to 37. Both positions start at 0.0, which means
// start and target coincide until the user changes one.
parameter_ptr make_parameter_x_starting_axis(help_key image, help_key text)
{
    return with_limits(32, L"x_starting_axis", L"X-Axis Starting Position", 0.0, limits::unbounded(), coordinate_format,
                       mandatory, image, text);
}

parameter_ptr make_parameter_y_starting_axis(help_key image, help_key text)
{
    return with_limits(33, L"y_starting_axis", L"Y-Axis Starting Position", 0.0, limits::unbounded(), coordinate_format,
                       mandatory, image, text);
}

parameter_ptr make_parameter_z_starting_axis(help_key image, help_key text)
{
    return with_limits(34, L"z_starting_axis", L"Z-Axis Starting Position", 0.0, limits::unbounded(), coordinate_format,
                       mandatory, image, text);
}

parameter_ptr make_parameter_x_target_axis(help_key image, help_key text)
{
    return with_limits(35, L"x_target_axis", L"X-Axis Target Position", 0.0, limits::unbounded(), coordinate_format,
                       mandatory, image, text);
}

parameter_ptr make_parameter_y_target_axis(help_key image, help_key text)
{
    return with_limits(36, L"y_target_axis", L"Y-Axis Target Position", 0.0, limits::unbounded(), coordinate_format,
                       mandatory, image, text);
}

parameter_ptr make_parameter_z_target_axis(help_key image, help_key text)
{
    return with_limits(37, L"z_target_axis", L"Z-Axis Target Position", 0.0, limits::unbounded(), coordinate_format,
                       mandatory, image, text);
}

// The corner is held as an option number, with 1 selected at first.
parameter_ptr make_parameter_corner(help_key image, help_key text)
{
    return with_options(38, L"corner", L"Corner", 1, cycle::options_corner(), integer_format, mandatory, image, text);
}

// Unlike the other optional parameters here, both spacings begin switched on. Their start value
// 0.0 is therefore in effect from the beginning, unless the user edits it or switches it off.
parameter_ptr make_parameter_x_axis_offset(help_key image, help_key text)
{
    return with_limits(43, L"x_axis_offset", L"Spacing X-axis (I)", 0.0, limits::non_negative(), real_format,
                       optional_on, image, text);
}

parameter_ptr make_parameter_y_axis_offset(help_key image, help_key text)
{
    return with_limits(44, L"y_axis_offset", L"Spacing Y-axis (J)", 0.0, limits::non_negative(), real_format,
                       optional_on, image, text);
}

// Width and height are lengths, so they are non-negative and use real_format; the positions in
// this catalogue use coordinate_format and may be negative.
parameter_ptr make_parameter_width(help_key image, help_key text)
{
    return with_limits(45, L"width", L"Width", 0.0, limits::non_negative(), real_format, mandatory, image, text);
}

parameter_ptr make_parameter_height(help_key image, help_key text)
{
    return with_limits(46, L"height", L"Height", 0.0, limits::non_negative(), real_format, mandatory, image, text);
}

}  // namespace probing::third_party::renishaw
