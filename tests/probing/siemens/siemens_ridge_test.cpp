/*
 * Checks how the Siemens angled width cycle exchanges data with a picked slot or web and what it
 * makes of it. Values go from the ridge into the cycle's parameters on a pick or regeneration, and
 * edits go back into the relative parts of the same ridge. From those parameters come the
 * simulated toolpath, which also leaves its detection points in the ridge, and the NC lines. The
 * tests after the first start from a ridge centred at (20, 30, -8) and 30 wide, so the expected
 * numbers can be worked out from that.
 */
#include "tests/probing/siemens/siemens_feature_fixture.h"

#include "probing/cnc_definition/siemens/cycles/measure_ridge.h"
#include "probing/geometry/line.h"
#include "probing/geometry/point.h"
#include "probing/geometry/ridge.h"
#include "probing/measurement_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace siemens_ridge_test {

using namespace siemens_test;
using ridge_cycle = siemens::cycles::measure_ridge;
using probing::geometry::line;
using probing::geometry::point;
using probing::geometry::ridge;
using utility::variant;

// Sets just the actual part of the point. Edits made through a cycle land in the relative part, so
// a test can tell the picked position from the offset added later.
point at(double x, double y, double z)
{
    point p;
    p.set_actual({x, y, z});
    return p;
}

// A web or slot 30 wide at depth -8, between sides from `from` to `to` moved by ±15 across.
std::shared_ptr<ridge> make_ridge(bool along_y, double angle_actual)
{
    // Both layouts share the centre (20, 30, -8): along Y the sides are x = 5 and 35 with y
    // running 0 to 60, otherwise y = 15 and 45 with x running -10 to 50. Callers expect 20 and 30
    // whichever way the ridge lies.
    auto r = std::make_shared<ridge>();
    r->at_angle = true;
    if (along_y) {
        r->line_1 = line(at(5, 0, -8), at(5, 60, -8));
        r->line_2 = line(at(35, 0, -8), at(35, 60, -8));
        r->center = line(at(20, 0, -8), at(20, 60, -8));
    } else {
        r->line_1 = line(at(-10, 15, -8), at(50, 15, -8));
        r->line_2 = line(at(-10, 45, -8), at(50, 45, -8));
        r->center = line(at(-10, 30, -8), at(50, 30, -8));
    }
    // Typed in rather than measured from the lines, so it has to match their spacing (35 - 5, or
    // 45 - 15) if the coordinates above change.
    r->width_actual = 30.0;
    // Independent of the direction of the lines, which lets a test pair a ridge along Y with an
    // angle of 100.
    r->angle_actual = angle_actual;
    return r;
}

class SiemensRidge : public SiemensFeature {
protected:
    // The slot or web along Y centred at (20, 30, -8), picked, then the measurement path 5 and
    // the clearance height 20 typed: the measuring height in the NC is -11 and the margin 8.
    std::shared_ptr<ridge_cycle> cycle(const std::wstring& key, const std::wstring& version = L"v4_7")
    {
        // Each call replaces the ridge, so ridge_ belongs to the latest cycle made. The angle of 0
        // is why the calls expected below carry no turned start angle.
        ridge_ = make_ridge(true, 0.0);
        return picked<ridge_cycle>(version, L"siemens_977_width_angled_" + key, ridge_);
    }

    // Shared with the cycle: tests change it to act as the model and read it to see what an edit
    // or a toolpath wrote back.
    std::shared_ptr<ridge> ridge_;
};

// The flag passed to on_geometry_updated separates the two cases: true for a fresh pick, false for
// a regeneration. The expected axis follows the side lines, not the angle: along Y gives 1 for
// both 100 and 0.
TEST_F(SiemensRidge, AFreshPickTakesTheAngleAndTheAxisAndARegenerationKeepsThem)
{
    const struct {
        bool along_y;
        double angle;
        double start;  // the held start angle is 5
        int axis;
    } rows[] = {
        {true, 100.0, 10.0, 1},   // fmod(100, 90)
        {false, 60.0, 5.0, 2},    // 60 is refused
        {false, -100.0, -10.0, 2},  // the sign is kept
        {true, 0.0, 0.0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.angle);
        // Qualified because the fixture's own cycle() hides the inherited template. This one comes
        // without a picked ridge, so the values set next are what the cycle holds before the pick.
        auto c = SiemensCycle::cycle<ridge_cycle>(L"v4_7", L"siemens_977_width_angled_inside_datum");
        ASSERT_TRUE(c);
        c->start_angle->set_value(5.0);
        c->clearance_height->set_value(10.0);
        c->meas_height->set_value(-5.0);
        auto r = make_ridge(row.along_y, row.angle);
        // Lifts the whole ridge from -8 to 0. The measuring height then goes from -5 to 0, up by
        // 5, and the clearance height has to rise by the same 5, from 10 to 15.
        r->line_1.set_mid_z(0.0);
        r->line_2.set_mid_z(0.0);
        r->center.set_mid_z(0.0);
        c->set_geometry(r);
        c->on_geometry_updated(true);
        EXPECT_EQ(c->start_angle->value, variant(row.start));
        EXPECT_EQ(c->meas_axis_2d->value, variant(row.axis));
        EXPECT_EQ(c->meas_height->value, variant(0.0));
        EXPECT_EQ(c->clearance_height->value, variant(15.0));
        EXPECT_EQ(c->size->value, variant(30.0));
        EXPECT_EQ(c->x_axis_center->value, variant(20.0));
        EXPECT_EQ(c->y_axis_center->value, variant(30.0));

        // A regeneration follows the centre, heights and width but keeps the user's angle and axis.
        c->start_angle->set_value(-3.0);
        // Takes the axis the pick did not choose; with the chosen one, a regeneration that wrongly
        // overwrote it would go unnoticed.
        c->meas_axis_2d->set_value(row.axis == 1 ? 2 : 1);
        r->angle_actual = 30.0;
        // The size is the sum of both parts, 30 + 1 = 31.
        r->width_relative = 1.0;
        c->on_geometry_updated(false);
        EXPECT_EQ(c->start_angle->value, variant(-3.0));
        EXPECT_EQ(c->meas_axis_2d->value, variant(row.axis == 1 ? 2 : 1));
        EXPECT_EQ(c->size->value, variant(31.0));
    }
}

// Setting a parameter does not touch the ridge by itself; on_parameter_input carries the one named
// parameter over. The actual points stay put: a centre of y = 33 leaves point_1 at y = 0 and puts
// the 3 in the offset.
TEST_F(SiemensRidge, EditsMoveTheRelativePartsOfTheRidge)
{
    const auto c = cycle(L"inside_inspection");
    c->y_axis_center->set_value(33.0);
    c->on_parameter_input(3, L"y_axis_center");
    EXPECT_DOUBLE_EQ(ridge_->center.mid_y(), 33.0);
    EXPECT_DOUBLE_EQ(ridge_->center.point_1.actual.y(), 0.0);
    c->size->set_value(31.5);
    c->on_parameter_input(20, L"groove_width");
    // The typed 31.5 less the actual 30.
    EXPECT_DOUBLE_EQ(ridge_->width_relative, 1.5);
    c->meas_height->set_value(-9.0);
    c->on_parameter_input(30, L"meas_height");
    EXPECT_DOUBLE_EQ(ridge_->center.mid_z(), -9.0);
    c->start_angle->set_value(12.0);
    c->on_parameter_input(57, L"start_angle");
    EXPECT_DOUBLE_EQ(ridge_->angle_relative, 12.0);
    c->on_parameter_input(46, L"correction_tool_number");  // nothing to do
    // Reading the ridge back must give the typed values again, so the actual and relative parts
    // together lose nothing.
    c->on_geometry_updated(false);
    EXPECT_EQ(c->y_axis_center->value, variant(33.0));
    EXPECT_EQ(c->size->value, variant(31.5));
    EXPECT_EQ(c->meas_height->value, variant(-9.0));

    // Moving the centre across re-measures the width against the sides.
    c->x_axis_center->set_value(21.0);
    c->on_parameter_input(2, L"x_axis_center");
    EXPECT_DOUBLE_EQ(ridge_->center.mid_x(), 21.0);
    // With the centre at 21 the side at x = 5 is 16 away, and twice that is 32. The side at 35 is
    // just 14 away.
    EXPECT_DOUBLE_EQ(ridge_->width_actual, 32.0);

    // Wipes the offsets so that on_parameters_updated has to rebuild them all from the parameters.
    // The width must come back to the typed 31.5 although the actual width is now 32.
    ridge_->center.point_1.relative = {};
    ridge_->center.point_2.relative = {};
    ridge_->angle_relative = 0.0;
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(ridge_->center.mid_x(), 21.0);
    EXPECT_DOUBLE_EQ(ridge_->center.mid_y(), 33.0);
    EXPECT_DOUBLE_EQ(ridge_->center.mid_z(), -9.0);
    EXPECT_DOUBLE_EQ(ridge_->angle_relative, 12.0);
    EXPECT_DOUBLE_EQ(ridge_->width(), 31.5);
}

// Axis 1 measures along the start angle of 10 and axis 2 at 10 + 90 = 100. The probe stays down
// between the sides just for an inside ridge with protection zone 0.
TEST_F(SiemensRidge, TheToolpathByAxisVariantAndProtectionZone)
{
    const struct {
        const wchar_t* key;
        int protection;  // -1: no zone parameter
        int axis;
        double direction;
        bool keep_down, outside, fed;
    } rows[] = {
        {L"inside_datum", 0, 1, 10.0, true, false, false},
        {L"inside_datum", 1, 2, 100.0, false, false, false},
        {L"outside_inspection", -1, 2, 100.0, false, true, false},
        {L"inside_detection", 0, 1, 10.0, true, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.axis));
        const auto c = cycle(row.key);
        if (row.protection >= 0)
            c->protection_zone->set_value(row.protection);
        c->meas_axis_2d->set_value(row.axis);
        c->start_angle->set_value(10.0);
        toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
        ASSERT_TRUE(c->on_generate_toolpath(path));
        toolpath::positions recorded;
        // The toolpath heights lie 3 above those in the NC: -8 against -11, and a clearance of 23
        // against the typed 20. This call also fills recorded, so it must run before the
        // comparison with the ridge's points.
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
                                               return t.measure_ridge_with_points(
                                                   {20, 30, -8}, row.direction, 30, 0, 8, 23, row.keep_down,
                                                   row.outside, true, row.fed, recorded, false);
                                           }));
        EXPECT_EQ(ridge_->detection_points(), recorded);
    }
    const auto c = cycle(L"outside_datum");
    // Level with the measuring height of -8, which leaves no room to retract, so the toolpath must
    // be refused.
    c->clearance_height->set_value(-8.0);
    expect_refused_toolpath(*c);
}

TEST_F(SiemensRidge, TheCallsOfTheGrooveAndTheRib)
{
    // In the first row the probe is already driven down to Z-11 ahead of the cycle, so infeed and
    // extent stay blank in the call. The other rows stay at Z20 or make no move first, and pass
    // both values.
    expect_calls(
        {
            {L"inside_datum",
             0,
             0,
             {"N G1 X20.000 Y30.000 Z20.000 F2000.0", "N G1 Z-11.000 F2000.0", "#9500 1",
              "N CYCLE977(103,1,,1,30.0,,,5.0,0.0001,0.000,,,,1,2,,,,,,,1.0,1.0,0,,1,)", "N G0 Z20.000"}},
            // infeed -11 - 20, extent 30 - 2 * 8
            {L"inside_datum",
             1,
             1,
             {"N G0 X20.000 Y30.000 Z20.000", "#9500 1",
              "N CYCLE977(1103,1,,1,30.0,,,5.0,0.0001,0.000,-31.000,14.0,,1,2,,,,,,,1.0,1.0,0,,1,)", "N G0 Z20.000"}},
            // extent 30 + 2 * 8
            {L"outside_datum",
             1,
             -1,
             {"N G0 X20.000 Y30.000 Z20.000", "#9500 1",
              "N CYCLE977(104,1,,1,30.0,,,5.0,0.0001,0.000,-31.000,46.0,,1,2,,,,,,,1.0,1.0,0,,1,)", "N G0 Z20.000"}},
            {L"outside_datum",
             5,
             -1,
             {"#9500 1", "N CYCLE977(104,1,,1,30.0,,,5.0,0.0001,0.000,-31.000,46.0,,1,2,,,,,,,1.0,1.0,0,,1,)",
              "N G0 Z20.000"}},
        },
        [this](const wchar_t* key) { return cycle(key); });

    rewind();
    settings().post.pre_position = 1;
    // This version assigns named variables in place of the positional arguments, but the numbers
    // are worked out alike: _ID is -11 - 20 = -31 and _SZA is 30 + 2 * 8 = 46.
    const auto named = cycle(L"outside_datum", L"v2_7");
    named->work_offset->set_value(1);
    named->meas_axis_2d->set_value(2);
    const strings out = output_of(*named);
    EXPECT_EQ(out[3],
              "N _MVAR=104 _SETVAL=30.0 _PRNUM=1 _MA=2 _KNUM=1 _FA=5.0 _TSA=0.0001 _VMS=0 _NMSP=2 _ID=-31.0 _SZA=46.0 "
              "_SZO=0. _STA1=0.");
}

TEST_F(SiemensRidge, TheToleranceBranchAndTheResultLine)
{
    const std::string over = "(_OVR[16] > 0.05)", under = "(_OVR[16] < -0.05)";
    for (const bool outside : {true, false}) {
        SCOPED_TRACE(outside);
        rewind();
        const auto c = cycle(outside ? L"outside_inspection" : L"inside_inspection");
        c->upper_tolerance->set_value(0.05);
        c->lower_tolerance->set_value(-0.05);
        c->validation.entries[1].action = 4;
        const auto width = c->find_measurement_result(L"width_actual");
        width->enabled = true;
        width->value = L"R10";
        const strings out = output_of(*c);
        // The order swaps with the side measured: a rib that is too narrow and a slot that is too
        // wide have both lost too much material, and that condition is passed first.
        expect_tolerance_branch(out, outside ? under : over, outside ? over : under);
        EXPECT_EQ(out.back(), "N R10 = _OVR[4] ; Actual: Width");
        EXPECT_EQ(c->find_measurement_result(L"width_deviation")->output, L"_OVR[16]");
        EXPECT_EQ(c->find_measurement_result(L"tool_name")->output, L"_OVS_TNAME");
    }
}

TEST_F(SiemensRidge, ADetectionGrooveWalksItsTouchesWithoutTheStayDownMoves)
{
    const auto c = cycle(L"inside_detection");
    c->alarm->set_value(1);
    c->detection_validation.entries[3].action = 1;
    // Generated before the points are read, since this is what stores them in the ridge.
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    ASSERT_TRUE(c->on_generate_toolpath(path));
    const auto recorded = ridge_->detection_points();
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [](const auto& p) { return p.second == 2; }));
    const strings out = output_of(*c);
    strings moves;
    for (const std::string& line : out)
        if (line.rfind("N G1", 0) == 0)
            moves.push_back(line);
    // The centre at the clearance height, down at the centre, both walls, back to the centre.
    EXPECT_EQ(moves, (strings{"N G1 X20.000 Y30.000 Z23.000 F2000.0", "N G1 X20.000 Y30.000 Z-8.000",
                              "N G1 X35.000 Y30.000 Z-8.000", "N G1 X5.000 Y30.000 Z-8.000",
                              "N G1 X20.000 Y30.000 Z-8.000", "N G1 Z23.000"}));
    // A branch after each of the first three, none after the return to the centre.
    EXPECT_EQ(std::count(out.begin(), out.end(), "#8000"), 3);
    // The way down to the centre and the return to it are the same text, so a plain search would
    // find the first. Searching backwards as far as the last branch proves that the return comes
    // after it.
    const auto last_branch = std::find(out.rbegin(), out.rend(), "#8000");
    EXPECT_NE(std::find(out.rbegin(), last_branch, "N G1 X20.000 Y30.000 Z-8.000"), last_branch);
}

}  // namespace siemens_ridge_test
