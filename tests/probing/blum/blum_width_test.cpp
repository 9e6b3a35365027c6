/*
 * Takes the Blum width cycle through its working life: creation by key, a picked ridge, edited
 * parameters, validation, the toolpath, preparation for the tool plane and the final macro calls.
 * Four keys combine outside or inside (web or pocket) with inspection or datum, and tables of rows
 * run the same checks over several of them. The tests share the fixture's controller, writer and
 * settings, so a test that changes the units or the macro version sets them back, and a second
 * output within a test comes after a restart().
 */
#include "tests/probing/blum/blum_fixture.h"

#include "probing/geometry/ridge.h"
#include "probing/extensions/blum/cycles/measure_width.h"

#include <gtest/gtest.h>
#include <torvane/document.h>

namespace blum_test {
namespace {

using probing::third_party::blum::cycles::measure_width;

class BlumWidth : public BlumCycleFixture {
protected:
    // gtest calls just this override, so the base SetUp has to be called by hand; it comes before
    // attach() so that the controller joins a prepared fixture.
    void SetUp() override
    {
        BlumCycleFixture::SetUp();
        controller = attach(L"fanuc_blum");
    }

    // Bound to the Fanuc controller from SetUp; the Okuma part of the last test calls working()
    // directly because it needs another one.
    std::shared_ptr<measure_width> make(const wchar_t* key) { return working<measure_width>(controller, key); }

    // Two sides at Z 0, `gap` apart, running along Y (vertical) or along X.
    static std::shared_ptr<probing::geometry::ridge> ridge(bool along_y, double gap)
    {
        // Sets nothing but the actual coordinates of the end points, so the expectations on a
        // picked ridge rest on these.
        const auto side = [](double ax, double ay, double bx, double by) {
            probing::geometry::point a, b;
            a.actual = {ax, ay, 0};
            b.actual = {bx, by, 0};
            return probing::geometry::line(a, b);
        };
        auto r = std::make_shared<probing::geometry::ridge>();
        if (along_y) {
            // With a gap of 30 the sides lie at X 10 and X 40 and run from Y 0 to Y 40, which puts
            // the middle of the centre line at X 25, Y 20.
            r->line_1 = side(10, 0, 10, 40);
            r->line_2 = side(10 + gap, 0, 10 + gap, 40);
        } else {
            r->line_1 = side(0, 10, 40, 10);
            r->line_2 = side(0, 10 + gap, 40, 10 + gap);
        }
        // Centre line and width are derived from the two sides, so both calls have to come after
        // line_1 and line_2 are set.
        r->compute_center_line();
        r->compute_width();
        return r;
    }

    iso_test::controller_ptr controller;
};

// Lists the seven parameters the four variants have in common, each as key, image and text joined
// by '|'. Web or pocket changes nothing but the images of the first three. The order counts,
// because the caller compares whole vectors.
std::vector<std::string> common_parameters(bool web)
{
    const std::string side = web ? "web" : "pocket";
    return {"x_axis|generic_" + side + "_x1_image|generic_point_x_text",
            "y_axis|generic_" + side + "_y1_image|generic_point_y_text",
            "width|generic_" + side + "_width_image|generic_width_text",
            "meas_axis_2d|generic_measuring_axis_xy_generic_image|generic_measuring_axis_xy_text",
            "meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
            "safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
            "clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text"};
}

TEST_F(BlumWidth, ParametersResultsAndFlagsByCategoryAndVariant)
{
    // Appended to the seven common entries, this makes twelve parameters for an inspection cycle;
    // the datum tail below makes nine.
    const std::vector<std::string> inspection_tail = {
        "tolerance_type|generic_tolerance_type_image|generic_tolerance_type_text",
        "measurement_tolerance|generic_tolerance_image|generic_tolerance_text",
        "tool_adjust_offset_number|generic_tool_number_image|generic_tool_number_text",
        "validation_upper_tolerance|generic_tolerance_upper_image|generic_tolerance_upper_text",
        "validation_lower_tolerance|generic_tolerance_lower_image|generic_tolerance_lower_text"};
    const std::vector<std::string> datum_tail = {
        "work_offset|generic_workoffset_generic_image|generic_workoffset_text",
        "datum_setpoint|generic_datum_setpoint_generic_image|generic_datum_setpoint_text"};
    // Coordinate and width rows alternate, and the number of a width row is 15 above that of the
    // coordinate row before it: 0 and 15, 1 and 16, 2 and 17.
    const std::vector<std::string> results = {"0 coordinate_setpoint Nominal: Measured coordinate",
                                              "15 width_setpoint Nominal: Width",
                                              "1 coordinate_actual Actual: Measured coordinate",
                                              "16 width_actual Actual: Width",
                                              "2 coordinate_deviation Deviation: Measured coordinate",
                                              "17 width_deviation Deviation: Width"};
    // The picture follows the web flag alone (2025 or 2024), while the number differs for each of
    // the four keys.
    const struct {
        const wchar_t* key;
        bool web, inspection;
        int number, picture;
        const wchar_t* full_name;
    } rows[] = {{L"blum_width_outside_inspection", true, true, 10017, 2025, L"Measurement: Width Outside"},
                {L"blum_width_inside_inspection", false, true, 10016, 2024, L"Measurement: Width Inside"},
                {L"blum_width_outside_datum", true, false, 10006, 2025, L"Work offset: Width Outside"},
                {L"blum_width_inside_datum", false, false, 10005, 2024, L"Work offset: Width Inside"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        const auto cycle = make(row.key);
        ASSERT_TRUE(cycle);
        std::vector<std::string> expected = common_parameters(row.web);
        const auto& tail = row.inspection ? inspection_tail : datum_tail;
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(keys_and_help(*cycle), expected);
        EXPECT_EQ(result_rows(*cycle), row.inspection ? results : std::vector<std::string>{});
        EXPECT_EQ(cycle->id, row.key);
        EXPECT_EQ(cycle->number, row.number);
        EXPECT_EQ(cycle->picture_id_, row.picture);
        EXPECT_EQ(cycle->full_name(), row.full_name);
        EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
        EXPECT_EQ(cycle->results_shown, row.inspection);
        EXPECT_EQ(cycle->validation_shown, row.inspection);
        // The two pointers exclude each other: work_offset is null in an inspection cycle and
        // tool_adjust_offset_number is null in a datum cycle, so code that serves both has to test
        // them before use.
        EXPECT_EQ(static_cast<bool>(cycle->work_offset), !row.inspection);
        EXPECT_EQ(static_cast<bool>(cycle->tool_adjust_offset_number), row.inspection);
        EXPECT_FALSE(cycle->safety_distance->enabled);  // switchable, off
        for (const auto& result : cycle->measurement_results)
            EXPECT_FALSE(result->enabled);
        // The cast proves that the new instance is still a width cycle, and its id that it is the
        // same one of the four variants.
        const auto copy = std::dynamic_pointer_cast<measure_width>(cycle->create_instance());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->id, row.key);
    }
}

TEST_F(BlumWidth, PickedRidgeSetsCentreHeightsWidthAndTheAxisAcrossOnlyWhenNew)
{
    const auto cycle = make(L"blum_width_outside_inspection");
    // The clearance height starts 55 above the measuring height, 50 - (-5). The pick moves the
    // measuring height to the ridge's Z 0 and keeps that distance, so the clearance height becomes
    // 55.
    set_values(*cycle, {{L"meas_height", -5.0}, {L"clearance_height", 50.0}});
    cycle->set_geometry(ridge(true, 30.0));
    // With true the measuring axis is taken from the direction of the sides; with false, further
    // down, it is left alone.
    cycle->on_geometry_updated(true);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis"), 25.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"y_axis"), 20.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"meas_height"), 0.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"clearance_height"), 55.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"width"), 30.0);
    EXPECT_EQ(cycle->meas_axis_2d->value, variant(1));  // along Y: measured along X

    // Stands for an axis chosen after the pick: refreshing the same ridge must not overwrite the 2
    // with the 1 that its direction would give.
    set_values(*cycle, {{L"meas_axis_2d", 2}});
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->meas_axis_2d->value, variant(2));

    // The sides now run along X at Y 10 and Y 22, so the width is 12 and is measured along Y, axis
    // 2.
    cycle->set_geometry(ridge(false, 12.0));
    cycle->on_geometry_updated(true);
    EXPECT_EQ(cycle->meas_axis_2d->value, variant(2));
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"width"), 12.0);

    // Edits move the ridge: the width becomes relative, the height moves the centre line.
    set_values(*cycle, {{L"width", 14.0}, {L"meas_height", -3.0}});
    // The values are set first and the hooks called afterwards, since the hooks carry the current
    // parameter values over to the ridge.
    cycle->on_parameter_input(19, L"width");
    cycle->on_parameter_input(14, L"meas_height");
    const auto picked = probing::geometry::as_ridge(cycle->geometry());
    // The picked width stays 12 and the edit is held as the difference, 14 - 12 = 2, so the two
    // can still be told apart.
    EXPECT_DOUBLE_EQ(picked->width_actual, 12.0);
    EXPECT_DOUBLE_EQ(picked->width_relative, 2.0);
    EXPECT_DOUBLE_EQ(picked->center.mid_z(), -3.0);
}

TEST_F(BlumWidth, ToolListAndValidationHooksDriveTheToleranceParameters)
{
    const auto cycle = make(L"blum_width_inside_inspection");
    // The tool number has to be in place first, as the hook copies it into the parameter.
    cycle->tool_list_tool.tool_number = 12;
    cycle->on_tool_list_tool_selected(0);
    EXPECT_EQ(cycle->tool_adjust_offset_number->value, variant(12));
    // An edit of the offset number by hand breaks the tie to the selected tool. The test asks only
    // that the old 12 is gone, whatever takes its place.
    cycle->on_parameter_input(36, L"tool_adjust_offset_number");
    EXPECT_NE(cycle->tool_list_tool.tool_number, 12);

    // In each of the three stages the block is replaced before the hook runs and agrees with the
    // hook's arguments. A jump to an operation enables both tolerances and makes the tool offset
    // number automatic.
    cycle->validation = iso_test::block_with({{1, probing::cycle::goto_operation_action}});
    cycle->validation_expanded = true;
    cycle->on_validation_changed(1, probing::cycle::goto_operation_action);
    EXPECT_TRUE(cycle->validation_upper_tolerance->enabled);
    EXPECT_TRUE(cycle->validation_lower_tolerance->enabled);
    EXPECT_TRUE(cycle->tool_adjust_offset_number->automatic);

    // Another action takes the automatic flag away again; with an empty block, below, both
    // tolerances are disabled too.
    cycle->validation = iso_test::block_with({{1, 1}});
    cycle->on_validation_changed(1, 1);
    EXPECT_FALSE(cycle->tool_adjust_offset_number->automatic);
    cycle->validation = iso_test::block_with({});
    cycle->on_validation_changed(0, 0);
    EXPECT_FALSE(cycle->validation_upper_tolerance->enabled);
    EXPECT_FALSE(cycle->validation_lower_tolerance->enabled);
}

TEST_F(BlumWidth, ToolpathApproachBySafetyDistanceVariantAndUnits)
{
    // The safety distance has the value 2 in each row, so the flag alone decides whether it shapes
    // the approach. Only the pocket without it goes down first, and its approach of 9.8 stays just
    // under half the width of 20.
    const struct {
        const wchar_t* key;
        bool safety, metric;
        // Without the safety distance the web is approached from 10 mm, which in inch mode is 10 /
        // 25.4 = 0.3937.
        double approach;
        bool down, outside;
    } rows[] = {{L"blum_width_outside_datum", true, true, 5.0, false, true},
                {L"blum_width_inside_datum", true, true, 5.0, false, false},
                {L"blum_width_outside_datum", false, true, 10.0, false, true},
                {L"blum_width_outside_datum", false, false, 0.3937, false, true},
                {L"blum_width_inside_datum", false, true, 9.8, true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + (row.safety ? " safety" : "") + (row.metric ? " mm" : " inch"));
        // Set before the cycle is made, so that it is created and run in the same unit.
        host::settings().metric = row.metric;
        const auto cycle = make(row.key);
        set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"width", 20.0}, {L"meas_axis_2d", 2},
                            {L"meas_height", -5.0}, {L"safety_distance", 2.0}, {L"clearance_height", 20.0}});
        cycle->safety_distance->enabled = row.safety;
        toolpath path = builder();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        toolpath expected = builder();
        // Axis 2 becomes an angle of 90 degrees. The expected path comes from a direct call of
        // measure_ridge(), so the comparison covers the arguments the cycle passes and not the
        // moves made from them.
        ASSERT_TRUE(expected.measure_ridge({10, 20, -5}, 90.0, 20.0, 0.0, row.approach, 23.0, row.down, row.outside,
                                           true));
        expect_same_moves(path, expected);
    }
    host::settings().metric = true;

    const auto cycle = make(L"blum_width_outside_datum");
    // With both heights at -5 there is no room above the measuring height: the cycle has to refuse
    // and leave the path without a single entity.
    set_values(*cycle, {{L"meas_height", -5.0}, {L"clearance_height", -5.0}});
    toolpath path = builder();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
}

TEST_F(BlumWidth, PreparationShiftsTurnsByQuarterTurnsAndRefusesOtherAngles)
{
    const auto cycle = make(L"blum_width_outside_datum");
    set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"meas_axis_2d", 1}, {L"meas_height", -5.0},
                        {L"clearance_height", 20.0}});
    cycle->tool_plane_offset = {};
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis"), 10.0);

    // X goes from 10 to 20 and both heights drop by 2, from -5 to -7 and from 20 to 18. The
    // results are written back into the parameters, so the next call starts from them.
    cycle->tool_plane_offset = {10.0, 0.0, -2.0};
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"x_axis"), 20.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"y_axis"), 20.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"meas_height"), -7.0);
    EXPECT_DOUBLE_EQ(value_of(*cycle, L"clearance_height"), 18.0);

    // The offset is cleared, or it would be added a second time. The quarter turn takes (20, 20)
    // to (-20, 20) and the measuring axis from X to Y; EXPECT_NEAR allows for the rounding of a
    // rotation.
    cycle->tool_plane_offset = {};
    cycle->tool_plane_rotation = 90.0;
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_NEAR(value_of(*cycle, L"x_axis"), -20.0, 1e-9);
    EXPECT_NEAR(value_of(*cycle, L"y_axis"), 20.0, 1e-9);
    EXPECT_EQ(cycle->meas_axis_2d->value, variant(2));
    // The refusal names Y because the turn above has left the measuring axis at 2.
    expect_plane_refusal(*cycle, L"its width along Y off the machine's axes");
}

TEST_F(BlumWidth, OutputWithAndWithoutTheSafetyDistance)
{
    const auto web = make(L"blum_width_outside_inspection");
    set_values(*web, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"width", 30.0}, {L"meas_axis_2d", 1},
                      {L"meas_height", -5.0}, {L"safety_distance", 2.0}, {L"clearance_height", 20.0},
                      {L"tolerance_type", 1}, {L"measurement_tolerance", 0.1}, {L"tool_adjust_offset_number", 12}});
    // With the safety distance on, one macro call covers descent and measurement: Z-8 and R2 stand
    // in the P9700 block, between the move at clearance height and the retract.
    web->safety_distance->enabled = true;
    web->measurement_tolerance->enabled = true;
    web->tool_adjust_offset_number->enabled = true;
    ASSERT_TRUE(web->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines(),
              (std::vector<std::string>{"N G65 P9703 X10. Y20. Z20. M1.", "N G65 P9700 A1. S30. X1. Z-8. R2. T0.1 E12. M3.",
                                        "N G65 P9703 Z20. M2."}));

    const auto pocket = make(L"blum_width_inside_inspection");
    // The safety distance has a value here but is not switched on, so the first output carries no
    // R and the descent to Z-8 becomes a block of its own.
    set_values(*pocket, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"width", 20.0}, {L"meas_axis_2d", 2},
                         {L"meas_height", -5.0}, {L"safety_distance", 2.0}, {L"clearance_height", 20.0},
                         {L"tolerance_type", -1}, {L"measurement_tolerance", 0.1}});
    pocket->measurement_tolerance->enabled = true;
    restart();
    ASSERT_TRUE(pocket->on_output_after_coordinates(writer(), false, false));
    EXPECT_EQ(record_lines(), (std::vector<std::string>{"N G65 P9703 X10. Y20. Z20. M1.", "N G65 P9703 Z-8. M3.",
                                                        "N G65 P9700 A1. S20. Y1. T-0.1 M3.", "N G65 P9703 Z20. M2."}));
    pocket->safety_distance->enabled = true;
    restart();
    ASSERT_TRUE(pocket->on_output_after_coordinates(writer(), false, false));
    // Compared with the web, R is negative for the pocket; T is negative in both pocket outputs
    // because the tolerance type is -1.
    EXPECT_EQ(record_lines()[1], "N G65 P9700 A1. S20. Y1. Z-8. R-2. T-0.1 M3.");
}

TEST_F(BlumWidth, ToleranceConditionsByVariantTypeAxisAndMacroVersionThenResults)
{
    // Type 1 tests the value at offset 7 for either axis; type -1 tests offset 3 for axis 1 and
    // offset 4 for axis 2. The comparisons depend on the variant: falling below the lower limit
    // scraps a web, which cannot get material back, while exceeding the upper limit scraps a
    // pocket.
    const struct {
        const wchar_t* key;
        int type, axis, version;
        const char* scrap;
        const char* remachining;
        const char* actual;
    } rows[] = {
        {L"blum_width_outside_inspection", 1, 1, 0, "[#[#111+7]LT-0.05]", "[#[#111+7]GT0.05]", "#[#111+6]"},
        {L"blum_width_inside_inspection", 1, 2, 0, "[#[#111+7]GT0.05]", "[#[#111+7]LT-0.05]", "#[#111+6]"},
        {L"blum_width_outside_inspection", -1, 1, 0, "[#[#111+3]LT-0.05]", "[#[#111+3]GT0.05]", "#[#111+6]"},
        {L"blum_width_inside_inspection", -1, 2, 0, "[#[#111+4]GT0.05]", "[#[#111+4]LT-0.05]", "#[#111+6]"},
        {L"blum_width_outside_inspection", 1, 2, 2008, "[#[#111+7]LT-0.05]", "[#[#111+7]GT0.05]", "#106"},
        {L"blum_width_outside_inspection", -1, 2, 2008, "[#[#111+4]LT-0.05]", "[#[#111+4]GT0.05]", "#106"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.type) + " " + std::to_string(row.axis));
        // Version 2008 changes where the actual width is read, #106 in place of #[#111+6]; the
        // addresses tested by the branch stay the same.
        settings().post.macro_version = row.version == 2008 ? L"2008" : L"";
        const auto cycle = make(row.key);
        set_values(*cycle, {{L"x_axis", 10.0}, {L"y_axis", 20.0}, {L"width", 20.0}, {L"meas_axis_2d", row.axis},
                            {L"meas_height", -5.0}, {L"clearance_height", 20.0}, {L"tolerance_type", row.type},
                            {L"validation_upper_tolerance", 0.05}, {L"validation_lower_tolerance", -0.05}});
        // Keeps the measurement of a pocket at three lines, as for a web, so that the branch is
        // found at index 3 in each row.
        cycle->safety_distance->enabled = true;
        use_validation(*cycle);
        // Ticks one result and gives it a variable; its assignment then has to be the last line of
        // the output.
        tick_result(*cycle, L"width_actual", L"#601");
        restart();
        ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
        const std::vector<std::string> lines = record_lines();
        expect_branch(lines, 3, row.scrap, row.remachining);
        EXPECT_EQ(lines.back(), std::string("N #601 = ") + row.actual + " (ACTUAL: WIDTH)");
    }
    settings().post.macro_version = L"";

    // Okuma's branch tests the VC variables.
    const auto okuma = attach(L"okuma_blum");
    const auto on_okuma = working<measure_width>(okuma, L"blum_width_outside_inspection");
    set_values(*on_okuma, {{L"meas_axis_2d", 1}, {L"clearance_height", 20.0}, {L"tolerance_type", 1},
                           {L"validation_upper_tolerance", 0.05}, {L"validation_lower_tolerance", -0.05}});
    use_validation(*on_okuma);
    restart();
    ASSERT_TRUE(on_okuma->on_output_after_coordinates(writer(), false, false));
    std::string all;
    // The output is searched as one text, so the test fixes the two conditions but not the lines
    // they stand on.
    for (const auto& l : record_lines())
        all += l + "\n";
    EXPECT_NE(all.find("[VC[VC111+7]LT-0.05]"), std::string::npos) << all;
    EXPECT_NE(all.find("[VC[VC111+7]GT0.05]"), std::string::npos) << all;
}

}  // namespace
}  // namespace blum_test
