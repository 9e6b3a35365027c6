/*
 * Takes the diameter cycle from its key and a picked circle through edits, toolpath and posted NC
 * lines. on_circle is the common start; it leaves X 10, Y 5, measuring height -3 and clearance 12,
 * and the expected moves and blocks are worked out from these. Toolpaths are compared with moves
 * built directly on the toolpath class, posted output with literal lines. output_of restarts the
 * writer before each run, so one test can post the same cycle several times after changing a
 * switch.
 */
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"

#include "tests/probing/heidenhain/touch_moves.h"

#include <cmath>

#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycles/measure_diameter.h"

namespace renishaw_diameter_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_diameter;
using diameter_ptr = std::shared_ptr<measure_diameter>;

// Builds the expected list_of rows that open the parameter list. In the last field m is mandatory
// and o optional, e enabled and - off, and a marks additional input. The safety distance is
// mandatory outside, but optional and off inside.
std::vector<std::wstring> first_rows(bool outside, bool detection)
{
    const std::wstring side = outside ? L"outside" : L"inside";
    std::vector<std::wstring> rows = {
        L"x_axis|IDB_TCH_O9814_" + side + L"_x_axis|O9814-" + side + L"-x-axis|me",
        L"y_axis|IDB_TCH_O9814_" + side + L"_y_axis|O9814-" + side + L"-y-axis|me",
        L"diameter|IDB_TCH_O9814_" + side + L"_diameter|O9814-" + side + L"-diameter|me",
        L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic|me",
        std::wstring(L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic|") +
            (outside ? L"me" : L"o-")};
    if (!outside)
        rows.push_back(L"fast_pre_positioning|||me");
    rows.push_back(L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic|me");
    // Detection cycles have neither overtravel nor print data, so these rows end at the clearance
    // height.
    if (detection)
        return rows;
    rows.push_back(L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic|o-");
    rows.push_back(L"print_data|IDB_TCH_print_data_generic|print-data-generic|me");
    return rows;
}

// The caller passes the state field because the same parameters are o-a in datum cycles and o- in
// inspection cycles. The zone value row, where present, is o- whatever the state.
std::vector<std::wstring> tolerance_rows(const std::wstring& state, bool with_zone_value)
{
    std::vector<std::wstring> rows = {
        L"diameter_upper_tolerance|IDB_TCH_width_upper_tolerance_limit_generic|upper-tolerance-limit-generic|" + state,
        L"tool_adjust_feedback|IDB_TCH_tool_adjustment_feedback_percent_generic|tool-adjustment-feedback-percent-generic|" +
            state,
        L"tool_tolerance_zone|IDB_TCH_tool_adjustment_tolerance_zone_generic|tool-adjustment-tolerance-zone-generic|" +
            state};
    if (with_zone_value)
        rows.push_back(L"tool_tolerance_zone_value|IDB_TCH_tool_adjustment_tolerance_zone_generic|"
                       L"tool-adjustment-tolerance-zone-generic-value|o-");
    rows.push_back(L"dimension_tolerance|IDB_TCH_width_dimension_tolerance_generic|width-dimension-tolerance-generic|" +
                   state);
    rows.push_back(L"center_tolerance|IDB_TCH_true_position_tolerance_generic|true-position-tolerance-generic|" + state);
    rows.push_back(L"tool_adjust_offset_number|IDB_TCH_tool_offset_number_to_be_updated_generic|"
                   L"tool-offset-number-to-be-updated-generic|" +
                   state);
    return rows;
}

// Result ids in the order the cycle holds them, which is not sorted. All six variants below are
// expected to offer this same list.
const std::vector<int> all_results = {3,  6,  15, 4,  7,  16, 5,  8,  17, 42, 44, 46, 47, 56,
                                      61, 57, 62, 58, 63, 59, 64, 60, 65, 66, 67, 68, 69};

class RenishawDiameter : public RenishawCycleFixture {
protected:
    // Makes a new circle on each call, so edits in one table row do not reach the next. The actual
    // values given here are the base from which later edits count as relative values.
    static std::shared_ptr<probing::geometry::circle> picked_circle()
    {
        auto circle = std::make_shared<probing::geometry::circle>();
        circle->center.set_actual({10.0, 5.0, -3.0});
        circle->diameter_actual = 20.0;
        return circle;
    }

    // The cycle on the picked circle: X 10, Y 5, diameter 20, measuring height -3 (Zm -6 with
    // the probe radius 3), clearance 12.
    diameter_ptr on_circle(const std::wstring& key, const std::wstring& control = L"fanuc_renishaw")
    {
        // The start heights -5 and 10 are set before the circle, so that the pick has a gap of 15
        // to keep: the measuring height becomes -3 and the clearance -3 + 15 = 12.
        auto cycle = make<measure_diameter>(key, control);
        set(cycle->clearance_height, 10.0);
        set(cycle->meas_height, -5.0);
        cycle->set_geometry(picked_circle());
        cycle->on_geometry_updated(true);
        // Inspection and detection variants have no work offset. In a datum call the 1 set here
        // appears as S1.
        if (cycle->work_offset)
            set(cycle->work_offset, 1);
        return cycle;
    }
};

TEST_F(RenishawDiameter, ParameterListsResultsAndSectionsByCategoryAndVariant)
{
    const std::wstring alarm = L"alarm|||me";
    const std::vector<std::wstring> datum_rows = {
        L"work_offset|IDB_TCH_workoffset_generic|workoffset-generic|me",
        L"datum_setpoint_x|IDB_TCH_datum_setpoint_x_generic|datum-setpoint-x-generic|o-",
        L"datum_setpoint_y|IDB_TCH_datum_setpoint_y_generic|datum-setpoint-y-generic|o-", mode_row};
    // The four flags are the expected values of the shown switches. Datum cycles show results,
    // inspection adds the tool list and validation, and detection shows its own section in place
    // of those three.
    const struct {
        const wchar_t* key;
        std::vector<std::wstring> list;
        bool tool_list;
        bool validation;
        bool results;
        bool detection;
    } rows[] = {
        {L"renishaw_diameter_inside_datum",
         first_rows(false, false) +
             datum_rows +
             tolerance_rows(L"o-a", false) + f2f_rows,
         false, false, true, false},
        {L"renishaw_diameter_outside_datum",
         first_rows(true, false) +
             datum_rows +
             tolerance_rows(L"o-a", false) + f2f_rows,
         false, false, true, false},
        {L"renishaw_diameter_inside_inspection",
         first_rows(false, false) + tolerance_rows(L"o-", true) +
             std::vector<std::wstring>{mode_row, L"custom_tool_number|||o-a", L"custom_if_then_variable|||o-a"} +
             f2f_rows,
         true, true, true, false},
        {L"renishaw_diameter_outside_inspection",
         first_rows(true, false) + tolerance_rows(L"o-", true) +
             std::vector<std::wstring>{mode_row, L"custom_tool_number|||o-a", L"custom_if_then_variable|||o-a"} +
             f2f_rows,
         true, true, true, false},
        {L"renishaw_diameter_inside_detection", first_rows(false, true) + std::vector<std::wstring>{alarm}, false,
         false, false, true},
        {L"renishaw_diameter_outside_detection", first_rows(true, true) + std::vector<std::wstring>{alarm}, false,
         false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        auto cycle = make<measure_diameter>(row.key);
        ASSERT_TRUE(cycle);
        EXPECT_EQ(list_of(*cycle), row.list);
        EXPECT_EQ(result_ids(*cycle), all_results);
        EXPECT_EQ(cycle->tool_list_shown, row.tool_list);
        EXPECT_EQ(cycle->validation_shown, row.validation);
        EXPECT_EQ(cycle->results_shown, row.results);
        EXPECT_EQ(cycle->detection_shown, row.detection);
        EXPECT_TRUE(cycle->goto_option_shown);
        EXPECT_TRUE(cycle->offers_suppress_probe);
        EXPECT_TRUE(cycle->uses_plane);
        EXPECT_TRUE(cycle->output_after_coordinates);
        for (const auto& result : cycle->measurement_results)
            EXPECT_FALSE(result->enabled);
    }
}

TEST_F(RenishawDiameter, TheAlarmOfDetectionByController)
{
    const auto options = [](const measure_diameter& cycle) {
        std::vector<std::wstring> names;
        for (const auto& option : cycle.alarm->options)
            names.push_back(option.name);
        return names;
    };
    // The haas control has no Alarm M2, so its list is one shorter than on fanuc_renishaw, the
    // default control of make.
    EXPECT_EQ(options(*make<measure_diameter>(L"renishaw_diameter_inside_detection", L"haas_renishaw")),
              (std::vector<std::wstring>{L"No Alarm", L"Alarm M1"}));
    EXPECT_EQ(options(*make<measure_diameter>(L"renishaw_diameter_outside_detection")),
              (std::vector<std::wstring>{L"No Alarm", L"Alarm M1", L"Alarm M2"}));
}

TEST_F(RenishawDiameter, PickedCircleSetsThePositionAndKeepsTheClearanceAbove)
{
    auto cycle = on_circle(L"renishaw_diameter_inside_inspection");
    EXPECT_EQ(cycle->x_axis->value, variant(10.0));
    EXPECT_EQ(cycle->y_axis->value, variant(5.0));
    EXPECT_EQ(cycle->meas_height->value, variant(-3.0));
    EXPECT_EQ(cycle->clearance_height->value, variant(12.0));
    EXPECT_EQ(cycle->diameter->value, variant(20.0));
    // The value from before the pick stays readable. The measuring height rose by 2, and the
    // clearance rose by the same 2, from 10 to 12.
    EXPECT_EQ(cycle->meas_height->previous_value, variant(-5.0));
}

TEST_F(RenishawDiameter, EditsGoBackIntoTheCircle)
{
    auto cycle = on_circle(L"renishaw_diameter_outside_datum");
    const auto circle = probing::geometry::as_circle(cycle->geometry());
    set(cycle->x_axis, 12.0);
    // set changes only the parameter; this call carries the change into the circle. The expected
    // values are offsets from the pick: 12 - 10 = 2, 4 - 5 = -1, -4 - (-3) = -1 and 21 - 20 = 1.
    cycle->on_parameter_input(30, L"x_axis");
    set(cycle->y_axis, 4.0);
    cycle->on_parameter_input(31, L"y_axis");
    set(cycle->meas_height, -4.0);
    cycle->on_parameter_input(12, L"meas_height");
    set(cycle->diameter, 21.0);
    cycle->on_parameter_input(47, L"diameter");
    EXPECT_DOUBLE_EQ(circle->center.relative.x(), 2.0);
    EXPECT_DOUBLE_EQ(circle->center.relative.y(), -1.0);
    EXPECT_DOUBLE_EQ(circle->center.relative.z(), -1.0);
    EXPECT_DOUBLE_EQ(circle->diameter_relative, 1.0);

    set(cycle->x_axis, 9.0);
    set(cycle->diameter, 18.0);
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(circle->center_x(), 9.0);
    EXPECT_DOUBLE_EQ(circle->diameter(), 18.0);
}

TEST_F(RenishawDiameter, AutomaticWorkOffsetOnAPlaneWithoutOneBecomesG54)
{
    // Plane 3 exists but has no work offset number, so an automatic offset of -1 finds nothing to
    // take from it.
    set_planes_with_work_offsets({{3, -1}});
    auto cycle = make<measure_diameter>(L"renishaw_diameter_inside_datum");
    cycle->plane_id_ = 3;
    set(cycle->work_offset, -1);
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->work_offset->value.to_int(), 1);
    EXPECT_EQ(win32::message_boxes().size(), 1u);
}

TEST_F(RenishawDiameter, ToolpathsAreTheBuildersFourTouches)
{
    // With a safety distance the approach is 5 plus the probe radius 3, so 8. An inside diameter
    // without one uses 0.49 * 20 = 9.8, just short of the radius 10. Pre-positioning is expected
    // inside when the safety distance is off or fast is 1.
    const struct {
        const wchar_t* key;
        bool safety_on;
        int fast;
        double approach;
        bool pre_position;
    } rows[] = {
        {L"renishaw_diameter_inside_inspection", false, 0, 0.49 * 20.0, true},
        {L"renishaw_diameter_inside_inspection", true, 1, 5.0 + 3.0, true},
        {L"renishaw_diameter_inside_inspection", true, 0, 5.0 + 3.0, false},
        {L"renishaw_diameter_outside_inspection", false, 0, 5.0 + 3.0, false},
        {L"renishaw_diameter_outside_datum", true, 0, 5.0 + 3.0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.approach));
        auto cycle = on_circle(row.key);
        set(cycle->safety_distance, 5.0);
        cycle->safety_distance->enabled = row.safety_on;
        // The parameter is null for an outside diameter, so it must be checked before use; the
        // same null gives the outside flag below.
        if (cycle->fast_pre_positioning)
            set(cycle->fast_pre_positioning, row.fast);
        const bool outside = cycle->fast_pre_positioning == nullptr;
        toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
        EXPECT_TRUE(cycle->on_generate_toolpath(path));
        toolpath::positions none;
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
                                               // Centre and diameter come from the pick, and 15 is
                                               // the clearance 12 less the measuring height -3.
                                               return t.measure_circle_with_points(
                                                   {10, 5, -3}, 20, {-90, 90, 180, 0}, row.approach, 15,
                                                   row.pre_position, outside, true, false, false, none);
                                           }));
    }
}

TEST_F(RenishawDiameter, DetectionStoresTheRecordedPoints)
{
    auto cycle = on_circle(L"renishaw_diameter_outside_detection");
    set(cycle->safety_distance, 5.0);
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    EXPECT_TRUE(cycle->on_generate_toolpath(path));
    toolpath::positions expected;
    heidenhain_test::expected_moves([&](toolpath& t) {
        return t.measure_circle_with_points({10, 5, -3}, 20, {-90, 90, 180, 0}, 8, 15, false, true, true, false, true,
                                            expected);
    });
    const auto circle = probing::geometry::as_circle(cycle->geometry());
    // Without this check two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(circle->detection_points(), expected);
}

TEST_F(RenishawDiameter, NoToolpathWhenTheClearanceIsNotAboveTheMeasuringHeight)
{
    auto cycle = on_circle(L"renishaw_diameter_inside_detection");
    const auto circle = probing::geometry::as_circle(cycle->geometry());
    // A point from before, to show that a refused toolpath leaves the stored detection points in
    // place.
    circle->set_detection_points({{{1, 2, 3}, 0}});
    set(cycle->clearance_height, -3.0);
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    // Equal heights, both -3, are already refused, and no move is added to the section.
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
    EXPECT_EQ(circle->detection_points().size(), 1u);
}

TEST_F(RenishawDiameter, OutputPlaneShiftsRotatesAndWarnsOffQuarterTurns)
{
    // The offset is added first and the sum is then rotated: (10, 5) becomes (11, 6), which 90
    // turns into (-6, 11) and -180 into (-11, -6). The zeros in the 45 row are not read, because
    // the box branch works out its own values.
    const struct {
        double rotation;
        double x;
        double y;
        bool box;
    } rows[] = {{45.0, 0.0, 0.0, true}, {90.0, -6.0, 11.0, false}, {-180.0, -11.0, -6.0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rotation);
        // The 45 row leaves a message box behind, which would fail the empty check of the rows
        // after it.
        win32::clear_message_boxes();
        auto cycle = on_circle(L"renishaw_diameter_inside_inspection");
        cycle->tool_plane_offset = utility::vector_3d(1.0, 1.0, 2.0);
        cycle->tool_plane_rotation = row.rotation;
        EXPECT_TRUE(cycle->on_prepare_output());
        // Heights take the offset but not the rotation: -3 + 2 = -1 and 12 + 2 = 14.
        EXPECT_EQ(cycle->meas_height->value, variant(-1.0));
        EXPECT_EQ(cycle->clearance_height->value, variant(14.0));
        if (row.box) {
            // c is both the sine and the cosine of 45 degrees, so X is (11 - 6)c, about 3.54, and
            // Y is (11 + 6)c, about 12.02.
            const double c = std::sqrt(0.5);
            EXPECT_NEAR(cycle->x_axis->value.to_double(), 11.0 * c - 6.0 * c, 1e-9);
            EXPECT_NEAR(cycle->y_axis->value.to_double(), 11.0 * c + 6.0 * c, 1e-9);
            ASSERT_EQ(win32::message_boxes().size(), 1u);
            EXPECT_EQ(win32::message_boxes()[0].text, L"Probe cycle movements were modified due to tool plane alignment.");
            EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
            EXPECT_EQ(win32::message_boxes()[0].owner, nullptr);
        } else {
            EXPECT_NEAR(cycle->x_axis->value.to_double(), row.x, 1e-9);
            EXPECT_NEAR(cycle->y_axis->value.to_double(), row.y, 1e-9);
            EXPECT_TRUE(win32::message_boxes().empty());
        }
    }
}

TEST_F(RenishawDiameter, PrepareTakesTheReMachiningTargetsDiameterOffset)
{
    auto cycle = on_circle(L"renishaw_diameter_inside_inspection");
    set(cycle->tool_adjust_offset_number, 4);
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(cycle->tool_adjust_offset_number->value, variant(4));
}

TEST_F(RenishawDiameter, MeasuringBlocksByVariantAndSwitches)
{
    // Z12. is the clearance, F2000. the transitioning feed of the test probe, and Z-6. below is
    // the measuring height -3 less the probe radius 3.
    const std::string position = "N G65 P9810 X10. Y5. Z12. F2000.";
    const std::string down = "N G65 P9810 Z-6.";
    const std::string retract = "N G65 P9810 Z12.";
    // An inside call without a safety distance moves down first and has neither Z nor R, whatever
    // fast is. With one, fast 0 puts Z and a negative R into the call, while fast 1 moves down
    // first and uses a positive R. Outside calls keep Z and a positive R even with the safety
    // switch off.
    const struct {
        const wchar_t* key;
        bool safety_on;
        int fast;
        lines expected;
    } rows[] = {
        {L"renishaw_diameter_inside_datum", false, 0, {position, down, "N G65 P9814 D20. S1.", retract}},
        {L"renishaw_diameter_inside_datum", false, 1, {position, down, "N G65 P9814 D20. S1.", retract}},
        {L"renishaw_diameter_inside_inspection", true, 0, {position, "N G65 P9814 D20. Z-6. R-5.", retract}},
        {L"renishaw_diameter_inside_inspection", true, 1, {position, down, "N G65 P9814 D20. R5.", retract}},
        {L"renishaw_diameter_outside_inspection", false, 0, {position, "N G65 P9814 D20. Z-6. R5.", retract}},
        {L"renishaw_diameter_outside_datum", true, 0, {position, "N G65 P9814 D20. Z-6. R5. S1.", retract}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.safety_on) + std::to_string(row.fast));
        auto cycle = on_circle(row.key);
        set(cycle->safety_distance, 5.0);
        cycle->safety_distance->enabled = row.safety_on;
        if (cycle->fast_pre_positioning)
            set(cycle->fast_pre_positioning, row.fast);
        EXPECT_EQ(output_of(*cycle), row.expected);
    }
}

TEST_F(RenishawDiameter, ActiveWordsInTheirOrderAndFormats)
{
    auto cycle = on_circle(L"renishaw_diameter_inside_inspection");
    switch_on(cycle->safety_distance, 5.0);
    switch_on(cycle->dimension_tolerance, 0.1);
    switch_on(cycle->center_tolerance, 0.2);
    switch_on(cycle->probe_overtravel, 3.0);
    switch_on(cycle->tool_adjust_offset_number, 12);
    switch_on(cycle->tool_adjust_feedback, 50.0);
    switch_on(cycle->diameter_upper_tolerance, 0.3);
    switch_on(cycle->tool_tolerance_zone, 0.05);
    set(cycle->print_data, 1);
    // The words come in a fixed order, not in the order of switching on. F0.5 is the feedback of
    // 50 percent divided by 100. The two true arguments add the P9832 line in front and the P9833
    // line at the end.
    EXPECT_EQ(output_of(*cycle, true, true),
              (lines{"N G65 P9832", "N G65 P9810 X10. Y5. Z12. F2000.",
                     "N G65 P9814 D20. Z-6. R-5. H0.1 M0.2 Q3. T12. F0.5 U0.3 V0.05 W1.", "N G65 P9810 Z12.",
                     "N G65 P9833"}));
    const auto all = records();
    EXPECT_EQ(all.front(), code(9750, "unknown"));
    EXPECT_EQ(all.back(), code(9753, "unknown"));

    // The custom tool number replaces T; print data 0 writes nothing.
    switch_on(cycle->custom_tool_number, std::wstring(L"T#520"));
    set(cycle->print_data, 0);
    // The earlier switches are still on, so only T and W differ. The call has moved to index 1
    // because this run has no probe-on line.
    EXPECT_EQ(output_of(*cycle)[1], "N G65 P9814 D20. Z-6. R-5. H0.1 M0.2 Q3. T#520 F0.5 U0.3 V0.05");
}

TEST_F(RenishawDiameter, OkumaCallsAndWords)
{
    auto cycle = on_circle(L"renishaw_diameter_outside_datum", L"okuma_renishaw");
    set(cycle->safety_distance, 5.0);
    switch_on(cycle->dimension_tolerance, 0.1);
    // Okuma writes the same words as PD=, PZ= and so on, and the work offset as PS=1, without the
    // decimal point that S1. has.
    EXPECT_EQ(output_of(*cycle)[1], "N CALL O9814 PD=20. PZ=-6. PR=5. PH=0.1 PS=1");
}

TEST_F(RenishawDiameter, DatumShiftTurnsWithTheOutputPlane)
{
    auto cycle = on_circle(L"renishaw_diameter_inside_datum");
    switch_on(cycle->datum_setpoint_x, 10.0);
    // At 90 a shift along X points along Y, so the setpoint 10 for X is posted as Y10. after the
    // four measuring lines. That block is incremental, hence the G90 that follows it.
    cycle->tool_plane_rotation = 90.0;
    const lines out = output_of(*cycle);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[4], "N G91 G10 L2 P1 Y10.");
    EXPECT_EQ(out[5], "N G90");
}

TEST_F(RenishawDiameter, ResultLinesFollowTheCall)
{
    auto cycle = on_circle(L"renishaw_diameter_inside_inspection");
    cycle->set_measurement_result_enabled(L"diameter_actual", true);
    // The result's value names the variable that receives the measurement, so it becomes the left
    // side of the posted line.
    cycle->find_measurement_result(L"diameter_actual")->value = L"#500";
    const lines out = output_of(*cycle);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[4], "N #500 = #138 (ACTUAL: DIAMETER)");
}

TEST_F(RenishawDiameter, ToleranceBranchOfABoreAndABoss)
{
    // Scrap is the deviation that cannot be cut back: a bore too large or a boss too small. The
    // comparisons therefore swap with the side, while scrap is still tested first. On haas the sub
    // name NGC reads #10193 where VS_MILL reads #193.
    const struct {
        const wchar_t* key;
        const wchar_t* control;
        int dialect_name;
        const char* scrap;
        const char* remachining;
    } rows[] = {
        {L"renishaw_diameter_inside_inspection", L"fanuc_renishaw", -1, "[#143 GT 0.05]", "[#143 LT -0.05]"},
        {L"renishaw_diameter_outside_inspection", L"fanuc_renishaw", -1, "[#143 LT -0.05]", "[#143 GT 0.05]"},
        {L"renishaw_diameter_inside_inspection", L"haas_renishaw", 0, "[#10193 GT 0.05]", "[#10193 LT -0.05]"},
        {L"renishaw_diameter_inside_inspection", L"haas_renishaw", 1, "[#193 GT 0.05]", "[#193 LT -0.05]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + utility::to_utf8(row.control));
        // This has to be in place before the cycle is made and posted. The -1 of the fanuc rows
        // selects VS_MILL as well.
        settings().post.control_sub_name = row.dialect_name == 0 ? L"NGC" : L"VS_MILL";
        auto cycle = on_circle(row.key, row.control);
        switch_on(cycle->safety_distance, 5.0);
        set(cycle->tool_tolerance_zone_value, 0.05);  // switched off: read all the same
        cycle->validation.entries[0].action = 1;
        const lines out = output_of(*cycle);
        ASSERT_GE(out.size(), 3u);
        // The first three lines are positioning, call and retract. M00 stands under SCRAP alone
        // because only entry 0 was given an action; the other sections go straight on to the
        // continue label.
        EXPECT_EQ(lines(out.begin() + 3, out.end()),
                  (lines{"N IF " + std::string(row.scrap) + " GOTO 1999000",
                         "N IF " + std::string(row.remachining) + " GOTO 1999001", "N GOTO 1999002",
                         "N1999000 (SCRAP)", "N M00", "N GOTO 1999003", "N1999001 (RE-MACHINING)", "N GOTO 1999003",
                         "N1999002 (WITHIN TOLERANCE)", "N GOTO 1999003", "N1999003 (CONTINUE)"}));
    }
}

TEST_F(RenishawDiameter, CustomIfThenVariableAndInactiveBlocks)
{
    auto cycle = on_circle(L"renishaw_diameter_inside_inspection");
    set(cycle->safety_distance, 5.0);
    set(cycle->tool_tolerance_zone_value, 0.05);
    switch_on(cycle->custom_if_then_variable, std::wstring(L"#600"));
    // An action on the second entry alone is enough to bring both comparisons into the output.
    cycle->validation.entries[1].action = 4;
    lines out = output_of(*cycle);
    ASSERT_GE(out.size(), 5u);
    EXPECT_EQ(out[4], "N IF [#600 GT 0.05] GOTO 1999000");
    EXPECT_EQ(out[5], "N IF [#600 LT -0.05] GOTO 1999001");

    // There are two separate ways to lose the branch: validation inactive, or active with no entry
    // holding an action. Either leaves just the four measuring lines.
    cycle->validation.active = false;
    EXPECT_EQ(output_of(*cycle).size(), 4u);
    cycle->validation.active = true;
    cycle->validation.entries[1].action = 0;
    EXPECT_EQ(output_of(*cycle).size(), 4u);
}

TEST_F(RenishawDiameter, DetectionReplaysThePointsWithTheAlarmAndBranch)
{
    auto cycle = on_circle(L"renishaw_diameter_inside_detection");
    const auto circle = probing::geometry::as_circle(cycle->geometry());
    // Points marked 0 are the touches: they carry the alarm word and are followed by a branch. The
    // one marked 1 is a plain move, and the one marked 2 is not posted. The X offset of 1 is added
    // on output, so X 10, 1 and 10 become 11, 2 and 11.
    circle->set_detection_points({{{10, 5, 12}, 1}, {{1, 5, -6}, 0}, {{10, 5, 0}, 2}, {{10, 14, -6}, 0}});
    set(cycle->alarm, 2);
    cycle->detection_validation.entries[3].action = 1;
    cycle->tool_plane_offset = utility::vector_3d(1, 0, 0);
    // Each branch uses three labels, for triggered, not triggered and continue, so the one after
    // the second touch starts at 1999003.
    const auto branch = [](int first) {
        const auto label = [first](int i) { return std::to_string(1999000 + first + i); };
        return lines{"N IF [#148 EQ 7] GOTO " + label(0), "N IF [#148 EQ 0] GOTO " + label(1),
                     "N" + label(0) + " (PROBE TRIGGERED)", "N M00", "N GOTO " + label(2),
                     "N" + label(1) + " (PROBE NOT TRIGGERED)", "N GOTO " + label(2), "N" + label(2) + " (CONTINUE)"};
    };
    EXPECT_EQ(output_of(*cycle),
              (joined({{"N G65 P9810 X10. Y5. Z15. F2000.", "N G65 P9810 X11. Y5. Z12.", "N G65 P9810 X2. Y5. Z-6. M2."},
                       branch(0), {"N G65 P9810 X11. Y14. Z-6. M2."}, branch(3), {"N G65 P9810 Z15."}})));

    cycle->detection_validation.active = false;
    EXPECT_EQ(output_of(*cycle).size(), 5u);

    set(cycle->alarm, 0);
    EXPECT_EQ(output_of(*cycle),
              (lines{"N G65 P9810 X10. Y5. Z15. F2000.", "N G65 P9810 X11. Y5. Z12.", "N G65 P9810 X2. Y5. Z-6.",
                     "N G65 P9810 X11. Y14. Z-6.", "N G65 P9810 Z15."}));
}

TEST_F(RenishawDiameter, FeatureToFeatureBetweenTwoDiameters)
{
    auto first = on_circle(L"renishaw_diameter_inside_inspection");
    auto second = on_circle(L"renishaw_diameter_outside_inspection");
    set(second->x_axis, 40.0);
    set(second->y_axis, 25.0);
    set(second->safety_distance, 5.0);
    set(second->feature_to_feature_mode, 1);
    // This tolerance belongs to the distance between the features: H0.1 stands in the closing
    // P9834 line and not in the P9814 call.
    switch_on(second->f2f_tolerances[2], 0.1);
    second->reference_cycle = first;
    // P9834 is posted bare before the second diameter is measured, and with the distance after it:
    // second less first, 40 - 10 = 30 and 25 - 5 = 20.
    EXPECT_EQ(output_of(*second), (lines{"N G65 P9834", "N G65 P9810 X40. Y25. Z12. F2000.",
                                         "N G65 P9814 D20. Z-6. R5.", "N G65 P9810 Z12.",
                                         "N G65 P9834 X30. Y20. H0.1"}));
}

}  // namespace renishaw_diameter_test
