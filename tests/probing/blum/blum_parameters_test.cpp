#include "probing/extensions/blum/option_lists.h"
#include "utility/text.h"
#include "probing/extensions/blum/parameter_catalogue.h"

#include "utility/text.h"

#include <gtest/gtest.h>

#include <functional>

namespace blum_parameters_test {

using namespace probing::third_party::blum;
using probing::cycle::option_list;
using utility::variant;

// "text=value" of each option.
std::vector<std::string> entries(const option_list& options)
{
    std::vector<std::string> out;
    for (const auto& option : options) {
        EXPECT_TRUE(option.value.is_int());
        EXPECT_TRUE(option.linked_value_options.empty());
        out.push_back(utility::to_utf8(option.name) + "=" + std::to_string(option.value.to_int()));
    }
    return out;
}

enum state { on, switchable_off, off };

TEST(BlumParameterCatalogue, EveryFactoryMakesItsRowWithTheCallersHelpKeys)
{
    const std::vector<std::string> xy = {"X=1", "Y=2"};
    const std::vector<std::string> xyz = {"X=1", "Y=2", "Z=3"};
    const std::vector<std::string> direction = {"Negative=-1", "Positive=1"};
    const std::vector<std::string> corners = {"Lower left=1", "Lower right=2", "Upper right=3", "Upper left=4"};
    const std::vector<std::string> distance_angle = {"Disabled=0", "Distance=7", "Angle=6"};
    const std::vector<std::string> width = {"Centre point=-1", "Width=1"};
    const std::vector<std::string> diameter = {"Centre point=-1", "Diameter=1"};
    const std::vector<std::string> offsets = {"G54=1", "G55=2"};
    const std::vector<std::string> none;
    using factory = std::function<parameter_ptr(const std::wstring&, const std::wstring&)>;
    const struct {
        factory make;
        int id;
        const wchar_t* key;
        const wchar_t* label;
        int kind;
        variant default_value;
        std::vector<std::string> options;  // empty for a range
        double min, max;
        state initial;
    } rows[] = {
        {make_parameter_x_axis_1st, 0, L"x_axis_1st", L"1st point X-Axis", 2, 0.0, none, -99999.9999, 99999.9999, on},
        {make_parameter_y_axis_1st, 1, L"y_axis_1st", L"1st point Y-Axis", 2, 0.0, none, -99999.9999, 99999.9999, on},
        {make_parameter_x_axis_2nd, 2, L"x_axis_2nd", L"2nd point X-Axis", 2, 0.0, none, -99999.9999, 99999.9999, on},
        {make_parameter_y_axis_2nd, 3, L"y_axis_2nd", L"2nd point Y-Axis", 2, 0.0, none, -99999.9999, 99999.9999, on},
        {make_parameter_x_axis, 4, L"x_axis", L"X-Axis", 2, 0.0, none, -99999.9999, 99999.9999, on},
        {make_parameter_y_axis, 5, L"y_axis", L"Y-Axis", 2, 0.0, none, -99999.9999, 99999.9999, on},
        {make_parameter_x_axis_corner, 6, L"x_axis_corner", L"Corner X-axis", 2, 0.0, none, -99999.9999, 99999.9999, on},
        {make_parameter_y_axis_corner, 7, L"y_axis_corner", L"Corner Y-axis", 2, 0.0, none, -99999.9999, 99999.9999, on},
        {make_parameter_z_axis_corner, 8, L"z_axis_corner", L"Corner Z-axis", 2, 0.0, none, -99999.9999, 99999.9999, on},
        {make_parameter_meas_axis_2d, 11, L"meas_axis_2d", L"Measuring axis", 1, 1, xy, 0, 0, on},
        {make_parameter_meas_axis_3d, 12, L"meas_axis_3d", L"Measuring axis", 1, 3, xyz, 0, 0, on},
        {make_parameter_meas_direction, 13, L"meas_direction", L"Measuring direction", 1, -1, direction, 0, 0, on},
        {make_parameter_meas_height, 14, L"meas_height", L"Measuring height", 2, 0.0, none, -99999.9999, 99999.9999, on},
        {[](auto& i, auto& t) { return make_parameter_safety_distance(i, t, false); }, 15, L"safety_distance",
         L"Safety distance", 4, 0.0, none, 0, 99999.9999, on},
        {[](auto& i, auto& t) { return make_parameter_safety_distance(i, t, true); }, 15, L"safety_distance",
         L"Safety distance", 4, 0.0, none, 0, 99999.9999, switchable_off},
        {make_parameter_clearance_height, 16, L"clearance_height", L"Clearance height", 2, 0.0, none, -99999.9999,
         99999.9999, on},
        {[](auto& i, auto& t) {
             return make_parameter_work_offset(i, t, {{variant(1), L"G54", {}}, {variant(2), L"G55", {}}}, variant(2));
         },
         17, L"work_offset", L"Work offset", 1, 2, offsets, 0, 0, on},
        {make_parameter_corner, 18, L"corner", L"Corner", 1, 1, corners, 0, 0, on},
        {make_parameter_width, 19, L"width", L"Width", 4, 0.0, none, 0, 99999.9999, on},
        {make_parameter_diameter, 21, L"diameter", L"Diameter", 4, 0.0, none, 0, 99999.9999, on},
        {make_parameter_angle_1st, 22, L"angle_1st", L"1st angle", 3, 0.0, none, -180, 180, on},
        {make_parameter_angle_2nd, 23, L"angle_2nd", L"2nd angle", 3, 120.0, none, 0, 350, on},
        {make_parameter_angle_3rd, 24, L"angle_3rd", L"3rd angle", 3, 240.0, none, 0, 360, on},
        {make_parameter_datum_setpoint, 25, L"datum_setpoint", L"Reference offset", 4, 0.0, none, -99999.9999,
         99999.9999, on},
        {make_parameter_datum_setpoint_x, 26, L"datum_setpoint_x", L"X-Axis reference offset", 4, 0.0, none,
         -99999.9999, 99999.9999, on},
        {make_parameter_datum_setpoint_y, 27, L"datum_setpoint_y", L"Y-Axis reference offset", 4, 0.0, none,
         -99999.9999, 99999.9999, on},
        {make_parameter_datum_setpoint_z, 28, L"datum_setpoint_z", L"Z-Axis reference offset", 4, 0.0, none,
         -99999.9999, 99999.9999, on},
        {make_parameter_tolerance_type, 29, L"tolerance_type", L"Verify measurement", 1, 1, width, 0, 0, on},
        {make_parameter_measurement_tolerance, 30, L"measurement_tolerance", L"Measurement tolerance", 4, 0.0, none, 0,
         99999.9999, switchable_off},
        {make_parameter_position_tolerance, 31, L"position_tolerance", L"Position tolerance", 4, 0.0, none,
         -99999.9999, 99999.9999, switchable_off},
        {make_parameter_diameter_tolerance, 33, L"diameter_tolerance", L"Verify measurement", 1, 1, diameter, 0, 0, on},
        {make_parameter_validation_upper_tolerance, 34, L"validation_upper_tolerance", L"Validation upper tolerance",
         4, 0.0, none, -99999.9999, 99999.9999, off},
        {make_parameter_validation_lower_tolerance, 35, L"validation_lower_tolerance", L"Validation lower tolerance",
         4, 0.0, none, -99999.9999, 99999.9999, off},
        {make_parameter_tool_adjust_offset_number, 36, L"tool_adjust_offset_number",
         L"Tool offset number to be updated", 1, 0, none, 0, 99999999, switchable_off},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        const parameter_ptr p = row.make(L"image key", L"text key");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->id, row.id);
        EXPECT_EQ(p->key, row.key);
        EXPECT_EQ(p->label, row.label);
        EXPECT_EQ(p->value_kind, row.kind);
        // Same tag too: choices and the offset number are integers, the rest doubles.
        EXPECT_EQ(p->value, row.default_value);
        EXPECT_EQ(p->previous_value, row.default_value);
        EXPECT_EQ(entries(p->options), row.options);
        if (row.options.empty()) {
            EXPECT_EQ(p->min.type(), row.default_value.type());
            EXPECT_DOUBLE_EQ(p->min.to_double(), row.min);
            EXPECT_DOUBLE_EQ(p->max.to_double(), row.max);
        }
        EXPECT_EQ(p->optional, row.initial == switchable_off);
        EXPECT_EQ(p->enabled, row.initial == on);
        EXPECT_FALSE(p->automatic);
        EXPECT_TRUE(p->visible);
        EXPECT_TRUE(p->saved_as_default);
        EXPECT_FALSE(p->additional_input);
        EXPECT_EQ(p->help_image, L"image key");
        EXPECT_EQ(p->help_text, L"text key");
        EXPECT_NE(row.make(L"", L""), p);
    }

    const parameter_ptr mode = make_parameter_feature_to_feature_mode();
    EXPECT_EQ(mode->id, 38);
    EXPECT_EQ(mode->key, L"feature_to_feature_mode");
    EXPECT_EQ(mode->label, L"Feature-to-feature mode");
    EXPECT_EQ(mode->value_kind, 1);
    EXPECT_EQ(mode->value, variant(0));
    EXPECT_EQ(entries(mode->options), distance_angle);
    EXPECT_TRUE(mode->enabled);
    EXPECT_FALSE(mode->optional);
    EXPECT_TRUE(mode->help_image.empty());
    EXPECT_TRUE(mode->help_text.empty());
}

TEST(BlumParameterCatalogue, ValuesPassTheRowsChoicesAndLimits)
{
    const struct {
        parameter_ptr p;
        std::vector<variant> accepted;
        std::vector<variant> refused;
    } rows[] = {
        {make_parameter_meas_direction(L"", L""), {-1, 1}, {0, 2}},
        {make_parameter_angle_1st(L"", L""), {-180.0, 180.0}, {-181.0, 180.1}},
        {make_parameter_angle_2nd(L"", L""), {0.0, 350.0, 350.0000000001}, {351.0, -0.1}},
        {make_parameter_angle_3rd(L"", L""), {360.0, 0.0}, {360.1, -1.0}},
        {make_parameter_tool_adjust_offset_number(L"", L""), {99999999, 0}, {100000000, -1}},
        {make_parameter_safety_distance(L"", L"", false), {0.0, 99999.9999}, {-0.5, 100000.0}},
        {make_parameter_feature_to_feature_mode(), {0, 6, 7}, {1, 2, 5}},
        {make_parameter_tolerance_type(L"", L""), {-1, 1}, {0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.p->key));
        for (const variant& value : row.accepted)
            EXPECT_TRUE(row.p->is_allowed(value)) << utility::to_utf8(value.to_wstring());
        for (const variant& value : row.refused)
            EXPECT_FALSE(row.p->is_allowed(value)) << utility::to_utf8(value.to_wstring());
    }

    const parameter_ptr direction = make_parameter_meas_direction(L"", L"");
    direction->set_value(0);
    EXPECT_EQ(direction->value, variant(-1));
    direction->set_value(1);
    EXPECT_EQ(direction->value, variant(1));
    EXPECT_EQ(direction->previous_value, variant(-1));
}

TEST(BlumParameterCatalogue, TheTwoToleranceTypeListsAreFreshEachCall)
{
    EXPECT_EQ(entries(options_tolerance_type_width()), (std::vector<std::string>{"Centre point=-1", "Width=1"}));
    EXPECT_EQ(entries(options_tolerance_type_diameter()), (std::vector<std::string>{"Centre point=-1", "Diameter=1"}));
    option_list first = options_tolerance_type_width();
    first[0].name = L"changed";
    EXPECT_EQ(options_tolerance_type_width()[0].name, L"Centre point");
}

}  // namespace blum_parameters_test
