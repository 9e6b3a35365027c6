/*
 * Checks the rectangle cycle, which measures width and height in two calls, and the five-point
 * one, which does it in a single call. RectangleFixture serves both: it picks the same rectangle
 * for every test, so the expected numbers agree between them. The fixture's update fills the
 * parameters from the geometry, and tests then switch options on and compare lists, moves or NC
 * lines. Control settings are changed through settings() before the text is made, since the output
 * depends on them.
 */
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"


#include "probing/geometry/rectangle.h"
#include "probing/output/toolpath.h"
#include "utility/format.h"
#include "probing/extensions/renishaw/cycles/measure_5_point_rectangle.h"
#include "probing/extensions/renishaw/cycles/measure_rectangle.h"

namespace renishaw_rectangle_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_5_point_rectangle;
using probing::third_party::renishaw::cycles::measure_rectangle;

// Follows the cycle's own result ids in both cycles, in this order.
const std::vector<int> f2f_results = {56, 61, 57, 62, 58, 63, 59, 64, 60, 65, 66, 67, 68, 69};

// The seven rows that open the list of both cycles. Inside and outside differ in the help names,
// which are built from the side and the key. Whether the safety distance is optional is passed in,
// because the two cycles differ on it.
std::vector<std::wstring> rectangle_rows(bool outside, bool optional_safety)
{
    const std::wstring side = outside ? L"outside" : L"inside";
    const auto row = [&](const std::wstring& key, const std::wstring& text) {
        return key + L"|IDB_TCH_O9812_" + side + L"_" + key + L"|O9812-" + side + L"-" + text + L"|me";
    };
    return {row(L"x_axis", L"x-axis"), row(L"y_axis", L"y-axis"), row(L"width", L"width"), row(L"height", L"height"),
            meas_height_row, safety_row(optional_safety), clearance_row};
}

// The state is handed to every row, so one function serves the datum list (o-a) and the inspection
// list (o-). The zone value exists for inspection only and has to sit between the zone and the
// centre tolerance, as the lists are compared in order.
std::vector<std::wstring> size_tolerances(const std::wstring& state, bool with_zone_value)
{
    std::vector<std::wstring> rows = {dimension_row(L"width_tolerance", state),
                                      upper_row(L"width_upper_tolerance", state),
                                      dimension_row(L"height_tolerance", state),
                                      upper_row(L"height_upper_tolerance", state), feedback_row(state),
                                      zone_row(state)};
    if (with_zone_value)
        rows.push_back(zone_value_row);
    return rows + std::vector<std::wstring>{center_row(state), tool_offset_row(state)};
}

// Templated on the cycle so that both test suites share the picked geometry. The aliases below
// give each one the suite name that TEST_F needs.
template <class Cycle>
class RectangleFixture : public RenishawCycleFixture {
protected:
    // The cycle on a rectangle of 40 by 20 about (10, 5) at the height -3 (Zm -6 with the
    // probe radius 3), clearance 12, safety distance 5 (switched off where it can be).
    std::shared_ptr<Cycle> on_rectangle(const std::wstring& key, const std::wstring& control = L"fanuc_renishaw")
    {
        // The heights set here are only a starting point: the clearance stands 15 above the
        // measuring height, and the update keeps that distance, turning 10 over -5 into 12 over
        // -3.
        auto cycle = make<Cycle>(key, control);
        set(cycle->clearance_height, 10.0);
        set(cycle->meas_height, -5.0);
        auto rectangle = std::make_shared<probing::geometry::rectangle>();
        rectangle->center.actual = {10.0, 5.0, -3.0};
        rectangle->width_actual = 40.0;
        rectangle->height_actual = 20.0;
        // The geometry has to be attached before the update, which copies its centre and sizes
        // into the parameters.
        cycle->set_geometry(rectangle);
        cycle->on_geometry_updated(true);
        set(cycle->safety_distance, 5.0);
        // The inspection cycles have no work offset, hence no S word in their calls.
        if (cycle->work_offset)
            set(cycle->work_offset, 1);
        return cycle;
    }
};

using RenishawRectangle = RectangleFixture<measure_rectangle>;
using RenishawFivePointRectangle = RectangleFixture<measure_5_point_rectangle>;

// The four keys share their results and differ in lists and sections. The safety distance can be
// switched off for an inside rectangle only.
TEST_F(RenishawRectangle, ListsResultsAndSectionsByCategoryAndVariant)
{
    // Twenty ids of the cycle's own, compared together with the shared ones in their exact order.
    const std::vector<int> results = {3, 6, 22, 25, 4, 7, 23, 26, 5, 8, 24, 27, 48, 49, 50, 51, 52, 53, 54, 55};
    for (const bool outside : {false, true}) {
        const std::wstring stem = std::wstring(L"renishaw_rectangle_") + (outside ? L"outside" : L"inside");
        const auto first = rectangle_rows(outside, !outside) + std::vector<std::wstring>{overtravel_row, print_row};
        const struct {
            std::wstring key;
            std::vector<std::wstring> list;
            bool tool_list;
        } rows[] = {
            {stem + L"_datum",
             first + std::vector<std::wstring>{work_offset_row, setpoint_x_row, setpoint_y_row, mode_row} +
                 size_tolerances(L"o-a", false) + f2f_rows,
             false},
            {stem + L"_inspection",
             first + size_tolerances(L"o-", true) + std::vector<std::wstring>{mode_row, L"custom_tool_number|||o-a"} +
                 f2f_rows,
             true},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(utility::to_utf8(row.key));
            auto cycle = make<measure_rectangle>(row.key);
            ASSERT_TRUE(cycle);
            EXPECT_EQ(list_of(*cycle), row.list);
            EXPECT_EQ(result_ids(*cycle), results + f2f_results);
            // Only inspection offers the tool list, in line with its custom tool number.
            EXPECT_EQ(cycle->tool_list_shown, row.tool_list);
            EXPECT_FALSE(cycle->validation_shown);
            EXPECT_TRUE(cycle->results_shown);
            // A new cycle has every result switched off, so no result lines are written until one
            // is chosen.
            for (const auto& result : cycle->measurement_results)
                EXPECT_FALSE(result->enabled);
            EXPECT_EQ(cycle->find_measurement_result(L"height_probe_error")->label, L"Height probe error flag");
        }
    }
}

// Sizes and position picked from the geometry become parameters, and edits go back without
// touching the picked values: the geometry keeps the change apart from the size itself.
TEST_F(RenishawRectangle, ThePickedRectangleAndTheEditsShareItsValues)
{
    auto cycle = on_rectangle(L"renishaw_rectangle_inside_datum");
    EXPECT_EQ(cycle->x_axis->value, variant(10.0));
    EXPECT_EQ(cycle->y_axis->value, variant(5.0));
    EXPECT_EQ(cycle->width->value, variant(40.0));
    EXPECT_EQ(cycle->height->value, variant(20.0));
    EXPECT_EQ(cycle->meas_height->value, variant(-3.0));
    EXPECT_EQ(cycle->clearance_height->value, variant(12.0));
    const auto rectangle = probing::geometry::as_rectangle(cycle->geometry());
    set(cycle->height, 24.0);
    cycle->on_parameter_input(46, L"height");
    set(cycle->x_axis, 11.0);
    cycle->on_parameter_input(30, L"x_axis");
    // Stored as the difference from the pick: 24 - 20 = 4. The width below gives 38 - 40 = -2 in
    // the same way.
    EXPECT_DOUBLE_EQ(rectangle->height_relative, 4.0);
    EXPECT_DOUBLE_EQ(rectangle->center.x(), 11.0);
    set(cycle->width, 38.0);
    set(cycle->meas_height, -4.0);
    // Width and measuring height were set without on_parameter_input, so they reach the rectangle
    // only now.
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(rectangle->width_relative, -2.0);
    EXPECT_DOUBLE_EQ(rectangle->center.z(), -4.0);
}

TEST_F(RenishawRectangle, ToolpathTouchesTheSidesInTheirOrder)
{
    const struct {
        const wchar_t* key;
        bool safety_on;
        double approach;
        bool down_at_centre;
    } rows[] = {
        {L"renishaw_rectangle_inside_inspection", false, 1.5 * 3.0, true},
        {L"renishaw_rectangle_inside_inspection", true, 8.0, false},
        {L"renishaw_rectangle_outside_datum", true, 8.0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.safety_on));
        auto cycle = on_rectangle(row.key);
        cycle->safety_distance->enabled = row.safety_on;
        // Works as a test for the side because, in this cycle, only the inside keys have an
        // optional safety distance. It would not hold for the five-point cycle, where it is
        // optional on both sides.
        const bool outside = !cycle->safety_distance->optional;
        expect_moves_of(*cycle, [&](toolpath& t) {
            // The touches go in the order 2, 0, 3, 1, which the moves must match. The 15 is the
            // clearance 12 plus the probe radius 3.
            return t.measure_rectangle({10, 5, -3}, {2, 0, 3, 1}, 40, 20,
                row.approach, 15, row.down_at_centre,
                outside);
        });
    }
    // Clearance and measuring height are both -3 here, which leaves nothing to retract to, so no
    // toolpath may be made.
    auto flat = on_rectangle(L"renishaw_rectangle_outside_datum");
    set(flat->clearance_height, -3.0);
    expect_no_toolpath(*flat);
}

// The first call measures along X, the probe moves to the centre found there, and the second call
// measures along Y. Without the move between, the second call would start from the nominal centre
// of the first position line.
TEST_F(RenishawRectangle, TwoCallsWithTheMoveToTheFoundCentreBetween)
{
    const std::string position = "N G65 P9810 X10. Y5. Z12. F2000.";
    const std::string retract = "N G65 P9810 Z12.";
    // Z-6 is the height -3 less the radius 3. With an empty version R includes the radius (5 + 3 =
    // 8); with 2021 it is the bare 5, negative for an inside rectangle. With the safety distance
    // off, the descent is a line of its own and the calls lose both Z and R.
    const struct {
        const wchar_t* key;
        bool safety_on;
        const wchar_t* version;
        lines expected;
    } rows[] = {
        {L"renishaw_rectangle_outside_datum", true, L"",
         {position, "N G65 P9812 X40. Z-6. R8. S1.", "N G65 P9810 X#135", "N G65 P9812 Y20. Z-6. R8. S1.", retract}},
        {L"renishaw_rectangle_inside_datum", false, L"",
         {position, "N G65 P9810 Z-6.", "N G65 P9812 X40. S1.", "N G65 P9810 X#135", "N G65 P9812 Y20. S1.", retract}},
        {L"renishaw_rectangle_inside_inspection", true, L"2021",
         {position, "N G65 P9812 X40. Z-6. R-5.", "N G65 P9810 X#135", "N G65 P9812 Y20. Z-6. R-5.", retract}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        settings().post.control_version = row.version;
        auto cycle = on_rectangle(row.key);
        cycle->safety_distance->enabled = row.safety_on;
        EXPECT_EQ(output_of(*cycle), row.expected);
    }
}

// H and U come from the call's own side, 0.1 and 0.3 for the width, 0.2 and 0.4 for the height.
// The centre tolerance M, tool word T and print word W are repeated in both. The custom tool text
// takes the place of the offset number 7.
TEST_F(RenishawRectangle, EachCallHasItsOwnTolerancesAndTheSharedWords)
{
    auto cycle = on_rectangle(L"renishaw_rectangle_outside_inspection");
    switch_on(cycle->width_tolerance, 0.1);
    switch_on(cycle->width_upper_tolerance, 0.3);
    switch_on(cycle->height_tolerance, 0.2);
    switch_on(cycle->height_upper_tolerance, 0.4);
    switch_on(cycle->center_tolerance, 0.5);
    switch_on(cycle->custom_tool_number, std::wstring(L"T#520"));
    switch_on(cycle->tool_adjust_offset_number, 7);
    set(cycle->print_data, 2);
    const lines out = output_of(*cycle);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[1], "N G65 P9812 X40. Z-6. R8. H0.1 M0.5 T#520 U0.3 W2.");
    EXPECT_EQ(out[3], "N G65 P9812 Y20. Z-6. R8. H0.2 M0.5 T#520 U0.4 W2.");
}

// A turn by 90 degrees takes the centre (10, 5) to (-5, 10) and lays the width along Y, so the
// first call has Y40, the move between goes to Y#136 and the second call has X20. A half turn
// leaves the width on X and the words as they were.
TEST_F(RenishawRectangle, QuarterTurnsSwapTheWordsAndOthersAreRefused)
{
    auto turned = on_rectangle(L"renishaw_rectangle_outside_datum");
    turned->tool_plane_rotation = 90.0;
    EXPECT_TRUE(turned->on_prepare_output());
    EXPECT_NEAR(turned->x_axis->value.to_double(), -5.0, 1e-9);
    EXPECT_NEAR(turned->y_axis->value.to_double(), 10.0, 1e-9);
    EXPECT_EQ(output_of(*turned), (lines{"N G65 P9810 X-5. Y10. Z12. F2000.", "N G65 P9812 Y40. Z-6. R8. S1.",
                                         "N G65 P9810 Y#136", "N G65 P9812 X20. Z-6. R8. S1.", "N G65 P9810 Z12."}));

    auto half = on_rectangle(L"renishaw_rectangle_outside_datum");
    half->tool_plane_rotation = 180.0;
    EXPECT_TRUE(half->on_prepare_output());
    EXPECT_EQ(output_of(*half)[1], "N G65 P9812 X40. Z-6. R8. S1.");
    EXPECT_TRUE(win32::message_boxes().empty());

    auto skew = on_rectangle(L"renishaw_rectangle_outside_datum");
    // The offset is there to show up a half-done change: had the plane been applied before the
    // refusal, X would no longer be 10.
    skew->tool_plane_offset = utility::vector_3d(1.0, 0.0, 0.0);
    skew->tool_plane_rotation = 30.0;
    // The reason is left in frame_refusal for the caller and no box is shown, so a caller that
    // ignores the false return gets no other sign.
    EXPECT_FALSE(skew->on_prepare_output());
    EXPECT_EQ(skew->x_axis->value, variant(10.0));  // refused before anything moves
    EXPECT_EQ(skew->frame_refusal, L"the plane's turn of 30 degrees takes its sides off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());
}

// The variable holding the found centre depends on the control, and on one of them on the dialect
// as well: #10185 for NGC but #185 for VS_MILL. The call syntax changes with it, to CALL and PX=
// in the last row.
TEST_F(RenishawRectangle, TheMoveBetweenTheCallsByControl)
{
    const struct {
        const wchar_t* control;
        const wchar_t* dialect;
        const char* move;
    } rows[] = {{L"haas_renishaw", L"NGC", "N G65 P9810 X#10185"},
                {L"haas_renishaw", L"VS_MILL", "N G65 P9810 X#185"},
                {L"okuma_renishaw", L"", "N CALL O9810 PX=VS75"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.control) + " " + utility::to_utf8(row.dialect));
        // Set anew for every row, also to the empty string, so that a dialect doesn't carry over
        // into the next one.
        settings().post.control_sub_name = row.dialect;
        auto cycle = on_rectangle(L"renishaw_rectangle_outside_inspection", row.control);
        const lines out = output_of(*cycle);
        ASSERT_EQ(out.size(), 5u);
        EXPECT_EQ(out[2], row.move);
    }
}

// Both calls leave their size in #138. The width has to be copied to #500 before the second call
// overwrites it with the height; a copy at the end would give the height twice.
TEST_F(RenishawRectangle, WidthResultsAreCopiedBeforeTheSecondCall)
{
    auto cycle = on_rectangle(L"renishaw_rectangle_outside_datum");
    for (const auto& [key, variable] : {std::pair{L"width_actual", L"#500"}, std::pair{L"height_actual", L"#501"},
                                        std::pair{L"center_x_actual", L"#502"}}) {
        cycle->set_measurement_result_enabled(key, true);
        cycle->find_measurement_result(key)->value = std::wstring(variable);
    }
    // The other two copies wait until after the retract. They come out with the centre before the
    // height, although the loop switched the height on first.
    EXPECT_EQ(output_of(*cycle),
              (lines{"N G65 P9810 X10. Y5. Z12. F2000.", "N G65 P9812 X40. Z-6. R8. S1.", "N #500 = #138 (ACTUAL: WIDTH)",
                     "N G65 P9810 X#135", "N G65 P9812 Y20. Z-6. R8. S1.", "N G65 P9810 Z12.",
                     "N #502 = #135 (ACTUAL: CENTER X-AXIS)", "N #501 = #138 (ACTUAL: HEIGHT)"}));
}

TEST_F(RenishawRectangle, DatumShiftByTheSetpointsSwitchedOn)
{
    // A setpoint of 0 leaves the controller an empty list, for which the fanuc writes nothing.
    auto cycle = on_rectangle(L"renishaw_rectangle_outside_datum");
    // Switched on but zero: the output keeps to the five lines of the measurement.
    switch_on(cycle->datum_setpoint_x, 0.0);
    EXPECT_EQ(output_of(*cycle).size(), 5u);
    switch_on(cycle->datum_setpoint_y, 3.0);
    const lines out = output_of(*cycle);
    ASSERT_EQ(out.size(), 7u);
    // X is still switched on at 0 and is left out of the shift, so only Y moves. G90 follows to
    // end the incremental mode.
    EXPECT_EQ(out[5], "N G91 G10 L2 P1 Y3.");
    EXPECT_EQ(out[6], "N G90");
}

// Here the safety distance is optional for both sides, and the tool list isn't shown even for
// inspection.
TEST_F(RenishawFivePointRectangle, ListsResultsAndHelpKeys)
{
    // Ten ids of this cycle's own, which include the angle result that the two-call cycle lacks.
    const std::vector<int> results = {3, 6, 29, 4, 7, 5, 8, 42, 46, 47};
    for (const bool outside : {false, true}) {
        const std::wstring stem = std::wstring(L"renishaw_rectangle_5_point_") + (outside ? L"outside" : L"inside");
        const auto first = rectangle_rows(outside, true) +
                           std::vector<std::wstring>{L"measuring_face|||me", L"position_p2_p4|||o-",
                                                     L"position_p1_p3|||o-", L"position_p4_p5|||o-", overtravel_row,
                                                     print_row, angle_tolerance_row(L"o-")};
        // The lengths add up from the parts: 14 opening rows, then 6 for datum or 4 for
        // inspection, then the ten feature-to-feature rows, making 30 and 28.
        const struct {
            std::wstring key;
            std::vector<std::wstring> list;
            std::size_t length;
        } rows[] = {
            {stem + L"_datum",
             first + std::vector<std::wstring>{work_offset_row, setpoint_x_row, setpoint_y_row, mode_row,
                                               upper_row(L"upper_tolerance", L"o-a"), center_row(L"o-a")} +
                 f2f_rows,
             30},
            {stem + L"_inspection",
             first + std::vector<std::wstring>{upper_row(L"upper_tolerance", L"o-"), center_row(L"o-"), mode_row,
                                               L"custom_tool_number|||o-a"} +
                 f2f_rows,
             28},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(utility::to_utf8(row.key));
            auto cycle = make<measure_5_point_rectangle>(row.key);
            ASSERT_TRUE(cycle);
            EXPECT_EQ(list_of(*cycle), row.list);
            EXPECT_EQ(cycle->parameters.size(), row.length);
            EXPECT_EQ(result_ids(*cycle), results + f2f_results);
            EXPECT_EQ(cycle->find_measurement_result(L"angle_actual")->label, L"Component Angle");
            EXPECT_FALSE(cycle->tool_list_shown);
            EXPECT_FALSE(cycle->validation_shown);
            // Of the three positions only p4_p5 is kept as a default; the other two start afresh
            // with each new cycle.
            EXPECT_FALSE(cycle->position_p2_p4->saved_as_default);
            EXPECT_FALSE(cycle->position_p1_p3->saved_as_default);
            EXPECT_TRUE(cycle->position_p4_p5->saved_as_default);
            for (const auto& result : cycle->measurement_results)
                EXPECT_FALSE(result->enabled);
        }
    }
}

// The faces 11 to 14 map to the codes 0 to 3. An outside rectangle approaches from 8 whether the
// safety distance is on or not, while an inside one falls back to 4.5 when it is off.
TEST_F(RenishawFivePointRectangle, ToolpathByFaceAndPositionSwitches)
{
    const struct {
        const wchar_t* key;
        int face;
        int code;
        bool h_on, v_on, t_on, safety_on;
        double approach;
    } rows[] = {
        {L"renishaw_rectangle_5_point_outside_datum", 14, 3, false, false, false, false, 8.0},
        {L"renishaw_rectangle_5_point_outside_datum", 11, 0, false, true, false, false, 8.0},
        {L"renishaw_rectangle_5_point_outside_inspection", 12, 1, true, false, true, false, 8.0},
        {L"renishaw_rectangle_5_point_inside_datum", 13, 2, false, false, true, false, 4.5},
        {L"renishaw_rectangle_5_point_inside_datum", 14, 3, true, true, true, true, 8.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.face));
        auto cycle = on_rectangle(row.key);
        set(cycle->measuring_face, row.face);
        set(cycle->position_p2_p4, 6.0);
        set(cycle->position_p1_p3, 4.0);
        set(cycle->position_p4_p5, 8.0);
        // The three values are set in every row and only the switches vary, so the moves must
        // follow the switch and not a value that happens to be there.
        cycle->position_p2_p4->enabled = row.h_on;
        cycle->position_p1_p3->enabled = row.v_on;
        cycle->position_p4_p5->enabled = row.t_on;
        cycle->safety_distance->enabled = row.safety_on;
        const bool inside = std::wstring(row.key).find(L"inside") != std::wstring::npos;
        // The last two flags depend on the side alone: switching on the safety distance of an
        // inside rectangle changes its approach and nothing else.
        expect_moves_of(*cycle, [&](toolpath& t) {
            return t.measure_rectangle_5_point(
                {10, 5, -3}, {0, 1, 2, 3}, 40, 20, row.code, 6, 4, 8, row.h_on,
                row.v_on, row.t_on, row.approach, 15, inside, !inside);
        });
    }
    auto flat = on_rectangle(L"renishaw_rectangle_5_point_outside_datum");
    set(flat->clearance_height, -3.0);
    expect_no_toolpath(*flat);
}

// A single call carries both sizes, D for the width and E for the height, with the measuring face
// in A. Outside, the call has the Z word; inside with the safety distance off, the descent comes
// first and Z is left out.
TEST_F(RenishawFivePointRectangle, OneCallWithSizesFaceAndPositions)
{
    const std::string position = "N G65 P9810 X10. Y5. Z12. F2000.";
    const std::string retract = "N G65 P9810 Z12.";
    auto outside = on_rectangle(L"renishaw_rectangle_5_point_outside_datum");
    EXPECT_EQ(output_of(*outside), (lines{position, "N G65 P9817 D40. E20. Z-6. A14. S1.", retract}));
    auto inside = on_rectangle(L"renishaw_rectangle_5_point_inside_datum");
    EXPECT_EQ(output_of(*inside), (lines{position, "N G65 P9810 Z-6.", "N G65 P9817 D40. E20. A14. S1.", retract}));

    auto all = on_rectangle(L"renishaw_rectangle_5_point_outside_inspection");
    all->safety_distance->enabled = true;
    set(all->measuring_face, 12);
    // The options are switched on in a mixed order on purpose of the comparison: the words after A
    // must still come out from B to W in alphabetical order.
    switch_on(all->angle_tolerance, 1.5);
    switch_on(all->position_p2_p4, 6.0);
    switch_on(all->center_tolerance, 0.2);
    switch_on(all->probe_overtravel, 3.0);
    switch_on(all->position_p4_p5, 8.0);
    switch_on(all->upper_tolerance, 0.3);
    switch_on(all->position_p1_p3, 4.0);
    switch_on(all->custom_tool_number, std::wstring(L"T#520"));  // only for the feature-to-feature call
    set(all->print_data, 1);
    // T8. is the position p4_p5, not a tool, which is why the custom tool text must not appear in
    // this call. H and V are the other two positions, 6 and 4.
    EXPECT_EQ(output_of(*all)[1], "N G65 P9817 D40. E20. Z-6. A12. B1.5 H6. M0.2 Q3. R8. T8. U0.3 V4. W1.");
    // Changed after the cycle was made and still effective, so the version is read when the text
    // is written. R drops from 8 to 5, the distance without the radius.
    settings().post.control_version = L"2018";
    EXPECT_EQ(output_of(*all)[1], "N G65 P9817 D40. E20. Z-6. A12. B1.5 H6. M0.2 Q3. R5. T8. U0.3 V4. W1.");
}

// One call has fixed words for width and height, so the quarter turns the two-call cycle accepts
// by swapping X and Y are refused here. They get a message of their own, different from the one
// for a turn that leaves the axes altogether.
TEST_F(RenishawFivePointRectangle, OnlyHalfTurnsOfTheOutputPlaneAreTaken)
{
    for (const double rotation : {90.0, 270.0, -90.0, 30.0}) {
        SCOPED_TRACE(rotation);
        win32::clear_message_boxes();
        auto cycle = on_rectangle(L"renishaw_rectangle_5_point_outside_datum");
        cycle->tool_plane_rotation = rotation;
        EXPECT_FALSE(cycle->on_prepare_output());
        EXPECT_EQ(cycle->frame_refusal,
                  utility::format(rotation == 30.0 ? L"the plane's turn of %g degrees takes its sides off the machine's axes"
                                                   : L"the plane's turn of %g degrees takes its width off the machine's X axis",
                                  rotation));
        EXPECT_TRUE(win32::message_boxes().empty());
    }
    win32::clear_message_boxes();
    auto half = on_rectangle(L"renishaw_rectangle_5_point_outside_datum");
    half->tool_plane_rotation = 180.0;
    EXPECT_TRUE(half->on_prepare_output());
    // A half turn only changes the signs of the centre, from (10, 5) to (-10, -5).
    EXPECT_NEAR(half->x_axis->value.to_double(), -10.0, 1e-9);
    EXPECT_NEAR(half->y_axis->value.to_double(), -5.0, 1e-9);
    EXPECT_TRUE(win32::message_boxes().empty());
}

// The mode decides which number of the selected tool is used: 10 takes the length offset 7, 8 the
// diameter offset 12. It is read at the moment of selection, so after a change of mode the tool
// has to be selected again.
TEST_F(RenishawFivePointRectangle, TheToolListFeedsOnlyTheFeatureToFeatureOffset)
{
    auto cycle = on_rectangle(L"renishaw_rectangle_5_point_outside_inspection");
    cycle->tool_list_tool.diameter_offset_number = 12;
    cycle->tool_list_tool.length_offset_number = 7;
    set(cycle->feature_to_feature_mode, 10);
    cycle->on_tool_list_tool_selected(0);
    EXPECT_EQ(cycle->f2f_tolerances[5]->value, variant(7));
    set(cycle->feature_to_feature_mode, 8);
    cycle->on_tool_list_tool_selected(0);
    EXPECT_EQ(cycle->f2f_tolerances[5]->value, variant(12));
}

}  // namespace renishaw_rectangle_test
