/*
 * Tests the cycle that measures the angle of an edge, from the pick of a line through the typed
 * parameters to the toolpath and the NC blocks. The fixture hands the cycle a line, lets the
 * geometry hook fill the parameters and then types the rest, so the expected numbers follow from a
 * few fixed points. Edits run the other way, with the input hooks writing parameters back into the
 * same line. Toolpath tests append a section before generating and compare its moves; output tests
 * compare lists of blocks and call rewind() before a further output in the same test.
 */
#include "tests/probing/heidenhain/touch_moves.h"
#include "tests/probing/siemens/siemens_cycle_fixture.h"

#include "probing/cnc_definition/siemens/cycles/measure_angle.h"
#include "probing/geometry/line.h"
#include "probing/geometry/point.h"
#include "probing/measurement_result.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace siemens_angle_test {

using namespace siemens_test;
using angle_cycle = siemens::cycles::measure_angle;
using utility::variant;

// Keeps the picked line beside the cycle, so that a test can see what the pick did to it (the
// flipped flag) and what later edits wrote into it. The cycle works on the same line object. A
// second call of picked() replaces line_, which then no longer belongs to the earlier cycle.
class SiemensAngle : public SiemensCycle {
protected:
    // The edge from `from` to `to` picked, then the measurement path 5 and the clearance
    // height 20 typed.
    std::shared_ptr<angle_cycle> picked(const std::wstring& key, const utility::vector_3d& from,
                                        const utility::vector_3d& to, const std::wstring& version = L"v4_7")
    {
        auto c = cycle<angle_cycle>(version, L"siemens_998_angle_" + key);
        // Passes a missing cycle on as null instead of dereferencing it; along_x() tests for that
        // as well.
        if (!c)
            return nullptr;
        line_ = std::make_shared<probing::geometry::line>();
        line_->point_1.set_actual(from);
        line_->point_2.set_actual(to);
        c->set_geometry(line_);
        // The pick has to come before the typed values, because it moves the clearance height
        // along with the measuring height. Typed first, the 20 would be shifted too, just as the
        // 10 becomes 6 in the first test below.
        c->on_geometry_updated(true);
        c->meas_path->set_value(5.0);
        c->clearance_height->set_value(20.0);
        return c;
    }

    // The edge along X at Y 50 and Z -4, from X 20 to 100: measured across in Y.
    std::shared_ptr<angle_cycle> along_x(const std::wstring& key = L"alignment", const std::wstring& version = L"v4_7")
    {
        auto c = picked(key, {20.0, 50.0, -4.0}, {100.0, 50.0, -4.0}, version);
        // work_offset may be null, so the guard lets one helper serve both the alignment and the
        // inspection key.
        if (c && c->work_offset)
            c->work_offset->set_value(1);
        return c;
    }

    std::shared_ptr<probing::geometry::line> line_;
};

// The longer extent of the line decides the axis: 80 in X against 2 in Y gives axis 2, 60 in Y
// against 2 in X gives axis 1. The ends are then ordered along the longer direction, so the first
// two rows end in the same parameters although their points are stored in opposite order; they
// differ in the flag alone.
TEST_F(SiemensAngle, APickChoosesTheAxisAcrossTheEdgeAndStartsAtTheSmallerCoordinate)
{
    const struct {
        utility::vector_3d from, to;
        int axis;
        bool flipped;
        double x1, y1, x2, y2;
    } rows[] = {
        // Right to left along X: measured in Y, the line flipped so that X 20 comes first.
        {{100, 52, -4}, {20, 50, -4}, 2, true, 20, 50, 100, 52},
        {{20, 50, -4}, {100, 52, -4}, 2, false, 20, 50, 100, 52},
        // Mostly along Y: measured in X; downwards it is flipped as well.
        {{30, 70, -4}, {32, 10, -4}, 1, true, 32, 10, 30, 70},
        {{30, 10, -4}, {32, 70, -4}, 1, false, 30, 10, 32, 70},
    };
    for (const auto& row : rows) {
        // The trace number joins axis and flag: 21 is axis 2 flipped, 10 is axis 1 not flipped.
        SCOPED_TRACE(row.axis * 10 + row.flipped);
        auto c = cycle<angle_cycle>(L"v4_7", L"siemens_998_angle_alignment");
        // Known heights before the pick show that the clearance keeps its distance: the measuring
        // height goes from 0 to -4, so the clearance goes by the same -4 from 10 to 6.
        c->meas_height->set_value(0.0);
        c->clearance_height->set_value(10.0);
        auto line = std::make_shared<probing::geometry::line>();
        line->point_1.set_actual(row.from);
        line->point_2.set_actual(row.to);
        c->set_geometry(line);
        c->on_geometry_updated(true);
        EXPECT_EQ(c->meas_axis_3d->value, variant(row.axis));
        EXPECT_EQ(line->flipped, row.flipped);
        EXPECT_EQ(c->x_axis_1st->value, variant(row.x1));
        EXPECT_EQ(c->y_axis_1st->value, variant(row.y1));
        EXPECT_EQ(c->x_axis_2nd->value, variant(row.x2));
        EXPECT_EQ(c->y_axis_2nd->value, variant(row.y2));
        EXPECT_EQ(c->meas_height->value, variant(-4.0));
        EXPECT_EQ(c->clearance_height->value, variant(6.0));
    }
}

// Covers both directions between line and parameters while the flag is set. The first pick runs
// from right to left and sets it. From then on point_2 belongs to the first pair of coordinates
// and point_1 to the second, which is why the edits below arrive crosswise.
TEST_F(SiemensAngle, TheFlipIsNeverClearedAndEditsMoveTheLinesStart)
{
    const auto c = picked(L"inspection", {100, 52, -4}, {20, 50, -4});
    ASSERT_TRUE(line_->flipped);
    // Picked again the other way round: the flag stays, so the start is now the larger X.
    line_->point_1.set_actual({20, 50, -4});
    line_->point_2.set_actual({100, 52, -4});
    c->on_geometry_updated(true);
    EXPECT_TRUE(line_->flipped);
    EXPECT_EQ(c->x_axis_1st->value, variant(100.0));

    // The start is the second stored point while flipped.
    const struct {
        int id;
        double value;
    } edits[] = {{6, 98.0}, {7, 53.0}, {8, 22.0}, {9, 49.0}, {30, -3.0}};
    for (const auto& edit : edits) {
        // Ids 6 to 9 are the parameters at index 0 to 3, and id 30 is the measuring height at
        // index 6. The value must be stored before the hook runs, since the hook is passed the id
        // and an empty text but not the value.
        c->parameters[edit.id == 30 ? 6 : edit.id - 6]->set_value(edit.value);
        c->on_parameter_input(edit.id, L"");
    }
    EXPECT_DOUBLE_EQ(line_->point_2.x(), 98.0);
    EXPECT_DOUBLE_EQ(line_->point_2.y(), 53.0);
    EXPECT_DOUBLE_EQ(line_->point_1.x(), 22.0);
    EXPECT_DOUBLE_EQ(line_->point_1.y(), 49.0);
    EXPECT_DOUBLE_EQ(line_->mid_z(), -3.0);
    EXPECT_DOUBLE_EQ(line_->point_2.actual.x(), 100.0);  // through the relative parts

    // An edit leaves the picked point in place and keeps the difference: 100 picked and 98 typed
    // make a relative X of -2. Clearing the relative parts puts both ends back on the picked
    // points, and on_parameters_updated() must then bring in the typed values together, without
    // being told an id.
    line_->point_1.relative = line_->point_2.relative = {};
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(line_->start_x(), 98.0);
    EXPECT_DOUBLE_EQ(line_->end_y(), 49.0);
    EXPECT_DOUBLE_EQ(line_->mid_z(), -3.0);

    // Another geometry is left alone.
    c->set_geometry(std::make_shared<probing::geometry::point>());
    c->on_geometry_updated(true);
    c->on_parameters_updated();
    EXPECT_EQ(c->x_axis_1st->value, variant(98.0));
}

class SiemensAngleToolpath : public SiemensAngle {
protected:
    // The lambda adds no moves, so the path starts out just as expected_moves() sets it up. Tests
    // append their own section and look at the last one.
    toolpath path_ = heidenhain_test::expected_moves([](toolpath&) { return true; });
};

// Axes 1 and 2 give one edge measurement from the side, axis 3 gives two separate touches straight
// down. The rows also vary direction, protection zone and positioning, because these reach the
// moves as start distance and flags.
TEST_F(SiemensAngleToolpath, AnEdgeTouchOrTwoTouchesDownInOrderAlongTheOffsetAxis)
{
    // The line from right to left: the toolpath orders the points by X again.
    const struct {
        int axis, direction, zone, positioning;
        double distance_from_start;
    } rows[] = {{2, -1, 0, 1, 0.0}, {2, 1, 1, 0, 12.0}, {1, 1, 0, 0, 0.0}, {3, -1, 1, 1, 4.0}};
    for (const auto& row : rows) {
        // Gives 2001, 2100, 1000 and 3101 for the four rows.
        SCOPED_TRACE(row.axis * 1000 + row.zone * 100 + row.positioning);
        const auto c = picked(L"alignment", {100, 52, -4}, {20, 50, -4});
        c->meas_axis_3d->set_value(row.axis);
        c->meas_direction->set_value(row.direction);
        c->protection_zone->set_value(row.zone);
        c->positioning->set_value(row.positioning);
        c->distance_from_start_position->set_value(row.distance_from_start);
        // Swapped in the parameters, so only the ordering brings (20, 50) first again, by X
        // for axes 2 and 3 and by Y for axis 1.
        c->x_axis_1st->set_value(100.0);
        c->y_axis_1st->set_value(52.0);
        c->x_axis_2nd->set_value(20.0);
        c->y_axis_2nd->set_value(50.0);
        // path_ is shared by the rows, so a fresh section keeps the moves of the earlier ones out
        // of back().
        path_.sections.emplace_back();
        ASSERT_TRUE(c->on_generate_toolpath(path_));
        // Without a protection zone the touch starts 8 away, the path 5 plus the probe radius 3.
        // With one, the typed distance replaces that sum, so 12 and 4 are used as they are.
        const double s = row.zone == 0 ? 8.0 : row.distance_from_start;
        const utility::vector_3d first{20, 50, -4}, second{100, 52, -4};
        const toolpath expected = heidenhain_test::expected_moves([&](toolpath& t) {
            // measure_edge() counts axes from 0, so Y is 1 and X is 0. The height 23 is the
            // clearance height 20 plus the probe radius 3.
            if (row.axis != 3)
                return t.measure_edge(first, second, row.axis == 2 ? 1 : 0, row.direction == 1, s, 23, true, false,
                                      row.positioning == 0);
            utility::vector_3d down{0, 0, -1};
            // The touches down need their own rapid to arrive above the first point and another to
            // leave above the second, both at the height 23.
            t.add_rapid({20, 50, 23});
            t.measure_point(first, down, s, 23);
            t.measure_point(second, down, s, 23);
            return t.add_rapid({100, 52, 23});
        });
        heidenhain_test::expect_same_moves(path_.sections.back(), expected);
    }
}

// A clearance equal to the measuring height of -4 is already refused, not just one below it. The
// generator then returns false and leaves the appended section empty.
TEST_F(SiemensAngleToolpath, NoMovesWithoutClearanceAboveTheMeasuringHeight)
{
    const auto c = along_x();
    c->clearance_height->set_value(-4.0);
    path_.sections.emplace_back();
    EXPECT_FALSE(c->on_generate_toolpath(path_));
    EXPECT_TRUE(path_.sections.back().entities.empty());
}

// The edge along X at -4 with the probe radius 3: the measuring height -7 in the NC, the
// point distance 80 and the approach 8 (path 5 + radius) behind the first point.
TEST_F(SiemensAngle, TheApproachByModeAndTheCallWithItsFieldsAndMessages)
{
    // The 80.0 is the distance between the points, 100 - 20. The 102 joins two axes: the points
    // lie apart along 1 (X) and the touch goes along 2 (Y), so an edge along Y gives 201 and a
    // touch in Z gives 103. The 2 after it stands for the negative direction; a positive one gives
    // 1.
    const std::string call = "N CYCLE998(105,1,0,1,0.,0.000,,5.0,0.0001,102,2,80.0,,,,,2,0,1,)";
    const struct {
        const char* name;
        // Mode 1 makes both approach moves in rapid and 0 makes both in feed; 2 crosses over in
        // rapid and descends in feed. Mode 5 writes no approach but keeps the retract.
        int mode;
        std::function<void(angle_cycle&)> edit;
        strings out;
    } rows[] = {
        {"rapid/rapid",
         1,
         [](angle_cycle&) {},
         {"N G0 X20.000 Y58.000 Z20.000", "N G0 Z-7.000", "#9500 1", "#9503", call, "N G0 Z20.000"}},
        {"feed/feed",
         0,
         [](angle_cycle&) {},
         {"N G1 X20.000 Y58.000 Z20.000 F2000.0", "N G1 Z-7.000 F2000.0", "#9500 1", "#9503", call,
          "N G0 Z20.000"}},
        {"rapid/feed",
         2,
         [](angle_cycle&) {},
         {"N G0 X20.000 Y58.000 Z20.000", "N G1 Z-7.000 F2000.0", "#9500 1", "#9503", call, "N G0 Z20.000"}},
        {"no approach", 5, [](angle_cycle&) {}, {"#9500 1", "#9503", call, "N G0 Z20.000"}},
        // Positive: from the front. A protection zone approaches by the distance from the
        // start position; axial positioning sets the leading digit.
        {"zone, axial, positive",
         1,
         [](angle_cycle& c) {
             // The approach now comes from the other side and uses the typed distance alone: Y is
             // 50 - 12 = 38, where the first row has 50 + 8 = 58. The 12.0 also enters the call,
             // and its direction field turns from 2 to 1.
             c.meas_direction->set_value(1);
             c.protection_zone->set_value(1);
             c.distance_from_start_position->set_value(12.0);
             c.positioning->set_value(0);
             c.correction_type->set_value(1);
             c.spindle_reversal->set_value(1);
         },
         {"N G0 X20.000 Y38.000 Z20.000", "N G0 Z-7.000", "#9500 1", "#9503",
          "N CYCLE998(111105,10001,0,1,12.0,0.000,,5.0,0.0001,102,1,80.0,,,,,2,0,1,)", "N G0 Z20.000"}},
        // A rotary axis as the target queues its message instead of the plane's.
        {"rotary axis",
         1,
         [](angle_cycle& c) { c.correction_target->set_value(4); },
         {"N G0 X20.000 Y58.000 Z20.000", "N G0 Z-7.000", "#9500 1", "#9502",
          "N CYCLE998(105,1,4,1,0.,0.000,,5.0,0.0001,102,2,80.0,,,,,2,0,1,)", "N G0 Z20.000"}},
        // Down Z: above the first point, no descent and no retract; the points lie apart in X.
        {"axis Z",
         1,
         [](angle_cycle& c) { c.meas_axis_3d->set_value(3); },
         {"N G0 X20.000 Y50.000 Z20.000", "#9500 1", "#9503",
          "N CYCLE998(105,1,0,1,0.,0.000,,5.0,0.0001,103,2,80.0,,,,,2,0,1,)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        rewind();
        settings().post.pre_position = row.mode;
        // A new cycle keeps the edits of one row out of the next.
        const auto c = along_x();
        row.edit(*c);
        EXPECT_EQ(output_of(*c), row.out);
    }
}

// With X as the measured axis the approach starts at 30 - 8 = 22, and the distance is 70 - 10 =
// 60. With no datum to correct, the code is 5 instead of 105, the second and third fields stay
// empty and #9500 is not written. The setpoint 10 fills the sixth field and the tolerance 0.5 the
// ninth.
TEST_F(SiemensAngle, AnEdgeAlongYGivesTheOffsetAxisYAndTheInspectionNoDatum)
{
    const auto c = picked(L"inspection", {30, 10, -4}, {32, 70, -4});
    c->meas_direction->set_value(1);
    c->angle_setpoint->set_value(10.0);
    c->angle_tolerance->set_value(0.5);
    // From the left of the first point; the points lie 60 apart in Y.
    EXPECT_EQ(output_of(*c), (strings{"N G0 X22.000 Y10.000 Z20.000", "N G0 Z-7.000", "#9503",
                                      "N CYCLE998(5,,,1,0.,10.000,,5.0,0.5,201,1,60.0,,,,,2,0,1,)", "N G0 Z20.000"}));
}

// This version assigns variables and then calls CYCLE998 without arguments, so the assignments
// must come first. _MD counts the direction from 0: the negative one is 1 here and 2 in the
// positional call.
TEST_F(SiemensAngle, TheNamedCallAtIndexTwo)
{
    const auto c = along_x(L"alignment", L"v2_7");
    const strings out = output_of(*c);
    EXPECT_EQ(out, (strings{"N G0 X20.000 Y58.000 Z20.000", "N G0 Z-7.000", "#9500 1", "#9503", "N _CHBIT[21]=0",
                            "N _MVAR=100105 _MA=102 _MD=1 _RA=0 _KNUM=1 _FA=5.0 _TSA=0.0001 _ID=80.0 _EVNUM=0 _VMS=0 "
                            "_NMSP=2",
                            "N _STA1=0. _PRNUM=1", "N CYCLE998", "N G0 Z20.000"}));
}

// Fixes the nesting of the blocks: ROT comes before the probe is switched on and is set back to
// 0.000 after it is switched off, with the result line last. The rotation is left to the control,
// so the coordinates are not turned and Y stays exactly 50.
TEST_F(SiemensAngle, RotationBlocksAroundTheFrameAndTheShiftOnEveryCoordinate)
{
    settings().has_probe_on = settings().has_probe_off = true;
    settings().probe_on = {L"M101"};
    settings().probe_off = {L"M102"};
    const auto c = along_x();
    c->find_measurement_result(L"angle_actual")->enabled = true;
    c->find_measurement_result(L"angle_actual")->value = L"R12";
    c->tool_plane_rotation = 0.001;
    c->tool_plane_offset = {10.0, 0.0, 5.0};
    // The preparation adds the offset to the parameters themselves, so it must run before the
    // output: X 20 + 10 = 30, the heights -4 + 5 = 1 and 20 + 5 = 25. The descent then goes to 1 -
    // 3 = -2.
    ASSERT_TRUE(c->on_prepare_output());
    EXPECT_EQ(c->x_axis_1st->value, variant(30.0));
    EXPECT_EQ(c->x_axis_2nd->value, variant(110.0));
    EXPECT_EQ(c->y_axis_1st->value, variant(50.0));
    EXPECT_EQ(c->meas_height->value, variant(1.0));
    EXPECT_EQ(c->clearance_height->value, variant(25.0));
    EXPECT_EQ(output_of(*c),
              (strings{"N ROT RPL=0.001", "#9750", "N M101", "#9751", "N G0 X30.000 Y58.000 Z25.000", "N G0 Z-2.000",
                       "#9500 1", "#9503", "N CYCLE998(105,1,0,1,0.,0.000,,5.0,0.0001,102,2,80.0,,,,,2,0,1,)",
                       "N G0 Z25.000", "#9752", "N M102", "#9753", "N ROT RPL=0.000",
                       "N R12 = _OVR[4] ; Actual: Angle"}));

    // No rotation, no offset: neither block, and the values stay.
    c->tool_plane_rotation = 0.0;
    // The first shift stays in the parameters, so 30 and not 20 is expected after this call. The
    // offset is cleared beforehand because the preparation adds it to the current values.
    c->tool_plane_offset = {};
    ASSERT_TRUE(c->on_prepare_output());
    EXPECT_EQ(c->x_axis_1st->value, variant(30.0));
    rewind();
    const strings plain = output_of(*c);
    EXPECT_EQ(plain.front(), "#9750");
    // Last but one, because angle_actual is still enabled and its line follows.
    EXPECT_EQ(plain[plain.size() - 2], "#9753");
}

TEST_F(SiemensAngle, EveryResultGetsItsOutputTextAndOnlyEnabledOnesALine)
{
    const auto c = along_x(L"inspection");
    const auto tool = c->find_measurement_result(L"tool_name");
    tool->enabled = true;
    tool->value = L"R40";
    const strings out = output_of(*c);
    EXPECT_EQ(out.back(), "N R40 = _OVS_TNAME ; Tool name");
    // The retract stands right before the tool line, so the nine disabled results wrote nothing.
    EXPECT_EQ(out[out.size() - 2], "N G0 Z20.000");
    std::vector<std::wstring> texts;
    // Collected after the output and without regard to enabled, since disabled results carry their
    // text as well.
    for (const auto& result : c->measurement_results)
        texts.push_back(result->output);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"_OVR[0]", L"_OVR[4]", L"_OVR[16]", L"_OVR[20]", L"_OVR[28]",
                                                L"_OVR[30]", L"_OVI[0]", L"_OVI[2]", L"_OVI[3]", L"_OVS_TNAME"}));
}

}  // namespace siemens_angle_test
