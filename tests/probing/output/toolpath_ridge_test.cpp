/*
 * Checks the moves added to a toolpath for touching the walls of a ridge, through the plain,
 * point-recording, groove and rotary measuring calls. Each accepted call appends its moves to the
 * path, and the tests read them back through moves() and compare them with coordinates worked out
 * by hand. The path keeps its state within a test, so a test that compares the moves of a further
 * call first adds a section. Refused calls return false, leave a trace message and add no moves.
 */
#include "toolpath_fixture.h"

#include <cmath>

namespace toolpath_ridge_test {

using namespace toolpath_testing;

using RidgeTouches = ToolpathFixture;

TEST_F(RidgeTouches, WidthIsTheLastCheck)
{
    // Feed and width are both zero here. The missing feed is traced but does not end the checks,
    // so one call leaves two messages, feed first and width second.
    path.meas_feedrate = 0;
    EXPECT_FALSE(path.measure_ridge({0, 0, -3}, 0, 0, 0, 5, 50, false, true, false));
    EXPECT_EQ(traces(), L"toolpath::measure_ridge() - Measurement feedrate not specified\n"
                        L"toolpath::measure_ridge() - Width must be greater than 0\n");

    // Without this the comparison below would also see the two messages already traced. With the
    // feed set, the width message is the only one left for each call.
    win32::clear_debug_output();
    path.meas_feedrate = measuring_feed;
    toolpath::positions recorded;
    EXPECT_FALSE(path.measure_ridge_with_points({0, 0, -3}, 0, 0, 0, 5, 50, false, true, false, false, recorded,
                                                false));
    // A width of 1e-9 is above zero but is still refused, so the check works with a tolerance and
    // not with an exact comparison.
    EXPECT_FALSE(path.measure_ridge_groove({0, 0, -3}, 0, 1e-9, 0, 5, 50, false, true, false, false));
    // The rotary member has no safety distance.
    EXPECT_FALSE(path.measure_ridge_rotary({0, 0, -3}, {}, 0, 0, 0, 10, 50, false, true, false, 0));
    EXPECT_EQ(traces(), L"toolpath::measure_ridge() - Width must be greater than 0\n"
                        L"toolpath::measure_ridge() - Width must be greater than 0\n"
                        L"toolpath::measure_ridge() - Width must be greater than 0\n");
    // The width is checked before anything is added, so four refused calls leave no opening move
    // behind.
    EXPECT_TRUE(moves().entities.empty());
}

TEST_F(RidgeTouches, MeasureRidgeSequences)
{
    struct row {
        const char* name;
        double safety;
        bool keep_down, outside, from_center;
        std::vector<move> expected;
    };
    // The ridge is 20 wide at angle 0 about X 0, so its walls lie at X 10 and X -10. From outside,
    // a safety of 5 starts the approach at 10 + 5 = 15. From inside it starts at 10 - 5 = 5, and a
    // safety of 15 would pass the centre line, so the approach stops at X 0.
    const std::vector<row> rows = {
        {"outside", 5, false, true, false,
         {R(15, 0, 50), R(15, 0, 50), F(15, 0, -3), T(10, 0, -3, -1, 0, 0), F(15, 0, -3), R(15, 0, 50),
          F(-15, 0, 50), F(-15, 0, -3), T(-10, 0, -3, 1, 0, 0), F(-15, 0, -3), R(-15, 0, 50)}},
        {"inside, safety limited to the centre line", 15, false, false, false,
         {R(0, 0, 50), R(0, 0, 50), F(0, 0, -3), T(10, 0, -3, 1, 0, 0), F(0, 0, -3), R(0, 0, 50), F(0, 0, 50),
          F(0, 0, -3), T(-10, 0, -3, -1, 0, 0), F(0, 0, -3), R(0, 0, 50)}},
        {"inside from centre, keep down", 5, true, false, true,
         {R(0, 0, 50), F(0, 0, -3), F(5, 0, -3), T(10, 0, -3, 1, 0, 0), F(5, 0, -3), F(-5, 0, -3),
          T(-10, 0, -3, -1, 0, 0), F(-5, 0, -3), F(0, 0, -3), R(0, 0, 50)}},
        // Without keep down the from-centre call ends with the feed above the centre.
        {"outside from centre", 5, false, true, true,
         {R(0, 0, 50), R(15, 0, 50), F(15, 0, -3), T(10, 0, -3, -1, 0, 0), F(15, 0, -3), R(15, 0, 50),
          F(-15, 0, 50), F(-15, 0, -3), T(-10, 0, -3, 1, 0, 0), F(-15, 0, -3), R(-15, 0, 50), F(0, 0, 50)}},
        {"outside, keep down", 5, true, true, false,
         {R(15, 0, 50), F(15, 0, -3), T(10, 0, -3, -1, 0, 0), F(15, 0, -3), F(-15, 0, -3),
          T(-10, 0, -3, 1, 0, 0), F(-15, 0, -3), R(-15, 0, 50)}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new section for each row keeps the moves of earlier rows out of the comparison.
        path.sections.emplace_back();
        EXPECT_TRUE(
            path.measure_ridge({0, 0, -3}, 0, 20, 0, r.safety, 50, r.keep_down, r.outside, r.from_center));
        expect_moves(moves(), r.expected);
    }
}

// At 90 degrees the width runs along Y, so the walls lie at Y 10 and Y -10 and the stagger runs
// along X. A stagger of 4 is split in two: the touches move 2 each, in opposite directions, to X
// -2 and X 2.
TEST_F(RidgeTouches, StaggerMovesTheTouchesAlongTheWalls)
{
    EXPECT_TRUE(path.measure_ridge({0, 0, -3}, 90, 20, 4, 5, 50, true, true, false));
    const auto& entities = moves().entities;
    // The entries are indexed below, so a wrong count has to end the test here. Keep down gives
    // eight moves, with the touches at 2 and 5.
    ASSERT_EQ(entities.size(), 8u);
    expect_vector(entities[2]->position, {-2, 10, -3}, "first touch");
    expect_vector(entities[5]->position, {2, -10, -3}, "second touch");

    path.sections.emplace_back();
    toolpath::positions recorded;
    // The last argument reverses the stagger, so the X signs change places while the Y values
    // stay.
    EXPECT_TRUE(path.measure_ridge_with_points({0, 0, -3}, 90, 20, 4, 5, 50, true, true, false, false, recorded,
                                               true));
    // The point-recording call opens with an extra move above the centre, which shifts the touches
    // from 2 and 5 to 3 and 6.
    expect_vector(moves().entities[3]->position, {2, 10, -3}, "first touch, reversed stagger");
    expect_vector(moves().entities[6]->position, {-2, -10, -3}, "second touch, reversed stagger");
}

// Positions are appended to the caller's list, so the entry put there first must survive. Twelve
// moves give nine new positions: the opening move above the centre and the two touches are not
// recorded. The descent before each touch gets state 0 and the other positions get state 1.
TEST_F(RidgeTouches, WithPointsRecordsThePositionsItPasses)
{
    toolpath::positions recorded = {{{7, 7, 7}, 5}};
    EXPECT_TRUE(path.measure_ridge_with_points({0, 0, -3}, 0, 20, 0, 5, 50, false, true, false, false, recorded,
                                               false));
    expect_moves(moves(), {R(0, 0, 50), R(15, 0, 50), F(15, 0, -3), T(10, 0, -3, -1, 0, 0), F(15, 0, -3),
                           R(15, 0, 50), F(-15, 0, 50), F(-15, 0, -3), T(-10, 0, -3, 1, 0, 0), F(-15, 0, -3),
                           R(-15, 0, 50), F(0, 0, 50)});
    expect_positions(recorded, {{{7, 7, 7}, 5},
                                {{15, 0, 50}, 1},
                                {{15, 0, -3}, 0},
                                {{15, 0, -3}, 1},
                                {{15, 0, 50}, 1},
                                {{-15, 0, 50}, 1},
                                {{-15, 0, -3}, 0},
                                {{-15, 0, -3}, 1},
                                {{-15, 0, 50}, 1},
                                {{0, 0, 50}, 1}});

    recorded.clear();
    // With the tenth argument set, each wall adds one more entry of state 0, so nine states become
    // eleven. The list is cleared first because the call would otherwise append to the earlier
    // positions.
    EXPECT_TRUE(path.measure_ridge_with_points({0, 0, -3}, 0, 20, 0, 5, 50, false, true, false, true, recorded,
                                               false));
    EXPECT_EQ(states_of(recorded), (std::vector<int>{1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1}));

    recorded.clear();
    path.sections.emplace_back();
    // Keep down from inside stays at Z -3 between the walls and returns to X 0 before it lifts.
    // State 2 appears here, for the four entries between the first and the last, and in neither of
    // the runs that lift.
    EXPECT_TRUE(path.measure_ridge_with_points({0, 0, -3}, 0, 20, 0, 5, 50, true, false, false, false, recorded,
                                               false));
    expect_moves(moves(), {R(0, 0, 50), F(0, 0, -3), F(5, 0, -3), T(10, 0, -3, 1, 0, 0), F(5, 0, -3),
                           F(-5, 0, -3), T(-10, 0, -3, -1, 0, 0), F(-5, 0, -3), F(0, 0, -3), R(0, 0, 50)});
    EXPECT_EQ(states_of(recorded), (std::vector<int>{0, 2, 2, 2, 2, 1}));
}

// For measure_ridge the seventh and eighth arguments are keep down and outside. Here true and
// false in those places still give an approach from X 15 and a lift to Z 50 between the walls.
TEST_F(RidgeTouches, GrooveTouchesFromOutside)
{
    EXPECT_TRUE(path.measure_ridge_groove({0, 0, -3}, 0, 20, 0, 5, 50, true, false, true, false));
    expect_moves(moves(), {R(0, 0, 50), R(15, 0, 50), F(15, 0, -3), T(10, 0, -3, -1, 0, 0), F(15, 0, -3),
                           R(15, 0, 50), F(-15, 0, 50), F(-15, 0, -3), T(-10, 0, -3, 1, 0, 0), F(-15, 0, -3),
                           R(-15, 0, 50), F(0, 0, 50)});

    path.sections.emplace_back();
    // With all four flags reversed only the wall at X 10 is touched. The position above it appears
    // twice before the path goes back over the centre.
    EXPECT_TRUE(path.measure_ridge_groove({0, 0, -3}, 0, 20, 0, 5, 50, false, true, false, true));
    expect_moves(moves(), {R(0, 0, 50), R(15, 0, 50), F(15, 0, -3), T(10, 0, -3, -1, 0, 0), F(15, 0, -3),
                           R(15, 0, 50), R(15, 0, 50), F(0, 0, 50)});
}

TEST_F(RidgeTouches, RotaryOutsideTurnsThePartAboutTheRotationCentre)
{
    // A web 20 wide at 90 degrees, its centre 50 along X from the rotation centre.
    const double a = 10 * 0.017453292519943295;
    // The contacts are (50, 10) and (50, -10). Both lie hypot(50, 10), about 50.99, from the
    // rotation centre, at about 11.31 and -11.31 degrees, so one circle holds the whole path.
    const double rho = std::hypot(50.0, 10.0);
    const double q1_angle = std::atan2(10.0, 50.0);
    const auto on_circle = [&](double angle, double z) {
        return vector_3d(rho * std::cos(angle), rho * std::sin(angle), z);
    };
    const vector_3d q1 = on_circle(q1_angle, -3);
    const vector_3d q2 = on_circle(-q1_angle, -3);
    // Each approach position lies 10 degrees from its contact towards the start angle: 11.31 - 10
    // = 1.31 and -11.31 + 10 = -1.31 degrees. They are built at the clearance height 40, and at()
    // brings them down to Z -3.
    const vector_3d r1 = on_circle(q1_angle - a, 40);
    const vector_3d r2 = on_circle(-q1_angle + a, 40);
    // The start lies midway between the two contact angles, here at 0 degrees.
    const vector_3d s(rho, 0, 40);
    const auto at = [](const vector_3d& v, double z) { return vector_3d(v.x(), v.y(), z); };
    // Arcs turn about the Z axis through the rotation centre, so the arc centre takes the height
    // of the arc and not that of the part.
    const auto arc = [](const vector_3d& end, double z, bool ccw) { return move{3, end, {0, 0, z}, ccw}; };
    const auto rapid = [](const vector_3d& v) { return move{1, v}; };
    const auto feed = [](const vector_3d& v) { return move{2, v}; };

    EXPECT_TRUE(path.measure_ridge_rotary({50, 0, -3}, {0, 0, 0}, 90, 20, 0, 10, 40, false, true, false, 0));
    expect_moves(moves(), {rapid(s), feed(s), arc(r1, 40, false), feed(at(r1, -3)), arc(q1, -3, true),
                           arc(r1, -3, false), feed(r1), arc(r2, 40, true), feed(at(r2, -3)), arc(q2, -3, false),
                           arc(r2, -3, true), feed(r2), arc(s, 40, false)});

    // Inside with an allowance: the contacts move 1 towards the centre line.
    path.sections.emplace_back();
    // Half the width less the allowance is 10 - 1 = 9. The contact radius changes with it, to
    // hypot(50, 9), about 50.80, and so does the angle, to about 10.20 degrees. Both must be
    // worked out again, and the start moves to the new radius.
    const double inner = std::hypot(50.0, 9.0);
    const double inner_angle = std::atan2(9.0, 50.0);
    EXPECT_TRUE(path.measure_ridge_rotary({50, 0, -3}, {0, 0, 0}, 90, 20, 0, 10, 40, true, false, true, 1));
    const vector_3d start(inner, 0, 40);
    // Keep down leaves one descent and one lift, and the arcs run straight from the start angle to
    // the contacts without approach positions.
    expect_moves(moves(),
                 {rapid(start), rapid(at(start, -3)),
                  arc({inner * std::cos(inner_angle), inner * std::sin(inner_angle), -3}, -3, false),
                  arc({inner * std::cos(inner_angle), -inner * std::sin(inner_angle), -3}, -3, true),
                  arc(at(start, -3), -3, false), rapid(start)});
}

TEST_F(RidgeTouches, RotaryAddsNoArcWhereThePositionIsTheRotationCentre)
{
    // The rotation centre is the first contact: the steps made there add no arc.
    const double a = 10 * 0.017453292519943295;
    // acos(-1) is pi. The second contact (-10, 0) lies 20 from the rotation centre at 180 degrees,
    // so its approach is at 190 degrees, about (-9.70, -3.47).
    const vector_3d r2(10 + 20 * std::cos(std::acos(-1.0) + a), 20 * std::sin(std::acos(-1.0) + a), 40);
    EXPECT_TRUE(path.measure_ridge_rotary({0, 0, -3}, {10, 0, 0}, 0, 20, 0, 10, 40, false, true, false, 0));
    // The contacts have radii 0 and 20 and angles 0 and 180 degrees. The start (10, 10) is at the
    // mean of both: radius 10 at 90 degrees about (10, 0).
    expect_moves(moves(), {R(10, 10, 40), F(10, 10, 40), A(10, 0, 40, 10, 0, 40, false), F(10, 0, -3),
                           F(10, 0, 40), F(r2.x(), r2.y(), -3), A(-10, 0, -3, 10, 0, -3, false),
                           A(r2.x(), r2.y(), 40, 10, 0, -3, true), F(r2.x(), r2.y(), 40),
                           A(10, 10, 40, 10, 0, 40, false)});
}

// A plain mean of 170 and -170 is 0, which would put the start at (10, 0), on the far side of the
// rotation centre. The start has to be halfway along the short way round, at (-10, 0).
TEST_F(RidgeTouches, RotaryStartAngleIsAveragedAcrossTheHalfTurn)
{
    // Contacts at 170 and -170 degrees about the rotation centre: the start lies at 180.
    const double c = std::cos(170 * 0.017453292519943295) * 10;
    const double s = std::sin(170 * 0.017453292519943295) * 10;
    // The centre (c, 0) with a width of 2 * s at 90 degrees puts the contacts at (c, s) and (c,
    // -s).
    EXPECT_TRUE(path.measure_ridge_rotary({c, 0, -3}, {0, 0, 0}, 90, 2 * s, 0, 10, 40, false, false, false, 0));
    expect_vector(moves().entities.front()->position, {-10, 0, 40}, "start");
}

}  // namespace toolpath_ridge_test
