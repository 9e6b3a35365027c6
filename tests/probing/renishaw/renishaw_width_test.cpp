/*
 * Follows a width-measuring cycle from its parameter list to its posted lines. A ridge goes into
 * the cycle, on_geometry_updated fills the parameters from it, edits travel back through
 * on_parameter_input or on_parameters_updated, and the cycle then draws its moves or posts its
 * blocks. For a turned output plane on_prepare_output runs before the posting and rewrites the
 * parameters. Many expected numbers come from the one setup in on_ridge, and the post settings are
 * shared state that the table tests write anew for each row that depends on them.
 */
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"


#include "probing/geometry/ridge.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycles/measure_width.h"

namespace renishaw_width_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_width;
using width_ptr = std::shared_ptr<measure_width>;

// A ridge of loose sides from (x1, y1) to (x2, y2) and the same line moved by (dx, dy),
// at the height -3.
std::shared_ptr<probing::geometry::ridge> loose_ridge(double x1, double y1, double x2, double y2, double dx,
                                                      double dy, bool at_angle)
{
    // Both sides go through the same lambda, so they share the fixed z of -3; this is where the
    // measuring height -3 in the tests comes from.
    const auto side = [](double ax, double ay, double bx, double by) {
        probing::geometry::point a, b;
        a.actual = {ax, ay, -3};
        b.actual = {bx, by, -3};
        return probing::geometry::line(a, b);
    };
    auto ridge = std::make_shared<probing::geometry::ridge>();
    ridge->at_angle = at_angle;
    ridge->line_1 = side(x1, y1, x2, y2);
    ridge->line_2 = side(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    // Centre line and width are derived from the two sides, so both calls have to follow the
    // assignments of line_1 and line_2. Sides at x = 0 and x = 20 give the centre x = 10 and the
    // width 20.
    ridge->compute_center_line();
    ridge->compute_width();
    return ridge;
}

// The rows every width variant starts with, as "key|image id|help text|flags". The straight
// outside cycle gets "x_axis|IDB_TCH_O9812_outside_x_axis|O9812-outside-x-axis|me"; the program
// number and the side are the parts that vary.
std::vector<std::wstring> width_rows(bool outside, bool angled, bool detection)
{
    const std::wstring program = angled ? L"O9822" : L"O9812";
    const std::wstring side = outside ? L"outside" : L"inside";
    const auto row = [&](const std::wstring& key, const std::wstring& what, const std::wstring& text) {
        return key + L"|IDB_TCH_" + program + L"_" + side + L"_" + what + L"|" + program + L"-" + side + L"-" + text +
               L"|me";
    };
    // The order counts, because the test compares whole lists. The angled program has its
    // direction angle in the place where the straight one has the measuring axis, and the safety
    // distance is optional for an inside measurement.
    std::vector<std::wstring> rows = {
        row(L"x_axis", L"x_axis", L"x-axis"), row(L"y_axis", L"y_axis", L"y-axis"),
        angled ? row(L"meas_angle", L"direction_angle", L"direction-angle")
               : L"meas_axis_2d|IDB_TCH_measuring_axis_xy_generic|measuring-axis-generic|me",
        row(L"width", L"width", L"width"), meas_height_row, safety_row(!outside), clearance_row};
    // Detection ends its list here with the alarm, which makes 7 + 1 = 8 rows. The other
    // categories go on with overtravel and print, 9 rows, before their own parameters are
    // appended.
    if (detection)
        return rows + std::vector<std::wstring>{L"alarm|||me"};
    return rows + std::vector<std::wstring>{overtravel_row, print_row};
}

// The state is the flags column shared by these rows: "o-a" for a datum cycle, "o-" for an
// inspection. The zone value sits in the middle of the block, between the zone and the centre
// tolerance, so it can't simply be appended by the caller.
std::vector<std::wstring> width_tolerances(const std::wstring& state, bool with_zone_value)
{
    std::vector<std::wstring> rows = {dimension_row(L"width_tolerance", state),
                                      upper_row(L"width_upper_tolerance", state), feedback_row(state),
                                      zone_row(state)};
    if (with_zone_value)
        rows.push_back(zone_value_row);
    return rows + std::vector<std::wstring>{center_row(state), tool_offset_row(state)};
}

// Result ids that the straight and the angled lists both end with, in the order the cycle holds
// them.
const std::vector<int> f2f_results = {56, 61, 57, 62, 58, 63, 59, 64, 60, 65, 66, 67, 68, 69};

class RenishawWidth : public RenishawCycleFixture {
protected:
    // The cycle on a web along Y between x = 0 and x = 20 (centre (10, 0), width 20, height
    // -3, Zm -6 with the probe radius 3), clearance 12; work offset G54 where there is one.
    width_ptr on_ridge(const std::wstring& key, const std::wstring& control = L"fanuc_renishaw")
    {
        // The order of the steps matters. The heights are set first, so that taking the ridge has
        // a distance to keep: clearance 10 over height -5 is 15, and with the ridge at -3 the
        // clearance becomes 12. Tests that expect Z12 depend on this.
        auto cycle = make<measure_width>(key, control);
        set(cycle->clearance_height, 10.0);
        set(cycle->meas_height, -5.0);
        // The ridge is marked as angled exactly when the cycle is, so one helper serves both
        // programs.
        cycle->set_geometry(loose_ridge(0, -25, 0, 25, 20, 0, cycle->angled));
        // True stands for a freshly picked ridge, which also sets the measuring axis or the
        // direction angle; a refresh with false leaves an edited axis alone.
        cycle->on_geometry_updated(true);
        if (cycle->work_offset)
            set(cycle->work_offset, 1);
        set(cycle->safety_distance, 5.0);
        return cycle;
    }
};

// Goes through all twelve keys: inside or outside, straight or angled, and datum, inspection or
// detection.
TEST_F(RenishawWidth, ListsResultsAndSectionsByCategoryAndVariant)
{
    const std::vector<std::wstring> inspection_tail = {mode_row, L"custom_tool_number|||o-a",
                                                       L"custom_if_then_variable|||o-a"};
    const std::vector<std::wstring> datum_head = {
        work_offset_row, L"datum_setpoint|IDB_TCH_datum_setpoint_XY_axis_generic|datum-setpoint-generic|o-", mode_row};
    // The straight and the angled cycles differ in their leading ids, while 22, 23, 24, 42, 44, 46
    // and 47 occur in both. Order is compared too, so a result that moves within the list fails
    // the test.
    const std::vector<int> straight = {0, 22, 1, 23, 2, 24, 42, 44, 46, 47};
    const std::vector<int> angled = {3, 6, 4, 7, 5, 8, 22, 23, 24, 42, 44, 46, 47};
    for (const bool outside : {false, true})
        for (const bool at_angle : {false, true}) {
            // Gives for example "renishaw_angled_width_inside", to which the rows add their
            // category.
            const std::wstring stem =
                std::wstring(L"renishaw_") + (at_angle ? L"angled_" : L"") + L"width_" + (outside ? L"outside" : L"inside");
            const struct {
                std::wstring key;
                std::vector<std::wstring> list;
                // Written out as a number besides the list, so a row lost from a shared helper is
                // noticed even if the cycle loses the same one. An inspection has 29: 9 common
                // rows, 7 tolerances with the zone value, 3 of the tail and the rows of f2f_rows.
                std::size_t length;
                bool tool_list, validation, results, detection;
            } rows[] = {
                {stem + L"_datum", width_rows(outside, at_angle, false) + datum_head + width_tolerances(L"o-a", false) +
                                       f2f_rows,
                 28, false, false, true, false},
                {stem + L"_inspection",
                 width_rows(outside, at_angle, false) + width_tolerances(L"o-", true) + inspection_tail + f2f_rows, 29,
                 true, true, true, false},
                {stem + L"_detection", width_rows(outside, at_angle, true), 8, false, false, false, true},
            };
            for (const auto& row : rows) {
                SCOPED_TRACE(utility::to_utf8(row.key));
                auto cycle = make<measure_width>(row.key);
                ASSERT_TRUE(cycle);
                EXPECT_EQ(list_of(*cycle), row.list);
                EXPECT_EQ(cycle->parameters.size(), row.length);
                EXPECT_EQ(result_ids(*cycle), (at_angle ? angled : straight) + f2f_results);
                EXPECT_EQ(cycle->tool_list_shown, row.tool_list);
                EXPECT_EQ(cycle->validation_shown, row.validation);
                EXPECT_EQ(cycle->results_shown, row.results);
                EXPECT_EQ(cycle->detection_shown, row.detection);
                EXPECT_TRUE(cycle->goto_option_shown);
                for (const auto& result : cycle->measurement_results)
                    EXPECT_FALSE(result->enabled);
                // The angled inspections are the keys whose cycle has the number -1; the other
                // variants must have a real one.
                const bool unlisted = at_angle && row.key.ends_with(L"_inspection");
                EXPECT_EQ(cycle->number == -1, unlisted);
            }
        }
    const auto alarm = make<measure_width>(L"renishaw_width_inside_detection", L"haas_renishaw")->alarm;
    // Asserted rather than expected, because the next check reads the second option.
    ASSERT_EQ(alarm->options.size(), 2u);
    EXPECT_EQ(alarm->options[1].name, L"Alarm M1");
    EXPECT_EQ(alarm->value, variant(1));
}

// Covers what a picked ridge writes into the parameters, for a ridge along Y, one along X and one
// at an angle.
TEST_F(RenishawWidth, TheRidgeGivesCentreWidthAxisAndKeepsTheClearanceAbove)
{
    auto along_y = on_ridge(L"renishaw_width_outside_datum");
    EXPECT_EQ(along_y->x_axis->value, variant(10.0));
    EXPECT_EQ(along_y->y_axis->value, variant(0.0));
    EXPECT_EQ(along_y->meas_height->value, variant(-3.0));
    EXPECT_EQ(along_y->clearance_height->value, variant(12.0));
    EXPECT_EQ(along_y->width->value, variant(20.0));
    // The sides run along Y, so the width is measured along X, the axis 1.
    EXPECT_EQ(along_y->meas_axis_2d->value, variant(1));

    // A ridge along X is measured across Y; a refresh keeps an edited axis.
    auto along_x = make<measure_width>(L"renishaw_width_outside_datum");
    // The second side is the first moved by 16 in Y, which gives the width 16 and the measuring
    // axis 2.
    along_x->set_geometry(loose_ridge(-25, 0, 25, 0, 0, 16, false));
    along_x->on_geometry_updated(true);
    EXPECT_EQ(along_x->meas_axis_2d->value, variant(2));
    EXPECT_EQ(along_x->width->value, variant(16.0));
    set(along_x->meas_axis_2d, 1);
    along_x->on_geometry_updated(false);
    EXPECT_EQ(along_x->meas_axis_2d->value, variant(1));

    auto angled = make<measure_width>(L"renishaw_angled_width_outside_inspection");
    // The shift (10, -10) is square to the direction (30, 30), so the sides lie directly opposite
    // each other. The expected angle is read from the ridge, which keeps the test independent of
    // how the ridge counts its angle.
    const auto ridge = loose_ridge(0, 0, 30, 30, 10, -10, true);
    angled->set_geometry(ridge);
    angled->on_geometry_updated(true);
    EXPECT_NEAR(angled->meas_angle->value.to_double(), ridge->angle_actual, 1e-9);
}

TEST_F(RenishawWidth, EditsGoBackIntoTheRidge)
{
    auto cycle = on_ridge(L"renishaw_angled_width_inside_datum");
    // This is the ridge the cycle itself holds, so the writes of the cycle show up in it without
    // fetching it again.
    const auto ridge = probing::geometry::as_ridge(cycle->geometry());
    // Kept before any edit, as the later check is on the difference: the measured angle plus 10
    // must arrive as a relative angle of 10.
    const double angle = ridge->angle_actual;
    set(cycle->x_axis, 12.0);
    cycle->on_parameter_input(30, L"x_axis");
    set(cycle->width, 22.0);
    cycle->on_parameter_input(45, L"width");
    set(cycle->meas_height, -4.0);
    cycle->on_parameter_input(12, L"meas_height");
    set(cycle->meas_angle, angle + 10.0);
    cycle->on_parameter_input(91, L"meas_angle");
    EXPECT_NEAR(ridge->center_x(), 12.0, 1e-9);
    EXPECT_NEAR(ridge->width(), 22.0, 1e-9);
    EXPECT_NEAR(ridge->center_z(), -4.0, 1e-9);
    EXPECT_NEAR(ridge->angle_relative, 10.0, 1e-9);

    set(cycle->y_axis, 3.0);
    set(cycle->width, 18.0);
    // Here two parameters are changed first and written back by one call, in contrast to the calls
    // above that name a single parameter.
    cycle->on_parameters_updated();
    EXPECT_NEAR(ridge->center_y(), 3.0, 1e-9);
    EXPECT_NEAR(ridge->width(), 18.0, 1e-9);
}

// Draws each cycle and compares it with a direct call of the path builder. With the safety
// distance on, the approach is 5 + 3 = 8, the distance plus the probe radius. An inside
// measurement without it uses 1.5 * 3 = 4.5 and goes down at the centre.
TEST_F(RenishawWidth, ToolpathsAreTheBuildersRidgeTouches)
{
    const struct {
        const wchar_t* key;
        bool safety_on;
        double approach;
        bool down_at_centre;
        double theta;
    } rows[] = {
        {L"renishaw_width_inside_inspection", false, 1.5 * 3.0, true, 0.0},
        {L"renishaw_width_inside_inspection", true, 5.0 + 3.0, false, 0.0},
        {L"renishaw_width_outside_datum", true, 5.0 + 3.0, false, 0.0},
        {L"renishaw_angled_width_outside_datum", true, 5.0 + 3.0, false, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.safety_on));
        auto cycle = on_ridge(row.key);
        cycle->safety_distance->enabled = row.safety_on;
        double theta = row.theta;
        if (cycle->angled) {
            set(cycle->meas_angle, 30.0);
            // The builder wants the direction across the entered angle, so 30 becomes 30 + 90 =
            // 120.
            theta = 120.0;
        }
        toolpath::positions none;
        // The side is read from the cycle: the safety distance is optional for inside measurements
        // and required for outside ones.
        const bool outside = !cycle->safety_distance->optional;
        expect_moves_of(*cycle, [&](toolpath& t) {
            return t.measure_ridge_with_points({10, 0, -3}, theta, 20, 0,
                row.approach, 15, row.down_at_centre,
                outside, true, false, none, true);
        });
    }

    // Along Y the touch line turns by 90 degrees; detection records its points in the ridge.
    auto detection = on_ridge(L"renishaw_width_outside_detection");
    set(detection->meas_axis_2d, 2);
    // A builder that adds nothing gives a path with the usual preparation, which the cycle can
    // then draw into.
    toolpath path = heidenhain_test::expected_moves([](toolpath&) { return true; });
    EXPECT_TRUE(detection->on_generate_toolpath(path));
    toolpath::positions expected;
    heidenhain_test::expected_moves([&](toolpath& t) {
        return t.measure_ridge_with_points({10, 0, -3}, 90, 20, 0, 8, 15, false, true, true, true, expected, true);
    });
    // Without this check two empty point lists would compare as equal and the test would prove
    // nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(probing::geometry::as_ridge(detection->geometry())->detection_points(), expected);

    set(detection->clearance_height, -3.0);
    // The clearance height now equals the measuring height of -3, which leaves no room above the
    // touch points, so the cycle must refuse to draw.
    expect_no_toolpath(*detection);
}

TEST_F(RenishawWidth, OutputPlaneTurnsTheAxisAtQuarterTurnsAndWarnsOffThem)
{
    // The offset is added before the turn: (10, 0) becomes (11, 0) and then (0, 11). Turning first
    // would give (1, 10). The z offset of 2 lifts both heights, -3 to -1 and 12 to 14.
    auto quarter = on_ridge(L"renishaw_width_outside_datum");
    quarter->tool_plane_offset = utility::vector_3d(1.0, 0.0, 2.0);
    quarter->tool_plane_rotation = 90.0;
    EXPECT_TRUE(quarter->on_prepare_output());
    EXPECT_NEAR(quarter->x_axis->value.to_double(), 0.0, 1e-9);
    EXPECT_NEAR(quarter->y_axis->value.to_double(), 11.0, 1e-9);
    EXPECT_EQ(quarter->meas_height->value, variant(-1.0));
    EXPECT_EQ(quarter->clearance_height->value, variant(14.0));
    EXPECT_EQ(quarter->meas_axis_2d->value, variant(2));
    EXPECT_TRUE(win32::message_boxes().empty());

    auto skew = on_ridge(L"renishaw_width_outside_datum");
    // At 30 degrees neither X nor Y is the measuring direction any more. The axis stays as set,
    // the output still goes ahead, and the user is told by a box.
    skew->tool_plane_rotation = 30.0;
    EXPECT_TRUE(skew->on_prepare_output());
    EXPECT_EQ(skew->meas_axis_2d->value, variant(1));
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Probe cycle movements were modified due to tool plane alignment.");
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
}

// Z-6 is the measuring height -3 less the probe radius 3. R is 5 + 3 = 8, negative for an inside
// measurement, and the version "2019" gets the bare 5. Without a safety distance the probe is
// first moved to Z-6 by its own block, and the call then has neither Z nor R. S1. appears for the
// datum cycles alone.
TEST_F(RenishawWidth, MeasuringBlocksByVariantAndSafetyDistance)
{
    const std::string position = "N G65 P9810 X10. Y0. Z12. F2000.";
    const std::string retract = "N G65 P9810 Z12.";
    const struct {
        const wchar_t* key;
        bool safety_on;
        const wchar_t* version;
        lines expected;
    } rows[] = {
        {L"renishaw_width_outside_datum", true, L"", {position, "N G65 P9812 X20. Z-6. R8. S1.", retract}},
        {L"renishaw_width_outside_datum", true, L"2019", {position, "N G65 P9812 X20. Z-6. R5. S1.", retract}},
        {L"renishaw_width_inside_datum", false, L"", {position, "N G65 P9810 Z-6.", "N G65 P9812 X20. S1.", retract}},
        {L"renishaw_width_inside_inspection", true, L"", {position, "N G65 P9812 X20. Z-6. R-8.", retract}},
        {L"renishaw_angled_width_outside_inspection", true, L"", {position, "N G65 P9822 A45. D20. Z-6. R8.", retract}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + utility::to_utf8(row.version));
        // Written for every row, also when empty, so that "2019" from the second row does not stay
        // in force for the third.
        settings().post.control_version = row.version;
        auto cycle = on_ridge(row.key);
        cycle->safety_distance->enabled = row.safety_on;
        if (cycle->angled)
            set(cycle->meas_angle, 45.0);
        EXPECT_EQ(output_of(*cycle), row.expected);
    }
}

// The parameters are switched on in another order than the words appear in, so the expected text
// pins the order of the writer. The feedback is a percentage: 50 is written as F0.5.
TEST_F(RenishawWidth, ActiveWordsInTheirOrderAndThePrintChoices)
{
    auto cycle = on_ridge(L"renishaw_width_inside_inspection");
    switch_on(cycle->safety_distance, 5.0);
    switch_on(cycle->width_tolerance, 0.1);
    switch_on(cycle->center_tolerance, 0.2);
    switch_on(cycle->probe_overtravel, 3.0);
    switch_on(cycle->tool_adjust_offset_number, 12);
    switch_on(cycle->tool_adjust_feedback, 50.0);
    switch_on(cycle->width_upper_tolerance, 0.3);
    switch_on(cycle->tool_tolerance_zone, 0.05);
    set(cycle->print_data, 3);
    EXPECT_EQ(output_of(*cycle)[1], "N G65 P9812 X20. Z-6. H0.1 M0.2 Q3. R-8. T12. F0.5 W3. U0.3 V0.05");
    set(cycle->print_data, 4);
    // The custom text takes the place of the offset number, so T#520 replaces T12. while the
    // number stays switched on.
    switch_on(cycle->custom_tool_number, std::wstring(L"T#520"));
    EXPECT_EQ(output_of(*cycle)[1], "N G65 P9812 X20. Z-6. H0.1 M0.2 Q3. R-8. T#520 F0.5 W4. U0.3 V0.05");
    // The choice "No" writes no W word.
    set(cycle->print_data, 0);
    EXPECT_EQ(output_of(*cycle)[1], "N G65 P9812 X20. Z-6. H0.1 M0.2 Q3. R-8. T#520 F0.5 U0.3 V0.05");
}

TEST_F(RenishawWidth, OkumaWordForms)
{
    auto cycle = on_ridge(L"renishaw_angled_width_outside_datum", L"okuma_renishaw");
    set(cycle->meas_angle, 45.0);
    // Each word gets the prefix P and an equals sign. The work offset is written as a plain 1,
    // where the Fanuc form has S1. with a point.
    EXPECT_EQ(output_of(*cycle)[1], "N CALL O9822 PA=45. PD=20. PZ=-6. PR=8. PS=1");
}

// Program, direction and datum shift have to agree after the plane is turned. The angles add up:
// axis 2 counts as 90, so a turn by 30 gives A120, and the setpoint 2 splits into 2 * cos 120 = -1
// and 2 * sin 120 = 1.7321. A sum past 180 is folded, 170 + 30 = 200 to A-160, which leaves the
// shift the same.
TEST_F(RenishawWidth, TheDirectionTurnsWithTheOutputPlane)
{
    const struct {
        const wchar_t* key;
        int axis;          // straight: the axis as set up
        double angle;      // angled: the direction angle
        double rotation;
        const char* call;  // the width call
        const char* shift; // the datum shift of the setpoint 2
    } rows[] = {
        // Unturned: the straight program on its axis, the angled one at its own angle.
        {L"renishaw_width_outside_datum", 1, 0, 0, "N G65 P9812 X20. Z-6. R8. S1.", "N G91 G10 L2 P1 X2."},
        {L"renishaw_width_outside_datum", 2, 0, 0, "N G65 P9812 Y20. Z-6. R8. S1.", "N G91 G10 L2 P1 Y2."},
        {L"renishaw_angled_width_outside_datum", 0, 20, 0, "N G65 P9822 A20. D20. Z-6. R8. S1.",
         "N G91 G10 L2 P1 X1.8794 Y0.684"},
        // Turned by 30: the angled program along the turned direction, the setpoint split.
        {L"renishaw_width_outside_datum", 1, 0, 30, "N G65 P9822 A30. D20. Z-6. R8. S1.",
         "N G91 G10 L2 P1 X1.7321 Y1."},
        {L"renishaw_width_outside_datum", 2, 0, 30, "N G65 P9822 A120. D20. Z-6. R8. S1.",
         "N G91 G10 L2 P1 X-1. Y1.7321"},
        {L"renishaw_angled_width_outside_datum", 0, 20, 30, "N G65 P9822 A50. D20. Z-6. R8. S1.",
         "N G91 G10 L2 P1 X1.2856 Y1.5321"},
        {L"renishaw_angled_width_outside_datum", 0, 170, 30, "N G65 P9822 A-160. D20. Z-6. R8. S1.",
         "N G91 G10 L2 P1 X-1.8794 Y-0.684"},
        // A quarter turn: the straight program on the swapped axis.
        {L"renishaw_width_outside_datum", 1, 0, 90, "N G65 P9812 Y20. Z-6. R8. S1.", "N G91 G10 L2 P1 Y2."},
        {L"renishaw_angled_width_outside_datum", 0, 20, 90, "N G65 P9822 A110. D20. Z-6. R8. S1.",
         "N G91 G10 L2 P1 X-0.684 Y1.8794"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + std::to_string(row.axis) + " " + std::to_string(row.angle) +
                     " " + std::to_string(row.rotation));
        auto cycle = on_ridge(row.key);
        if (cycle->angled)
            set(cycle->meas_angle, row.angle);
        else
            set(cycle->meas_axis_2d, row.axis);
        switch_on(cycle->datum_setpoint, 2.0);
        cycle->tool_plane_rotation = row.rotation;
        EXPECT_TRUE(cycle->on_prepare_output());
        const lines out = output_of(*cycle);
        // Five lines are position, call, retract, shift and the return to absolute mode with G90,
        // since the shift is written under the incremental G91.
        ASSERT_EQ(out.size(), 5u);
        EXPECT_EQ(out[1], row.call);
        EXPECT_EQ(out[3], row.shift);
        EXPECT_EQ(out[4], "N G90");
    }
}

// The axis is changed after the result is switched on, so the variable has to be chosen for the
// axis in force at output. For Y this is #136, copied into the #500 given as the target.
TEST_F(RenishawWidth, ResultsAreBoundByTheAxis)
{
    auto cycle = on_ridge(L"renishaw_width_outside_datum");
    cycle->set_measurement_result_enabled(L"coordinate_actual", true);
    cycle->find_measurement_result(L"coordinate_actual")->value = L"#500";
    set(cycle->meas_axis_2d, 2);
    const lines out = output_of(*cycle);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[3], "N #500 = #136 (ACTUAL: MEASURED COORDINATE)");
}

// Which side of the tolerance is scrap depends on the material. A web that is too thin can't be
// mended and one that is too thick can be cut again; for a pocket it is the other way round. The
// two limits are the zone value 0.05 with either sign.
TEST_F(RenishawWidth, ToleranceBranchOfAWebAndAPocket)
{
    const struct {
        const wchar_t* key;
        const wchar_t* control;
        const wchar_t* dialect;
        const char* scrap;
        const char* remachining;
    } rows[] = {
        {L"renishaw_width_outside_inspection", L"fanuc_renishaw", L"", "[#143 LT -0.05]", "[#143 GT 0.05]"},
        {L"renishaw_width_inside_inspection", L"fanuc_renishaw", L"", "[#143 GT 0.05]", "[#143 LT -0.05]"},
        {L"renishaw_width_inside_inspection", L"haas_renishaw", L"NGC", "[#10193 GT 0.05]", "[#10193 LT -0.05]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key) + " " + utility::to_utf8(row.control));
        // Reset by the empty rows as well; the name "NGC" goes with the variable #10193 in place
        // of #143.
        settings().post.control_sub_name = row.dialect;
        auto cycle = on_ridge(row.key, row.control);
        cycle->safety_distance->enabled = true;
        set(cycle->tool_tolerance_zone_value, 0.05);  // switched off: read all the same
        cycle->validation.entries[0].action = 1;
        const lines out = output_of(*cycle);
        ASSERT_GE(out.size(), 5u);
        EXPECT_EQ(out[3], "N IF " + std::string(row.scrap) + " GOTO 1999000");
        EXPECT_EQ(out[4], "N IF " + std::string(row.remachining) + " GOTO 1999001");
    }
}

// The points are put into the ridge by hand, so nothing needs to be drawn first. The touch at (1,
// 0, -3) carries the alarm choice 1 as M1., and the last block returns to the height 15 of the
// first point.
TEST_F(RenishawWidth, DetectionReplaysTheRecordedPoints)
{
    auto cycle = on_ridge(L"renishaw_width_inside_detection");
    probing::geometry::as_ridge(cycle->geometry())
        ->set_detection_points({{{10, 0, 15}, 1}, {{10, 0, -3}, 2}, {{1, 0, -3}, 0}});
    set(cycle->alarm, 1);
    EXPECT_EQ(output_of(*cycle), (lines{"N G65 P9810 X10. Y0. Z15. F2000.", "N G65 P9810 X10. Y0. Z15.",
                                        "N G65 P9810 X1. Y0. Z-3. M1.", "N G65 P9810 Z15."}));
}

}  // namespace renishaw_width_test
