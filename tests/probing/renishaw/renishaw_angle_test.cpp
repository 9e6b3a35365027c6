// The two angle cycles: the A-D form and the K form share their lists, picks, toolpath and
// output frame, and differ in the measuring call.
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"

#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycles/measure_angle.h"
#include "probing/extensions/renishaw/cycles/measure_angle_PK.h"

namespace renishaw_angle_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::angle_edge;
using probing::third_party::renishaw::cycles::measure_angle;
using probing::third_party::renishaw::cycles::measure_angle_PK;

// The tests never fill an edge parameter by parameter themselves: edge_of gives a cycle ready to
// post, and line_from gives the geometry for the tests that start from a pick. The expected blocks
// and toolpaths below are worked out from the constants set here, so changing one of them changes
// the numbers in nearly all the tests that call edge_of.
class RenishawAngle : public RenishawCycleFixture {
protected:
    // The edge from (x1, y1) to (x2, y2) at height 5, clearance 50, safety 2, with a probe of
    // radius 1 and the transitioning feed 1000.
    template <class Cycle>
    std::shared_ptr<Cycle> edge_of(const std::wstring& key, double x1, double y1, double x2, double y2, int axis,
                                   int direction, const std::wstring& control = L"fanuc_renishaw")
    {
        auto cycle = make<Cycle>(key, control);
        // A null cycle goes back to the caller before a field is touched, because the lines below
        // write through the pointer.
        if (!cycle)
            return cycle;
        // Diameter 2 gives radius 1. With the safety distance 2 the probe stands 1 + 2 = 3 off the
        // edge, which is the X-3. or Y3. of the first moves, and the measuring height 5 is posted
        // as 5 - 1 = Z4.
        cycle->operation_tool.diameter = 2.0;
        cycle->operation_tool.feedrate_transitioning = 1000.0;
        // Both forms keep their parameters in the same angle_edge, which is what lets one template
        // fill either of them.
        angle_edge& e = cycle->edge;
        set(e.x_axis_1st, x1);
        set(e.y_axis_1st, y1);
        set(e.x_axis_2nd, x2);
        set(e.y_axis_2nd, y2);
        set(e.meas_axis_2d, axis);
        set(e.meas_direction, direction);
        set(e.meas_height, 5.0);
        set(e.clearance_height, 50.0);
        set(e.safety_distance, 2.0);
        // Work offset is listed in alignment but not in inspection, so the pointer can be null
        // here. Alignment cycles get offset 1, which shows up later as S1. in the K call and P1 in
        // the rotary-axis update.
        if (e.work_offset)
            set(e.work_offset, 1);
        return cycle;
    }

    // The arguments are in picking order. Whether the first or the second point becomes the start
    // of the edge is decided later by the pick, through the line's flipped flag.
    static std::shared_ptr<probing::geometry::line> line_from(double x1, double y1, double z1, double x2, double y2,
                                                              double z2)
    {
        auto line = std::make_shared<probing::geometry::line>();
        line->set_start_actual(x1, y1, z1);
        line->set_end_actual(x2, y2, z2);
        return line;
    }
};

// The rows that open the list in both categories. Lists are compared as whole vectors, so the
// order counts as well as the text, and a new parameter has to be entered at the position where
// the cycle adds it.
const std::vector<std::wstring> angle_head = {
    L"x_axis_1st|IDB_TCH_O9843_1st_point_x_axis|O9843-1st-point-x-axis|me",
    L"y_axis_1st|IDB_TCH_O9843_1st_point_y_axis|O9843-1st-point-y-axis|me",
    L"x_axis_2nd|IDB_TCH_O9843_2nd_point_x_axis|O9843-2nd-point-x-axis|me",
    L"y_axis_2nd|IDB_TCH_O9843_2nd_point_y_axis|O9843-2nd-point-y-axis|me",
    L"meas_axis_2d|IDB_TCH_measuring_axis_xy_generic|measuring-axis-generic|me",
    L"meas_direction|IDB_TCH_measuring_axis_xy_generic|measuring-direction-generic|me",
    meas_height_row,
    safety_row(false),
    clearance_row,
    overtravel_row,
    print_row};

// Alignment offers these results alone; inspection has the same ones first and appends the
// feature-to-feature ids.
const std::vector<int> angle_results = {28, 29, 30, 39, 40, 46, 47};
// The order is the one in which the cycle lists them, not ascending: 56 to 60 alternate with 61 to
// 65, then 66 to 69 follow. Sorting this vector would break the comparison.
const std::vector<int> f2f_results = {56, 61, 57, 62, 58, 63, 59, 64, 60, 65, 66, 67, 68, 69};

// The expected list depends on the category and not on the form, so four keys share two lists. The
// tolerance rows also differ between the two: they carry o-a in alignment and o- in inspection.
TEST_F(RenishawAngle, BothFormsListTheSameParametersResultsAndSections)
{
    const std::vector<std::wstring> alignment =
        angle_head + std::vector<std::wstring>{work_offset_row,
                                               L"rotary_axis_name|IDB_TCH_rotary_axis_name_generic|rotary-name-generic|me",
                                               angle_tolerance_row(L"o-a"),
                                               dimension_row(L"dimension_tolerance", L"o-a"), center_row(L"o-a")};
    const std::vector<std::wstring> inspection =
        angle_head +
        std::vector<std::wstring>{angle_tolerance_row(L"o-"), dimension_row(L"dimension_tolerance", L"o-"),
                                  center_row(L"o-"), mode_row} +
        f2f_rows;
    // The lists are held by reference to the two locals above, which outlive the loop. The results
    // are held by value, since two of the rows build theirs as a temporary sum.
    const struct {
        const wchar_t* key;
        const std::vector<std::wstring>& list;
        std::vector<int> results;
    } rows[] = {{L"renishaw_angle_alignment", alignment, angle_results},
                {L"renishaw_angle_PK_alignment", alignment, angle_results},
                {L"renishaw_angle_inspection", inspection, angle_results + f2f_results},
                {L"renishaw_angle_PK_inspection", inspection, angle_results + f2f_results}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        // Made through the base class, so one loop can check both forms by what they share as
        // probe_cycle.
        auto cycle = make<probing::probe_cycle>(row.key);
        ASSERT_TRUE(cycle);
        EXPECT_EQ(list_of(*cycle), row.list);
        EXPECT_EQ(result_ids(*cycle), row.results);
        EXPECT_EQ(cycle->strategy().second, L"edge_one_axis");
        EXPECT_TRUE(cycle->goto_option_shown && cycle->offers_suppress_probe && cycle->uses_plane &&
                    cycle->output_after_coordinates && cycle->results_shown);
        EXPECT_FALSE(cycle->tool_list_shown || cycle->validation_shown || cycle->detection_shown);
        for (const auto& result : cycle->measurement_results)
            EXPECT_FALSE(result->enabled) << utility::to_utf8(result->key);
        // Building again gives the same lists.
        cycle->build_parameters(cycle->cnc_definition(), cycle->extension(), 0);
        EXPECT_EQ(list_of(*cycle), row.list);
    }
    // The default axis 2 is the C axis: the update test below posts C#144 without setting it, and
    // gets B#144 after setting 1.
    EXPECT_EQ(make<measure_angle>(L"renishaw_angle_alignment")->edge.rotary_axis_name->value, variant(2));
}

// An edge that runs more along Y is measured along X (axis 1); one that runs more along X, or at
// exactly 45 degrees, is measured along Y (axis 2). The start is then the end with the smaller
// coordinate in the running direction. For (10, 0) to (11, 30) the spans are 1 and 30, so the axis
// is 1, and 0 is below 30, so nothing is flipped.
TEST_F(RenishawAngle, AFreshPickChoosesTheAxisAndOrdersThePoints)
{
    const struct {
        double x1, y1, x2, y2;
        int axis;
        bool flipped;
    } rows[] = {
        {0, 0, 0, 100, 1, false}, {0, 100, 0, 0, 1, true},   {0, 0, 50, 50, 2, false},  // 45 degrees: along X
        {50, 50, 0, 0, 2, true},  {100, 0, 0, 0, 2, true},   {10, 0, 11, 30, 1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.x1 << "," << row.y1 << " " << row.x2 << "," << row.y2);
        // The axis starts at the opposite of the expected value, so a pick that left it alone
        // would fail instead of passing by luck.
        auto cycle = make<measure_angle>(L"renishaw_angle_inspection");
        set(cycle->edge.meas_axis_2d, row.axis == 1 ? 2 : 1);
        auto line = line_from(row.x1, row.y1, 5, row.x2, row.y2, 3);
        cycle->set_geometry(line);
        // True stands for a fresh pick, which may choose the axis and set the flip. The next test
        // passes false for a regeneration, which does neither.
        cycle->on_geometry_updated(true);
        EXPECT_EQ(cycle->edge.meas_axis_2d->value, variant(row.axis));
        // Ordering is done with the flag on the line, and the parameters are then read through it.
        // For (0, 100) to (0, 0) the flag is set and the first point reads as (0, 0).
        EXPECT_EQ(line->flipped, row.flipped);
        const double sx = row.flipped ? row.x2 : row.x1;
        const double sy = row.flipped ? row.y2 : row.y1;
        EXPECT_EQ(cycle->edge.x_axis_1st->value, variant(sx));
        EXPECT_EQ(cycle->edge.y_axis_1st->value, variant(sy));
        EXPECT_EQ(cycle->edge.x_axis_2nd->value, variant(row.flipped ? row.x1 : row.x2));
        EXPECT_EQ(cycle->edge.y_axis_2nd->value, variant(row.flipped ? row.y1 : row.y2));
    }
}

// Parameters and line are kept in step both ways, and the flip has to be honoured in both
// directions: values read from the line and edits written back must agree on which of its points
// is the start.
TEST_F(RenishawAngle, HeightsFollowTheLineAndEditsMoveItsPoints)
{
    auto cycle = make<measure_angle_PK>(L"renishaw_angle_PK_alignment");
    set(cycle->edge.meas_height, 0.0);
    set(cycle->edge.clearance_height, 30.0);
    // Picked from Y100 down to Y0, so the pick flips it and point_2 becomes the start. The heights
    // 5 and 3 have their middle at 4.
    auto line = line_from(0, 100, 5, 0, 0, 3);
    cycle->set_geometry(line);
    cycle->on_geometry_updated(true);
    ASSERT_TRUE(line->flipped);
    // The measuring height takes the middle of the line, (5 + 3) / 2 = 4. The clearance moves by
    // the same amount, 30 + (4 - 0) = 34, and so keeps its distance above the measuring height.
    EXPECT_EQ(cycle->edge.meas_height->value, variant(4.0));
    EXPECT_EQ(cycle->edge.clearance_height->value, variant(34.0));

    // The start is the line's second point now.
    set(cycle->edge.x_axis_1st, 7.0);
    // An edit of the first point lands in point_2 because of the flip, and point_1 must stay at 0.
    // Writing to point_1 would move the wrong end of the edge.
    cycle->on_parameter_input(0, L"x_axis_1st");
    EXPECT_DOUBLE_EQ(line->point_2.x(), 7.0);
    EXPECT_DOUBLE_EQ(line->point_1.x(), 0.0);
    set(cycle->edge.y_axis_2nd, 90.0);
    cycle->on_parameter_input(4, L"y_axis_2nd");
    EXPECT_DOUBLE_EQ(line->point_1.y(), 90.0);
    set(cycle->edge.meas_height, 2.0);
    // The single height parameter is applied to the middle of the line, the same place it was read
    // from.
    cycle->on_parameter_input(12, L"meas_height");
    EXPECT_DOUBLE_EQ(line->mid_z(), 2.0);

    // Regenerating keeps the axis and the flip; picking again never clears the flip.
    set(cycle->edge.meas_axis_2d, 2);
    // The line still runs along Y, so a fresh choice would give axis 1. The 2 entered by hand
    // survives, while the positions are read from the line again and return the edited 7.
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->edge.meas_axis_2d->value, variant(2));
    EXPECT_EQ(cycle->edge.x_axis_1st->value, variant(7.0));
    // Read through the flip, the edge now runs from (7, 0) to (0, 90), which is already the wanted
    // order. The flag therefore has to stay as it is: clearing it would make Y90 the start.
    cycle->on_geometry_updated(true);
    EXPECT_TRUE(line->flipped);
    EXPECT_EQ(cycle->edge.y_axis_1st->value, variant(0.0));

    set(cycle->edge.x_axis_2nd, 3.0);
    set(cycle->edge.meas_height, 6.0);
    // Writes the parameters to the line together, without naming one. The second point still goes
    // to point_1, since the line is still flipped.
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(line->point_1.x(), 3.0);
    EXPECT_DOUBLE_EQ(line->mid_z(), 6.0);
}

// The parameters are translated on the way to the toolpath: axes 1 and 2 become 0 and 1, and
// direction 1 or -1 becomes true or false. The standoff is 3 (radius 1 plus safety 2) and the
// clearance 51 (50 plus the radius).
TEST_F(RenishawAngle, ToolpathIsOneEdgeMeasurement)
{
    auto cycle = edge_of<measure_angle>(L"renishaw_angle_inspection", 0, 0, 100, 0, 2, -1);
    expect_moves_of(*cycle, [](toolpath& t) {
        return t.measure_edge({0, 0, 5}, {100, 0, 5}, 1, false, 3.0, 51.0, true, true, false);
    });
    auto k = edge_of<measure_angle_PK>(L"renishaw_angle_PK_inspection", 0, 0, 0, 100, 1, 1);
    expect_moves_of(*k, [](toolpath& t) {
        return t.measure_edge({0, 0, 5}, {0, 100, 5}, 0, true, 3.0, 51.0, true, true, false);
    });
    set(k->edge.clearance_height, 5.0);
    // The clearance now equals the measuring height 5. Equal is not enough: it has to lie above,
    // otherwise no toolpath is made.
    expect_no_toolpath(*k);
}

// The probe approaches at the midpoint of the edge, 3 away on the side it comes from: X-3. for
// direction 1, X3. for -1. D is the distance between the points. A is whichever of the two
// opposite directions of the edge lies nearer to 90 for axis 1 or to 0 for axis 2, so swapping the
// points changes nothing in the blocks.
TEST_F(RenishawAngle, TheADCallOfTheEdge)
{
    const struct {
        double x1, y1, x2, y2;
        int axis, direction;
        lines out;
    } rows[] = {
        // Along Y, touched from below X: the worked example, in both point orders.
        {0, 0, 0, 100, 1, 1,
         {"N G65 P9810 X-3. Y50. Z50. F1000.", "N G65 P9810 Z4.", "N G65 P9843 X0. D100. A90.", "N G65 P9810 Z50."}},
        {0, 100, 0, 0, 1, 1,
         {"N G65 P9810 X-3. Y50. Z50. F1000.", "N G65 P9810 Z4.", "N G65 P9843 X0. D100. A90.", "N G65 P9810 Z50."}},
        {0, 0, 0, 100, 1, -1,
         {"N G65 P9810 X3. Y50. Z50. F1000.", "N G65 P9810 Z4.", "N G65 P9843 X0. D100. A90.", "N G65 P9810 Z50."}},
        // Along X: a Y word and the direction nearest 0.
        {0, 0, 100, 0, 2, -1,
         {"N G65 P9810 X50. Y3. Z50. F1000.", "N G65 P9810 Z4.", "N G65 P9843 Y0. D100. A0.", "N G65 P9810 Z50."}},
        // From the midpoint (0.5, 5) the points lie at -84.3 and 95.7 degrees.
        {1, 0, 0, 10, 1, 1,
         {"N G65 P9810 X-2.5 Y5. Z50. F1000.", "N G65 P9810 Z4.", "N G65 P9843 X0.5 D10.0499 A95.7",
          "N G65 P9810 Z50."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.x1 << "," << row.y1 << " " << row.x2 << "," << row.y2);
        // In the last row the length is the root of 1 + 100, or 10.0499, and of -84.3 and 95.7 the
        // second lies nearer to 90. The approach X is 0.5 - 3 = -2.5.
        EXPECT_EQ(output_of(*edge_of<measure_angle>(L"renishaw_angle_inspection", row.x1, row.y1, row.x2, row.y2,
                                                    row.axis, row.direction)),
                  row.out);
    }

    // H is the angle tolerance, then Q and W.
    auto words = edge_of<measure_angle>(L"renishaw_angle_inspection", 0, 0, 0, 100, 1, 1);
    switch_on(words->edge.angle_tolerance, 0.5);
    // The dimension and center tolerances are switched on as well, to show that they add no word
    // to this call.
    switch_on(words->edge.dimension_tolerance, 0.1);
    switch_on(words->edge.center_tolerance, 0.2);
    switch_on(words->edge.probe_overtravel, 4.0);
    set(words->edge.print_data, 1);
    // Index 2 is the measuring call: the move over the edge and the move down come before it, the
    // retract after it.
    EXPECT_EQ(output_of(*words)[2], "N G65 P9843 X0. D100. A90. H0.5 Q4. W1.");
}

// The K form gives the spacing of the two points in X and Y in place of a length and an angle, and
// a K word that follows the measuring axis: for direction 1, K4. for axis 1 and K3. for axis 2.
TEST_F(RenishawAngle, TheKCallOfTheEdge)
{
    const struct {
        const wchar_t* key;
        double x2, y2;
        int axis;
        const char* call;
    } rows[] = {
        {L"renishaw_angle_PK_inspection", 0, 100, 1, "N G65 P9818 X0. Y100. K4."},
        {L"renishaw_angle_PK_inspection", 100, 0, 2, "N G65 P9818 X100. Y0. K3."},
        // The S word after K in alignment only.
        {L"renishaw_angle_PK_alignment", 0, 100, 1, "N G65 P9818 X0. Y100. K4. S1."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.call);
        const lines out = output_of(*edge_of<measure_angle_PK>(row.key, 0, 0, row.x2, row.y2, row.axis, 1));
        ASSERT_EQ(out.size(), 4u);  // no rotary-axis update in alignment
        EXPECT_EQ(out[2], row.call);
    }
    // The optional words come after S and in the same order as in the A-D call. The S value is the
    // work offset 1 set by edge_of, and print option 3 is written as W1.1, where option 1 gave W1.
    auto words = edge_of<measure_angle_PK>(L"renishaw_angle_PK_alignment", 0, 0, 0, 100, 1, 1);
    switch_on(words->edge.angle_tolerance, 0.5);
    switch_on(words->edge.probe_overtravel, 4.0);
    set(words->edge.print_data, 3);
    EXPECT_EQ(output_of(*words)[2], "N G65 P9818 X0. Y100. K4. S1. H0.5 Q4. W1.1");
}

// The control decides the program number, the call word and the form of the arguments, while the
// numbers stay those of the same edge. The two forms need not follow the same numbering: on
// Brother the A-D call is P8843 but the K call is P9818.
TEST_F(RenishawAngle, ProgramsAndCallFormsByControl)
{
    const struct {
        const wchar_t* control;
        const char* first_move;
        const char* ad_call;
        const char* k_call;  // empty where the control has no K form
    } rows[] = {
        {L"Brother renishaw", "N G65 P8810 X-3. Y50. Z50. F1000.", "N G65 P8843 X0. D100. A90.",
         "N G65 P9818 X0. Y100. K4."},
        {L"okuma_renishaw", "N CALL O9810 PX=-3. PY=50. PZ=50. PF=1000.", "N CALL O9843 PX=0. PD=100. PA=90.",
         "N CALL O9818 PX=0. PY=100. PK=4."},
        {L"doosan_renishaw", "N M165 P9810 X-3. Y50. Z50. F1000.", "N M165 P9843 X0. D100. A90.", ""},
        {L"haas_renishaw", "N G65 P9810 X-3. Y50. Z50. F1000.", "N G65 P9843 X0. D100. A90.", ""},
        {L"matsuura_renishaw", "N G65 P9510 X-3. Y50. Z50. F1000.", "N G65 P9543 X0. D100. A90.",
         "N G65 P9518 X0. Y100. K4."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.control));
        const lines ad = output_of(
            *edge_of<measure_angle>(L"renishaw_angle_inspection", 0, 0, 0, 100, 1, 1, row.control));
        ASSERT_EQ(ad.size(), 4u);
        // The first move is compared for both forms with the same string, since the approach does
        // not depend on how the edge is measured.
        EXPECT_EQ(ad[0], row.first_move);
        EXPECT_EQ(ad[2], row.ad_call);
        // Here the factory is called directly with an empty pointer, which must still be empty
        // afterwards: the cycle is refused for this control and not replaced by the A-D form.
        if (*row.k_call == '\0') {
            std::shared_ptr<probing::probe_cycle> none;
            probing::create_cycle(renishaw_controller(row.control), none, L"renishaw", L"renishaw_angle_PK_inspection",
                                  0);
            EXPECT_FALSE(none);
            continue;
        }
        const lines k = output_of(
            *edge_of<measure_angle_PK>(L"renishaw_angle_PK_inspection", 0, 0, 0, 100, 1, 1, row.control));
        ASSERT_EQ(k.size(), 4u);
        EXPECT_EQ(k[0], row.first_move);
        EXPECT_EQ(k[2], row.k_call);
    }
}

// After measuring, the A-D cycle adds the angle in #144 to the rotary axis of the work offset. G91
// makes the G10 value an increment instead of a new offset, and G90 must follow at once, or later
// moves would be read as incremental too.
TEST_F(RenishawAngle, TheAlignmentADCycleUpdatesTheRotaryAxis)
{
    auto cycle = edge_of<measure_angle>(L"renishaw_angle_alignment", 0, 0, 0, 100, 1, 1);
    auto result = cycle->find_measurement_result(L"angle_error");
    // A result is written when it is enabled; its value names the variable that receives it. Here
    // that puts the line for #600 after the update.
    result->enabled = true;
    result->value = variant(L"#600");
    EXPECT_EQ(output_of(*cycle, true, true),
              (lines{"N G65 P9832", "N G65 P9810 X-3. Y50. Z50. F1000.", "N G65 P9810 Z4.",
                     "N G65 P9843 X0. D100. A90.", "N G65 P9810 Z50.", "N G65 P9833", "N G91 G10 L2 P1 C#144",
                     "N G90", "N #600 = #144 (ANGLE ERROR)"}));
    const std::vector<std::string> all = records();
    const auto update = std::find(all.begin(), all.end(), str("C#144"));
    // Has to stop the test on failure, because the range below is built by stepping on from this
    // iterator.
    ASSERT_NE(update, all.end());
    // The eight records after the C word fix the order: G90 first, then the marks for the datum
    // and the rotary axis, then the result.
    const std::vector<std::string> after(update + 1, update + 9);
    EXPECT_EQ(after, (std::vector<std::string>{eol, seq, str("G90"), eol, "9500 output_set_datum_updated|1.000000",
                                               "9502 output_set_rotary_axis_updated|", seq, str("#600")}));

    // The B axis of G55.
    set(cycle->edge.rotary_axis_name, 1);
    set(cycle->edge.work_offset, 2);
    // Without the two flags the P9832 and P9833 blocks are absent, so the four edge blocks take 0
    // to 3 and the update is at index 4. Offset 2 gives P2, and axis 1 gives B.
    EXPECT_EQ(output_of(*cycle)[4], "N G91 G10 L2 P2 B#144");

    // Automatic: the controller writes nothing and the plane counts as measured.
    set(cycle->edge.work_offset, -1);
    // The earlier seven blocks lose the G10 and the G90, which leaves the four of the edge and the
    // result. The marks have to change with them: plane measured is set, rotary axis updated is
    // not.
    const lines automatic = output_of(*cycle);
    EXPECT_EQ(automatic.size(), 5u);
    const std::vector<std::string> marks = records();
    EXPECT_NE(std::find(marks.begin(), marks.end(), "9503 output_set_plane_measured|"), marks.end());
    EXPECT_EQ(std::find(marks.begin(), marks.end(), "9502 output_set_rotary_axis_updated|"), marks.end());
}

// The actual angle is read from #139 whichever call measured it. The alignment A-D cycle is left
// to the test above, which reads its angle error from #144.
TEST_F(RenishawAngle, ResultsAreBoundInBothCategoriesOfBothForms)
{
    for (const wchar_t* key : {L"renishaw_angle_inspection", L"renishaw_angle_PK_inspection",
                               L"renishaw_angle_PK_alignment"}) {
        SCOPED_TRACE(utility::to_utf8(key));
        auto cycle = make<probing::probe_cycle>(key);
        auto result = cycle->find_measurement_result(L"angle_actual");
        result->enabled = true;
        result->value = variant(L"#601");
        restart();
        // Called directly, so the result can be checked without giving the cycle an edge to
        // measure.
        cycle->on_output_after_coordinates(writer(), false, false);
        const lines out = record_lines();
        EXPECT_EQ(out.back(), "N #601 = #139 (ACTUAL: ANGLE)");
    }
}

// With mode 8 the A-D form accepts the angle tolerance, while the K form keeps it off and says so
// in one message box.
TEST_F(RenishawAngle, TheKFormRefusesWhatTheModeLeavesOut)
{
    for (const wchar_t* key : {L"renishaw_angle_inspection", L"renishaw_angle_PK_inspection"}) {
        SCOPED_TRACE(utility::to_utf8(key));
        // Cleared on both passes, so the count below belongs to one key.
        win32::clear_message_boxes();
        auto cycle = make<probing::probe_cycle>(key);
        set(cycle->find_parameter(L"feature_to_feature_mode"), 8);
        cycle->set_parameter_enabled(L"f2f_angle_tolerance", true);
        const bool k_form = std::wstring(key).find(L"PK") != std::wstring::npos;
        EXPECT_EQ(cycle->find_parameter(L"f2f_angle_tolerance")->enabled, !k_form);
        ASSERT_EQ(win32::message_boxes().size(), k_form ? 1u : 0u);
        if (k_form) {
            EXPECT_EQ(win32::message_boxes()[0].text, L"Invalid parameter for current feature to feature option");
        }

        // Choosing mode 3 switches off the eight tolerance parameters in both forms.
        cycle->find_parameter(L"f2f_upper_tolerance")->enabled = true;
        set(cycle->find_parameter(L"feature_to_feature_mode"), 3);
        cycle->on_parameter_input(90, L"feature_to_feature_mode");
        EXPECT_FALSE(cycle->find_parameter(L"f2f_upper_tolerance")->enabled);
    }
}

// on_prepare_output rewrites the parameters into the output frame before anything is posted. A
// shift moves positions and heights but leaves D and A: X -3 + 10 = 7, Y 50 + 20 = 70, Z 50 - 5 =
// 45 and 4 - 5 = -1.
TEST_F(RenishawAngle, OutputPlaneShiftAndTurns)
{
    auto shifted = edge_of<measure_angle>(L"renishaw_angle_inspection", 0, 0, 0, 100, 1, 1);
    shifted->tool_plane_offset = utility::vector_3d(10.0, 20.0, -5.0);
    EXPECT_TRUE(shifted->on_prepare_output());
    EXPECT_EQ(output_of(*shifted), (lines{"N G65 P9810 X7. Y70. Z45. F1000.", "N G65 P9810 Z-1.",
                                          "N G65 P9843 X10. D100. A90.", "N G65 P9810 Z45."}));

    // 180 degrees: the points turn, axis X stays with the direction reversed; no box.
    auto half = edge_of<measure_angle>(L"renishaw_angle_inspection", 10, 0, 10, 100, 1, 1);
    half->tool_plane_rotation = 180.0;
    EXPECT_TRUE(half->on_prepare_output());
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(half->edge.meas_direction->value, variant(-1));
    EXPECT_EQ(output_of(*half), (lines{"N G65 P9810 X-7. Y-50. Z50. F1000.", "N G65 P9810 Z4.",
                                       "N G65 P9843 X-10. D100. A90.", "N G65 P9810 Z50."}));

    // 90 degrees: the edge now runs along X.
    auto quarter = edge_of<measure_angle_PK>(L"renishaw_angle_PK_inspection", 0, 0, 0, 100, 1, 1);
    quarter->tool_plane_rotation = 90.0;
    EXPECT_TRUE(quarter->on_prepare_output());
    EXPECT_EQ(quarter->edge.meas_axis_2d->value, variant(2));
    EXPECT_EQ(output_of(*quarter)[2], "N G65 P9818 X100. Y0. K3.");

    // 30 degrees: the box, and the turned values are posted.
    auto turned = edge_of<measure_angle>(L"renishaw_angle_inspection", 0, 0, 0, 100, 1, 1);
    turned->tool_plane_rotation = 30.0;
    EXPECT_TRUE(turned->on_prepare_output());
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Probe cycle movements were modified due to tool plane alignment.");
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
    EXPECT_NEAR(turned->edge.x_axis_2nd->value.to_double(), -50.0, 1e-9);
    probing_app()->silent = true;
    auto silent = edge_of<measure_angle>(L"renishaw_angle_inspection", 0, 0, 0, 100, 1, 1);
    silent->tool_plane_rotation = 30.0;
    EXPECT_TRUE(silent->on_prepare_output());
    // Still the one box from before: silent mode drops the message, not the turning, and preparing
    // succeeds all the same.
    EXPECT_EQ(win32::message_boxes().size(), 1u);
}

// The cycle before has no mode of its own, yet it must still hand over its position for the next
// one to measure against. The first P9834 stands before the moves, and the last one carries the
// nominal distance between the two features.
TEST_F(RenishawAngle, FeatureToFeatureAfterACycleWithoutMode)
{
    auto before = edge_of<measure_angle_PK>(L"renishaw_angle_PK_inspection", 0, 0, 0, 100, 1, 1);
    auto cycle = edge_of<measure_angle>(L"renishaw_angle_inspection", 20, 0, 20, 80, 1, 1);
    set(cycle->edge.feature_to_feature_mode, 1);
    cycle->reference_cycle = before;
    utility::vector_3d position;
    // False says that this cycle is not itself measured relative to another. The position is
    // filled in regardless, with the second point of its edge at the measuring height.
    EXPECT_FALSE(before->on_enabled_feature_to_feature(&position));
    EXPECT_TRUE(position == utility::vector_3d(0, 100, 5));
    // Taken between the second points: (20, 80) minus (0, 100) gives X20. Y-20. in the closing
    // call. The edge itself is posted as usual, with 20 - 3 = 17 and the middle at Y40.
    EXPECT_EQ(output_of(*cycle),
              (lines{"N G65 P9834", "N G65 P9810 X17. Y40. Z50. F1000.", "N G65 P9810 Z4.",
                     "N G65 P9843 X20. D80. A90.", "N G65 P9810 Z50.", "N G65 P9834 X20. Y-20."}));
    // Alignment has no mode: never measured relative to the cycle before.
    auto alignment = edge_of<measure_angle>(L"renishaw_angle_alignment", 0, 0, 0, 100, 1, 1);
    EXPECT_FALSE(alignment->on_enabled_feature_to_feature());
}

}  // namespace renishaw_angle_test
