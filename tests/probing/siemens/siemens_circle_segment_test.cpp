/*
 * Takes the circle-segment cycle from a picked arc through its parameters to toolpath moves and NC
 * lines. Geometry values reach the parameters in on_geometry_updated; edits go back through
 * on_parameter_input one at a time, or through on_parameters_updated together, and land in the
 * relative parts while the actual ones keep the pick. The fixture's cycle() hands the same circle
 * to the cycle and to circle_, so a test can read what was written back or recorded. Generating a
 * toolpath stores its touches as the circle's detection points, which the detection output then
 * walks.
 */
#include "tests/probing/siemens/siemens_feature_fixture.h"

#include "probing/cnc_definition/siemens/cycles/measure_circle_segment.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/point.h"
#include "probing/measurement_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace siemens_circle_segment_test {

using namespace siemens_test;
using segment_cycle = siemens::cycles::measure_circle_segment;
using utility::variant;

class SiemensCircleSegment : public SiemensFeature {
protected:
    // An arc of diameter 30 about (50, 40, -10), from 30 degrees over `sweep`, picked with
    // `points` touches, then the measurement path 5 and the clearance height 20 typed. With the
    // probe radius 3 the measuring height in the NC is -13.
    std::shared_ptr<segment_cycle> cycle(const std::wstring& key, const std::wstring& version = L"v4_7",
                                         int points = 3, double sweep = 90.0)
    {
        // The qualified name reaches the base fixture's template, which this method of the same
        // name hides.
        auto c = SiemensCycle::cycle<segment_cycle>(version, L"siemens_979_circle_segment_" + key);
        if (!c)
            return nullptr;
        // Set before the pick, which derives the increment from it: 90 degrees and 3 points give
        // 45.
        c->number_of_measurements_points->set_value(points);
        circle_ = std::make_shared<probing::geometry::circle>();
        circle_->center.set_actual({50.0, 40.0, -10.0});
        circle_->diameter_actual = 30.0;
        circle_->start_angle_actual = 30.0;
        circle_->sweep_angle_actual = sweep;
        c->set_geometry(circle_);
        c->on_geometry_updated(true);
        c->meas_path->set_value(5.0);
        // Typed after the pick, because a pick moves the clearance height along with the measuring
        // height and would change the 20.
        c->clearance_height->set_value(20.0);
        return c;
    }

    // The arc of the cycle made last; each successful cycle() call replaces it, so checks on it
    // belong before the next one.
    std::shared_ptr<probing::geometry::circle> circle_;
};

TEST_F(SiemensCircleSegment, TheIncrementSpreadsThePointsOverTheArcOrTheFullCircle)
{
    // An open arc is touched at both ends, so its sweep is divided by one less than the points: 90
    // / (3 - 1) = 45. On a full circle the last touch would fall on the first, so the divisor is
    // the number of points: 360 / 4 = 90. Writing back multiplies by the same divisor, so an
    // edited 40 gives 40 * 2 = 80 in the first row and 40 * 4 = 160 in the third.
    const struct {
        double sweep;
        int points;
        double increment;
        double edited, written_sweep;  // an edited increment and the sweep it writes back
    } rows[] = {{90.0, 3, 45.0, 40.0, 80.0},
                {90.0, 4, 30.0, 40.0, 120.0},
                {360.0, 4, 90.0, 40.0, 160.0},
                {360.0, 3, 120.0, 40.0, 120.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.sweep) + " " + std::to_string(row.points));
        const auto c = cycle(L"inside_datum", L"v4_7", row.points, row.sweep);
        EXPECT_EQ(c->start_angle->value, variant(30.0));
        EXPECT_DOUBLE_EQ(c->increment_angle->value.to_double(), row.increment);
        c->increment_angle->set_value(row.edited);
        c->on_parameter_input(58, L"increment_angle");
        EXPECT_DOUBLE_EQ(circle_->sweep_angle(), row.written_sweep);
        // The picked sweep stays; the edit shows up as a difference beside it, 80 - 90 = -10 in
        // the first row.
        EXPECT_DOUBLE_EQ(circle_->sweep_angle_actual, row.sweep);
    }
}

TEST_F(SiemensCircleSegment, APickKeepsTheClearanceAndEditsWriteTheRelativeParts)
{
    auto c = SiemensCycle::cycle<segment_cycle>(L"v4_7", L"siemens_979_circle_segment_outside_inspection");
    // These two heights lie 10 apart. The pick puts the measuring height at the circle's 0, and
    // the clearance height follows to 10.
    c->meas_height->set_value(-5.0);
    c->clearance_height->set_value(5.0);
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->center.set_actual({50.0, 40.0, 0.0});
    circle->diameter_actual = 30.0;
    circle->start_angle_actual = 10.0;
    circle->start_angle_relative = 5.0;
    circle->sweep_angle_actual = 120.0;
    c->set_geometry(circle);
    c->on_geometry_updated(false);
    EXPECT_EQ(c->meas_height->value, variant(0.0));
    EXPECT_EQ(c->clearance_height->value, variant(10.0));
    EXPECT_EQ(c->start_angle->value, variant(15.0));
    EXPECT_DOUBLE_EQ(c->increment_angle->value.to_double(), 40.0);  // 4 points over 120

    const struct {
        int id;
        const wchar_t* key;
        double value;
    } edits[] = {{2, L"x_axis_center", 52.0}, {3, L"y_axis_center", 38.5}, {25, L"hole_diameter", 30.4},
                 {30, L"meas_height", -2.0},  {57, L"start_angle", 20.0},  {58, L"increment_angle", 35.0}};
    for (const auto& edit : edits) {
        c->find_parameter(edit.key)->set_value(edit.value);
        c->on_parameter_input(edit.id, edit.key);
    }
    EXPECT_DOUBLE_EQ(circle->center.relative.x(), 2.0);
    EXPECT_DOUBLE_EQ(circle->center.relative.y(), -1.5);
    EXPECT_DOUBLE_EQ(circle->center.relative.z(), -2.0);
    EXPECT_NEAR(circle->diameter_relative, 0.4, 1e-12);
    // Measured from the picked 10, so the earlier relative 5 is replaced and not added to: 20 - 10
    // = 10.
    EXPECT_DOUBLE_EQ(circle->start_angle_relative, 10.0);
    EXPECT_DOUBLE_EQ(circle->sweep_angle_relative, -15.0);  // 35 * 3 - 120
    c->on_geometry_updated(false);  // reads back what was typed
    for (const auto& edit : edits)
        EXPECT_NEAR(c->find_parameter(edit.key)->value.to_double(), edit.value, 1e-12) << utility::to_utf8(edit.key);

    // Clearing these relative parts shows that on_parameters_updated writes them anew from the
    // parameters: centre 50 + 2 = 52, sweep 35 * 3 = 105.
    circle->center.relative = {};
    circle->start_angle_relative = circle->sweep_angle_relative = 0.0;
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(circle->center_x(), 52.0);
    EXPECT_DOUBLE_EQ(circle->center_z(), -2.0);
    EXPECT_DOUBLE_EQ(circle->start_angle(), 20.0);
    EXPECT_DOUBLE_EQ(circle->sweep_angle(), 105.0);

    auto point = std::make_shared<probing::geometry::point>();
    c->set_geometry(point);
    c->on_geometry_updated(true);
    c->on_parameters_updated();
    EXPECT_EQ(c->x_axis_center->value, variant(52.0));
    EXPECT_DOUBLE_EQ(point->x(), 0.0);
}

TEST_F(SiemensCircleSegment, TheCorrectionToolFollowsTheToolListAndTheReworkAction)
{
    expect_correction_tool_hooks([this] { return cycle(L"inside_inspection"); });
    expect_correction_tool_hooks([this] { return cycle(L"outside_inspection"); });

    // Detection has no correction tool: the hooks skip it.
    const auto detection = cycle(L"inside_detection");
    detection->on_tool_list_tool_selected(0);
    detection->on_validation_changed(1, 2);
    EXPECT_TRUE(detection->on_prepare_output());
}

TEST_F(SiemensCircleSegment, TheTouchesStepFromTheStartAngleAndBecomeTheDetectionPoints)
{
    // The safety of 8 is the measurement path 5 plus the probe radius 3. The inside row with the
    // path disabled falls to 4.5, while the outside row with it disabled stays at 8.
    const struct {
        const wchar_t* key;
        bool path_enabled;
        double safety;
        bool outside, detection;
    } rows[] = {{L"inside_datum", true, 8.0, false, false},
                {L"inside_inspection", false, 4.5, false, false},
                {L"outside_datum", false, 8.0, true, false},
                {L"outside_detection", true, 8.0, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        const auto c = cycle(row.key);
        // Replaces the picked 30 degrees, so the touches fall at 0, 45 and 90, one increment of 45
        // apart.
        c->start_angle->set_value(0.0);
        c->meas_path->enabled = row.path_enabled;
        toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
        ASSERT_TRUE(c->on_generate_toolpath(path));
        toolpath::positions recorded;
        // Builds the expected moves from the toolpath primitive directly. Its height 23 is the
        // clearance height 20 plus the probe radius 3. The call also fills recorded through a
        // reference, so the comparison of detection points has to follow it.
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
                                               return t.measure_circle_with_points(
                                                   {50, 40, -10}, 30, {0, 45, 90}, row.safety, 23, true,
                                                   row.outside, false, true, row.detection, recorded);
                                           }));
        EXPECT_EQ(circle_->detection_points(), recorded);
    }
    const auto c = cycle(L"inside_datum");
    // The clearance height now equals the measuring height, which is enough for the toolpath to be
    // refused.
    c->clearance_height->set_value(-10.0);
    expect_refused_toolpath(*c);
}

TEST_F(SiemensCircleSegment, TheShiftMovesTheCentreAndBothHeightsAndAZeroShiftNothing)
{
    const auto c = cycle(L"inside_datum");
    ASSERT_TRUE(c->on_prepare_output());
    EXPECT_EQ(c->x_axis_center->value, variant(50.0));
    EXPECT_EQ(c->meas_height->value, variant(-10.0));
    // x goes to the centre and z to both heights, so their distance of 30 remains: -10 + 5 = -5
    // and 20 + 5 = 25.
    c->tool_plane_offset = {10.0, 0.0, 5.0};
    ASSERT_TRUE(c->on_prepare_output());
    EXPECT_EQ(c->x_axis_center->value, variant(60.0));
    EXPECT_EQ(c->y_axis_center->value, variant(40.0));
    EXPECT_EQ(c->meas_height->value, variant(-5.0));
    EXPECT_EQ(c->clearance_height->value, variant(25.0));
}

TEST_F(SiemensCircleSegment, TheNamedDatumHoleFeedsTheRateBeforeItsBlocks)
{
    // Mode 2 is rapid to the clearance height, then feed down: G0 to Z20, G1 to Z-13, the
    // measuring height -10 less the probe radius 3.
    settings().post.pre_position = 2;
    const auto c = cycle(L"inside_datum", L"v2_7");
    c->work_offset->set_value(1);
    EXPECT_EQ(output_of(*c),
              (strings{"N G0 X50.000 Y40.000 Z20.000", "N G1 Z-13.000 F2000.0", "N _RF=2000.0", "#9500 1",
                       "N _CHBIT[21]=0",
                       "N _MVAR=101 _CPA=50.0 _CPO=40.0 _SETVAL=30.0 _STA1=30.0 _INCA=45.0 _PRNUM=1 _KNUM=1 _FA=5.0 "
                       "_TSA=0.0001 _VMS=0 _NMSP=2",
                       "N _TZL=0. _TDIF=0. _TUL=0. _TLL=0. _CHBIT[4]=0 _TMV=0.34 _K=1 _EVNUM=0 _TNUM=0",
                       "N CYCLE979", "N G0 Z20.000"}));
}

TEST_F(SiemensCircleSegment, ThePositionalCallLeavesTheCorrectionsEmptyAndTheBranchTestsTheDiameter)
{
    const auto c = cycle(L"outside_inspection", L"v4_5_sp2");
    c->upper_tolerance->set_value(0.05);
    c->lower_tolerance->set_value(-0.05);
    // Empty arguments keep their commas, so the later ones stay in place. 30.0 is the diameter,
    // the later 30.000 the start angle and 45.000 the increment.
    EXPECT_EQ(output_of(*c),
              (strings{"N G0 X50.000 Y40.000 Z20.000", "N G0 Z-13.000",
                       "N CYCLE979(2,,,1,30.0,5.0,0.0001,50.000,40.000,30.000,45.000,2,,,,,0.05,-0.05,1.0,1.0,0,,1,1)",
                       "N G0 Z20.000"}));

    const std::string over = "(_OVR[16] > 0.05)", under = "(_OVR[16] < -0.05)";
    for (const bool outside : {true, false}) {
        SCOPED_TRACE(outside);
        rewind();
        // A hole over its limit and a boss under it have both lost too much material, so the two
        // conditions change places with the side.
        const auto t = cycle(outside ? L"outside_inspection" : L"inside_inspection");
        t->upper_tolerance->set_value(0.05);
        t->lower_tolerance->set_value(-0.05);
        t->validation.entries[1].action = 1;
        expect_tolerance_branch(output_of(*t), outside ? under : over, outside ? over : under);
    }
    // A datum segment holds no tolerances: a stored action writes no branch.
    rewind();
    const auto datum = cycle(L"outside_datum");
    datum->validation.entries[0].action = 1;
    const strings out = output_of(*datum);
    EXPECT_EQ(std::count(out.begin(), out.end(), "#8000"), 0);
}

TEST_F(SiemensCircleSegment, DetectionWalksThePointsWithBranchesAfterTouchesOnly)
{
    const auto c = cycle(L"inside_detection");
    // The number beside each position selects the output: 0 is a touch, written and open to a
    // branch; 1 is a plain move; 2 is left out, so X37 doesn't appear below.
    circle_->set_detection_points({{{50.0, 40.0, 23.0}, 1}, {{38.0, 40.0, -10.0}, 0}, {{37.0, 40.0, -10.0}, 2},
                                   {{50.0, 52.0, -10.0}, 0}});
    c->probe_number->set_value(2);
    c->detection_validation.entries[4].action = 1;
    // With the alarm at 0 the stored action writes no branch; setting it to 1 below adds one after
    // each of the two touches.
    c->alarm->set_value(0);
    const strings moves = {"N G1 X50.000 Y40.000 Z23.000 F2000.0", "N G1 X50.000 Y40.000 Z23.000",
                           "N G1 X38.000 Y40.000 Z-10.000", "N G1 X50.000 Y52.000 Z-10.000", "N G1 Z23.000"};
    EXPECT_EQ(output_of(*c), moves);

    rewind();
    c->alarm->set_value(1);
    const strings out = output_of(*c);
    EXPECT_EQ(std::count(out.begin(), out.end(), "#8000"), 2);
    ASSERT_GE(out.size(), 6u);
    EXPECT_EQ(strings(out.begin(), out.begin() + 3), strings(moves.begin(), moves.begin() + 3));
    EXPECT_EQ(out[3], "#8000");
    EXPECT_EQ(out[4], "N IF $AC_MEA[2] <> 0 GOTO 1999000");
    EXPECT_EQ(out.back(), "N G1 Z23.000");
}

TEST_F(SiemensCircleSegment, SixKeysAndTheirIds)
{
    const struct {
        const wchar_t* key;
        int id;
    } rows[] = {{L"inside_datum", 50013},     {L"outside_datum", 50014},     {L"inside_inspection", 50032},
                {L"outside_inspection", 50033}, {L"inside_detection", 50052}, {L"outside_detection", 50053}};
    for (const auto& row : rows) {
        const auto c = cycle(row.key);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->id, std::wstring(L"siemens_979_circle_segment_") + row.key);
        EXPECT_EQ(c->number, row.id);
    }
}

}  // namespace siemens_circle_segment_test
