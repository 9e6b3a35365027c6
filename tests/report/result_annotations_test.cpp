// The annotation of one measured result of every family, on features picked from host
// entities and measured in a side plane, so that shifts along the plane's axes show.
#include "probing/geometry/geometry_fixture.h"

#include "report/result_annotations.h"
#include "report/tolerance_state.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/circle_pair.h"
#include "probing/geometry/corner.h"
#include "probing/geometry/line.h"
#include "probing/geometry/pick_queue.h"
#include "probing/geometry/plane_points.h"
#include "probing/geometry/point.h"
#include "probing/geometry/rectangle.h"
#include "probing/geometry/rectangle_at_angle.h"
#include "probing/geometry/ridge.h"
#include "probing/geometry/surface_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace result_annotations_test {

using namespace probing::measurement_results;
namespace geo = probing::geometry;
using utility::vector_3d;
using probing::geometry::pick_queue;

// The right side plane: its X runs along world Y, its Y along world Z, its Z along world X.
utility::coordinate_system side_plane()
{
    // The arguments are the X, Y and Z axes and the origin. A shift of (a, b, c) in this plane is
    // (c, a, b) in the world, so code that moved a feature along the world axes by mistake would
    // give other coordinates than the tests expect.
    return utility::coordinate_system({0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0});
}

// The tests build a feature from host entities, put the measured values into a JSON entry and pass
// both through `annotate`. They then check the texts, the drawn geometry under "geo" and the
// tolerance state, and in several tests also that `evaluate_tolerance` reaches the same attributes
// from the annotated entry.
class ResultAnnotations : public GeometryTest {
protected:
    static int add_point(const P3D& at)
    {
        ent record = blank(host::entity_point);
        record.u.pt.position = at;
        return add(record);
    }

    // The numbers differ from each other so that a mix-up of two fields shows in the output. The
    // name holds a two-byte UTF-8 character, which has to arrive unchanged.
    annotation_context context(int strategy) const
    {
        annotation_context c;
        c.strategy = strategy;
        c.icon = 4711;
        c.plane = 5;
        c.op_number = 7;
        c.cut_id = 2;
        c.name = "Measure \xc3\xa4";
        c.plane_frame = side_plane();
        return c;
    }

    // The attributes the annotation writes for `entry` (kept in `entry` too).
    Json::Value annotate(Json::Value& entry, const std::shared_ptr<geo::base>& geometry, int strategy,
                         bool deviation_format = true)
    {
        annotation_context c = context(strategy);
        c.deviation_format = deviation_format;
        // The attributes are worked on as a copy because the annotation may also write to the
        // entry itself, and a reference to the entry's own member would alias it. The result is
        // put back afterwards, as a later `evaluate_tolerance` starts from the whole entry.
        Json::Value attributes = entry["attributes"];
        EXPECT_TRUE(annotate_result(entry, attributes, geometry, c));
        entry["attributes"] = attributes;
        return attributes;
    }

    // The upper limit comes first. A band of 0 and 0 stands for no tolerance set, which gives the
    // grey state.
    static Json::Value band(double upper, double lower)
    {
        Json::Value entry(Json::objectValue);
        entry["upper_tolerance"] = upper;
        entry["lower_tolerance"] = lower;
        return entry;
    }

    std::shared_ptr<geo::base> point_at(const P3D& at) { return std::make_shared<geo::point>(ref(add_point(at))); }

    // Lets a call pass a pointer to a derived feature where the base pointer is wanted; the
    // conversion happens at the parameter.
    std::shared_ptr<geo::base> from(std::shared_ptr<geo::base> g) { return g; }
};

// Checks the short texts only; the "_extended" ones are compared in the tests, since some features
// do not write them.
void expect_texts(const Json::Value& a, const char* coordinate, const char* measured, const char* deviation)
{
    EXPECT_EQ(a["coordinate"].asString(), coordinate);
    EXPECT_EQ(a["measured"].asString(), measured);
    EXPECT_EQ(a["deviation"].asString(), deviation);
}

void expect_point(const Json::Value& p, const vector_3d& v)
{
    EXPECT_NEAR(p["x"].asDouble(), v.x(), 1e-9);
    EXPECT_NEAR(p["y"].asDouble(), v.y(), 1e-9);
    EXPECT_NEAR(p["z"].asDouble(), v.z(), 1e-9);
}

// `over` does not mean above the band: it is true for results within tolerance and for blue ones,
// and false for red ones and for values that were not measured.
void expect_color(const Json::Value& a, const tolerance_color& color, bool within, bool over)
{
    EXPECT_EQ(a["color"]["index"].asInt(), color.index);
    EXPECT_EQ(a["color"]["r"].asDouble(), color.r);
    EXPECT_EQ(a["color"]["g"].asDouble(), color.g);
    EXPECT_EQ(a["color"]["b"].asDouble(), color.b);
    EXPECT_EQ(a["with_in_tolerance"].asBool(), within);
    EXPECT_EQ(a["over_tolerance"].asBool(), over);
}

TEST_F(ResultAnnotations, PointAlongOneAxisWritesTheCommonKeys)
{
    Json::Value entry = band(0.1, -0.1);
    entry["deviation"] = -0.05;
    entry["axis"] = 2;
    entry["direction"] = 1;
    // Set before the annotation runs, to show further down that an attribute it does not own
    // survives.
    entry["attributes"]["highlighted"] = true;
    const Json::Value a = annotate(entry, point_at({10, 20, 5}), 2);
    // The texts use the point's own coordinates, 20 - 0.05 = 19.95 in Y, while the drawn point
    // moves in the plane's frame. The two therefore change different world coordinates here.
    expect_texts(a, "Y: 20", "Y: 19.95", "Y: -0.05");
    EXPECT_EQ(a["coordinate_extended"].asString(), "X: 10 Y: 20 Z: 5");
    EXPECT_EQ(a["measured_extended"].asString(), "X: 10 Y: 19.95 Z: 5");
    EXPECT_EQ(a["deviation_extended"].asString(), "Y: -0.05");
    // Moved along the plane's Y, which is world Z.
    expect_point(a["geo"], {10, 20, 4.95});
    EXPECT_EQ(a["geo"]["type"].asInt(), 1);
    EXPECT_EQ(a["geo"]["strategy"].asInt(), 2);
    EXPECT_EQ(a["geo"]["icon"].asInt(), 4711);
    EXPECT_EQ(a["geo"]["plane"].asInt(), 5);
    EXPECT_EQ(a["op_number"].asInt(), 7);
    // Operation 7 and cut 2, each padded to two digits and joined by a point.
    EXPECT_EQ(a["op_number_string"].asString(), "07.02");
    EXPECT_EQ(a["name"].asString(), "Measure \xc3\xa4");
    EXPECT_TRUE(a["has_visual_display"].asBool());
    EXPECT_TRUE(a["has_set_tolerance"].asBool());
    EXPECT_TRUE(a["highlighted"].asBool());
    // A point fills neither number and leaves both at 0; ridges, rectangles and circles write
    // their size as the nominal value.
    EXPECT_EQ(a["measured_value"].asDouble(), 0.0);
    EXPECT_EQ(a["nominal_value"].asDouble(), 0.0);
    expect_color(a, green_color, true, true);

    // Still within, but at 95 percent of the lower limit, where the state turns from green to
    // yellow; the -0.05 above, at half the limit, stays green.
    Json::Value near = band(0.1, -0.1);
    near["deviation"] = -0.095;
    near["axis"] = 2;
    near["direction"] = 1;
    expect_color(annotate(near, point_at({10, 20, 5}), 2), yellow_color, true, true);
}

TEST_F(ResultAnnotations, PointAlongAnotherAxisLeavesTheShortTextsEmpty)
{
    // Axis 0 has no letter, so the short texts and the extended deviation are empty and the
    // measured text repeats the nominal position. The drawn point still moves, along the plane's
    // Z, which is world X: 10 + 0.05 = 10.05.
    Json::Value entry = band(0.1, -0.1);
    entry["deviation"] = 0.05;
    entry["axis"] = 0;
    const Json::Value a = annotate(entry, point_at({10, 20, 5}), 2);
    expect_texts(a, "", "", "");
    EXPECT_EQ(a["coordinate_extended"].asString(), "X: 10 Y: 20 Z: 5");
    EXPECT_EQ(a["measured_extended"].asString(), "X: 10 Y: 20 Z: 5");
    EXPECT_EQ(a["deviation_extended"].asString(), "");
    expect_point(a["geo"], {10.05, 20, 5});  // along the plane's Z
}

TEST_F(ResultAnnotations, PointAtAnAngle)
{
    Json::Value entry = band(0.1, -0.1);
    // Each deviation moves the drawn point along one axis of the plane: 0.02 along X raises world
    // Y to 20.02, and -0.095 along Y lowers world Z to 4.905. The state follows the worse of the
    // two, so the -0.095 alone makes it yellow.
    entry["coordinate_deviation_x"] = 0.02;
    entry["coordinate_deviation_y"] = -0.095;
    const Json::Value a = annotate(entry, point_at({10, 20, 5}), 3);
    expect_texts(a, "X: 10 Y: 20", "X: 10.02 Y: 19.905", "X: 0.02 Y: -0.095");
    EXPECT_EQ(a["measured_extended"].asString(), "X: 10.02 Y: 19.905 Z: 5");
    EXPECT_EQ(a["deviation_extended"].asString(), "X: 0.02 Y: -0.095");
    expect_point(a["geo"], {10, 20.02, 4.905});
    expect_color(a, yellow_color, true, true);
}

TEST_F(ResultAnnotations, PointIn3DAlongALine)
{
    // Host lines read whole: a picked line's shortening stays through the display's update.
    const auto host_line = [] { return std::make_shared<geo::line>(ref(add_line({0, 0, 0}, {0, 0, 10}))); };
    // With the deviation format off, the three members hold measured coordinates, not differences.
    // The measured point (0, 0, 10) is the nominal end of the line, so all differences are 0 and
    // the drawn line shrinks to a single point.
    Json::Value at_nominal = band(0.1, -0.1);
    at_nominal["coordinate_deviation_x"] = 0.0;
    at_nominal["coordinate_deviation_y"] = 0.0;
    at_nominal["coordinate_deviation_z"] = 10.0;
    at_nominal["deviation"] = 5.0;
    const Json::Value a = annotate(at_nominal, from(host_line()), 27, false);
    expect_texts(a, "X: 0 Y: 0 Z: 10", "X: 0 Y: 0 Z: 10", "X: 0. Y: 0. z: 0.");
    EXPECT_EQ(a["deviation_extended"].asString(), "L: 0. X: 0. Y: 0 Z: 0");
    expect_point(a["geo"]["line"]["p1"], {0, 0, 10});
    expect_point(a["geo"]["line"]["p2"], {0, 0, 10});
    expect_color(a, green_color, true, true);
    // The 5.0 given above is overwritten: for this strategy the annotation computes the deviation
    // and its direction itself and stores both in the entry.
    EXPECT_EQ(at_nominal["deviation"].asDouble(), 0.0);
    EXPECT_EQ(at_nominal["direction"].asDouble(), 1.0);

    // Now the members are differences. The deviation is the length of (0, 0, 0.3), so the measured
    // end is at 10.3 and 0.3 lies outside the band of 0.1. The direction is written as -1, and the
    // state is blue.
    Json::Value beyond = band(0.1, -0.1);
    beyond["coordinate_deviation_z"] = 0.3;
    beyond["coordinate_deviation_y"] = 0.0;
    beyond["coordinate_deviation_x"] = 0.0;
    const Json::Value b = annotate(beyond, from(host_line()), 27);
    expect_color(b, blue_color, false, true);
    EXPECT_EQ(b["measured"].asString(), "X: 0 Y: 0 Z: 10.3");
    EXPECT_EQ(b["deviation"].asString(), "X: 0. Y: 0. z: 0.3");
    EXPECT_NEAR(b["measured_value"].asDouble(), 0.3, 1e-12);
    EXPECT_EQ(beyond["direction"].asDouble(), -1.0);
    EXPECT_NEAR(beyond["deviation"].asDouble(), 0.3, 1e-12);
    // The tolerance evaluation reads what the annotation wrote into the entry.
    EXPECT_EQ(evaluate_tolerance(beyond, true)["attributes"], b);
}

TEST_F(ResultAnnotations, PlaneThroughThreePointsMovesAlongThePlanesAxis)
{
    // Axis 3 is the plane's Z, world X. With no direction in the entry the three points move
    // against the sign of the deviation: 0.2 takes x from 0 to -0.2 and from 10 to 9.8.
    pick_queue picks = {ref(add_point({0, 0, 0})), ref(add_point({10, 0, 0})), ref(add_point({0, 10, 0}))};
    Json::Value entry = band(0.1, -0.1);
    entry["deviation"] = 0.2;
    entry["axis"] = 3;
    const Json::Value a = annotate(entry, from(geo::plane_points_from_picks(picks)), 21);
    expect_point(a["geo"]["p1"], {-0.2, 0, 0});
    expect_point(a["geo"]["p2"], {9.8, 0, 0});
    expect_point(a["geo"]["p3"], {-0.2, 10, 0});
    // With one value for the whole plane there is no axis letter to show and no coordinate to
    // name, so only the bare deviation is written.
    expect_texts(a, "", "", "0.2");
    EXPECT_FALSE(a.isMember("deviation_extended"));
    EXPECT_EQ(a["measured_extended"].asString(), "");
    expect_color(a, red_color, false, false);
}

TEST_F(ResultAnnotations, SurfacePointShiftsAlongItsOwnDirection)
{
    // The feature is filled in directly and needs no host entity. Its own direction, world Z,
    // differs from the Z axis of the plane, so the test shows which of the two the shift follows.
    auto point = std::make_shared<geo::surface_point>();
    point->position = {1, 2, 3};
    point->direction = {0, 0, 1};
    Json::Value entry = band(0.1, -0.1);
    entry["deviation"] = 0.05;
    entry["axis"] = 3;
    entry["direction"] = 1;
    const Json::Value a = annotate(entry, point, 23);
    expect_texts(a, "Z: 3", "Z: 3.05", "Z: 0.05");
    EXPECT_EQ(a["coordinate_extended"].asString(), "Z: 3");
    EXPECT_EQ(a["measured_extended"].asString(), "Z: 3.05");
    EXPECT_EQ(a["deviation_extended"].asString(), "Z: 0.05");
    // The drawn point moves against its direction, 3 - 0.05 = 2.95, while the measured text adds
    // the deviation and reads 3.05.
    expect_point(a["geo"], {1, 2, 2.95});
    EXPECT_EQ(a["geo"]["type"].asInt(), 13);
}

TEST_F(ResultAnnotations, EdgeTextsAndItsTolerance)
{
    // The two sides of the band are not treated alike: 0.095 already turns yellow while -0.095
    // stays green. Beyond the band, -0.2 is blue and 0.2 is red. A deviation of zero keeps its
    // decimal point and reads "0.".
    struct Case {
        double d;
        const char* deviation;
        tolerance_color color;
        bool within, over;
    } cases[] = {
        {0.05, "0.05", green_color, true, true},
        {0.0, "0.", green_color, true, true},
        {0.095, "0.095", yellow_color, true, true},
        {-0.095, "-0.095", green_color, true, true},
        {-0.2, "-0.2", blue_color, false, true},
        {0.2, "0.2", red_color, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Json::Value entry = band(0.1, -0.1);
        entry["deviation"] = c.d;
        entry["axis"] = 1;
        const auto edge = std::make_shared<geo::line>(ref(add_line({0, 0, 0}, {10, 4, 0})));
        const Json::Value a = annotate(entry, from(edge), 4);
        EXPECT_EQ(a["deviation"].asString(), c.deviation);
        expect_color(a, c.color, c.within, c.over);
        EXPECT_FALSE(a.isMember("deviation_extended"));
        // The text names the middle of the line from (0, 0, 0) to (10, 4, 0). The leading space
        // and the points after whole numbers belong to the edge's format.
        EXPECT_EQ(a["coordinate"].asString(), " X: 5. Y: 2. Z: 0.");
        // Along the plane's X: world Y.
        expect_point(a["geo"]["line"]["p1"], {0, c.d, 0});
        // Both ends move by the same amount, so the drawn edge keeps its slope and length.
        expect_point(a["geo"]["line"]["p2"], {10, 4 + c.d, 0});
    }
    // The same edge, now built from a pick and measured along Y. The text still refers to the
    // midpoint, 2 + 0.05 = 2.05, whichever way the line was made.
    pick_queue picks = {ref(add_line({0, 0, 0}, {10, 4, 0}))};
    Json::Value entry = band(0.1, -0.1);
    entry["deviation"] = 0.05;
    entry["axis"] = 2;
    EXPECT_EQ(annotate(entry, from(geo::line_from_picks(picks)), 4)["measured"].asString(), " X: 5. Y: 2.05 Z: 0.");
}

TEST_F(ResultAnnotations, Ridges)
{
    // A rib 20 wide between two lines along world X.
    pick_queue picks = {ref(add_line({0, 0, 0}, {30, 0, 0})), ref(add_line({0, 20, 0}, {30, 20, 0}))};
    const auto rib = geo::ridge_from_picks(picks, false);
    ASSERT_TRUE(rib);
    Json::Value entry = band(0.1, -0.1);
    entry["deviation"] = 0.12;
    entry["axis"] = 3;
    const Json::Value a = annotate(entry, rib, 6);
    // 0.12 exceeds the upper limit of 0.1, yet the rib is blue, whereas the slot below is red with
    // the same value. A rib that is too wide still has material to remove; a slot that is too wide
    // has not.
    expect_color(a, blue_color, false, true);
    expect_texts(a, "W: 20", "W: 20.12", "W: 0.12");
    EXPECT_EQ(a["coordinate_extended"].asString(), "W: 20");
    EXPECT_EQ(a["measured_extended"].asString(), "W: 20.12");
    EXPECT_EQ(a["deviation_extended"].asString(), "W: 0.12");
    EXPECT_EQ(a["nominal_value"].asDouble(), 20.0);
    // The axis and direction of the drawn ridge come from "data_1" and "data_2" and are 0 without
    // them. They do not come from the entry's "axis", which is 3 here.
    EXPECT_EQ(a["geo"]["axis"].asInt(), 0);
    EXPECT_EQ(a["geo"]["direction"].asInt(), 0);
    EXPECT_TRUE(a["geo"]["line_1"]["p1"].isObject());
    EXPECT_TRUE(a["geo"]["line_2"]["p2"].isObject());

    pick_queue slot_picks = {ref(add_line({0, 0, 0}, {30, 0, 0})), ref(add_line({0, 20, 0}, {30, 20, 0}))};
    Json::Value slot = band(0.1, -0.1);
    slot["deviation"] = 0.12;
    // Axis 2 selects the centre coordinate that joins the width in the extended texts: Y 10,
    // measured 10 + 0.01 = 10.01.
    slot["axis"] = 2;
    slot["coordinate_deviation"] = 0.01;
    slot["data_1"] = 2;
    slot["data_2"] = -1;
    const Json::Value b = annotate(slot, geo::ridge_from_picks(slot_picks, false), 5);
    expect_color(b, red_color, false, false);
    // The centre line's midpoint where the slot lies, (15, 10, 0), not in the ridge's own frame.
    EXPECT_EQ(b["coordinate_extended"].asString(), "W: 20 Y: 10");
    EXPECT_EQ(b["measured_extended"].asString(), "W: 20.12 Y: 10.01");
    EXPECT_EQ(b["deviation_extended"].asString(), "W: 0.12 Y: 0.01");
    EXPECT_EQ(b["geo"]["axis"].asInt(), 2);
    EXPECT_EQ(b["geo"]["direction"].asInt(), -1);

    pick_queue angle_picks = {ref(add_line({0, 0, 0}, {30, 0, 0})), ref(add_line({0, 20, 0}, {30, 20, 0}))};
    Json::Value angled = band(0.1, -0.1);
    angled["deviation"] = -0.02;
    // The centre deviations of 0.5 and -0.25 lie far outside the band of 0.1, but the result is
    // green: the tolerance is applied to the width alone, here -0.02.
    angled["coordinate_deviation_x"] = 0.5;
    angled["coordinate_deviation_y"] = -0.25;
    const Json::Value c = annotate(angled, geo::ridge_from_picks(angle_picks, true), 8);
    EXPECT_EQ(c["coordinate_extended"].asString(), "W: 20 X: 15 Y: 10");
    EXPECT_EQ(c["measured_extended"].asString(), "W: 19.98 X: 15.5 Y: 9.75");
    EXPECT_EQ(c["deviation_extended"].asString(), "W: -0.02 X: 0.5 Y: -0.25");
    expect_color(c, green_color, true, true);
}

TEST_F(ResultAnnotations, CornersMoveByTheCornerNumbersDirections)
{
    pick_queue picks = {ref(add_line({0, 5, 6}, {0, 15, 6})), ref(add_line({0, 5, 6}, {0, 5, 16}))};
    const auto c = geo::corner_from_picks(picks);
    ASSERT_TRUE(c);
    Json::Value entry = band(0.5, -0.5);
    entry["deviation_x"] = 0.1;
    entry["deviation_y"] = 0.2;
    // The corner number affects the drawn lines but not the texts, which add the deviations as
    // they are: 5 + 0.1 = 5.1 and 6 + 0.2 = 6.2.
    entry["corner"] = 3;
    const Json::Value a = annotate(entry, c, 9);
    // Corner 3 turns both directions: -0.1 along the plane's X (world Y), -0.2 along its Y (world
    // Z). The lines are drawn where the edges lie, not in the corner's own frame.
    const vector_3d offset{0, -0.1, -0.2};
    // The corner orders its lines X edge first: here the second pick.
    expect_point(a["geo"]["line_1"]["p1"], vector_3d{0, 5, 6} + offset);
    expect_point(a["geo"]["line_1"]["p2"], vector_3d{0, 5, 16} + offset);
    expect_point(a["geo"]["line_2"]["p1"], vector_3d{0, 5, 6} + offset);
    expect_point(a["geo"]["line_2"]["p2"], vector_3d{0, 15, 6} + offset);
    expect_texts(a, "X: 5 Y: 6", "X: 5.1 Y: 6.2", "X: 0.1 Y: 0.2");
    EXPECT_EQ(a["deviation_extended"].asString(), " X: 0.1 Y: 0.2");
    EXPECT_EQ(a["coordinate_extended"].asString(), "X: 5 Y: 6");
    expect_color(a, green_color, true, true);

    pick_queue again = {ref(add_line({0, 5, 6}, {0, 15, 6})), ref(add_line({0, 5, 6}, {0, 5, 16}))};
    Json::Value split = band(0.1, -0.1);
    // One deviation is below the band and the other above it. The mixed case comes out blue, not
    // red.
    split["deviation_x"] = -0.2;
    split["deviation_y"] = 0.2;
    expect_color(annotate(split, geo::corner_from_picks(again), 10), blue_color, false, true);
}

TEST_F(ResultAnnotations, Rectangles)
{
    // The sides run once round a rectangle of 40 by 25 with its middle at (20, 12.5). Each call
    // returns a new queue, so the two features do not share one.
    auto block = [&] {
        pick_queue picks = {ref(add_line({0, 0, 0}, {40, 0, 0})), ref(add_line({40, 0, 0}, {40, 25, 0})),
                            ref(add_line({40, 25, 0}, {0, 25, 0})), ref(add_line({0, 25, 0}, {0, 0, 0}))};
        return picks;
    };
    pick_queue picks = block();
    Json::Value entry = band(0.05, -0.05);
    entry["deviation_x"] = 0.1;
    entry["deviation_y"] = 0.0;
    // "coordinate_deviation_y" is left out on purpose: a missing centre deviation counts as 0, so
    // Y stays 12.5 and its deviation reads 0.
    entry["coordinate_deviation_x"] = 0.01;
    entry["data_1"] = 1;
    const Json::Value a = annotate(entry, from(geo::rectangle_from_picks(picks)), 11);
    // The width is off by 0.1 with a band of 0.05, which is enough for red although the height is
    // exact. The nominal value checked below is the width, not the height.
    expect_texts(a, "W: 40 H: 25", "W: 40.1 H: 25", "W: 0.1 H: 0.");
    EXPECT_EQ(a["coordinate_extended"].asString(), "W: 40 H: 25 X: 20 Y: 12.5");
    EXPECT_EQ(a["measured_extended"].asString(), "W: 40.1 H: 25 X: 20.01 Y: 12.5");
    EXPECT_EQ(a["deviation_extended"].asString(), "W: 0.1 H: 0. X: 0.01 Y: 0");
    EXPECT_EQ(a["nominal_value"].asDouble(), 40.0);
    expect_color(a, red_color, false, false);
    EXPECT_EQ(a["geo"]["axis"].asInt(), 1);
    for (const char* side : {"line_1", "line_2", "line_3", "line_4"}) EXPECT_TRUE(a["geo"][side]["p2"].isObject());
    // The evaluation of a tolerance edit gives the same state.
    EXPECT_EQ(evaluate_tolerance(entry, true)["attributes"], a);

    pick_queue angled = block();
    // The entry holds a band but no measured value at all. The measured text then repeats the
    // nominal size, and the deviation text names X and Y, not width and height.
    Json::Value plain = band(0.05, -0.05);
    const Json::Value b = annotate(plain, from(geo::rectangle_at_angle::from_picks(angled)), 14);
    expect_texts(b, " W: 40. H: 25.", " W: 40. H: 25.", " X: 0. Y: 0.");
    EXPECT_EQ(b["coordinate_extended"].asString(), "");
    EXPECT_FALSE(b.isMember("deviation_extended"));
    EXPECT_EQ(b["geo"]["type"].asInt(), 7);
}

TEST_F(ResultAnnotations, CirclesWithEitherDeviationFormat)
{
    // The same result is given in both forms: as differences (-0.02, 0, 0.01) and as measured
    // values (9.98, 3, 4.01). Every output must agree, as 9.98 - 10 = -0.02 lies below the lower
    // limit of -0.01 either way.
    for (const bool deviation_format : {true, false}) {
        SCOPED_TRACE(deviation_format);
        const auto hole = std::make_shared<geo::circle>(ref(add_arc({3, 4, 0}, 5, 0, 360)));
        Json::Value entry = band(0.05, -0.01);
        entry["deviation"] = deviation_format ? -0.02 : 9.98;
        entry["coordinate_deviation_x"] = deviation_format ? 0.0 : 3.0;
        entry["coordinate_deviation_y"] = deviation_format ? 0.01 : 4.01;
        const Json::Value a = annotate(entry, hole, 15, deviation_format);
        expect_color(a, blue_color, false, true);
        expect_texts(a, "D: 10", "D: 9.98", "D: -0.02");
        EXPECT_EQ(a["coordinate_extended"].asString(), "D: 10 X: 3 Y: 4");
        EXPECT_EQ(a["measured_extended"].asString(), "D: 9.98 X: 3 Y: 4.01");
        EXPECT_EQ(a["deviation_extended"].asString(), "D: -0.02 X: 0 Y: 0.01");
        EXPECT_NEAR(a["measured_value"].asDouble(), 9.98, 1e-12);
        EXPECT_EQ(a["nominal_value"].asDouble(), 10.0);
        // The drawn circle keeps its nominal diameter and centre; the measured values appear in
        // the texts only.
        EXPECT_EQ(a["geo"]["diameter"].asDouble(), 10.0);
        expect_point(a["geo"], {3, 4, 0});
        EXPECT_EQ(entry["deviation"].asDouble(), deviation_format ? -0.02 : 9.98) << "the entry's keys stay";
        // Since the entry is not converted to differences, the evaluation has to be told the same
        // format as the annotation, or it would take the 9.98 for a deviation.
        EXPECT_EQ(evaluate_tolerance(entry, deviation_format)["attributes"], a);
    }
    const auto boss = std::make_shared<geo::circle>(ref(add_arc({3, 4, 0}, 5, 0, 360)));
    // With both limits at 0 there is nothing to compare with, so even a deviation of 0.1 gives
    // grey instead of blue or red.
    Json::Value unbanded = band(0, 0);
    unbanded["deviation"] = 0.1;
    const Json::Value grey = annotate(unbanded, boss, 16);
    expect_color(grey, grey_color, false, true);
    EXPECT_FALSE(grey["has_set_tolerance"].asBool());
}

TEST_F(ResultAnnotations, CirclePairs)
{
    // The arcs are given by radius, 5 and 8, and the annotation writes diameters, 10 and 16. The
    // pair has one deviation for both circles, so its text carries no letter.
    pick_queue picks = {ref(add_arc({0, 0, 0}, 5, 0, 360)), ref(add_arc({30, 0, 0}, 8, 0, 360))};
    Json::Value entry = band(0.1, -0.1);
    entry["deviation"] = -0.15;
    const Json::Value a = annotate(entry, from(geo::circle_pair_from_picks(picks)), 19);
    expect_texts(a, "", "", "-0.15");
    EXPECT_EQ(a["geo"]["c1"]["diameter"].asDouble(), 10.0);
    EXPECT_EQ(a["geo"]["c2"]["diameter"].asDouble(), 16.0);
    expect_point(a["geo"]["c2"], {30, 0, 0});
    expect_color(a, blue_color, false, true);
}

TEST_F(ResultAnnotations, CombinationsWithoutAnAnnotationWriteNothing)
{
    Json::Value entry = band(0.1, -0.1);
    // An array is a value that no annotation would produce, so finding it unchanged at the end
    // shows that the attributes were not touched.
    Json::Value attributes = Json::Value(Json::arrayValue);
    const Json::Value stored = entry;
    // Three ways to be turned down: a strategy without an annotation, no feature at all, and a
    // line with the strategy of a point. Each must return false before anything is written to the
    // entry or the attributes.
    EXPECT_FALSE(annotate_result(entry, attributes, point_at({1, 2, 3}), context(1)));
    EXPECT_FALSE(annotate_result(entry, attributes, nullptr, context(2)));
    pick_queue picks = {ref(add_line({0, 0, 0}, {1, 0, 0}))};
    EXPECT_FALSE(annotate_result(entry, attributes, geo::line_from_picks(picks), context(2)));
    EXPECT_EQ(entry, stored);
    EXPECT_TRUE(attributes.isArray());
    // The kind and the strategy have to fit together. Strategy 15, for example, is annotated for a
    // circle but not for kind 9.
    for (const auto& [kind, strategy] : {std::pair{1, 26}, {9, 15}, {11, 0}, {14, 0}, {12, 22}, {13, 24}})
        EXPECT_FALSE(is_annotated(kind, strategy)) << kind << "/" << strategy;
}

TEST_F(ResultAnnotations, HugeValuesAreWrittenAsNull)
{
    const auto hole = std::make_shared<geo::circle>(ref(add_arc({3, 4, 0}, 5, 0, 360)));
    Json::Value entry = band(0.1, -0.1);
    // 1.7e308 is just below the largest double, about 1.8e308, and adding the diameter of 10 does
    // not overflow. Nothing becomes non-finite, so the count stays 0; the text in place of a
    // number does not raise it either.
    entry["deviation"] = 1.7e308;
    entry["coordinate_deviation_x"] = "text";
    Json::Value attributes;
    int non_finite = 0;
    ASSERT_TRUE(annotate_result(entry, attributes, hole, context(15), &non_finite));
    EXPECT_EQ(non_finite, 0);
    pick_queue picks = {ref(add_line({0, 0, 0}, {0, 0, 10}))};
    Json::Value far = band(0.1, -0.1);
    // Each value alone is finite, but the length of the two together is about 2.4e308, which is
    // infinite as a double. JSON has no infinity, so null is written instead and the count rises.
    far["coordinate_deviation_x"] = 1.7e308;
    far["coordinate_deviation_y"] = 1.7e308;
    ASSERT_TRUE(annotate_result(far, attributes, geo::line_from_picks(picks), context(27), &non_finite));
    EXPECT_GT(non_finite, 0);
    EXPECT_TRUE(attributes["measured_value"].isNull());
    EXPECT_TRUE(far["deviation"].isNull());
    // Every text still says what the format gives.
    EXPECT_FALSE(attributes["deviation_extended"].asString().empty());
}

// True when every number under `value` is finite (none stands for a missing one).
bool all_finite(const Json::Value& value)
{
    // Null counts as a failure because it is what a non-finite number is written as. The check
    // comes first so that such a value cannot pass as a member without a number.
    if (value.isNull()) return false;
    if (value.isDouble()) return std::isfinite(value.asDouble());
    if (value.isObject() || value.isArray())
        for (const Json::Value& member : value)
            if (!all_finite(member)) return false;
    return true;
}

TEST_F(ResultAnnotations, AValueTheMachineDidNotGiveIsNeverWithinAndShowsNoNumber)
{
    // The features are made by functions and not shared, because each case below runs six times
    // and should start from a fresh feature.
    const auto block = [] {
        pick_queue picks = {ref(add_line({0, 0, 0}, {40, 0, 0})), ref(add_line({40, 0, 0}, {40, 25, 0})),
                            ref(add_line({40, 25, 0}, {0, 25, 0})), ref(add_line({0, 25, 0}, {0, 0, 0}))};
        return geo::rectangle_from_picks(picks);
    };
    const auto rib = [] {
        pick_queue picks = {ref(add_line({0, 0, 0}, {30, 0, 0})), ref(add_line({0, 20, 0}, {30, 20, 0}))};
        return geo::ridge_from_picks(picks, false);
    };
    const auto corner = [] {
        pick_queue picks = {ref(add_line({0, 5, 6}, {0, 15, 6})), ref(add_line({0, 5, 6}, {0, 5, 16}))};
        return geo::corner_from_picks(picks);
    };
    const auto edge = [] {
        pick_queue picks = {ref(add_line({0, 0, 0}, {10, 4, 0}))};
        return geo::line_from_picks(picks);
    };
    const auto pair = [] {
        pick_queue picks = {ref(add_arc({0, 0, 0}, 5, 0, 360)), ref(add_arc({30, 0, 0}, 8, 0, 360))};
        return geo::circle_pair_from_picks(picks);
    };
    // A null `measured` or `deviation` means that the case does not compare that text; the other
    // checks still apply to it.
    struct missing_case {
        const char* name;
        std::function<std::shared_ptr<geo::base>()> feature;
        int strategy;
        std::vector<std::pair<const char*, double>> values;  // the measured values given
        const char* missing;                                 // the one stored as null
        const char* measured;
        const char* deviation;
    };
    const missing_case cases[] = {
        {"point along an axis", [this] { return point_at({10, 20, 5}); }, 2, {{"axis", 2}, {"direction", 1}},
         "deviation", "Y: -", "Y: -"},
        {"point at an angle", [this] { return point_at({10, 20, 5}); }, 3, {{"coordinate_deviation_x", 0.01}},
         "coordinate_deviation_y", nullptr, nullptr},
        {"edge", edge, 4, {{"axis", 1}}, "deviation", nullptr, "-"},
        {"ridge", rib, 6, {{"axis", 3}}, "deviation", "W: -", "W: -"},
        {"corner", corner, 9, {{"deviation_y", 0.2}, {"corner", 1}}, "deviation_x", nullptr, "X: - Y: 0.2"},
        {"rectangle", block, 11, {{"deviation_x", 0.01}}, "deviation_y", nullptr, "W: 0.01 H: -"},
        {"circle", [] { return std::make_shared<geo::circle>(ref(add_arc({3, 4, 0}, 5, 0, 360))); }, 15,
         {{"coordinate_deviation_x", 0.0}, {"coordinate_deviation_y", 0.0}}, "deviation", "D: -", "D: -"},
        {"circle pair", pair, 19, {}, "deviation", nullptr, "-"},
    };
    // What a machine that gave no number leaves (null), and what a hand-edited or damaged set
    // holds instead of a number: each reads as not measured.
    const Json::Value not_numbers[] = {Json::Value(), Json::Value("*******"), Json::Value("0.05"), Json::Value(true),
                                       Json::Value(Json::objectValue), Json::Value(Json::arrayValue)};
    // Eight features with six stored values give 48 entries. The text "0.05" must not be parsed as
    // a number, nor `true` be taken as 1, since either would pass as a small deviation within the
    // band.
    for (const missing_case& c : cases) {
        for (const Json::Value& stored : not_numbers) {
            SCOPED_TRACE(std::string(c.name) + " " + stored.toStyledString());
            Json::Value entry = band(0.1, -0.1);
            for (const auto& [key, value] : c.values) entry[key] = value;
            // The member is present but holds no number. That differs from a member left out,
            // which the rectangle test reads as 0 for a centre deviation.
            entry[c.missing] = stored;
            const Json::Value a = annotate(entry, c.feature(), c.strategy);
            // Red and not within for every feature, also for the rib, which turns blue when it is
            // measured too wide.
            expect_color(a, red_color, false, false);
            EXPECT_TRUE(a["has_set_tolerance"].asBool());
            if (c.measured) {
                EXPECT_EQ(a["measured"].asString(), c.measured);
            }
            if (c.deviation) {
                // Only the missing value is replaced by a dash; in the corner case the other one
                // still reads "Y: 0.2".
                EXPECT_EQ(a["deviation"].asString(), c.deviation);
            }
            for (const char* key : {"coordinate", "coordinate_extended", "measured", "measured_extended", "deviation",
                                    "deviation_extended"}) {
                // A key that the feature does not write reads as an empty text here, so the loop
                // can run over the same six keys for each feature.
                const std::string text = a[key].asString();
                EXPECT_EQ(text.find("nan"), std::string::npos) << key << ": " << text;
                EXPECT_EQ(text.find("inf"), std::string::npos) << key << ": " << text;
            }
            EXPECT_TRUE(all_finite(a["geo"])) << "the drawn feature stays at its nominal place";
            EXPECT_EQ(entry[c.missing], stored) << "the entry keeps what was stored";
            EXPECT_EQ(evaluate_tolerance(entry, true)["attributes"], a) << "a tolerance edit keeps the state";
        }
    }

    // Without a band: grey, still not within.
    Json::Value unbanded = band(0, 0);
    // Both limits are 0 and the value is missing. The colour is grey as for a measured result
    // without a band, but `over` is false here and was true there.
    unbanded["deviation"] = Json::Value();
    const Json::Value grey = annotate(unbanded, std::make_shared<geo::circle>(ref(add_arc({3, 4, 0}, 5, 0, 360))), 16);
    expect_color(grey, grey_color, false, false);
    EXPECT_FALSE(grey["has_set_tolerance"].asBool());
}

TEST_F(ResultAnnotations, HugeValuesReadInTheShortForm)
{
    // At 1e308 the diameter of 10 is lost in rounding, so both texts are equal. At 123456.125 it
    // still counts and gives 123466.125, written out in full. The exponent form keeps five
    // significant digits, as 1.7977e+308 shows.
    const struct {
        double deviation;
        const char* measured;
        const char* deviation_text;
    } cases[] = {
        {1e308, "D: 1e+308", "D: 1e+308"},
        {std::numeric_limits<double>::max(), "D: 1.7977e+308", "D: 1.7977e+308"},
        {-2.5e15, "D: -2.5e+15", "D: -2.5e+15"},
        {123456.125, "D: 123466.125", "D: 123456.125"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviation);
        Json::Value entry = band(0.1, -0.1);
        entry["deviation"] = c.deviation;
        const Json::Value a =
            annotate(entry, std::make_shared<geo::circle>(ref(add_arc({3, 4, 0}, 5, 0, 360))), 15);
        EXPECT_EQ(a["measured"].asString(), c.measured);
        EXPECT_EQ(a["deviation"].asString(), c.deviation_text);
        EXPECT_EQ(a["deviation_extended"].asString(), std::string(c.deviation_text) + " X: 0 Y: 0");
    }
    EXPECT_EQ(short_text(1e308), L"1e+308");
    EXPECT_EQ(short_text(0.05), L"0.05");
    // NaN becomes a dash, the same mark that the annotation texts use for a value that was not
    // measured.
    EXPECT_EQ(fixed_text(std::nan(""), 4), L"-");
}

}  // namespace result_annotations_test
