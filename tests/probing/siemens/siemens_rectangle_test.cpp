/*
 * Checks the rectangle cycle for pockets and blocks against one fixed rectangle. The fixture picks
 * it into a cycle and keeps a handle on it, so a test can edit parameters and look at the
 * geometry, or change the geometry and look at the parameters. Later tests turn the same cycle
 * into a toolpath and into NC lines and compare lengths, extents, tolerance conditions and result
 * sources.
 */
#include "tests/probing/siemens/siemens_feature_fixture.h"

#include "probing/cnc_definition/siemens/cycles/measure_rectangle.h"
#include "probing/geometry/line.h"
#include "probing/geometry/point.h"
#include "probing/geometry/rectangle_at_angle.h"
#include "probing/measurement_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace siemens_rectangle_test {

using namespace siemens_test;
using rectangle_cycle = siemens::cycles::measure_rectangle;
using probing::geometry::rectangle_at_angle;
using utility::variant;

// A pocket or block 40 by 20 centred at (100, 50, -6) in the world frame.
std::shared_ptr<rectangle_at_angle> make_rectangle()
{
    // Fills the actual values only. Edits made through the cycle go into the relative parts, so
    // the two can be told apart afterwards.
    auto r = std::make_shared<rectangle_at_angle>();
    r->center.set_actual({100.0, 50.0, -6.0});
    r->width_actual = 40.0;
    r->height_actual = 20.0;
    return r;
}

// A frame whose Z axis leans about X.
utility::coordinate_system tilted()
{
    // The three axes are unit vectors at right angles: 0.64 + 0.36 = 1 and 0.8 * 0.6 - 0.6 * 0.8 =
    // 0. X stays as in the world frame.
    return {{1.0, 0.0, 0.0}, {0.0, 0.8, -0.6}, {0.0, 0.6, 0.8}, {}};
}

// A side line at `degrees` in the XY plane.
std::shared_ptr<probing::geometry::line> side_at(double degrees)
{
    probing::geometry::point a, b;
    // The divisor is 180 / pi, so the angle is in radians from here on. For 60 degrees the end
    // point is about (85, 48.66).
    const double rad = degrees / 57.29577951308232;
    a.set_actual({80.0, 40.0, -6.0});
    b.set_actual({80.0 + 10.0 * std::cos(rad), 40.0 + 10.0 * std::sin(rad), -6.0});
    return std::make_shared<probing::geometry::line>(a, b);
}

// Ties each cycle to the rectangle it was picked from. The key passed in is the tail of the cycle
// name, such as inside_datum.
class SiemensRectangle : public SiemensFeature {
protected:
    // Picked, then the measurement path 5 and the clearance height 20 typed: the measuring
    // height in the NC is -9 and the zone margin 8.
    std::shared_ptr<rectangle_cycle> cycle(const std::wstring& key)
    {
        // A new rectangle for each call, so edits from an earlier cycle in the same test do not
        // carry over.
        rectangle_ = make_rectangle();
        return picked<rectangle_cycle>(L"v4_7", L"siemens_977_rectangle_at_angle_" + key, rectangle_);
    }

    // Belongs to the latest cycle() call and is shared with that cycle, which writes the edits
    // into it.
    std::shared_ptr<rectangle_at_angle> rectangle_;
};

// A fresh pick decides on the start angle, and the frame decides where it comes from: the
// rectangle's own angle when aligned, its side line when tilted.
TEST_F(SiemensRectangle, TheAngleOfAFreshPickInAnAlignedAndInATiltedFrame)
{
    // Aligned, the line at 60 is ignored and the held 20 is taken; a held 60 is not taken and the
    // old 5 stays; -100 gives -10, a quarter turn less with the sign kept. Tilted, the line at 60
    // gives 60 - 90 = -30 and replaces the held angle, and without a line the angle becomes 0.
    const struct {
        const char* name;
        bool tilt;
        double held;       // angle_relative before the pick, angle_actual 0
        double side;       // the first line member's angle; NAN for none
        double relative;   // angle_relative after the pick
        double start;      // the start angle held before is 5
    } rows[] = {
        {"aligned keeps its angle", false, 20.0, 60.0, 20.0, 20.0},
        {"aligned 60 is refused", false, 60.0, NAN, 60.0, 5.0},
        {"aligned -100 keeps the sign", false, -100.0, NAN, -100.0, -10.0},
        {"tilted takes the lines' turn", true, 20.0, 60.0, -30.0, -30.0},
        {"tilted without a line turns to 0", true, 20.0, NAN, 0.0, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Goes to the base template, because the parameters must have known values before the pick
        // and the rectangle differs in each row.
        auto c = SiemensCycle::cycle<rectangle_cycle>(L"v4_7", L"siemens_977_rectangle_at_angle_inside_datum");
        ASSERT_TRUE(c);
        c->start_angle->set_value(5.0);
        // 10 above a height of -5 is a distance of 15. The pick moves the height to 0 and keeps
        // that distance, so the clearance must end at 15.
        c->clearance_height->set_value(10.0);
        c->meas_height->set_value(-5.0);
        auto r = make_rectangle();
        r->center.set_actual({100.0, 50.0, 0.0});
        r->angle_relative = row.held;
        if (row.tilt)
            r->plane = tilted();
        if (!std::isnan(row.side))
            r->geometry.push_back(side_at(row.side));
        c->set_geometry(r);
        c->on_geometry_updated(true);
        EXPECT_NEAR(r->angle_relative, row.relative, 1e-9);
        EXPECT_NEAR(c->start_angle->value.to_double(), row.start, 1e-9);
        EXPECT_EQ(c->meas_height->value, variant(0.0));
        EXPECT_EQ(c->clearance_height->value, variant(15.0));
        EXPECT_EQ(c->size->value, variant(40.0));
        EXPECT_EQ(c->length->value, variant(20.0));

        // A regeneration leaves the angle alone.
        c->start_angle->set_value(-2.0);
        // The two angles are set to disagree on purpose. With false as argument neither may be
        // copied over the other, so a start angle typed by the user survives.
        r->angle_relative = 33.0;
        c->on_geometry_updated(false);
        EXPECT_EQ(c->start_angle->value, variant(-2.0));
        EXPECT_EQ(r->angle_relative, 33.0);
    }
}

// The rectangle keeps a measured part and a relative part. A typed value is stored as the
// difference, and the sum is read back.
TEST_F(SiemensRectangle, EditsChangeOnlyRelativePartsAndReadBack)
{
    const auto c = cycle(L"inside_inspection");
    const struct {
        int id;
        const wchar_t* key;
        double value;
    } edits[] = {{2, L"x_axis_center", 101.0}, {3, L"y_axis_center", 48.0}, {23, L"pocket_width", 40.2},
                 {24, L"pocket_height", 19.5}, {30, L"meas_height", -7.0},  {57, L"start_angle", 15.0}};
    // Each edit is set and then reported by id and key, in the way a single input field would do
    // it.
    for (const auto& edit : edits) {
        c->find_parameter(edit.key)->set_value(edit.value);
        c->on_parameter_input(edit.id, edit.key);
    }
    // Typed minus actual: 101 - 100 = 1, 48 - 50 = -2 and -7 - (-6) = -1. The width needs a
    // tolerance, because 40.2 - 40 is not exactly 0.2 in floating point.
    EXPECT_DOUBLE_EQ(rectangle_->center.relative.x(), 1.0);
    EXPECT_DOUBLE_EQ(rectangle_->center.relative.y(), -2.0);
    EXPECT_DOUBLE_EQ(rectangle_->center.relative.z(), -1.0);
    EXPECT_NEAR(rectangle_->width_relative, 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(rectangle_->height_relative, -0.5);
    EXPECT_DOUBLE_EQ(rectangle_->angle_relative, 15.0);
    EXPECT_DOUBLE_EQ(rectangle_->center.actual.x(), 100.0);
    EXPECT_DOUBLE_EQ(rectangle_->width_actual, 40.0);
    // Writes actual plus relative back into the parameters, which must give the typed numbers
    // again without drift.
    c->on_geometry_updated(false);
    for (const auto& edit : edits)
        EXPECT_NEAR(c->find_parameter(edit.key)->value.to_double(), edit.value, 1e-12) << utility::to_utf8(edit.key);

    // Wipes the relative parts, so the values checked next can only come from the parameters, all
    // carried over by one call.
    rectangle_->center.relative = {};
    rectangle_->width_relative = rectangle_->height_relative = rectangle_->angle_relative = 0.0;
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(rectangle_->center.x(), 101.0);
    EXPECT_NEAR(rectangle_->width(), 40.2, 1e-12);
    EXPECT_DOUBLE_EQ(rectangle_->height(), 19.5);
    EXPECT_DOUBLE_EQ(rectangle_->angle_relative, 15.0);
}

// The expected path is built by calling the toolpath primitive directly with worked-out arguments.
TEST_F(SiemensRectangle, TheToolpathProbesAcrossTheWidthFirst)
{
    // The stand-off is 8 while the measurement path 5 is enabled and 4.5 when it is disabled. The
    // probe stays down between points only in the first row, the pocket without the zone.
    const struct {
        const wchar_t* key;
        int protection;  // -1: no zone parameter
        bool path_enabled;
        double safety;
        bool keep_down, outside;
    } rows[] = {
        {L"inside_datum", 0, true, 8.0, true, false},
        {L"inside_datum", 1, false, 4.5, false, false},
        {L"outside_inspection", -1, true, 8.0, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.protection));
        const auto c = cycle(row.key);
        if (row.protection >= 0)
            c->protection_zone->set_value(row.protection);
        c->meas_path->enabled = row.path_enabled;
        c->start_angle->set_value(-20.0);
        toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
        ASSERT_TRUE(c->on_generate_toolpath(path));
        // The point order 0, 2, 1, 3 is part of the expectation: a cycle that visits the points in
        // index order fails here. The start angle of -20 is handed on with its sign.
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
                                               return t.measure_rectangle_at_angle({100, 50, -6}, {0, 2, 1, 3}, 40, 20,
                                                                                   0, -20, row.safety, 23,
                                                                                   row.keep_down, row.outside);
                                           }));
    }
    const auto c = cycle(L"outside_datum");
    // Equal to the height of the centre, which is already refused, as with the single point.
    c->clearance_height->set_value(-6.0);
    expect_refused_toolpath(*c);
}

// The first argument tells the cases apart: 105 for the pocket, 1105 for the pocket with zone, 106
// for the block.
TEST_F(SiemensRectangle, TheCallCarriesBothLengthsAndBothExtents)
{
    // In the first case the program itself goes down to -9 and the infeed and extent arguments
    // stay empty. In the other two it stops at 20, and the call carries the infeed and both
    // extents instead.
    expect_calls(
        {
            {L"inside_datum",
             0,
             0,
             {"N G1 X100.000 Y50.000 Z20.000 F2000.0", "N G1 Z-9.000 F2000.0", "#9500 1",
              "N CYCLE977(105,1,,1,,40.0,20.0,5.0,0.0001,0.000,,,,,2,,,,,,,1.0,1.0,0,,1,)", "N G0 Z20.000"}},
            // infeed -9 - 20, extents 40 - 2 * 8 and 20 - 2 * 8
            {L"inside_datum",
             2,
             1,
             {"N G0 X100.000 Y50.000 Z20.000", "#9500 1",
              "N CYCLE977(1105,1,,1,,40.0,20.0,5.0,0.0001,0.000,-29.000,24.0,4.0,,2,,,,,,,1.0,1.0,0,,1,)",
              "N G0 Z20.000"}},
            // extents 40 + 2 * 8 and 20 + 2 * 8
            {L"outside_datum",
             1,
             -1,
             {"N G0 X100.000 Y50.000 Z20.000", "#9500 1",
              "N CYCLE977(106,1,,1,,40.0,20.0,5.0,0.0001,0.000,-29.000,56.0,36.0,,2,,,,,,,1.0,1.0,0,,1,)",
              "N G0 Z20.000"}},
        },
        [this](const wchar_t* key) { return cycle(key); });

    // The angle reaches the control as the start angle only; the output rotation frames it.
    rewind();
    const auto c = cycle(L"outside_datum");
    c->work_offset->set_value(1);
    c->start_angle->set_value(12.5);
    c->tool_plane_rotation = 30.0;
    const strings out = output_of(*c);
    EXPECT_EQ(out.front(), "N ROT RPL=30.000");
    // Fourth line, after the rotation, the approach and the work offset line. The typed 12.5 is
    // found here alone, and the plane's 30 degrees do not enter the call.
    EXPECT_EQ(out[3], "N CYCLE977(106,1,,1,,40.0,20.0,5.0,0.0001,12.500,-29.000,56.0,36.0,,2,,,,,,,1.0,1.0,0,,1,)");
    EXPECT_EQ(out.back(), "N ROT RPL=0.000");
}

// Width and height are joined with OR, so one bad length is enough. Which condition comes first
// depends on the side: too small for a block, too large for a pocket, the cases where material is
// already gone.
TEST_F(SiemensRectangle, EitherLengthOutOfToleranceCountsAndTheResultsHaveTheirOwnTable)
{
    const std::string over = "(_OVR[16] > 0.05) OR (_OVR[17] > 0.05)";
    const std::string under = "(_OVR[16] < -0.05) OR (_OVR[17] < -0.05)";
    for (const bool outside : {true, false}) {
        SCOPED_TRACE(outside);
        rewind();
        const auto c = cycle(outside ? L"outside_inspection" : L"inside_inspection");
        c->upper_tolerance->set_value(0.05);
        c->lower_tolerance->set_value(-0.05);
        c->validation.entries[0].action = 1;
        // Enabled with R10 as target, so its line closes the program after the retract.
        const auto height = c->find_measurement_result(L"height_actual");
        height->enabled = true;
        height->value = L"R10";
        const strings out = output_of(*c);
        expect_tolerance_branch(out, outside ? under : over, outside ? over : under);
        EXPECT_EQ(out.back(), "N R10 = _OVR[5] ; Actual: Height");
        std::vector<std::wstring> texts;
        // The source texts are collected for all results, enabled or not, and compared in list
        // order, so a swapped pair such as width and height is noticed.
        for (const auto& result : c->measurement_results)
            texts.push_back(result->output);
        EXPECT_EQ(texts, (std::vector<std::wstring>{L"_OVR[2]", L"_OVR[3]", L"_OVR[0]", L"_OVR[1]", L"_OVR[6]",
                                                    L"_OVR[7]", L"_OVR[4]", L"_OVR[5]", L"_OVR[18]", L"_OVR[19]",
                                                    L"_OVR[16]", L"_OVR[17]", L"_OVI[0]", L"_OVI[2]", L"_OVI[3]",
                                                    L"_OVS_TNAME"}));
    }
}

// Runs the tool list, validation, input and prepare hooks one after another on the same cycle;
// each step starts from the state the previous one left.
TEST_F(SiemensRectangle, TheSharedHooksServeTheRectangleToo)
{
    // Style 2 keys the tool by name, which is why the picked number 9 arrives as the text "9".
    settings().post.tool_call_type = 2;
    const auto c = cycle(L"outside_inspection");
    c->tool_list_tool.tool_number = 9;
    c->on_tool_list_tool_selected(0);
    EXPECT_EQ(c->correction_tool->value, variant(L"9"));
    c->validation.entries[1].action = 3;
    c->on_validation_changed(1, 3);
    EXPECT_TRUE(c->correction_tool->automatic);
    // Typing a tool by hand takes back the earlier pick: the tool list falls back to the empty
    // tool's number.
    c->on_parameter_input(45, L"correction_tool_name");
    EXPECT_EQ(c->tool_list_tool.tool_number, probing_cam_tool(Hvn::Tool::TlID::EmptyID).tool_number);
    // The shift is added to the parameters: 100 + 1, 50 + 2, -6 + 3 and 20 + 3.
    c->tool_plane_offset = {1.0, 2.0, 3.0};
    ASSERT_TRUE(c->on_prepare_output());
    EXPECT_EQ(c->x_axis_center->value, variant(101.0));
    EXPECT_EQ(c->y_axis_center->value, variant(52.0));
    EXPECT_EQ(c->meas_height->value, variant(-3.0));
    EXPECT_EQ(c->clearance_height->value, variant(23.0));
}

}  // namespace siemens_rectangle_test
