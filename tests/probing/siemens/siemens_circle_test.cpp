/*
 * Takes the full-circle cycle from a pick through edits to toolpath moves and to NC lines for
 * several controller versions. The fixture picks a circle into a fresh cycle; tests then vary
 * side, pre-position mode, protection zone, tool plane and tolerances, and compare the whole
 * output or a slice of it. on_prepare_output has to run before the output for a tool-plane offset
 * to reach the parameters. Where a test writes output more than once, rewind() comes between the
 * runs.
 */
#include "tests/probing/siemens/siemens_feature_fixture.h"

#include "probing/cnc_definition/siemens/cycles/measure_circle.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/point.h"
#include "probing/measurement_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace siemens_circle_test {

using namespace siemens_test;
using circle_cycle = siemens::cycles::measure_circle;
using utility::variant;

class SiemensCircle : public SiemensFeature {
protected:
    // A bore or boss of diameter 30 at (50, 40, -10), picked, then the measurement path 5 and
    // the clearance height 20 typed. With the probe radius 3 the measuring height in the NC is
    // -13 and the zone margin 8.
    std::shared_ptr<circle_cycle> cycle(const std::wstring& key, const std::wstring& version = L"v4_7")
    {
        circle_ = std::make_shared<probing::geometry::circle>();
        circle_->center.set_actual({50.0, 40.0, -10.0});
        circle_->diameter_actual = 30.0;
        return picked<circle_cycle>(version, L"siemens_977_circle_" + key, circle_);
    }

    // The circle of the latest cycle() call. Toolpath generation records its touches here, and the
    // detection output reads them from here.
    std::shared_ptr<probing::geometry::circle> circle_;
};

TEST_F(SiemensCircle, APickKeepsTheClearanceAboveAndEditsMoveOnlyRelativeParts)
{
    auto c = SiemensCycle::cycle<circle_cycle>(L"v4_7", L"siemens_977_circle_inside_datum");
    ASSERT_TRUE(c);
    // This is 15 above the measuring height typed next. That distance survives the pick: the
    // circle lies at 0, so the clearance height becomes 15.
    c->clearance_height->set_value(10.0);
    c->meas_height->set_value(-5.0);
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->center.set_actual({50.0, 40.0, 0.0});
    circle->diameter_actual = 30.0;
    circle->start_angle_actual = 30.0;
    c->set_geometry(circle);
    c->on_geometry_updated(true);
    EXPECT_EQ(c->x_axis_center->value, variant(50.0));
    EXPECT_EQ(c->y_axis_center->value, variant(40.0));
    EXPECT_EQ(c->meas_height->value, variant(0.0));
    EXPECT_EQ(c->clearance_height->value, variant(15.0));
    EXPECT_EQ(c->size->value, variant(30.0));
    EXPECT_EQ(c->start_angle->value, variant(0.0));  // never from the circle

    const struct {
        int id;
        const wchar_t* key;
        double value;
    } edits[] = {{2, L"x_axis_center", 52.0}, {3, L"y_axis_center", 38.5}, {25, L"hole_diameter", 30.4},
                 {30, L"meas_height", -2.0}};
    // The value goes into the parameter first; the hook then turns it into a difference from the
    // picked one, 52 - 50 = 2 for the x centre.
    for (const auto& edit : edits) {
        c->find_parameter(edit.key)->set_value(edit.value);
        c->on_parameter_input(edit.id, edit.key);
    }
    EXPECT_DOUBLE_EQ(circle->center.relative.x(), 2.0);
    EXPECT_DOUBLE_EQ(circle->center.relative.y(), -1.5);
    EXPECT_NEAR(circle->diameter_relative, 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(circle->center.relative.z(), -2.0);
    EXPECT_DOUBLE_EQ(circle->center.actual.x(), 50.0);
    c->on_geometry_updated(false);  // reads back what was typed
    for (const auto& edit : edits)
        EXPECT_NEAR(c->find_parameter(edit.key)->value.to_double(), edit.value, 1e-12) << utility::to_utf8(edit.key);

    // All at once, through the update hook.
    circle->center.relative = {};
    circle->diameter_relative = 0.0;
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(circle->center_x(), 52.0);
    EXPECT_DOUBLE_EQ(circle->center_z(), -2.0);
    EXPECT_NEAR(circle->diameter(), 30.4, 1e-12);

    // Another kind of geometry is left alone.
    auto point = std::make_shared<probing::geometry::point>();
    c->set_geometry(point);
    c->on_geometry_updated(true);
    c->on_parameters_updated();
    EXPECT_EQ(c->x_axis_center->value, variant(52.0));
    EXPECT_DOUBLE_EQ(point->x(), 0.0);
}

TEST_F(SiemensCircle, TheCorrectionToolFollowsTheToolListAndTheReworkAction)
{
    expect_correction_tool_hooks([this] { return cycle(L"inside_inspection"); });
    expect_correction_tool_hooks([this] { return cycle(L"outside_inspection"); });

    // A datum cycle has no correction tool: the hooks skip it.
    const auto datum = cycle(L"inside_datum");
    datum->on_tool_list_tool_selected(0);
    datum->validation.entries[1].action = 2;
    datum->on_validation_changed(1, 2);
    EXPECT_TRUE(datum->on_prepare_output());
}

class SiemensCircleToolpath : public SiemensCircle {
protected:
    toolpath path_ = heidenhain_test::expected_moves([](toolpath&) { return true; });
};

TEST_F(SiemensCircleToolpath, FourTouchesFromTheStartAngleWithTheStayDownRule)
{
    // keep_down is true for a hole with no protection zone, where the probe can stay down between
    // touches. With a zone or on a boss something stands in the way, so it has to lift. The safety
    // of 8 is the path 5 plus the probe radius 3; with the path disabled the hole drops to 4.5 and
    // the boss keeps 8.
    const struct {
        const wchar_t* key;
        int protection;  // -1: no zone parameter
        bool path_enabled;
        double safety;
        bool keep_down, outside;
    } rows[] = {
        {L"inside_datum", 0, true, 8.0, true, false},
        {L"inside_datum", 1, true, 8.0, false, false},
        {L"inside_inspection", 0, false, 4.5, true, false},
        {L"outside_datum", -1, true, 8.0, false, true},
        {L"outside_inspection", -1, false, 8.0, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.protection));
        const auto c = cycle(row.key);
        // The outside rows carry -1 and skip this, as they have no such parameter to write to.
        if (row.protection >= 0)
            c->protection_zone->set_value(row.protection);
        c->meas_path->enabled = row.path_enabled;
        c->start_angle->set_value(30.0);
        // back() must hold this row's moves alone, since path_ still carries the sections of
        // earlier rows.
        path_.sections.emplace_back();
        ASSERT_TRUE(c->on_generate_toolpath(path_));
        toolpath::positions recorded;
        const toolpath expected = heidenhain_test::expected_moves([&](toolpath& t) {
            // The touches come as opposite pairs counted from the start angle 30: 30 and 30 + 180
            // = 210, then 30 + 90 = 120 and 30 - 90 = -60. The height 23 is the clearance height
            // 20 plus the probe radius 3. recorded is filled during this call, so it can be
            // compared only afterwards.
            return t.measure_circle_with_points({50, 40, -10}, 30, {30, 210, 120, -60}, row.safety, 23,
                                                row.keep_down, row.outside, true, false, false, recorded);
        });
        heidenhain_test::expect_same_moves(path_.sections.back(), expected);
        EXPECT_EQ(circle_->detection_points(), recorded);
    }
}

TEST_F(SiemensCircleToolpath, DetectionFeedsItsTouchesAndALowClearanceMakesNoMoves)
{
    const auto c = cycle(L"outside_detection");
    path_.sections.emplace_back();
    ASSERT_TRUE(c->on_generate_toolpath(path_));
    toolpath::positions recorded;
    // With the start angle left at 0 the pairs are 0 and 180, then 90 and -90. The last flag is
    // true here and false for the datum and inspection cycles above.
    heidenhain_test::expect_same_moves(path_.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
                                           return t.measure_circle_with_points({50, 40, -10}, 30, {0, 180, 90, -90},
                                                                               8, 23, false, true, true, false, true,
                                                                               recorded);
                                       }));
    EXPECT_EQ(circle_->detection_points(), recorded);

    c->clearance_height->set_value(-10.0);
    expect_refused_toolpath(*c);
}

TEST_F(SiemensCircle, TheDatumHoleCallByPrePositionModeAndProtectionZone)
{
    // The call shared by the hole rows without a protection zone. With a zone the first field
    // gains 1000, from 101 to 1101, and the two empty fields after the start angle 0.000 take the
    // infeed and the extent.
    const std::string down = "N CYCLE977(101,1,,1,30.0,,,5.0,0.0001,0.000,,,,,2,,,,,,,1.0,1.0,0,,1,)";
    const auto make = [this](const wchar_t* key) { return cycle(key); };
    // Each row holds the key, the pre-position mode, the protection zone (-1 where the cycle has
    // none) and the expected lines. Mode 0 feeds to both positions, 1 goes rapid to both, 2 goes
    // rapid to the clearance height and feeds down, and 5 writes neither move, though the retract
    // to Z20 stays. With a zone, or on a boss, the separate move down to Z-13 is left out.
    expect_calls(
        {
            {L"inside_datum",
             0,
             0,
             {"N G1 X50.000 Y40.000 Z20.000 F2000.0", "N G1 Z-13.000 F2000.0", "#9500 1", down, "N G0 Z20.000"}},
            {L"inside_datum",
             1,
             0,
             {"N G0 X50.000 Y40.000 Z20.000", "N G0 Z-13.000", "#9500 1", down, "N G0 Z20.000"}},
            {L"inside_datum",
             2,
             0,
             {"N G0 X50.000 Y40.000 Z20.000", "N G1 Z-13.000 F2000.0", "#9500 1", down, "N G0 Z20.000"}},
            {L"inside_datum", 5, 0, {"#9500 1", down, "N G0 Z20.000"}},
            // A protection zone waits at the clearance height: infeed -13 - 20, extent 30 - 2 * 8.
            {L"inside_datum",
             1,
             1,
             {"N G0 X50.000 Y40.000 Z20.000", "#9500 1",
              "N CYCLE977(1101,1,,1,30.0,,,5.0,0.0001,0.000,-33.000,14.0,,,2,,,,,,,1.0,1.0,0,,1,)", "N G0 Z20.000"}},
            // So does the spigot, whose extent is narrowed as the hole's.
            {L"outside_datum",
             1,
             -1,
             {"N G0 X50.000 Y40.000 Z20.000", "#9500 1",
              "N CYCLE977(102,1,,1,30.0,,,5.0,0.0001,0.000,-33.000,14.0,,,2,,,,,,,1.0,1.0,0,,1,)", "N G0 Z20.000"}},
        },
        make);
}

TEST_F(SiemensCircle, TheNamedCallAtIndexTwoAndThePositionalOneAtThree)
{
    {
        const auto c = cycle(L"inside_datum", L"v2_7");
        c->work_offset->set_value(1);
        c->protection_zone->set_value(1);
        const strings out = output_of(*c);
        // Cuts off the positioning move and the retract. One line goes at the front, since the
        // zone keeps the probe at the clearance height; the slice for the cycle without a zone
        // further down drops two.
        EXPECT_EQ(strings(out.begin() + 1, out.end() - 1),
                  (strings{"#9500 1", "N _CHBIT[21]=0",
                           "N _MVAR=1101 _SETVAL=30.0 _PRNUM=1 _KNUM=1 _FA=5.0 _TSA=0.0001 _VMS=0 _NMSP=2 _ID=-33.0 "
                           "_SZA=14.0 _SZO=0. _STA1=0.",
                           "N _TZL=0. _TDIF=0. _TUL=0. _TLL=0. _CHBIT[4]=0 _TMV=0.34 _K=1 _EVNUM=0 _TNUM=0",
                           "N CYCLE977"}));
    }
    rewind();
    const auto c = cycle(L"inside_inspection", L"v4_4");
    c->correction_tool->set_value(7);
    c->upper_tolerance->set_value(0.05);
    c->lower_tolerance->set_value(-0.05);
    const strings out = output_of(*c);
    // Field 1: no work-offset correction, the tool as target; field 3 the packed tool D1.
    EXPECT_EQ(strings(out.begin() + 2, out.end() - 1),
              (strings{"#9501", "N CYCLE977(201,,1,1,30.0,,,5.0,0.0001,0.000,,,,,2,7,,,,0.05,-0.05,1.0,1.0,0,,1,)"}));
}

TEST_F(SiemensCircle, RotationBlocksProbeLinesAndTheShiftAppliedOnce)
{
    settings().has_probe_on = settings().has_probe_off = true;
    settings().probe_on = {L"M101"};
    settings().probe_off = {L"M102"};
    const auto c = cycle(L"inside_datum");
    c->work_offset->set_value(1);
    c->protection_zone->set_value(1);
    c->tool_plane_rotation = 30.0;
    // Preparing adds the offset to the parameters without turning the centre by the 30 degrees: 50
    // + 1 = 51 and 40 + 2 = 42. The rotation is left to the ROT lines.
    c->tool_plane_offset = {1.0, 2.0, 3.0};
    ASSERT_TRUE(c->on_prepare_output());
    EXPECT_EQ(c->x_axis_center->value, variant(51.0));
    EXPECT_EQ(c->y_axis_center->value, variant(42.0));
    EXPECT_EQ(c->meas_height->value, variant(-7.0));
    EXPECT_EQ(c->clearance_height->value, variant(23.0));
    // ROT forms the outermost pair, set before the probe is switched on and put back to 0 after it
    // is switched off. The infeed stays -33 although both heights moved by 3: (-7 - 3) - 23.
    EXPECT_EQ(output_of(*c),
              (strings{"N ROT RPL=30.000", "#9750", "N M101", "#9751", "N G0 X51.000 Y42.000 Z23.000", "#9500 1",
                       "N CYCLE977(1101,1,,1,30.0,,,5.0,0.0001,0.000,-33.000,14.0,,,2,,,,,,,1.0,1.0,0,,1,)",
                       "N G0 Z23.000", "#9752", "N M102", "#9753", "N ROT RPL=0.000"}));

    // With no offset a second preparation keeps 51 and doesn't return to 50. A rotation of 1e-10
    // counts as none, so the ROT lines vanish and the probe lines stand first and last.
    c->tool_plane_offset = {};
    c->tool_plane_rotation = 1e-10;
    ASSERT_TRUE(c->on_prepare_output());
    EXPECT_EQ(c->x_axis_center->value, variant(51.0));
    rewind();
    const strings plain = output_of(*c);
    EXPECT_EQ(plain.front(), "#9750");
    EXPECT_EQ(plain.back(), "#9753");
}

TEST_F(SiemensCircle, TheToleranceBranchTestsTheDiameterDeviation)
{
    const std::string over = "(_OVR[16] > 0.05)", under = "(_OVR[16] < -0.05)";
    for (const bool outside : {false, true}) {
        SCOPED_TRACE(outside);
        rewind();
        const auto c = cycle(outside ? L"outside_inspection" : L"inside_inspection");
        c->upper_tolerance->set_value(0.05);
        c->lower_tolerance->set_value(-0.05);
        // Tolerances alone write no branch; it takes an action other than to continue, which entry
        // 0 gets below.
        const strings continued = output_of(*c);
        EXPECT_EQ(std::count(continued.begin(), continued.end(), "#8000"), 0);  // every action continues
        rewind();
        c->validation.entries[0].action = 1;
        // Too much material is gone from a hole over its limit and from a boss under it, so the
        // order of the two conditions depends on the side.
        expect_tolerance_branch(output_of(*c), outside ? under : over, outside ? over : under);
    }
    // A datum cycle holds no tolerances: a stored action writes no branch.
    rewind();
    const auto datum = cycle(L"inside_datum");
    datum->validation.entries[0].action = 1;
    const strings out = output_of(*datum);
    EXPECT_EQ(std::count(out.begin(), out.end(), "#8000"), 0);
}

TEST_F(SiemensCircle, OneLinePerEnabledResultAndEveryOutputText)
{
    const auto c = cycle(L"inside_datum");
    const auto actual = c->find_measurement_result(L"diameter_actual");
    actual->enabled = true;
    // The value names the variable that is written to; the result's own text, _OVR[4], is what is
    // read.
    actual->value = L"R10";
    // An id the cycle has no text for. It still gets a line, with ERROR as the source and, as no
    // value is set here, -1 as the target.
    c->measurement_results.push_back(probing::make_measurement_result(99, L"stray", L"Stray", true));
    c->measurement_results.back()->enabled = true;
    const strings out = output_of(*c);
    EXPECT_EQ(strings(out.end() - 2, out.end()),
              (strings{"N R10 = _OVR[4] ; Actual: Diameter", "N -1 = ERROR ; Stray"}));
    // Collects the texts whether or not a result is enabled, in list order, so reordering the
    // results fails the comparison too.
    std::vector<std::wstring> texts;
    for (const auto& result : c->measurement_results)
        texts.push_back(result->output);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"_OVR[1]", L"_OVR[2]", L"_OVR[0]", L"_OVR[5]", L"_OVR[6]", L"_OVR[4]",
                                                L"_OVR[17]", L"_OVR[18]", L"_OVR[16]", L"_OVI[0]", L"_OVI[2]",
                                                L"_OVI[3]", L"_OVS_TNAME", L"ERROR"}));
}

TEST_F(SiemensCircle, DetectionWalksTheRecordedPositionsWithBranchesAfterTouches)
{
    const auto c = cycle(L"outside_detection");
    // The numbers 1, 0 and 2 mark a plain move, a touch and a position that isn't written, so X71
    // is missing from the output.
    circle_->set_detection_points({{{70.0, 40.0, 23.0}, 1}, {{68.0, 40.0, -10.0}, 0}, {{71.0, 40.0, -10.0}, 2}});
    c->alarm->set_value(1);
    c->probe_number->set_value(2);
    c->detection_validation.entries[4].action = 1;
    const strings out = output_of(*c);
    ASSERT_GE(out.size(), 5u);
    EXPECT_EQ(strings(out.begin(), out.begin() + 3),
              (strings{"N G1 X50.000 Y40.000 Z23.000 F2000.0", "N G1 X70.000 Y40.000 Z23.000",
                       "N G1 X68.000 Y40.000 Z-10.000"}));
    // One branch, after the touch only: its labels are the pool's first three numbers.
    EXPECT_EQ(out[3], "#8000");
    EXPECT_EQ(out[4], "N IF $AC_MEA[2] <> 0 GOTO 1999000");
    EXPECT_EQ(out[5], "N IF $AC_MEA[2] == 0 GOTO 1999001");
    EXPECT_EQ(std::count(out.begin(), out.end(), "#8000"), 1);
    EXPECT_EQ(out.back(), "N G1 Z23.000");
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const std::string& l) { return l.rfind("N G1", 0) == 0; }), 4);

    rewind();
    // The stored action stays, yet with the alarm at 0 no branch follows the touch.
    c->alarm->set_value(0);
    const strings quiet = output_of(*c);
    EXPECT_EQ(quiet, (strings{"N G1 X50.000 Y40.000 Z23.000 F2000.0", "N G1 X70.000 Y40.000 Z23.000",
                              "N G1 X68.000 Y40.000 Z-10.000", "N G1 Z23.000"}));
}

}  // namespace siemens_circle_test
