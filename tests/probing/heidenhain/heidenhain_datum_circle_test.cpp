/*
 * Checks the datum cycles 412 and 413, which find a circle from inside or outside and may add a
 * touch on top. The helpers circle_cycle and members_of hide which of the two types is in use, so
 * one loop can run both. Values flow from a picked circle or top point into the parameters and
 * back again, then on into the toolpath and the written block. The length of the parameter list
 * decides which features exist: top touch from 18, Q423 from 19, Q365 at 20.
 */
#include "tests/probing/heidenhain/heidenhain_datum_values.h"
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/app_fixture.h"
#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_412.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_413.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/circle.h"

#include <functional>

namespace heidenhain_datum_circle_test {

using namespace heidenhain_datum_test;
using probing::cnc_definition::heidenhain;
using probing::geometry::circle;
using utility::variant;

// Returns the common base type. Separate returns are used because the two makers give unrelated
// pointer types, each of which converts on its own.
std::shared_ptr<probing::probe_cycle> circle_cycle(bool bore, std::uint64_t count, bool iso = false)
{
    if (bore)
        return built(heidenhain::make_cycle_tch_probe_412(count, iso));
    return built(heidenhain::make_cycle_tch_probe_413(count, iso));
}

// Tries 412 with a pointer cast, which gives null for another type, then 413 with a reference
// cast, which throws std::bad_cast if the cycle is neither. The result refers into the cycle, so
// the cycle must outlive it.
const probing::heidenhain_detail::circle_datum_members& members_of(const probing::probe_cycle& cycle)
{
    if (const auto* bore = dynamic_cast<const heidenhain::Cycle_TCH_PROBE_412*>(&cycle))
        return bore->circle;
    return dynamic_cast<const heidenhain::Cycle_TCH_PROBE_413&>(cycle).circle;
}

// Sets the actual fields alone; entered values later show through the accessors, and the actual
// fields must stay as picked.
std::shared_ptr<circle> picked_circle(double x, double y, double z, double diameter, double start, double sweep)
{
    auto picked = std::make_shared<circle>();
    picked->center.set_actual({x, y, z});
    picked->diameter_actual = diameter;
    picked->start_angle_actual = start;
    picked->sweep_angle_actual = sweep;
    return picked;
}

TEST(HeidenhainDatumCircle, IdentityListsAndMembersForEveryCount)
{
    expect_identity({heidenhain::make_cycle_tch_probe_412, 412, L"DATUM INSIDE CIRCLE", L"datum",
                     probing::measure_type::circle_id, L"circle_id", 2003, L"generic_412_DATUM_INSIDE_CIRCLE"},
                    20);
    expect_identity({heidenhain::make_cycle_tch_probe_413, 413, L"DATUM OUTSIDE CIRCLE", L"datum",
                     probing::measure_type::circle_od, L"circle_od", 2005, L"generic_413_DATUM_OUTSIDE_CIRCLE"},
                    12);
    // The first group holds nine entries and the trailing pair two; with_datum_output puts the
    // nine shared datum entries between them. That gives the lengths 18 without the pair, 19 with
    // Q423 and 20 with Q365. A list of 12 stops after three of the shared entries.
    const auto list = with_datum_output({{321, L"generic_center_x_text"},
                                         {322, L"generic_center_y_text"},
                                         {262, L"generic_diameter_text"},
                                         {325, L"generic_starting_angle_text"},
                                         {247, L"generic_incremental_angle_text"},
                                         {261, L"generic_measuring_height_text"},
                                         {320, L"generic_safety_distance_text"},
                                         {260, L"generic_clearance_height_text"},
                                         {301, L"generic_do_retract_text"}},
                                        {{423, L"generic_measurement_points_text"},
                                         {365, L"generic_type_of_travel_text"}});
    expect_full_list(heidenhain::make_cycle_tch_probe_412, 20, list);
    expect_full_list(heidenhain::make_cycle_tch_probe_413, 20, list);
    for (const bool bore : {true, false}) {
        for (const std::uint64_t count : {12u, 18u, 19u, 20u}) {
            SCOPED_TRACE(count * 10 + bore);
            const auto cycle = circle_cycle(bore, count);
            ASSERT_EQ(cycle->parameters.size(), count);
            // Shorter lists are prefixes of the full one, so the last id must be the one at
            // position count - 1.
            EXPECT_EQ(cycle->parameters.back()->id, list[count - 1].first);
            // Binds references to the circle members and the top-point members at once; cycle
            // stays alive for the rest of the iteration.
            const auto& [c, top] = members_of(*cycle);
            expect_bound(*cycle, {{321, c.center_x}, {322, c.center_y}, {262, c.diameter}, {325, c.start_angle},
                                  {247, c.stepping_angle}, {423, c.touch_count}, {365, c.traverse_type},
                                  {261, c.measuring_height}, {320, c.setup_clearance}, {260, c.clearance_height},
                                  {301, c.rise_between}, {381, top.probe_in_tool_axis}, {382, top.first},
                                  {383, top.second}, {384, top.third}});
            // The circle members have room for limits and a tool, but the datum cycles do not fill
            // them. Shared code has to accept null here.
            EXPECT_FALSE(c.minimum || c.maximum || c.tool);
            EXPECT_EQ(static_cast<bool>(c.touch_count), count >= 19);
            EXPECT_EQ(static_cast<bool>(c.traverse_type), count == 20);
            EXPECT_EQ(static_cast<bool>(top.probe_in_tool_axis), count >= 18);
            EXPECT_EQ(cycle->uses_top_geometry, count >= 18);
        }
    }
}

TEST(HeidenhainDatumCircle, ThePickDerivesTheSteppingAngleFromTheSweep)
{
    // A full turn is divided by the touches and an arc by one less, so 360 / 3 = 120 and 180 / (4
    // - 1) = 60. The lists of 12 have no Q423, so their touches value of 3 has no effect and four
    // touches apply: 180 / 3 = 60 and 360 / 4 = 90.
    const struct {
        std::uint64_t count;
        int touches;
        double sweep;
        double stepping;
    } rows[] = {
        {19, 4, 360, 90}, {19, 3, 360, 120}, {20, 4, 180, 60}, {19, 4, -360, -90}, {12, 3, 180, 60}, {12, 3, 360, 90},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count * 1000 + row.touches * 100 + row.sweep);
        const auto cycle = circle_cycle(true, row.count);
        const auto& m = members_of(*cycle).circle;
        set(*cycle, 423, row.touches);
        // Starting heights for the pick to move. The measuring height goes to -12 and the
        // clearance height follows by the same distance, 50 - 12 = 38.
        m.measuring_height->set_value(0.0);
        m.clearance_height->set_value(50.0);
        const auto picked = picked_circle(3, 4, -12, 12, 30, row.sweep);
        cycle->geometry_ = picked;
        cycle->on_geometry_updated(true);
        EXPECT_EQ(value(m.center_x), 3.0);
        EXPECT_EQ(value(m.center_y), 4.0);
        EXPECT_EQ(value(m.measuring_height), -12.0);
        EXPECT_EQ(value(m.clearance_height), 38.0);
        EXPECT_EQ(value(m.diameter), 12.0);
        EXPECT_EQ(value(m.start_angle), 30.0);
        EXPECT_DOUBLE_EQ(value(m.stepping_angle), row.stepping);

        // Writing the parameters back must give the picked sweep again, both when everything is
        // updated and when Q247 alone is reported. Otherwise picking and then editing would slowly
        // change the circle.
        cycle->on_parameters_updated();
        EXPECT_DOUBLE_EQ(picked->sweep_angle(), row.sweep);
        cycle->on_parameter_input(247, L"");
        EXPECT_DOUBLE_EQ(picked->sweep_angle(), row.sweep);
        EXPECT_EQ(picked->sweep_angle_actual, row.sweep);
    }

    const auto cycle = circle_cycle(false, 19);
    set(*cycle, 423, 3);
    set(*cycle, 247, 45.0);
    // 300 / (3 - 1) = 150 is not accepted, and the stepping angle entered before the pick stays.
    cycle->geometry_ = picked_circle(0, 0, 0, 10, 0, 300);
    cycle->on_geometry_updated(true);  // 150 lies outside the range
    EXPECT_EQ(cycle->parameter_value(247).to_double(), 45.0);
}

TEST(HeidenhainDatumCircle, EnteredValuesMoveTheCircleAndTheTopPoint)
{
    const auto cycle = circle_cycle(false, 20);
    const auto picked = picked_circle(0, 0, 0, 10, 0, 360);
    const auto top = picked_point({0, 0, 0});
    cycle->geometry_ = picked;
    cycle->meas_top_geometry = top;
    // The row for 273 has to come first. All values are already set when the rows run, so the
    // centre would read 5 and not 0 once 321 had been reported. It shows that a foreign id applies
    // nothing.
    const struct {
        int id;
        std::function<double()> read;
        double expected;
    } rows[] = {
        {273, [&] { return picked->center_x(); }, 0.0},  // not a member of this cycle
        {321, [&] { return picked->center_x(); }, 5.0},
        {322, [&] { return picked->center_y(); }, 6.0},
        {261, [&] { return picked->center_z(); }, -7.0},
        {262, [&] { return picked->diameter(); }, 14.0},
        {325, [&] { return picked->start_angle(); }, 15.0},
        {247, [&] { return picked->sweep_angle(); }, 320.0},
        {382, [&] { return top->x(); }, 1.0},
        {383, [&] { return top->y(); }, 2.0},
        {384, [&] { return top->z(); }, 3.0},
    };
    // Sets everything before anything is reported, so the circle and the top point change through
    // the on_parameter_input calls below.
    for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
             {321, 5.0}, {322, 6.0}, {261, -7.0}, {262, 14.0}, {325, 15.0}, {247, 80.0}, {382, 1.0}, {383, 2.0},
             {384, 3.0}})
        set(*cycle, id, v);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        cycle->on_parameter_input(row.id, L"");
        EXPECT_DOUBLE_EQ(row.read(), row.expected);
    }
    // Entry changes the nominal centre; the picked one is still 0.
    EXPECT_EQ(picked->center.actual_x(), 0.0);

    const auto other = circle_cycle(true, 18);
    // The sweep of 90 makes this an open arc, unlike the full circle above, so the closing step is
    // not counted.
    const auto moved = picked_circle(0, 0, 0, 10, 0, 90);
    const auto other_top = picked_point({0, 0, 0});
    other->geometry_ = moved;
    other->meas_top_geometry = other_top;
    for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
             {321, 1.0}, {322, 2.0}, {261, -3.0}, {262, 8.0}, {325, 45.0}, {247, 30.0}, {382, 4.0}, {383, 5.0},
             {384, 6.0}})
        set(*other, id, v);
    // One call carries all parameters over at once, to the circle and to the top point, without a
    // report for the single ids.
    other->on_parameters_updated();
    EXPECT_TRUE(moved->center.position() == (utility::vector_3d{1, 2, -3}));
    EXPECT_EQ(moved->diameter(), 8.0);
    EXPECT_EQ(moved->start_angle(), 45.0);
    EXPECT_DOUBLE_EQ(moved->sweep_angle(), 90.0);  // an arc: 3 steps of 30 with 4 touches
    EXPECT_TRUE(other_top->position() == (utility::vector_3d{4, 5, 6}));
}

TEST(HeidenhainDatumCircle, TheTopPointRuleFollowsTheQ381Member)
{
    for (const std::uint64_t count : {12u, 18u}) {
        SCOPED_TRACE(count);
        const auto cycle = circle_cycle(true, count);
        cycle->meas_top_geometry = picked_point({1, 2, 3});
        cycle->on_meas_top_geometry_updated(false);
        // Without Q381 there is no top touch. The update with a top point set must simply pass,
        // and nothing further can be checked on this list.
        if (count == 12) {
            EXPECT_FALSE(cycle->uses_top_geometry);
            continue;
        }
        // With false the coordinates are copied but Q381 stays 0; the same call with true also
        // switches the top touch on.
        EXPECT_EQ(cycle->parameter_value(381), variant(0));
        EXPECT_EQ(cycle->parameter_value(384).to_double(), 3.0);
        cycle->on_meas_top_geometry_updated(true);
        EXPECT_EQ(cycle->parameter_value(381), variant(1));
        // A circle is not accepted as a top point. Its centre is at 0, so Q382 still reading 1
        // shows that nothing was copied, and Q381 stays at the 0 set next.
        cycle->meas_top_geometry = picked_circle(0, 0, 0, 1, 0, 360);
        set(*cycle, 381, 0);
        cycle->on_meas_top_geometry_updated(true);
        EXPECT_EQ(cycle->parameter_value(381), variant(0));
        EXPECT_EQ(cycle->parameter_value(382).to_double(), 1.0);
    }
}

class HeidenhainDatumCircleTouches : public DatumTouches {};

TEST_F(HeidenhainDatumCircleTouches, TouchesAroundTheCircleThenTheTopTouch)
{
    // The touches start at 10 in steps of 90: four without Q423, three with it. The straight
    // transition needs Q365 present and 0, so the row of 19 still moves on an arc. The top column
    // takes effect from 18 parameters on.
    const struct {
        bool bore;
        std::uint64_t count;
        int traverse, rise, top;
        std::vector<double> angles;
        bool circular, top_touch;
    } rows[] = {
        {true, 12, 0, 1, 0, {10, 100, 190, 280}, true, false},
        {false, 19, 0, 0, 1, {10, 100, 190}, true, true},
        {true, 20, 0, 1, 1, {10, 100, 190}, false, true},
        {false, 20, 1, 1, 0, {10, 100, 190}, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count * 10 + row.bore);
        const auto cycle = circle_cycle(row.bore, row.count);
        for (const auto& [id, v] : std::vector<std::pair<int, variant>>{
                 {321, 10.0}, {322, 20.0}, {262, 30.0}, {325, 10.0}, {247, 90.0}, {261, -4.0}, {320, 2.0},
                 {260, 25.0}, {301, row.rise}, {423, 3}, {365, row.traverse}, {381, row.top}, {382, 1.0},
                 {383, 2.0}, {384, 3.0}})
            set(*cycle, id, v);
        // Added to the clearance of 2, this gives the distance of 3.5 used for both the circle and
        // the top touch.
        cycle->operation_tool.corner_radius = 1.5;
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        // The expected moves are built on a separate path by calling the toolpath directly, so the
        // test compares the cycle's choice and order of calls, not the geometry of the moves.
        toolpath expected = reference_path();
        ASSERT_TRUE(expected.measure_circle({10, 20, -4}, 30, row.angles, 3.5, 25, row.rise == 0, !row.bore, false,
                                            row.circular));
        if (row.top_touch) {
            utility::vector_3d down{0, 0, -1};
            // The top touch follows the circle, comes straight down in Z and uses the same
            // approach distance and clearance height.
            ASSERT_TRUE(expected.measure_point({1, 2, 3}, down, 3.5, 25));
        }
        expect_same_moves(moves(), expected.sections.back());

        // The clearance height now equals the measuring height, so the cycle refuses. The rows
        // with the top touch switched on must leave no moves either.
        clear();
        set(*cycle, 260, -4.0);
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }

    // A refused circle leaves no top touch.
    const auto cycle = circle_cycle(true, 18);
    set(*cycle, 260, 10.0);
    set(*cycle, 381, 1);
    // The clearance height of 10 lies above the measuring height, so the unset diameter is what
    // stops this cycle.
    cycle->operation_tool.corner_radius = 1.0;
    clear();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));  // diameter 0
    EXPECT_TRUE(moves().entities.empty());
    EXPECT_NE(traces().find(L"toolpath::measure_circle() - Diameter must be greater than 0\n"), std::wstring::npos);
}

TEST(HeidenhainDatumCircle, TheShiftMovesCentreHeightsAndTopPoint)
{
    for (const bool bore : {true, false}) {
        SCOPED_TRACE(bore);
        // A diameter of 100 keeps 412's clearance.
        const auto full = circle_cycle(bore, 20);
        // The second number of each pair is the axis of the offset: 0 for X, 1 for Y, 2 for Z.
        // Both heights move along Z, and the top point moves on all three axes.
        expect_shift(*full, {{321, 0}, {322, 1}, {261, 2}, {260, 2}, {382, 0}, {383, 1}, {384, 2}}, {{262, 100.0}});
        // The short list has no top members, so four shifted values remain.
        const auto short_list = circle_cycle(bore, 12);
        expect_shift(*short_list, {{321, 0}, {322, 1}, {261, 2}, {260, 2}}, {{262, 100.0}});
    }

    // Without an application object 412 still reduces its clearance, silently.
    win32::clear_message_boxes();
    // The radius of 5 less the tip radius of 1 leaves 4 of the 6 entered.
    const auto bore = circle_cycle(true, 12);
    bore->operation_tool.corner_radius = 1.0;
    set(*bore, 262, 10.0);
    set(*bore, 320, 6.0);
    EXPECT_TRUE(bore->on_prepare_output());
    EXPECT_EQ(bore->parameter_value(320).to_double(), 4.0);
    EXPECT_TRUE(win32::message_boxes().empty());
}

// Provides the application object whose silent flag decides whether a reduction is announced; a
// failure in SetUp keeps the test body from running.
class HeidenhainDatumCircleApp : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
    }
};

TEST_F(HeidenhainDatumCircleApp, The412ClearanceIsReducedToFitTheRadiusAnd413KeepsIt)
{
    // The clearance plus the tip radius of 1 may equal the circle radius but not exceed it: 4 + 1
    // = 5 is kept, while 6 becomes 4. At diameter 1 nothing is left, and the value stops at 0
    // instead of turning negative.
    const struct {
        double diameter, clearance, expected;
        bool silent;
        std::size_t boxes;
    } rows[] = {{10, 6, 4, false, 1}, {1, 6, 0, false, 1}, {10, 6, 4, true, 0}, {10, 4, 4, false, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.diameter * 100 + row.clearance * 10 + row.silent);
        win32::clear_message_boxes();
        probing_app()->silent = row.silent;
        // 412 and 413 share one count of boxes, so a single box means that 413, which touches from
        // outside, raised none.
        for (const bool bore : {true, false}) {
            const auto cycle = circle_cycle(bore, 12);
            cycle->operation_tool.corner_radius = 1.0;
            set(*cycle, 262, row.diameter);
            set(*cycle, 320, row.clearance);
            EXPECT_TRUE(cycle->on_prepare_output());
            EXPECT_EQ(cycle->parameter_value(320).to_double(), bore ? row.expected : row.clearance);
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

class HeidenhainDatumCircleOutput : public heidenhain_test::output_fixture {};

TEST_F(HeidenhainDatumCircleOutput, TheBlockCarriesTheKeptParametersInListOrder)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    const auto cycle = heidenhain::make_cycle_tch_probe_413(20, true);
    ASSERT_TRUE(cycle->initialise(controller_, {}, 0));
    // With validation off, the output is the block alone: one heading and 20 parameters make 21
    // lines.
    cycle->validation.active = false;
    set(*cycle, 321, 12.5);
    set(*cycle, 305, std::wstring(L"P7"));
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::string> lines = strings_by_line();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "G413 DATUM OUTSIDE CIRCLE ~");
    // Padding and value together fill ten places: pad 5 with the five characters of +12.5, pad 8
    // with P7, pad 7 with +4.
    EXPECT_EQ(lines[1], "Q321, =,pad 5,+12.5,;CENTER IN 1ST AXIS,~");
    // A text value goes out as it stands, without the sign and decimal point that numbers receive.
    EXPECT_EQ(lines[10], "Q305, =,pad 8,P7,;NO IN TABLE,~");
    EXPECT_EQ(lines[19], "Q423, =,pad 7,+4.,;NO. OF MEAS. POINTS,~");
    // The last parameter ends without the continuation mark that closes the lines before it.
    EXPECT_EQ(lines[20], "Q365, =,pad 7,+1.,;TYPE OF TRAVERSE");
    EXPECT_EQ(records_starting("95"),
              (std::vector<std::string>{"9500 output_set_datum_updated|7", "9504 output_set_work_offset_updated|7"}));
}

}  // namespace heidenhain_datum_circle_test
