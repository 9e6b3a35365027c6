/*
 * Checks the parameter makers of the kinetic_control namespace against a table of expected
 * properties. Each row pairs a maker with the id, key, label, default value and options or limits
 * its parameter must have, and one test calls the makers row by row and compares the results. A
 * second test tries values on both sides of the limits and confirms that two parameters from one
 * maker have separate options. Nothing is written between the tests, so they can run in either
 * order; a changed default or limit in a maker has to be matched in the table.
 */
#include "probing/cnc_definition/kinetic_control/parameters.h"

#include "utility/text.h"

#include <gtest/gtest.h>

#include <functional>

namespace kinetic_control_parameters_test {

namespace kc = probing::cnc_definition::kinetic_control;
using probing::cycle::parameter_ptr;
using utility::variant;

using maker = std::function<parameter_ptr(const std::wstring&, const std::wstring&)>;

// One expected parameter. A row describes either a choice, through the option values, or a number,
// through min and max; in a choice row the two zeros for min and max are fillers that no check
// reads.
struct maker_row {
    maker make;
    int id;
    const wchar_t* key;
    const wchar_t* label;
    int kind;
    variant default_value;
    std::vector<int> options;  // empty: limits
    double min;
    double max;
    bool optional;
};

// Kept at namespace scope so that the lambda in the table and the second test can both name it
// without a capture. The table is built on the first call of maker_rows, when this list already
// exists.
const std::vector<probing::cycle::parameter_option> offsets = {{1, L"G54", {}}, {2, L"G55", {}}};

// The makers that need more than the two help strings are wrapped in lambdas that fix the extra
// arguments, so that they all fit the same two-string signature. safety_distance has two rows
// because its flag decides only whether it is optional, and id 54 with key meas_angle has two
// because two makers share them and differ in the label.
const std::vector<maker_row>& maker_rows()
{
    static const std::vector<maker_row> rows = {
        {kc::make_parameter_meas_axis_2d, 6, L"meas_axis_2d", L"Measuring axis", 1, 1, {1, 2}, 0, 0, false},
        {kc::make_parameter_meas_axis_3d, 7, L"meas_axis_3d", L"Measuring axis", 1, 3, {1, 2, 3}, 0, 0, false},
        {kc::make_parameter_meas_direction, 9, L"meas_direction", L"Measuring direction", 1, -1, {-1, 1}, 0, 0, false},
        {kc::make_parameter_meas_height, 10, L"meas_height", L"Measuring height", 2, 0.0, {}, -99999.9999, 99999.9999,
         false},
        {[](auto& i, auto& t) { return kc::make_parameter_safety_distance(i, t, false); }, 11, L"safety_distance",
         L"Safety distance", 4, 0.0, {}, 0, 99999.9999, false},
        {[](auto& i, auto& t) { return kc::make_parameter_safety_distance(i, t, true); }, 11, L"safety_distance",
         L"Safety distance", 4, 0.0, {}, 0, 99999.9999, true},
        {kc::make_parameter_clearance_height, 13, L"clearance_height", L"Clearance height", 2, 0.0, {}, -99999.9999,
         99999.9999, false},
        {[](auto& i, auto& t) { return kc::make_parameter_work_offset(i, t, offsets, 2); }, 14, L"work_offset",
         L"Work offset", 1, 2, {1, 2}, 0, 0, false},
        {[](auto& i, auto& t) { return kc::make_parameter_probe_overtravel(i, t, 4.0); }, 15, L"probe_overtravel",
         L"Probe overtravel distance", 2, 4.0, {}, 0, 99999.9999, false},
        {kc::make_parameter_x_axis, 18, L"x_axis", L"X-Axis", 2, 0.0, {}, -99999.9999, 99999.9999, false},
        {kc::make_parameter_y_axis, 19, L"y_axis", L"Y-Axis", 2, 0.0, {}, -99999.9999, 99999.9999, false},
        {kc::make_parameter_corner, 20, L"corner", L"Corner", 1, 1, {1, 2, 3, 4}, 0, 0, false},
        {kc::make_parameter_x_axis_offset, 23, L"x_axis_offset", L"Spacing X-axis (I)", 4, 0.0, {}, 0, 99999.9999,
         false},
        {kc::make_parameter_y_axis_offset, 24, L"y_axis_offset", L"Spacing Y-axis (J)", 4, 0.0, {}, 0, 99999.9999,
         false},
        {kc::make_parameter_width, 25, L"width", L"Width", 4, 0.0, {}, 0, 99999.9999, false},
        {kc::make_parameter_height, 26, L"height", L"Height", 4, 0.0, {}, 0, 99999.9999, false},
        {kc::make_parameter_diameter, 27, L"diameter", L"Diameter", 4, 0.0, {}, 0, 99999.9999, false},
        {kc::make_parameter_angle_1st, 28, L"angle_1st", L"1st angle", 3, 0.0, {}, -180, 180, false},
        {kc::make_parameter_angle_2nd, 29, L"angle_2nd", L"2nd angle", 3, 120.0, {}, -180, 180, false},
        {kc::make_parameter_angle_3rd, 30, L"angle_3rd", L"3rd angle", 3, -120.0, {}, -180, 180, false},
        {kc::make_parameter_datum_setpoint, 31, L"datum_setpoint", L"Datum setpoint", 4, 0.0, {}, -99999.9999,
         99999.9999, true},
        {kc::make_parameter_datum_setpoint_x, 32, L"datum_setpoint_x", L"Datum setpoint X-Axis", 4, 0.0, {},
         -99999.9999, 99999.9999, true},
        {kc::make_parameter_datum_setpoint_y, 33, L"datum_setpoint_y", L"Datum setpoint Y-Axis", 4, 0.0, {},
         -99999.9999, 99999.9999, true},
        {kc::make_parameter_width_tolerance, 37, L"width_tolerance", L"Size tolerance", 4, 0.0, {}, 0, 99999.9999,
         true},
        {kc::make_parameter_height_tolerance, 39, L"height_tolerance", L"Position tolerance", 4, 0.0, {}, 0,
         99999.9999, true},
        {kc::make_parameter_center_tolerance, 42, L"center_tolerance", L"Position tolerance", 2, 0.0, {}, -99999.9999,
         99999.9999, true},
        {kc::make_parameter_angle_tolerance, 43, L"angle_tolerance", L"Angle tolerance", 3, 0.0, {}, -360, 360, true},
        {kc::make_parameter_tool_tolerance_zone_value, 48, L"tool_tolerance_zone_value", L"Position tolerance", 4, 0.0,
         {}, -99999.9999, 99999.9999, true},
        {kc::make_parameter_print_data, 52, L"print_data", L"Print data", 1, 0, {0, 1}, 0, 0, false},
        {kc::make_parameter_direction_angle, 54, L"meas_angle", L"Direction angle", 3, 0.0, {}, -180, 180, false},
        {kc::make_parameter_direction_angle_offset, 54, L"meas_angle", L"Direction angle offset", 3, 0.0, {}, -180,
         180, false},
    };
    return rows;
}

TEST(KineticControlParameters, EachMakerBuildsItsRow)
{
    for (const maker_row& row : maker_rows()) {
        // Names the row by its label in a failure message, since the expectations below are the
        // same for every row.
        SCOPED_TRACE(utility::to_utf8(row.label));
        const parameter_ptr p = row.make(L"IMAGE", L"text");
        EXPECT_EQ(p->id, row.id);
        EXPECT_EQ(p->key, row.key);
        EXPECT_EQ(p->label, row.label);
        EXPECT_EQ(p->value_kind, row.kind);
        EXPECT_EQ(p->value, row.default_value);
        // The type is checked apart from the value, so an integer default such as 1 for the corner
        // and a real one such as 0.0 for the width must each keep their kind, whatever variant
        // equality makes of them.
        EXPECT_EQ(p->value.is_int(), row.default_value.is_int());
        EXPECT_EQ(p->previous_value, row.default_value);
        EXPECT_EQ(p->help_image, L"IMAGE");
        EXPECT_EQ(p->help_text, L"text");
        EXPECT_EQ(p->optional, row.optional);
        // An optional parameter starts switched off and a mandatory one starts on: datum_setpoint
        // is created disabled, work_offset enabled.
        EXPECT_EQ(p->enabled, !row.optional);
        EXPECT_FALSE(p->automatic);
        EXPECT_TRUE(p->visible);
        EXPECT_TRUE(p->saved_as_default);
        EXPECT_FALSE(p->additional_input);
        std::vector<int> values;
        for (const auto& option : p->options)
            values.push_back(option.value.to_int());
        // For a row with limits both lists are empty, so this also proves that a numeric parameter
        // carries no options.
        EXPECT_EQ(values, row.options);
        // Limits are compared only for numeric rows; what a choice parameter holds in min and max
        // is left open.
        if (row.options.empty()) {
            EXPECT_EQ(p->min, variant(row.min));
            EXPECT_EQ(p->max, variant(row.max));
        }
    }
}

// Takes values at and just past the limits, because the table proves only that limits are stored,
// not that is_allowed obeys them.
TEST(KineticControlParameters, LimitsAndOptionsRefuseWhatTheyShould)
{
    const auto second = kc::make_parameter_angle_2nd(L"", L"");
    // The range is -180 to 180 with the ends included: 180.5 is refused and -180 accepted.
    EXPECT_FALSE(second->is_allowed(180.5));
    EXPECT_TRUE(second->is_allowed(-180.0));
    // The two angle ranges differ, so 270 fits the tolerance with its limit of 360 but not the
    // direction angle with its limit of 180.
    EXPECT_TRUE(kc::make_parameter_angle_tolerance(L"", L"")->is_allowed(270.0));
    EXPECT_FALSE(kc::make_parameter_direction_angle(L"", L"")->is_allowed(270.0));
    const auto safety = kc::make_parameter_safety_distance(L"", L"", false);
    // A distance may be zero but not negative, whereas the clearance height below is a coordinate
    // and accepts -50.
    EXPECT_FALSE(safety->is_allowed(-0.5));
    EXPECT_TRUE(safety->is_allowed(0.0));
    EXPECT_TRUE(kc::make_parameter_clearance_height(L"", L"")->is_allowed(-50.0));
    // With options the value must be one of them; 10 is neither 1 nor 2.
    EXPECT_FALSE(kc::make_parameter_work_offset(L"", L"", offsets, 1)->is_allowed(10));
    // Nothing is shared between two parameters.
    const auto a = kc::make_parameter_corner(L"", L"");
    const auto b = kc::make_parameter_corner(L"", L"");
    // If the makers handed out one common option list, this write through a would also rename the
    // first corner of b.
    a->options[0].name = L"changed";
    EXPECT_EQ(b->options[0].name, L"Lower left");
}

}  // namespace kinetic_control_parameters_test
