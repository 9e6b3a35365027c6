/*
 * Runs the edge and point-to-point cycles and compares the complete list of moves they append,
 * repeated positions included. The cycles write to the last section of the path, so each table row
 * opens a new section first and moves() then holds that row's moves alone. Refused calls are
 * checked through the return value, the accumulated trace text and a section that stays without
 * entities.
 */
#include "toolpath_fixture.h"

namespace toolpath_edge_test {

using namespace toolpath_testing;

using EdgeTouches = ToolpathFixture;

// The checks don't stop at the first failure; each one that fails adds its line, and the call then
// returns false without adding moves.
TEST_F(EdgeTouches, ChecksTraceEveryFailureInOrder)
{
    path.feedrate = 0;
    path.meas_feedrate = 0;
    EXPECT_FALSE(path.measure_edge({10, 0, -5}, {10, 20, -5}, 0, false, 0, 50, false, false, false));
    EXPECT_EQ(traces(), L"toolpath::measure_edge() - Feedrate not specified\n"
                        L"toolpath::measure_edge() - Measurement feedrate not specified\n"
                        L"toolpath::measure_edge() - Safety distance must be greater than 0\n");
    EXPECT_TRUE(moves().entities.empty());

    win32::clear_debug_output();
    // A new toolpath has feedrates of -2, which count as not specified. The safety distance is 2
    // here, so its line is absent.
    toolpath empty;
    EXPECT_FALSE(empty.measure_edge_with_options({}, {}, 0, true, 2, 50, false, false, false, true, true));
    EXPECT_EQ(traces(), L"toolpath::measure_edge() - No sections!\n"
                        L"toolpath::measure_edge() - Feedrate not specified\n"
                        L"toolpath::measure_edge() - Measurement feedrate not specified\n");
}

// The return value is the one sign of a bad axis, since nothing is traced.
TEST_F(EdgeTouches, AnAxisOutsideZeroToTwoAddsNothingWithoutATrace)
{
    EXPECT_FALSE(path.measure_edge({10, 0, -5}, {10, 20, -5}, 3, false, 2, 50, false, false, false));
    EXPECT_FALSE(path.measure_edge_with_options({10, 0, -5}, {10, 20, -5}, -1, false, 2, 50, false, false, false,
                                                true, true));
    EXPECT_EQ(traces(), L"");
    EXPECT_TRUE(moves().entities.empty());
}

TEST_F(EdgeTouches, MeasureEdgeSequences)
{
    struct row {
        const char* name;
        vector_3d second;
        bool keep_down, through_center, axial;
        std::vector<move> expected;
    };
    // With axis 0 and the flag false the touch runs towards -X, so the approach is at 10 + 2 = 12.
    // Through centre adds the middle of the two points, y = (0 + 20) / 2 = 10, at the start and
    // end. In the axial rows the second point is at x = 8: the probe crosses at the first
    // approach, x = 12, and retracts to 8 + 2 = 10.
    const std::vector<row> rows = {
        {"no switches", {10, 20, -5}, false, false, false,
         {R(12, 0, 50), R(12, 0, 50), F(12, 0, -5), T(10, 0, -5, -1, 0, 0), F(12, 0, -5), R(12, 0, 50),
          R(12, 20, 50), F(12, 20, -5), T(10, 20, -5, -1, 0, 0), F(12, 20, -5), R(12, 20, 50)}},
        {"keep down", {10, 20, -5}, true, false, false,
         {R(12, 0, 50), F(12, 0, -5), T(10, 0, -5, -1, 0, 0), F(12, 0, -5), F(12, 20, -5),
          T(10, 20, -5, -1, 0, 0), F(12, 20, -5), R(12, 20, 50)}},
        {"keep down through centre", {10, 20, -5}, true, true, false,
         {R(12, 10, 50), F(12, 10, -5), F(12, 0, -5), T(10, 0, -5, -1, 0, 0), F(12, 0, -5), F(12, 20, -5),
          T(10, 20, -5, -1, 0, 0), F(12, 20, -5), F(12, 10, -5), R(12, 10, 50)}},
        {"through centre", {10, 20, -5}, false, true, false,
         {R(12, 10, 50), F(12, 0, -5), R(12, 0, 50), F(12, 0, -5), T(10, 0, -5, -1, 0, 0), F(12, 0, -5),
          R(12, 0, 50), R(12, 20, 50), F(12, 20, -5), T(10, 20, -5, -1, 0, 0), F(12, 20, -5), R(12, 20, 50),
          R(12, 10, 50)}},
        {"axial keep down", {8, 20, -5}, true, false, true,
         {R(12, 0, 50), F(12, 0, -5), T(10, 0, -5, -1, 0, 0), F(12, 0, -5), F(12, 0, -5), F(12, 20, -5),
          T(8, 20, -5, -1, 0, 0), F(10, 20, -5), R(10, 20, 50)}},
        {"axial", {8, 20, -5}, false, false, true,
         {R(12, 0, 50), R(12, 0, 50), F(12, 0, -5), T(10, 0, -5, -1, 0, 0), F(12, 0, -5), R(12, 0, 50),
          R(12, 0, 50), R(12, 20, 50), F(10, 20, -5), T(8, 20, -5, -1, 0, 0), F(10, 20, -5), R(10, 20, 50)}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        path.sections.emplace_back();
        EXPECT_TRUE(path.measure_edge({10, 0, -5}, r.second, 0, false, 2, 50, r.keep_down, r.through_center,
                                      r.axial));
        expect_moves(moves(), r.expected);
    }
}

TEST_F(EdgeTouches, AxialTransitionAlongZMovesOverTheSecondPointFirst)
{
    // With the flag true the touch runs towards +Z, so the approaches lie below the points: 0 - 2
    // = -2 and -3 - 2 = -5. The crossing goes straight to (5, 5, -5), which then appears again as
    // the second touch's own approach.
    EXPECT_TRUE(path.measure_edge({0, 0, 0}, {5, 5, -3}, 2, true, 2, 50, true, false, true));
    expect_moves(moves(), {R(0, 0, 50), F(0, 0, -2), T(0, 0, 0, 0, 0, 1), F(0, 0, -2), F(5, 5, -5), F(5, 5, -5),
                           T(5, 5, -3, 0, 0, 1), F(5, 5, -5), R(5, 5, 50)});
}

TEST_F(EdgeTouches, WithOptionsSwitchesTheClearanceMoves)
{
    struct row {
        bool keep_down, start, end;
        std::vector<move> expected;
    };
    // Without start and end moves the first row has no rapids, so the caller must already have the
    // probe in a place from which it can feed to (12, 0, -5). The second row equals the "no
    // switches" list of measure_edge, although the two arguments after keep_down are true here.
    const std::vector<row> rows = {
        {true, false, false,
         {F(12, 0, -5), T(10, 0, -5, -1, 0, 0), F(12, 0, -5), F(12, 20, -5), T(10, 20, -5, -1, 0, 0),
          F(12, 20, -5)}},
        {false, true, true,
         {R(12, 0, 50), R(12, 0, 50), F(12, 0, -5), T(10, 0, -5, -1, 0, 0), F(12, 0, -5), R(12, 0, 50),
          R(12, 20, 50), F(12, 20, -5), T(10, 20, -5, -1, 0, 0), F(12, 20, -5), R(12, 20, 50)}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.keep_down);
        path.sections.emplace_back();
        EXPECT_TRUE(path.measure_edge_with_options({10, 0, -5}, {10, 20, -5}, 0, false, 2, 50, r.keep_down, true,
                                                   true, r.start, r.end));
        expect_moves(moves(), r.expected);
    }
}

TEST_F(EdgeTouches, PointToPointStopsShortOfTheTarget)
{
    EXPECT_TRUE(path.measure_point_to_point({0, 0, 0}, {10, 0, 0}, 30, 2));
    // The feed ends 2 before the target, at 10 - 2 = 8, then returns to the start point. These are
    // linear moves, so no measurement entity appears.
    expect_moves(moves(), {R(0, 0, 30), R(0, 0, 0), F(8, 0, 0), F(0, 0, 0), R(0, 0, 30)});

    path.sections.emplace_back();
    // Equal points leave no direction to travel in; the moves then stay at the start point.
    EXPECT_TRUE(path.measure_point_to_point({1, 1, 1}, {1, 1, 1}, 30, 2));
    expect_moves(moves(), {R(1, 1, 30), R(1, 1, 1), F(1, 1, 1), F(1, 1, 1), R(1, 1, 30)});
}

TEST_F(EdgeTouches, PointToPointRefusesAMissingMeasurementFeedrate)
{
    path.meas_feedrate = 0;
    EXPECT_FALSE(path.measure_point_to_point({0, 0, 0}, {10, 0, 0}, 30, 2));
    EXPECT_EQ(traces(), L"toolpath::measure_point_to_point() - Measurement feedrate not specified\n");
    EXPECT_TRUE(moves().entities.empty());
}

}  // namespace toolpath_edge_test
