/*
 * Pins down the parameter catalogue by calling its factories and comparing each result with a row
 * of expected values. Small helpers build the limits and choice lists that the rows share, and the
 * main test walks the table, treating a row either as a ranged value or as a list of choices. Two
 * further tests cover what a table of fresh parameters can't show: that separate calls share no
 * state, and how set_value and is_allowed treat values at and beyond the limits. The helpers have
 * to stay above the table, because its initialiser calls them.
 */
#include "probing/extensions/renishaw/option_lists.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace renishaw_parameter_catalogue_test {

using namespace probing::third_party::renishaw;
using probing::cycle::option_list;
using utility::variant;

using entries = std::vector<std::pair<int, const wchar_t*>>;
using range = std::optional<std::pair<variant, variant>>;

// Builds inclusive limits from doubles. The main test compares them with the parameter's min and
// max, while the value checks at the end show that the upper bound itself is accepted, as with
// 100.0 for the feedback percentage.
range real_range(double min, double max)
{
    // The pair is deduced as two variants and then converts to the optional, so a range made here
    // always counts as present, even when both bounds are zero.
    return std::pair{variant(min), variant(max)};
}
// The whole-number counterpart of real_range, used for tool and offset numbers (0 to 99999999),
// the feature count (1 to 100) and the two custom overwrite parameters.
range int_range(int min, int max)
{
    // Both bounds are built from ints, so the expected limits are whole-number variants and not
    // doubles that happen to have no fraction.
    return std::pair{variant(min), variant(max)};
}
// Stands for a value with no practical limit. It is still a real range, so rows using it take the
// ranged branch of the main test and must have no options.
range unbounded()
{
    // Some rows with a whole-number default, such as tool_radius_offset_number with variant(0),
    // also use these real limits. The type of the default therefore doesn't tell which range
    // helper a row needs.
    return real_range(-99999.9999, 99999.9999);
}
// Used where a negative entry makes no sense, such as widths, diameters and clearances. Zero is
// part of the range, which matters because many of these rows default to 0.0.
range non_negative()
{
    // The upper bound equals that of unbounded(), so a change to one of the two calls for a look
    // at the other.
    return real_range(0.0, 99999.9999);
}
// Marks a row as a choice. The main test then expects null min and max and compares the option
// list instead.
range no_range()
{
    // An empty optional is not the same as a range from 0 to 0: it selects the other branch of the
    // main test.
    return std::nullopt;
}

// The expected modes in the order they must be offered. The values are not consecutive: they jump
// from 4 to 8, so a position in the list can't be used as the value. Position 5, for example,
// holds value 8.
entries feature_to_feature_entries()
{
    return {{0, L"Disabled"},      {1, L"Incremental(XY)"}, {2, L"Angle + Distance(XY)"},
            {3, L"Angle + Incremental Z"}, {4, L"Distance(XY) + Incremental Z"}, {8, L"Incremental X"},
            {9, L"Incremental Y"}, {10, L"Incremental Z"}};
}
// The base list of three settings, used as it is by tool_setter_options and extended below for the
// variant with a fourth choice.
entries tool_setter_entries()
{
    return {{1, L"Length set only."}, {2, L"Diameter set only."}, {3, L"Length and diameter set."}};
}
entries tool_setter_extended_entries()
{
    // Starting from the base list keeps the first three entries of both parameters identical; a
    // changed text there alters the expectation for both.
    entries list = tool_setter_entries();
    // The extra entry goes last because expect_entries compares by position, not by value.
    list.emplace_back(4, L"Upper edge length set.");
    return list;
}
// The full list with values 0 to 4, where 0 is also the default of print_data. The
// feature-to-feature list is derived from it, so an edit here changes both expectations.
entries print_data_entries()
{
    return {{0, L"No"},
            {1, L"Increment the feature number only"},
            {2, L"Increment the component number, and reset the feature number"},
            {3, L"Increment the feature number only and use the reporter"},
            {4, L"Increment the component number, reset the feature number and use the reporter"}};
}
// The feature-to-feature parameter offers no "No" entry. Its row is optional and starts disabled,
// and its default is 1, the first value left in the list.
entries f2f_print_data_entries()
{
    entries list = print_data_entries();
    // Removes the entry by position, so this relies on value 0 staying first in
    // print_data_entries(). The values left are 1, 2, 3 and 4; they are not renumbered.
    list.erase(list.begin());
    return list;
}
// The choices for the correction parameter. Its default is 0, the first entry, yet the row is
// optional and starts disabled.
entries correction_entries()
{
    return {{0, L"Spindle centre-line XY correction"},
            {1, L"Spindle centre-line XY and Z height adjustment"},
            {2, L"Surface contact point approach vector adjustment"}};
}
// A controller's work-offset choices as the cycles pass them.
option_list work_offset_list()
{
    // The caller supplies this list, unlike the fixed choices built inside the catalogue. The
    // value -1 shows that option values may be negative, and the empty third member satisfies the
    // check in expect_entries that no linked options are present.
    return {{variant(-1), L"Automatic", {}}, {variant(1), L"G54", {}}, {variant(2), L"G55", {}}};
}
// The same three choices as work_offset_list() in the form that expect_entries compares. Values,
// names and order must be kept in step by hand, or the work-offset rows fail.
entries work_offset_entries()
{
    // All three work-offset rows share this list and differ in their defaults and flags: one
    // starts at 1 and two start at -1, and only the feature-to-feature row is an additional input.
    return {{-1, L"Automatic"}, {1, L"G54"}, {2, L"G55"}};
}

// Compares an option list with plain value and name pairs, position by position, so a reordered
// list fails even when it holds the same choices.
void expect_entries(const option_list& options, const entries& expected)
{
    // A fatal check, which needs this function to return void. It stops before the loop can index
    // past the end of a shorter expected list. It leaves only this helper, so the main test goes
    // on with the flags of the same row.
    ASSERT_EQ(options.size(), expected.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The expected int is wrapped in a variant so that both sides have the same type. The
        // index is added to the message because the trace in the caller names only the factory,
        // not the entry.
        EXPECT_EQ(options[i].value, variant(expected[i].first)) << i;
        EXPECT_EQ(options[i].name, expected[i].second) << i;
        // No catalogue choice brings dependent options with it. An entry that gains some would
        // fail here even if its value and name still match.
        EXPECT_TRUE(options[i].linked_value_options.empty());
    }
}

// One expected parameter together with the call that makes it. Rows are filled by position, and
// several neighbouring fields have the same type, so two swapped flags at the end still compile
// and show up only as a failing check. A new field has to be added to every row at the matching
// place.
struct factory_row {
    // Text for failure messages only. It spells out the arguments, as in
    // make_parameter_safety_distance(true), because two rows can call the same factory and share
    // id, key and label.
    const char* name;
    // Wraps the factory in a call without arguments, which lets factories with different parameter
    // lists share one table. The arguments are bound inside each lambda, and the factory runs when
    // the test reaches the row, not while the table is being built.
    std::function<probing::cycle::parameter_ptr()> make;
    // Not unique across the table. Alternative forms of one parameter share an id: 91 belongs to
    // both direction-angle factories, 12 to three measuring-height ones, and 70 to both the
    // numeric tool offset and its single-choice form. The ids also don't follow the order of the
    // rows.
    int id;
    // Usually the same for factories that share an id, such as "alarm" for both alarm lists. Id 12
    // is the exception: it appears with "meas_height" and with "meas_height_with_z". Neither the
    // id nor the factory name is therefore enough to derive the key.
    const wchar_t* key;
    // The text shown for the parameter. It can be the only difference between two factories: the
    // direction angle and its offset form agree in id, key, default and limits.
    const wchar_t* label;
    // Compared with both the current and the previous value. Where a factory takes its default as
    // an argument the row repeats it, so make_parameter_probe_overtravel(2.5) expects
    // variant(2.5).
    variant default_value;
    // Compared with value_kind. Rows with choices all use 1, but so do plain numbers such as the
    // tool number. Rows limited to 180 or 360 degrees either way use 3, the two custom overwrite
    // rows use 6, and the remaining real values are mostly 2 or 4.
    int format;
    // Decides how the row is checked. With a range, min and max are compared and the options must
    // be empty; without one, both limits must be null and the options are compared.
    range limits;
    // Read only when limits is empty. Ranged rows leave it as an empty list, and entries added to
    // such a row would not be compared with anything.
    entries options;
    // For some factories a flag argument drives this field: make_parameter_safety_distance gives
    // optional and disabled for true, but required and enabled for false. make_parameter_angle_1st
    // and make_parameter_work_offset behave the same way.
    bool optional;
    // Mostly the opposite of optional, but it can't be derived from it. The X and Y spacing rows
    // are optional and enabled, while the factories ending in _disabled make parameters that are
    // neither.
    bool enabled;
    // In the tolerance and tool-adjustment factories the flag argument changes only this field:
    // make_parameter_dimension_tolerance stays optional and disabled for true and for false. Every
    // row that sets it is also optional and starts disabled, including all the feature-to-feature
    // parameters with an f2f key.
    bool additional_input;
};

// Every factory; the ones with a flag argument both ways.
const factory_row factories[] = {
    {"make_parameter_x_axis_1st()",
     [] { return make_parameter_x_axis_1st(L"picture", L"text"); },
     0, L"x_axis_1st", L"1st point X-Axis", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_y_axis_1st()",
     [] { return make_parameter_y_axis_1st(L"picture", L"text"); },
     1, L"y_axis_1st", L"1st point Y-Axis", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_z_axis_1st()",
     [] { return make_parameter_z_axis_1st(L"picture", L"text"); },
     2, L"z_axis_1st", L"1st point Z-Axis", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_x_axis_2nd()",
     [] { return make_parameter_x_axis_2nd(L"picture", L"text"); },
     3, L"x_axis_2nd", L"2nd point X-Axis", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_y_axis_2nd()",
     [] { return make_parameter_y_axis_2nd(L"picture", L"text"); },
     4, L"y_axis_2nd", L"2nd point Y-Axis", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_z_axis_2nd()",
     [] { return make_parameter_z_axis_2nd(L"picture", L"text"); },
     5, L"z_axis_2nd", L"2nd point Z-Axis", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_meas_axis_2d()",
     [] { return make_parameter_meas_axis_2d(L"picture", L"text"); },
     6, L"meas_axis_2d", L"Measuring axis", variant(1), 1, no_range(),
     {{1, L"X"}, {2, L"Y"}},
     false, true, false},
    {"make_parameter_meas_axis_3d()",
     [] { return make_parameter_meas_axis_3d(L"picture", L"text"); },
     7, L"meas_axis_3d", L"Measuring axis", variant(3), 1, no_range(),
     {{1, L"X"}, {2, L"Y"}, {3, L"Z"}},
     false, true, false},
    {"make_parameter_lead_in_axis()",
     [] { return make_parameter_lead_in_axis(L"picture", L"text"); },
     9, L"lead_in_axis", L"Lead in axis", variant(3), 1, no_range(),
     {{1, L"X"}, {2, L"Y"}, {3, L"Z"}},
     false, true, false},
    {"make_parameter_meas_direction()",
     [] { return make_parameter_meas_direction(L"picture", L"text"); },
     11, L"meas_direction", L"Measuring direction", variant(-1), 1, no_range(),
     {{-1, L"Negative"}, {1, L"Positive"}},
     false, true, false},
    {"make_parameter_lead_indirection()",
     [] { return make_parameter_lead_indirection(L"picture", L"text"); },
     8, L"lead_indirection", L"Lead in direction", variant(-1), 1, no_range(),
     {{-1, L"Negative"}, {1, L"Positive"}},
     false, true, false},
    {"make_parameter_meas_angle()",
     [] { return make_parameter_meas_angle(L"picture", L"text"); },
     91, L"meas_angle", L"Direction angle", variant(0.0), 3, real_range(-180.0, 180.0),
     {},
     false, true, false},
    {"make_parameter_meas_angle_offset()",
     [] { return make_parameter_meas_angle_offset(L"picture", L"text"); },
     91, L"meas_angle", L"Direction angle offset", variant(0.0), 3, real_range(-180.0, 180.0),
     {},
     false, true, false},
    {"make_parameter_feature_to_feature_mode()",
     [] { return make_parameter_feature_to_feature_mode(L"picture", L"text"); },
     90, L"feature_to_feature_mode", L"Feature-to-feature mode", variant(0), 1, no_range(),
     feature_to_feature_entries(),
     false, true, false},
    {"make_parameter_meas_height()",
     [] { return make_parameter_meas_height(L"picture", L"text"); },
     12, L"meas_height", L"Measuring height", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_meas_height_with_z()",
     [] { return make_parameter_meas_height_with_z(L"picture", L"text"); },
     12, L"meas_height_with_z", L"Z; Measuring height", variant(0.0), 2, unbounded(),
     {},
     true, false, false},
    {"make_parameter_additional_spindle_clearance()",
     [] { return make_parameter_additional_spindle_clearance(L"picture", L"text"); },
     13, L"additional_spindle_clearance", L"W; Extra Spindle axis clearance", variant(0.0), 2, non_negative(),
     {},
     true, false, false},
    {"make_parameter_radial_distance_under_stylus()",
     [] { return make_parameter_radial_distance_under_stylus(L"picture", L"text"); },
     14, L"radial_distance_under_stylus", L"U; Radial distance for positioning under the stylus", variant(0.0), 2,
     non_negative(),
     {},
     true, false, false},
    {"make_parameter_approximate_tool_length()",
     [] { return make_parameter_approximate_tool_length(L"picture", L"text"); },
     15, L"approximate_tool_length", L"Y; Approximate tool length", variant(0.0), 2, non_negative(),
     {},
     true, false, false},
    {"make_parameter_meas_height_disabled()",
     [] { return make_parameter_meas_height_disabled(L"picture", L"text"); },
     12, L"meas_height", L"Measuring height", variant(0.0), 2, unbounded(),
     {},
     false, false, false},
    {"make_parameter_safety_distance(true)",
     [] { return make_parameter_safety_distance(L"picture", L"text", true); },
     16, L"safety_distance", L"Safety distance", variant(0.0), 4, non_negative(),
     {},
     true, false, false},
    {"make_parameter_safety_distance(false)",
     [] { return make_parameter_safety_distance(L"picture", L"text", false); },
     16, L"safety_distance", L"Safety distance", variant(0.0), 4, non_negative(),
     {},
     false, true, false},
    {"make_parameter_fast_pre_positioning()",
     [] { return make_parameter_fast_pre_positioning(L"picture", L"text"); },
     17, L"fast_pre_positioning", L"Fast pre positioning", variant(0), 1, no_range(),
     {{0, L"No"}, {1, L"Yes"}},
     false, true, false},
    {"make_parameter_lead_in_distance()",
     [] { return make_parameter_lead_in_distance(L"picture", L"text"); },
     18, L"lead_in_distance", L"Lead in distance", variant(0.0), 4, non_negative(),
     {},
     false, true, false},
    {"make_parameter_clearance_height()",
     [] { return make_parameter_clearance_height(L"picture", L"text"); },
     20, L"clearance_height", L"Clearance height", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_measuring_face()",
     [] { return make_parameter_measuring_face(L"picture", L"text"); },
     21, L"measuring_face", L"A; Measuring face", variant(14), 1, no_range(),
     {{11, L"A11 = right face"}, {12, L"A12 = top face"}, {13, L"A13 = left face"}, {14, L"A14 = default face"}},
     false, true, false},
    {"make_parameter_position_p2_p4()",
     [] { return make_parameter_position_p2_p4(L"picture", L"text"); },
     22, L"position_p2_p4", L"H; Position of points P2 and P4", variant(0.0), 2, non_negative(),
     {},
     true, false, false},
    {"make_parameter_position_p1_p3()",
     [] { return make_parameter_position_p1_p3(L"picture", L"text"); },
     23, L"position_p1_p3", L"V; Position of points P1 and P3", variant(0.0), 2, non_negative(),
     {},
     true, false, false},
    {"make_parameter_position_p4_p5()",
     [] { return make_parameter_position_p4_p5(L"picture", L"text"); },
     24, L"position_p4_p5", L"T; Distance between the two measure points", variant(0.0), 2, non_negative(),
     {},
     true, false, false},
    {"make_parameter_alarm_m1_m2()",
     [] { return make_parameter_alarm_m1_m2(L"picture", L"text"); },
     39, L"alarm", L"Alarm", variant(1), 1, no_range(),
     {{0, L"No Alarm"}, {1, L"Alarm M1"}, {2, L"Alarm M2"}},
     false, true, false},
    {"make_parameter_alarm_m1()",
     [] { return make_parameter_alarm_m1(L"picture", L"text"); },
     39, L"alarm", L"Alarm", variant(1), 1, no_range(),
     {{0, L"No Alarm"}, {1, L"Alarm M1"}},
     false, true, false},
    {"make_parameter_retracting_mode()",
     [] { return make_parameter_retracting_mode(L"picture", L"text"); },
     40, L"Retracting mode", L"Retract", variant(1), 1, no_range(),
     {{1, L"Retract from last selected chain segment"}, {2, L"Retract from starting point"}},
     false, true, false},
    {"make_parameter_work_offset(work_offset_list(), variant(1), true)",
     [] { return make_parameter_work_offset(L"picture", L"text", work_offset_list(), variant(1), true); },
     25, L"work_offset", L"Work offset", variant(1), 1, no_range(),
     work_offset_entries(),
     true, false, false},
    {"make_parameter_work_offset(work_offset_list(), variant(-1), false)",
     [] { return make_parameter_work_offset(L"picture", L"text", work_offset_list(), variant(-1), false); },
     25, L"work_offset", L"Work offset", variant(-1), 1, no_range(),
     work_offset_entries(),
     false, true, false},
    {"make_parameter_f2f_work_offset(work_offset_list(), variant(-1))",
     [] { return make_parameter_f2f_work_offset(L"picture", L"text", work_offset_list(), variant(-1)); },
     98, L"f2f_work_offset", L"S feature-to-feature; Work offset", variant(-1), 1, no_range(),
     work_offset_entries(),
     true, false, true},
    {"make_parameter_probe_overtravel(2.5)",
     [] { return make_parameter_probe_overtravel(L"picture", L"text", 2.5); },
     26, L"probe_overtravel", L"Q; Probe overtravel distance", variant(2.5), 2, non_negative(),
     {},
     true, false, false},
    {"make_parameter_tool_overtravel(2.5)",
     [] { return make_parameter_tool_overtravel(L"picture", L"text", 2.5); },
     27, L"tool_overtravel", L"Q; Tool length overtravel", variant(2.5), 2, non_negative(),
     {},
     true, false, false},
    {"make_parameter_radial_clearance(2.5)",
     [] { return make_parameter_radial_clearance(L"picture", L"text", 2.5); },
     88, L"radial_clearance", L"R; Overtravel distance and radial clearance", variant(2.5), 2, non_negative(),
     {},
     true, false, false},
    {"make_parameter_rotary_axis_name(2)",
     [] { return make_parameter_rotary_axis_name(L"picture", L"text", 2); },
     28, L"rotary_axis_name", L"Rotary axis name", variant(2), 1, no_range(),
     {{0, L"A"}, {1, L"B"}, {2, L"C"}},
     false, true, false},
    {"make_parameter_rotary_axis_position()",
     [] { return make_parameter_rotary_axis_position(L"picture", L"text"); },
     29, L"rotary_axis_position", L"Rotary axis position", variant(0.0), 3, real_range(-360.0, 360.0),
     {},
     true, false, false},
    {"make_parameter_x_axis()",
     [] { return make_parameter_x_axis(L"picture", L"text"); },
     30, L"x_axis", L"X-Axis", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_x_axis_disabled()",
     [] { return make_parameter_x_axis_disabled(L"picture", L"text"); },
     30, L"x_axis", L"X-Axis", variant(0.0), 2, unbounded(),
     {},
     false, false, false},
    {"make_parameter_y_axis()",
     [] { return make_parameter_y_axis(L"picture", L"text"); },
     31, L"y_axis", L"Y-Axis", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_y_axis_disabled()",
     [] { return make_parameter_y_axis_disabled(L"picture", L"text"); },
     31, L"y_axis", L"Y-Axis", variant(0.0), 2, unbounded(),
     {},
     false, false, false},
    {"make_parameter_x_starting_axis()",
     [] { return make_parameter_x_starting_axis(L"picture", L"text"); },
     32, L"x_starting_axis", L"X-Axis Starting Position", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_y_starting_axis()",
     [] { return make_parameter_y_starting_axis(L"picture", L"text"); },
     33, L"y_starting_axis", L"Y-Axis Starting Position", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_z_starting_axis()",
     [] { return make_parameter_z_starting_axis(L"picture", L"text"); },
     34, L"z_starting_axis", L"Z-Axis Starting Position", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_x_target_axis()",
     [] { return make_parameter_x_target_axis(L"picture", L"text"); },
     35, L"x_target_axis", L"X-Axis Target Position", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_y_target_axis()",
     [] { return make_parameter_y_target_axis(L"picture", L"text"); },
     36, L"y_target_axis", L"Y-Axis Target Position", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_z_target_axis()",
     [] { return make_parameter_z_target_axis(L"picture", L"text"); },
     37, L"z_target_axis", L"Z-Axis Target Position", variant(0.0), 2, unbounded(),
     {},
     false, true, false},
    {"make_parameter_corner()",
     [] { return make_parameter_corner(L"picture", L"text"); },
     38, L"corner", L"Corner", variant(1), 1, no_range(),
     {{1, L"Lower left"}, {2, L"Lower right"}, {3, L"Upper right"}, {4, L"Upper left"}},
     false, true, false},
    {"make_parameter_x_axis_offset()",
     [] { return make_parameter_x_axis_offset(L"picture", L"text"); },
     43, L"x_axis_offset", L"Spacing X-axis (I)", variant(0.0), 4, non_negative(),
     {},
     true, true, false},
    {"make_parameter_y_axis_offset()",
     [] { return make_parameter_y_axis_offset(L"picture", L"text"); },
     44, L"y_axis_offset", L"Spacing Y-axis (J)", variant(0.0), 4, non_negative(),
     {},
     true, true, false},
    {"make_parameter_width()",
     [] { return make_parameter_width(L"picture", L"text"); },
     45, L"width", L"Width", variant(0.0), 4, non_negative(),
     {},
     false, true, false},
    {"make_parameter_height()",
     [] { return make_parameter_height(L"picture", L"text"); },
     46, L"height", L"Height", variant(0.0), 4, non_negative(),
     {},
     false, true, false},
    {"make_parameter_diameter()",
     [] { return make_parameter_diameter(L"picture", L"text"); },
     47, L"diameter", L"Diameter", variant(0.0), 4, non_negative(),
     {},
     false, true, false},
    {"make_parameter_angle_1st(true)",
     [] { return make_parameter_angle_1st(L"picture", L"text", true); },
     48, L"angle_1st", L"1st angle", variant(0.0), 3, real_range(-180.0, 180.0),
     {},
     true, false, false},
    {"make_parameter_angle_1st(false)",
     [] { return make_parameter_angle_1st(L"picture", L"text", false); },
     48, L"angle_1st", L"1st angle", variant(0.0), 3, real_range(-180.0, 180.0),
     {},
     false, true, false},
    {"make_parameter_angle_2nd()",
     [] { return make_parameter_angle_2nd(L"picture", L"text"); },
     49, L"angle_2nd", L"2nd angle", variant(120.0), 3, real_range(-180.0, 180.0),
     {},
     false, true, false},
    {"make_parameter_angle_3rd()",
     [] { return make_parameter_angle_3rd(L"picture", L"text"); },
     50, L"angle_3rd", L"3rd angle", variant(-120.0), 3, real_range(-180.0, 180.0),
     {},
     false, true, false},
    {"make_parameter_datum_setpoint()",
     [] { return make_parameter_datum_setpoint(L"picture", L"text"); },
     51, L"datum_setpoint", L"Datum setpoint", variant(0.0), 4, unbounded(),
     {},
     true, false, false},
    {"make_parameter_datum_setpoint_x()",
     [] { return make_parameter_datum_setpoint_x(L"picture", L"text"); },
     52, L"datum_setpoint_x", L"Datum setpoint X-Axis", variant(0.0), 4, unbounded(),
     {},
     true, false, false},
    {"make_parameter_datum_setpoint_y()",
     [] { return make_parameter_datum_setpoint_y(L"picture", L"text"); },
     53, L"datum_setpoint_y", L"Datum setpoint Y-Axis", variant(0.0), 4, unbounded(),
     {},
     true, false, false},
    {"make_parameter_dimension_tolerance(true)",
     [] { return make_parameter_dimension_tolerance(L"picture", L"text", true); },
     55, L"dimension_tolerance", L"H; Dimension tolerance", variant(0.0), 4, non_negative(),
     {},
     true, false, true},
    {"make_parameter_dimension_tolerance(false)",
     [] { return make_parameter_dimension_tolerance(L"picture", L"text", false); },
     55, L"dimension_tolerance", L"H; Dimension tolerance", variant(0.0), 4, non_negative(),
     {},
     true, false, false},
    {"make_parameter_f2f_dimension_tolerance()",
     [] { return make_parameter_f2f_dimension_tolerance(L"picture", L"text"); },
     96, L"f2f_dimension_tolerance", L"H feature-to-feature; Tolerance", variant(0.0), 4, non_negative(),
     {},
     true, false, true},
    {"make_parameter_tolerance()",
     [] { return make_parameter_tolerance(L"picture", L"text"); },
     56, L"tolerance", L"H; Tolerance", variant(0.0), 4, non_negative(),
     {},
     false, true, false},
    {"make_parameter_cutting_condition_compensating()",
     [] { return make_parameter_cutting_condition_compensating(L"picture", L"text"); },
     57, L"cutting_condition_compensating", L"I; Size adjustment to compensate for cutting conditions", variant(0.0), 4,
     non_negative(),
     {},
     true, false, false},
    {"make_parameter_remachining_tolerance_value()",
     [] { return make_parameter_remachining_tolerance_value(L"picture", L"text"); },
     58, L"remachining_tolerance_value", L"Remachining tolerance", variant(0.0), 4, unbounded(),
     {},
     false, true, false},
    {"make_parameter_diameter_upper_tolerance(true)",
     [] { return make_parameter_diameter_upper_tolerance(L"picture", L"text", true); },
     59, L"diameter_upper_tolerance", L"U; Upper tolerance limit", variant(0.0), 4, non_negative(),
     {},
     true, false, true},
    {"make_parameter_diameter_upper_tolerance(false)",
     [] { return make_parameter_diameter_upper_tolerance(L"picture", L"text", false); },
     59, L"diameter_upper_tolerance", L"U; Upper tolerance limit", variant(0.0), 4, non_negative(),
     {},
     true, false, false},
    {"make_parameter_width_tolerance(true)",
     [] { return make_parameter_width_tolerance(L"picture", L"text", true); },
     60, L"width_tolerance", L"H; Width dimension tolerance", variant(0.0), 4, non_negative(),
     {},
     true, false, true},
    {"make_parameter_width_tolerance(false)",
     [] { return make_parameter_width_tolerance(L"picture", L"text", false); },
     60, L"width_tolerance", L"H; Width dimension tolerance", variant(0.0), 4, non_negative(),
     {},
     true, false, false},
    {"make_parameter_width_upper_tolerance(true)",
     [] { return make_parameter_width_upper_tolerance(L"picture", L"text", true); },
     61, L"width_upper_tolerance", L"U; Width upper tolerance limit", variant(0.0), 4, non_negative(),
     {},
     true, false, true},
    {"make_parameter_width_upper_tolerance(false)",
     [] { return make_parameter_width_upper_tolerance(L"picture", L"text", false); },
     61, L"width_upper_tolerance", L"U; Width upper tolerance limit", variant(0.0), 4, non_negative(),
     {},
     true, false, false},
    {"make_parameter_height_tolerance(true)",
     [] { return make_parameter_height_tolerance(L"picture", L"text", true); },
     62, L"height_tolerance", L"H; Height dimension tolerance", variant(0.0), 4, non_negative(),
     {},
     true, false, true},
    {"make_parameter_height_tolerance(false)",
     [] { return make_parameter_height_tolerance(L"picture", L"text", false); },
     62, L"height_tolerance", L"H; Height dimension tolerance", variant(0.0), 4, non_negative(),
     {},
     true, false, false},
    {"make_parameter_height_upper_tolerance(true)",
     [] { return make_parameter_height_upper_tolerance(L"picture", L"text", true); },
     63, L"height_upper_tolerance", L"U; Height upper tolerance limit", variant(0.0), 4, non_negative(),
     {},
     true, false, true},
    {"make_parameter_height_upper_tolerance(false)",
     [] { return make_parameter_height_upper_tolerance(L"picture", L"text", false); },
     63, L"height_upper_tolerance", L"U; Height upper tolerance limit", variant(0.0), 4, non_negative(),
     {},
     true, false, false},
    {"make_parameter_upper_tolerance(true)",
     [] { return make_parameter_upper_tolerance(L"picture", L"text", true); },
     64, L"upper_tolerance", L"U; Upper tolerance limit", variant(0.0), 4, non_negative(),
     {},
     true, false, true},
    {"make_parameter_upper_tolerance(false)",
     [] { return make_parameter_upper_tolerance(L"picture", L"text", false); },
     64, L"upper_tolerance", L"U; Upper tolerance limit", variant(0.0), 4, non_negative(),
     {},
     true, false, false},
    {"make_parameter_f2f_upper_tolerance()",
     [] { return make_parameter_f2f_upper_tolerance(L"picture", L"text"); },
     100, L"f2f_upper_tolerance", L"U feature-to-feature; Upper tolerance limit", variant(0.0), 4, non_negative(),
     {},
     true, false, true},
    {"make_parameter_center_tolerance(true)",
     [] { return make_parameter_center_tolerance(L"picture", L"text", true); },
     65, L"center_tolerance", L"M; True position tolerance", variant(0.0), 2, unbounded(),
     {},
     true, false, true},
    {"make_parameter_center_tolerance(false)",
     [] { return make_parameter_center_tolerance(L"picture", L"text", false); },
     65, L"center_tolerance", L"M; True position tolerance", variant(0.0), 2, unbounded(),
     {},
     true, false, false},
    {"make_parameter_f2f_center_tolerance()",
     [] { return make_parameter_f2f_center_tolerance(L"picture", L"text"); },
     97, L"f2f_center_tolerance", L"M feature-to-feature; True position tolerance", variant(0.0), 2, unbounded(),
     {},
     true, false, true},
    {"make_parameter_experience_value()",
     [] { return make_parameter_experience_value(L"picture", L"text"); },
     94, L"experience_value", L"E feature-to-feature; Experience value", variant(0.0), 1, non_negative(),
     {},
     true, false, true},
    {"make_parameter_tool_setter_options()",
     [] { return make_parameter_tool_setter_options(L"picture", L"text"); },
     66, L"tool_setter_options", L"B; Tool Setter Options", variant(1), 1, no_range(),
     tool_setter_entries(),
     false, true, false},
    {"make_parameter_tool_setter_options_extended()",
     [] { return make_parameter_tool_setter_options_extended(L"picture", L"text"); },
     67, L"tool_setter_options_extended", L"B; Tool Setter Options", variant(1), 1, no_range(),
     tool_setter_extended_entries(),
     false, true, false},
    {"make_parameter_angle_tolerance(true)",
     [] { return make_parameter_angle_tolerance(L"picture", L"text", true); },
     68, L"angle_tolerance", L"B; Angle tolerance", variant(0.0), 3, real_range(-360.0, 360.0),
     {},
     true, false, true},
    {"make_parameter_angle_tolerance(false)",
     [] { return make_parameter_angle_tolerance(L"picture", L"text", false); },
     68, L"angle_tolerance", L"B; Angle tolerance", variant(0.0), 3, real_range(-360.0, 360.0),
     {},
     true, false, false},
    {"make_parameter_f2f_angle_tolerance()",
     [] { return make_parameter_f2f_angle_tolerance(L"picture", L"text"); },
     93, L"f2f_angle_tolerance", L"B feature-to-feature; Angle tolerance", variant(0.0), 3, real_range(-360.0, 360.0),
     {},
     true, false, true},
    {"make_parameter_angular_position_tolerance()",
     [] { return make_parameter_angular_position_tolerance(L"picture", L"text"); },
     69, L"angular_position_tolerance", L"B; Tolerance on the angular position", variant(0.0), 3, real_range(-360.0,
     360.0),
     {},
     true, false, false},
    {"make_parameter_tool_adjust_offset_number(true)",
     [] { return make_parameter_tool_adjust_offset_number(L"picture", L"text", true); },
     70, L"tool_adjust_offset_number", L"T; Tool offset number to be updated", variant(0), 1, int_range(0, 99999999),
     {},
     true, false, true},
    {"make_parameter_tool_adjust_offset_number(false)",
     [] { return make_parameter_tool_adjust_offset_number(L"picture", L"text", false); },
     70, L"tool_adjust_offset_number", L"T; Tool offset number to be updated", variant(0), 1, int_range(0, 99999999),
     {},
     true, false, false},
    {"make_parameter_f2f_tool_adjust_offset_number()",
     [] { return make_parameter_f2f_tool_adjust_offset_number(L"picture", L"text"); },
     99, L"f2f_tool_adjust_offset_number", L"T feature-to-feature; Tool offset number to be updated", variant(0), 1,
     int_range(0, 99999999),
     {},
     true, false, true},
    {"make_parameter_tool_length_offset_number()",
     [] { return make_parameter_tool_length_offset_number(L"picture", L"text"); },
     71, L"tool_length_offset_number", L"T; Tool length offset number", variant(0), 1, int_range(0, 99999999),
     {},
     true, false, false},
    {"make_parameter_tool_number()",
     [] { return make_parameter_tool_number(L"picture", L"text"); },
     72, L"tool_number", L"T; Tool number", variant(0), 1, int_range(0, 99999999),
     {},
     false, true, false},
    {"make_parameter_tool_radius_offset_number()",
     [] { return make_parameter_tool_radius_offset_number(L"picture", L"text"); },
     73, L"tool_radius_offset_number", L"D; Tool diameter/radius offset number", variant(0), 1, unbounded(),
     {},
     true, false, false},
    {"make_parameter_tool_radius_offset_number_extendted()",
     [] { return make_parameter_tool_radius_offset_number_extendted(L"picture", L"text"); },
     74, L"tool_radius_offset_number_extendted", L"E; Tool diameter offset number", variant(0), 1, unbounded(),
     {},
     true, false, false},
    {"make_parameter_tool_experience_value_radius()",
     [] { return make_parameter_tool_experience_value_radius(L"picture", L"text"); },
     77, L"tool_experience_value_radius", L"J; Tool experience value radius", variant(0.0), 2, unbounded(),
     {},
     true, false, false},
    {"make_parameter_tool_experience_value_length()",
     [] { return make_parameter_tool_experience_value_length(L"picture", L"text"); },
     78, L"tool_experience_value_length", L"K; Tool experience value length", variant(0.0), 2, unbounded(),
     {},
     true, false, false},
    {"make_parameter_spare_tool_number()",
     [] { return make_parameter_spare_tool_number(L"picture", L"text"); },
     75, L"spare_tool_number", L"M; Spare tool offset number", variant(0), 1, unbounded(),
     {},
     true, false, false},
    {"make_parameter_tool_out_off_tolerance()",
     [] { return make_parameter_tool_out_off_tolerance(L"picture", L"text"); },
     76, L"tool_out_off_tolerance", L"M; Tool out off tolerance", variant(0), 1, no_range(),
     {{0, L"Alarm"}, {1, L"Prevent out off tolerance alarm"}},
     false, true, false},
    {"make_parameter_cutter_diameter()",
     [] { return make_parameter_cutter_diameter(L"picture", L"text"); },
     79, L"cutter_diameter", L"S; Cutter diameter", variant(0.0), 4, unbounded(),
     {},
     true, false, false},
    {"make_parameter_cutter_diameter_extended()",
     [] { return make_parameter_cutter_diameter_extended(L"picture", L"text"); },
     80, L"cutter_diameter_extended", L"D; Cutter diameter", variant(0.0), 4, unbounded(),
     {},
     true, false, false},
    {"make_parameter_tool_adjust_offset_number_choice()",
     [] { return make_parameter_tool_adjust_offset_number_choice(L"picture", L"text"); },
     70, L"tool_adjust_offset_number", L"T; Tool offset number to be updated", variant(1), 1, no_range(),
     {{1, L"Automatic"}},
     false, true, false},
    {"make_parameter_custom_if_then_variable()",
     [] { return make_parameter_custom_if_then_variable(L"picture", L"text"); },
     84, L"custom_if_then_variable", L"Custom If/Then variable - Overwrite", L"", 6, int_range(0, 10),
     {},
     true, false, true},
    {"make_parameter_custom_tool_number()",
     [] { return make_parameter_custom_tool_number(L"picture", L"text"); },
     85, L"custom_tool_number", L"Custom Tool Number - Overwrite", L"", 6, int_range(0, 20),
     {},
     true, false, true},
    {"make_parameter_tool_adjust_feedback(true)",
     [] { return make_parameter_tool_adjust_feedback(L"picture", L"text", true); },
     81, L"tool_adjust_feedback", L"F; Tool adjustment feedback percent", variant(100.0), 4, real_range(0.0, 100.0),
     {},
     true, false, true},
    {"make_parameter_tool_adjust_feedback(false)",
     [] { return make_parameter_tool_adjust_feedback(L"picture", L"text", false); },
     81, L"tool_adjust_feedback", L"F; Tool adjustment feedback percent", variant(100.0), 4, real_range(0.0, 100.0),
     {},
     true, false, false},
    {"make_parameter_f2f_tool_adjust_feedback()",
     [] { return make_parameter_f2f_tool_adjust_feedback(L"picture", L"text"); },
     95, L"f2f_tool_adjust_feedback", L"F feature-to-feature; Tool adjustment feedback percent", variant(100.0), 4,
     real_range(0.0, 100.0),
     {},
     true, false, true},
    {"make_parameter_tool_tolerance_zone(true)",
     [] { return make_parameter_tool_tolerance_zone(L"picture", L"text", true); },
     82, L"tool_tolerance_zone", L"V; Tool adjustment tolerance zone", variant(0.0), 4, unbounded(),
     {},
     true, false, true},
    {"make_parameter_tool_tolerance_zone(false)",
     [] { return make_parameter_tool_tolerance_zone(L"picture", L"text", false); },
     82, L"tool_tolerance_zone", L"V; Tool adjustment tolerance zone", variant(0.0), 4, unbounded(),
     {},
     true, false, false},
    {"make_parameter_f2f_tool_tolerance_zone()",
     [] { return make_parameter_f2f_tool_tolerance_zone(L"picture", L"text"); },
     101, L"f2f_tool_tolerance_zone", L"V feature-to-feature; Tool adjustment tolerance zone", variant(0.0), 4,
     unbounded(),
     {},
     true, false, true},
    {"make_parameter_tool_tolerance_zone_value()",
     [] { return make_parameter_tool_tolerance_zone_value(L"picture", L"text"); },
     83, L"tool_tolerance_zone_value", L"Remachining tolerance", variant(0.0), 4, unbounded(),
     {},
     true, false, false},
    {"make_parameter_pcdiameter()",
     [] { return make_parameter_pcdiameter(L"picture", L"text"); },
     86, L"pcdiameter", L"The pitch circle diameter", variant(0.0), 4, non_negative(),
     {},
     false, true, false},
    {"make_parameter_n_features()",
     [] { return make_parameter_n_features(L"picture", L"text"); },
     87, L"n_features", L"The number of PCD features", variant(1), 1, int_range(1, 100),
     {},
     false, true, false},
    {"make_parameter_print_data()",
     [] { return make_parameter_print_data(L"picture", L"text"); },
     89, L"print_data", L"W; Print data", variant(0), 1, no_range(),
     print_data_entries(),
     false, true, false},
    {"make_parameter_f2f_print_data()",
     [] { return make_parameter_f2f_print_data(L"picture", L"text"); },
     102, L"f2f_print_data", L"W feature-to-feature; Print data", variant(1), 1, no_range(),
     f2f_print_data_entries(),
     true, false, true},
    {"make_parameter_correction()",
     [] { return make_parameter_correction(L"picture", L"text"); },
     92, L"correction", L"C; Correction", variant(0), 1, no_range(),
     correction_entries(),
     true, false, false},
};

// Runs the whole table in one test. Ordinary mismatches don't stop it, so a single run can report
// several wrong fields in several rows.
TEST(RenishawParameterCatalogue, EveryFactoryMakesItsRow)
{
    for (const factory_row& row : factories) {
        // Adds the factory call to each failure inside this iteration. Without it a message would
        // show two differing values but not the row they came from.
        SCOPED_TRACE(row.name);
        const auto parameter = row.make();
        // Guards the dereferences below. Being fatal, it ends the whole test, so rows after a
        // factory that returns null are not checked in that run.
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->id, row.id);
        EXPECT_EQ(parameter->key, row.key);
        EXPECT_EQ(parameter->label, row.label);
        EXPECT_EQ(parameter->value, row.default_value);
        // A new parameter must start with both values equal to the default. A factory that set
        // only the current value would pass the line above and fail here.
        EXPECT_EQ(parameter->previous_value, row.default_value);
        EXPECT_EQ(parameter->value_kind, row.format);
        // The two branches exclude each other: a parameter has either limits or a list of choices,
        // never both.
        if (row.limits) {
            EXPECT_EQ(parameter->min, row.limits->first);
            EXPECT_EQ(parameter->max, row.limits->second);
            // Options on a ranged parameter are an error even if the limits are right. The feature
            // count, for instance, allows 1 to 100 without listing any choices.
            EXPECT_TRUE(parameter->options.empty());
        } else {
            // Null is expected here, not zero. A choice such as the measuring direction, with the
            // values -1 and 1, is restricted by its list alone.
            EXPECT_TRUE(parameter->min.is_null());
            EXPECT_TRUE(parameter->max.is_null());
            // A size mismatch returns from the helper only, so the flags below are still checked
            // for this row.
            expect_entries(parameter->options, row.options);
        }
        EXPECT_EQ(parameter->optional, row.optional);
        EXPECT_EQ(parameter->enabled, row.enabled);
        // This and the next two properties are the same for every factory, so they are fixed here
        // and have no column in the table. A factory that needs a different setting would need a
        // new field in factory_row.
        EXPECT_FALSE(parameter->automatic);
        EXPECT_TRUE(parameter->visible);
        EXPECT_TRUE(parameter->saved_as_default);
        EXPECT_EQ(parameter->additional_input, row.additional_input);
        // Every lambda passes these two literals in this order. Because they differ, a factory
        // that swaps the picture and the text, or drops one, is caught.
        EXPECT_EQ(parameter->help_image, L"picture");
        EXPECT_EQ(parameter->help_text, L"text");
    }
}

// Callers may edit the parameters and lists they get. If a factory handed out shared data, a
// change made for one cycle would show up in another.
TEST(RenishawParameterCatalogue, EveryCallMakesNewParametersAndLists)
{
    const auto first = make_parameter_print_data(L"", L"");
    const auto second = make_parameter_print_data(L"", L"");
    // Compares the two handles, so this fails if the factory caches one object and returns it
    // again.
    EXPECT_NE(first, second);
    // Changes the list through the first parameter. Distinct parameter objects could still share
    // one option list, which the comparison of the handles would not reveal.
    first->options[0].name = L"changed";
    // The value 3 is one of the print choices 0 to 4, so the range of choices gives no reason to
    // refuse it. The second parameter must still hold its default of 0.
    first->set_value(variant(3));
    EXPECT_EQ(second->options[0].name, L"No");
    EXPECT_EQ(second->value, variant(0));
    option_list list = options_measuring_face();
    // Empties the local list only. The next call has to deliver all four faces again, A11 to A14.
    list.clear();
    EXPECT_EQ(options_measuring_face().size(), 4u);
}

// Checks how the catalogue's limits and lists act on entered values, which the table test doesn't
// touch. It covers a choice, a free text, a whole-number range, a percentage and a list with a
// gap.
TEST(RenishawParameterCatalogue, ValueChecksOfTheCatalogue)
{
    const auto face = make_parameter_measuring_face(L"", L"");
    // The faces are numbered 11 to 14, so 2 is not a valid choice even though it would be a valid
    // position in the list. set_value ignores it and the default of 14 stays.
    face->set_value(variant(2));
    EXPECT_EQ(face->value, variant(14));
    face->set_value(variant(11));
    EXPECT_EQ(face->value, variant(11));
    // An accepted change moves the old value into previous_value: after 14 is replaced by 11, the
    // 14 is kept there.
    EXPECT_EQ(face->previous_value, variant(14));

    const auto custom = make_parameter_custom_tool_number(L"", L"");
    // This parameter accepts text that isn't a plain number, so a reference such as #120 passes.
    EXPECT_TRUE(custom->is_allowed(variant(L"#120")));
    // The row for this parameter has the limits 0 and 20, yet the text 99999 is allowed. The
    // limits are therefore not a numeric cap on what the text says.
    EXPECT_TRUE(custom->is_allowed(variant(L"99999")));

    const auto features = make_parameter_n_features(L"", L"");
    // The range is 1 to 100 with both ends included, so 0 is the first value refused at the bottom
    // and 101 the first at the top.
    EXPECT_FALSE(features->is_allowed(variant(0)));
    EXPECT_TRUE(features->is_allowed(variant(100)));
    EXPECT_FALSE(features->is_allowed(variant(101)));

    const auto feedback = make_parameter_tool_adjust_feedback(L"", L"", false);
    // The upper limit belongs to the range, as it must: 100.0 is also the default of this
    // parameter.
    EXPECT_TRUE(feedback->is_allowed(variant(100.0)));
    // Half a percent over the limit is refused and not rounded down to 100.
    EXPECT_FALSE(feedback->is_allowed(variant(100.5)));

    const auto mode = make_parameter_feature_to_feature_mode(L"", L"");
    // These values lie between the smallest and largest mode, 0 and 10, but are not in the list. A
    // check against the span alone would let them through.
    for (int value : {5, 6, 7})
        EXPECT_FALSE(mode->is_allowed(variant(value))) << value;
    // The first mode after the gap is accepted, which shows that the refusals above come from
    // missing entries and not from an upper limit at 4.
    EXPECT_TRUE(mode->is_allowed(variant(8)));
}

}  // namespace renishaw_parameter_catalogue_test
