// The two-point cycle: two single touches along one axis, each followed by the
// feature-to-feature call, the second carrying the differences.
#include "doubles/definition_doubles.h"
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"

#include "app/translator.h"
#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"
#include "probing/registry.h"
#include "probing/extensions/renishaw/cycles/measure_angle.h"
#include "probing/extensions/renishaw/cycles/measure_two_points.h"

namespace renishaw_two_points_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_two_points;
using points_ptr = std::shared_ptr<measure_two_points>;

// Builds the pair of points the tests start from, so that each test changes only what it is about.
// The expected numbers below follow from these values, so changing one of them here shifts most of
// the blocks.
class RenishawTwoPoints : public RenishawCycleFixture {
protected:
    // P1 (10, 20, -4) and P2 (10, 60, -4) along X in the positive direction, safety 5,
    // clearance 50, the probe's radius 3; G54 in alignment.
    points_ptr pair_of(const std::wstring& key, const std::wstring& control = L"fanuc_renishaw")
    {
        auto cycle = make<measure_two_points>(key, control);
        // A null cycle is handed back before the first parameter is touched, leaving it to the
        // caller to notice.
        if (!cycle)
            return cycle;
        set(cycle->x_axis_1st, 10.0);
        set(cycle->y_axis_1st, 20.0);
        set(cycle->z_axis_1st, -4.0);
        set(cycle->x_axis_2nd, 10.0);
        set(cycle->y_axis_2nd, 60.0);
        set(cycle->z_axis_2nd, -4.0);
        set(cycle->meas_axis_3d, 1);
        set(cycle->meas_direction, 1);
        set(cycle->safety_distance, 5.0);
        set(cycle->clearance_height, 50.0);
        // Only the alignment list has a work offset row, so the parameter may be absent. Offset 1
        // appears as P1 in the G10 block.
        if (cycle->work_offset)
            set(cycle->work_offset, 1);
        return cycle;
    }
};

// The blocks of one point touched along X from below at Y and height z - 3.
lines x_point(const std::string& y, const std::string& z)
{
    // X2. is the touch position 10 less the safety distance 5 and the radius 3. The probe travels
    // at clearance height, drops beside the point, touches towards X10. and lifts again before the
    // next block. The caller passes z already lowered by the radius, so -4 becomes "-7.".
    return {"N G65 P9810 X2. Y" + y + " Z50. F2000.", "N G65 P9810 Z" + z, "N G65 P9811 X10.", "N G65 P9810 Z50."};
}

TEST_F(RenishawTwoPoints, ListsResultsAndHelpTexts)
{
    // The rows both kinds begin with. The second and third fields name the picture and the help
    // text, whose keys are translated further down.
    const std::vector<std::wstring> head = {
        L"x_axis_1st|IDB_TCH_O9811_x_axis|O9811-x-axis|me",
        L"y_axis_1st|IDB_TCH_O9811_y_axis|O9811-y-axis|me",
        L"z_axis_1st|IDB_TCH_O9811_z_axis|O9811-z-axis|me",
        L"x_axis_2nd|IDB_TCH_O9811_x_axis|O9811-x-axis|me",
        L"y_axis_2nd|IDB_TCH_O9811_y_axis|O9811-y-axis|me",
        L"z_axis_2nd|IDB_TCH_O9811_z_axis|O9811-z-axis|me",
        L"meas_axis_3d|IDB_TCH_measuring_axis_generic|measuring-axis-generic|me",
        L"meas_direction|IDB_TCH_measuring_direction_generic|measuring-direction-generic|me",
        safety_row(false),
        clearance_row,
        overtravel_row,
        print_row};
    const std::vector<std::wstring> alignment =
        head + std::vector<std::wstring>{work_offset_row,
                                         L"rotary_axis_name|IDB_TCH_rotary_axis_name_generic|rotary-name-generic|me",
                                         angle_tolerance_row(L"o-a"), dimension_row(L"dimension_tolerance", L"o-a"),
                                         center_row(L"o-a"), tool_offset_row(L"o-a")};
    // The inspection list has neither the work offset nor the rotary axis, as it corrects nothing,
    // and adds the feature-to-feature rows at its end.
    const std::vector<std::wstring> inspection =
        head +
        std::vector<std::wstring>{angle_tolerance_row(L"o-"), dimension_row(L"dimension_tolerance", L"o-"),
                                  center_row(L"o-"), tool_offset_row(L"o-"), mode_row, L"custom_tool_number|||o-a"} +
        f2f_rows;
    const std::vector<int> results = {0, 28, 1, 29, 2, 30, 39, 46, 47};
    const std::vector<int> f2f = {56, 61, 57, 62, 58, 63, 59, 64, 60, 65, 66, 67, 68, 69};

    auto aligned = make<measure_two_points>(L"renishaw_two_points_alignment");
    EXPECT_EQ(list_of(*aligned), alignment);
    EXPECT_EQ(result_ids(*aligned), results);
    // A new cycle starts along Z and with rotary axis 2, which is written as C. Tests along X or Y
    // therefore have to set the axis.
    EXPECT_EQ(aligned->meas_axis_3d->value, variant(3));
    EXPECT_EQ(aligned->rotary_axis_name->value, variant(2));
    auto inspected = make<measure_two_points>(L"renishaw_two_points_inspection");
    EXPECT_EQ(list_of(*inspected), inspection);
    // The feature-to-feature results follow the common ones, so the first nine ids are the same
    // for both kinds.
    EXPECT_EQ(result_ids(*inspected), results + f2f);
    EXPECT_FALSE(inspected->tool_list_shown || inspected->validation_shown);

    const std::pair<const wchar_t*, const wchar_t*> texts[] = {
        {L"O9811-x-axis", L"X-axis position of point"},
        {L"O9811-y-axis", L"Y-axis position of point"},
        {L"O9811-z-axis", L"Z-axis position of point"},
        {L"measuring-axis-generic", L"Axis of which the probe will measure"},
        {L"measuring-direction-generic", L"Direction of which the probe will measure"},
        {L"tool-offset-number-to-be-updated-generic",
         L"Tool number to be updated for re-machining based on the Torvane operation selected"},
        {L"Cycle Two Points One Axis (O9811)",
         L"Two Points One Axis measures two features in the X, Y, or Z axis to find the difference between points"},
    };
    for (const auto& [key, text] : texts)
        EXPECT_EQ(probing::translate(key), text) << utility::to_utf8(key);
}

TEST_F(RenishawTwoPoints, PickedLineGivesPointsAxisAndClearance)
{
    // The line starts at the origin, and the axis chosen is the one in which it extends less, so
    // the touches go across it. A line along Y gives axis 1, one mostly along X gives 2, and equal
    // extents of 50 and 50 also give 2.
    const struct {
        double x2, y2;
        int axis;
    } rows[] = {{0, 50, 1}, {50, 50, 2}, {50, 10, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.x2 << "," << row.y2);
        auto cycle = make<measure_two_points>(L"renishaw_two_points_inspection");
        set(cycle->z_axis_1st, 0.0);
        set(cycle->z_axis_2nd, 2.0);
        set(cycle->clearance_height, 30.0);
        auto line = std::make_shared<probing::geometry::line>();
        line->set_start_actual(0, 0, 10);
        line->set_end_actual(row.x2, row.y2, 4);
        // Cycle and test share the same line object, which is how the edits further down can be
        // read back from it.
        cycle->set_geometry(line);
        // True stands for a fresh pick, which chooses the axis; the later call with false leaves
        // the axis alone.
        cycle->on_geometry_updated(true);
        EXPECT_EQ(cycle->meas_axis_3d->value, variant(row.axis));
        EXPECT_EQ(cycle->x_axis_2nd->value, variant(row.x2));
        EXPECT_EQ(cycle->y_axis_2nd->value, variant(row.y2));
        EXPECT_EQ(cycle->z_axis_1st->value, variant(10.0));
        EXPECT_EQ(cycle->z_axis_2nd->value, variant(4.0));
        // The clearance keeps its distance to the higher point. That point was at 2 and is now at
        // 10, so 30 rises by 8 to 38.
        EXPECT_EQ(cycle->clearance_height->value, variant(38.0));

        // Updating keeps the axis; edits move the line's ends.
        set(cycle->meas_axis_3d, 3);
        cycle->on_geometry_updated(false);
        EXPECT_EQ(cycle->meas_axis_3d->value, variant(3));
        set(cycle->z_axis_2nd, 1.0);
        // Reporting a single input moves the line's end at once. The two edits after it are passed
        // on together by on_parameters_updated.
        cycle->on_parameter_input(5, L"z_axis_2nd");
        EXPECT_DOUBLE_EQ(line->end_z(), 1.0);
        set(cycle->x_axis_1st, -3.0);
        set(cycle->y_axis_2nd, 7.0);
        cycle->on_parameters_updated();
        EXPECT_DOUBLE_EQ(line->start_x(), -3.0);
        EXPECT_DOUBLE_EQ(line->end_y(), 7.0);
    }
}

TEST_F(RenishawTwoPoints, ToolpathByAxis)
{
    auto z = pair_of(L"renishaw_two_points_inspection");
    set(z->meas_axis_3d, 3);
    set(z->z_axis_2nd, -2.0);
    expect_moves_of(*z, [](toolpath& t) {
        utility::vector_3d down(0, 0, -1);
        // 53 is the clearance 50 plus the radius 3. The 8 in the touches is the safety distance 5
        // plus the same radius.
        t.add_rapid({10, 20, 53});
        t.measure_point({10, 20, -4}, down, 8, 53);
        t.measure_point({10, 60, -2}, down, 8, 53);
        return t.add_rapid({10, 60, 53});
    });
    auto x = pair_of(L"renishaw_two_points_inspection");
    set(x->meas_direction, -1);
    // Along X the whole path is a single edge measurement through both points, with the same 8 and
    // 53.
    expect_moves_of(*x, [](toolpath& t) {
        return t.measure_edge({10, 20, -4}, {10, 60, -4}, 0, false, 8, 53, false, false, false);
    });
    // The clearance must lie above the higher point.
    set(x->z_axis_2nd, 50.0);
    // The second point now lies at 50, level with the clearance. Equal heights are already
    // refused, however low the first point is.
    expect_no_toolpath(*x);
}

TEST_F(RenishawTwoPoints, EachPointAndTheDifferenceCall)
{
    auto cycle = pair_of(L"renishaw_two_points_inspection");
    // The bare call after the first point has nothing to compare with yet. The last one carries
    // second minus first: X 10 - 10 = 0 and Y 60 - 20 = 40. A zero difference is still written,
    // and Z is left out when touching along X.
    EXPECT_EQ(output_of(*cycle), x_point("20.", "-7.") + lines{"N G65 P9834"} + x_point("60.", "-7.") +
                                     lines{"N G65 P9834 X0. Y40."});
    switch_on(cycle->angle_tolerance, 0.5);
    switch_on(cycle->dimension_tolerance, 0.1);
    switch_on(cycle->center_tolerance, 0.2);
    switch_on(cycle->probe_overtravel, 2.0);
    set(cycle->print_data, 1);
    const lines words = output_of(*cycle);
    // The switched-on values add words but no blocks, so the count stays at ten and the indices
    // remain valid.
    ASSERT_EQ(words.size(), 10u);
    EXPECT_EQ(words[2], "N G65 P9811 X10. Q2.");
    // The tolerances and the print word go on the closing call, while the overtravel goes on the
    // touch itself as Q2.
    EXPECT_EQ(words[9], "N G65 P9834 X0. Y40. B0.5 H0.1 M0.2 W1.");

    // Along Z: straight down from the clearance to the point plus the safety distance.
    auto z = pair_of(L"renishaw_two_points_inspection");
    set(z->meas_axis_3d, 3);
    set(z->x_axis_2nd, 30.0);
    set(z->y_axis_2nd, 20.0);
    set(z->z_axis_2nd, -2.0);
    // The radius counts here too: -4 + 5 + 3 gives Z4. and -2 + 5 + 3 gives Z6. The closing call
    // has only Z2., from -2 - (-4), although the points also lie 20 apart in X.
    EXPECT_EQ(output_of(*z), (lines{"N G65 P9810 X10. Y20. Z50. F2000.", "N G65 P9810 Z4.", "N G65 P9811 Z-4.",
                                    "N G65 P9810 Z50.", "N G65 P9834", "N G65 P9810 X30. Y20. Z50. F2000.",
                                    "N G65 P9810 Z6.", "N G65 P9811 Z-2.", "N G65 P9810 Z50.", "N G65 P9834 Z2."}));

    // Along Y in the negative direction the approach lies above the point.
    auto y = pair_of(L"renishaw_two_points_inspection");
    set(y->meas_axis_3d, 2);
    set(y->meas_direction, -1);
    const lines down_y = output_of(*y);
    // 20 + 5 + 3 = 28: the direction changes only the side of the approach, and the touch still
    // aims at Y20.
    EXPECT_EQ(down_y[0], "N G65 P9810 X10. Y28. Z50. F2000.");
    EXPECT_EQ(down_y[2], "N G65 P9811 Y20.");
}

TEST_F(RenishawTwoPoints, TheDifferencesTakeTheCoordinateFormat)
{
    auto cycle = pair_of(L"renishaw_two_points_inspection");
    set(cycle->x_axis_2nd, 10.123456);
    set(cycle->y_axis_2nd, 60.123456);
    restart();
    // The two formats differ in their decimals so that the output reveals which one was used.
    writer().number_formats.parse(L"1.1", 2);
    writer().number_formats.parse(L"1.3", 4);
    // The cycle is run directly on this writer, so the formats just given apply.
    ASSERT_TRUE(cycle->on_output_after_coordinates(writer(), false, false));
    const lines out = record_lines();
    ASSERT_EQ(out.size(), 10u);
    // The differences are 0.123456 and 40.123456. One decimal gives 0.1 and 40.1, whereas the
    // three-decimal format would have given 0.123 and 40.123.
    EXPECT_EQ(out[9], "N G65 P9834 X0.1 Y40.1");
}

TEST_F(RenishawTwoPoints, CallFormsAndPlainDifferenceLetters)
{
    // The closing call keeps plain X and Y on every control. This shows on Okuma, where the touch
    // is written PX= but the differences are not.
    const struct {
        const wchar_t* control;
        const char* touch;
        const char* closing;
    } rows[] = {{L"Brother renishaw", "N G65 P8811 X10.", "N G65 P8834 X0. Y40."},
                {L"okuma_renishaw", "N CALL O9811 PX=10.", "N CALL O9834 X0. Y40."},
                {L"doosan_renishaw", "N M165 P9811 X10.", "N M165 P9834 X0. Y40."},
                {L"matsuura_renishaw", "N G65 P9511 X10.", "N G65 P9534 X0. Y40."}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.control));
        const lines out = output_of(*pair_of(L"renishaw_two_points_inspection", row.control));
        ASSERT_EQ(out.size(), 10u);
        EXPECT_EQ(out[2], row.touch);
        EXPECT_EQ(out[9], row.closing);
    }
}

TEST_F(RenishawTwoPoints, OutputPlaneTurns)
{
    // A quarter turn: the points, axis and direction turn; single-surface calls, no box.
    auto quarter = pair_of(L"renishaw_two_points_inspection");
    // The turn has to be set before the output is prepared, as that step rewrites the cycle's own
    // parameters.
    quarter->tool_plane_rotation = 90.0;
    EXPECT_TRUE(quarter->on_prepare_output());
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(quarter->meas_axis_3d->value, variant(2));
    // (10, 20) turns to (-20, 10) and (10, 60) to (-60, 10). The touch along +X becomes one along
    // +Y, approached from 10 - 8 = 2, and the difference of Y 40 becomes X -40.
    EXPECT_EQ(output_of(*quarter),
              (lines{"N G65 P9810 X-20. Y2. Z50. F2000.", "N G65 P9810 Z-7.", "N G65 P9811 Y10.", "N G65 P9810 Z50.",
                     "N G65 P9834", "N G65 P9810 X-60. Y2. Z50. F2000.", "N G65 P9810 Z-7.", "N G65 P9811 Y10.",
                     "N G65 P9810 Z50.", "N G65 P9834 X-40. Y0."}));

    // 30 degrees: the box, and each point approached along 30 degrees by the angled call.
    auto turned = pair_of(L"renishaw_two_points_inspection");
    set(turned->x_axis_1st, 0.0);
    set(turned->y_axis_1st, 0.0);
    set(turned->x_axis_2nd, 0.0);
    set(turned->y_axis_2nd, 0.0);
    set(turned->z_axis_2nd, -2.0);
    turned->tool_plane_rotation = 30.0;
    EXPECT_TRUE(turned->on_prepare_output());
    // One box covers both points. It is counted before any output, so preparing alone raised it.
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Probe cycle movements were modified due to tool plane alignment.");
    // With both points at the origin, the approach lies 8 back along 30 degrees: X = -8 cos 30 =
    // -6.9282 and Y = -8 sin 30 = -4. The heights are lowered by the radius, -4 to -7 and -2 to
    // -5.
    EXPECT_EQ(output_of(*turned),
              (lines{"N G65 P9810 X-6.9282 Y-4. Z50. F2000.", "N G65 P9810 Z-7.", "N G65 P9821 A30. D8.",
                     "N G65 P9810 Z50.", "N G65 P9834", "N G65 P9810 X-6.9282 Y-4. Z50. F2000.", "N G65 P9810 Z-5.",
                     "N G65 P9821 A30. D8.", "N G65 P9810 Z50.", "N G65 P9834 X0. Y0."}));

    auto shifted = pair_of(L"renishaw_two_points_inspection");
    // A pure shift moves the clearance together with the points: 50 becomes 53 and the second
    // point's -4 becomes -1, so the gap of 54 between them is kept.
    shifted->tool_plane_offset = utility::vector_3d(1.0, 2.0, 3.0);
    EXPECT_TRUE(shifted->on_prepare_output());
    EXPECT_EQ(shifted->z_axis_2nd->value, variant(-1.0));
    EXPECT_EQ(shifted->clearance_height->value, variant(53.0));
    EXPECT_EQ(shifted->y_axis_2nd->value, variant(62.0));
}

TEST_F(RenishawTwoPoints, AlignmentUpdatesTheRotaryAxisAfterBothCalls)
{
    auto cycle = pair_of(L"renishaw_two_points_alignment");
    set(cycle->meas_axis_3d, 3);
    auto result = cycle->find_measurement_result(L"coordinate_deviation");
    // Enabled and given a variable, the result is assigned to #600 in the last block.
    result->enabled = true;
    result->value = variant(L"#600");
    const lines out = output_of(*cycle, true, true);
    ASSERT_EQ(out.size(), 15u);
    EXPECT_EQ(out[5], "N G65 P9834");
    // Both points are at -4, so the difference along Z is zero, yet its word is still written.
    EXPECT_EQ(out[10], "N G65 P9834 Z0.");
    EXPECT_EQ(out[11], "N G65 P9833");
    // P1 is the work offset and C the rotary axis the cycle starts with. G91 makes the shift
    // incremental, so the G90 after it is needed to have later positions read as absolute again.
    EXPECT_EQ(out[12], "N G91 G10 L2 P1 C#144");
    EXPECT_EQ(out[13], "N G90");
    EXPECT_EQ(out[14], "N #600 = #142 (DEVIATION: MEASURED COORDINATE)");

    set(cycle->work_offset, -1);
    const lines automatic = output_of(*cycle);
    // Eleven blocks leave room for a single one after the ten of the two points, so the G91, G10
    // and G90 group cannot be among them. With offset -1 the correction goes out as a plane
    // record, found among the raw records instead of the lines.
    EXPECT_EQ(automatic.size(), 11u);
    const std::vector<std::string> marks = records();
    EXPECT_NE(std::find(marks.begin(), marks.end(), "9503 output_set_plane_measured|"), marks.end());
}

TEST_F(RenishawTwoPoints, FeatureToFeatureAfterTheCycleBefore)
{
    auto before = pair_of(L"renishaw_two_points_inspection");
    auto cycle = pair_of(L"renishaw_two_points_inspection");
    set(cycle->x_axis_2nd, 40.0);
    set(cycle->y_axis_2nd, 100.0);
    set(cycle->feature_to_feature_mode, 1);
    switch_on(cycle->custom_tool_number, std::wstring(L"T#7"));
    // The comparison needs the earlier cycle's points, so it has to be linked before the output.
    cycle->reference_cycle = before;
    const lines out = output_of(*cycle);
    // One bare call comes first, then the cycle's own ten blocks, then the comparison.
    ASSERT_EQ(out.size(), 12u);
    EXPECT_EQ(out[0], "N G65 P9834");
    // The cycle's own difference, 40 - 10 and 100 - 20, comes without the custom tool text.
    EXPECT_EQ(out[10], "N G65 P9834 X30. Y80.");
    // This one compares the second points of both cycles: 40 - 10 = 30 and 100 - 60 = 40. Only
    // this call carries the custom tool text.
    EXPECT_EQ(out[11], "N G65 P9834 X30. Y40. T#7");

    // Mode 3 refuses the eight tolerance parameters.
    set(cycle->feature_to_feature_mode, 3);
    cycle->set_parameter_enabled(L"f2f_upper_tolerance", true);
    EXPECT_FALSE(cycle->f2f_tolerances[6]->enabled);
    // The single box also shows that the output in mode 1 raised none.
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Invalid");
}

TEST_F(RenishawTwoPoints, AlignmentCyclesHandTheirWorkOffsetToTheControllerUnchanged)
{
    // A controller that records the shift it is asked for.
    const auto controller = std::make_shared<probing::testing::test_controller>(L"fanuc");
    // The extension is attached to the controller before any cycle is requested from it by name.
    probing::create_extension(controller, L"renishaw");
    // Each of the two alignment cycles appears once with a positive offset and once with -1. The
    // rotary axis index 0, 1 or 2 becomes the letter A, B or C.
    const struct {
        const wchar_t* key;
        int work_offset;
        int rotary_axis;
        const wchar_t* letter;
    } rows[] = {{L"renishaw_two_points_alignment", 3, 0, L"A"},
                {L"renishaw_two_points_alignment", -1, 2, L"C"},
                {L"renishaw_angle_alignment", -1, 1, L"B"},
                {L"renishaw_angle_alignment", 7, 2, L"C"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << utility::to_utf8(row.key) << " " << row.work_offset);
        // The controller is shared by all rows, so its record is emptied to keep the count of one
        // meaningful.
        controller->work_offset_shifts.clear();
        std::shared_ptr<probing::probe_cycle> cycle;
        probing::create_cycle(controller, cycle, L"renishaw", row.key, 0);
        ASSERT_TRUE(cycle);
        cycle->find_parameter(L"work_offset")->value = variant(row.work_offset);
        set(cycle->find_parameter(L"rotary_axis_name"), row.rotary_axis);
        // The lines themselves are ignored; the run matters for the shift it asks of the
        // controller.
        output_of(*cycle);
        ASSERT_EQ(controller->work_offset_shifts.size(), 1u);
        const auto& shift = controller->work_offset_shifts[0];
        EXPECT_TRUE(shift.incremental);
        // -1 arrives as -1: the cycle does not interpret it and leaves its treatment to the
        // controller.
        EXPECT_EQ(shift.work_offset, variant(row.work_offset));
        ASSERT_EQ(shift.axes.size(), 1u);
        EXPECT_EQ(std::wstring(1, shift.axes[0].letter), row.letter);
        // The value is the variable's name as text, not a number, since the angle is known only
        // when the program runs on the machine. Both cycles read it from #144.
        EXPECT_EQ(shift.axes[0].value, variant(std::wstring(L"#144")));
    }
}

}  // namespace renishaw_two_points_test
