/*
 * Checks the rectangle cycles on a 40 by 20 rectangle centred at (0, 0, -4), whose sides therefore
 * lie at x = ±20 and y = ±10. Tests about travel compare the full move list, and tests about where
 * the sides are touched compare only the touches. Each further call in a test gets its own
 * section, because the cycles append to the last one. The two flags that end most calls are keep
 * down and outside.
 */
#include "toolpath_fixture.h"

namespace toolpath_rectangle_test {

using namespace toolpath_testing;

using RectangleTouches = ToolpathFixture;

// In measure_rectangle side 0 is +X, 1 is +Y, 2 is -X and 3 is -Y, so this order touches both X
// sides before the Y sides.
const toolpath::side_order x_then_y = {0, 2, 1, 3};

// Keeps the touches in the order they were added and drops the travel between them.
std::vector<vector_3d> touches_of(const toolpath::section& section)
{
    std::vector<vector_3d> targets;
    for (const auto& entity : section.entities)
        if (entity->type == 4)
            targets.push_back(entity->position);
    return targets;
}

void expect_touches(const toolpath::section& section, const std::vector<vector_3d>& expected)
{
    const std::vector<vector_3d> targets = touches_of(section);
    ASSERT_EQ(targets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expect_vector(targets[i], expected[i], "touch " + std::to_string(i));
}

TEST_F(RectangleTouches, ChecksEndWithTheHeight)
{
    path.feedrate = 0;
    EXPECT_FALSE(path.measure_rectangle({0, 0, -4}, x_then_y, 0, 0, 5, 30, false, true));
    // Failed checks add up as in the other cycles; the measuring feedrate is set, so it has no
    // line.
    EXPECT_EQ(traces(), L"toolpath::measure_rectangle() - Feedrate not specified\n"
                        L"toolpath::measure_rectangle() - Width must be greater than 0\n"
                        L"toolpath::measure_rectangle() - Height must be greater than 0\n");
    EXPECT_TRUE(moves().entities.empty());
}

TEST_F(RectangleTouches, BossOverTheCentre)
{
    EXPECT_TRUE(path.measure_rectangle({0, 0, -4}, x_then_y, 40, 20, 5, 30, false, true));
    // Approaches are outside the sides, at 20 + 5 = 25 and 10 + 5 = 15. With keep down off, the
    // probe rises to 30 after each side and crosses over the centre at that height, so it passes
    // above the boss.
    expect_moves(moves(),
                 {R(0, 0, 30),
                  R(25, 0, 30), F(25, 0, -4), T(20, 0, -4, -1, 0, 0), F(25, 0, -4), F(25, 0, 30),
                  F(0, 0, 30), R(-25, 0, 30), R(-25, 0, 30), F(-25, 0, -4), T(-20, 0, -4, 1, 0, 0), F(-25, 0, -4),
                  F(-25, 0, 30),
                  F(0, 0, 30), R(0, 15, 30), R(0, 15, 30), F(0, 15, -4), T(0, 10, -4, 0, -1, 0), F(0, 15, -4),
                  F(0, 15, 30),
                  F(0, 0, 30), R(0, -15, 30), R(0, -15, 30), F(0, -15, -4), T(0, -10, -4, 0, 1, 0), F(0, -15, -4),
                  R(0, -15, 30), R(0, 0, 30)});
}

TEST_F(RectangleTouches, PocketWithKeepDownLimitsTheApproachAtTheCentre)
{
    EXPECT_TRUE(path.measure_rectangle({0, 0, -4}, x_then_y, 40, 20, 15, 30, true, false));
    // Inside, the X approach is 20 - 15 = 5. For Y, 10 - 15 would be -5, beyond the centre, so the
    // approach is held at 0. That is why so many moves repeat the centre.
    expect_moves(moves(),
                 {R(0, 0, 30), R(0, 0, -4),
                  F(5, 0, -4), T(20, 0, -4, 1, 0, 0), F(5, 0, -4),
                  F(0, 0, -4), F(-5, 0, -4), F(-5, 0, -4), T(-20, 0, -4, -1, 0, 0), F(-5, 0, -4),
                  F(0, 0, -4), F(0, 0, -4), F(0, 0, -4), T(0, 10, -4, 0, 1, 0), F(0, 0, -4),
                  F(0, 0, -4), F(0, 0, -4), F(0, 0, -4), T(0, -10, -4, 0, -1, 0), F(0, 0, -4),
                  F(0, 0, -4), R(0, 0, 30)});
}

TEST_F(RectangleTouches, AnInvalidSideEndsTheCallAfterTheEarlierSides)
{
    // Sides are checked one at a time as they are reached. Side 0 has been added when 4 is
    // refused, and its moves stay in the section without a trace. A caller that gets false must
    // not use the section as a complete cycle.
    EXPECT_FALSE(path.measure_rectangle({0, 0, -4}, {0, 4, 1, 3}, 40, 20, 5, 30, false, true));
    expect_moves(moves(), {R(0, 0, 30), R(25, 0, 30), F(25, 0, -4), T(20, 0, -4, -1, 0, 0), F(25, 0, -4),
                           F(25, 0, 30)});
    EXPECT_EQ(traces(), L"");

    path.sections.emplace_back();
    // With the bad side first, only the opening move over the centre has been added.
    EXPECT_FALSE(path.measure_rectangle_5_point({0, 0, -4}, {-1, 1, 2, 3}, 40, 20, 0, 0, 0, 0, false, false, false,
                                                5, 30, false, true));
    expect_moves(moves(), {R(0, 0, 30)});
}

TEST_F(RectangleTouches, AtAngleTurnsTheSides)
{
    // Side 0 is at -X in this cycle, not at +X as in measure_rectangle. The angle is the argument
    // just before the safety distance; the 99 in front of it doesn't move the touches.
    EXPECT_TRUE(path.measure_rectangle_at_angle({0, 0, -4}, x_then_y, 40, 20, 99, 0, 5, 30, false, true));
    expect_touches(moves(), {{-20, 0, -4}, {20, 0, -4}, {0, 10, -4}, {0, -10, -4}});

    path.sections.emplace_back();
    // A turn by 90 degrees takes (-20, 0) to (0, -20) and (0, 10) to (-10, 0).
    EXPECT_TRUE(path.measure_rectangle_at_angle({0, 0, -4}, {0, 1, 2, 3}, 40, 20, 0, 90, 5, 30, false, true));
    expect_touches(moves(), {{0, -20, -4}, {-10, 0, -4}, {0, 20, -4}, {10, 0, -4}});
}

TEST_F(RectangleTouches, FivePointSequence)
{
    EXPECT_TRUE(path.measure_rectangle_5_point({0, 0, -4}, {0, 1, 2, 3}, 40, 20, 0, 0, 0, 0, false, false, false,
                                               5, 30, false, true));
    // The side at position 0 gets two touches. Without a given spacing they are half the side
    // length apart: 20 / 2 = 10, so y = -5 and y = 5. Travel goes directly from one side to the
    // next and not over the centre.
    expect_moves(moves(),
                 {R(0, 0, 30),
                  F(25, -5, 30), F(25, -5, -4), T(20, -5, -4, -1, 0, 0), F(25, -5, -4), F(25, -5, 30),
                  F(25, 5, 30), F(25, 5, -4), T(20, 5, -4, -1, 0, 0), F(25, 5, -4), F(25, 5, 30),
                  F(0, 15, 30), F(0, 15, -4), T(0, 10, -4, 0, -1, 0), F(0, 15, -4), F(0, 15, 30),
                  F(-25, 0, 30), F(-25, 0, -4), T(-20, 0, -4, 1, 0, 0), F(-25, 0, -4), F(-25, 0, 30),
                  F(0, -15, 30), F(0, -15, -4), T(0, -10, -4, 0, 1, 0), F(0, -15, -4), F(0, -15, 30),
                  R(0, 0, 30)});

    path.sections.emplace_back();
    EXPECT_TRUE(path.measure_rectangle_5_point({0, 0, -4}, {0, 1, 2, 3}, 40, 20, 0, 0, 0, 0, false, false, false,
                                               5, 30, true, true));
    // Kept down, the probe feeds at z = -4 from one approach to the next, so the order of the
    // sides decides whether that straight line stays outside the rectangle. Neighbouring sides, as
    // here, do.
    expect_moves(moves(),
                 {R(0, 0, 30), R(0, 0, -4),
                  F(25, -5, -4), T(20, -5, -4, -1, 0, 0), F(25, -5, -4),
                  F(25, 5, -4), T(20, 5, -4, -1, 0, 0), F(25, 5, -4),
                  F(0, 15, -4), T(0, 10, -4, 0, -1, 0), F(0, 15, -4),
                  F(-25, 0, -4), T(-20, 0, -4, 1, 0, 0), F(-25, 0, -4),
                  F(0, -15, -4), T(0, -10, -4, 0, 1, 0), F(0, -15, -4),
                  F(0, 0, -4), R(0, 0, 30)});
}

TEST_F(RectangleTouches, FivePointOffsetsAndSpacing)
{
    struct row {
        int doubled;
        double x_offset, y_offset, spacing;
        bool x_enabled, y_enabled, spacing_enabled;
        std::vector<vector_3d> touches;
    };
    // An offset places the first touch and the second follows one spacing further on. In the
    // second row y starts at -10 + 3 = -7 and goes on to -7 + 8 = 1. In the third, x starts at -20
    // + 6 = -14 and the default spacing 40 / 2 = 20 leads to -34. Without an offset the pair is
    // centred, as -4 and 4 in the first row.
    const std::vector<row> rows = {
        {0, 0, 0, 8, false, false, true, {{20, -4, -4}, {20, 4, -4}, {0, 10, -4}, {-20, 0, -4}, {0, -10, -4}}},
        {0, 0, 3, 8, false, true, true, {{20, -7, -4}, {20, 1, -4}, {0, 10, -4}, {-20, -7, -4}, {0, -10, -4}}},
        // Positions 1 and 2 go the other way; an X offset places odd positions from the left edge.
        {1, 6, 0, 0, true, false, false, {{20, 0, -4}, {-14, 10, -4}, {-34, 10, -4}, {-20, 0, -4}, {-14, -10, -4}}},
        {2, 0, 0, 0, false, false, false, {{20, 0, -4}, {0, 10, -4}, {-20, 5, -4}, {-20, -5, -4}, {0, -10, -4}}},
        {3, 0, 0, 6, false, false, true, {{20, 0, -4}, {0, 10, -4}, {-20, 0, -4}, {-3, -10, -4}, {3, -10, -4}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.doubled);
        path.sections.emplace_back();
        EXPECT_TRUE(path.measure_rectangle_5_point({0, 0, -4}, {0, 1, 2, 3}, 40, 20, r.doubled, r.x_offset,
                                                   r.y_offset, r.spacing, r.x_enabled, r.y_enabled,
                                                   r.spacing_enabled, 5, 30, false, true));
        expect_touches(moves(), r.touches);
    }
}

TEST_F(RectangleTouches, WithOptionsGoesAroundTheCorners)
{
    // Starts at side 2 and steps by +1 through sides 3, 0 and 1. Between sides the path goes
    // through the corner of the approach rectangle, such as (-25, -15), so it never cuts across
    // the boss.
    EXPECT_TRUE(path.measure_rectangle_with_options({0, 0, -4}, 2, 1, 40, 20, 5, 30, false, true));
    expect_moves(moves(),
                 {R(-25, 0, 30), F(-25, 0, -4), T(-20, 0, -4, 1, 0, 0), F(-25, 0, -4), R(-25, 0, 30),
                  R(-25, -15, 30), R(0, -15, 30), R(0, -15, 30), F(0, -15, -4), T(0, -10, -4, 0, 1, 0),
                  F(0, -15, -4), R(0, -15, 30),
                  R(25, -15, 30), R(25, 0, 30), R(25, 0, 30), F(25, 0, -4), T(20, 0, -4, -1, 0, 0), F(25, 0, -4),
                  R(25, 0, 30),
                  R(25, 15, 30), R(0, 15, 30), R(0, 15, 30), F(0, 15, -4), T(0, 10, -4, 0, -1, 0), F(0, 15, -4),
                  R(0, 15, 30)});

    path.sections.emplace_back();
    EXPECT_TRUE(path.measure_rectangle_with_options({0, 0, -4}, 2, 1, 40, 20, 5, 30, true, true));
    // Same route, but the corners are passed by feed at z = -4, and only the first and last moves
    // are rapids at the clearance.
    expect_moves(moves(),
                 {R(-25, 0, 30), F(-25, 0, -4), T(-20, 0, -4, 1, 0, 0), F(-25, 0, -4),
                  F(-25, -15, -4), F(0, -15, -4), F(0, -15, -4), T(0, -10, -4, 0, 1, 0), F(0, -15, -4),
                  F(25, -15, -4), F(25, 0, -4), F(25, 0, -4), T(20, 0, -4, -1, 0, 0), F(25, 0, -4),
                  F(25, 15, -4), F(0, 15, -4), F(0, 15, -4), T(0, 10, -4, 0, -1, 0), F(0, 15, -4),
                  R(0, 15, 30)});
}

TEST_F(RectangleTouches, FromCornerTouchesNearTwoCorners)
{
    // Inside, the corner distance must be greater than the safety distance, so 3 against 3 is
    // refused. At equal values both approaches would fall on the same point, (-17, -7).
    EXPECT_FALSE(path.measure_rectangle_from_corner({0, 0, -4}, 0, 0, 40, 20, 3, 30, false, false, 3));
    EXPECT_EQ(traces(), L"toolpath::measure_rectangle() - Distance to corner must be greater than saftey distance 0\n");
    EXPECT_TRUE(moves().entities.empty());

    EXPECT_TRUE(path.measure_rectangle_from_corner({0, 0, -4}, 0, 0, 40, 20, 3, 30, false, false, 4));
    // Two touches lie 4 from the corner (-20, -10), one on each side of it, and two lie 4 from the
    // opposite corner (20, 10).
    expect_touches(moves(), {{-16, -10, -4}, {-20, -6, -4}, {16, 10, -4}, {20, 6, -4}});
    const auto& entities = moves().entities;
    // Guards the fixed indexes below, which rely on five moves for the first touch; index 5 is
    // then the corner point at (-20 + 3, -10 + 3).
    ASSERT_GE(entities.size(), 7u);
    expect_vector(entities[0]->position, {-16, -7, 30}, "first approach, inside");
    expect_vector(entities[5]->position, {-17, -7, 30}, "around the corner");

    // Outside rectangles have no corner distance check.
    path.sections.emplace_back();
    EXPECT_TRUE(path.measure_rectangle_from_corner({0, 0, -4}, 0, 0, 40, 20, 3, 30, false, true, 1));
    // The distance of 1 gives x = -20 + 1 = -19, and the approach now lies outside, at y = -10 - 3
    // = -13.
    expect_vector(moves().entities[0]->position, {-19, -13, 30}, "first approach, outside");
    // The cast is unchecked and relies on the touch being the third move, after the rapid and the
    // feed down.
    expect_vector(static_cast<const probing::toolpath_entity::measurement&>(*moves().entities[2]).direction,
                  {0, 1, 0}, "touch direction, outside");
}

}  // namespace toolpath_rectangle_test
