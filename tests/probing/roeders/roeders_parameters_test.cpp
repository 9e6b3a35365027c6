/*
 * Checks the Roeders parameter factories against one table and then checks how the parameters they
 * make accept or refuse values. The first test walks the table, calls each row's factory and
 * compares the new parameter with the row, taking one branch for numeric limits and another for
 * option lists. The second test builds a fresh parameter for each case, asks is_allowed and then
 * tries set_value, so the answer and the effect must agree. Both tests share the limit constant,
 * and no parameter is carried from one case to the next.
 */
#include "probing/cnc_definition/roeders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roeders_parameters_test {

namespace roeders = probing::cnc_definition::roeders;
using utility::variant;

// One expected parameter per row, with the factory that makes it. Numeric rows fill min and max
// and leave options empty; choice rows do the opposite. The test picks its checks by whether
// options is empty, so in a choice row min and max are not compared.
struct factory_row {
    probing::cycle::parameter_ptr (*make)(const std::wstring&);
    int id;
    const wchar_t* key;
    const wchar_t* label;
    int kind;
    variant first;  // the default, then the limits or the option values
    variant min;
    variant max;
    std::vector<int> options;
    // Has a default so that a row can leave it out; only the A, B and C axis rows set it. It also
    // decides the expected enabled state.
    bool optional = false;
};

// Used as a symmetric limit in most numeric rows and as the upper limit alone where negative
// values are refused. The value itself is allowed, while -100000.0 already lies outside.
const double big = 99999.9999;

// The fields follow the order of the struct, so a new member in the middle would shift the values
// behind it. Target_Angle is the one numeric row with limits of its own, -360 to 360.
const std::vector<factory_row> rows = {
    {roeders::make_parameter_ta, 45, L"Param_TA", L"Target coordinates for the A axis", 2, 0.0, -big, big, {}, true},
    {roeders::make_parameter_tb, 46, L"Param_TB", L"Target coordinates for the B axis", 2, 0.0, -big, big, {}, true},
    {roeders::make_parameter_tc, 47, L"Param_TC", L"Target coordinates for the C axis", 2, 0.0, -big, big, {}, true},
    {roeders::make_parameter_x1, 0, L"Param_X1", L"X1", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_y1, 1, L"Param_Y1", L"Y1", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_z1, 2, L"Param_Z1", L"Z1", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_x2, 3, L"Param_X2", L"X2", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_y2, 4, L"Param_Y2", L"Y2", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_z2, 5, L"Param_Z2", L"Z2", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_x3, 6, L"Param_X3", L"X3", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_y3, 7, L"Param_Y3", L"Y3", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_z3, 8, L"Param_Z3", L"Z3", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_measuring_height, 9, L"Measuring_Height", L"MEASURING HEIGHT", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_setup_clearance, 10, L"Param_SetUp_Clearance", L"SET-UP CLEARANCE", 4, 0.0, 0.0, big, {}},
    {roeders::make_parameter_positioning_offset, 11, L"positioning_offset", L"Positioning offset", 4, 0.0, 0.0, big, {}},
    {roeders::make_parameter_target_angle, 12, L"Target_Angle", L"Target Angle", 4, 0.0, -360.0, 360.0, {}},
    {roeders::make_parameter_clearance_height, 13, L"Param_Clearance_Height", L"CLEARANCE HEIGHT", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_additional_depth, 14, L"Param_Additional_Depth", L"ADDITIONAL DEPTH", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_measuring_axis_xy, 15, L"Param_Measuring_Axis_XY", L"MEASURING AXIS", 1, 1, {}, {}, {1, 2}},
    {roeders::make_parameter_measuring_axis_xyz, 16, L"Param_Measuring_Axis_XYZ", L"MEASURING AXIS", 1, 3, {}, {},
     {1, 2, 3}},
    {roeders::make_parameter_travel_direction, 17, L"Param_Travel_Direction", L"TRAVERSE DIRECTION", 1, -1, {}, {},
     {-1, 1}},
    {roeders::make_parameter_center_x1, 18, L"Param_Center_X1", L"1ST CENTER IN 1ST AXIS", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_center_y1, 19, L"Param_Center_Y1", L"1ST CENTER IN 2ND AXIS", 2, 0.0, -big, big, {}},
    {roeders::make_parameter_nominal_diameter, 22, L"Param_Nominal_Diameter", L"NOMINAL DIAMETER", 4, 0.0, 0.0, big, {}},
    {roeders::make_parameter_slot_width, 32, L"Param_Slot_Width", L"SLOT WIDTH", 4, 0.0, 0.0, big, {}},
    {roeders::make_parameter_width, 33, L"Param_Width", L"WIDTH", 4, 0.0, 0.0, big, {}},
    {roeders::make_parameter_height, 34, L"Param_Height", L"HEIGHT", 4, 0.0, 0.0, big, {}},
};

TEST(RoedersParameters, EveryFactoryMakesItsRow)
{
    // Guards against a row being dropped unnoticed. A factory added to the table needs this count
    // raised too.
    ASSERT_EQ(rows.size(), 27u);
    for (const factory_row& row : rows) {
        SCOPED_TRACE(row.key);
        // The argument must end up in help_image only, which is why help_text is expected to be
        // empty below.
        const auto p = row.make(L"image");
        EXPECT_EQ(p->id, row.id);
        EXPECT_EQ(p->key, row.key);
        EXPECT_EQ(p->label, row.label);
        EXPECT_EQ(p->value_kind, row.kind);
        EXPECT_EQ(p->value, row.first);
        // A new parameter starts with its previous value equal to its default, not null.
        EXPECT_EQ(p->previous_value, row.first);
        EXPECT_EQ(p->value.is_null(), false);
        EXPECT_EQ(p->help_image, L"image");
        EXPECT_EQ(p->help_text, L"");
        EXPECT_EQ(p->optional, row.optional);
        // Optional parameters start switched off: Param_TA is optional and so not enabled,
        // Param_X1 is the reverse.
        EXPECT_EQ(p->enabled, !row.optional);
        EXPECT_FALSE(p->automatic);
        EXPECT_TRUE(p->visible);           // listed for the default options
        EXPECT_TRUE(p->saved_as_default);  // saved with the cycle defaults
        EXPECT_FALSE(p->additional_input);
        if (row.options.empty()) {
            EXPECT_TRUE(p->options.empty());
            EXPECT_EQ(p->min, row.min);
            EXPECT_EQ(p->max, row.max);
            EXPECT_EQ(p->value.to_wstring(), variant(0.0).to_wstring());  // a real 0.0
        } else {
            // An assertion rather than an expectation, because the loop indexes p->options by the
            // row's size and must not run past a shorter list.
            ASSERT_EQ(p->options.size(), row.options.size());
            for (std::size_t i = 0; i < row.options.size(); ++i) {
                EXPECT_EQ(p->options[i].value, variant(row.options[i]));
                EXPECT_TRUE(p->options[i].linked_value_options.empty());
            }
        }
        // Never shared between cycles.
        EXPECT_NE(row.make(L""), row.make(L""));
    }
}

TEST(RoedersParameters, LimitsAndOptionsRefuseWhatLiesOutside)
{
    // Limits are inclusive: -360 and 360 pass and 360.5 does not. Options are an exact set, not a
    // range, so direction 0 is refused although it lies between -1 and 1. The value 3 is refused
    // for the XY axis and accepted for XYZ.
    const struct {
        probing::cycle::parameter_ptr (*make)(const std::wstring&);
        variant value;
        bool allowed;
    } cases[] = {
        {roeders::make_parameter_setup_clearance, 0.0, true},  {roeders::make_parameter_setup_clearance, -0.5, false},
        {roeders::make_parameter_x1, -big, true},               {roeders::make_parameter_x1, -100000.0, false},
        {roeders::make_parameter_target_angle, -360.0, true},   {roeders::make_parameter_target_angle, 360.0, true},
        {roeders::make_parameter_target_angle, 360.5, false},   {roeders::make_parameter_travel_direction, -1, true},
        {roeders::make_parameter_travel_direction, 1, true},    {roeders::make_parameter_travel_direction, 0, false},
        {roeders::make_parameter_measuring_axis_xy, 3, false},  {roeders::make_parameter_measuring_axis_xyz, 3, true},
        {roeders::make_parameter_nominal_diameter, -1.0, false},
    };
    for (const auto& c : cases) {
        const auto p = c.make(L"");
        EXPECT_EQ(p->is_allowed(c.value), c.allowed) << p->key << " " << c.value.to_wstring();
        p->set_value(c.value);
        // A refused value must not be stored, so the comparison has to come out the same as
        // allowed. A refused case therefore needs a value other than the default: direction 0
        // works because the default is -1.
        EXPECT_EQ(p->value == c.value, c.allowed) << p->key;
    }
}

}  // namespace roeders_parameters_test
