#include "utility/variant.h"
#include "probing/lathe/keys.h"
#include "probing/lathe/macro_output.h"
#include "probing/lathe/parameters.h"
#include "probing/lathe/results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/marposs/cycle_id.h"
#include "probing/extensions/marposs/print_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace lathe_definitions_test {

using namespace probing;
using utility::variant;

struct limits_row {
    std::optional<variant> min;
    std::optional<variant> max;
};

struct option_row {
    int value;
    const wchar_t* name;
};

struct parameter_row {
    std::function<std::shared_ptr<cycle::parameter>(const std::wstring&, const std::wstring&)> make;
    int id;
    const wchar_t* key;
    const wchar_t* label;
    int kind;
    variant default_value;
    limits_row range;
    std::vector<option_row> options;
    cycle::parameter_state state;
    bool takes_flag;
};

void expect_options(const std::vector<cycle::parameter_option>& options, const std::vector<option_row>& expected)
{
    ASSERT_EQ(options.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(options[i].value, variant(expected[i].value)) << i;
        EXPECT_EQ(options[i].name, expected[i].name) << i;
    }
}

void expect_state(const cycle::parameter& p, const cycle::parameter_state& state)
{
    EXPECT_EQ(p.optional, state.optional);
    EXPECT_EQ(p.enabled, state.enabled);
    EXPECT_EQ(p.automatic, state.automatic);
    EXPECT_EQ(p.visible, state.visible);
    EXPECT_EQ(p.saved_as_default, state.saved_as_default);
}

TEST(LatheDefinitions, ParameterFactoriesGiveTheirFixedValues)
{
    const std::vector<parameter_row> rows = {
        {lathe::make_parameter_x_axis_1st, 0, L"x_axis_1st", L"X-Axis", 2, variant(0.0), limits_row{-99999.9999, 99999.9999}, {}, cycle::state_default, false},
        {lathe::make_parameter_y_axis_1st, 1, L"y_axis_1st", L"Y-Axis", 2, variant(0.0), limits_row{-99999.9999, 99999.9999}, {}, cycle::state_default, false},
        {lathe::make_parameter_meas_height, 2, L"meas_height", L"Measuring height", 2, variant(0.0), limits_row{-99999.9999, 99999.9999}, {}, cycle::state_default, false},
        {lathe::make_parameter_safety_distance, 9, L"safety_distance", L"Safety distance", 4, variant(0.0), limits_row{0.0, 99999.9999}, {}, cycle::state_default, false},
        {lathe::make_parameter_safety_distance_optional, 9, L"safety_distance", L"Safety distance", 4, variant(0.0), limits_row{0.0, 99999.9999}, {}, cycle::state_optional_disabled, false},
        {lathe::make_parameter_clearance_height, 10, L"clearance_height", L"Clearance height", 2, variant(0.0), limits_row{-99999.9999, 99999.9999}, {}, cycle::state_default, false},
        {lathe::make_parameter_meas_axis_3d, 12, L"meas_axis_3d", L"Measuring axis", 1, variant(3), limits_row{}, {{1, L"X"}, {2, L"Y"}, {3, L"Z"}}, cycle::state_hidden_disabled, false},
        {lathe::make_parameter_meas_axis_2d, 13, L"meas_axis_2d", L"Measuring axis", 1, variant(1), limits_row{}, {{1, L"X"}, {2, L"Y"}}, cycle::state_default, false},
        {lathe::make_parameter_meas_direction, 14, L"meas_direction", L"Measuring direction", 1, variant(-1), limits_row{}, {{-1, L"Negative"}, {1, L"Positive"}}, cycle::state_default, false},
        {lathe::make_parameter_probing_strategy, 42, L"probing_strategy", L"Probing strategy", 1, variant(1), limits_row{}, {{0, L"Single touch"}, {1, L"Double touch"}}, cycle::state_default, false},
        {lathe::make_parameter_width, 17, L"width", L"Width", 4, variant(0.0), limits_row{0.0, 99999.9999}, {}, cycle::state_default, false},
        {lathe::make_parameter_diameter, 19, L"diameter", L"Diameter", 4, variant(0.0), limits_row{0.0, 99999.9999}, {}, cycle::state_default, false},
        {[](const std::wstring& a, const std::wstring& b) { return lathe::make_parameter_dimension_tolerance(a, b, true); }, 21, L"dimension_tolerance", L"H; Dimension tolerance", 4, variant(0.0), limits_row{0.0, 99999.9999}, {}, cycle::state_optional_disabled, true},
        {lathe::make_parameter_tool_tolerance_zone_value, 22, L"tool_tolerance_zone_value", L"Remachining tolerance", 4, variant(0.0), limits_row{-99999.9999, 99999.9999}, {}, cycle::state_default, false},
        {lathe::make_parameter_measurement_area, 25, L"measurement_area", L"M; Measurement area", 4, variant(0.0), limits_row{0.0, 99999.9999}, {}, cycle::state_optional_disabled, false},
        {lathe::make_parameter_datum_setpoint, 28, L"datum_setpoint", L"Datum setpoint", 4, variant(0.0), limits_row{-99999.9999, 99999.9999}, {}, cycle::state_optional_disabled, false},
        {lathe::make_parameter_datum_setpoint_x, 29, L"datum_setpoint_x", L"Datum setpoint X-Axis", 4, variant(0.0), limits_row{-99999.9999, 99999.9999}, {}, cycle::state_optional_disabled, false},
        {lathe::make_parameter_datum_setpoint_y, 30, L"datum_setpoint_y", L"Datum setpoint Y-Axis", 4, variant(0.0), limits_row{-99999.9999, 99999.9999}, {}, cycle::state_optional_disabled, false},
        {[](const std::wstring& a, const std::wstring& b) { return lathe::make_parameter_tool_adjust_offset_number(a, b, true); }, 32, L"tool_adjust_offset_number", L"T; Tool offset number to be updated", 1, variant(0), limits_row{0, 99999999}, {}, cycle::state_optional_disabled, true},
        {[](const std::wstring& a, const std::wstring& b) { return lathe::make_parameter_experience_value(a, b, true); }, 33, L"experience_value", L"E; Experience value", 1, variant(0), limits_row{0, 99999999}, {}, cycle::state_optional_disabled, true},
        {[](const std::wstring& a, const std::wstring& b) { return lathe::make_parameter_tool_adjustment_feedback(a, b, true); }, 34, L"tool_adjustment_feedback", L"F; Tool adjustment feedback", 4, variant(0), limits_row{0, 99999999}, {}, cycle::state_optional_disabled, true},
        {[](const std::wstring& a, const std::wstring& b) { return lathe::make_parameter_true_position_tolerance(a, b, true); }, 35, L"true_position_tolerance", L"M; True position tolerance", 4, variant(0), limits_row{0.0, 99999.9999}, {}, cycle::state_optional_disabled, true},
        {[](const std::wstring& a, const std::wstring& b) { return lathe::make_parameter_upper_tolerance_limit(a, b, true); }, 36, L"upper_tolerance_limit", L"U; Upper tolerance limit", 4, variant(0), limits_row{0.0, 99999.9999}, {}, cycle::state_optional_disabled, true},
        {[](const std::wstring& a, const std::wstring& b) { return lathe::make_parameter_null_band(a, b, true); }, 37, L"null_band", L"V; Tool adjustment zone", 4, variant(0), limits_row{0.0, 99999.9999}, {}, cycle::state_optional_disabled, true},
        {lathe::make_parameter_print_data, 40, L"print_data", L"Q; Print data", 1, variant(0), limits_row{}, {{0, L"No"}, {1, L"Print with heading"}, {2, L"Print without heading"}}, cycle::state_default, false},
        {lathe::make_parameter_feature_to_feature_mode, 41, L"feature_to_feature_mode", L"Feature-to-feature mode", 1, variant(0), limits_row{}, {{0, L"Disabled"}, {1, L"Incremental(XY)"}, {2, L"Angle + Distance(XY)"}, {3, L"Angle + Incremental Z"}, {4, L"Distance(XY) + Incremental Z"}}, cycle::state_default, false},
    };
    ASSERT_EQ(rows.size(), 26u);
    for (const parameter_row& row : rows) {
        SCOPED_TRACE(row.key);
        const auto p = row.make(L"some_image", L"some_text");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->id, row.id);
        EXPECT_EQ(p->key, row.key);
        EXPECT_EQ(p->label, row.label);
        EXPECT_EQ(p->value_kind, row.kind);
        EXPECT_EQ(p->value, row.default_value);
        EXPECT_EQ(p->previous_value, row.default_value);
        if (row.range.min) {
            EXPECT_EQ(p->min, *row.range.min);
            EXPECT_EQ(p->max, *row.range.max);
        }
        expect_options(p->options, row.options);
        expect_state(*p, row.state);
        EXPECT_EQ(p->help_image, L"some_image");
        EXPECT_EQ(p->help_text, L"some_text");
        EXPECT_EQ(p->additional_input, row.takes_flag);
        EXPECT_NE(row.make(L"", L""), p);  // a new object on every call
    }
    for (const auto& make :
         {lathe::make_parameter_dimension_tolerance, lathe::make_parameter_tool_adjust_offset_number,
          lathe::make_parameter_experience_value, lathe::make_parameter_tool_adjustment_feedback,
          lathe::make_parameter_true_position_tolerance, lathe::make_parameter_upper_tolerance_limit,
          lathe::make_parameter_null_band})
        EXPECT_FALSE(make(L"", L"", false)->additional_input);
}

TEST(LatheDefinitions, WorkOffsetTakesTheCallersChoicesAndDefault)
{
    const auto p = lathe::make_parameter_work_offset(L"workoffset_generic_image", L"workoffset_generic_text",
                                                     {{-1, L"Automatic", {}}, {1, L"G54", {}}}, 1);
    EXPECT_EQ(p->id, 27);
    EXPECT_EQ(p->key, L"work_offset");
    EXPECT_EQ(p->label, L"W; Work offset");
    EXPECT_EQ(p->value_kind, 1);
    EXPECT_EQ(p->value, variant(1));
    expect_options(p->options, {{-1, L"Automatic"}, {1, L"G54"}});
    expect_state(*p, cycle::state_default);
    EXPECT_FALSE(p->additional_input);
    EXPECT_EQ(p->help_image, L"workoffset_generic_image");
}

TEST(LatheDefinitions, EdgeCasesOfTheFactories)
{
    const auto safety = lathe::make_parameter_safety_distance(L"", L"");
    const auto optional_safety = lathe::make_parameter_safety_distance_optional(L"", L"");
    EXPECT_EQ(safety->key, optional_safety->key);
    EXPECT_EQ(safety->id, optional_safety->id);
    EXPECT_TRUE(safety->enabled);
    EXPECT_FALSE(optional_safety->enabled);
    EXPECT_TRUE(optional_safety->optional);

    const auto axis = lathe::make_parameter_meas_axis_3d(L"", L"");
    EXPECT_FALSE(axis->visible);
    EXPECT_FALSE(axis->enabled);
    EXPECT_EQ(axis->value, variant(3));

    const auto offset_number = lathe::make_parameter_tool_adjust_offset_number(L"", L"", false);
    EXPECT_TRUE(offset_number->is_allowed(99999999));
    EXPECT_FALSE(offset_number->is_allowed(100000000));
    EXPECT_FALSE(offset_number->is_allowed(-1));

    const auto null_band = lathe::make_parameter_null_band(L"", L"", true);
    EXPECT_TRUE(null_band->value.is_int());
    EXPECT_TRUE(null_band->min.is_double());
    EXPECT_TRUE(null_band->is_allowed(0.5));
    EXPECT_FALSE(null_band->is_allowed(-0.5));
}

TEST(LatheDefinitions, HelpKeysReturnTheirOwnNames)
{
    const std::vector<std::pair<std::wstring (*)(), const wchar_t*>> images = {
        {lathe::keys::web_vertical_y1_image, L"web_vertical_y1_image"},
        {lathe::keys::web_vertical_meas_axis_image, L"web_vertical_meas_axis_image"},
        {lathe::keys::web_vertical_width_image, L"web_vertical_width_image"},
        {lathe::keys::pocket_vertical_y1_image, L"pocket_vertical_y1_image"},
        {lathe::keys::pocket_vertical_meas_axis_image, L"pocket_vertical_meas_axis_image"},
        {lathe::keys::pocket_vertical_width_image, L"pocket_vertical_width_image"},
        {lathe::keys::bore_horizontal_z1_image, L"bore_horizontal_z1_image"},
        {lathe::keys::bore_horizontal_safety_image, L"bore_horizontal_safety_image"},
        {lathe::keys::bore_horizontal_clearance_image, L"bore_horizontal_clearance_image"},
        {lathe::keys::boss_horizontal_z1_image, L"boss_horizontal_z1_image"},
        {lathe::keys::boss_horizontal_clearance_image, L"boss_horizontal_clearance_image"},
        {lathe::keys::boss_horizontal_safety_image, L"boss_horizontal_safety_image"},
        {lathe::keys::point_horizontal_x1_image, L"point_horizontal_x1_image"},
        {lathe::keys::point_horizontal_safety_image, L"point_horizontal_safety_image"},
        {lathe::keys::point_horizontal_clearance_image, L"point_horizontal_clearance_image"},
        {lathe::keys::feature_to_feature_mode_generic_image, L"feature_to_feature_mode_generic_image"},
        {lathe::keys::tool_adjustment_feedback_percent_generic_image, L"tool_adjustment_feedback_percent_generic_image"},
        {lathe::keys::tool_adjustment_tolerance_zone_generic_image, L"tool_adjustment_tolerance_zone_generic_image"},
        {lathe::keys::tool_offset_number_to_be_updated_generic_image, L"tool_offset_number_to_be_updated_generic_image"},
        {lathe::keys::true_position_tolerance_generic_image, L"true_position_tolerance_generic_image"},
        {lathe::keys::width_dimension_tolerance_generic_image, L"width_dimension_tolerance_generic_image"},
        {lathe::keys::remaching_tolerance_value_generic_image, L"remaching_tolerance_value_generic_image"},
        {lathe::keys::upper_tolerance_limit_generic_image, L"upper_tolerance_limit_generic_image"},
        {lathe::keys::datum_setpoint_x_generic_image, L"datum_setpoint_x_generic_image"},
        {lathe::keys::datum_setpoint_y_generic_image, L"datum_setpoint_y_generic_image"},
        {lathe::keys::datum_setpoint_generic_image, L"datum_setpoint_generic_image"},
        {lathe::keys::workoffset_generic_image, L"workoffset_generic_image"},
        {lathe::keys::experience_generic_image, L"experience_generic_image"},
    };
    const std::vector<std::pair<std::wstring (*)(), const wchar_t*>> texts = {
        {lathe::keys::web_vertical_y1_text, L"web_vertical_y1_text"},
        {lathe::keys::web_vertical_meas_axis_text, L"web_vertical_meas_axis_text"},
        {lathe::keys::web_vertical_width_text, L"web_vertical_width_text"},
        {lathe::keys::pocket_vertical_y1_text, L"pocket_vertical_y1_text"},
        {lathe::keys::pocket_vertical_meas_axis_text, L"pocket_vertical_meas_axis_text"},
        {lathe::keys::pocket_vertical_width_text, L"pocket_vertical_width_text"},
        {lathe::keys::bore_horizontal_z1_text, L"bore_horizontal_z1_text"},
        {lathe::keys::bore_horizontal_safety_text, L"bore_horizontal_safety_text"},
        {lathe::keys::bore_horizontal_clearance_text, L"bore_horizontal_clearance_text"},
        {lathe::keys::boss_horizontal_z1_text, L"boss_horizontal_z1_text"},
        {lathe::keys::boss_horizontal_clearance_text, L"boss_horizontal_clearance_text"},
        {lathe::keys::boss_horizontal_safety_text, L"boss_horizontal_safety_text"},
        {lathe::keys::point_horizontal_z1_texte, L"point_horizontal_z1_texte"},
        {lathe::keys::point_horizontal_safety_text, L"point_horizontal_safety_text"},
        {lathe::keys::point_horizontal_clearance_text, L"point_horizontal_clearance_text"},
        {lathe::keys::tool_adjustment_feedback_percent_generic_text, L"tool_adjustment_feedback_percent_generic_text"},
        {lathe::keys::tool_adjustment_tolerance_zone_generic_text, L"tool_adjustment_tolerance_zone_generic_text"},
        {lathe::keys::tool_offset_number_to_be_updated_generic_text, L"tool_offset_number_to_be_updated_generic_text"},
        {lathe::keys::true_position_tolerance_generic_text, L"true_position_tolerance_generic_text"},
        {lathe::keys::width_dimension_tolerance_generic_text, L"width_dimension_tolerance_generic_text"},
        {lathe::keys::remaching_tolerance_value_generic_text, L"remaching_tolerance_value_generic_text"},
        {lathe::keys::upper_tolerance_limit_generic_text, L"upper_tolerance_limit_generic_text"},
        {lathe::keys::feature_to_feature_mode_generic_text, L"feature_to_feature_mode_generic_text"},
        {lathe::keys::datum_setpoint_x_generic_text, L"datum_setpoint_x_generic_text"},
        {lathe::keys::datum_setpoint_y_generic_text, L"datum_setpoint_y_generic_text"},
        {lathe::keys::datum_setpoint_generic_text, L"datum_setpoint_generic_text"},
        {lathe::keys::workoffset_generic_text, L"workoffset_generic_text"},
        {lathe::keys::experience_generic_text, L"experience_generic_text"},
    };
    EXPECT_EQ(images.size(), 28u);
    EXPECT_EQ(texts.size(), 28u);
    for (const auto& list : {images, texts})
        for (const auto& [key, name] : list)
            EXPECT_EQ(key(), name);
}

TEST(LatheDefinitions, ResultDefinitionsAreOptionalWithTheirIdsKeysAndLabels)
{
    const struct {
        std::shared_ptr<measurement_result> (*make)();
        int id;
        const wchar_t* key;
        const wchar_t* label;
    } rows[] = {
        {lathe::make_result_coordinate_setpoint, 0, L"coordinate_setpoint", L"Nominal: Measured coordinate"},
        {lathe::make_result_coordinate_actual, 1, L"coordinate_actual", L"Actual: Measured coordinate"},
        {lathe::make_result_coordinate_deviation, 2, L"coordinate_deviation", L"Deviation: Measured coordinate"},
        {lathe::make_result_center_x_setpoint, 3, L"center_x_setpoint", L"Nominal: Center X-Axis"},
        {lathe::make_result_center_x_actual, 4, L"center_x_actual", L"Actual: Center X-Axis"},
        {lathe::make_result_center_x_deviation, 5, L"center_x_deviation", L"Deviation: Center X-Axis"},
        {lathe::make_result_center_y_setpoint, 6, L"center_y_setpoint", L"Nominal: Center Y-Axis"},
        {lathe::make_result_center_y_actual, 7, L"center_y_actual", L"Actual: Center Y-Axis"},
        {lathe::make_result_center_y_deviation, 8, L"center_y_deviation", L"Deviation: Center Y-Axis"},
        {lathe::make_result_diameter_setpoint, 15, L"diameter_setpoint", L"Nominal: Diameter"},
        {lathe::make_result_diameter_actual, 16, L"diameter_actual", L"Actual: Diameter"},
        {lathe::make_result_diameter_deviation, 17, L"diameter_deviation", L"Deviation: Diameter"},
        {lathe::make_result_width_setpoint, 22, L"width_setpoint", L"Nominal: Width"},
        {lathe::make_result_width_actual, 23, L"width_actual", L"Actual: Width"},
        {lathe::make_result_width_deviation, 24, L"width_deviation", L"Deviation: Width"},
        {lathe::make_result_size_error, 34, L"size_error", L"Size error"},
        {lathe::make_result_position_error, 35, L"position_error", L"True pos. error"},
        {lathe::make_result_size, 36, L"size", L"Size"},
        {lathe::make_result_metal_condition, 37, L"metal_condition", L"Metal condition"},
        {lathe::make_result_direction_indicator, 38, L"direction_indicator", L"Direction indicator"},
        {lathe::make_result_out_of_tolerance, 39, L"out_of_tolerance", L"Out of tolerance flag"},
        {lathe::make_result_probe_error, 40, L"probe_error", L"Probe error flag"},
        {lathe::make_result_ftf_x_incremental, 49, L"ftf_x_incremental", L"Feature-to-feature Actual: Incremental X"},
        {lathe::make_result_ftf_y_incremental, 50, L"ftf_y_incremental", L"Feature-to-feature Actual: Incremental Y"},
        {lathe::make_result_ftf_z_incremental, 51, L"ftf_z_incremental", L"Feature-to-feature Actual: Incremental Z"},
        {lathe::make_result_ftf_min_distance, 52, L"ftf_min_distance", L"Feature-to-feature Actual: Min distance"},
        {lathe::make_result_ftf_ftf_angle, 53, L"ftf_ftf_angle", L"Feature-to-feature Actual: Angle"},
        {lathe::make_result_ftf_x_error, 54, L"ftf_x_error", L"Feature-to-feature Deviation: X"},
        {lathe::make_result_ftf_y_error, 55, L"ftf_y_error", L"Feature-to-feature Deviation: Y"},
        {lathe::make_result_ftf_z_error, 56, L"ftf_z_error", L"Feature-to-feature Deviation: Z"},
        {lathe::make_result_ftf_min_distance_error, 57, L"ftf_min_distance_error", L"Feature-to-feature Deviation: Min distance"},
        {lathe::make_result_ftf_angle_error, 58, L"ftf_angle_error", L"Feature-to-feature Deviation: Angle"},
        {lathe::make_result_ftf_position_error, 59, L"ftf_position_error", L"Feature-to-feature: True pos. error"},
        {lathe::make_result_ftf_metal_condition, 60, L"ftf_metal_condition", L"Feature-to-feature: Metal condition"},
        {lathe::make_result_ftf_out_of_tolerance, 61, L"ftf_out_of_tolerance", L"Feature-to-feature: Out of tolerance flag"},
        {lathe::make_result_ftf_probe_error, 62, L"ftf_probe_error", L"Feature-to-feature: Probe error flag"},
    };
    EXPECT_EQ(std::size(rows), 36u);
    for (const auto& row : rows) {
        const auto result = row.make();
        EXPECT_EQ(result->result_id, row.id) << row.key;
        EXPECT_EQ(result->key, row.key);
        EXPECT_EQ(result->label, row.label);
        EXPECT_TRUE(result->optional);
        EXPECT_FALSE(result->enabled);
        EXPECT_EQ(result->output, L"");
        EXPECT_NE(row.make(), result);
    }
}

TEST(LatheDefinitions, PrintOptionsAreANewListOnEveryCall)
{
    auto options = third_party::marposs::print_data_options();
    expect_options(options, {{0, L"No"}, {1, L"Print with heading"}, {2, L"Print without heading"}});
    options[0].name = L"changed";
    expect_options(third_party::marposs::print_data_options(),
                   {{0, L"No"}, {1, L"Print with heading"}, {2, L"Print without heading"}});
}

TEST(LatheDefinitions, MarpossCycleIdLowerCasesTheOrientationOnly)
{
    EXPECT_EQ(third_party::marposs::make_cycle_id(L"point", CycleCategory::lathe_inspection(0)),
              L"marposs_lathe_point_inspection_horizontal");
    EXPECT_EQ(third_party::marposs::make_cycle_id(L"web", CycleCategory::lathe_datum(1)),
              L"marposs_lathe_web_" + CycleCategory::lathe_datum(1).key + L"_vertical");
    CycleCategory odd;
    odd.key = L"Key";
    odd.orientation_text = L"ÄNGLE-Z9";
    EXPECT_EQ(third_party::marposs::make_cycle_id(L"Bore", odd), L"marposs_lathe_Bore_Key_Ängle-z9");
}

TEST(LatheDefinitions, MacroOutputKeepsItsOwnCategoryCopy)
{
    probe_nci_writer writer;
    CycleCategory category = CycleCategory::lathe_inspection(1);
    const lathe::LatheMacroOutput context(&writer, 2, 0, category);
    category.key = L"changed";
    EXPECT_EQ(context.writer, &writer);
    EXPECT_EQ(context.controller_family, 2);
    EXPECT_EQ(context.dialect, 0);
    EXPECT_EQ(context.category.key, CycleCategory::lathe_inspection(1).key);
    EXPECT_EQ(context.category.orientation, 1);
}

}  // namespace lathe_definitions_test
