/*
 * Takes the surface point measuring cycle from its input list to the finished NC blocks and
 * compares each stage with literal values. Most tests start from at(), which fills an inspection
 * cycle with one fixed set of inputs, so the numbers in the blocks can be worked out from X 10, Y
 * 5 and height -2. Geometry flows both ways: a picked point fills the parameters, and edits go
 * back to the point. Output reads the parameters, the operation tool and the control's settings,
 * and line positions in the output are fixed, so several checks address blocks by index.
 */
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"

#include <cmath>

#include "probing/geometry/surface_point.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycles/measure_surface_point.h"

namespace renishaw_surface_point_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_surface_point;
using surface_ptr = std::shared_ptr<measure_surface_point>;

// The opening rows shared by the inspection, datum and alignment lists. Lists are compared as a
// whole, so the order here is part of the check.
const std::vector<std::wstring> first_nine = {
    L"x_axis|IDB_TCH_O9811_x_axis|O9811-x-axis|me",
    L"y_axis|IDB_TCH_O9811_y_axis|O9811-y-axis|me",
    L"meas_axis_3d|IDB_TCH_measuring_axis_generic|measuring-axis-generic|me",
    L"meas_direction|IDB_TCH_measuring_direction_generic|measuring-direction-generic|me",
    meas_height_row,
    safety_row(false),
    clearance_row,
    overtravel_row,
    print_row};

// The six tolerances of the datum and alignment lists, in the additional-input group.
const std::vector<std::wstring> additional_tolerances = {
    upper_row(L"upper_tolerance", L"o-a"),         feedback_row(L"o-a"),    zone_row(L"o-a"),
    dimension_row(L"dimension_tolerance", L"o-a"), center_row(L"o-a"),      tool_offset_row(L"o-a")};

// Used by the datum and alignment lists; the inspection list has no such row.
const std::wstring setpoint_row = L"datum_setpoint|IDB_TCH_datum_setpoint_1_axis_generic|datum-setpoint-generic|o-";

// The ids stand in listing order, not in numeric order: 43 comes before 41 and 42.
const std::vector<int> own_results = {0, 1, 2, 43, 41, 42, 44, 45, 46, 47};
// Follow the cycle's own results for inspection and datum. The first ten ids alternate between two
// runs, 56 to 60 and 61 to 65.
const std::vector<int> f2f_results = {56, 61, 57, 62, 58, 63, 59, 64, 60, 65, 66, 67, 68, 69};

class RenishawSurfacePoint : public RenishawCycleFixture {
protected:
    // X 10, Y 5, measuring height -2, clearance 50, safety 5, print data 1.
    surface_ptr at(int axis, int direction, const std::wstring& control = L"fanuc_renishaw")
    {
        // The control name picks the macro dialect and its variables; the inputs below stay the
        // same for all of them, so tests can compare controls directly.
        auto cycle = make<measure_surface_point>(L"renishaw_surface_point_inspection", control);
        set(cycle->x_axis, 10.0);
        set(cycle->y_axis, 5.0);
        set(cycle->meas_height, -2.0);
        set(cycle->clearance_height, 50.0);
        set(cycle->safety_distance, 5.0);
        set(cycle->print_data, 1);
        set(cycle->meas_axis_3d, axis);
        set(cycle->meas_direction, direction);
        return cycle;
    }

    // A cycle of a category the extension does not build, made directly.
    surface_ptr built_for(const CycleCategory& category)
    {
        // Unlike at(), this fills in no inputs, so a test that wants output has to set the ones it
        // relies on.
        return adopt(std::make_shared<measure_surface_point>(category), L"fanuc_renishaw", 1);
    }

    // One tolerance outcome off Continue, the block in use.
    static void branch_on(measure_surface_point& cycle) { cycle.validation.entries[2].action = 1; }
};

TEST_F(RenishawSurfacePoint, ListsResultsAndFlagsByCategory)
{
    auto inspection = make<measure_surface_point>(L"renishaw_surface_point_inspection");
    ASSERT_TRUE(inspection);
    // These ten rows follow the nine common ones, and the feature-to-feature rows close the list.
    const std::vector<std::wstring> inspection_tail = {
        upper_row(L"upper_tolerance", L"o-"), feedback_row(L"o-"),      zone_row(L"o-"),
        zone_value_row,                       dimension_row(L"dimension_tolerance", L"o-"),
        center_row(L"o-"),                    tool_offset_row(L"o-"),   mode_row,
        L"custom_tool_number|||o-a",          L"custom_if_then_variable|||o-a"};
    EXPECT_EQ(list_of(*inspection), first_nine + inspection_tail + f2f_rows);
    // 9 common rows, 10 of the inspection tail and 10 feature-to-feature rows.
    EXPECT_EQ(inspection->parameters.size(), 29u);
    EXPECT_EQ(result_ids(*inspection), own_results + f2f_results);
    EXPECT_TRUE(inspection->tool_list_shown);
    EXPECT_TRUE(inspection->validation_shown);

    auto datum = built_for(CycleCategory::datum());
    // A datum cycle keeps the mode row and the feature-to-feature rows but moves its tolerances to
    // the additional-input group, and it shows neither tool list nor validation.
    const std::vector<std::wstring> datum_rows = {work_offset_row, setpoint_row, mode_row};
    EXPECT_EQ(list_of(*datum), first_nine + datum_rows + additional_tolerances + f2f_rows);
    EXPECT_EQ(result_ids(*datum), own_results + f2f_results);
    EXPECT_FALSE(datum->tool_list_shown);
    EXPECT_FALSE(datum->validation_shown);

    auto alignment = built_for(CycleCategory::alignment());
    // Alignment has no mode row and no feature-to-feature part, which leaves 9 + 2 + 6 = 17 rows
    // and the cycle's own results.
    const std::vector<std::wstring> alignment_rows = {work_offset_row, setpoint_row};
    EXPECT_EQ(list_of(*alignment), first_nine + alignment_rows + additional_tolerances);
    EXPECT_EQ(alignment->parameters.size(), 17u);
    EXPECT_EQ(result_ids(*alignment), own_results);
    // Called without a position pointer, the query still has to answer, here with no.
    EXPECT_FALSE(alignment->on_enabled_feature_to_feature());

    for (const auto& cycle : {inspection, datum, alignment}) {
        EXPECT_TRUE(cycle->goto_option_shown && cycle->offers_suppress_probe && cycle->uses_plane &&
                    cycle->output_after_coordinates && cycle->results_shown);
        // Results start switched off in each category, so a new cycle writes no result blocks
        // until the user asks for them.
        for (const auto& result : cycle->measurement_results)
            EXPECT_FALSE(result->enabled) << utility::to_utf8(result->key);
    }
}

TEST_F(RenishawSurfacePoint, APickKeepsTheClearanceAndSetsAxisAndDirection)
{
    // The geometry counts its senses 1 and 2 where the cycle uses 1 and -1. The last row holds
    // codes outside those ranges and comes out as axis 3 in the positive sense.
    const struct {
        int axis;
        int axis_direction;
        int meas_axis;
        int meas_direction;
    } rows[] = {{1, 1, 1, 1}, {2, 2, 2, -1}, {3, 2, 3, -1}, {7, 5, 3, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis);
        auto cycle = make<measure_surface_point>(L"renishaw_surface_point_inspection");
        set(cycle->meas_height, 0.0);
        set(cycle->clearance_height, 50.0);
        set(cycle->meas_direction, 1);
        auto surface = std::make_shared<probing::geometry::surface_point>();
        surface->position = utility::vector_3d(4.0, -3.0, 10.0);
        surface->axis = row.axis;
        surface->axis_direction = row.axis_direction;
        cycle->set_geometry(surface);
        // Linking the geometry comes first; this call then carries its values into the parameters.
        cycle->on_geometry_updated(true);
        EXPECT_EQ(cycle->x_axis->value, variant(4.0));
        EXPECT_EQ(cycle->y_axis->value, variant(-3.0));
        EXPECT_EQ(cycle->meas_height->value, variant(10.0));
        // The clearance keeps its distance from the measuring height: the height goes from 0 to
        // 10, so 50 becomes 60. Left at 50 it would lie 10 closer to the surface.
        EXPECT_EQ(cycle->clearance_height->value, variant(60.0));
        EXPECT_EQ(cycle->meas_axis_3d->value, variant(row.meas_axis));
        EXPECT_EQ(cycle->meas_direction->value, variant(row.meas_direction));
    }
}

TEST_F(RenishawSurfacePoint, EditsGoBackToTheSurfacePoint)
{
    auto cycle = at(3, -1);
    auto surface = std::make_shared<probing::geometry::surface_point>();
    cycle->set_geometry(surface);
    // Each row sets one parameter and reports it by id and key. The parameter is held by reference
    // to the cycle's own member, so the cycle has to outlive the table.
    const struct {
        int id;
        const probing::cycle::parameter_ptr& p;
        variant value;
    } inputs[] = {{7, cycle->meas_axis_3d, variant(2)}, {11, cycle->meas_direction, variant(-1)},
                  {12, cycle->meas_height, variant(-7.5)}, {30, cycle->x_axis, variant(1.5)},
                  {31, cycle->y_axis, variant(2.5)}};
    for (const auto& input : inputs) {
        set(input.p, input.value);
        // The handler is told which input changed, not its new value, so the parameter must be set
        // before this call.
        cycle->on_parameter_input(input.id, input.p->key);
    }
    EXPECT_EQ(surface->axis, 2);
    // Direction -1 goes back as sense 2, the reverse of the mapping used for a pick.
    EXPECT_EQ(surface->axis_direction, 2);
    EXPECT_TRUE(surface->position == utility::vector_3d(1.5, 2.5, -7.5));
    set(cycle->meas_direction, 1);
    cycle->on_parameter_input(11, L"meas_direction");
    EXPECT_EQ(surface->axis_direction, 1);

    set(cycle->x_axis, 8.0);
    set(cycle->meas_axis_3d, 1);
    // The collective update writes back the position alone: X becomes 8.0 while the axis stays 2,
    // although the parameter now says 1.
    cycle->on_parameters_updated();
    EXPECT_TRUE(surface->position == utility::vector_3d(8.0, 2.5, -7.5));
    EXPECT_EQ(surface->axis, 2);  // axis and direction are not written back here

    // A typed tool offset number replaces the tool-list choice.
    cycle->tool_list_tool.id = Hvn::Tool::TlID(std::wstring(L"{A-TOOL}"));
    // The tool list entry is filled beforehand so that clearing it can be seen. Keeping it would
    // leave the cycle naming a tool whose offset number is no longer the one in use.
    cycle->on_parameter_input(70, L"tool_adjust_offset_number");
    EXPECT_TRUE(cycle->tool_list_tool.id == Hvn::Tool::TlID(Hvn::Tool::TlID::EmptyID));
}

TEST_F(RenishawSurfacePoint, ToolListPickByTheMeasuringAxis)
{
    // A touch along Z corrects the tool's length and takes offset 7; a touch along X or Y corrects
    // its diameter and takes 12. The feature-to-feature offset follows its own mode in the same
    // way: mode 10 (Z) takes 7, mode 8 (X) takes 12, and mode 0 leaves 0. The last row has both
    // kinds in one cycle.
    const struct {
        int axis;
        int mode;
        int t;
        int f2f_t;
    } rows[] = {{3, 0, 7, 0}, {1, 0, 12, 0}, {2, 10, 12, 7}, {3, 8, 7, 12}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis * 100 + row.mode);
        auto cycle = at(row.axis, 1);
        set(cycle->feature_to_feature_mode, row.mode);
        // Two different numbers, so that a mix-up of length and diameter shows.
        cycle->tool_list_tool.diameter_offset_number = 12;
        cycle->tool_list_tool.length_offset_number = 7;
        cycle->on_tool_list_tool_selected(0);
        EXPECT_EQ(cycle->tool_adjust_offset_number->value, variant(row.t));
        EXPECT_EQ(cycle->f2f_tolerances[5]->value, variant(row.f2f_t));
    }
}

TEST_F(RenishawSurfacePoint, ReMachiningJumpsMarkTheToolOffsetAutomatic)
{
    auto cycle = at(1, 1);
    // Actions 2 and 3 set the automatic mark and 1 takes it away. The order matters: ending on 1
    // shows that the mark is cleared again and does not stay from the steps before.
    for (const auto& [action, automatic] : {std::pair{2, true}, {3, true}, {1, false}}) {
        cycle->validation.entries[1].action = action;
        cycle->on_validation_changed(1, action);
        EXPECT_EQ(cycle->tool_adjust_offset_number->automatic, automatic) << action;
    }
    cycle->validation.entries[1].action = 2;
    // Entry 1 holds the jump, but the change is reported for entry 0, and the mark stays off.
    cycle->on_validation_changed(0, 2);
    EXPECT_FALSE(cycle->tool_adjust_offset_number->automatic);
}

TEST_F(RenishawSurfacePoint, ToolpathAlongTheAxisAndSense)
{
    // The expected vector is the unit vector of the measuring axis multiplied by the direction.
    const struct {
        int axis;
        int direction;
        utility::vector_3d expected;
    } rows[] = {{1, 1, {1, 0, 0}}, {1, -1, {-1, 0, 0}}, {2, -1, {0, -1, 0}}, {3, -1, {0, 0, -1}}, {3, 1, {0, 0, 1}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis * row.direction);
        auto cycle = at(row.axis, row.direction);
        // Safety 5 and clearance 50, each with the stylus radius 3.
        expect_moves_of(*cycle, [&](toolpath& t) {
            utility::vector_3d d = row.expected;
            return t.measure_point({10, 5, -2}, d, 8, 53);
        });
    }
    auto low = at(3, -1);
    set(low->clearance_height, -2.0);
    // Clearance and measuring height are both -2 here, which leaves no height to travel, so no
    // path is built.
    expect_no_toolpath(*low);
}

TEST_F(RenishawSurfacePoint, TheWorkedExampleOnFanuc)
{
    auto cycle = at(1, 1);
    // With a stylus radius of 2 the start lies at X 10 - 5 - 2 = 3, safety distance and radius
    // before the surface, and the probe goes down to Z -2 - 2 = -4, one radius below the measuring
    // height.
    cycle->operation_tool.corner_radius = 2.0;
    // The two flags add the probe-on block P9832 at the front and the probe-off block P9833 at the
    // end. Later tests leave them out and therefore count blocks from the first positioning move.
    EXPECT_EQ(output_of(*cycle, true, true),
              (lines{"N G65 P9832", "N G65 P9810 X3. Y5. Z50. F2000.", "N G65 P9810 Z-4.", "N G65 P9811 X10. W1.",
                     "N G65 P9810 Z50.", "N G65 P9833"}));
}

TEST_F(RenishawSurfacePoint, StartPointsAndTheSecondMoveByAxis)
{
    // The stylus radius is 3 from here on. In the Y row the start is 5 - 5 - 3 = -3, on the side
    // the probe comes from; in the Z row the approach height is -2 + 5 + 3 = 6.
    const struct {
        int axis;
        int direction;
        lines expected;
    } rows[] = {
        // Direction -1: the start lies at 10 + 5 + 3, the probe goes down to h - 3.
        {1, -1, {"N G65 P9810 X18. Y5. Z50. F2000.", "N G65 P9810 Z-5.", "N G65 P9811 X10. W1.", "N G65 P9810 Z50."}},
        {2, 1, {"N G65 P9810 X10. Y-3. Z50. F2000.", "N G65 P9810 Z-5.", "N G65 P9811 Y5. W1.", "N G65 P9810 Z50."}},
        // A Z measurement starts over the point and goes down to h + safety + radius.
        {3, -1, {"N G65 P9810 X10. Y5. Z50. F2000.", "N G65 P9810 Z6.", "N G65 P9811 Z-2. W1.", "N G65 P9810 Z50."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis * row.direction);
        EXPECT_EQ(output_of(*at(row.axis, row.direction)), row.expected);
    }
}

TEST_F(RenishawSurfacePoint, WordsOfTheCallInTheirOrder)
{
    // The inputs are switched on in an order other than that of the words, which shows that the
    // order in the block is the writer's own.
    auto cycle = at(2, -1);
    switch_on(cycle->dimension_tolerance, 0.1);
    switch_on(cycle->center_tolerance, 0.2);
    switch_on(cycle->probe_overtravel, 4.0);
    switch_on(cycle->tool_adjust_offset_number, 12);
    switch_on(cycle->tool_adjust_feedback, 50.0);
    switch_on(cycle->upper_tolerance, 0.3);
    switch_on(cycle->tool_tolerance_zone, 0.4);
    // Index 2 is the measuring call, after the two positioning moves. The feedback of 50 percent
    // is written as F0.5, and W1. comes from the print data set in at().
    EXPECT_EQ(output_of(*cycle)[2], "N G65 P9811 Y5. H0.1 M0.2 Q4. T12. F0.5 U0.3 V0.4 W1.");
    // The switched-on custom tool number stands where T would, without a letter.
    switch_on(cycle->custom_tool_number, std::wstring(L"#500"));
    EXPECT_EQ(output_of(*cycle)[2], "N G65 P9811 Y5. H0.1 M0.2 Q4. #500 F0.5 U0.3 V0.4 W1.");
}

TEST_F(RenishawSurfacePoint, PlaneShiftAndTurn)
{
    // 90 degrees: the point turns, the X+ measurement becomes one along Y; no box.
    auto quarter = at(1, 1);
    // The shift is applied before the turn: (10, 5) becomes (11, 7), and a quarter turn makes that
    // (-7, 11). The other order would give (-4, 12). Both heights rise by 3.
    quarter->tool_plane_offset = utility::vector_3d(1.0, 2.0, 3.0);
    quarter->tool_plane_rotation = 90.0;
    // Preparing the output rewrites the cycle's own parameters, so the values below are read after
    // it and a second call would start from the moved point.
    EXPECT_TRUE(quarter->on_prepare_output());
    EXPECT_EQ(quarter->x_axis->value, variant(-7.0));
    EXPECT_EQ(quarter->y_axis->value, variant(11.0));
    EXPECT_EQ(quarter->meas_height->value, variant(1.0));
    EXPECT_EQ(quarter->clearance_height->value, variant(53.0));
    EXPECT_EQ(quarter->meas_axis_3d->value, variant(2));
    EXPECT_EQ(quarter->meas_direction->value, variant(1));
    EXPECT_TRUE(win32::message_boxes().empty());

    // 30 degrees: 9811 touches along a machine axis, so the X touch is refused by name.
    auto slanted = at(1, 1);
    slanted->tool_plane_rotation = 30.0;
    // A refusal is reported through the return value and frame_refusal, and the measuring axis
    // keeps its old value.
    EXPECT_FALSE(slanted->on_prepare_output());
    EXPECT_EQ(slanted->meas_axis_3d->value, variant(1));
    EXPECT_EQ(slanted->frame_refusal, L"the plane's turn of 30 degrees takes its measuring axis X off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());

    // A Z measurement posts at any angle, without a box.
    auto z = at(3, -1);
    // The plane turns about Z, so the direction of a Z touch stays the same and the angle does not
    // matter.
    z->tool_plane_rotation = 30.0;
    EXPECT_TRUE(z->on_prepare_output());
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(RenishawSurfacePoint, TheDatumShiftOnTheMeasuringAxis)
{
    auto datum = built_for(CycleCategory::datum());
    set(datum->meas_axis_3d, 2);
    set(datum->clearance_height, 20.0);
    set(datum->work_offset, 2);
    // A setpoint of zero needs no shift: the output stays at the four blocks of the measurement,
    // although the input is switched on.
    switch_on(datum->datum_setpoint, 0.0);
    EXPECT_EQ(output_of(*datum).size(), 4u);
    set(datum->datum_setpoint, 0.5);
    const lines out = output_of(*datum);
    ASSERT_EQ(out.size(), 6u);
    // Work offset 2 gives the S word in the call and the P word in the G10 block after it.
    EXPECT_EQ(out[2], "N G65 P9811 Y0. S2.");
    // The shift is an increment on the measuring axis, here Y, by the setpoint of 0.5. G90 must
    // follow, or the program would go on in incremental positioning.
    EXPECT_EQ(out[4], "N G91 G10 L2 P2 Y0.5");
    EXPECT_EQ(out[5], "N G90");
}

TEST_F(RenishawSurfacePoint, ToleranceConditionsByDirectionAndKind)
{
    // The sense of the touch decides which side is scrap. Probing towards plus, the material lies
    // beyond the surface, so a deviation above 0.2 means too much was removed and one below -0.2
    // leaves stock to machine; towards minus the two swap. The variable follows control and axis:
    // on Fanuc #140 for X and #142 for Z, on Haas #10190 or #190 by sub control.
    const struct {
        int axis;
        int direction;
        const wchar_t* control;
        const wchar_t* sub_control;
        const char* scrap;
        const char* remachining;
    } rows[] = {{1, -1, L"fanuc_renishaw", L"", "[#140 LT -0.2]", "[#140 GT 0.2]"},
                {1, 1, L"fanuc_renishaw", L"", "[#140 GT 0.2]", "[#140 LT -0.2]"},
                {1, 1, L"haas_renishaw", L"NGC", "[#10190 GT 0.2]", "[#10190 LT -0.2]"},
                {1, 1, L"haas_renishaw", L"VS_MILL", "[#190 GT 0.2]", "[#190 LT -0.2]"},
                {2, 1, L"milltronics_renishaw", L"", "[P91 GT 0.2]", "[P91 LT -0.2]"},
                {3, -1, L"fanuc_renishaw", L"", "[#142 LT -0.2]", "[#142 GT 0.2]"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scrap);
        // This setting is shared by the whole fixture, so it is set for each row and put back
        // after the loop.
        settings().post.control_sub_name = row.sub_control;
        auto cycle = at(row.axis, row.direction, row.control);
        set(cycle->tool_tolerance_zone_value, 0.2);
        // Without an outcome other than Continue no condition is written, however the zone value
        // is set.
        branch_on(*cycle);
        const lines out = output_of(*cycle);
        ASSERT_GE(out.size(), 6u);
        // The measurement takes four blocks, so the conditions are at 4 and 5, scrap before
        // re-machining, each with its own jump label.
        EXPECT_EQ(out[4], "N IF " + std::string(row.scrap) + " GOTO 1999000");
        EXPECT_EQ(out[5], "N IF " + std::string(row.remachining) + " GOTO 1999001");
    }
    settings().post.control_sub_name = L"";

    // The switched-on custom variable replaces the deviation variable.
    auto custom = at(1, 1);
    set(custom->tool_tolerance_zone_value, 0.2);
    // The name is used as given, so #601 stands where the deviation variable #140 would; the
    // comparison and the limit are unchanged.
    switch_on(custom->custom_if_then_variable, std::wstring(L"#601"));
    branch_on(*custom);
    EXPECT_EQ(output_of(*custom)[4], "N IF [#601 GT 0.2] GOTO 1999000");

    // All outcomes Continue: no branch, even with the zone value switched on.
    auto quiet = at(1, 1);
    // The zone value alone is not enough to cause a branch; the output stays at four blocks.
    switch_on(quiet->tool_tolerance_zone_value, 0.2);
    EXPECT_EQ(output_of(*quiet).size(), 4u);
}

TEST_F(RenishawSurfacePoint, ResultLinesCarryTheVariablesOfTheAxis)
{
    // The setpoint is not stored by the macro but worked out as actual minus deviation. The
    // variables advance with the axis: on Fanuc X uses #135 and #140, Z uses #137 and #142.
    const struct {
        const wchar_t* control;
        int axis;
        const char* setpoint;
        const char* actual;
    } rows[] = {{L"fanuc_renishaw", 1, "[#135-#140]", "#135"},
                {L"fanuc_renishaw", 3, "[#137-#142]", "#137"},
                {L"okuma_renishaw", 2, "[VS76-VS81]", "VS76"},
                {L"milltronics_renishaw", 1, "[P85-P90]", "P85"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.actual);
        auto cycle = at(row.axis, 1, row.control);
        cycle->set_measurement_result_enabled(L"coordinate_setpoint", true);
        cycle->set_measurement_result_enabled(L"coordinate_actual", true);
        cycle->set_measurement_result_enabled(L"probe_error", true);
        const lines out = output_of(*cycle);
        // Four blocks of the measurement and one for each of the three results switched on.
        ASSERT_GE(out.size(), 7u);
        // The outputs are bound while the blocks are written, so they are read after output_of().
        EXPECT_EQ(cycle->measurement_results[0]->output, utility::to_wstring(row.setpoint, CP_UTF8));
        EXPECT_EQ(cycle->measurement_results[1]->output, utility::to_wstring(row.actual, CP_UTF8));
    }
    auto fanuc = at(1, 1);
    fanuc->set_measurement_result_enabled(L"probe_error", true);
    // Result blocks come after the moves, so the single one switched on is the last line. Its left
    // side is the value the result holds without any input.
    EXPECT_EQ(output_of(*fanuc).back(), "N -1 = #149 (PROBE ERROR FLAG)");
}

}  // namespace renishaw_surface_point_test
