/*
 * Checks the Siemens contour detection cycle from the picked contour through parameter edits,
 * toolpath generation and plane mapping to the NC lines it writes. The fixture hands the cycle a
 * contour that the test also holds, so a test can change a parameter and then look at the
 * geometry, or the other way round. The steps build on one another: the geometry is set and
 * announced first, parameters follow, then the plane is prepared where a test needs it, and output
 * comes last. Expected positions follow from the start (10, 5, -3), the safety distance 2 and the
 * clearance 20. The last test builds the cycle by hand, without the fixture.
 */
#include "tests/probing/heidenhain/touch_moves.h"
#include "tests/probing/siemens/siemens_cycle_fixture.h"

#include "probing/cnc_definition/siemens/cycles/measure_contour.h"
#include "probing/geometry/contour.h"
#include "probing/geometry/line.h"

#include <gtest/gtest.h>
#include <win32_standin.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace siemens_contour_test {

using namespace siemens_test;
using contour_cycle = siemens::cycles::measure_contour;
using probing::geometry::line;
using utility::variant;

// A contour starting at (10, 5, -3): the first segment to (30, 5, -3), the second stored from
// (30, 25, -3) to (30, 5, -3) but flipped, so that it runs to (30, 25, -3).
std::shared_ptr<probing::geometry::contour> two_segments()
{
    // Builds new objects on every call, so the toolpath test can take its expected segments from
    // here while the cycle works on a separate contour.
    auto contour = std::make_shared<probing::geometry::contour>();
    contour->starting_point.set_actual({10, 5, -3});
    line first, second;
    first.point_1.set_actual({10, 5, -3});
    first.point_2.set_actual({30, 5, -3});
    second.point_1.set_actual({30, 25, -3});
    second.point_2.set_actual({30, 5, -3});
    second.flipped = true;
    contour->segments = {first, second};
    return contour;
}

// Keeps the contour of the latest pick next to the cycle. Calling picked() again replaces it, so a
// test that loops over rows starts each one from unedited geometry.
class SiemensContour : public SiemensCycle {
protected:
    // Picked on the two segments with the clearance 23 above the start (at 20), then axis X,
    // direction positive, safety distance 2, no alarm and the retract from the last segment.
    std::shared_ptr<contour_cycle> picked()
    {
        auto c = cycle<contour_cycle>(L"v4_7", L"siemens_0_contour_detection");
        if (!c)
            return nullptr;
        // Must be set before the geometry is announced: the pick moves the clearance along with
        // the start height, and 23 with a start at Z-3 ends as 20. Set afterwards, 23 would stay
        // as it is.
        c->clearance_height->set_value(23.0);
        contour_ = two_segments();
        // The cycle and the fixture share this one contour, which is how the tests see edits
        // arrive in it.
        c->set_geometry(contour_);
        c->on_geometry_updated(true);
        c->meas_axis_3d->set_value(1);
        c->meas_direction->set_value(1);
        c->safe_area->set_value(2.0);
        c->alarm->set_value(0);
        c->retracting_mode->set_value(1);
        return c;
    }

    std::shared_ptr<probing::geometry::contour> contour_;
};

// Start point and parameters have to agree in both directions: the pick fills the parameters, an
// edit moves the contour's start, and a full update writes the parameters to the start again.
TEST_F(SiemensContour, TheStartFollowsThePickAndTheEditsBothWays)
{
    const auto c = picked();
    EXPECT_EQ(c->x_axis->value, variant(10.0));
    EXPECT_EQ(c->y_axis->value, variant(5.0));
    EXPECT_EQ(c->meas_height->value, variant(-3.0));
    EXPECT_EQ(c->clearance_height->value, variant(20.0));
    const struct {
        int id;
        probing::cycle::parameter_ptr contour_cycle::*member;
        double value;
    } edits[] = {{0, &contour_cycle::x_axis, 12.0},
                 {1, &contour_cycle::y_axis, 4.0},
                 {30, &contour_cycle::meas_height, -2.0}};
    for (const auto& edit : edits) {
        ((*c).*edit.member)->set_value(edit.value);
        // The handler gets the id and an empty text, so the new value has to be in the parameter
        // before the call.
        c->on_parameter_input(edit.id, L"");
    }
    EXPECT_DOUBLE_EQ(contour_->starting_point.x(), 12.0);
    EXPECT_DOUBLE_EQ(contour_->starting_point.y(), 4.0);
    EXPECT_DOUBLE_EQ(contour_->starting_point.z(), -2.0);
    // The picked position stays at 10 while x() reads 12: the edit is kept apart from the actual
    // coordinates, so the pick is not lost.
    EXPECT_DOUBLE_EQ(contour_->starting_point.actual.x(), 10.0);
    // Dropping the relative part discards the edits held in the geometry. The update must then
    // bring 12 and -2 back from the parameters alone.
    contour_->starting_point.relative = {};
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(contour_->starting_point.x(), 12.0);
    EXPECT_DOUBLE_EQ(contour_->starting_point.z(), -2.0);
}

// Compares the cycle's moves with a direct call of the contour primitive, which shows how axis and
// direction become a unit vector: axis 2 with direction -1 gives (0, -1, 0). Retract mode 2 turns
// on the primitive's last argument, mode 1 leaves it off.
TEST_F(SiemensContour, TheToolpathRunsAlongCopiesOfTheSegments)
{
    const struct {
        int axis, direction, retract;
        utility::vector_3d direction_vector;
    } rows[] = {{1, 1, 1, {1, 0, 0}}, {2, -1, 2, {0, -1, 0}}, {3, -1, 2, {0, 0, -1}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis * 100 + row.retract);
        const auto c = picked();
        c->meas_axis_3d->set_value(row.axis);
        c->meas_direction->set_value(row.direction);
        c->retracting_mode->set_value(row.retract);
        // The callback adds no moves and reports success, so this only yields a path with a
        // section ready for the cycle to fill.
        toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
        ASSERT_TRUE(c->on_generate_toolpath(path));
        utility::vector_3d direction = row.direction_vector;
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
                                               return t.measure_point_along_contour({10, 5, -3}, direction, 2.0, 23.0,
                                                                                    two_segments()->segments,
                                                                                    row.retract == 2);
                                           }));
        // The second segment is stored backwards. Its flag must survive generation, or a second
        // run on the same contour would follow the segment the other way.
        EXPECT_TRUE(contour_->segments[1].flipped);
    }
    const auto c = picked();
    // A clearance equal to the start height leaves no room above the contour. The cycle has to
    // refuse and must not leave half a path behind.
    c->clearance_height->set_value(-3.0);
    toolpath refused = heidenhain_test::expected_moves([](toolpath&) { return true; });
    EXPECT_FALSE(c->on_generate_toolpath(refused));
    EXPECT_TRUE(refused.sections.back().entities.empty());
}

// The approach lies the safety distance 2 before the start, against the measuring direction: X
// positive gives 10 - 2 = 8, Y negative gives 5 + 2 = 7. Then come the plunge, the touch and the
// two segments. The feed word appears on the first move only, as it does not change afterwards.
TEST_F(SiemensContour, OnlyFeedMovesWithOneFeedAndTheRetractByMode)
{
    // The ends of the two segments in running order. The second ends at Y25 because it is flipped;
    // read unflipped it would end at Y5, where it begins.
    const std::string elements[] = {"N G1 X30.000 Y5.000 Z-3.000", "N G1 X30.000 Y25.000 Z-3.000"};
    const struct {
        const char* name;
        int axis, direction, retract;
        strings out;
    } rows[] = {
        {"X positive",
         1,
         1,
         1,
         {"N G1 X8.000 Y5.000 Z23.000 F2000.0", "N G1 Z-3.000", "N G1 X10.000", elements[0], elements[1],
          "N G1 Z20.000"}},
        {"Y negative",
         2,
         -1,
         1,
         {"N G1 X10.000 Y7.000 Z23.000 F2000.0", "N G1 Z-3.000", "N G1 Y5.000", elements[0], elements[1],
          "N G1 Z20.000"}},
        // Down Z, back to the start and above it by the safety distance.
        {"Z, retract to the start",
         3,
         -1,
         2,
         {"N G1 X10.000 Y5.000 Z23.000 F2000.0", "N G1 Z-3.000", elements[0], elements[1], "N G1 X10.000 Y5.000",
          "N G1 X10.000 Y5.000 Z-1.000", "N G1 Z20.000"}},
        {"X, retract to the start",
         1,
         -1,
         2,
         {"N G1 X12.000 Y5.000 Z23.000 F2000.0", "N G1 Z-3.000", "N G1 X10.000", elements[0], elements[1],
          "N G1 X10.000 Y5.000", "N G1 X12.000 Y5.000 Z-3.000", "N G1 Z20.000"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Output collects in the writer, so without a fresh one the lines of the previous row
        // would still stand in front of this row's.
        rewind();
        const auto c = picked();
        c->meas_axis_3d->set_value(row.axis);
        c->meas_direction->set_value(row.direction);
        c->retracting_mode->set_value(row.retract);
        EXPECT_EQ(output_of(*c), row.out);
    }
}

// Alarm 1 adds M1 and alarm 2 adds M2, on the touch and the two segments but not on the approach,
// the plunge or the retract. With an action set for the detection, a #8000 line and the branch
// follow such a move.
TEST_F(SiemensContour, AnAlarmMarksTheTouchingMovesAndBranchesAfterEach)
{
    // These blocks make the output start and end with the probe switching, so the first
    // positioning move is the fourth line and not the first.
    settings().has_probe_on = settings().has_probe_off = true;
    settings().probe_on = {L"M101"};
    settings().probe_off = {L"M102"};
    const struct {
        int alarm;
        const char* m;
    } rows[] = {{2, " M2"}, {1, " M1"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.alarm);
        rewind();
        const auto c = picked();
        c->alarm->set_value(row.alarm);
        // The probe number shows up as the index in $AC_MEA[3] in the branch line below.
        c->probe_number->set_value(3);
        // This action is what brings in the branches; the last part of the test leaves it unset
        // and finds no #8000 line.
        c->detection_validation.entries[4].action = 1;
        const strings out = output_of(*c);
        // The checks below index up to out[7], so a shorter output has to stop the test here.
        ASSERT_GE(out.size(), 8u);
        EXPECT_EQ(strings(out.begin(), out.begin() + 6),
                  (strings{"#9750", "N M101", "#9751", "N G1 X8.000 Y5.000 Z23.000 F2000.0", "N G1 Z-3.000",
                           std::string("N G1 X10.000") + row.m}));
        EXPECT_EQ(out[6], "#8000");
        EXPECT_EQ(out[7], "N IF $AC_MEA[3] <> 0 GOTO 1999000");
        // Three moves can touch: the move onto the start and one for each of the two segments.
        EXPECT_EQ(std::count(out.begin(), out.end(), "#8000"), 3);
        for (const std::string move : {"N G1 X30.000 Y5.000 Z-3.000", "N G1 X30.000 Y25.000 Z-3.000"}) {
            const auto at = std::find(out.begin(), out.end(), move + row.m);
            ASSERT_NE(at, out.end()) << move;
            EXPECT_EQ(at[1], "#8000");
        }
        EXPECT_EQ(strings(out.end() - 4, out.end()), (strings{"N G1 Z20.000", "#9752", "N M102", "#9753"}));
    }

    // The M word without a branch when the detection block does nothing.
    rewind();
    const auto c = picked();
    c->alarm->set_value(2);
    const strings out = output_of(*c);
    EXPECT_EQ(std::count(out.begin(), out.end(), "#8000"), 0);
    EXPECT_NE(std::find(out.begin(), out.end(), "N G1 X30.000 Y25.000 Z-3.000 M2"), out.end());
}

// A quarter turn turns the start and the axis; off the quarter turns a measuring axis X or Y is
// refused by name (no box, silent or not) and Z posts turned.
TEST_F(SiemensContour, ARotationTurnsTheStartAndTheAxisOrRefusesTheAxisByName)
{
    // At 30 degrees the start (10, 5) becomes about (6.160, 9.330), and at 90 degrees (-5, 10)
    // with axis X turned into Y. The row with 1e-10 degrees shows that a rounding remainder counts
    // as no turn and does not get the axis refused.
    const struct {
        double rotation;
        int axis;
        bool silent;
        double x, y;
        int want_axis, want_direction;
        std::wstring refusal;
    } rows[] = {
        {30.0, 1, false, 10 * std::cos(M_PI / 6) - 5 * 0.5, 10 * 0.5 + 5 * std::cos(M_PI / 6), 1, 1,
         L"the plane's turn of 30 degrees takes its measuring axis X off the machine's axes"},
        {30.0, 1, true, 10 * std::cos(M_PI / 6) - 5 * 0.5, 10 * 0.5 + 5 * std::cos(M_PI / 6), 1, 1,
         L"the plane's turn of 30 degrees takes its measuring axis X off the machine's axes"},
        {30.0, 3, false, 10 * std::cos(M_PI / 6) - 5 * 0.5, 10 * 0.5 + 5 * std::cos(M_PI / 6), 3, 1, L""},
        {90.0, 1, false, -5.0, 10.0, 2, 1, L""},
        {0.0, 1, false, 10.0, 5.0, 1, 1, L""},
        {1e-10, 1, false, 10.0, 5.0, 1, 1, L""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.rotation) + " axis " + std::to_string(row.axis) +
                     (row.silent ? " silent" : ""));
        probing_app()->silent = row.silent;
        win32::clear_message_boxes();
        // Preparing the output overwrites the start and axis parameters, so a cycle kept from the
        // previous row would be turned twice.
        const auto c = picked();
        c->meas_axis_3d->set_value(row.axis);
        c->tool_plane_rotation = row.rotation;
        // A refusal shows in the return value and in the text, yet the start is turned all the
        // same; only axis and direction keep their values.
        EXPECT_EQ(c->on_prepare_output(), row.refusal.empty());
        EXPECT_EQ(c->frame_refusal, row.refusal);
        EXPECT_NEAR(c->x_axis->value.to_double(), row.x, 1e-9);
        EXPECT_NEAR(c->y_axis->value.to_double(), row.y, 1e-9);
        EXPECT_EQ(c->meas_axis_3d->value, variant(row.want_axis));
        EXPECT_EQ(c->meas_direction->value, variant(row.want_direction));
        EXPECT_TRUE(win32::message_boxes().empty());
    }
    // The flag belongs to the application object and not to the cycle, so it is left off whatever
    // the order of the rows.
    probing_app()->silent = false;
}

// Moved by the offset and the rotation: the start point as prepared, each segment's end mapped
// the same way; no rotation block.
TEST_F(SiemensContour, TheOutputPlaneMapsTheSegmentEndsAndWritesNoRotationBlock)
{
    const auto c = picked();
    c->tool_plane_rotation = 90.0;
    c->tool_plane_offset = {1.0, 0.0, 0.0};
    // Output does not follow from setting the plane alone: this call writes the mapped start and
    // axis into the parameters, which the lines below depend on.
    ASSERT_TRUE(c->on_prepare_output());
    // (10 + 1, 5) turned a quarter: (-5, 11); axis X becomes Y, positive.
    EXPECT_EQ(output_of(*c), (strings{"N G1 X-5.000 Y9.000 Z23.000 F2000.0", "N G1 Z-3.000", "N G1 Y11.000",
                                      "N G1 X-5.000 Y31.000 Z-3.000", "N G1 X-25.000 Y31.000 Z-3.000",
                                      "N G1 Z20.000"}));
}

TEST(SiemensContourWithoutApplication, NoBoxAndTheAxisIsRefusedByName)
{
    win32::clear_message_boxes();
    contour_cycle c(CycleCategory::detection());
    // The parameters exist only after this call, and the lines below write through them.
    c.build_parameters({}, {}, 0);
    c.meas_axis_3d->set_value(1);
    c.x_axis->set_value(10.0);
    c.tool_plane_rotation = 30.0;
    EXPECT_FALSE(c.on_prepare_output());
    EXPECT_EQ(c.frame_refusal, L"the plane's turn of 30 degrees takes its measuring axis X off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(c.meas_axis_3d->value, variant(1));
    // The start is turned despite the refusal: Y was not set and counts as 0, so the new Y is 10 *
    // 0.5 = 5.
    EXPECT_NEAR(c.y_axis->value.to_double(), 5.0, 1e-9);
}

}  // namespace siemens_contour_test
