/*
 * Checks how a picked geometry fills the parameters of a cycle. Each test builds a cycle for one
 * strategy, gives it a geometry, calls on_geometry_updated and reads the parameters back. The
 * argument tells a fresh pick (true) from a later update (false): positions and sizes follow on
 * both, while angles, corner numbers, axes and the rules of a custom geometry are taken on a pick
 * only. Many tests therefore call it with false first, to see those values stay, and then with
 * true. Sizes are expected as the actual value plus the relative one.
 */
#include "hooks_fixture.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/circle_pair.h"
#include "probing/geometry/corner.h"
#include "probing/geometry/custom_geometry.h"
#include "probing/geometry/line.h"
#include "probing/geometry/plane_points.h"
#include "probing/geometry/point.h"
#include "probing/geometry/rectangle.h"
#include "probing/geometry/ridge.h"

namespace custom_cycles_test {

namespace {

using probing::geometry::point;

// Sets the actual coordinates only. The line is new on each call, so a test may flip it or copy
// from it freely.
std::shared_ptr<probing::geometry::line> line_from(const utility::vector_3d& a, const utility::vector_3d& b)
{
    auto line = std::make_shared<probing::geometry::line>();
    line->point_1.set_actual(a);
    line->point_2.set_actual(b);
    return line;
}

class GeometryToParameters : public HookFixture {};

}  // namespace

// With the wide limit z1 goes from 0 to -10 and the clearance moves along, 50 - 10 = 40. With a
// lower limit of -5 the value -10 is not taken: z1 stays 0 and the clearance stays 50, while x and
// y are still updated.
TEST_F(GeometryToParameters, TheClearanceKeepsItsDistanceAboveZ1)
{
    for (const double min_z : {-99999.9999, -5.0}) {
        auto cycle = make_cycle("point_one_axis", {real_entry("x1_axis", 0), real_entry("y1_axis", 0),
                                                   real_entry("z1_axis", 0, min_z), real_entry("clearance_height", 50)});
        auto p = probing::geometry::make_point();
        p->actual = utility::vector_3d(1, 2, -10);
        cycle->geometry_ = p;
        cycle->on_geometry_updated(true);
        EXPECT_EQ(value(*cycle, L"x1_axis"), 1);
        EXPECT_EQ(value(*cycle, L"y1_axis"), 2);
        EXPECT_EQ(value(*cycle, L"z1_axis"), min_z < -10 ? -10 : 0);
        EXPECT_EQ(value(*cycle, L"clearance_height"), min_z < -10 ? 40 : 50);
    }
}

TEST_F(GeometryToParameters, PointAtAngleTakesTheAngleOnlyWhenPicked)
{
    auto cycle = make_cycle("point_at_angle", {real_entry("x1_axis", 0), real_entry("angle", 5)});
    auto p = probing::geometry::make_point();
    p->angle = 30;
    p->actual = utility::vector_3d(4, 0, 0);
    cycle->geometry_ = p;
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value(*cycle, L"angle"), 5);
    EXPECT_EQ(value(*cycle, L"x1_axis"), 4);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(*cycle, L"angle"), 30);
}

// The clearance goes from 30 to 32: its distance to the old z1 of 0 is kept above the new highest
// point at 2. The old z3 of 10 does not count, as a distance of 20 would give 22.
TEST_F(GeometryToParameters, PlaneClearanceFollowsTheHighestPoint)
{
    auto cycle = make_cycle("plane_3_points",
                            {real_entry("z1_axis", 0), real_entry("z2_axis", 5), real_entry("z3_axis", 10),
                             real_entry("x3_axis", 0), real_entry("clearance_height", 30)});
    auto plane = std::make_shared<probing::geometry::plane_points>();
    plane->point_1.set_actual({0, 0, 2});
    plane->point_2.set_actual({0, 0, 1});
    plane->point_3.set_actual({7, 0, 0});
    cycle->geometry_ = plane;
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value(*cycle, L"clearance_height"), 32);
    EXPECT_EQ(value(*cycle, L"z2_axis"), 1);
    EXPECT_EQ(value(*cycle, L"x3_axis"), 7);
}

// Seen from the intersection, the number follows the side of each edge's end: 1 is right and up, 2
// left and up, 3 left and down, 4 right and down. An x edge without extent counts as left, as the
// third row shows. The last row repeats the first with the corner flipped and expects the same
// numbers.
TEST_F(GeometryToParameters, CornerNumberingAndSpacings)
{
    struct corner_case {
        utility::vector_3d x_end;
        utility::vector_3d y_end;
        bool flipped;
        int corners;
        double x_spacing;
        double y_spacing;
    };
    const corner_case cases[] = {
        {{110, 50, 0}, {100, 40, 0}, false, 4, 10, 10}, {{110, 50, 0}, {100, 60, 0}, false, 1, 10, 10},
        {{100, 50, 0}, {100, 70, 0}, false, 2, 0, 20},  {{90, 50, 0}, {100, 45, 0}, false, 3, 10, 5},
        {{110, 50, 0}, {100, 40, 0}, true, 4, 10, 10},
    };
    for (const corner_case& c : cases) {
        auto cycle = make_cycle("corner_od", {real_entry("x1_axis", 0), real_entry("y1_axis", 0), real_entry("z1_axis", 0),
                                              real_entry("clearance_height", 20), int_entry("corners", 0),
                                              real_entry("corner_x_spacing", 0), real_entry("corner_y_spacing", 0)});
        auto corner = std::make_shared<probing::geometry::corner>();
        corner->intersection.set_actual({100, 50, -5});
        corner->flipped = c.flipped;
        corner->x_edge().point_1.set_actual({100, 50, -5});
        // The ends lie at z 0 and the starts at z -5, yet the expected spacings are 10 and not the
        // longer slanted length: a spacing is the distance along its own axis, without a sign.
        corner->x_edge().point_2.set_actual(c.x_end);
        corner->y_edge().point_1.set_actual({100, 50, -5});
        corner->y_edge().point_2.set_actual(c.y_end);
        cycle->geometry_ = corner;
        cycle->on_geometry_updated(false);
        EXPECT_EQ(cycle->find_parameter(L"corners")->value, utility::variant(0)) << "only when picked";
        cycle->on_geometry_updated(true);
        EXPECT_EQ(cycle->find_parameter(L"corners")->value, utility::variant(c.corners));
        EXPECT_EQ(value(*cycle, L"x1_axis"), 100);
        EXPECT_EQ(value(*cycle, L"y1_axis"), 50);
        EXPECT_EQ(value(*cycle, L"z1_axis"), -5);
        // The clearance follows z1 once, 20 - 5 = 15. The second update finds z1 already at -5 and
        // must not lower it again.
        EXPECT_EQ(value(*cycle, L"clearance_height"), 15);
        EXPECT_EQ(value(*cycle, L"corner_x_spacing"), c.x_spacing);
        EXPECT_EQ(value(*cycle, L"corner_y_spacing"), c.y_spacing);
    }
}

// A full circle is divided by three and an arc by two, so that the arc's last angle is its end.
// From 350 the steps of 120 give 350, 470 and 590, which wrap to -10, 110 and -130. The arc of 40
// from 170 gives 170, 190 and 210, hence 170, -170 and -150. The actual sweep alone makes a circle
// full, but the relative one still counts in the step: (360 - 90) / 3 = 90. Angles end up above
// -180 and up to 180, so -180 reads as 180.
TEST_F(GeometryToParameters, CircleAnglesSpreadOverTheCircleOrTheArc)
{
    struct angle_case {
        double start;
        double sweep_actual;
        double sweep_relative;
        double angles[3];
    };
    const angle_case cases[] = {
        {350, 360, 0, {-10, 110, -130}},
        {170, 40, 0, {170, -170, -150}},
        {0, 360, -90, {0, 90, 180}},
        {-180, 90, 0, {180, -135, -90}},
    };
    for (const angle_case& c : cases) {
        auto cycle = make_cycle("circle_id", {real_entry("x1_axis", 0), real_entry("diameter", 0), real_entry("angle_1", 1),
                                              real_entry("angle_2", 2), real_entry("angle_3", 3)});
        auto circle = std::make_shared<probing::geometry::circle>();
        circle->center.set_actual({5, 0, 0});
        circle->diameter_actual = 24;
        circle->diameter_relative = 1;
        circle->start_angle_actual = c.start;
        circle->sweep_angle_actual = c.sweep_actual;
        circle->sweep_angle_relative = c.sweep_relative;
        cycle->geometry_ = circle;
        cycle->on_geometry_updated(false);
        EXPECT_EQ(value(*cycle, L"angle_1"), 1) << "only when picked";
        // The diameter, 24 + 1, arrives without a pick, unlike the angles.
        EXPECT_EQ(value(*cycle, L"diameter"), 25);
        cycle->on_geometry_updated(true);
        EXPECT_NEAR(value(*cycle, L"angle_1"), c.angles[0], 1e-9) << c.start;
        EXPECT_NEAR(value(*cycle, L"angle_2"), c.angles[1], 1e-9) << c.start;
        EXPECT_NEAR(value(*cycle, L"angle_3"), c.angles[2], 1e-9) << c.start;
    }
}

TEST_F(GeometryToParameters, RidgeAxisCirclePairAndRectangle)
{
    // A center line along Y expects axis 1 and a diagonal one axis 2. The position is the middle
    // of that line, so the diagonal gives x1 = 5.
    for (const auto& [end, axis] : {std::pair{utility::vector_3d(0, 10, 0), 1}, std::pair{utility::vector_3d(10, 10, 0), 2}}) {
        auto cycle = make_cycle("ridge_id", {real_entry("x1_axis", 0), real_entry("width", 0),
                                             dropdown_entry("meas_axis_2d", "int", 2, 1)});
        auto ridge = std::make_shared<probing::geometry::ridge>();
        ridge->center = *line_from({0, 0, 0}, end);
        ridge->width_actual = 8;
        ridge->width_relative = 0.5;
        // Starts from 0, which is neither of the expected axes, so that the change made by the
        // pick shows.
        cycle->find_parameter(L"meas_axis_2d")->value = 0;
        cycle->geometry_ = ridge;
        cycle->on_geometry_updated(false);
        EXPECT_EQ(cycle->find_parameter(L"meas_axis_2d")->value, utility::variant(0));
        cycle->on_geometry_updated(true);
        EXPECT_EQ(cycle->find_parameter(L"meas_axis_2d")->value, utility::variant(axis));
        EXPECT_EQ(value(*cycle, L"x1_axis"), end.x() / 2);
        EXPECT_EQ(value(*cycle, L"width"), 8.5);
    }

    auto pair_cycle = make_cycle("circle_pair_od", {real_entry("x1_axis", 0), real_entry("y2_axis", 0), real_entry("z1_axis", 0),
                                                    real_entry("z2_axis", 0), real_entry("c1_diameter", 0),
                                                    real_entry("c2_diameter", 0), real_entry("clearance_height", 9)});
    auto pair = std::make_shared<probing::geometry::circle_pair>();
    pair->circle_1.center.set_actual({1, 2, 3});
    pair->circle_2.center.set_actual({4, 5, 6});
    pair->circle_1.diameter_actual = 10;
    pair->circle_2.diameter_actual = 12;
    pair->circle_2.diameter_relative = 0.5;
    pair_cycle->geometry_ = pair;
    pair_cycle->on_geometry_updated(false);
    EXPECT_EQ(value(*pair_cycle, L"x1_axis"), 1);
    EXPECT_EQ(value(*pair_cycle, L"y2_axis"), 5);
    EXPECT_EQ(value(*pair_cycle, L"z1_axis"), 3);
    EXPECT_EQ(value(*pair_cycle, L"z2_axis"), 6);
    EXPECT_EQ(value(*pair_cycle, L"c1_diameter"), 10);
    EXPECT_EQ(value(*pair_cycle, L"c2_diameter"), 12.5);
    // Unlike with a single point or a corner, the clearance does not move here although z1 goes
    // from 0 to 3.
    EXPECT_EQ(value(*pair_cycle, L"clearance_height"), 9) << "left as it is";

    auto rectangle_cycle = make_cycle("rectangle_od", {real_entry("y1_axis", 0), real_entry("width", 0), real_entry("height", 0)});
    auto rectangle = std::make_shared<probing::geometry::rectangle>();
    rectangle->center.set_actual({1, 2, 3});
    rectangle->width_actual = 40;
    rectangle->height_actual = 20;
    rectangle->height_relative = -1;
    rectangle_cycle->geometry_ = rectangle;
    rectangle_cycle->on_geometry_updated(false);
    EXPECT_EQ(value(*rectangle_cycle, L"y1_axis"), 2);
    EXPECT_EQ(value(*rectangle_cycle, L"width"), 40);
    EXPECT_EQ(value(*rectangle_cycle, L"height"), 19);

    // The same rectangle as before, but this strategy takes nothing from it even on a pick: both
    // values stay 7.
    auto at_angle = make_cycle("rectangle_id_at_angle", {real_entry("y1_axis", 7), real_entry("width", 7)});
    at_angle->geometry_ = rectangle;
    at_angle->on_geometry_updated(true);
    EXPECT_EQ(value(*at_angle, L"y1_axis"), 7);
    EXPECT_EQ(value(*at_angle, L"width"), 7);
    // A geometry of another kind than the strategy expects is passed over without touching a
    // parameter.
    auto wrong_kind = make_cycle("circle_id", {real_entry("y1_axis", 7)});
    wrong_kind->geometry_ = rectangle;
    wrong_kind->on_geometry_updated(true);
    EXPECT_EQ(value(*wrong_kind, L"y1_axis"), 7);
}

// A pick flips the line, so its end (0, 0, 10) becomes the first point and its start the second;
// the safety distance becomes the length of the line, 10. The parameters start at 9, a value
// expected nowhere, so one that is not written shows up.
TEST_F(GeometryToParameters, Point3dFlipsItsLineWhenPicked)
{
    auto cycle = make_cycle("point_3d", {real_entry("x1_axis", 9), real_entry("y1_axis", 9), real_entry("z1_axis", 9),
                                         real_entry("x2_axis", 9), real_entry("y2_axis", 9), real_entry("z2_axis", 9),
                                         real_entry("safety_distance", 1)});
    auto line = line_from({0, 0, 0}, {0, 0, 10});
    cycle->geometry_ = line;
    cycle->on_geometry_updated(true);
    EXPECT_TRUE(line->flipped);
    const double expected[] = {0, 0, 10, 0, 0, 0, 10};
    // Paired with the expected values by position, and the loop runs over seven of them; a new key
    // needs its value and the new count.
    const wchar_t* const keys[] = {L"x1_axis", L"y1_axis", L"z1_axis", L"x2_axis", L"y2_axis", L"z2_axis",
                                   L"safety_distance"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(value(*cycle, keys[i]), expected[i]) << i;
    // Undone by hand to show that an update without a pick neither flips the line again nor keeps
    // the earlier order: z1 goes back to the 0 of the unflipped start.
    line->flipped = false;
    cycle->on_geometry_updated(false);
    EXPECT_FALSE(line->flipped);
    EXPECT_EQ(value(*cycle, L"z1_axis"), 0);
}

TEST_F(GeometryToParameters, CustomGeometryRulesThenLinks)
{
    Json::Value object;
    // Appends a rule without a "num_id"; the log then names it as entry 0.
    const auto rule = [&](const std::string& parameter, const Json::Value& value) {
        Json::Value r;
        r["parameter"] = parameter;
        r["value"] = value;
        object["on_selection"].append(r);
    };
    rule("count", "7.9");
    rule("depth", "2.5mm");
    rule("direction", "3");
    rule("way", "0");
    rule("linked", "[1+1]");
    // An expression over another parameter. "count" keeps 0, so the rule gives 0 * 2 = 0, and the
    // link to z1 then sets -6. In such a key the hex escape ends at the first character that is no
    // hex digit; with a letter from a to f after it, the literal would have to be split.
    rule("h\xc3\xb6he", "[{count}*2]");
    rule("missing", "5");
    // Index 6 is the rule for "missing", counted from 0 in the order of the calls above. A rule
    // inserted before it shifts the index, and the expected "entry 4" would then name another
    // parameter.
    object["on_selection"][6]["num_id"] = 4;
    rule("text", "abc");
    rule("depth2", Json::Value(Json::arrayValue));
    add_link(object, "geometry_link_geo_to_param", "linked", "x1", "p1");
    add_link(object, "geometry_link_geo_to_param", "h\xc3\xb6he", "z1", "p1");
    add_link(object, "geometry_link_geo_to_param", "gone", "y1", "p1");
    // The counterpart of the first link. It makes "linked" a parameter that is written back, and
    // therefore one that is refreshed on updates without a pick as well.
    add_link(object, "geometry_link_param_to_geo", "linked", "x1", "p1");
    add_selection(object, "point_geometry", "p1");
    auto cycle = make_cycle("custom_geometry",
                            {int_entry("count", 0), real_entry("depth", 0), dropdown_entry("direction", "vector", 3, 1),
                             dropdown_entry("way", "vector", 3, 1), real_entry("linked", 0), real_entry("h\xc3\xb6he", 0),
                             text_entry("text", "t"), real_entry("depth2", 4)},
                            object);
    auto custom = std::make_shared<probing::geometry::custom_geometry>();
    auto point = probing::geometry::make_point();
    point->actual = utility::vector_3d(3, 0, -6);
    // The point stands at the position of the selection "p1", which is how the links find its x1
    // of 3 and z1 of -6.
    custom->picked = {point};
    cycle->set_geometry(custom);
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value(*cycle, L"count"), 0) << "rules run only when picked";
    EXPECT_EQ(value(*cycle, L"linked"), 3) << "a link whose parameter is written back runs on every update";
    EXPECT_EQ(value(*cycle, L"h\u00f6he"), 0) << "any other link keeps a typed value until the next pick";
    cycle->on_geometry_updated(true);
    // A value that is not wholly one number of the kind is no value: never 7 or 2.5.
    EXPECT_EQ(cycle->find_parameter(L"count")->value, utility::variant(0)) << "7.9 is no integer";
    EXPECT_EQ(cycle->find_parameter(L"depth")->value, utility::variant(0.0)) << "2.5mm is no number";
    // The rule is refused and the vector from before stays. The index "0" of the next rule is an
    // option and gives the one along X.
    EXPECT_EQ(cycle->find_parameter(L"direction")->value.to_vector().y(), 1) << "index 3 is no option";
    EXPECT_EQ(cycle->find_parameter(L"way")->value.to_vector().x(), 1);
    // The rule sets 1 + 1 = 2 first and the link then 3, so the order of rules before links
    // decides.
    EXPECT_EQ(value(*cycle, L"linked"), 3) << "the link wins over the rule";
    EXPECT_EQ(value(*cycle, L"h\u00f6he"), -6) << "non-ASCII keys through rules and links";
    EXPECT_EQ(cycle->find_parameter(L"text")->value, utility::variant(L"t"));
    EXPECT_EQ(value(*cycle, L"depth2"), 4);
    // Each skipped link and each skipped rule (when picked) leaves one line; a rule whose members
    // have no text form is no rule.
    const std::wstring head = L"custom_cycle::on_geometry_updated() - 'cycle': ";
    const std::wstring gone = head + L"the link from p1.y1 names no parameter \"gone\"\n";
    // Read once, after both updates. The rules report in the order they were added and the link
    // follows, as links run last. The link to "gone" shows up once, since it is not written back
    // and so runs on the pick only. "depth2" leaves no line.
    EXPECT_EQ(win32::debug_output(), head + L"\"on_selection\" entry 0 gives \"count\" no value of its kind\n" + head +
                                         L"\"on_selection\" entry 0 gives \"depth\" no value of its kind\n" + head +
                                         L"\"on_selection\" entry 0 gives \"direction\" no value of its kind\n" +
                                         head + L"\"on_selection\" entry 4 names no parameter \"missing\"\n" + head +
                                         L"\"on_selection\" entry 0 gives \"text\" no value of its kind\n" + gone);
    // A typed value of a parameter the geometry only feeds stays through the regenerations.
    cycle->find_parameter(L"h\u00f6he")->set_value(utility::variant(-2.5));
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value(*cycle, L"h\u00f6he"), -2.5);
}

}  // namespace custom_cycles_test
