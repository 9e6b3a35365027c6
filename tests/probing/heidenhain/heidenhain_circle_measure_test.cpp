/*
 * Checks the hole and boss circle measuring cycles, 421 and 422, from parameter list to written
 * block. A picked circle fills the parameters through on_geometry_updated, and entered values
 * travel back to the circle through on_parameter_input or on_parameters_updated. Most tests call
 * built(), which makes the parameter list without a controller, while the output tests call
 * initialise() with the fixture's controller. The member pointers in cycle->circle exist once the
 * list is built, and the ones for the longer lists stay null in the shorter ones. Message boxes
 * are recorded globally, so tests that count them clear them first.
 */
#include "tests/probing/heidenhain/output_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "app/app_fixture.h"
#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_421.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_422.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/circle.h"

#include <functional>

namespace heidenhain_circle_measure_test {

using probing::cnc_definition::heidenhain;
using probing::geometry::circle;
using utility::variant;

// Builds the list in place and hands back the same pointer with its concrete type, so a test can
// create and build a cycle in one expression and still reach members such as circle. The empty
// arguments mean that no controller is attached.
template <class Cycle>
std::shared_ptr<Cycle> built(std::shared_ptr<Cycle> cycle)
{
    cycle->build_parameters({}, {}, 0);
    return cycle;
}

// Fills the actual fields and leaves the nominal ones alone. The accessors center_x(), diameter()
// and sweep_angle() show entered values later, while the actual fields must keep what was picked,
// so tests can tell the two apart.
std::shared_ptr<circle> picked_circle(double x, double y, double z, double diameter, double start, double sweep)
{
    auto picked = std::make_shared<circle>();
    picked->center.set_actual({x, y, z});
    picked->diameter_actual = diameter;
    picked->start_angle_actual = start;
    picked->sweep_angle_actual = sweep;
    return picked;
}

double value(const probing::cycle::parameter_ptr& p) { return p->value.to_double(); }

TEST(HeidenhainCircleMeasure, ListsMembersResultsAndSectionsForEveryCount)
{
    // The order matters: a list of a given count is the first count entries of this one. 16 ends
    // at 330, 17 adds 423, 18 adds 365, and 20 adds 498 and 531.
    const std::vector<int> ids_421 = {273, 274, 262, 325, 247, 261, 320, 260, 301, 275,
                                      276, 279, 280, 281, 309, 330, 423, 365, 498, 531};
    // Runs parallel to ids_421 by index, so an id inserted above needs its text at the same
    // position here. The boss uses these texts too, even where its ids differ.
    const std::vector<std::wstring> text_keys = {
        L"generic_center_x_text",         L"generic_center_y_text",           L"generic_diameter_text",
        L"generic_starting_angle_text",   L"generic_incremental_angle_text",  L"generic_measuring_height_text",
        L"generic_safety_distance_text",  L"generic_clearance_height_text",   L"generic_setup_clearance_text",
        L"generic_maximum_dimension_text", L"generic_minimum_dimension_text", L"generic_center_tolerance_x_text",
        L"generic_center_tolerance_y_text", L"generic_meas_log_text",         L"generic_pmg_stop_text",
        L"generic_tool_number_text",      L"generic_measurement_points_text", L"generic_travel_type_text",
        L"generic_reverse_tool_text",     L"generic_inclined_angle_text"};
    for (const std::uint64_t count : {16u, 17u, 18u, 20u}) {
        for (const bool iso : {false, true}) {
            // Folds both loop variables into one number for the failure message: 171 is the ISO
            // form with 17 parameters.
            SCOPED_TRACE(count * 10 + iso);
            const auto hole = built(heidenhain::make_cycle_tch_probe_421(count, iso));
            const auto boss = built(heidenhain::make_cycle_tch_probe_422(count, iso));
            EXPECT_EQ(hole->display_name(), iso ? L"G421 MEASURE HOLE" : L"TCH PROBE 421 MEASURE HOLE");
            EXPECT_EQ(boss->full_name(), iso ? L"G422 MEAS. CIRCLE OUTSIDE" : L"TCH PROBE 422 MEAS. CIRCLE OUTSIDE");
            EXPECT_EQ(hole->strategy().first, probing::measure_type::circle_id);
            EXPECT_EQ(boss->strategy().first, probing::measure_type::circle_od);
            EXPECT_EQ(hole->picture_id(), 2007);
            EXPECT_EQ(boss->picture_id(), 2005);
            EXPECT_EQ(boss->help_text, L"generic_422_MEASURE_CIRCLE_OUTSIDE");
            EXPECT_EQ(hole->category.key, CycleCategory::inspection().key);
            ASSERT_EQ(hole->parameters.size(), count);
            ASSERT_EQ(boss->parameters.size(), count);
            for (std::size_t i = 0; i < count; ++i) {
                EXPECT_EQ(hole->parameters[i]->id, ids_421[i]);
                // The boss list differs from the hole list in the two size limits alone: 277
                // stands where the hole has 275, and 278 where it has 276. All other ids are
                // shared.
                const int boss_id = ids_421[i] == 275 ? 277 : ids_421[i] == 276 ? 278 : ids_421[i];
                EXPECT_EQ(boss->parameters[i]->id, boss_id);
                // Q330 of the boss borrows the picture of 421; its other parameters use pictures
                // under 422.
                EXPECT_EQ(boss->parameters[i]->help_image,
                          probing::heidenhain_detail::parameter_image(boss_id == 330 ? 421 : 422, boss_id));
                EXPECT_EQ(hole->parameters[i]->help_image,
                          probing::heidenhain_detail::parameter_image(421, ids_421[i]));
                EXPECT_EQ(hole->parameters[i]->help_text, text_keys[i]);
                EXPECT_EQ(boss->parameters[i]->help_text, text_keys[i]);
            }
            // Raw base pointers let one loop check both types. They are valid because hole and
            // boss keep ownership for the whole iteration.
            for (const probing::probe_cycle* cycle : std::vector<const probing::probe_cycle*>{hole.get(), boss.get()}) {
                EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
                EXPECT_TRUE(cycle->tool_list_shown && cycle->results_shown && cycle->validation_shown);
                std::vector<int> results;
                for (const auto& result : cycle->measurement_results)
                    results.push_back(result->result_id);
                // The twelve result ids and their order are the same for both cycles and do not
                // depend on the count or on the ISO form.
                EXPECT_EQ(results, (std::vector<int>{3, 4, 5, 10, 11, 12, 17, 18, 19, 30, 31, 32}));
            }
            // Q423 comes with the 17th parameter and Q365 with the 18th. In shorter lists these
            // pointers are null, so code that reads them must test them first.
            EXPECT_EQ(static_cast<bool>(hole->circle.touch_count), count >= 17);
            EXPECT_EQ(static_cast<bool>(hole->circle.traverse_type), count >= 18);
            EXPECT_EQ(hole->circle.maximum->id, 275);
            EXPECT_EQ(boss->circle.minimum->id, 278);
            EXPECT_EQ(hole->circle.tool->key, L"Q330");  // no application object: style 0
        }
    }
}

TEST(HeidenhainCircleMeasure, ThePickFillsTheParametersAndTheLimitsFollow)
{
    // A full turn is divided by the number of touches, an open arc by one less, because an arc has
    // a touch at both ends: 360 / 3 = 120, but 180 / (3 - 1) = 90. The sign of the sweep carries
    // over, so -360 / 4 = -90. The 16 row has no Q423 and works with four touches whatever its
    // touches column says: 180 / (4 - 1) = 60.
    const struct {
        std::uint64_t count;
        int touches;
        double sweep;
        double stepping;
    } rows[] = {
        {17, 4, 360, 90}, {17, 3, 360, 120}, {17, 3, 180, 90}, {17, 4, -360, -90}, {16, 3, 180, 60},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count * 1000 + row.touches * 100 + row.sweep);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_421(row.count, false));
        const auto& m = cycle->circle;
        if (m.touch_count)
            m.touch_count->set_value(row.touches);
        // These values must be in place before the pick, because the limits and the clearance
        // height are moved relative to them. The limits lie 0.05 either side of 10, and the
        // clearance lies 50 above the measuring height.
        m.diameter->set_value(10.0);
        m.maximum->set_value(10.05);
        m.minimum->set_value(9.95);
        m.measuring_height->set_value(0.0);
        m.clearance_height->set_value(50.0);
        const auto picked = picked_circle(3, 4, -12, 12, 30, row.sweep);
        cycle->geometry_ = picked;
        cycle->on_geometry_updated(true);
        EXPECT_EQ(value(m.center_x), 3.0);
        EXPECT_EQ(value(m.center_y), 4.0);
        EXPECT_EQ(value(m.measuring_height), -12.0);
        // The measuring height went from 0 to -12, and the clearance height moves by the same
        // amount: 50 - 12 = 38. The distance between the two is kept.
        EXPECT_EQ(value(m.clearance_height), 38.0);
        EXPECT_EQ(value(m.diameter), 12.0);
        // The diameter grew by 2, so both limits grow by 2 and the tolerance of 0.05 survives the
        // pick.
        EXPECT_DOUBLE_EQ(value(m.maximum), 12.05);
        EXPECT_DOUBLE_EQ(value(m.minimum), 11.95);
        EXPECT_EQ(value(m.start_angle), 30.0);
        EXPECT_DOUBLE_EQ(value(m.stepping_angle), row.stepping);

        // Now the other direction: the sweep is worked out again from the stepping angle and the
        // touches. It must reproduce the picked sweep, so a full circle stays closed (3 x 120 =
        // 360) and an arc stays open (2 x 90 = 180).
        cycle->on_parameters_updated();
        EXPECT_DOUBLE_EQ(picked->sweep_angle(), row.sweep);
        cycle->on_parameter_input(247, L"");
        EXPECT_DOUBLE_EQ(picked->sweep_angle(), row.sweep);
        // Writing parameters back must not alter the measured diameter stored by the pick.
        EXPECT_EQ(picked->diameter_actual, 12.0);
    }

    const auto cycle = built(heidenhain::make_cycle_tch_probe_421(17, false));
    cycle->circle.touch_count->set_value(3);
    // An arc of 300 with three touches gives 300 / 2 = 150. Such a result is dropped, not clamped,
    // so the 45 entered here has to survive the pick.
    cycle->circle.stepping_angle->set_value(45.0);
    cycle->geometry_ = picked_circle(0, 0, 0, 10, 0, 300);
    cycle->on_geometry_updated(true);  // 150 lies outside the range
    EXPECT_EQ(value(cycle->circle.stepping_angle), 45.0);
}

TEST(HeidenhainCircleMeasure, EnteredValuesMoveTheCircleAndTheLimits)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_422(20, false));
    const auto& m = cycle->circle;
    m.diameter->set_value(10.0);
    m.maximum->set_value(10.05);
    m.minimum->set_value(9.95);
    // The new diameter is set first and then reported through on_parameter_input. The old limits
    // still hold the tolerance around 10, which is what must be carried over to 12.
    m.diameter->set_value(12.0);
    cycle->on_parameter_input(262, L"");  // no circle: the limits still follow
    EXPECT_DOUBLE_EQ(value(m.maximum), 12.05);
    EXPECT_DOUBLE_EQ(value(m.minimum), 11.95);

    // The sweep of 360 makes this a closed circle, which decides how the stepping angle in the
    // last row below is turned back into a sweep.
    const auto picked = picked_circle(0, 0, 0, 10, 0, 360);
    cycle->geometry_ = picked;
    // Every row sets one parameter, reports its id and reads the matching circle property. The
    // lambdas capture by reference, so they see the circle as it is when the row runs. In the last
    // row four steps of 80 give 320, as the closing step counts for a full circle.
    const struct {
        int id;
        std::function<void()> enter;
        std::function<double()> read;
        double expected;
    } rows[] = {
        {273, [&] { m.center_x->set_value(5.0); }, [&] { return picked->center_x(); }, 5.0},
        {274, [&] { m.center_y->set_value(6.0); }, [&] { return picked->center_y(); }, 6.0},
        {261, [&] { m.measuring_height->set_value(-7.0); }, [&] { return picked->center_z(); }, -7.0},
        {262, [&] { m.diameter->set_value(14.0); }, [&] { return picked->diameter(); }, 14.0},
        {325, [&] { m.start_angle->set_value(15.0); }, [&] { return picked->start_angle(); }, 15.0},
        {247, [&] { m.stepping_angle->set_value(80.0); }, [&] { return picked->sweep_angle(); }, 320.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        row.enter();
        cycle->on_parameter_input(row.id, L"");
        EXPECT_DOUBLE_EQ(row.read(), row.expected);
    }
    // The limits followed the second diameter change as well: 12.05 + 2 = 14.05.
    EXPECT_DOUBLE_EQ(value(m.maximum), 14.05);
    // Entered values go to the nominal side, so the picked centre still reads 0 although 5 was
    // entered for X.
    EXPECT_EQ(picked->center.actual_x(), 0.0);
}

TEST(HeidenhainCircleMeasure, TheToolParameterFollowsTheReworkAction)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_421(16, false));
    const auto& tool = cycle->circle.tool;
    tool->set_value(7);
    // The steps share one cycle, so their order is part of the test. For condition 1, actions 2
    // and 3 make the tool automatic and 0, 1 and 5 clear it again. Conditions 0 and 2 leave the
    // flag alone: they run while it is true, with actions that would clear it under condition 1.
    const struct {
        int condition;
        int action;
        bool automatic;
    } steps[] = {{1, 3, true}, {1, 0, false}, {1, 2, true}, {0, 0, true}, {2, 1, true}, {1, 1, false}, {1, 5, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.condition * 10 + step.action);
        // The entry is stored before the change is reported, so the handler finds the same action
        // in the entry and in its argument.
        cycle->validation.entries[step.condition].action = step.action;
        cycle->on_validation_changed(step.condition, step.action);
        EXPECT_EQ(tool->automatic, step.automatic);
        // Switching between automatic and manual leaves the tool number as it was, so it is there
        // again when the flag is cleared.
        EXPECT_EQ(tool->value.to_int(), 7);
    }
}

// Supplies the application object that these tests reach through probing_app(). A failed assertion
// in SetUp keeps the test body from running, so the bodies can use that pointer without testing
// it.
class HeidenhainCircleMeasureApp : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
    }
};

TEST_F(HeidenhainCircleMeasureApp, TheToolListPickWritesTheToolByStyle)
{
    // The style chooses what the tool parameter receives: 0 the number as an integer, 1 the name,
    // 2 the number as text. The unlisted style 7 falls back to the integer form.
    const struct {
        int style;
        variant expected;
    } rows[] = {{0, variant(12)}, {1, variant(L"Probe T12")}, {2, variant(L"12")}, {7, variant(12)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        // Set before the cycle is built, so that building, picking and typing all run under the
        // same style.
        probing_app()->settings.post.tool_call_type = row.style;
        const auto cycle = built(heidenhain::make_cycle_tch_probe_422(16, false));
        cycle->tool_list_tool.id = Hvn::Tool::TlID(std::wstring(L"{00000001-0000-0000-0000-000000000012}"));
        cycle->tool_list_tool.name = L"Probe T12";
        cycle->tool_list_tool.tool_number = 12;
        cycle->on_tool_list_tool_selected(1);
        EXPECT_EQ(cycle->circle.tool->value, row.expected);

        // Typing Q330 keeps the typed value and empties the tool-list tool.
        const variant typed = row.expected.is_int() ? variant(5) : variant(std::wstring(L"5"));
        EXPECT_TRUE(cycle->set_parameter_value(cycle->circle.tool->key, typed));
        EXPECT_EQ(cycle->circle.tool->value, typed);
        // A typed tool no longer corresponds to the list entry, so both the id and the name of
        // that entry must be gone.
        EXPECT_TRUE(cycle->tool_list_tool.id == Hvn::Tool::TlID::EmptyID);
        EXPECT_TRUE(cycle->tool_list_tool.name.empty());
    }
}

TEST_F(HeidenhainCircleMeasureApp, An421WithAnOversizedClearanceIsReducedAndTold)
{
    // The clearance, the tip radius of 1 and the simulation value must fit into the circle radius.
    // For diameter 10 and clearance 6, 6 + 1 exceeds 5, so 5 - 1 = 4 remains. For diameter 1 the
    // rest would be 0.5 - 1 = -0.5, and the result stops at 0. Silent mode still reduces the value
    // but shows no box.
    const struct {
        double diameter, clearance, expected;
        bool silent;
        std::size_t boxes;
        double simulation = 0;
    } rows[] = {{10, 6, 4, false, 1}, {1, 6, 0, false, 1}, {10, 6, 4, true, 0}, {10, 3, 3, false, 0},
                {10, 3, 2, false, 1, 2}};  // the simulation value counts too: 3 + 1 + 2 > 5
    for (const auto& row : rows) {
        SCOPED_TRACE(row.diameter * 100 + row.clearance * 10 + row.silent + row.simulation * 1000);
        win32::clear_message_boxes();
        probing_app()->silent = row.silent;
        probing_app()->settings.simulation_value = row.simulation;
        // Both cycles run before the boxes are counted. A row that expects one box therefore also
        // proves that 422 adds none.
        for (const bool hole : {true, false}) {
            // The two makers return different pointer types, so one branch is converted to the
            // base type by hand to give the conditional a common type.
            const std::shared_ptr<probing::probe_cycle> cycle =
                hole ? std::shared_ptr<probing::probe_cycle>(built(heidenhain::make_cycle_tch_probe_421(16, false)))
                     : built(heidenhain::make_cycle_tch_probe_422(16, false));
            cycle->operation_tool.corner_radius = 1.0;
            cycle->find_parameter(L"Q262")->set_value(row.diameter);
            cycle->find_parameter(L"Q320")->set_value(row.clearance);
            EXPECT_TRUE(cycle->on_prepare_output());
            // The probe works outside a boss, where the radius does not limit the clearance, so
            // 422 keeps the entered value.
            EXPECT_EQ(cycle->parameter_value(320).to_double(), hole ? row.expected : row.clearance);
        }
        ASSERT_EQ(win32::message_boxes().size(), row.boxes);
        if (row.boxes) {
            const auto& box = win32::message_boxes().front();
            EXPECT_EQ(box.owner, nullptr);
            EXPECT_EQ(box.text, L"Safety distance value has been adjusted to be consistent with the circle radius");
            EXPECT_EQ(box.caption, L"Torvane Probing");
            EXPECT_EQ(box.style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
        }
    }
}

TEST(HeidenhainCircleMeasure, NoApplicationNoBoxAndTheShiftMovesFourValues)
{
    win32::clear_message_boxes();
    const auto cycle = built(heidenhain::make_cycle_tch_probe_421(20, false));
    const auto& m = cycle->circle;
    m.diameter->set_value(10.0);
    m.setup_clearance->set_value(6.0);
    cycle->operation_tool.corner_radius = 1.0;
    // The snapshot is taken after the inputs are set and before on_prepare_output, so every later
    // difference comes from that call.
    std::vector<variant> before;
    for (const auto& p : cycle->parameters)
        before.push_back(p->value);
    cycle->tool_plane_offset = {1, 2, 3};
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_TRUE(win32::message_boxes().empty());
    // The offset {1, 2, 3} is added to values that start at 0: X to Q273, Y to Q274, and Z to both
    // heights. Q320 is in the map for another reason: 6 is cut to 5 - 1 = 4, which also happens
    // without an application object.
    const std::map<int, double> expected = {{273, 1}, {274, 2}, {261, 3}, {260, 3}, {320, 4}};
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& p = cycle->parameters[i];
        SCOPED_TRACE(p->id);
        if (expected.count(p->id))
            EXPECT_EQ(p->value.to_double(), expected.at(p->id));
        else
            EXPECT_EQ(p->value, before[i]);
    }
}

class HeidenhainCircleTouches : public toolpath_testing::ToolpathFixture {};

TEST_F(HeidenhainCircleTouches, TouchesFromInsideOrOutsideWithTheTransitionOfQ365)
{
    // A circular transition is used when Q365 is absent or 1, a straight one when Q365 is present
    // and 0. A rise of 0 keeps the probe down between touches. The first two rows set the same
    // traverse value as the third, but their lists have no Q365 to hold it.
    const struct {
        bool hole;
        std::uint64_t count;
        int traverse;
        int rise;
        bool circular, keep_down, outside;
    } rows[] = {
        {true, 16, 0, 1, true, false, false},
        {true, 17, 0, 1, true, false, false},  // Q423 without Q365: three touches, still an arc
        {true, 18, 0, 1, false, false, false},
        {false, 18, 1, 0, true, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count * 10 + row.hole);
        const std::shared_ptr<probing::probe_cycle> cycle =
            row.hole ? std::shared_ptr<probing::probe_cycle>(built(heidenhain::make_cycle_tch_probe_421(row.count, false)))
                     : built(heidenhain::make_cycle_tch_probe_422(row.count, false));
        // Skips keys that the current list lacks, so one block of values serves each count.
        // Without the null test, Q423 would fail on the lists of 16.
        const auto set = [&](const wchar_t* key, const variant& v) {
            if (const auto p = cycle->find_parameter(key))
                p->set_value(v);
        };
        set(L"Q273", 10.0);
        set(L"Q274", 20.0);
        set(L"Q262", 30.0);
        set(L"Q325", 10.0);
        set(L"Q247", 90.0);
        set(L"Q261", -4.0);
        set(L"Q320", 2.0);
        set(L"Q260", 25.0);
        set(L"Q301", row.rise);
        set(L"Q423", 3);
        set(L"Q365", row.traverse);
        // Together with the setup clearance of 2 this gives the approach distance of 3.5 in the
        // expected moves.
        cycle->operation_tool.corner_radius = 1.5;
        path.sections.back().entities.clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));

        // The touches start at 10 and advance by 90. With Q423 set to 3 there are three; without
        // it there are four, up to 280.
        const std::vector<double> angles =
            row.count >= 17 ? std::vector<double>{10, 100, 190} : std::vector<double>{10, 100, 190, 280};
        heidenhain_test::expect_same_moves(moves(), heidenhain_test::expected_moves([&](toolpath& expected) {
            return expected.measure_circle({10, 20, -4}, 30, angles, 3.5, 25, row.keep_down, row.outside, false,
                                           row.circular);
        }));

        // A clearance height equal to the measuring height of -4 leaves no room above the circle.
        // The cycle must refuse and add nothing, and the section is emptied first so that earlier
        // moves cannot hide a leftover.
        path.sections.back().entities.clear();
        set(L"Q260", -4.0);
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }
}

class HeidenhainCircleOutput : public heidenhain_test::output_fixture {};

TEST_F(HeidenhainCircleOutput, EveryResultGetsItsTextAndEnabledOnesWriteALineInListOrder)
{
    ProbingAppSettings settings;
    // The scope is declared after the settings it refers to, so it is destroyed before them. Keep
    // that order.
    const probing::cnc_definition::settings_scope scope(settings);
    const auto cycle = heidenhain::make_cycle_tch_probe_421(16, false);
    ASSERT_TRUE(cycle->initialise(controller_, {}, 0));
    cycle->validation.active = false;
    // An extra result whose id has no source parameter. It is not dropped: its text becomes ERROR
    // and, being enabled, it still gets a line.
    cycle->measurement_results.push_back(probing::make_measurement_result(77, L"odd", L"Odd", true));
    // Enabled in the reverse of their list order on purpose. The lines further down follow the
    // list, not the order of these calls.
    cycle->set_measurement_result_enabled(L"odd", true);
    cycle->set_measurement_result_enabled(L"scrap", true);
    cycle->set_measurement_result_enabled(L"x_axis_actual", true);
    // The value becomes the left side of the assignment. The two enabled results without a value
    // are written with -1 there.
    cycle->find_measurement_result(L"x_axis_actual")->value = L"Q1001";
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::string> lines = strings_by_line();
    // One heading, 16 parameters and three enabled results make 20 lines.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "TCH PROBE 421 MEASURE HOLE ~");
    EXPECT_EQ(lines[16], "Q330, =,pad 7,+0.,;TOOL NUMBER");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 17, lines.end()),
              (std::vector<std::string>{"Q1001,=,Q151,; Actual: Center X-Axis", "-1,=,Q182,; Scrap",
                                        "-1,=,ERROR,; Odd"}));
    const std::vector<std::string> all = records();
    // A result line consists of six records: the sequence number, four strings and the line end.
    // Three such lines fill the last 18 records, and this slice takes the first of them.
    EXPECT_EQ(std::vector<std::string>(all.end() - 18, all.end() - 12),
              (std::vector<std::string>{"9200 output_sequence_number|", "9207 output_string|Q1001",
                                        "9207 output_string|=", "9207 output_string|Q151",
                                        "9207 output_string|; Actual: Center X-Axis", "9204 output_end_line|"}));
    std::vector<std::wstring> outputs;
    for (const auto& result : cycle->measurement_results)
        outputs.push_back(result->output);
    // Disabled results get their text too. The first three are differences built from the next two
    // groups, such as Q151 minus Q161, and the added result comes last.
    EXPECT_EQ(outputs, (std::vector<std::wstring>{L"(Q151 - Q161)", L"(Q152 - Q162)", L"(Q153 - Q163)", L"Q151",
                                                  L"Q152", L"Q153", L"Q161", L"Q162", L"Q163", L"Q180", L"Q181",
                                                  L"Q182", L"ERROR"}));

    // SetUp is called again by hand, so the next case does not count lines from the one before.
    // The settings scope above stays in force.
    SetUp();
    start_text_mode();
    const auto text_cycle = heidenhain::make_cycle_tch_probe_421(16, false);
    ASSERT_TRUE(text_cycle->initialise(controller_, {}, 0));
    text_cycle->validation.active = false;
    text_cycle->set_measurement_result_enabled(L"x_axis_actual", true);
    text_cycle->find_measurement_result(L"x_axis_actual")->value = L"Q1001";
    EXPECT_TRUE(text_cycle->on_output_after_coordinates(writer_, false, false));
    EXPECT_EQ(text_lines().back(), L"N Q1001 = Q151 ; Actual: Center X-Axis");

    // All results disabled: the block alone. A rework jump to an operation nobody lists
    // switches Q330 off, and the block still carries it.
    SetUp();
    const auto quiet = heidenhain::make_cycle_tch_probe_421(16, false);
    ASSERT_TRUE(quiet->initialise(controller_, {}, 0));
    quiet->validation.entries[1].action = 3;
    quiet->validation.entries[1].goto_id = 999;
    ASSERT_TRUE(quiet->on_prepare_output());
    EXPECT_FALSE(quiet->circle.tool->enabled);
    quiet->validation.active = false;
    EXPECT_TRUE(quiet->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::string> block_only = strings_by_line();
    ASSERT_EQ(block_only.size(), 17u);
    EXPECT_EQ(block_only.back(), "Q330, =,pad 7,+0.,;TOOL NUMBER");
    // The result texts are filled in even when none of the results is enabled and no result line
    // is written.
    EXPECT_EQ(quiet->measurement_results.back()->output, L"Q182");

    SetUp();
    // Uses built() instead of initialise(), so no controller is attached. Output then reports
    // failure, the result text stays empty, and no line mentions Q182 although that result is
    // enabled.
    const auto orphan = built(heidenhain::make_cycle_tch_probe_422(16, false));
    orphan->set_measurement_result_enabled(L"scrap", true);
    EXPECT_FALSE(orphan->on_output_after_coordinates(writer_, false, false));
    EXPECT_TRUE(orphan->measurement_results.back()->output.empty());
    for (const std::string& line : strings_by_line())
        EXPECT_EQ(line.find("Q182"), std::string::npos);
}

}  // namespace heidenhain_circle_measure_test
