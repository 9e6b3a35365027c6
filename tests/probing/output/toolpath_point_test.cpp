/*
 * Covers the set-up calls of a toolpath, the basic add calls and the single-point touch cycles
 * built around an approach point A, which lies one safety distance before the target. The cycles
 * take the direction by reference and normalise it, so the tests pass a local variable and give
 * each row its own. New moves go to the last section, which is why rows start with a new one.
 * Failures are read from the trace text, which has to be cleared between cases.
 */
#include "probing/geometry/line.h"
#include "toolpath_fixture.h"

#include <torvane/document.h>
#include <torvane/host_standin.h>

namespace toolpath_point_test {

using namespace toolpath_testing;

using ToolpathBasics = ToolpathFixture;
using PointTouches = ToolpathFixture;

TEST_F(ToolpathBasics, SetToolRefusesTheEmptyId)
{
    probing_cam_tool probe;
    probe.diameter = 4;
    EXPECT_FALSE(path.set_tool(probe));
    EXPECT_EQ(traces(), L"toolpath::set_tool() - Invalid tool!\n");
    // A refused tool leaves the earlier one in place, here still with diameter 0.
    EXPECT_EQ(path.tool.diameter, 0);

    probe.id = Hvn::Tool::TlID(std::wstring(L"{00000000-0000-0000-0000-000000000007}"));
    EXPECT_TRUE(path.set_tool(probe));
    EXPECT_EQ(path.tool.diameter, 4);
}

TEST_F(ToolpathBasics, FeedratesNotAboveTheToleranceGiveTheDocumentDefaults)
{
    struct row {
        bool metric;
        double given;
        double feed;
        double measuring;
    };
    // The limit is 1e-9: 1e-10, 0 and -1 are replaced by defaults, while 2e-9 is kept. The metric
    // defaults are 1000 and 250; in inches they become 1000 / 25.4 = 39.37 and 250 / 25.4 = 9.84.
    for (const row& r : {row{true, 1e-10, 1000, 250}, row{false, 0, 39.37007874015748, 9.84251968503937},
                         row{false, -1, 39.37007874015748, 9.84251968503937}, row{true, 2e-9, 2e-9, 2e-9}}) {
        SCOPED_TRACE(r.given);
        host::reset();
        // Set after the reset, so that the row's unit is the one in force when the defaults are
        // read.
        host::settings().metric = r.metric;
        win32::clear_debug_output();
        path.set_feedrate(r.given);
        path.set_measurement_feedrate(r.given);
        EXPECT_NEAR(path.feedrate, r.feed, 1e-12);
        EXPECT_NEAR(path.meas_feedrate, r.measuring, 1e-12);
        EXPECT_EQ(traces(), r.given > 1e-9 ? L""
                                           : L"toolpath::set_feedrate() - Feedrate is zero!\n"
                                             L"toolpath::set_feedrate() - Measurement feedrate is zero!\n");
    }
    // The host settings are shared state; later tests should not inherit the unit of the last row.
    host::reset();
}

TEST_F(ToolpathBasics, BasicMovesTraceEachFailedCheck)
{
    toolpath empty;
    empty.feedrate = 0;
    empty.meas_feedrate = 0;
    EXPECT_FALSE(empty.add_linear({1, 2, 3}));
    EXPECT_FALSE(empty.add_circular({1, 2, 3}, {0, 0, 0}, true));
    EXPECT_FALSE(empty.add_measurement({1, 2, 3}, {1, 0, 0}));
    EXPECT_FALSE(empty.add_rapid({1, 2, 3}));
    // Linear and circular moves report under the name add_measurement, so the text doesn't tell
    // which call failed. A rapid needs a section but no feedrate.
    EXPECT_EQ(traces(), L"toolpath::add_measurement() - No sections!\n"
                        L"toolpath::add_measurement() - Feedrate not specified\n"
                        L"toolpath::add_measurement() - No sections!\n"
                        L"toolpath::add_measurement() - Feedrate not specified\n"
                        L"toolpath::add_measurement() - No sections!\n"
                        L"toolpath::add_measurement() - Measurement feedrate not specified\n"
                        L"toolpath::add_rapid() - No sections!\n");

    // The basic moves only refuse feedrates of 0 or less.
    path.feedrate = 1e-12;
    EXPECT_TRUE(path.add_linear({1, 0, 0}));
    path.feedrate = feed;
    // A new section keeps the linear move with feedrate 1e-12 out of the expected list; the last
    // check finds it still in the first section.
    path.sections.emplace_back();
    EXPECT_TRUE(path.add_rapid({0, 0, 1}));
    EXPECT_TRUE(path.add_circular({0, 4, 0}, {0, 2, 0}, false));
    // The basic call stores the direction as given, with length 2, unlike measure_point.
    EXPECT_TRUE(path.add_measurement({5, 0, 0}, {2, 0, 0}));
    expect_moves(moves(), {R(0, 0, 1), A(0, 4, 0, 0, 2, 0, false), T(5, 0, 0, 2, 0, 0)});
    EXPECT_EQ(path.sections.front().entities.size(), 1u);
}

TEST_F(PointTouches, MeasurePointAboveAndNotAbove)
{
    struct row {
        vector_3d direction;
        double clearance;
        std::vector<move> expected;
    };
    // A is the target minus the unit direction times 5, so direction (2, 0, 0) gives x = -5 and
    // not -10. If the clearance is above A, the cycle starts and ends there and feeds to and from
    // A; otherwise it goes to A and back by rapid.
    const std::vector<row> rows = {
        {{2, 0, 0}, 50, {R(-5, 0, 50), F(-5, 0, 0), T(0, 0, 0, 1, 0, 0), F(-5, 0, 0), R(-5, 0, 50)}},
        {{2, 0, 0}, 0, {R(-5, 0, 0), T(0, 0, 0, 1, 0, 0), R(-5, 0, 0)}},
        // A is (0, 0, 5): a clearance of 5 is not above it.
        {{0, 0, -1}, 5, {R(0, 0, 5), T(0, 0, 0, 0, 0, -1), R(0, 0, 5)}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.clearance);
        path.sections.emplace_back();
        vector_3d direction = r.direction;
        EXPECT_TRUE(path.measure_point({0, 0, 0}, direction, 5, r.clearance));
        expect_vector(direction, r.direction / utility::length(r.direction), "normalised direction");
        expect_moves(moves(), r.expected);
    }
}

TEST_F(PointTouches, ChecksTraceInOrderAndTheZeroDirectionEndsTheCall)
{
    toolpath empty;
    empty.feedrate = 0;
    // 1e-9 itself still counts as not specified, because a feedrate has to be above the tolerance.
    empty.meas_feedrate = 1e-9;
    vector_3d direction(0, 0, 0);
    EXPECT_FALSE(empty.measure_point({0, 0, 0}, direction, 0, 10));
    EXPECT_EQ(traces(), L"toolpath::measure_point() - No sections!\n"
                        L"toolpath::measure_point() - Feedrate not specified\n"
                        L"toolpath::measure_point() - Measurement feedrate not specified\n"
                        L"toolpath::measure_point() - Safety distance must be greater than 0\n"
                        L"toolpath::measure_point() - Direction can't be 0, 0, 0\n");

    win32::clear_debug_output();
    direction = {0, 3, 0};
    EXPECT_FALSE(path.measure_point_with_options({0, 0, 0}, direction, 0, 10, true, true));
    EXPECT_EQ(traces(), L"toolpath::measure_point() - Safety distance must be greater than 0\n");
    // Normalising comes after the checks, so a refused call leaves the caller's direction
    // untouched.
    expect_vector(direction, {0, 3, 0}, "direction of a refused call");
    EXPECT_TRUE(moves().entities.empty());

    // The contour variant has no safety distance check.
    win32::clear_debug_output();
    EXPECT_TRUE(path.measure_point_along_contour({0, 0, 0}, direction, 0, -1, {}, false));
    EXPECT_EQ(traces(), L"");
    // Safety distance 0 makes A equal to the target, hence the same position twice. Clearance -1
    // is below it, so no rapids are added.
    expect_moves(moves(), {F(0, 0, 0), F(0, 0, 0)});
}

TEST_F(PointTouches, WithPointsRecordsApproachesAndFedTouches)
{
    struct row {
        double clearance;
        bool feed_instead;
        bool without_records;
        std::vector<move> expected;
        toolpath::positions recorded;
    };
    // State 1 marks an approach position and 0 a touch replaced by a feed move; a real touch is
    // not recorded. The second row leaves out the approaches but keeps the fed touch. In the third
    // row A is recorded on the way in and not on the way out.
    const std::vector<row> rows = {
        {50, false, false, {R(-5, 0, 50), F(-5, 0, 0), T(0, 0, 0, 1, 0, 0), F(-5, 0, 0), R(-5, 0, 50)},
         {{{-5, 0, 0}, 1}, {{-5, 0, 0}, 1}}},
        {50, true, true, {R(-5, 0, 50), F(-5, 0, 0), F(0, 0, 0), F(-5, 0, 0), R(-5, 0, 50)}, {{{0, 0, 0}, 0}}},
        {0, true, false, {R(-5, 0, 0), F(0, 0, 0), R(-5, 0, 0)}, {{{-5, 0, 0}, 1}, {{0, 0, 0}, 0}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.clearance);
        path.sections.emplace_back();
        // The entry already present must survive: the cycle appends to the list and doesn't clear
        // it.
        toolpath::positions recorded = {{{9, 9, 9}, 2}};
        vector_3d direction(1, 0, 0);
        EXPECT_TRUE(
            path.measure_point_with_points({0, 0, 0}, direction, 5, r.clearance, r.feed_instead, r.without_records,
                                           recorded));
        expect_moves(moves(), r.expected);
        toolpath::positions expected = {{{9, 9, 9}, 2}};
        expected.insert(expected.end(), r.recorded.begin(), r.recorded.end());
        expect_positions(recorded, expected);
    }
}

TEST_F(PointTouches, WithOptionsApproachAndRetract)
{
    struct row {
        double clearance;
        bool from_clearance;
        bool feed_retract;
        std::vector<move> expected;
    };
    // Without from_clearance the probe goes straight to A by rapid, but still ends at the
    // clearance. Without feed_retract it returns to A by rapid and stays there. With a clearance
    // not above A, the last row shows rapids both ways even though both flags are true.
    const std::vector<row> rows = {
        {50, true, true, {R(-5, 0, 50), F(-5, 0, 0), T(0, 0, 0, 1, 0, 0), F(-5, 0, 0), R(-5, 0, 50)}},
        {50, true, false, {R(-5, 0, 50), F(-5, 0, 0), T(0, 0, 0, 1, 0, 0), R(-5, 0, 0)}},
        {50, false, true, {R(-5, 0, 0), T(0, 0, 0, 1, 0, 0), F(-5, 0, 0), R(-5, 0, 50)}},
        {0, true, true, {R(-5, 0, 0), T(0, 0, 0, 1, 0, 0), R(-5, 0, 0)}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.clearance << r.from_clearance << r.feed_retract);
        path.sections.emplace_back();
        vector_3d direction(1, 0, 0);
        EXPECT_TRUE(path.measure_point_with_options({0, 0, 0}, direction, 5, r.clearance, r.from_clearance,
                                                    r.feed_retract));
        expect_moves(moves(), r.expected);
    }
}

TEST_F(PointTouches, AlongContourFeedsToTheLineEnds)
{
    vector_3d direction(1, 0, 0);
    EXPECT_TRUE(path.measure_point_along_contour({0, 0, 0}, direction, 5, 20, {}, true));
    // With no lines and the last flag true, the path feeds back to the touch position and to A
    // before it rises. The touch itself is a feed move here, not a measurement.
    expect_moves(moves(), {R(-5, 0, 20), F(-5, 0, 0), F(0, 0, 0), F(0, 0, 0), F(-5, 0, 0), R(-5, 0, 20)});

    probing::geometry::line first;
    first.point_2.set_actual({0, 10, 0});
    probing::geometry::line second;
    second.point_1.set_actual({4, 10, 0});
    second.point_2.set_actual({9, 9, 9});
    second.point_1.set_z(utility::variant(-1.0));
    // A flipped line ends at its point_1, so the path must reach (4, 10, -1) and never (9, 9, 9).
    // The z of -1 comes from set_z, which follows set_actual.
    second.flipped = true;
    path.sections.emplace_back();
    EXPECT_TRUE(path.measure_point_along_contour({0, 0, 0}, direction, 5, 20, {first, second}, false));
    // The final rapid rises above the end of the last line, not above A.
    expect_moves(moves(), {R(-5, 0, 20), F(-5, 0, 0), F(0, 0, 0), F(0, 10, 0), F(4, 10, -1), R(4, 10, 20)});
}

}  // namespace toolpath_point_test
