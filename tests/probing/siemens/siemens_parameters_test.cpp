/*
 * Compares the parameters made by the static Siemens factories, and the option lists behind them,
 * with tables of literal values. Each factory is called through one common signature, and the
 * resulting parameter is checked field by field for key, id, label, kind, default, limits or
 * options, and flags. Lists that depend on the controller version are tested on both sides of the
 * index where they change. The remaining tests cover arguments that are stored as given, and the
 * independence of parameters made by separate calls.
 */
#include "probing/cnc_definition/siemens.h"

#include "probing/option_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace siemens_parameters_test {

using probing::cnc_definition::siemens;
using probing::cycle::parameter_option;
using probing::cycle::parameter_ptr;
using utility::variant;

using option_texts = std::vector<std::pair<int, std::wstring>>;

// Reduces options to pairs of value and name, so that whole lists can be compared and printed in
// one step. It runs on expected lists as well as on actual ones, so the two checks inside apply to
// both.
option_texts texts_of(const std::vector<parameter_option>& options)
{
    option_texts out;
    for (const parameter_option& option : options) {
        // Not fatal: an option with another type is reported, and the conversion below still runs.
        EXPECT_TRUE(option.value.is_int()) << option.name;
        EXPECT_TRUE(option.linked_value_options.empty()) << option.name;
        out.emplace_back(option.value.to_int(), option.name);
    }
    return out;
}

// What a factory row expects besides key, id, label and kind.
struct expected_bounds {
    // Set for a parameter with limits and empty for one with options; the test takes this as the
    // choice between its two branches.
    std::optional<std::pair<variant, variant>> range;
    // Stays empty for a parameter with limits.
    option_texts options;
};

// Takes variants and not plain numbers, so that a row states whether a limit is a real or an
// integer: `variant(0.0)` and `variant(0)` are different expectations.
expected_bounds range(variant min, variant max) { return {std::make_pair(min, max), {}}; }
// The expected options come from the same function the factory is meant to use, so a row shows
// which list was attached. The contents of the Siemens lists are compared with literals in the
// option list test further down.
expected_bounds choices(const std::vector<parameter_option>& options) { return {std::nullopt, texts_of(options)}; }

// The three combinations that occur: `standard` is enabled and not optional, `disabled` is
// neither, and `optional_off` is optional but not enabled.
enum flag_set { standard, disabled, optional_off };

struct factory_row {
    // Called with the help image key first and the help text key second. Factories that need more
    // arguments are wrapped in a lambda that supplies them.
    std::function<parameter_ptr(const std::wstring&, const std::wstring&)> make;
    const wchar_t* key;
    // Not unique among the rows: the hole, ring and sphere diameters share 25, and the ring and
    // edge directions share 71.
    int id;
    const wchar_t* label;
    // Compared as a bare number with `value_kind`. In the table kind 1 goes with integer defaults,
    // 2 to 4 with real ones and 6 with text.
    int kind;
    // Expected both as the current and as the previous value of a new parameter.
    variant default_value;
    expected_bounds bounds;
    flag_set flags;
};

// Tag-strict equality, so the tag of each default and limit is checked too.
void expect_same(const variant& actual, const variant& expected, const char* what)
{
    // A failure is reported at this line whichever field was wrong, so `what` names the field and
    // the trace of the caller names the row. Both values are printed as text too.
    EXPECT_EQ(actual, expected) << what << " " << actual.to_wstring() << " / " << expected.to_wstring();
}

// One row for each factory or wrapped call, all checked by the same loop, so a new factory needs
// just a row here.
TEST(SiemensParameters, EveryFactoryGivesItsRow)
{
    // Several rows differ in a single point and are easy to mix up.
    // `make_parameter_start_angle_45` and `make_parameter_start_angle` share key, id and label but
    // allow 45 and 360 degrees either way. The `disabled` forms of the axes and the measuring
    // height repeat the standard row with another flag.
    // `make_parameter_correction_tool_number_as_name` has the key and id of the name form but the
    // label of the number form.
    const std::vector<factory_row> rows = {
        {&siemens::make_parameter_x_axis, L"x_axis", 0, L"X-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_y_axis, L"y_axis", 1, L"Y-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_z_axis, L"z_axis", 66, L"Z-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_x_axis_disabled, L"x_axis", 0, L"X-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), disabled},
        {&siemens::make_parameter_y_axis_disabled, L"y_axis", 1, L"Y-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), disabled},
        {&siemens::make_parameter_x_axis_center, L"x_axis_center", 2, L"Center X-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_y_axis_center, L"y_axis_center", 3, L"Center Y-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_x_axis_corner, L"x_axis_corner", 4, L"Corner X-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_y_axis_corner, L"y_axis_corner", 5, L"Corner Y-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_x_axis_1st, L"x_axis_1st", 6, L"1st point X-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_y_axis_1st, L"y_axis_1st", 7, L"1st point Y-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_x_axis_2nd, L"x_axis_2nd", 8, L"2nd point X-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_y_axis_2nd, L"y_axis_2nd", 9, L"2nd point Y-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_x_axis_setpoint, L"x_axis_setpoint", 15, L"Nominal X-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_y_axis_setpoint, L"y_axis_setpoint", 16, L"Nominal Y-Axis", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_calibration_edge_2nd_position, L"calibration_edge_2nd_position", 74,
         L"Position 2 (referred to reference point)", 4, variant(0.0), range(variant(-99999.9999), variant(99999.9999)),
         standard},
        {&siemens::make_parameter_x_axis_spacing_p1, L"x_axis_spacing_p1", 10, L"Spacing X-Axis (P1)", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_x_axis_spacing_p2, L"x_axis_spacing_p2", 11, L"Spacing X-Axis (P2)", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_x_axis_spacing_p3, L"x_axis_spacing_p3", 12, L"Spacing X-Axis (P3)", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_y_axis_spacing_p3, L"y_axis_spacing_p3", 13, L"Spacing Y-Axis (P3)", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_y_axis_spacing_p4, L"y_axis_spacing_p4", 14, L"Spacing Y-Axis (P4)", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_groove_width, L"groove_width", 20, L"Groove width", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_rib_width, L"rib_width", 21, L"Rib width", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_rib_height, L"rib_height", 22, L"Rib height", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_pocket_width, L"pocket_width", 23, L"Pocket Width", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_pocket_height, L"pocket_height", 24, L"Pocket Height", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_hole_diameter, L"hole_diameter", 25, L"Hole diameter", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_ring_diameter, L"ring_diameter", 25, L"Ring diameter", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_sphere_diameter, L"sphere_diameter", 25, L"Sphere diameter", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_meas_height, L"meas_height", 30, L"Measuring height", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_meas_height_disabled, L"meas_height", 30, L"Measuring height", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), disabled},
        {&siemens::make_parameter_meas_path, L"meas_path", 31, L"Measurement path", 4, variant(0.0),
         range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_clearance_height, L"clearance_height", 32, L"Clearance height", 2, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_distance_from_start_position, L"distance_from_start_position", 34,
         L"Distance from the starting position", 4, variant(0.0), range(variant(0.0), variant(99999.9999)), standard},
        {&siemens::make_parameter_angle_setpoint, L"angle_setpoint", 17, L"Angle setpoint", 3, variant(0.0),
         range(variant(-45.0), variant(45.0)), standard},
        {&siemens::make_parameter_angle_1st_setpoint, L"angle_1st_setpoint", 18, L"1st angle setpoint", 3, variant(0.0),
         range(variant(-45.0), variant(45.0)), standard},
        {&siemens::make_parameter_angle_2nd_setpoint, L"angle_2nd_setpoint", 19, L"2nd angle setpoint", 3, variant(0.0),
         range(variant(-45.0), variant(45.0)), standard},
        {&siemens::make_parameter_angle_tolerance, L"angle_tolerance", 36, L"Angle tolerance", 3, variant(0.0),
         range(variant(-360.0), variant(360.0)), standard},
        {&siemens::make_parameter_safe_area, L"safe_area", 56, L"Safe area", 3, variant(0.0),
         range(variant(-360.0), variant(360.0)), standard},
        {&siemens::make_parameter_start_angle_45, L"start_angle", 57, L"Starting angle", 3, variant(0.0),
         range(variant(-45.0), variant(45.0)), standard},
        {&siemens::make_parameter_start_angle, L"start_angle", 57, L"Starting angle", 3, variant(0.0),
         range(variant(-360.0), variant(360.0)), standard},
        {&siemens::make_parameter_increment_angle, L"increment_angle", 58, L"Incremental angle", 3, variant(0.0),
         range(variant(-120.0), variant(120.0)), standard},
        {&siemens::make_parameter_edge_angle, L"edge_angle", 60, L"Edge angle", 3, variant(0.0),
         range(variant(-360.0), variant(360.0)), standard},
        {&siemens::make_parameter_opening_angle, L"opening_angle", 61, L"Opening angle", 3, variant(0.0),
         range(variant(0.0), variant(179.999)), standard},
        {&siemens::make_parameter_corner, L"corner", 26, L"Corner", 1, variant(1),
         choices(probing::cycle::options_corner()), standard},
        {&siemens::make_parameter_meas_axis_2d, L"meas_axis_2d", 27, L"Measuring axis", 1, variant(1),
         choices(probing::cycle::options_axis_xy()), standard},
        {&siemens::make_parameter_meas_axis_3d, L"meas_axis_3d", 28, L"Measuring axis", 1, variant(3),
         choices(probing::cycle::options_axis_xyz()), standard},
        {&siemens::make_parameter_meas_direction, L"meas_direction", 29, L"Measuring direction", 1, variant(-1),
         choices(probing::cycle::options_direction()), standard},
        {&siemens::make_parameter_lower_tolerance, L"lower_tolerance", 37, L"Lower tolerance", 4, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_upper_tolerance, L"upper_tolerance", 38, L"Upper tolerance", 4, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), standard},
        {&siemens::make_parameter_work_offset_range, L"work_offset_range", 39, L"Work offset range", 4, variant(0.0),
         range(variant(-99999.9999), variant(99999.9999)), optional_off},
        {&siemens::make_parameter_dimension_difference_check, L"dimension_difference_check", 40,
         L"Dimension difference check", 4, variant(0.0), range(variant(-99999.9999), variant(99999.9999)),
         optional_off},
        {[](const std::wstring& i, const std::wstring& t) {
             // This factory also takes its options and its default from the caller. Any list
             // serves the purpose, so a short fixed one stands in for the work offsets of a
             // controller.
             return siemens::make_parameter_work_offset(i, t, siemens::options_positioning(), variant(1));
         },
         L"work_offset", 35, L"Work/Basic offset number", 1, variant(1), choices(siemens::options_positioning()),
         standard},
        {&siemens::make_parameter_correction_target, L"correction_target", 41, L"Correction target", 1, variant(0),
         choices(siemens::options_correction_target()), standard},
        {&siemens::make_parameter_correction_type, L"correction_type", 42, L"Coarse or fine correction", 1, variant(0),
         choices(siemens::options_correction_type()), standard},
        {&siemens::make_parameter_correction_tool_inverted, L"correction_tool_inverted", 43,
         L"Correction tool inverted", 1, variant(0), choices(siemens::options_correction_tool_inverted()), standard},
        {&siemens::make_parameter_correction_tool_type, L"correction_tool_type", 44, L"Correction tool type", 1,
         variant(0), choices(siemens::options_correction_tool_type()), standard},
        {&siemens::make_parameter_correction_tool_name, L"correction_tool_name", 45, L"Correction tool name", 6,
         variant(L""), range(variant(0), variant(100)), standard},
        {&siemens::make_parameter_correction_tool_number, L"correction_tool_number", 46, L"Correction tool number", 1,
         variant(0), range(variant(0), variant(99999)), standard},
        {&siemens::make_parameter_correction_tool_number_as_name, L"correction_tool_name", 45,
         L"Correction tool number", 6, variant(L""), range(variant(0), variant(100)), standard},
        {[](const std::wstring& i, const std::wstring& t) {
             // The third argument is the version index. At 3 the list already has its fifth entry,
             // the offset of the radius.
             return siemens::make_parameter_correction_tool_offset(i, t, 3);
         },
         L"correction_tool_offset", 47, L"Correction tool offset", 1, variant(0),
         choices(siemens::options_correction_tool_offset(3)), standard},
        {&siemens::make_parameter_correction_tool_d_number, L"correction_tool_d_number", 48,
         L"Correction tool D number", 1, variant(1), range(variant(0), variant(999)), standard},
        {&siemens::make_parameter_use_dimensional_tolerance_for_tool_offset,
         L"use_dimensional_tolerance_for_tool_offset", 49, L"Use dimensional tolerance for tool offset", 1, variant(1),
         choices(probing::cycle::options_no_yes()), standard},
        {&siemens::make_parameter_protection_zone, L"protection_zone", 33, L"Protection zone", 1, variant(0),
         choices(probing::cycle::options_no_yes()), standard},
        {[](const std::wstring& i, const std::wstring& t) { return siemens::make_parameter_probe_number(i, t, 3); },
         L"probe_number", 50, L"Probe type and probe number", 1, variant(1), choices(siemens::options_probe_number(3)),
         standard},
        {&siemens::make_parameter_spindle_reversal, L"spindle_reversal", 51, L"Spindle reversal", 1, variant(0),
         choices(siemens::options_spindle_reversal()), standard},
        {[](const std::wstring& i, const std::wstring& t) {
             // Index 3 is the first at which the third choice, aligning the probe, is offered.
             return siemens::make_parameter_spindle_reversal_align(i, t, 3);
         },
         L"spindle_reversal_align", 52, L"Spindle reversal", 1, variant(0),
         choices(siemens::options_spindle_reversal_align(3)), standard},
        {[](const std::wstring& i, const std::wstring& t) {
             // Here the third argument is the default count and not a version index. The row
             // expects 2 as the value and the fixed limits 1 to 100.
             return siemens::make_parameter_number_of_measurements_at_location(i, t, 2);
         },
         L"number_of_measurements_at_location", 53, L"Measurements at the location", 1, variant(2),
         range(variant(1), variant(100)), standard},
        {&siemens::make_parameter_number_of_measurements_points, L"number_of_measurements_points", 54,
         L"Number of measurement points", 1, variant(4), choices(siemens::options_number_of_measurements_points()),
         standard},
        {&siemens::make_parameter_positioning, L"positioning", 55, L"Positioning", 1, variant(1),
         choices(siemens::options_positioning()), standard},
        {&siemens::make_parameter_alarm, L"alarm", 62, L"Alarm", 1, variant(1),
         choices(probing::cycle::options_alarm()), standard},
        {&siemens::make_parameter_retracting_mode, L"Retracting mode", 63, L"Retract", 1, variant(1),
         choices(probing::cycle::options_retract()), standard},
        {&siemens::make_parameter_adapt_probe_length, L"adapt_probe_length", 67, L"Adapt probe length", 1, variant(0),
         choices(siemens::options_adapt_probe_length()), standard},
        {&siemens::make_parameter_parameters_field_number, L"parameters field number", 68,
         L"Probe parameters field number", 1, variant(1), range(variant(1), variant(100)), standard},
        {&siemens::make_parameter_calibration_ring_start_at_center, L"calibration_ring_start_at_center", 72,
         L"Starting point at the center", 1, variant(0), choices(siemens::options_calibration_ring_start_at_center()),
         standard},
        {&siemens::make_parameter_calibration_determine_position_deviation, L"calibration_determine_position_deviation",
         73, L"Determine position deviation", 1, variant(1),
         choices(siemens::options_calibration_determine_position_deviation()), standard},
        {&siemens::make_parameter_calibration_ring_direction, L"calibration_ring_direction", 71,
         L"Calibration directions", 1, variant(4), choices(siemens::options_calibration_ring_direction()), standard},
        {&siemens::make_parameter_calibration_edge_direction, L"calibration_edge_direction", 71,
         L"Calibration directions", 1, variant(1), choices(siemens::options_calibration_edge_direction()), standard},
        {&siemens::make_parameter_calibration_positioning_type, L"calibration_positioning_type", 75, L"Positioning", 1,
         variant(0), choices(siemens::options_calibration_positioning_type()), standard},
        {&siemens::make_parameter_calibration_infeed_type, L"calibration_infeed_type", 76,
         L"Calibration in the infeed axis", 1, variant(0), choices(siemens::options_calibration_infeed_type()),
         standard},
    };
    for (const factory_row& row : rows) {
        // The rows are checked by shared code, so without this a failure would not tell which
        // factory it belongs to.
        SCOPED_TRACE(row.key);
        // Two different texts are passed, so that a factory which swaps image and text is caught
        // by the last two checks of the loop.
        const parameter_ptr p = row.make(L"image key", L"text key");
        // Fatal, since everything below reads through the pointer.
        ASSERT_TRUE(p);
        EXPECT_EQ(p->key, row.key);
        EXPECT_EQ(p->id, row.id);
        EXPECT_EQ(p->label, row.label);
        EXPECT_EQ(p->value_kind, row.kind);
        expect_same(p->value, row.default_value, "value");
        // A new parameter starts with no difference between its current and its previous value.
        expect_same(p->previous_value, row.default_value, "previous value");
        // A parameter has either limits or options. Each branch also checks that the other kind is
        // absent: no options beside a range, and null limits beside a list.
        if (row.bounds.range) {
            expect_same(p->min, row.bounds.range->first, "min");
            expect_same(p->max, row.bounds.range->second, "max");
            EXPECT_TRUE(p->options.empty());
        } else {
            EXPECT_TRUE(p->min.is_null());
            EXPECT_TRUE(p->max.is_null());
            // Compares values, names and order together.
            EXPECT_EQ(texts_of(p->options), row.bounds.options);
        }
        // For `optional_off` this expects true and the next line false; `standard` gives the
        // opposite pair, and `disabled` is false in both.
        EXPECT_EQ(p->optional, row.flags == optional_off);
        EXPECT_EQ(p->enabled, row.flags == standard);
        // This and the next three lines hold for each row whatever its flags, so a disabled
        // parameter is still visible and still saved as a default.
        EXPECT_FALSE(p->automatic);
        EXPECT_TRUE(p->visible);
        EXPECT_TRUE(p->saved_as_default);
        EXPECT_FALSE(p->additional_input);
        EXPECT_EQ(p->help_image, L"image key");
        EXPECT_EQ(p->help_text, L"text key");
    }
}

// Each row gives a version index and the expected list lengths. The tool offsets and the spindle
// reversal grow between index 2 and 3, the probe numbers between 4 and 5.
TEST(SiemensParameters, VersionListsSwitchAtTheirBoundaries)
{
    const struct {
        // -1 is the index of an unknown version, which gets the same short lists as the oldest
        // one.
        int version_index;
        std::size_t probe_numbers;
        std::size_t tool_offsets;
        std::size_t reversals;
    } rows[] = {{-1, 13, 4, 2}, {0, 13, 4, 2}, {2, 13, 4, 2}, {3, 13, 5, 3},
                {4, 13, 5, 3},  {5, 41, 5, 3}, {9, 41, 5, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version_index);
        const parameter_ptr probe = siemens::make_parameter_probe_number(L"", L"", row.version_index);
        // Fatal, because `back()` below must not be called on an empty list.
        ASSERT_EQ(probe->options.size(), row.probe_numbers);
        EXPECT_EQ(probe->value, variant(1));
        // The numbers start at 0, so the last one is the length less one: 41 options end with 40
        // and 13 with 12.
        EXPECT_EQ(probe->options.back().value, variant(static_cast<int>(row.probe_numbers) - 1));
        EXPECT_EQ(probe->options.back().name, std::to_wstring(row.probe_numbers - 1));
        const parameter_ptr offset = siemens::make_parameter_correction_tool_offset(L"", L"", row.version_index);
        EXPECT_EQ(offset->options.size(), row.tool_offsets);
        const parameter_ptr reversal = siemens::make_parameter_spindle_reversal_align(L"", L"", row.version_index);
        EXPECT_EQ(reversal->options.size(), row.reversals);
    }
    // The lengths alone would not show which entry was added. At index 3 the new one has to be the
    // last in both lists, so the earlier options keep their places.
    EXPECT_EQ(siemens::make_parameter_correction_tool_offset(L"", L"", 3)->options.back().name, L"Offset of radius");
    EXPECT_EQ(siemens::make_parameter_spindle_reversal_align(L"", L"", 3)->options.back().name,
              L"Align probe in switching direction");
}

// The tool call type picks one of three factories: 1 gives the name form, 2 the number kept as a
// name, and any other tested value, including 7 and -1, the plain number.
TEST(SiemensParameters, CorrectionToolFormByToolCallType)
{
    const struct {
        int tool_call_type;
        const wchar_t* key;
        int id;
        // Together with the key this tells types 1 and 2 apart, which agree in key, id, kind and
        // default.
        const wchar_t* label;
        int kind;
        variant default_value;
    } rows[] = {
        {0, L"correction_tool_number", 46, L"Correction tool number", 1, variant(0)},
        {7, L"correction_tool_number", 46, L"Correction tool number", 1, variant(0)},
        {-1, L"correction_tool_number", 46, L"Correction tool number", 1, variant(0)},
        {1, L"correction_tool_name", 45, L"Correction tool name", 6, variant(L"")},
        {2, L"correction_tool_name", 45, L"Correction tool number", 6, variant(L"")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tool_call_type);
        const parameter_ptr p = siemens::make_parameter_correction_tool(L"img", L"txt", row.tool_call_type);
        EXPECT_EQ(p->key, row.key);
        EXPECT_EQ(p->id, row.id);
        EXPECT_EQ(p->label, row.label);
        EXPECT_EQ(p->value_kind, row.kind);
        // The default changes its type with the form: the integer 0 for a number, and empty text
        // for both name forms.
        EXPECT_EQ(p->value, row.default_value);
        EXPECT_EQ(p->help_image, L"img");
        EXPECT_EQ(p->help_text, L"txt");
    }
}

// Factories that receive a default store it even when it breaks the limits or is missing from the
// options. The check happens in `is_allowed`, so a caller can end up with a parameter whose own
// value is not allowed.
TEST(SiemensParameters, DefaultsPassedInAreStoredUnexamined)
{
    // 0 lies below the lower limit of 1 and is still kept as the value.
    const parameter_ptr count = siemens::make_parameter_number_of_measurements_at_location(L"", L"", 0);
    EXPECT_EQ(count->value, variant(0));
    EXPECT_EQ(count->min, variant(1));
    EXPECT_FALSE(count->is_allowed(variant(0)));

    const std::vector<parameter_option> offsets = {{variant(0), L"Active WO", {}}, {variant(1000), L"G500", {}}};
    // 7 is the default although the list offers just 0 and 1000.
    const parameter_ptr work_offset = siemens::make_parameter_work_offset(L"", L"", offsets, variant(7));
    EXPECT_EQ(work_offset->value, variant(7));
    EXPECT_EQ(texts_of(work_offset->options), (option_texts{{0, L"Active WO"}, {1000, L"G500"}}));
    EXPECT_TRUE(work_offset->is_allowed(variant(1000)));
    // Options are matched by number and not by type, so the real 1000.0 is accepted for the
    // integer 1000. The equality used elsewhere in these tests is stricter.
    EXPECT_TRUE(work_offset->is_allowed(variant(1000.0)));
    // The value the parameter holds at this moment is refused, because it is not among its
    // options.
    EXPECT_FALSE(work_offset->is_allowed(variant(7)));
}

// Callers may change a parameter freely: neither its value nor its option list may be shared with
// another one made by the same factory.
TEST(SiemensParameters, EveryCallMakesAnIndependentParameter)
{
    const parameter_ptr first = siemens::make_parameter_corner(L"", L"");
    const parameter_ptr second = siemens::make_parameter_corner(L"", L"");
    ASSERT_NE(first, second);
    first->set_value(variant(3));
    // Writes into the list of the first parameter directly. If the factory handed out one common
    // list, the second would show the changed name below.
    first->options[0].name = L"changed";
    EXPECT_EQ(first->value, variant(3));
    EXPECT_EQ(second->value, variant(1));
    EXPECT_EQ(second->options[0].name, L"Lower left");

    // The same check for a parameter with limits, this time against one that is made after the
    // change instead of before it.
    const parameter_ptr height = siemens::make_parameter_meas_height(L"", L"");
    height->set_value(variant(5.0));
    EXPECT_EQ(siemens::make_parameter_meas_height(L"", L"")->value, variant(0.0));
}

// Literal contents of the Siemens lists, which the factory table takes for granted. The order of
// the options is part of the comparison, and so are gaps in their values.
TEST(SiemensOptionLists, EachListHasItsOptionsInOrder)
{
    // The values do not follow a common pattern. For the position deviation 1 means No and 0 means
    // Yes, in that order; the infeed type uses 0 and 2; the ring direction goes from 2 to 4; and
    // the correction target leaves out 1 to 3. Lists that depend on the version appear once on
    // each side of their switch.
    const std::vector<std::pair<std::vector<parameter_option>, option_texts>> rows = {
        {siemens::options_correction_target(),
         {{0, L"Coord. Rotation"},
          {4, L"Axis - 4"},
          {5, L"Axis - 5"},
          {6, L"Axis - 6"},
          {7, L"Axis - 7"},
          {8, L"Axis - 8"},
          {9, L"Axis - 9"}}},
        {siemens::options_positioning(), {{0, L"Axial"}, {1, L"Parallel"}}},
        {siemens::options_spindle_reversal(), {{0, L"Without spindle reversal"}, {1, L"With spindle reversal"}}},
        {siemens::options_spindle_reversal_align(2), {{0, L"Without spindle reversal"}, {1, L"With spindle reversal"}}},
        {siemens::options_spindle_reversal_align(3),
         {{0, L"Without spindle reversal"}, {1, L"With spindle reversal"}, {2, L"Align probe in switching direction"}}},
        {siemens::options_correction_tool_offset(2),
         {{0, L"No offset selected"},
          {1, L"Offset of length L1"},
          {2, L"Offset of length L2"},
          {3, L"Offset of length L3"}}},
        {siemens::options_correction_tool_offset(3),
         {{0, L"No offset selected"},
          {1, L"Offset of length L1"},
          {2, L"Offset of length L2"},
          {3, L"Offset of length L3"},
          {4, L"Offset of radius"}}},
        {siemens::options_correction_tool_type(),
         {{0, L"Offset tool radius wear"},
          {1, L"Additive offset"},
          {2, L"Setup offset"},
          {3, L"Setup existing offset"},
          {4, L"Offset geometry"}}},
        {siemens::options_number_of_measurements_points(), {{3, L"3"}, {4, L"4"}}},
        {siemens::options_correction_tool_inverted(), {{0, L"Offset tool geometry normal"}, {1, L"Offset inverted"}}},
        {siemens::options_correction_type(), {{0, L"Correction fine"}, {1, L"Correction coarse"}}},
        {siemens::options_adapt_probe_length(), {{0, L"No"}, {1, L"Yes"}}},
        {siemens::options_calibration_ring_start_at_center(), {{0, L"No"}, {1, L"Yes"}}},
        {siemens::options_calibration_determine_position_deviation(), {{1, L"No"}, {0, L"Yes"}}},
        {siemens::options_calibration_ring_direction(), {{1, L"One"}, {2, L"Opposite"}, {4, L"Opposite in plane"}}},
        {siemens::options_calibration_edge_direction(), {{1, L"One"}, {2, L"Opposite"}}},
        {siemens::options_calibration_positioning_type(), {{0, L"Parallel to axes"}, {1, L"Circular path"}}},
        {siemens::options_calibration_infeed_type(), {{0, L"No"}, {2, L"Yes"}}},
    };
    // The rows carry no name, so the index is printed to find the failing list.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(texts_of(rows[i].first), rows[i].second) << i;
}

// Each option is named by its own value in plain decimal digits, without leading zeros.
TEST(SiemensOptionLists, ProbeNumbersInDecimal)
{
    // An unknown version, the last index with the short list and the first with the long one.
    for (const int index : {-1, 4, 5}) {
        const option_texts texts = texts_of(siemens::options_probe_number(index));
        // Index 4 gives 12 and index 5 gives 40, matching the lengths 13 and 41 of the version
        // test.
        const int last = index > 4 ? 40 : 12;
        // Fatal because the loop reads `texts` up to `last`; the one is added for the number 0.
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(last) + 1) << index;
        for (int n = 0; n <= last; ++n)
            EXPECT_EQ(texts[static_cast<std::size_t>(n)], std::make_pair(n, std::to_wstring(n))) << n;
    }
}

}  // namespace siemens_parameters_test
