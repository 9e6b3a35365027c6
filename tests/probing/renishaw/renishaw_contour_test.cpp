/*
 * Checks the contour detection cycle from its parameter list through the simulated toolpath to the
 * posted program lines. A picked contour supplies the start point and the segments, and the
 * parameters add the lead-in, the clearance, the alarm word and the way of retracting. Edits flow
 * back into the contour's starting point through the input and update handlers. Before posting,
 * the prepare step turns the lead-in axis with the output plane, or refuses the turn. Probe status
 * branches follow the touching moves when both the alarm and a detection action are set.
 */
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"

#include "probing/geometry/contour.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycles/measure_contour.h"

namespace renishaw_contour_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_contour;
using contour_ptr = std::shared_ptr<measure_contour>;

// The branch of one probe-triggered check on fanuc, its labels from `first`.
lines triggered_branch(int first)
{
    // A branch uses three labels, so successive checks start at 0, 3 and 6; first = 3 gives
    // 1999003, 1999004 and 1999005. A status of 7 jumps to the first label, 0 jumps to the second
    // and stops with M00, and both paths meet at the third.
    const auto label = [first](int n) { return std::to_string(1999000 + first + n); };
    return {"N IF [#148 EQ 7] GOTO " + label(0),     "N IF [#148 EQ 0] GOTO " + label(1),
            "N" + label(0) + " (PROBE TRIGGERED)",   "N GOTO " + label(2),
            "N" + label(1) + " (PROBE NOT TRIGGERED)", "N M00",
            "N GOTO " + label(2),                    "N" + label(2) + " (CONTINUE)"};
}

class RenishawContour : public RenishawCycleFixture {
protected:
    // Start (0, 0, -5), lead-in along X+ over 4, clearance 20, alarm M1, retract from the last segment.
    contour_ptr made(const std::wstring& control = L"fanuc_renishaw")
    {
        auto cycle = make<measure_contour>(L"renishaw_contour_detection", control);
        set(cycle->meas_height, -5.0);
        set(cycle->clearance_height, 20.0);
        set(cycle->lead_in_axis, 1);
        set(cycle->lead_indirection, 1);
        set(cycle->lead_in_distance, 4.0);
        return cycle;
    }

    // A chain from (0, 0, -5) to (30, 0, -5), then a flipped segment on to (30, 20, -5); the
    // points carry relative offsets, which the moves leave out.
    static std::shared_ptr<probing::geometry::contour> chain(measure_contour& cycle)
    {
        auto contour = std::make_shared<probing::geometry::contour>();
        probing::geometry::line first;
        first.point_1.set_actual({0.0, 0.0, -5.0});
        first.point_2.set_actual({30.0, 0.0, -5.0});
        // Moves the relative X to 31 while the actual X stays 30. The expected moves show 30, so a
        // mix-up of the two would be seen.
        first.point_2.set_x(31.0);
        probing::geometry::line second;
        second.point_1.set_actual({30.0, 20.0, -5.0});
        second.point_2.set_actual({30.0, 0.0, -5.0});
        // The segment is stored from (30, 20) to (30, 0). Flipped, it runs from its second point
        // to its first and so continues where the first segment ends.
        second.flipped = true;
        contour->segments = {first, second};
        cycle.set_geometry(contour);
        return contour;
    }
};

TEST_F(RenishawContour, ParametersAndFlags)
{
    auto cycle = made();
    ASSERT_TRUE(cycle);
    EXPECT_EQ(list_of(*cycle),
              (std::vector<std::wstring>{
                  L"x_axis|IDB_TCH_O9811_x_axis|O9811-x-axis|m-", L"y_axis|IDB_TCH_O9811_y_axis|O9811-y-axis|m-",
                  L"lead_in_axis|IDB_TCH_measuring_axis_generic|measuring-axis-generic|me",
                  L"lead_indirection|IDB_TCH_measuring_direction_generic|measuring-direction-generic|me",
                  L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic|m-",
                  L"lead_in_distance|IDB_TCH_safety_distance_generic|safety-distance-generic|me", clearance_row,
                  L"alarm|||me", L"Retracting mode|||me"}));
    EXPECT_EQ(cycle->retracting_mode->label, L"Retract");
    EXPECT_EQ(cycle->retracting_mode->value, variant(1));
    // The alarm offers one choice more on fanuc than on haas, so the list depends on the control
    // definition.
    EXPECT_EQ(cycle->alarm->options.size(), 3u);
    EXPECT_EQ(made(L"haas_renishaw")->alarm->options.size(), 2u);
    EXPECT_EQ(made(L"haas_renishaw")->alarm->value, variant(1));
    EXPECT_TRUE(cycle->measurement_results.empty());
    EXPECT_TRUE(cycle->detection_shown && cycle->goto_option_shown && cycle->offers_suppress_probe &&
                cycle->uses_plane && cycle->output_after_coordinates);
    EXPECT_FALSE(cycle->results_shown || cycle->validation_shown || cycle->tool_list_shown);
}

TEST_F(RenishawContour, TheStartPointAndTheClearance)
{
    auto cycle = made();
    auto contour = chain(*cycle);
    contour->starting_point.set_actual({5.0, 6.0, -2.0});
    // The height rises by 3, from -5 to -2, and the clearance rises with it from 20 to 23, which
    // keeps the gap of 25.
    cycle->on_geometry_updated(true);
    EXPECT_EQ(cycle->x_axis->value, variant(5.0));
    EXPECT_EQ(cycle->y_axis->value, variant(6.0));
    EXPECT_EQ(cycle->meas_height->value, variant(-2.0));
    EXPECT_EQ(cycle->clearance_height->value, variant(23.0));

    set(cycle->meas_height, -9.0);
    // Input of the height writes Z alone: the starting point takes -9 and its X stays at 5.
    cycle->on_parameter_input(12, L"meas_height");
    EXPECT_DOUBLE_EQ(contour->starting_point.z(), -9.0);
    EXPECT_DOUBLE_EQ(contour->starting_point.x(), 5.0);
    set(cycle->x_axis, 1.0);
    set(cycle->y_axis, 2.0);
    // The general update carries X and Y over. It changes the relative coordinates, so the actual
    // X keeps the picked 5.
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(contour->starting_point.x(), 1.0);
    EXPECT_DOUBLE_EQ(contour->starting_point.y(), 2.0);
    EXPECT_DOUBLE_EQ(contour->starting_point.actual_x(), 5.0);
}

TEST_F(RenishawContour, ToolpathAlongTheSegments)
{
    auto cycle = made();
    auto contour = chain(*cycle);
    set(cycle->retracting_mode, 2);
    expect_moves_of(*cycle, [&](toolpath& t) {
        // The lead-in runs along X+, matching axis 1 and direction 1 of the prepared cycle.
        utility::vector_3d direction(1, 0, 0);
        return t.measure_point_along_contour({0, 0, -5}, direction, 4, 23, contour->segments, true);
    });
    set(cycle->clearance_height, -5.0);
    // The clearance now equals the measuring height of -5, which leaves no room above the contour,
    // and no toolpath is made.
    expect_no_toolpath(*cycle);
}

TEST_F(RenishawContour, LeadInSegmentsAndBranchesOnFanuc)
{
    auto cycle = made();
    chain(*cycle);
    // This action, together with the alarm, puts a branch after each touching move: the lead-in
    // and both segment ends. Without the action the moves would stand alone.
    cycle->detection_validation.entries[4].action = 1;
    // The lead-in starts 4 before the contour start, at X-4, and touches at X0. The approach
    // height Z23 lies 3 above the clearance of 20, to which the closing move goes. P9832 and P9833
    // frame the output because both flags are passed as true below.
    const lines expected = lines{"N G65 P9832", "N G65 P9810 X-4. Y0. Z23. F2000.", "N G65 P9810 Z-5.",
                                 "N G65 P9810 X0. M1."} +
                           triggered_branch(0) + lines{"N G65 P9810 X30. Y0. Z-5. M1."} + triggered_branch(3) +
                           lines{"N G65 P9810 X30. Y20. Z-5. M1."} + triggered_branch(6) +
                           lines{"N G65 P9810 Z20.", "N G65 P9833"};
    EXPECT_EQ(output_of(*cycle, true, true), expected);

    // Alarm off: no M word and no branch, whatever the actions.
    set(cycle->alarm, 0);
    EXPECT_EQ(output_of(*cycle),
              (lines{"N G65 P9810 X-4. Y0. Z23. F2000.", "N G65 P9810 Z-5.", "N G65 P9810 X0.",
                     "N G65 P9810 X30. Y0. Z-5.", "N G65 P9810 X30. Y20. Z-5.", "N G65 P9810 Z20."}));
    // Alarm M2 on the touching moves.
    set(cycle->alarm, 2);
    cycle->detection_validation.entries[4].action = 0;
    // Index 2 is the lead-in touch, after the approach and the descent.
    EXPECT_EQ(output_of(*cycle)[2], "N G65 P9810 X0. M2.");
}

TEST_F(RenishawContour, LeadInByAxisAndTheRetractToTheStart)
{
    // The start lies 4 against the lead-in direction: direction -1 on X starts at X4, direction 1
    // on Y starts at Y-4. For a Z lead-in the descent itself is the touch, so M1 sits on the Z
    // move. Retract 1 goes straight up to the clearance, while retract 2 first returns to the
    // contour start and then to the lead-in start, Z-1 for the Z case (-5 + 4).
    const struct {
        int axis;
        int direction;
        int retract;
        lines expected;
    } rows[] = {
        {3, -1, 2,
         {"N G65 P9810 X0. Y0. Z23. F2000.", "N G65 P9810 Z-5. M1.", "N G65 P9810 X0. Y0.",
          "N G65 P9810 X0. Y0. Z-1.", "N G65 P9810 Z20."}},
        {2, 1, 1, {"N G65 P9810 X0. Y-4. Z23. F2000.", "N G65 P9810 Z-5.", "N G65 P9810 Y0. M1.", "N G65 P9810 Z20."}},
        {1, -1, 2,
         {"N G65 P9810 X4. Y0. Z23. F2000.", "N G65 P9810 Z-5.", "N G65 P9810 X0. M1.", "N G65 P9810 X0. Y0.",
          "N G65 P9810 X4. Y0. Z-5.", "N G65 P9810 Z20."}},
    };
    for (const auto& row : rows) {
        // The products are -3, 2 and -1, so each row has its own trace value.
        SCOPED_TRACE(row.axis * row.direction);
        auto cycle = made();
        set(cycle->lead_in_axis, row.axis);
        set(cycle->lead_indirection, row.direction);
        set(cycle->retracting_mode, row.retract);
        // Without a chain: the approach, the lead-in, the retract and the clearance move.
        EXPECT_EQ(output_of(*cycle), row.expected);
    }
}

TEST_F(RenishawContour, ThePlaneTurnsTheLeadInAndTheSegmentEnds)
{
    auto cycle = made();
    chain(*cycle);
    set(cycle->alarm, 0);
    // The offset is applied before the turn: the start (0, 0) moves to (1, 0) and turns to (0, 1),
    // and the segment end (30, 20) moves to (31, 20) and turns to (-20, 31). With the steps
    // swapped the posted numbers would differ.
    cycle->tool_plane_offset = utility::vector_3d(1.0, 0.0, 0.0);
    cycle->tool_plane_rotation = 90.0;
    EXPECT_TRUE(cycle->on_prepare_output());
    // A quarter turn takes the lead-in from X to Y, so axis 1 becomes 2 in the parameter itself.
    EXPECT_EQ(cycle->lead_in_axis->value, variant(2));
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(output_of(*cycle),
              (lines{"N G65 P9810 X0. Y-3. Z23. F2000.", "N G65 P9810 Z-5.", "N G65 P9810 Y1.",
                     "N G65 P9810 X0. Y31. Z-5.", "N G65 P9810 X-20. Y31. Z-5.", "N G65 P9810 Z20."}));

    // Off the quarter turns a lead-in along X or Y is refused by name, without the box.
    auto slanted = made();
    slanted->tool_plane_rotation = 30.0;
    EXPECT_FALSE(slanted->on_prepare_output());
    // A refused turn leaves the lead-in axis as it was.
    EXPECT_EQ(slanted->lead_in_axis->value, variant(1));
    EXPECT_EQ(slanted->frame_refusal, L"the plane's turn of 30 degrees takes its lead-in along X off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());

    // A Z lead-in posts at any turn.
    auto down = made();
    set(down->lead_in_axis, 3);
    // The turn moves X and Y around Z, so a lead-in along Z keeps its direction at 30 degrees as
    // well.
    down->tool_plane_rotation = 30.0;
    EXPECT_TRUE(down->on_prepare_output());
    EXPECT_TRUE(down->frame_refusal.empty());
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(RenishawContour, TheProbeStatusOnHaas)
{
    // The sub-control name selects the status variable: with NGC on haas the branch reads #10198,
    // where fanuc reads #148. Index 3 is the first line of the branch after the lead-in touch.
    settings().post.control_sub_name = L"NGC";
    auto cycle = made(L"haas_renishaw");
    cycle->detection_validation.entries[4].action = 1;
    EXPECT_EQ(output_of(*cycle)[3], "N IF [#10198 EQ 7] GOTO 1999000");
    settings().post.control_sub_name = L"";
}

}  // namespace renishaw_contour_test
