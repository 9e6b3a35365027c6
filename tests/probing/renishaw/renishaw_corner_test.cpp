/*
 * Checks the inside and outside corner cycles, for datum setting and for inspection, from the
 * parameter list to the posted call. A picked corner gives the position, a corner number from 1 to
 * 4 and the two spacings; edits of these values move the edges of the picked geometry in turn. The
 * corner number then decides on which side the probe starts and in which directions it touches.
 * Turning the output plane renumbers the corner and can swap the spacings before posting. Heights
 * have to be set before the geometry is applied, because the clearance follows the change in
 * measuring height.
 */
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"


#include "probing/geometry/corner.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycles/measure_corner.h"

namespace renishaw_corner_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_corner;
using corner_ptr = std::shared_ptr<measure_corner>;

// A corner at (10, 5, -3) whose X edge ends at (ex, 5) and whose Y edge ends at (10, ey).
std::shared_ptr<probing::geometry::corner> picked_corner(double ex, double ey)
{
    // Both edges begin at the corner and differ in their far end. The direction to that far end is
    // what later decides the corner number.
    const auto edge = [](double x, double y) {
        probing::geometry::point a, b;
        a.actual = {10, 5, -3};
        b.actual = {x, y, -3};
        return probing::geometry::line(a, b);
    };
    auto corner = std::make_shared<probing::geometry::corner>();
    corner->intersection.actual = {10, 5, -3};
    corner->line_1 = edge(ex, 5);
    corner->line_2 = edge(10, ey);
    return corner;
}

// Gives the ten rows that the datum and inspection lists have in common. The outside variant uses
// O9816 and the inside one O9815 in both the picture name and the help text. For example, x_axis
// outside becomes "x_axis|IDB_TCH_O9816_outside_x_axis|O9816-outside-x-axis|me".
std::vector<std::wstring> first_rows(bool outside)
{
    const std::wstring program = outside ? L"O9816" : L"O9815";
    const std::wstring side = outside ? L"outside" : L"inside";
    const auto row = [&](const std::wstring& key, const std::wstring& what, const std::wstring& text,
                         const std::wstring& state) {
        return key + L"|IDB_TCH_" + program + L"_" + side + L"_" + what + L"|" + program + L"-" + side + L"-" + text +
               L"|" + state;
    };
    return {row(L"x_axis", L"x_axis", L"x-axis", L"me"),
            row(L"y_axis", L"y_axis", L"y-axis", L"me"),
            row(L"x_axis_offset", L"spacing_x_axis_i", L"spacing-x-axis-i", L"oe"),
            row(L"y_axis_offset", L"spacing_y_axis_j", L"spacing-y-axis-j", L"oe"),
            row(L"corner", L"corner", L"corner", L"me"),
            meas_height_row,
            safety_row(false),
            clearance_row,
            overtravel_row,
            print_row};
}

class RenishawCorner : public RenishawCycleFixture {
protected:
    // The cycle on the lower left corner at (10, 5), spacings I 30 and J 20, height -3 (Zm -6),
    // clearance 12, safety distance 5.
    corner_ptr on_corner(const std::wstring& key, const std::wstring& control = L"fanuc_renishaw")
    {
        auto cycle = make<measure_corner>(key, control);
        set(cycle->clearance_height, 10.0);
        set(cycle->meas_height, -5.0);
        // Applied after the heights: the pick raises the height from -5 to -3 and the clearance
        // follows by the same 2, from 10 to 12. The edges to (40, 5) and (10, 25) give corner 1
        // with spacings 30 and 20.
        cycle->set_geometry(picked_corner(40, 25));
        cycle->on_geometry_updated(true);
        set(cycle->safety_distance, 5.0);
        // The work offset belongs to the datum variants; on an inspection cycle the pointer is
        // null and must not be set.
        if (cycle->work_offset)
            set(cycle->work_offset, 1);
        return cycle;
    }
};

TEST_F(RenishawCorner, ListsAndResultsByCategory)
{
    // One fixed order of result ids holds for all four variants, so changing it for one of them
    // fails here.
    const std::vector<int> results = {10, 13, 9,  12, 11, 14, 33, 34, 35, 36, 37, 38, 42, 46, 47, 56, 61,
                                      57, 62, 58, 63, 59, 64, 60, 65, 66, 67, 68, 69};
    for (const bool outside : {false, true}) {
        const std::wstring stem = std::wstring(L"renishaw_corner_") + (outside ? L"outside" : L"inside");
        // The datum list adds the work offset and two setpoints and puts the mode before the
        // tolerances. The inspection list has the mode after them. Both end with the same
        // feature-to-feature rows.
        const struct {
            std::wstring key;
            std::vector<std::wstring> list;
        } rows[] = {
            {stem + L"_datum", first_rows(outside) +
                                   std::vector<std::wstring>{work_offset_row, setpoint_x_row, setpoint_y_row, mode_row,
                                                             upper_row(L"upper_tolerance", L"o-a"),
                                                             angle_tolerance_row(L"o-a"), center_row(L"o-a")} +
                                   f2f_rows},
            {stem + L"_inspection",
             first_rows(outside) +
                 std::vector<std::wstring>{upper_row(L"upper_tolerance", L"o-"), angle_tolerance_row(L"o-"),
                                           center_row(L"o-"), mode_row} +
                 f2f_rows},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(utility::to_utf8(row.key));
            auto cycle = make<measure_corner>(row.key);
            ASSERT_TRUE(cycle);
            EXPECT_EQ(list_of(*cycle), row.list);
            EXPECT_EQ(result_ids(*cycle), results);
            EXPECT_EQ(cycle->find_measurement_result(L"x_axis_surface_angle_deviation")->label,
                      L"Deviation: X surface angle");
            // Results are listed but start switched off.
            for (const auto& result : cycle->measurement_results)
                EXPECT_FALSE(result->enabled);
            // Building again gives the same lists.
            cycle->build_parameters(cycle->cnc_definition(), nullptr, 0);
            EXPECT_EQ(list_of(*cycle), row.list);
            EXPECT_EQ(result_ids(*cycle), results);
        }
    }
}

TEST_F(RenishawCorner, ThePickGivesTheCornerNumberAndTheSpacings)
{
    // The sides of the far ends choose the corner: right and up is 1, left and up 2, left and down
    // 3, right and down 4. Spacings are lengths without sign, so an X edge ending at -20 gives
    // |-20 - 10| = 30. When both edges have no length, neither counts as right or up, which gives
    // corner 3 with spacings of 0.
    const struct {
        double ex, ey;
        int corner;
        double i, j;
    } rows[] = {{40, 25, 1, 30, 20}, {-20, 25, 2, 30, 20}, {-20, -15, 3, 30, 20}, {40, -15, 4, 30, 20},
                {10, 5, 3, 0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.ex) + " " + std::to_string(row.ey));
        auto cycle = make<measure_corner>(L"renishaw_corner_outside_datum");
        set(cycle->clearance_height, 10.0);
        set(cycle->meas_height, -5.0);
        cycle->set_geometry(picked_corner(row.ex, row.ey));
        cycle->on_geometry_updated(true);
        EXPECT_EQ(cycle->corner->value, variant(row.corner));
        EXPECT_EQ(cycle->x_axis_offset->value, variant(row.i));
        EXPECT_EQ(cycle->y_axis_offset->value, variant(row.j));
        EXPECT_EQ(cycle->x_axis->value, variant(10.0));
        EXPECT_EQ(cycle->clearance_height->value, variant(12.0));
    }

    // A refresh keeps an edited corner and spacing.
    auto cycle = on_corner(L"renishaw_corner_outside_datum");
    set(cycle->corner, 2);
    set(cycle->x_axis_offset, 12.0);
    // With false the update is a refresh, so the values typed above win over those the edges would
    // give; true would read the pick again.
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->corner->value, variant(2));
    EXPECT_EQ(cycle->x_axis_offset->value, variant(12.0));

    // The edges follow the corner's signs, switched on or not.
    const auto corner = probing::geometry::as_corner(cycle->geometry());
    // A switched-off spacing still shapes the geometry. Corner 2 has its X edge to the left, so it
    // ends at 10 - 12 = -2, and its Y edge goes up to 5 + 20 = 25.
    cycle->x_axis_offset->enabled = false;
    cycle->on_parameter_input(38, L"corner");
    EXPECT_DOUBLE_EQ(corner->edge_x(), -2.0);
    EXPECT_DOUBLE_EQ(corner->edge_y(), 25.0);
    set(cycle->y_axis, 7.0);
    // The edge moves with the corner: Y goes to 7 and the edge end to 7 + 20 = 27, so the spacing
    // stays 20.
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(corner->y(), 7.0);
    EXPECT_DOUBLE_EQ(corner->edge_y(), 27.0);
}

TEST_F(RenishawCorner, ToolpathByCornerAndSecondTouches)
{
    const struct {
        const wchar_t* key;
        int corner;
        double a, b;
        bool i_on, j_on;
    } rows[] = {
        {L"renishaw_corner_outside_datum", 1, 90, 0, true, true},
        {L"renishaw_corner_outside_datum", 2, 90, 180, false, true},
        {L"renishaw_corner_inside_inspection", 3, -90, 180, true, false},
        {L"renishaw_corner_inside_inspection", 4, -90, 0, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.corner));
        auto cycle = on_corner(row.key);
        set(cycle->corner, row.corner);
        cycle->x_axis_offset->enabled = row.i_on;
        cycle->y_axis_offset->enabled = row.j_on;
        // The variant is read from the key, so a row cannot carry a flag that disagrees with its
        // cycle.
        const bool inside = std::wstring(row.key).find(L"inside") != std::wstring::npos;
        expect_moves_of(*cycle, [&](toolpath& t) {
            return t.measure_corner_by_offsets({10, 5, -3}, row.a, row.b, {8, 28},
                {8, 38}, 8, 15, false, inside, false,
                false, row.j_on, row.i_on);
        });
    }
    // A clearance equal to the measuring height of -3 leaves nothing to retract to, and no
    // toolpath is made.
    auto flat = on_corner(L"renishaw_corner_outside_datum");
    set(flat->clearance_height, -3.0);
    expect_no_toolpath(*flat);
}

TEST_F(RenishawCorner, StartPositionByVariantCornerAndVersion)
{
    // Outside, the probe starts away from the edges; inside, it starts between them. For corner 1
    // outside that is 10 - 8 = 2 and 5 - 8 = -3, and inside 10 + 8 = 18 and 5 + 8 = 13. With
    // version 2020 the stand-off is the plain safety distance of 5, giving X5 and Y0. The call
    // keeps X10 Y5 throughout, and S1 appears for the datum variants alone.
    const struct {
        const wchar_t* key;
        int corner;
        const wchar_t* version;
        const char* start;
        const char* call;
    } rows[] = {
        {L"renishaw_corner_outside_datum", 1, L"", "N G65 P9810 X2. Y-3. Z12. F2000.",
         "N G65 P9816 X10. Y5. I30. J20. S1."},
        {L"renishaw_corner_outside_datum", 1, L"2020", "N G65 P9810 X5. Y0. Z12. F2000.",
         "N G65 P9816 X10. Y5. I30. J20. S1."},
        {L"renishaw_corner_inside_datum", 1, L"", "N G65 P9810 X18. Y13. Z12. F2000.",
         "N G65 P9815 X10. Y5. I30. J20. S1."},
        {L"renishaw_corner_inside_inspection", 3, L"", "N G65 P9810 X2. Y-3. Z12. F2000.",
         "N G65 P9815 X10. Y5. I30. J20."},
        {L"renishaw_corner_outside_inspection", 2, L"", "N G65 P9810 X18. Y-3. Z12. F2000.",
         "N G65 P9816 X10. Y5. I30. J20."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.corner));
        // Written for each row, because the settings would otherwise keep the version of the row
        // before.
        settings().post.control_version = row.version;
        auto cycle = on_corner(row.key);
        set(cycle->corner, row.corner);
        // The probe goes down to Z-6, which is 3 below the measuring height of -3, and returns to
        // the clearance of 12.
        EXPECT_EQ(output_of(*cycle), (lines{row.start, "N G65 P9810 Z-6.", row.call, "N G65 P9810 Z12."}));
    }
}

TEST_F(RenishawCorner, WordsBySwitchesInTheirOrder)
{
    auto cycle = on_corner(L"renishaw_corner_outside_datum");
    cycle->x_axis_offset->enabled = false;
    switch_on(cycle->angle_tolerance, 1.5);
    switch_on(cycle->center_tolerance, 0.2);
    switch_on(cycle->probe_overtravel, 3.0);
    switch_on(cycle->upper_tolerance, 0.3);
    set(cycle->print_data, 1);
    // H comes from the angle tolerance, M from the centre tolerance, Q from the overtravel, U from
    // the upper tolerance and W from the print choice. S comes from the work offset and stands
    // between Q and U.
    EXPECT_EQ(output_of(*cycle)[2], "N G65 P9816 X10. Y5. J20. H1.5 M0.2 Q3. S1. U0.3 W1.");
    auto okuma = on_corner(L"renishaw_corner_inside_inspection", L"okuma_renishaw");
    // On okuma the same values go into a CALL with named arguments. There is no work offset word,
    // as this is an inspection cycle.
    EXPECT_EQ(output_of(*okuma)[2], "N CALL O9815 PX=10. PY=5. PI=30. PJ=20.");
}

TEST_F(RenishawCorner, TheOutputPlaneStepsTheCornerAndSwapsTheSpacings)
{
    // The turn is taken to the nearest quarter, and each quarter steps the corner by one: 90 gives
    // 2, 180 gives 3 and -90 wraps round to 4. Odd quarters swap the spacings, 30 and 20 becoming
    // 20 and 30. A turn off the quarters raises a box: 45 keeps corner 1 and 60 is treated as 90.
    const struct {
        double rotation;
        int corner;
        double i, j;
        bool box;
    } rows[] = {{90, 2, 20, 30, false}, {180, 3, 30, 20, false}, {45, 1, 30, 20, true}, {60, 2, 20, 30, true},
                {-90, 4, 20, 30, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rotation);
        win32::clear_message_boxes();
        auto cycle = on_corner(L"renishaw_corner_outside_datum");
        cycle->tool_plane_rotation = row.rotation;
        // The answer is true even when the box appears, so an uneven turn still posts with the
        // rounded corner.
        EXPECT_TRUE(cycle->on_prepare_output());
        EXPECT_EQ(cycle->corner->value, variant(row.corner));
        EXPECT_EQ(cycle->x_axis_offset->value, variant(row.i));
        EXPECT_EQ(cycle->y_axis_offset->value, variant(row.j));
        EXPECT_EQ(win32::message_boxes().size(), row.box ? 1u : 0u);
    }
}

TEST_F(RenishawCorner, NoFeatureToFeatureOptionCheck)
{
    auto cycle = on_corner(L"renishaw_corner_outside_datum");
    set(cycle->feature_to_feature_mode, 3);
    // The diameter cycle refuses id 95 in mode 3, but the corner cycle accepts the request without
    // a box.
    EXPECT_TRUE(cycle->on_parameter_enabled(95, L"f2f_tool_adjust_feedback", true));
    cycle->f2f_tolerances[1]->enabled = true;
    cycle->f2f_angle_tolerance->enabled = true;
    // The input of the mode still clears the tolerances it rules out, here entry 1, and leaves the
    // angle tolerance on.
    cycle->on_parameter_input(90, L"feature_to_feature_mode");
    EXPECT_FALSE(cycle->f2f_tolerances[1]->enabled);
    EXPECT_TRUE(cycle->f2f_angle_tolerance->enabled);
    EXPECT_TRUE(win32::message_boxes().empty());
}

}  // namespace renishaw_corner_test
