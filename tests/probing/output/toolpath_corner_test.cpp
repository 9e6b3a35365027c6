/*
 * Checks the moves and refusals of the two corner members of the path, for a corner at (0, 0, -2)
 * whose walls are given by two angles and by lists of offsets along them. The primary wall is
 * touched first, then the secondary one, with a safety distance of 3 in the compared move lists.
 * As the path and its trace text are shared within a test, a new section or a cleared trace
 * separates cases that are compared.
 */
#include "toolpath_fixture.h"

namespace toolpath_corner_test {

using namespace toolpath_testing;

using CornerTouches = ToolpathFixture;

// One touch per wall, 5 from the corner: (5, 0) on the wall at 0 degrees and (0, 5) on the wall at
// 90.
const std::vector<double> five = {5};

TEST_F(CornerTouches, OutsideAndInsideWithoutSwitches)
{
    EXPECT_TRUE(path.measure_corner({0, 0, -2}, 0, 90, five, five, 3, 40, false, true, false));
    // The path passes (-3, -3) between the walls. The straight line from (5, -3) to (-3, 5) would
    // run through (1, 1), which is inside the material of an outside corner.
    expect_moves(moves(), {R(5, -3, 40), F(5, -3, -2), T(5, 0, -2, 0, 1, 0), F(5, -3, -2), R(5, -3, 40),
                           R(-3, -3, 40), R(-3, 5, 40), F(-3, 5, -2), T(0, 5, -2, 1, 0, 0), F(-3, 5, -2),
                           R(-3, 5, 40)});

    path.sections.emplace_back();
    // Only the ninth argument differs from the call above. It moves the approaches to the other
    // side of the walls, Y 3 instead of -3, and reverses the touch directions.
    EXPECT_TRUE(path.measure_corner({0, 0, -2}, 0, 90, five, five, 3, 40, false, false, false));
    expect_moves(moves(), {R(5, 3, 40), F(5, 3, -2), T(5, 0, -2, 0, -1, 0), F(5, 3, -2), R(5, 3, 40),
                           R(3, 3, 40), R(3, 5, 40), F(3, 5, -2), T(0, 5, -2, -1, 0, 0), F(3, 5, -2),
                           R(3, 5, 40)});
}

TEST_F(CornerTouches, TouchDirectionsFollowTheSignedAngleBetweenTheWalls)
{
    struct row {
        double a, b;
        vector_3d v1, v2;
    };
    // From 180 to -90 the plain difference is -270, which counts as a turn of +90; from 0 to -90
    // it is -90. That sign decides the side, so V2 is (-1, 0, 0) in the first row and (1, 0, 0) in
    // the second, though the second wall is the same.
    for (const row& r : {row{180, -90, {0, -1, 0}, {-1, 0, 0}}, row{0, -90, {0, -1, 0}, {1, 0, 0}},
                         row{350, 80, {-0.17364817766693033, 0.984807753012208, 0}, {0.984807753012208, 0.17364817766693033, 0}}}) {
        SCOPED_TRACE(r.b);
        path.sections.emplace_back();
        EXPECT_TRUE(path.measure_corner({0, 0, -2}, r.a, r.b, five, five, 3, 40, false, true, false));
        const auto& entities = moves().entities;
        // Without keep-down there are five moves per touch and one past the corner, which puts the
        // touches at indices 2 and 8. The casts below rely on this.
        ASSERT_EQ(entities.size(), 11u);
        expect_vector(static_cast<const probing::toolpath_entity::measurement&>(*entities[2]).direction, r.v1, "V1");
        expect_vector(static_cast<const probing::toolpath_entity::measurement&>(*entities[8]).direction, r.v2, "V2");
    }
}

TEST_F(CornerTouches, ChecksOfAnglesAndOffsets)
{
    struct row {
        double b;
        std::vector<double> primary, secondary;
        double safety;
        const wchar_t* trace;
    };
    // The first wall is at 0, so b is itself the angle between the walls. The last row breaks
    // three rules at once and expects all three messages, in this order.
    const std::vector<row> rows = {
        {30, five, five, 3, L"toolpath::measure_corner() - Acute angle must be greater than 45\n"},
        {150, five, five, 3, L"toolpath::measure_corner() - Acute angle must be less than 135\n"},
        {90, five, {}, 3, L"toolpath::measure_corner() - No econdary measurement offsets specified\n"},
        {90, {}, {}, -1,
         L"toolpath::measure_corner() - Safety distance must be greater than 0\n"
         L"toolpath::measure_corner() - No primary measurement offsets specified\n"
         L"toolpath::measure_corner() - No econdary measurement offsets specified\n"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.b);
        win32::clear_debug_output();
        EXPECT_FALSE(path.measure_corner({0, 0, -2}, 0, r.b, r.primary, r.secondary, r.safety, 40, false, true, false));
        EXPECT_EQ(traces(), r.trace);
    }
    EXPECT_TRUE(moves().entities.empty());

    // The limits themselves are accepted, and a safety distance of 1e-9 passes this family's check.
    EXPECT_TRUE(path.measure_corner({0, 0, -2}, 0, 45, five, five, 1e-9, 40, false, true, false));
    // No new section is added here, since just the return value is checked.
    EXPECT_TRUE(path.measure_corner({0, 0, -2}, 0, 135, five, five, 3, 40, false, true, false));
}

TEST_F(CornerTouches, KeepDownWithCornerStartStaysAtMeasuringHeight)
{
    // Starting at the corner makes (-3, -3) the first and last position and the point passed
    // between the walls. Z 40 appears only at the two ends.
    EXPECT_TRUE(path.measure_corner({0, 0, -2}, 0, 90, five, five, 3, 40, true, true, true));
    expect_moves(moves(), {R(-3, -3, 40), F(-3, -3, -2), F(5, -3, -2), T(5, 0, -2, 0, 1, 0), F(5, -3, -2),
                           F(-3, -3, -2), F(-3, 5, -2), T(0, 5, -2, 1, 0, 0), F(-3, 5, -2), F(-3, -3, -2),
                           R(-3, -3, 40)});

    path.sections.emplace_back();
    // Without the corner start the path begins over (5, -3) and ends over (-3, 5), but still goes
    // round by (-3, -3) at Z -2.
    EXPECT_TRUE(path.measure_corner({0, 0, -2}, 0, 90, five, five, 3, 40, true, true, false));
    expect_moves(moves(), {R(5, -3, 40), F(5, -3, -2), T(5, 0, -2, 0, 1, 0), F(5, -3, -2), F(-3, -3, -2),
                           F(-3, 5, -2), T(0, 5, -2, 1, 0, 0), F(-3, 5, -2), R(-3, 5, 40)});
}

TEST_F(CornerTouches, ByOffsetsSkipsTheSecondOffsetWhenSwitchedOff)
{
    // Of the offsets 3, 8 and 12, the 8 must be missing. The path goes straight from (3, -3) to
    // (12, -3) and returns to the corner point only before changing walls.
    EXPECT_TRUE(path.measure_corner_by_offsets({0, 0, -2}, 0, 90, {3, 8, 12}, five, 3, 40, false, true, false,
                                               false, false, true));
    expect_moves(moves(), {R(-3, -3, 40), F(-3, -3, -2), F(3, -3, -2), T(3, 0, -2, 0, 1, 0), F(3, -3, -2),
                           F(12, -3, -2), T(12, 0, -2, 0, 1, 0), F(12, -3, -2), F(-3, -3, -2), F(-3, 5, -2),
                           T(0, 5, -2, 1, 0, 0), F(-3, 5, -2), F(-3, -3, -2), R(-3, -3, 40)});

    // No angle check in this member.
    win32::clear_debug_output();
    // Walls 20 degrees apart pass here, while measure_corner() refuses 30.
    EXPECT_TRUE(path.measure_corner_by_offsets({0, 0, -2}, 0, 20, five, five, 3, 40, false, true, false, false,
                                               true, true));
    EXPECT_EQ(traces(), L"");
    // Empty offset lists are still refused, under the name measure_corner(). The trace needs no
    // clearing first, as the call before left it empty.
    EXPECT_FALSE(path.measure_corner_by_offsets({0, 0, -2}, 0, 90, five, {}, 3, 40, false, true, false, false,
                                                true, true));
    EXPECT_EQ(traces(), L"toolpath::measure_corner() - No econdary measurement offsets specified\n");
}

}  // namespace toolpath_corner_test
