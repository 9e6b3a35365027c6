/*
 * Drives the pitch circle cycle through its whole life in GoogleTest: the parameter rows it lists,
 * the pattern it derives from picked geometry, the simulated moves and the NC lines it writes.
 * Most tests get their cycle from on_pattern, which feeds the cycle a known pattern and leaves it
 * with four features, then change one or two parameters and compare the result. The expected
 * numbers therefore all go back to the centre, diameters and heights fixed there. The cycle and
 * the test share the pattern object, so an edit on either side is seen by the other.
 */
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"


#include "probing/geometry/pcd_circles.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycles/measure_pcd.h"

#include <torvane/document.h>

namespace renishaw_pcd_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_pcd;
using pcd_ptr = std::shared_ptr<measure_pcd>;

// A pitch circle of diameter 60 about (50, 30, -3) whose start hole of diameter 10 lies at 0
// degrees; the start hole has a host entity unless `loose`.
std::shared_ptr<probing::geometry::pcd_circles> pattern(bool loose = false)
{
    // Four features on this pattern start at 0 degrees with radius 30, which puts circle 0 at (80,
    // 30) and circle 1 at (50, 60).
    auto pcd = std::make_shared<probing::geometry::pcd_circles>();
    pcd->pitch_circle.center.actual = {50, 30, -3};
    pcd->pitch_circle.diameter_actual = 60;
    pcd->pitch_circle.start_angle_actual = 0;
    pcd->start_circle.diameter_actual = 10;
    // The entity id is the sole difference between a picked and a loose start hole. The cycle
    // fills its parameters and places circles only for the picked one.
    if (!loose)
        pcd->start_circle.entity.cam_id = 5;
    return pcd;
}

// Builds the leading rows of the expected list as key, bitmap name, text and state joined by bars.
// The kind of feature goes into every bitmap name built here, but into just one text, that of the
// feature count. The remaining rows come from the shared header, where the safety row alone
// depends on bore or boss.
std::vector<std::wstring> first_rows(bool boss)
{
    const std::wstring kind = boss ? L"boss" : L"bore";
    const auto row = [&](const std::wstring& key, const std::wstring& what, const std::wstring& text,
                         const std::wstring& state) {
        return key + L"|IDB_TCH_O9819_" + kind + L"_" + what + L"|" + text + L"|" + state;
    };
    return {row(L"x_axis", L"x_axis", L"O9819-x-axis", L"me"),
            row(L"y_axis", L"y_axis", L"O9819-y-axis", L"me"),
            row(L"pcdiameter", L"pcd_diameter", L"O9819-pcd-diameter", L"me"),
            row(L"diameter", L"diameter", L"O9819-diameter", L"me"),
            row(L"angle_1st", L"1st_angle", L"O9819-1st-angle", L"o-"),
            row(L"n_features", L"number_of_bore_boss", L"O9819-number-of-" + kind, L"me"),
            safety_row(!boss),
            meas_height_row,
            clearance_row,
            overtravel_row,
            print_row};
}

// Both list variants hold these four rows as one block, but at different places: after the mode
// row for a datum cycle and before it for an inspection cycle. The lists are compared as vectors,
// so order counts.
const std::vector<std::wstring> four_tolerances = {center_row(L"o-"), angle_tolerance_row(L"o-"),
                                                   dimension_row(L"dimension_tolerance", L"o-"),
                                                   upper_row(L"width_upper_tolerance", L"o-")};

class RenishawPcd : public RenishawCycleFixture {
protected:
    // Creates the cycle directly instead of through make, so build_parameters has to be called
    // here before the rows and results can be read.
    static pcd_ptr datum_pcd(bool boss)
    {
        auto cycle = std::make_shared<measure_pcd>(CycleCategory::datum(), boss);
        cycle->build_parameters(renishaw_controller(L"fanuc_renishaw"), nullptr, 0);
        return cycle;
    }

    // The cycle on four features of the pattern, height -3 (Zm -6), clearance 12, safety
    // distance 5 (switched off for a bore).
    pcd_ptr on_pattern(const std::wstring& key, const std::wstring& control = L"fanuc_renishaw")
    {
        auto cycle = make<measure_pcd>(key, control);
        set(cycle->clearance_height, 10.0);
        set(cycle->meas_height, -5.0);
        // The geometry update replaces the clearance height of 10 set above: the pattern test
        // reads 12 afterwards, and the NC output has Z12. Setting the two heights after this call
        // would change the numbers that the other tests expect.
        cycle->set_geometry(pattern());
        cycle->on_geometry_updated(true);
        set(cycle->n_features, 4);
        // Passes the new feature count on to the pattern, which then holds four circles. Changing
        // the count without this call leaves the circles as they were, which the toolpath test
        // uses to get a mismatch.
        cycle->on_parameters_updated();
        set(cycle->safety_distance, 5.0);
        // The inspection lists have no work offset row, so the pointer is tested before it is
        // used.
        if (cycle->work_offset)
            set(cycle->work_offset, 1);
        return cycle;
    }
};

TEST_F(RenishawPcd, ListsResultsAndTheDefaultOvertravelByUnits)
{
    // One ordered list of result ids serves bore and boss, datum and inspection alike.
    const std::vector<int> results = {3,  6,  18, 15, 28, 4,  7,  19, 16, 29, 5,  8,  20, 17, 30, 42, 44,
                                      21, 46, 47, 56, 61, 57, 62, 58, 63, 59, 64, 60, 65, 66, 67, 68, 69};
    for (const bool boss : {false, true}) {
        const std::wstring stem = std::wstring(L"renishaw_pcd_") + (boss ? L"outside" : L"inside");
        const struct {
            std::wstring key;
            std::vector<std::wstring> list;
            bool tool_list;
        } rows[] = {
            {stem + L"_datum",
             first_rows(boss) + std::vector<std::wstring>{work_offset_row, setpoint_x_row, setpoint_y_row, mode_row} +
                 four_tolerances + f2f_rows,
             false},
            {stem + L"_inspection", first_rows(boss) + four_tolerances + std::vector<std::wstring>{mode_row} + f2f_rows,
             true},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(utility::to_utf8(row.key));
            // The extension offers the inspection cycles; the class builds the datum ones too.
            auto cycle = row.tool_list ? make<measure_pcd>(row.key) : datum_pcd(boss);
            ASSERT_TRUE(cycle);
            EXPECT_EQ(list_of(*cycle), row.list);
            EXPECT_EQ(result_ids(*cycle), results);
            EXPECT_EQ(cycle->tool_list_shown, row.tool_list);
            EXPECT_EQ(cycle->find_measurement_result(L"hole_number")->label, L"Hole number");
            for (const auto& result : cycle->measurement_results)
                EXPECT_FALSE(result->enabled);
        }
    }
    // The default is chosen when the cycle is built, so each unit setting needs a fresh cycle. The
    // value for inches is the rounded 0.16, not 4 / 25.4 = 0.1575.
    EXPECT_EQ(make<measure_pcd>(L"renishaw_pcd_inside_inspection")->probe_overtravel->value, variant(4.0));
    // This setting is global to the host and would leak into later tests. The check that follows
    // is an EXPECT, which carries on after a mismatch, so the flag is still put back.
    host::settings().metric = false;
    EXPECT_EQ(make<measure_pcd>(L"renishaw_pcd_inside_inspection")->probe_overtravel->value, variant(0.16));
    host::settings().metric = true;
}

TEST_F(RenishawPcd, ThePatternFollowsEveryChangeOnceItsStartHoleWasPicked)
{
    auto cycle = on_pattern(L"renishaw_pcd_inside_inspection");
    EXPECT_EQ(cycle->x_axis->value, variant(50.0));
    EXPECT_EQ(cycle->pcdiameter->value, variant(60.0));
    EXPECT_EQ(cycle->diameter->value, variant(10.0));
    EXPECT_EQ(cycle->clearance_height->value, variant(12.0));
    const auto pcd = probing::geometry::as_pcd_circles(cycle->geometry());
    ASSERT_EQ(pcd->circles.size(), 4u);
    ASSERT_TRUE(pcd->circles[1]);
    // Four features are 90 degrees apart, so circle 1 lies at 0 + 90 degrees on radius 30: x = 50
    // + 0, y = 30 + 30 = 60.
    EXPECT_NEAR(pcd->circles[1]->center_x(), 50.0, 1e-9);
    EXPECT_NEAR(pcd->circles[1]->center_y(), 60.0, 1e-9);

    set(cycle->n_features, 3);
    // Each edit is announced with the key of its row, and the pattern fetched earlier is then read
    // again without a new fetch. The cycle must go on updating that same object.
    cycle->on_parameter_input(87, L"n_features");
    ASSERT_EQ(pcd->circles.size(), 3u);
    ASSERT_TRUE(pcd->circles[0]);
    set(cycle->angle_1st, 90.0);
    cycle->on_parameter_input(48, L"angle_1st");
    // A first angle of 90 degrees moves circle 0 to the place circle 1 had before, although the
    // angle row is switched off.
    EXPECT_NEAR(pcd->circles[0]->center_x(), 50.0, 1e-9);
    EXPECT_NEAR(pcd->circles[0]->center_y(), 60.0, 1e-9);
    set(cycle->pcdiameter, 80.0);
    cycle->on_parameter_input(86, L"pcdiameter");
    // Diameter 80 gives radius 40, so at 90 degrees y = 30 + 40 = 70.
    EXPECT_NEAR(pcd->circles[0]->center_y(), 70.0, 1e-9);

    // Without a start-hole entity the pattern and the parameters stay as they are.
    auto loose = make<measure_pcd>(L"renishaw_pcd_inside_inspection");
    loose->set_geometry(pattern(true));
    loose->on_geometry_updated(true);
    EXPECT_EQ(loose->x_axis->value, variant(0.0));
    set(loose->n_features, 2);
    loose->on_parameters_updated();
    const auto loose_pcd = probing::geometry::as_pcd_circles(loose->geometry());
    // The number of slots follows the feature count even without an entity, but the slot stays
    // null. Code that walks the circles has to test each pointer, and no toolpath comes from such
    // a pattern.
    ASSERT_EQ(loose_pcd->circles.size(), 2u);
    EXPECT_FALSE(loose_pcd->circles[0]);
    expect_no_toolpath(*loose);
}

// Compares the generated moves with a path built by hand. With the safety distance off, the
// approach is 0.49 times the hole diameter, 4.9, just inside the radius of 5, and the probe stays
// down between touches. With it on, the approach is 8 and the probe does not stay down.
TEST_F(RenishawPcd, ToolpathOfFourTouchesPerFeature)
{
    const struct {
        const wchar_t* key;
        bool safety_on, flipped;
        double approach;
        bool stay_down;
    } rows[] = {
        {L"renishaw_pcd_inside_inspection", false, false, 0.49 * 10.0, true},
        {L"renishaw_pcd_inside_inspection", true, false, 8.0, false},
        {L"renishaw_pcd_outside_inspection", true, true, 8.0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.safety_on));
        auto cycle = on_pattern(row.key);
        cycle->safety_distance->enabled = row.safety_on;
        set(cycle->angle_1st, 10.0);  // switched off: the touches turn all the same
        const auto pcd = probing::geometry::as_pcd_circles(cycle->geometry());
        pcd->pitch_circle.flipped = row.flipped;
        // Only a bore can switch its safety distance off, so an optional row identifies a bore and
        // a mandatory one a boss.
        const bool boss = !cycle->safety_distance->optional;
        expect_moves_of(*cycle, [&](toolpath& t) {
            // Heights in the toolpath lie 3 above those in the NC output: 15 against Z12 here, and
            // -3 against K-6 for the touches.
            t.add_rapid({50, 30, 15});
            for (int i = 0; i < 4; ++i) {
                // The touch directions turn with the feature: 10, 100, 190 and 280 degrees, or 10,
                // -80, -170 and -260 when flipped. The first feature is thus touched at 10, 190,
                // 100 and -80. The centres are taken from the pattern, so this test is about order
                // and direction; positions are checked in the pattern test.
                const double g = 10.0 + i * (row.flipped ? -90.0 : 90.0);
                const auto& c = *pcd->circles[static_cast<std::size_t>(i)];
                t.measure_circle({c.center_x(), c.center_y(), -3}, 10,
                    {g, g + 180, g + 90, g - 90}, row.approach, 15,
                    row.stay_down, boss, true, false);
            }
            return t.add_rapid({50, 30, 15});
        });
    }

    // A count that does not match the pattern: the first rapid alone.
    auto cycle = on_pattern(L"renishaw_pcd_inside_inspection");
    set(cycle->n_features, 6);
    // The callback adds no moves, which yields a path ready to generate into. The count is now 6
    // while the pattern still holds 4 circles, and generation still reports success.
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    EXPECT_TRUE(cycle->on_generate_toolpath(path));
    EXPECT_EQ(path.sections.back().entities.size(), 1u);

    set(cycle->clearance_height, -3.0);
    // A clearance height equal to the pattern's own height of -3 leaves no toolpath at all.
    expect_no_toolpath(*cycle);
}

TEST_F(RenishawPcd, CallWordsOfABoreAndABoss)
{
    const std::string position = "N G65 P9810 X50. Y30. Z12. F2000.";
    const std::string retract = "N G65 P9810 Z12.";
    auto bore = on_pattern(L"renishaw_pcd_inside_inspection");
    // The output is three lines: positioning, macro call and retract. The other checks therefore
    // read the call at index 1. Rows that are switched off add no word, so the bore has no R here.
    EXPECT_EQ(output_of(*bore), (lines{position, "N G65 P9819 C60. D10. K-6. B4.", retract}));
    bore->safety_distance->enabled = true;
    switch_on(bore->angle_1st, 15.0);
    switch_on(bore->dimension_tolerance, 0.1);
    switch_on(bore->center_tolerance, 0.2);
    switch_on(bore->probe_overtravel, 3.0);
    switch_on(bore->width_upper_tolerance, 0.3);
    set(bore->print_data, 2);
    // Each row switched on above adds its own word, and A goes before B although it was optional.
    // The depth is K for a bore and Z for a boss.
    EXPECT_EQ(output_of(*bore)[1], "N G65 P9819 C60. D10. K-6. A15. B4. H0.1 M0.2 Q3. R5. U0.3 W2.");

    auto boss = on_pattern(L"renishaw_pcd_outside_inspection");
    EXPECT_EQ(output_of(*boss), (lines{position, "N G65 P9819 C60. D10. Z-6. B4. R5.", retract}));

    auto haas = on_pattern(L"renishaw_pcd_inside_inspection", L"haas_renishaw");
    EXPECT_EQ(output_of(*haas)[1], "N G65 P9819 C60. D10. K-6. B4.");
    auto okuma = on_pattern(L"renishaw_pcd_outside_inspection", L"okuma_renishaw");
    // Okuma takes the same values, but in a CALL with two-letter words and equals signs.
    EXPECT_EQ(output_of(*okuma)[1], "N CALL O9819 PC=60. PD=10. PZ=-6. PB=4. PR=5.");
}

// The angle written is the row's value plus the plane rotation, wrapped to within half a turn: 170
// + 90 = 260 becomes -100, and -150 - 45 = -195 becomes 165.
TEST_F(RenishawPcd, TheFirstAngleTurnsWithTheOutputPlane)
{
    const struct {
        double rotation;
        double angle;
        const char* word;
    } rows[] = {{0, 15, "A15."}, {30, 15, "A45."}, {90, 170, "A-100."}, {-45, -150, "A165."}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rotation);
        auto cycle = on_pattern(L"renishaw_pcd_inside_inspection");
        switch_on(cycle->angle_1st, row.angle);
        cycle->tool_plane_rotation = row.rotation;
        EXPECT_TRUE(cycle->on_prepare_output());
        // The turned angle goes to the output only. If it were stored in the row, the next
        // preparation would add the rotation a second time.
        EXPECT_EQ(cycle->angle_1st->value, variant(row.angle));
        EXPECT_EQ(output_of(*cycle)[1], "N G65 P9819 C60. D10. K-6. " + std::string(row.word) + " B4.");
    }
}

TEST_F(RenishawPcd, ASwitchedOffFirstAngleIsWrittenWhereTheToolpathStartsOffTheXAxis)
{
    // The toolpath's touches start at the first angle with its row on or off: the NC starts the
    // macro there too, and leaves out the A word only where the macro starts there by itself.
    const struct {
        const wchar_t* key;
        double rotation, angle;
        const char* words;
    } rows[] = {{L"renishaw_pcd_inside_inspection", 0, 135, "K-6. A135. B4."},
                {L"renishaw_pcd_inside_inspection", 90, 135, "K-6. A-135. B4."},
                {L"renishaw_pcd_outside_inspection", 0, -40, "Z-6. A-40. B4. R5."},
                {L"renishaw_pcd_inside_inspection", 0, 0, "K-6. B4."},
                {L"renishaw_pcd_inside_inspection", 90, 0, "K-6. A90. B4."}};
    // Whether A is written depends on the sum of angle and rotation, not on the angle alone: 0 + 0
    // drops the word, 0 + 90 gives A90, and 135 + 90 = 225 wraps to A-135.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.rotation) + " " + std::to_string(row.angle));
        auto cycle = on_pattern(row.key);
        set(cycle->angle_1st, row.angle);
        // Confirms that set changes the value without switching the row on, unlike switch_on;
        // otherwise the rows would not cover the switched-off case.
        ASSERT_FALSE(cycle->angle_1st->enabled);
        cycle->tool_plane_rotation = row.rotation;
        EXPECT_TRUE(cycle->on_prepare_output());
        EXPECT_EQ(output_of(*cycle)[1], "N G65 P9819 C60. D10. " + std::string(row.words));
    }
}

TEST_F(RenishawPcd, ToleranceBranchOnTheDimensionTolerance)
{
    auto cycle = on_pattern(L"renishaw_pcd_inside_inspection");
    set(cycle->dimension_tolerance, 0.05);  // switched off: read all the same
    cycle->validation.entries[1].action = 1;
    lines out = output_of(*cycle);
    // The branches follow the three usual lines, at index 3 and 4. The size has to be asserted
    // first, as indexing past the end would be undefined.
    ASSERT_GE(out.size(), 5u);
    EXPECT_EQ(out[3], "N IF [#143 GT 0.05] GOTO 1999000");
    EXPECT_EQ(out[4], "N IF [#143 LT -0.05] GOTO 1999001");

    auto boss = on_pattern(L"renishaw_pcd_outside_inspection");
    set(boss->dimension_tolerance, 0.05);
    boss->validation.entries[1].action = 1;
    // For a boss the check against the lower limit comes first and takes the first label, 1999000,
    // which for a bore belongs to the upper limit.
    EXPECT_EQ(output_of(*boss)[3], "N IF [#143 LT -0.05] GOTO 1999000");
    boss->validation.active = false;
    // With validation inactive the branch lines vanish, although the entry keeps its action, and
    // the three usual lines remain.
    EXPECT_EQ(output_of(*boss).size(), 3u);
}

}  // namespace renishaw_pcd_test
