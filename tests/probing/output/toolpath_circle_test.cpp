/*
 * Compares the moves the circle members of the path produce with lists worked out by hand, for
 * bores, bosses and hole patterns. Apart from the refused calls, the circle has its centre at (0,
 * 0, -5) and diameter 20, with 40 as the height to travel at. The tests share the fixture's path,
 * whose moves pile up in its current section, so a further case in the same test first adds a new
 * section. Refusals are checked by return value and by trace text, which has to be cleared in the
 * same way.
 */
#include "toolpath_fixture.h"

#include <cmath>

namespace toolpath_circle_test {

using namespace toolpath_testing;

using CircleTouches = ToolpathFixture;

// Degrees from +X. At diameter 20 the touches fall on (10, 0), (-10, 0), (0, 10) and (0, -10),
// opposite points following one another.
const std::vector<double> four_angles = {0, 180, 90, -90};

TEST_F(CircleTouches, ChecksTraceInOrder)
{
    // One call breaks five rules at once: no feed, safety 0, diameter 0, both transition switches
    // on and no angles. The exact text shows that checking goes on after the first failure, and in
    // which order.
    path.meas_feedrate = 0;
    EXPECT_FALSE(path.measure_circle({0, 0, -5}, 0, {}, 0, 40, false, false, true, true));
    EXPECT_EQ(traces(), L"toolpath::measure_circle() - Measurement feedrate not specified\n"
                        L"toolpath::measure_circle() - Safety distance must be greater than 0\n"
                        L"toolpath::measure_circle() - Diameter must be greater than 0\n"
                        L"toolpath::measure_circle() - Through center and circular transition are not compatible\n"
                        L"toolpath::measure_circle() - Angles not specified\n");

    win32::clear_debug_output();
    // With the feed left at 0, the feedrate message would come ahead of the two expected below.
    path.meas_feedrate = measuring_feed;
    toolpath::positions recorded;
    EXPECT_FALSE(path.measure_circle_with_points({0, 0, -5}, 20, four_angles, 2, 40, false, false, true, true, false,
                                                 recorded));
    // The other members have no such switch pair to refuse.
    EXPECT_FALSE(path.measure_circle_by_angles({0, 0, -5}, 20, {}, 2, 40, false));
    // The text holds one message from each of the two calls. Both carry the name measure_circle(),
    // whichever member was called.
    EXPECT_EQ(traces(), L"toolpath::measure_circle() - Through center and circular transition are not compatible\n"
                        L"toolpath::measure_circle() - Angles not specified\n");
    // A refused call must leave neither moves nor recorded positions behind, so the checks have to
    // come before the first append.
    EXPECT_TRUE(moves().entities.empty());
    EXPECT_TRUE(recorded.empty());
}

TEST_F(CircleTouches, BoreSequences)
{
    struct row {
        const char* name;
        // Sets the approach radius in a bore, 10 - safety: 2 gives 8. It stops at the centre, so
        // 15 gives 0 and not -5, which would lie on the opposite side.
        double safety;
        // Without keep_down the path returns to Z 40 after a touch. No row sets through_center and
        // circular together, because measure_circle() refuses that pair.
        bool keep_down, through_center, circular;
        std::vector<double> angles;
        std::vector<move> expected;
    };
    // Touches lie at radius 10 and point outwards. With keep down through the centre, (-8, 0, -5)
    // is expected twice running: once as the end of the transition from the centre, once as the
    // approach to the touch.
    const std::vector<row> rows = {
        {"no switches", 2, false, false, false, four_angles,
         {R(8, 0, 40), F(8, 0, -5), T(10, 0, -5, 1, 0, 0), F(8, 0, -5), R(8, 0, 40),
          R(-8, 0, 40), F(-8, 0, -5), T(-10, 0, -5, -1, 0, 0), F(-8, 0, -5), R(-8, 0, 40),
          R(0, 8, 40), F(0, 8, -5), T(0, 10, -5, 0, 1, 0), F(0, 8, -5), R(0, 8, 40),
          R(0, -8, 40), F(0, -8, -5), T(0, -10, -5, 0, -1, 0), F(0, -8, -5), R(0, -8, 40)}},
        {"safety limited to the centre", 15, false, false, false, {0, 180},
         {R(0, 0, 40), F(0, 0, -5), T(10, 0, -5, 1, 0, 0), F(0, 0, -5), R(0, 0, 40),
          R(0, 0, 40), F(0, 0, -5), T(-10, 0, -5, -1, 0, 0), F(0, 0, -5), R(0, 0, 40)}},
        {"keep down through centre", 2, true, true, false, four_angles,
         {R(0, 0, 40), F(0, 0, -5),
          F(8, 0, -5), T(10, 0, -5, 1, 0, 0), F(8, 0, -5),
          F(0, 0, -5), F(-8, 0, -5), F(-8, 0, -5), T(-10, 0, -5, -1, 0, 0), F(-8, 0, -5),
          F(0, 0, -5), F(0, 8, -5), F(0, 8, -5), T(0, 10, -5, 0, 1, 0), F(0, 8, -5),
          F(0, 0, -5), F(0, -8, -5), F(0, -8, -5), T(0, -10, -5, 0, -1, 0), F(0, -8, -5),
          F(0, 0, -5), R(0, 0, 40)}},
        {"through centre", 2, false, true, false, {0, 180},
         {R(0, 0, 40), R(8, 0, 40), F(8, 0, -5), T(10, 0, -5, 1, 0, 0), F(8, 0, -5), R(8, 0, 40),
          R(0, 0, 40), R(-8, 0, 40), F(-8, 0, -5), T(-10, 0, -5, -1, 0, 0), F(-8, 0, -5), R(-8, 0, 40),
          R(0, 0, 40)}},
        // The arc to an approach position at the centre is left out.
        {"circular transition at the centre", 15, false, false, true, {0, 90},
         {R(0, 0, 40), F(0, 0, -5), T(10, 0, -5, 1, 0, 0), F(0, 0, -5), R(0, 0, 40),
          F(0, 0, -5), T(0, 10, -5, 0, 1, 0), F(0, 0, -5), R(0, 0, 40)}},
        {"circular transition", 2, false, false, true, {0, 90},
         {R(8, 0, 40), F(8, 0, -5), T(10, 0, -5, 1, 0, 0), F(8, 0, -5), R(8, 0, 40),
          A(0, 8, 40, 0, 0, 40, true), F(0, 8, -5), T(0, 10, -5, 0, 1, 0), F(0, 8, -5), R(0, 8, 40)}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Gives the row a section of its own; otherwise the moves of earlier rows would stand in
        // front of the expected ones.
        path.sections.emplace_back();
        EXPECT_TRUE(path.measure_circle({0, 0, -5}, 20, r.angles, r.safety, 40, r.keep_down, false,
                                        r.through_center, r.circular));
        expect_moves(moves(), r.expected);
    }
}

// On a boss the approach radius is 10 + 2 = 12, and the transition at Z -5 has to go round the
// material.
TEST_F(CircleTouches, BossWithKeepDownMovesOnArcsTheShortWay)
{
    struct row {
        std::vector<double> angles;
        vector_3d second_approach;
        // Follows the sign of the shorter turn: 0 to 90 is +90, so true; 0 to -90 is false; 170 to
        // -170 is +20 across 180, so true. Equal angles turn by 0 and give false, though an arc is
        // still expected.
        bool ccw;
    };
    // The factor is pi / 180. The point at -170 degrees on radius 12 is about (-11.82, -2.08).
    const double c = 12 * std::cos(-170 * 0.017453292519943295);
    const double s = 12 * std::sin(-170 * 0.017453292519943295);
    for (const row& r : {row{{0, 90}, {0, 12, -5}, true}, row{{0, -90}, {0, -12, -5}, false},
                         row{{170, -170}, {c, s, -5}, true}, row{{30, 30}, {12 * std::cos(0.5235987755982988), 6, -5}, false}}) {
        SCOPED_TRACE(r.angles[1]);
        path.sections.emplace_back();
        EXPECT_TRUE(path.measure_circle({0, 0, -5}, 20, r.angles, 2, 40, true, true, false, false));
        const auto& entities = moves().entities;
        // Four moves serve the first touch, then comes the arc at index 4, then four for the
        // second touch. Size and type are asserted because the index and the static_cast below are
        // undefined on a shorter list or another type.
        ASSERT_EQ(entities.size(), 9u);
        ASSERT_EQ(entities[4]->type, 3);
        const auto& arc = static_cast<const probing::toolpath_entity::circular&>(*entities[4]);
        expect_vector(arc.position, r.second_approach, "arc end");
        expect_vector(arc.center, {0, 0, -5}, "arc centre");
        EXPECT_EQ(arc.ccw, r.ccw);
    }
}

TEST_F(CircleTouches, ByAnglesStartsAboveTheCentre)
{
    // The point at 120 degrees on radius 12, (-6, 10.39). The one at 240 degrees mirrors it in Y,
    // hence (x, -y) below. Scaling by 10 / 12 gives the touch point (-5, 8.66), and dividing by
    // -12 the unit direction towards the centre.
    const double x = 12 * std::cos(120 * 0.017453292519943295);
    const double y = 12 * std::sin(120 * 0.017453292519943295);
    EXPECT_TRUE(path.measure_circle_by_angles({0, 0, -5}, 20, {0, 120, 240}, 2, 40, false));
    expect_moves(moves(),
                 {R(0, 0, 40),
                  F(12, 0, 40), R(12, 0, 40), F(12, 0, -5), T(10, 0, -5, -1, 0, 0), F(12, 0, -5), R(12, 0, 40),
                  A(x, y, 40, 0, 0, 40, true), F(x, y, -5), T(x * 10 / 12, y * 10 / 12, -5, -x / 12, -y / 12, 0),
                  F(x, y, -5), R(x, y, 40),
                  A(x, -y, 40, 0, 0, 40, true), F(x, -y, -5), T(x * 10 / 12, -y * 10 / 12, -5, -x / 12, y / 12, 0),
                  F(x, -y, -5), R(x, -y, 40), R(0, 0, 40)});

    path.sections.emplace_back();
    // Keeping down puts the arc and its centre at Z -5 instead of 40. The path rises just once,
    // above the last approach point (0, 12), before going back over the centre.
    EXPECT_TRUE(path.measure_circle_by_angles({0, 0, -5}, 20, {0, 90}, 2, 40, true));
    expect_moves(moves(), {R(0, 0, 40), F(12, 0, 40), R(12, 0, 40), F(12, 0, -5), T(10, 0, -5, -1, 0, 0),
                           F(12, 0, -5), A(0, 12, -5, 0, 0, -5, true), F(0, 12, -5), T(0, 10, -5, 0, -1, 0),
                           F(0, 12, -5), R(0, 12, 40), F(0, 0, 40), R(0, 0, 40)});
}

TEST_F(CircleTouches, HolePatternCanStartAndEndAtMeasuringHeight)
{
    // No expected position lies at Z 40, so the moves around this call have to do the descent and
    // the retreat.
    EXPECT_TRUE(path.measure_circle_hole_pattern({0, 0, -5}, 20, {0, 180}, 2, 40, true, false, false, true, false,
                                                 false));
    expect_moves(moves(), {F(8, 0, -5), T(10, 0, -5, 1, 0, 0), F(8, 0, -5), F(-8, 0, -5), F(-8, 0, -5),
                           T(-10, 0, -5, -1, 0, 0), F(-8, 0, -5)});

    path.sections.emplace_back();
    EXPECT_TRUE(path.measure_circle_hole_pattern({0, 0, -5}, 20, {0, 180}, 2, 40, false, false, false, true, true,
                                                 true));
    expect_moves(moves(), {R(8, 0, 40), F(8, 0, -5), T(10, 0, -5, 1, 0, 0), F(8, 0, -5), R(8, 0, 40),
                           R(-8, 0, 40), F(-8, 0, -5), T(-10, 0, -5, -1, 0, 0), F(-8, 0, -5), R(-8, 0, 40)});
}

TEST_F(CircleTouches, WithPointsRecordsThePositions)
{
    // The entry already present must survive: the member appends to the caller's list and does not
    // clear it.
    toolpath::positions recorded = {{{1, 1, 1}, 7}};
    EXPECT_TRUE(path.measure_circle_with_points({0, 0, -5}, 20, {0, 180}, 2, 40, false, false, false, false, false,
                                                recorded));
    // Two touches add six entries, three for each: the position at Z 40, then the approach
    // position twice with different states. The touch points at radius 10 are not among them.
    expect_positions(recorded, {{{1, 1, 1}, 7},
                                {{8, 0, 40}, 1},
                                {{8, 0, -5}, 0},
                                {{8, 0, -5}, 1},
                                {{-8, 0, 40}, 1},
                                {{-8, 0, -5}, 0},
                                {{-8, 0, -5}, 1}});

    path.sections.emplace_back();
    recorded.clear();
    // With the last argument true, the points at radius 10 are expected as F entries, not T
    // entries.
    EXPECT_TRUE(path.measure_circle_with_points({0, 0, -5}, 20, {0, 180}, 2, 40, true, false, true, false, true,
                                                recorded));
    expect_moves(moves(), {R(0, 0, 40), F(0, 0, -5), F(8, 0, -5), F(10, 0, -5), F(8, 0, -5), F(0, 0, -5),
                           F(-8, 0, -5), F(-8, 0, -5), F(-10, 0, -5), F(-8, 0, -5), F(0, 0, -5), R(0, 0, 40)});
    // Ten states stand against twelve moves, so the recorded list cannot be matched to the moves
    // index by index.
    EXPECT_EQ(states_of(recorded), (std::vector<int>{0, 2, 0, 2, 1, 2, 2, 0, 2, 1}));
}

}  // namespace toolpath_circle_test
