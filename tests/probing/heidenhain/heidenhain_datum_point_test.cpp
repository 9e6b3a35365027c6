/*
 * Checks the two datum cycles that probe a single point: 417, which touches down the probe axis,
 * and 419, whose touch runs along a chosen axis in a chosen direction. A test builds a cycle with
 * a given number of parameters, then assigns a geometry and reports the pick, reports entered
 * values, generates moves or writes the output block. Values travel both ways between the
 * parameters and the picked point, so a test sets one side, calls the matching handler and reads
 * the other. Setting a parameter alone leaves the point where it is until a handler runs.
 */
#include "tests/probing/heidenhain/heidenhain_datum_values.h"
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/app_fixture.h"
#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_417.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_419.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/line.h"

namespace heidenhain_datum_point_test {

using namespace heidenhain_datum_test;
using probing::cnc_definition::heidenhain;
using utility::variant;

TEST(HeidenhainDatumPoint, IdentityListsAndMembersForEveryCount)
{
    expect_identity({heidenhain::make_cycle_tch_probe_417, 417, L"DATUM IN TS AXIS", L"datum",
                     probing::measure_type::point_tool_axis, L"point_tool_axis", 2023, L"generic_417_PRESET_IN_TS_AXIS"},
                    8);
    expect_identity({heidenhain::make_cycle_tch_probe_419, 419, L"DATUM IN ONE AXIS", L"datum",
                     probing::measure_type::point_one_axis, L"point_one_axis", 1972, L"generic_419_DATUM_IN_ONE_AXIS"},
                    10);
    // The order counts: the loop below takes entry count - 1 as the last parameter of a shortened
    // cycle, so 6 ends at 305, 7 at 333 and 8 at 303.
    const std::vector<std::pair<int, std::wstring>> list_417 = {
        {263, L"generic_point_x_text"},          {264, L"generic_point_y_text"},
        {294, L"generic_measuring_height_text"}, {320, L"generic_safety_distance_text"},
        {260, L"generic_clearance_height_text"}, {305, L"generic_no_in_table_text"},
        {333, L"generic_datum_setpoint_text"},   {303, L"generic_meas_value_transfer_text"}};
    expect_full_list(heidenhain::make_cycle_tch_probe_417, 8, list_417);
    expect_full_list(heidenhain::make_cycle_tch_probe_419, 10,
                     {{263, L"generic_point_x_text"},
                      {264, L"generic_point_y_text"},
                      {261, L"generic_measuring_height_text"},
                      {320, L"generic_safety_distance_text"},
                      {260, L"generic_clearance_height_text"},
                      {272, L"generic_measuring_axis_text"},
                      {267, L"generic_measuring_direction_text"},
                      {305, L"generic_no_in_table_text"},
                      {333, L"generic_datum_setpoint_text"},
                      {303, L"generic_meas_value_transfer_text"}});
    for (const std::uint64_t count : {6u, 7u, 8u}) {
        SCOPED_TRACE(count);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_417(count, false));
        ASSERT_EQ(cycle->parameters.size(), count);
        EXPECT_EQ(cycle->parameters.back()->id, list_417[count - 1].first);
        const auto& m = cycle->point;
        // The rows for 272 and 267 stay in although 417 has no such parameters: the measuring axis
        // member must then be empty, which the next check states outright.
        expect_bound(*cycle, {{263, m.point_x}, {264, m.point_y}, {294, m.height}, {320, m.setup_clearance},
                              {260, m.clearance_height}, {272, m.measuring_axis}, {267, m.traverse_direction}});
        EXPECT_FALSE(m.measuring_axis);
        EXPECT_FALSE(cycle->uses_top_geometry);
    }
    const auto cycle = built(heidenhain::make_cycle_tch_probe_419(10, true));
    const auto& m = cycle->point;
    // The shared height member is bound to Q261 here and to Q294 in 417, so code that works on the
    // member need not know which cycle it serves.
    expect_bound(*cycle, {{263, m.point_x}, {264, m.point_y}, {261, m.height}, {320, m.setup_clearance},
                          {260, m.clearance_height}, {272, m.measuring_axis}, {267, m.traverse_direction}});
    EXPECT_TRUE(m.measuring_axis && m.traverse_direction);
    EXPECT_EQ(m.measuring_axis->options.size(), 3u);  // X, Y and Z
    EXPECT_FALSE(cycle->uses_top_geometry);
}

TEST(HeidenhainDatumPoint, ThePickMovesTheClearanceHeightWithTheHeight)
{
    const auto c419 = built(heidenhain::make_cycle_tch_probe_419(10, false));
    const auto c417 = built(heidenhain::make_cycle_tch_probe_417(6, false));
    // Both cycles expose the same member struct, so one loop can prepare and check them through
    // pointers. A height of 0 and a clearance of 50 give the pick a known gap to preserve.
    for (const probing::heidenhain_detail::point_members* m : {&c419->point, &c417->point}) {
        m->height->set_value(0.0);
        m->clearance_height->set_value(50.0);
    }
    c419->geometry_ = picked_point({10, 20, 5});
    c417->geometry_ = picked_point({10, 20, 5});
    // One cycle gets a new pick and the other an update of the same geometry; for a point the flag
    // makes no difference to the result.
    c419->on_geometry_updated(true);
    c417->on_geometry_updated(false);
    for (const probing::heidenhain_detail::point_members* m : {&c419->point, &c417->point}) {
        EXPECT_EQ(value(m->point_x), 10.0);
        EXPECT_EQ(value(m->point_y), 20.0);
        EXPECT_EQ(value(m->height), 5.0);
        // The height went from 0 to 5, so the clearance height moves by the same 5, from 50 to 55,
        // and stays 50 above the point.
        EXPECT_EQ(value(m->clearance_height), 55.0);
    }

    // A refused height keeps the clearance height where it was.
    c419->geometry_ = picked_point({0, 0, 1e6});
    c419->on_geometry_updated(true);
    // The clearance height has to follow the change the height really made, here none. Adding the
    // picked z regardless would send it far from 55.
    EXPECT_EQ(value(c419->point.height), 5.0);
    EXPECT_EQ(value(c419->point.clearance_height), 55.0);

    // Another kind of geometry changes nothing.
    c417->geometry_ = std::make_shared<probing::geometry::line>();
    c417->on_geometry_updated(true);
    EXPECT_EQ(value(c417->point.point_x), 10.0);
}

TEST(HeidenhainDatumPoint, ThePointFollowsTheRoleMembers)
{
    const auto c419 = built(heidenhain::make_cycle_tch_probe_419(10, false));
    const auto c417 = built(heidenhain::make_cycle_tch_probe_417(8, false));
    const auto p419 = picked_point({1, 2, 3});
    const auto p417 = picked_point({1, 2, 3});
    c419->geometry_ = p419;
    c417->geometry_ = p417;
    // The new values are entered before any handler is called. The first row below still expects
    // 419 at (1, 2, 3), which shows that set_value by itself does not touch the geometry.
    for (const auto* m : {&c419->point, &c417->point}) {
        m->point_x->set_value(12.0);
        m->point_y->set_value(13.0);
        m->height->set_value(-4.0);
    }
    // The rows build on one another: the expected positions include the moves of the rows above.
    // Id 294 moves 417 to z -4 and leaves 419 alone, 261 then does the same for 419, and 320 at
    // the end moves neither.
    const struct {
        int id;
        utility::vector_3d at_419, at_417;
    } inputs[] = {
        {294, {1, 2, 3}, {1, 2, -4}},     // only 417's height
        {261, {1, 2, -4}, {1, 2, -4}},    // only 419's height
        {263, {12, 2, -4}, {12, 2, -4}},
        {264, {12, 13, -4}, {12, 13, -4}},
        {320, {12, 13, -4}, {12, 13, -4}},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.id);
        c419->on_parameter_input(input.id, L"");
        c417->on_parameter_input(input.id, L"");
        EXPECT_TRUE(p419->position() == input.at_419);
        EXPECT_TRUE(p417->position() == input.at_417);
    }
    // An edit leaves the picked coordinates alone and changes the offset from them: x is now 12
    // while actual still holds 1.
    EXPECT_TRUE(p419->actual == (utility::vector_3d{1, 2, 3}));

    c419->point.point_x->set_value(7.0);
    c419->point.height->set_value(8.0);
    // This handler takes over the role members together, without an id. X becomes 7 and z 8, and y
    // keeps the 13 entered earlier.
    c419->on_parameters_updated();
    EXPECT_TRUE(p419->position() == (utility::vector_3d{7, 13, 8}));
    EXPECT_TRUE(p419->actual == (utility::vector_3d{1, 2, 3}));
}

class HeidenhainDatumPointTouches : public DatumTouches {};

TEST_F(HeidenhainDatumPointTouches, OneTouchAlongTheProbeAxisOrTheMeasuringAxis)
{
    // The axis number picks the component, 1 for x, 2 for y and 3 for z, and the direction gives
    // its sign, so {2, -1} means (0, -1, 0).
    const struct {
        int axis, direction;
        utility::vector_3d along;
    } rows[] = {
        {3, -1, {0, 0, -1}}, {3, 1, {0, 0, 1}}, {1, 1, {1, 0, 0}}, {1, -1, {-1, 0, 0}}, {2, -1, {0, -1, 0}},
        {2, 1, {0, 1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis * 10 + row.direction);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_419(10, false));
        for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
                 {263, 10.0}, {264, 20.0}, {261, 5.0}, {320, 2.0}, {260, 50.0}, {272, row.axis}, {267, row.direction}})
            set(*cycle, id, v);
        cycle->operation_tool.diameter = 6.0;
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        toolpath expected = reference_path();
        utility::vector_3d direction = row.along;
        // The 5.0 is the set-up clearance of 2 plus half the tool diameter of 6; the 50.0 is the
        // clearance height from Q260.
        ASSERT_TRUE(expected.measure_point({10, 20, 5}, direction, 5.0, 50.0));
        expect_same_moves(moves(), expected.sections.back());
    }

    const auto cycle = built(heidenhain::make_cycle_tch_probe_417(6, false));
    for (const auto& [id, v] :
         std::vector<std::pair<int, variant>>{{263, 1.0}, {264, 2.0}, {294, -3.0}, {320, 1.0}, {260, 20.0}})
        set(*cycle, id, v);
    // Here the tip comes from the corner radius: 1 of clearance plus 0.5 puts the approach 1.5
    // above the point, at z -1.5.
    cycle->operation_tool.corner_radius = 0.5;
    clear();
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    using namespace toolpath_testing;
    // The heights run 20, -1.5, -3, -1.5, 20: down to the approach height, touch, then back the
    // same way.
    expect_moves(moves(), {R(1, 2, 20), F(1, 2, -1.5), T(1, 2, -3, 0, 0, -1), F(1, 2, -1.5), R(1, 2, 20)});

    // A clearance height level with the point is refused, and so is one a mere 1e-10 above it, so
    // the comparison works with a tolerance.
    for (const double clearance : {-3.0, -3.0 + 1e-10}) {
        set(*cycle, 260, clearance);
        // Emptied before the call, so the check for no entities speaks of this refusal and not of
        // earlier moves.
        clear();
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }
}

class HeidenhainDatumPointApp : public AppFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the machine, then the application. A failed
        // assertion here is fatal, so GoogleTest skips the test body, which relies on
        // probing_app().
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
    }
};

TEST_F(HeidenhainDatumPointApp, TheSimulationValueJoinsTheSafetyDistance)
{
    probing_app()->settings.simulation_value = 0.5;
    // Q272 is set to 3 so that 419 probes along z as well; with its default direction of -1 both
    // cycles then make the same downward touch.
    for (const bool one_axis : {true, false}) {
        // The two factories return different types, so one branch is converted to the base pointer
        // by hand to give the conditional a common type.
        const std::shared_ptr<probing::probe_cycle> cycle =
            one_axis ? std::shared_ptr<probing::probe_cycle>(built(heidenhain::make_cycle_tch_probe_419(10, false)))
                     : built(heidenhain::make_cycle_tch_probe_417(8, false));
        set(*cycle, one_axis ? 261 : 294, 0.0);
        set(*cycle, 320, 2.0);
        set(*cycle, 260, 50.0);
        set(*cycle, 272, 3);
        cycle->operation_tool.diameter = 6.0;
        toolpath path;
        path.feedrate = 800;
        path.meas_feedrate = 100;
        // The moves are read from the last section, so the path needs one before the cycle runs.
        path.sections.emplace_back();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        // Asserted before indexing, as entity 1 is the approach. Its height is 2 of safety
        // distance, 3 of tool radius and 0.5 from the settings, 5.5 in total.
        ASSERT_EQ(path.sections.back().entities.size(), 5u);
        // Down the probe axis from 5.5 above the point.
        EXPECT_DOUBLE_EQ(path.sections.back().entities[1]->position.z(), 5.5);
    }
}

TEST(HeidenhainDatumPoint, TheShiftMovesThePointAndBothHeights)
{
    const auto c419 = built(heidenhain::make_cycle_tch_probe_419(10, false));
    // A pair names a parameter and the component of the shift it follows: 0 for x, 1 for y, 2 for
    // z. The clearance height shifts with the measuring height, which keeps the gap between them.
    expect_shift(*c419, {{263, 0}, {264, 1}, {261, 2}, {260, 2}});
    const auto c417 = built(heidenhain::make_cycle_tch_probe_417(6, false));
    expect_shift(*c417, {{263, 0}, {264, 1}, {294, 2}, {260, 2}});
}

class HeidenhainDatumPointOutput : public heidenhain_test::output_fixture {};

TEST_F(HeidenhainDatumPointOutput, TheBlockCarriesTheKeptParametersAndTheDatumMessages)
{
    ProbingAppSettings settings;
    // Declared after the settings, so it is destroyed before them.
    const probing::cnc_definition::settings_scope scope(settings);
    const auto c419 = heidenhain::make_cycle_tch_probe_419(10, false);
    ASSERT_TRUE(c419->initialise(controller_, {}, 0));
    c419->validation.active = false;
    for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
             {263, 10.0}, {264, 20.0}, {261, 5.0}, {320, 2.0}, {260, 55.0}, {305, std::wstring(L"3")}})
        set(*c419, id, v);
    EXPECT_TRUE(c419->on_output_after_coordinates(writer_, false, false));
    // Q272, Q267, Q333 and Q303 were not set, so their lines show the defaults. The padding and
    // the value fill ten characters: +10. takes 4 after pad 6, and the bare table number 3 takes 1
    // after pad 9. The last line has no continuation mark.
    EXPECT_EQ(strings_by_line(), (std::vector<std::string>{
                                     "TCH PROBE 419 DATUM IN ONE AXIS ~",
                                     "Q263, =,pad 6,+10.,;1ST POINT 1ST AXIS,~",
                                     "Q264, =,pad 6,+20.,;1ST POINT 2ND AXIS,~",
                                     "Q261, =,pad 7,+5.,;MEASURING HEIGHT,~",
                                     "Q320, =,pad 7,+2.,;SET-UP CLEARANCE,~",
                                     "Q260, =,pad 6,+55.,;CLEARANCE HEIGHT,~",
                                     "Q272, =,pad 7,+1.,;MEASURING AXIS,~",
                                     "Q267, =,pad 7,-1.,;TRAVERSE DIRECTION,~",
                                     "Q305, =,pad 9,3,;NO IN TABLE,~",
                                     "Q333, =,pad 7,+0.,;DATUM,~",
                                     "Q303, =,pad 7,+0.,;MEAS. VALUE TRANSFER",
                                 }));
    // Both messages carry the table number entered in Q305.
    EXPECT_EQ(records_starting("95"),
              (std::vector<std::string>{"9500 output_set_datum_updated|3", "9504 output_set_work_offset_updated|3"}));

    // Setting the fixture up again discards the first block; otherwise the line count below would
    // include it.
    SetUp();
    // The second factory argument selects the header form: true gives G417, whereas false gave TCH
    // PROBE 419 above.
    const auto c417 = heidenhain::make_cycle_tch_probe_417(6, true);
    ASSERT_TRUE(c417->initialise(controller_, {}, 0));
    c417->validation.active = false;
    EXPECT_TRUE(c417->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::string> lines = strings_by_line();
    // One header and six parameters. The assertion also guards front() and back().
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.front(), "G417 DATUM IN TS AXIS ~");
    EXPECT_EQ(lines.back(), "Q305, =,pad 9,0,;NO IN TABLE");
    EXPECT_TRUE(records_starting("95").empty());  // no datum number
}

}  // namespace heidenhain_datum_point_test
