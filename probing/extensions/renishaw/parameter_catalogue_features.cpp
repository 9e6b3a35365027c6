// Feature sizes and angles, tolerances, tool setter options, tool offsets and adjustment,
// the overwrite texts, the pitch circle, print data and correction.
#include "probing/extensions/renishaw/option_lists.h"
#include "probing/extensions/renishaw/parameter_making.h"

namespace probing::third_party::renishaw {

using namespace making;
using cycle::limits;

namespace {

// The lower bound goes first, and nothing here checks or swaps the two, so integers(100, 1) would
// give a reversed range. The bounds go in as ints, while percent() passes doubles. Besides tool
// numbers, the feature count and the two overwrite texts take their ranges from here.
limits integers(int min, int max)
{
    return {utility::variant(min), utility::variant(max)};
}

// Eight nines is the largest eight-digit number and still fits the 32-bit int that integers()
// takes. Four factories below share this range, all labelled T, so a change here moves all of them
// together. Zero is inside it because it is their start value.
limits tool_numbers()
{
    return integers(0, 99999999);
}

// The bounds are doubles to match real_format, which both feedback factories use: 12.5 lies inside
// the range, 120.0 does not.
limits percent()
{
    return {utility::variant(0.0), utility::variant(100.0)};
}

}  // namespace

// Zero counts as non-negative, so the start value already lies within the range before a size is
// entered.
parameter_ptr make_parameter_diameter(help_key image, help_key text)
{
    return with_limits(47, L"diameter", L"Diameter", 0.0, limits::non_negative(), real_format, mandatory, image, text);
}

// Of the three angles only this one lets the caller pick the state: true makes it optional and
// off, false makes it mandatory. Id 48 and the key are the same either way.
parameter_ptr make_parameter_angle_1st(help_key image, help_key text, bool optional)
{
    return with_limits(48, L"angle_1st", L"1st angle", 0.0, limits::angle_180(), angle_format, optional_if(optional),
                       image, text);
}

// The start values of the three angles belong together: 0, 120 and -120 degrees. Since -120 is the
// same direction as 240, neighbouring directions lie 120 degrees apart. Changing one default alone
// breaks that even spacing.
parameter_ptr make_parameter_angle_2nd(help_key image, help_key text)
{
    return with_limits(49, L"angle_2nd", L"2nd angle", 120.0, limits::angle_180(), angle_format, mandatory, image,
                       text);
}

// The start value is negative, so angle_180() has to admit angles below zero for it to be valid.
// Writing 240 instead would name the same direction but exceed 180.
parameter_ptr make_parameter_angle_3rd(help_key image, help_key text)
{
    return with_limits(50, L"angle_3rd", L"3rd angle", -120.0, limits::angle_180(), angle_format, mandatory, image,
                       text);
}

// A setpoint is a position and may lie on either side of zero, hence no bounds. The X and Y
// versions below have ids 52 and 53 of their own, so a cycle can hold both without a clash.
parameter_ptr make_parameter_datum_setpoint(help_key image, help_key text)
{
    return with_limits(51, L"datum_setpoint", L"Datum setpoint", 0.0, limits::unbounded(), real_format, optional_off,
                       image, text);
}

parameter_ptr make_parameter_datum_setpoint_x(help_key image, help_key text)
{
    return with_limits(52, L"datum_setpoint_x", L"Datum setpoint X-Axis", 0.0, limits::unbounded(), real_format,
                       optional_off, image, text);
}

parameter_ptr make_parameter_datum_setpoint_y(help_key image, help_key text)
{
    return with_limits(53, L"datum_setpoint_y", L"Datum setpoint Y-Axis", 0.0, limits::unbounded(), real_format,
                       optional_off, image, text);
}

// The additional_input flag is passed on unchanged, so the caller decides how the parameter is
// marked. The feature-to-feature twin has its own id, 96 against 55, and its own key, so one cycle
// can carry both.
parameter_ptr make_parameter_dimension_tolerance(help_key image, help_key text, bool additional_input)
{
    return with_limits(55, L"dimension_tolerance", L"H; Dimension tolerance", 0.0, limits::non_negative(), real_format,
                       optional_off, image, text, additional_input);
}

// Always marked as additional input, with no flag for the caller. The other f2f_ factories follow
// the same pattern: optional, off at the start, and true as the last argument.
parameter_ptr make_parameter_f2f_dimension_tolerance(help_key image, help_key text)
{
    return with_limits(96, L"f2f_dimension_tolerance", L"H feature-to-feature; Tolerance", 0.0, limits::non_negative(),
                       real_format, optional_off, image, text, true);
}

// Same range and format as the dimension tolerance and also labelled H, but mandatory where that
// one is optional and off. Swapping the two changes whether the user can leave the value out.
parameter_ptr make_parameter_tolerance(help_key image, help_key text)
{
    return with_limits(56, L"tolerance", L"H; Tolerance", 0.0, limits::non_negative(), real_format, mandatory, image,
                       text);
}

parameter_ptr make_parameter_cutting_condition_compensating(help_key image, help_key text)
{
    return with_limits(57, L"cutting_condition_compensating",
                       L"I; Size adjustment to compensate for cutting conditions", 0.0, limits::non_negative(),
                       real_format, optional_off, image, text);
}

// Unlike the tolerances around it, this one may be negative, as the range is unbounded. The
// factory for id 83 shows the same label but is optional and off, so tell the two apart by id or
// key, not by the text on screen.
parameter_ptr make_parameter_remachining_tolerance_value(help_key image, help_key text)
{
    return with_limits(58, L"remachining_tolerance_value", L"Remachining tolerance", 0.0, limits::unbounded(),
                       real_format, mandatory, image, text);
}

// The label is word for word that of make_parameter_upper_tolerance. Only the id, 59 against 64,
// and the key separate them, so code that must find one of them cannot go by the label.
parameter_ptr make_parameter_diameter_upper_tolerance(help_key image, help_key text, bool additional_input)
{
    return with_limits(59, L"diameter_upper_tolerance", L"U; Upper tolerance limit", 0.0, limits::non_negative(),
                       real_format, optional_off, image, text, additional_input);
}

// Width tolerance and its upper limit are created by separate calls, each with its own
// additional_input flag. Nothing here keeps the two flags equal; a caller that wants the pair
// treated alike must pass the same value twice.
parameter_ptr make_parameter_width_tolerance(help_key image, help_key text, bool additional_input)
{
    return with_limits(60, L"width_tolerance", L"H; Width dimension tolerance", 0.0, limits::non_negative(),
                       real_format, optional_off, image, text, additional_input);
}

parameter_ptr make_parameter_width_upper_tolerance(help_key image, help_key text, bool additional_input)
{
    return with_limits(61, L"width_upper_tolerance", L"U; Width upper tolerance limit", 0.0, limits::non_negative(),
                       real_format, optional_off, image, text, additional_input);
}

// The height pair, ids 62 and 63, mirrors the width pair in range, format and state. A change to
// one pair usually belongs in the other too.
parameter_ptr make_parameter_height_tolerance(help_key image, help_key text, bool additional_input)
{
    return with_limits(62, L"height_tolerance", L"H; Height dimension tolerance", 0.0, limits::non_negative(),
                       real_format, optional_off, image, text, additional_input);
}

parameter_ptr make_parameter_height_upper_tolerance(help_key image, help_key text, bool additional_input)
{
    return with_limits(63, L"height_upper_tolerance", L"U; Height upper tolerance limit", 0.0, limits::non_negative(),
                       real_format, optional_off, image, text, additional_input);
}

parameter_ptr make_parameter_upper_tolerance(help_key image, help_key text, bool additional_input)
{
    return with_limits(64, L"upper_tolerance", L"U; Upper tolerance limit", 0.0, limits::non_negative(), real_format,
                       optional_off, image, text, additional_input);
}

parameter_ptr make_parameter_f2f_upper_tolerance(help_key image, help_key text)
{
    return with_limits(100, L"f2f_upper_tolerance", L"U feature-to-feature; Upper tolerance limit", 0.0,
                       limits::non_negative(), real_format, optional_off, image, text, true);
}

// Uses coordinate_format, not the real_format of the size tolerances, and so does the
// feature-to-feature twin. Keep both on the same format so that the value is treated alike in
// either place.
parameter_ptr make_parameter_center_tolerance(help_key image, help_key text, bool additional_input)
{
    return with_limits(65, L"center_tolerance", L"M; True position tolerance", 0.0, limits::unbounded(),
                       coordinate_format, optional_off, image, text, additional_input);
}

parameter_ptr make_parameter_f2f_center_tolerance(help_key image, help_key text)
{
    return with_limits(97, L"f2f_center_tolerance", L"M feature-to-feature; True position tolerance", 0.0,
                       limits::unbounded(), coordinate_format, optional_off, image, text, true);
}

// The range sets only the lower end, so the demand for a whole number rests on integer_format. The
// two tool experience values further down differ on both counts: they use coordinate_format and
// may be negative.
parameter_ptr make_parameter_experience_value(help_key image, help_key text)
{
    return with_limits(94, L"experience_value", L"E feature-to-feature; Experience value", 0.0, limits::non_negative(),
                       integer_format, optional_off, image, text, true);
}

// Shares its label, start value and state with the extended version below; the option list, id and
// key differ. A choice kept under id 66 is therefore not found under id 67.
parameter_ptr make_parameter_tool_setter_options(help_key image, help_key text)
{
    return with_options(66, L"tool_setter_options", L"B; Tool Setter Options", 1, options_tool_setter(), integer_format,
                        mandatory, image, text);
}

parameter_ptr make_parameter_tool_setter_options_extended(help_key image, help_key text)
{
    return with_options(67, L"tool_setter_options_extended", L"B; Tool Setter Options", 1,
                        options_tool_setter_extended(), integer_format, mandatory, image, text);
}

// The tolerance may span angle_360(), whereas the 1st to 3rd angles are held to angle_180().
parameter_ptr make_parameter_angle_tolerance(help_key image, help_key text, bool additional_input)
{
    return with_limits(68, L"angle_tolerance", L"B; Angle tolerance", 0.0, limits::angle_360(), angle_format,
                       optional_off, image, text, additional_input);
}

parameter_ptr make_parameter_f2f_angle_tolerance(help_key image, help_key text)
{
    return with_limits(93, L"f2f_angle_tolerance", L"B feature-to-feature; Angle tolerance", 0.0, limits::angle_360(),
                       angle_format, optional_off, image, text, true);
}

// Also labelled B, but it has id 69 and no additional_input argument, so it is always created with
// the flag at its default, false.
parameter_ptr make_parameter_angular_position_tolerance(help_key image, help_key text)
{
    return with_limits(69, L"angular_position_tolerance", L"B; Tolerance on the angular position", 0.0,
                       limits::angle_360(), angle_format, optional_off, image, text);
}

// Here the number is typed in. make_parameter_tool_adjust_offset_number_choice builds the same id
// and key with an option list, so a cycle should use one or the other.
parameter_ptr make_parameter_tool_adjust_offset_number(help_key image, help_key text, bool additional_input)
{
    return with_limits(70, L"tool_adjust_offset_number", L"T; Tool offset number to be updated", 0, tool_numbers(),
                       integer_format, optional_off, image, text, additional_input);
}

parameter_ptr make_parameter_f2f_tool_adjust_offset_number(help_key image, help_key text)
{
    return with_limits(99, L"f2f_tool_adjust_offset_number", L"T feature-to-feature; Tool offset number to be updated",
                       0, tool_numbers(), integer_format, optional_off, image, text, true);
}

// Has the same T letter and number range as the offset to be updated, but id 71 keeps it distinct.
// The tool number below differs again by being mandatory.
parameter_ptr make_parameter_tool_length_offset_number(help_key image, help_key text)
{
    return with_limits(71, L"tool_length_offset_number", L"T; Tool length offset number", 0, tool_numbers(),
                       integer_format, optional_off, image, text);
}

parameter_ptr make_parameter_tool_number(help_key image, help_key text)
{
    return with_limits(72, L"tool_number", L"T; Tool number", 0, tool_numbers(), integer_format, mandatory, image,
                       text);
}

parameter_ptr make_parameter_tool_radius_offset_number(help_key image, help_key text)
{
    return with_limits(73, L"tool_radius_offset_number", L"D; Tool diameter/radius offset number", 0,
                       limits::unbounded(), integer_format, optional_off, image, text);
}

// The key repeats the spelling of the function name letter for letter. Whatever looks this
// parameter up by key must use exactly that spelling.
parameter_ptr make_parameter_tool_radius_offset_number_extendted(help_key image, help_key text)
{
    return with_limits(74, L"tool_radius_offset_number_extendted", L"E; Tool diameter offset number", 0,
                       limits::unbounded(), integer_format, optional_off, image, text);
}

// Experience values can correct in either direction, so there are no bounds: -0.02 is as
// acceptable as 0.02. The length version below follows the same rules under id 78.
parameter_ptr make_parameter_tool_experience_value_radius(help_key image, help_key text)
{
    return with_limits(77, L"tool_experience_value_radius", L"J; Tool experience value radius", 0.0,
                       limits::unbounded(), coordinate_format, optional_off, image, text);
}

parameter_ptr make_parameter_tool_experience_value_length(help_key image, help_key text)
{
    return with_limits(78, L"tool_experience_value_length", L"K; Tool experience value length", 0.0,
                       limits::unbounded(), coordinate_format, optional_off, image, text);
}

parameter_ptr make_parameter_spare_tool_number(help_key image, help_key text)
{
    return with_limits(75, L"spare_tool_number", L"M; Spare tool offset number", 0, limits::unbounded(), integer_format,
                       optional_off, image, text);
}

parameter_ptr make_parameter_tool_out_off_tolerance(help_key image, help_key text)
{
    return with_options(76, L"tool_out_off_tolerance", L"M; Tool out off tolerance", 0,
                        cycle::options_tolerance_alarm(), integer_format, mandatory, image, text);
}

parameter_ptr make_parameter_cutter_diameter(help_key image, help_key text)
{
    return with_limits(79, L"cutter_diameter", L"S; Cutter diameter", 0.0, limits::unbounded(), real_format,
                       optional_off, image, text);
}

// Same quantity, range and format as the cutter diameter above, but labelled D instead of S and
// kept under id 80, so the two values stay separate.
parameter_ptr make_parameter_cutter_diameter_extended(help_key image, help_key text)
{
    return with_limits(80, L"cutter_diameter_extended", L"D; Cutter diameter", 0.0, limits::unbounded(), real_format,
                       optional_off, image, text);
}

// Shares id 70 and its key with the typed-in version, so a lookup by either cannot tell them
// apart. It differs by being mandatory, starting at 1 and taking its value from a list.
parameter_ptr make_parameter_tool_adjust_offset_number_choice(help_key image, help_key text)
{
    return with_options(70, L"tool_adjust_offset_number", L"T; Tool offset number to be updated", 1,
                        cycle::options_automatic(), integer_format, mandatory, image, text);
}

// The value is text while the bounds 0 and 10 are ints; how they apply to text is up to
// cycle::parameter, not this factory.
parameter_ptr make_parameter_custom_if_then_variable(help_key image, help_key text)
{
    // The variable the tolerance branch tests in place of the macro's own.
    auto parameter = with_limits(84, L"custom_if_then_variable", L"Custom If/Then variable - Overwrite", L"",
                                 integers(0, 10), text_format, optional_off, image, text, true);
    // with_limits has no argument for the word rule, so it is set after construction. Each call
    // makes a new object, so no other parameter is affected.
    parameter->nc_word = nc_word_rule::variable;
    return parameter;
}

parameter_ptr make_parameter_custom_tool_number(help_key image, help_key text)
{
    // Written as the word the user typed in place of the T word.
    auto parameter = with_limits(85, L"custom_tool_number", L"Custom Tool Number - Overwrite", L"", integers(0, 20),
                                 text_format, optional_off, image, text, true);
    // Must be set before the pointer is handed out, as with the If/Then variable, but with the
    // other rule: text typed here is not treated as a variable.
    parameter->nc_word = nc_word_rule::bare_word;
    return parameter;
}

// Starts at the top of the range, so switching the option on without editing it means the full 100
// percent. An entry such as 120 is out of range.
parameter_ptr make_parameter_tool_adjust_feedback(help_key image, help_key text, bool additional_input)
{
    return with_limits(81, L"tool_adjust_feedback", L"F; Tool adjustment feedback percent", 100.0, percent(),
                       real_format, optional_off, image, text, additional_input);
}

parameter_ptr make_parameter_f2f_tool_adjust_feedback(help_key image, help_key text)
{
    return with_limits(95, L"f2f_tool_adjust_feedback", L"F feature-to-feature; Tool adjustment feedback percent",
                       100.0, percent(), real_format, optional_off, image, text, true);
}

// No lower bound here, unlike the H and U tolerances. The feature-to-feature twin keeps the same
// range, so both accept the same entries.
parameter_ptr make_parameter_tool_tolerance_zone(help_key image, help_key text, bool additional_input)
{
    return with_limits(82, L"tool_tolerance_zone", L"V; Tool adjustment tolerance zone", 0.0, limits::unbounded(),
                       real_format, optional_off, image, text, additional_input);
}

parameter_ptr make_parameter_f2f_tool_tolerance_zone(help_key image, help_key text)
{
    return with_limits(101, L"f2f_tool_tolerance_zone", L"V feature-to-feature; Tool adjustment tolerance zone", 0.0,
                       limits::unbounded(), real_format, optional_off, image, text, true);
}

parameter_ptr make_parameter_tool_tolerance_zone_value(help_key image, help_key text)
{
    return with_limits(83, L"tool_tolerance_zone_value", L"Remachining tolerance", 0.0, limits::unbounded(),
                       real_format, optional_off, image, text);
}

parameter_ptr make_parameter_pcdiameter(help_key image, help_key text)
{
    return with_limits(86, L"pcdiameter", L"The pitch circle diameter", 0.0, limits::non_negative(), real_format,
                       mandatory, image, text);
}

// The range begins at 1, so the start value has to be 1 as well; the 0 used by most number
// parameters here would be out of range. 100 is the upper limit.
parameter_ptr make_parameter_n_features(help_key image, help_key text)
{
    return with_limits(87, L"n_features", L"The number of PCD features", 1, integers(1, 100), integer_format, mandatory,
                       image, text);
}

// Starts at 0 and is mandatory. The feature-to-feature version below starts at 1, is optional and
// off, and has its own list, so neither default nor list can be swapped between them.
parameter_ptr make_parameter_print_data(help_key image, help_key text)
{
    return with_options(89, L"print_data", L"W; Print data", 0, options_print_data(), integer_format, mandatory, image,
                        text);
}

parameter_ptr make_parameter_f2f_print_data(help_key image, help_key text)
{
    return with_options(102, L"f2f_print_data", L"W feature-to-feature; Print data", 1, options_f2f_print_data(),
                        integer_format, optional_off, image, text, true);
}

// Optional although it is a choice from a list: it starts switched off, with 0 as the value
// waiting behind it.
parameter_ptr make_parameter_correction(help_key image, help_key text)
{
    return with_options(92, L"correction", L"C; Correction", 0, options_correction(), integer_format, optional_off,
                        image, text);
}

}  // namespace probing::third_party::renishaw
