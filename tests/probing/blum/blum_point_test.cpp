#include "tests/probing/blum/blum_fixture.h"

#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/extensions/blum/cycles/measure_point.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace blum_test {
namespace {

using probing::third_party::blum::cycles::measure_point;
using namespace toolpath_testing;

class BlumPoint : public BlumCycleFixture {
protected:
    void SetUp() override
    {
        BlumCycleFixture::SetUp();
        controller = attach(L"fanuc_blum");
    }

    std::shared_ptr<measure_point> datum() { return working<measure_point>(controller, L"blum_point_datum"); }
    std::shared_ptr<measure_point> inspection() { return working<measure_point>(controller, L"blum_point_inspection"); }

    static std::vector<std::string> result_keys(const probing::probe_cycle& cycle)
    {
        std::vector<std::string> out;
        for (const auto& result : cycle.measurement_results)
            out.push_back(std::to_string(result->result_id) + " " + utility::to_utf8(result->key));
        return out;
    }

    iso_test::controller_ptr controller;
};

const std::vector<std::string> common_parameters = {
    "x_axis|generic_point_x1_image|generic_point_x_text",
    "y_axis|generic_point_y1_image|generic_point_y_text",
    "meas_axis_3d|generic_measuring_axis_generic_image|generic_measuring_axis_text",
    "meas_direction|generic_measuring_direction_generic_image|generic_measuring_direction_text",
    "meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
    "safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
    "clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text"};
const std::vector<std::string> feature_to_feature_results = {
    "24 ftf_x_incremental", "27 ftf_x_error", "25 ftf_y_incremental", "28 ftf_y_error",
    "26 ftf_z_incremental", "29 ftf_z_error", "30 ftf_angle_incremental", "31 ftf_angle_error"};

TEST_F(BlumPoint, ParametersResultsAndFlagsByCategory)
{
    const auto d = datum();
    std::vector<std::string> expected = common_parameters;
    expected.insert(expected.end(), {"work_offset|generic_workoffset_generic_image|generic_workoffset_text",
                                     "datum_setpoint|generic_datum_setpoint_generic_image|generic_datum_setpoint_text",
                                     "feature_to_feature_mode||"});
    EXPECT_EQ(keys_and_help(*d), expected);
    EXPECT_EQ(result_keys(*d), feature_to_feature_results);
    EXPECT_TRUE(d->feature_to_feature_capable);
    EXPECT_FALSE(d->results_shown);
    EXPECT_FALSE(d->validation_shown);
    EXPECT_TRUE(d->uses_plane && d->output_after_coordinates);
    EXPECT_FALSE(d->position_tolerance || d->tool_offset || d->upper_tolerance || d->lower_tolerance);
    EXPECT_EQ(d->strategy().first, probing::measure_type::point_one_axis);
    EXPECT_EQ(d->full_name(), L"Work offset: Point One Axis");
    for (const auto& result : d->measurement_results) {
        EXPECT_FALSE(result->enabled);
        EXPECT_TRUE(result->optional);
        EXPECT_EQ(result->cycle_id, L"blum_point_datum");
    }
    EXPECT_EQ(d->measurement_results[6]->label, L"Feature-to-feature Actual: Incremental Angle");

    const auto i = inspection();
    expected = common_parameters;
    expected.insert(expected.end(),
                    {"position_tolerance|generic_tolerance_image|generic_tolerance_text",
                     "tool_adjust_offset_number|generic_tool_number_image|generic_tool_number_text",
                     "validation_upper_tolerance|generic_tolerance_upper_image|generic_tolerance_upper_text",
                     "validation_lower_tolerance|generic_tolerance_lower_image|generic_tolerance_lower_text",
                     "feature_to_feature_mode||"});
    EXPECT_EQ(keys_and_help(*i), expected);
    std::vector<std::string> results = {"0 coordinate_setpoint", "1 coordinate_actual", "2 coordinate_deviation"};
    results.insert(results.end(), feature_to_feature_results.begin(), feature_to_feature_results.end());
    EXPECT_EQ(result_keys(*i), results);
    EXPECT_TRUE(i->results_shown);
    EXPECT_TRUE(i->validation_shown);
    EXPECT_FALSE(i->work_offset || i->datum_setpoint);
    EXPECT_EQ(i->measurement_results[1]->label, L"Actual: Measured coordinate");

    const auto surface = working<measure_point>(controller, L"blum_point_inspection", 1);
    EXPECT_EQ(surface->strategy().first, probing::measure_type::surface_point);
    EXPECT_EQ(surface->strategy().second, L"surface_point");

    measure_point alignment(CycleCategory::alignment());
    ASSERT_TRUE(alignment.initialise(controller, nullptr, 0));
    EXPECT_FALSE(alignment.feature_to_feature_capable);
    EXPECT_FALSE(alignment.feature_to_feature_mode);
    EXPECT_TRUE(alignment.measurement_results.empty());
    EXPECT_FALSE(alignment.on_enabled_feature_to_feature());
}

TEST_F(BlumPoint, PointAndSurfacePointFollowTheParametersAndBack)
{
    const auto cycle = datum();
    auto point = std::make_shared<probing::geometry::point>();
    point->set_actual({10.0, 20.0, -5.0});
    cycle->set_geometry(point);
    set_values(*cycle, {{L"meas_height", 0.0}, {L"clearance_height", 15.0}});
    cycle->on_geometry_updated(true);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis"), 10.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"y_axis"), 20.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"meas_height"), -5.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"clearance_height"), 10.0);
    set_values(*cycle, {{L"x_axis", 11.0}, {L"meas_height", -6.0}});
    cycle->on_parameter_input(4, L"x_axis");
    EXPECT_DOUBLE_EQ(point->x(), 11.0);
    EXPECT_DOUBLE_EQ(point->z(), -5.0);
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(point->z(), -6.0);

    const auto surface_cycle = working<measure_point>(controller, L"blum_point_inspection", 1);
    auto surface = std::make_shared<probing::geometry::surface_point>();
    surface->position = {1.0, 2.0, 3.0};
    surface_cycle->set_geometry(surface);
    const struct {
        int axis;
        int meas_axis, direction;
    } rows[] = {{1, 1, 1}, {2, 2, 1}, {3, 3, -1}, {0, 3, -1}};
    for (const auto& row : rows) {
        surface->axis = row.axis;
        surface_cycle->on_geometry_updated(false);
        EXPECT_EQ(surface_cycle->measuring_axis->value, variant(row.meas_axis)) << row.axis;
        EXPECT_EQ(surface_cycle->measuring_direction->value, variant(row.direction)) << row.axis;
    }
    EXPECT_DOUBLE_EQ(value_of(*surface_cycle, L"meas_height"), 3.0);
    set_values(*surface_cycle, {{L"meas_axis_3d", 2}, {L"meas_direction", -1}, {L"y_axis", 7.0}});
    for (const auto& [id, key] : {std::pair{12, L"meas_axis_3d"}, {13, L"meas_direction"}, {5, L"y_axis"}})
        surface_cycle->on_parameter_input(id, key);
    EXPECT_EQ(surface->axis, 2);
    EXPECT_EQ(surface->axis_direction, 2);
    EXPECT_DOUBLE_EQ(surface->y(), 7.0);
    set_values(*surface_cycle, {{L"meas_direction", 1}, {L"x_axis", 9.0}});
    surface_cycle->on_parameter_input(13, L"meas_direction");
    surface_cycle->on_parameters_updated();  // a surface point is left alone
    EXPECT_EQ(surface->axis_direction, 1);
    EXPECT_DOUBLE_EQ(surface->x(), 1.0);

    // A plain point in a cycle-probing operation ignores the axis and direction edits.
    set_values(*cycle, {{L"meas_axis_3d", 1}});
    cycle->on_parameter_input(12, L"meas_axis_3d");
    EXPECT_DOUBLE_EQ(point->x(), 11.0);
}

TEST_F(BlumPoint, ToolListValidationAndToolOffsetHooks)
{
    const auto cycle = inspection();
    cycle->tool_list_tool.tool_number = 17;
    cycle->tool_list_tool.id = Hvn::Tool::TlID(L"{11111111-2222-3333-4444-555555555555}");
    cycle->on_tool_list_tool_selected(0);
    EXPECT_EQ(cycle->tool_offset->value, variant(17));
    cycle->on_parameter_input(36, L"tool_adjust_offset_number");
    EXPECT_EQ(cycle->tool_list_tool.tool_number, 0);
    EXPECT_TRUE(cycle->tool_list_tool.id == Hvn::Tool::TlID::EmptyID);

    cycle->validation = iso_test::block_with({{1, 3}});
    cycle->on_validation_changed(1, 3);
    EXPECT_FALSE(cycle->upper_tolerance->enabled);  // not expanded
    EXPECT_TRUE(cycle->tool_offset->automatic);
    cycle->validation_expanded = true;
    cycle->on_validation_changed(0, 0);
    EXPECT_TRUE(cycle->upper_tolerance->enabled);
    EXPECT_TRUE(cycle->lower_tolerance->enabled);
    cycle->validation = iso_test::block_with({{1, 1}});
    cycle->on_validation_changed(1, 1);
    EXPECT_TRUE(cycle->upper_tolerance->enabled);
    EXPECT_FALSE(cycle->tool_offset->automatic);
    cycle->validation = iso_test::block_with({});
    cycle->on_validation_changed(1, 0);
    EXPECT_FALSE(cycle->upper_tolerance->enabled);

    const auto d = datum();
    d->on_tool_list_tool_selected(0);
    d->on_validation_changed(1, 3);  // nothing to follow
    EXPECT_TRUE(d->find_parameter(L"tool_adjust_offset_number") == nullptr);
}

TEST_F(BlumPoint, ToolpathTouchesAlongTheAxisWithTheStylusRadius)
{
    const auto cycle = datum();
    set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"meas_height", -5.0}, {L"meas_axis_3d", 1},
                        {L"meas_direction", -1}, {L"safety_distance", 2.0}, {L"clearance_height", 20.0}});
    toolpath path = builder();
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    expect_moves(path.sections.back(), {R(15, 20, 23), F(15, 20, -5), T(10, 20, -5, -1, 0, 0), F(15, 20, -5),
                                        R(15, 20, 23)});

    set_values(*cycle, {{L"meas_axis_3d", 3}});
    path = builder();
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    expect_moves(path.sections.back(), {R(10, 20, 23), F(10, 20, 0), T(10, 20, -5, 0, 0, -1), F(10, 20, 0),
                                        R(10, 20, 23)});

    set_values(*cycle, {{L"clearance_height", -5.0}});
    path = builder();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
}

TEST_F(BlumPoint, PreparationTurnsXYTouchesByQuarterTurnsAndRefusesOtherRotations)
{
    const auto cycle = datum();
    set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 0.0}, {L"meas_axis_3d", 1}, {L"meas_direction", 1},
                        {L"meas_height", 1.0}, {L"clearance_height", 5.0}});
    cycle->tool_plane_offset = {1.0, 2.0, 3.0};
    cycle->tool_plane_rotation = 90.0;
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_NEAR(value_of(*cycle, L"x_axis"), -2.0, 1e-9);
    EXPECT_NEAR(value_of(*cycle, L"y_axis"), 11.0, 1e-9);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"meas_height"), 4.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"clearance_height"), 8.0);
    EXPECT_EQ(cycle->measuring_axis->value, variant(2));
    EXPECT_EQ(cycle->measuring_direction->value, variant(1));
    expect_plane_refusal(*cycle, L"its measuring axis Y off the machine's axes");

    // A Z touch keeps its axis and direction under any rotation.
    const auto z = datum();
    set_values(*z, {{L"meas_axis_3d", 3}, {L"meas_direction", -1}});
    for (double rotation : {90.0, 30.0}) {
        z->tool_plane_rotation = rotation;
        EXPECT_TRUE(z->on_prepare_output()) << rotation;
        EXPECT_EQ(z->measuring_axis->value, variant(3));
        EXPECT_EQ(z->measuring_direction->value, variant(-1));
    }
    EXPECT_TRUE(win32::message_boxes().empty());

    // An inspection takes the re-machining jump's tool offset over: a jump to an operation that
    // does not exist switches the offset number off; other actions leave it alone.
    const auto i = inspection();
    i->tool_offset->enabled = true;
    i->validation = iso_test::block_with({{1, 1}});
    EXPECT_TRUE(i->on_prepare_output());
    EXPECT_TRUE(i->tool_offset->enabled);
    i->validation = iso_test::block_with({{1, 3}});
    i->validation.entries[1].goto_id = 999;
    EXPECT_TRUE(i->on_prepare_output());
    EXPECT_FALSE(i->tool_offset->enabled);
}

TEST_F(BlumPoint, DatumOutputLowersXYTouchesByTheTipRadiusAndZTouchesNot)
{
    use_probe_lines();
    const auto cycle = datum();
    set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"meas_height", 10.0}, {L"meas_axis_3d", 1},
                        {L"meas_direction", -1}, {L"safety_distance", 2.0}, {L"clearance_height", 30.0},
                        {L"work_offset", 2}, {L"datum_setpoint", 1.5}});
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(records(),
              joined({probe_on(), line({"G65", "P9703", "X15.", "Y20.", "Z30.", "M1."}),
                      line({"G65", "P9703", "Z7.", "M3."}),
                      {seq, str("G65"), str("P9700"), str("A1."), str("X10."), str("W55."),
                       record(9500, "output_set_datum_updated", "55"),
                       record(9504, "output_set_work_offset_updated", "2"), str("I1.5"), str("M3."), eol},
                      line({"G65", "P9703", "Z30.", "M2."}), probe_off()}));

    settings().has_probe_on = false;
    settings().has_probe_off = false;
    set_values(*cycle, {{L"meas_axis_3d", 2}, {L"meas_direction", 1}, {L"datum_setpoint", 0.0}});
    restart();
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N G65 P9703 X10. Y15. Z30. M1.", "N G65 P9703 Z7. M3.",
                                                        "N G65 P9700 A1. Y20. W55. M3.", "N G65 P9703 Z30. M2."}));

    set_values(*cycle, {{L"meas_axis_3d", 3}, {L"meas_direction", -1}, {L"datum_setpoint", -0.5}});
    restart();
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N G65 P9703 X10. Y20. Z30. M1.", "N G65 P9703 Z12. M3.",
                                                        "N G65 P9700 A1. Z10. W55. K-0.5 M3.",
                                                        "N G65 P9703 Z30. M2."}));

    controller->shift_by_stylus_radius = false;
    set_values(*cycle, {{L"meas_axis_3d", 1}});
    restart();
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines()[1], "N G65 P9703 Z10. M3.");
}

TEST_F(BlumPoint, InspectionWritesTheTolerancesBranchByAxisDirectionAndKindThenTheResults)
{
    const auto cycle = inspection();
    set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"meas_height", -5.0}, {L"meas_axis_3d", 1},
                        {L"meas_direction", -1}, {L"safety_distance", 2.0}, {L"clearance_height", 10.0},
                        {L"position_tolerance", 0.2}, {L"validation_upper_tolerance", 0.05},
                        {L"validation_lower_tolerance", -0.05}, {L"tool_adjust_offset_number", 12}});
    cycle->position_tolerance->enabled = true;
    cycle->set_measurement_result_enabled(L"coordinate_actual", true);
    cycle->find_measurement_result(L"coordinate_actual")->value = L"#601";
    cycle->validation = iso_test::block_with({{0, 1}});

    // Not expanded: no branch.
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N G65 P9703 X15. Y20. Z10. M1.", "N G65 P9703 Z-8. M3.",
                                                        "N G65 P9700 A1. X10. T0.2 M3.", "N G65 P9703 Z10. M2.",
                                                        "N #601 = #[#111+0] (ACTUAL: MEASURED COORDINATE)"}));

    cycle->validation_expanded = true;
    const struct {
        int axis, direction;
        const char* scrap;
        const char* remachining;
    } rows[] = {{1, -1, "N IF [#[#111+3]LT-0.05] GOTO 1999000", "N IF [#[#111+3]GT0.05] GOTO 1999001"},
                {2, 1, "N IF [#[#111+4]GT0.05] GOTO 1999000", "N IF [#[#111+4]LT-0.05] GOTO 1999001"},
                {3, -1, "N IF [#[#111+5]LT-0.05] GOTO 1999000", "N IF [#[#111+5]GT0.05] GOTO 1999001"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis);
        set_values(*cycle, {{L"meas_axis_3d", row.axis}, {L"meas_direction", row.direction}});
        restart();
        ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
        const std::vector<std::string> lines = record_lines();
        ASSERT_GT(lines.size(), 7u);
        EXPECT_EQ(lines[4], row.scrap);
        EXPECT_EQ(lines[5], row.remachining);
        EXPECT_EQ(lines[6], "N GOTO 1999002");
        EXPECT_EQ(lines.back(), "N #601 = #[#111+" + std::to_string(row.axis - 1) + "] (ACTUAL: MEASURED COORDINATE)");
    }

    // The branch needs some action that is not Continue.
    cycle->validation = iso_test::block_with({});
    restart();
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines().size(), 5u);

    // Okuma's own branch with the VC variables.
    const auto okuma = attach(L"okuma_blum");
    const auto on_okuma = working<measure_point>(okuma, L"blum_point_inspection");
    set_values(*on_okuma, {{L"meas_axis_3d", 2}, {L"meas_direction", 1}, {L"validation_upper_tolerance", 0.05},
                           {L"validation_lower_tolerance", -0.05}, {L"clearance_height", 10.0}});
    on_okuma->validation = iso_test::block_with({{0, 1}});
    on_okuma->validation_expanded = true;
    restart();
    ASSERT_TRUE(on_okuma->on_output_after_coordinates(writer(), false, false));
    const std::vector<std::string> lines = record_lines();
    const auto has = [&lines](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&part](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("[VC[VC111+4]GT0.05]"));
    EXPECT_TRUE(has("[VC[VC111+4]LT-0.05]"));
    EXPECT_EQ(lines[2], "N CALL O9700 PA=1 PY=0. PM=3");
}

TEST_F(BlumPoint, FeatureToFeatureAgainstTheCyclePostedBeforeButNeverChained)
{
    const auto reference = datum();
    set_values(*reference, {{L"x_axis", 0.0}, {L"y_axis", 0.0}, {L"meas_height", 0.0}});
    const auto cycle = datum();
    set_values(*cycle, {{L"x_axis", 3.0}, {L"y_axis", 4.0}, {L"meas_height", 0.0}, {L"clearance_height", 10.0},
                        {L"meas_axis_3d", 1}, {L"feature_to_feature_mode", 7}});
    utility::vector_3d position;
    EXPECT_TRUE(cycle->on_enabled_feature_to_feature(&position));
    EXPECT_TRUE(position == utility::vector_3d(3.0, 4.0, 0.0));
    EXPECT_FALSE(reference->on_enabled_feature_to_feature());

    set_values(*cycle, {{L"safety_distance", 2.0}, {L"work_offset", 1}});
    cycle->set_measurement_result_enabled(L"ftf_x_error", true);
    cycle->find_measurement_result(L"ftf_x_error")->value = L"#700";
    const std::vector<std::string> alone = {"N G65 P9703 X8. Y4. Z10. M1.", "N G65 P9703 Z-3. M3.",
                                            "N G65 P9700 A1. X3. W54. M3.", "N G65 P9703 Z10. M2."};
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines(), alone);  // nothing posted before

    cycle->reference_cycle = reference;
    restart();
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N G65 P9703 X8. Y4. Z10. M1.", "N G65 P9703 Z-3. M3.",
                                                        "N G65 P9700 A1. X3. W54. D5. M3.", "N G65 P9703 Z10. M2.",
                                                        // the built-in English text of the label
                                                        "N #700 = #[#137+12] (FEATURE TO FEATURE DEVIATION: X)"}));

    set_values(*reference, {{L"feature_to_feature_mode", 6}});
    restart();
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines(), alone);
}

}  // namespace
}  // namespace blum_test
