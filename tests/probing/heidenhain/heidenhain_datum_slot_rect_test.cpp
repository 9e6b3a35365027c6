// The datum cycles on a slot or ridge (408, 409) and on a rectangle (410, 411), with their top
// point.
#include "tests/probing/heidenhain/heidenhain_datum_values.h"
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/app_fixture.h"
#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_408.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_409.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_410.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_411.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/point.h"
#include "probing/geometry/rectangle.h"
#include "probing/geometry/ridge.h"

namespace heidenhain_datum_slot_rect_test {

using namespace heidenhain_datum_test;
using probing::cnc_definition::heidenhain;
using probing::geometry::point;
using probing::geometry::rectangle;
using probing::geometry::ridge;
using probing::heidenhain_detail::rectangle_members;
using probing::heidenhain_detail::ridge_members;
using utility::variant;

using ridge_cycle = std::pair<std::shared_ptr<probing::probe_cycle>, const ridge_members*>;
using rectangle_cycle = std::pair<std::shared_ptr<probing::probe_cycle>, const rectangle_members*>;

// Cycles 408 and 409, built, with their members.
std::vector<ridge_cycle> ridge_cycles()
{
    // The second half of a pair is a plain pointer into the cycle, so it is valid only while the
    // cycle lives. Returning both together lets a caller keep the owner alive by keeping the pair.
    // Cycle 409 has 15 parameters against 16 because it lacks Q301.
    const auto slot = built(heidenhain::make_cycle_tch_probe_408(16, false));
    const auto web = built(heidenhain::make_cycle_tch_probe_409(15, false));
    return {{slot, &slot->ridge}, {web, &web->ridge}};
}

// Cycles 410 and 411 with `count` parameters, built, with their members.
std::vector<rectangle_cycle> rectangle_cycles(std::uint64_t count)
{
    // Callers use 17 for the full list and 11 for the short one, which has no top point
    // parameters. As above, the shared pointer in the pair keeps the member pointer valid.
    const auto pocket = built(heidenhain::make_cycle_tch_probe_410(count, false));
    const auto stud = built(heidenhain::make_cycle_tch_probe_411(count, false));
    return {{pocket, &pocket->rectangle}, {stud, &stud->rectangle}};
}

// A ridge whose centre line runs between the points, with sides 5 to either side across X.
std::shared_ptr<ridge> picked_ridge(utility::vector_3d start, utility::vector_3d end, double width)
{
    auto picked = std::make_shared<ridge>();
    picked->center.point_1.set_actual(start);
    picked->center.point_2.set_actual(end);
    // The sides are offset in x whatever way the centre line runs. For a line along y they lie 5
    // to the left and right; for a line along x they fall on the centre line itself, so tests that
    // look at side distances use a line along y.
    picked->line_1.point_1.set_actual(start - utility::vector_3d(5, 0, 0));
    picked->line_1.point_2.set_actual(end - utility::vector_3d(5, 0, 0));
    picked->line_2.point_1.set_actual(start + utility::vector_3d(5, 0, 0));
    picked->line_2.point_2.set_actual(end + utility::vector_3d(5, 0, 0));
    // The width is given separately and is not worked out from the sides, so the caller must pass
    // 10 if the two are to agree.
    picked->width_actual = width;
    return picked;
}

std::shared_ptr<rectangle> picked_rectangle(utility::vector_3d centre, double width, double height)
{
    // Just the picked values are filled in. The tests later compare them with the relative parts,
    // which hold what the parameters add.
    auto picked = std::make_shared<rectangle>();
    picked->center.set_actual(centre);
    picked->width_actual = width;
    picked->height_actual = height;
    return picked;
}

// Shared by 410 and 411, in output order. The first eleven entries, down to 332, are the short
// form; the remaining six add the value transfer, the four top point parameters and the setpoint
// of the probe axis.
const std::vector<std::pair<int, std::wstring>> rectangle_list = {
    {321, L"generic_center_x_text"},          {322, L"generic_center_y_text"},
    {323, L"generic_width_text"},             {324, L"generic_height_text"},
    {261, L"generic_measuring_height_text"},  {320, L"generic_safety_distance_text"},
    {260, L"generic_clearance_height_text"},  {301, L"generic_do_retract_text"},
    {305, L"generic_no_in_table_text"},       {331, L"generic_datum_setpoint_text"},
    {332, L"generic_datum_setpoint_text"},    {303, L"generic_meas_value_transfer_text"},
    {381, L"generic_probe_in_ts_axis_text"},  {382, L"generic_meas_top_x_text"},
    {383, L"generic_meas_top_y_text"},        {384, L"generic_meas_top_z_text"},
    {333, L"generic_datum_setpoint_text"}};

TEST(HeidenhainDatumSlotRect, IdentityListsAndCuts)
{
    expect_identity({heidenhain::make_cycle_tch_probe_408, 408, L"SLOT CENTER REF PT", L"datum",
                     probing::measure_type::ridge_id, L"ridge_id", 1985, L"generic_408_SLOT_CENTER_REF"},
                    16);
    expect_identity({heidenhain::make_cycle_tch_probe_409, 409, L"SLOT CENTER RIDGE", L"datum",
                     probing::measure_type::ridge_od, L"ridge_od", 2018, L"generic_409_RIDGE_CENTER_REF"},
                    15);
    expect_identity({heidenhain::make_cycle_tch_probe_410, 410, L"DATUM INSIDE RECTANGLE", L"datum",
                     probing::measure_type::rectangle_id, L"rectangle_id", 2013,
                     L"generic_410_DATUM_INSIDE_RECTANGLE"},
                    17);
    expect_identity({heidenhain::make_cycle_tch_probe_411, 411, L"DATUM OUTSIDE RECTANGLE", L"datum",
                     probing::measure_type::rectangle_od, L"rectangle_od", 2014,
                     L"generic_411_DATUM_OUTSIDE_RECTANGLE"},
                    11);

    // The tail that 408 and 409 have in common. It is kept apart so that it can be appended to the
    // eleven entries below, which makes the sixteen of cycle 408.
    const std::vector<std::pair<int, std::wstring>> top = {{381, L"generic_probe_in_ts_axis_text"},
                                                           {382, L"generic_meas_top_x_text"},
                                                           {383, L"generic_meas_top_y_text"},
                                                           {384, L"generic_meas_top_z_text"},
                                                           {333, L"generic_datum_setpoint_text"}};
    std::vector<std::pair<int, std::wstring>> slot = {
        {321, L"generic_point_x_text"},          {322, L"generic_point_y_text"},
        {311, L"generic_width_text"},            {272, L"generic_measuring_axis_xy_text"},
        {261, L"generic_measuring_height_text"}, {320, L"generic_safety_distance_text"},
        {260, L"generic_clearance_height_text"}, {301, L"generic_do_retract_text"},
        {305, L"generic_no_in_table_text"},      {405, L"generic_datum_setpoint_text"},
        {303, L"generic_meas_value_transfer_text"}};
    slot.insert(slot.end(), top.begin(), top.end());
    expect_full_list(heidenhain::make_cycle_tch_probe_408, 16, slot);
    // The list of 409 is derived from that of 408: index 7 is Q301, which 409 does not have, and
    // the first two entries carry centre texts instead of point texts. Removing index 7 leaves
    // indexes 0 and 1 in place. An entry inserted before Q301 would shift the one being erased.
    std::vector<std::pair<int, std::wstring>> web = slot;
    web.erase(web.begin() + 7);
    web[0].second = L"generic_center_x_text";
    web[1].second = L"generic_center_y_text";
    expect_full_list(heidenhain::make_cycle_tch_probe_409, 15, web);
    expect_full_list(heidenhain::make_cycle_tch_probe_410, 17, rectangle_list);
    expect_full_list(heidenhain::make_cycle_tch_probe_411, 17, rectangle_list);
    // Index 2 is the width in both lists, Q311 for the slot and Q323 for the rectangle.
    EXPECT_EQ(built(heidenhain::make_cycle_tch_probe_408(16, false))->parameters[2]->label, L"Q311 ;SLOT WIDTH");
    EXPECT_EQ(built(heidenhain::make_cycle_tch_probe_411(17, false))->parameters[2]->help_image,
              L"IDB_TCH_PROBE_411_Q323");

    for (const auto& [cycle, m] : ridge_cycles()) {
        SCOPED_TRACE(cycle->number);
        const auto& d = m->datum;
        // The same table serves both cycles. For 409 the Q301 row names a parameter that is not in
        // its list, and the check further down requires the member to be empty in that case.
        expect_bound(*cycle, {{321, d.center_x}, {322, d.center_y}, {311, m->width}, {272, m->measuring_axis},
                              {261, d.measuring_height}, {320, m->setup_clearance}, {260, d.clearance_height},
                              {301, m->rise_between}, {381, d.top.probe_in_tool_axis}, {382, d.top.first},
                              {383, d.top.second}, {384, d.top.third}});
        EXPECT_TRUE(d.top.third);
        EXPECT_EQ(static_cast<bool>(m->rise_between), cycle->number == 408);
        EXPECT_TRUE(cycle->uses_top_geometry);
    }
    // Seventeen is the full list and eleven the shortest one tested, cut right after the two
    // setpoints for the centre.
    for (const std::uint64_t count : {17u, 11u}) {
        for (const auto& [cycle, m] : rectangle_cycles(count)) {
            SCOPED_TRACE(cycle->number * 100 + static_cast<int>(count));
            const auto& d = m->datum;
            EXPECT_EQ(cycle->parameters.size(), count);
            // The last id shows where the list was cut: 333 closes the full form and 332 the short
            // one.
            EXPECT_EQ(cycle->parameters.back()->id, count == 17 ? 333 : 332);
            expect_bound(*cycle, {{321, d.center_x}, {322, d.center_y}, {323, m->width}, {324, m->height},
                                  {261, d.measuring_height}, {320, m->setup_clearance}, {260, d.clearance_height},
                                  {301, m->rise_between}, {381, d.top.probe_in_tool_axis}, {382, d.top.first},
                                  {383, d.top.second}, {384, d.top.third}});
            // Q301 is the eighth entry, so it survives the cut and code may rely on it for
            // rectangles, unlike for ridges.
            EXPECT_TRUE(m->rise_between);
            EXPECT_EQ(static_cast<bool>(d.top.third), count == 17);
            // The flag must follow the parameters that are present: a cycle cut to eleven has
            // nowhere to store a top point and must not ask for one.
            EXPECT_EQ(cycle->uses_top_geometry, count == 17);
        }
    }
}

TEST(HeidenhainDatumSlotRect, RidgePickChoosesTheAxisOnlyOnANewPick)
{
    // The measuring axis lies across the centre line: a line along y gives axis 1, a line along x
    // gives axis 2. The tie at 45 degrees goes to axis 2 and 46 degrees already gives axis 1. The
    // sign of the direction does not matter, as the last row shows.
    const struct {
        utility::vector_3d end;
        int axis;
        double mid_x, mid_y;
    } rows[] = {
        {{0, 40, 5}, 1, 0, 20},
        {{40, 0, 5}, 2, 20, 0},
        {{10, 10, 5}, 2, 5, 5},                                                         // 45 degrees
        {{std::cos(46 * M_PI / 180) * 10, std::sin(46 * M_PI / 180) * 10, 5}, 1, 0, 0},  // 46 degrees
        {{0, -40, 5}, 1, 0, -20},
    };
    for (const auto& row : rows) {
        for (const auto& [cycle, m] : ridge_cycles()) {
            SCOPED_TRACE(cycle->number * 10 + row.axis);
            const auto& d = m->datum;
            d.measuring_height->set_value(0.0);
            d.clearance_height->set_value(50.0);
            // Starts from the opposite axis, so a correct choice can be told from a value that was
            // simply left alone.
            m->measuring_axis->set_value(row.axis == 1 ? 2 : 1);
            const auto picked = picked_ridge({0, 0, 5}, row.end, 10);
            cycle->geometry_ = picked;
            // An update that is not a new pick must respect the axis the user has set, so the
            // deliberately opposite value is still there afterwards.
            cycle->on_geometry_updated(false);
            EXPECT_EQ(m->measuring_axis->value, variant(row.axis == 1 ? 2 : 1));
            cycle->on_geometry_updated(true);
            EXPECT_EQ(m->measuring_axis->value, variant(row.axis));
            // Zero for both midpoints marks a row whose centre is not compared; the 46 degree row
            // uses this because its midpoint is not a round number.
            if (row.mid_x != 0 || row.mid_y != 0) {
                EXPECT_DOUBLE_EQ(value(d.center_x), row.mid_x);
                EXPECT_DOUBLE_EQ(value(d.center_y), row.mid_y);
            }
            EXPECT_EQ(value(d.measuring_height), 5.0);
            // The geometry was reported twice, yet the clearance height moved just once, from 50
            // to 55. On the second call the measuring height is already 5, so there is no change
            // to pass on.
            EXPECT_EQ(value(d.clearance_height), 55.0);
            EXPECT_EQ(value(m->width), 10.0);
        }
    }

    // The pair is copied out of the temporary vector, so the copy keeps the cycle alive and m
    // remains valid after the vector is gone.
    const auto [cycle, m] = ridge_cycles().front();
    m->width->set_value(3.0);
    // A rectangle is the wrong kind of geometry for a ridge cycle. Its width of 4 must not reach
    // Q311, which keeps 3.
    cycle->geometry_ = picked_rectangle({1, 2, 3}, 4, 5);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(m->width), 3.0);
}

TEST(HeidenhainDatumSlotRect, RidgeFollowsUpdatesAndEntries)
{
    for (const auto& [cycle, m] : ridge_cycles()) {
        SCOPED_TRACE(cycle->number);
        const auto& d = m->datum;
        // The centre line runs from y 0 to 40 at x 0, so its midpoint is y 20, and the sides stand
        // at x -5 and 5. The width figures below are measured from those sides.
        const auto picked = picked_ridge({0, 0, 5}, {0, 40, 5}, 10);
        cycle->geometry_ = picked;
        cycle->on_geometry_updated(true);

        d.center_x->set_value(12.0);
        cycle->on_parameters_updated();
        EXPECT_DOUBLE_EQ(picked->center.mid_x(), 12.0);
        EXPECT_DOUBLE_EQ(picked->center_y(), 20.0);
        // The centre moved to 12 through the relative part; both picked end points still have x 0.
        EXPECT_EQ(picked->center.point_1.actual_x(), 0.0);
        EXPECT_EQ(picked->center.point_2.actual_x(), 0.0);
        EXPECT_DOUBLE_EQ(picked->width_actual, 34.0);  // twice the farther side, 17 away
        // The side at -5 is 17 from the new centre, hence 34. To show the 10 held by Q311, the
        // relative width becomes 10 - 34 = -24.
        EXPECT_DOUBLE_EQ(picked->width(), 10.0);       // Q311 restores the width

        // An entered centre recomputes the width without Q311.
        d.center_x->set_value(2.0);
        cycle->on_parameter_input(321, L"");
        EXPECT_DOUBLE_EQ(picked->center.mid_x(), 2.0);
        // With the centre at 2 the sides are 7 and 3 away, and twice the farther one is 14.
        EXPECT_DOUBLE_EQ(picked->width_actual, 14.0);
        // The relative width of -24 from the step before is still in force, since entering Q321
        // does not apply Q311 again.
        EXPECT_DOUBLE_EQ(picked->width(), 14.0 - 24.0);
        m->width->set_value(12.0);
        // Entering the width itself brings the two together: the relative part becomes 12 - 14 =
        // -2.
        cycle->on_parameter_input(311, L"");
        EXPECT_DOUBLE_EQ(picked->width(), 12.0);
        d.center_y->set_value(30.0);
        cycle->on_parameter_input(322, L"");
        EXPECT_DOUBLE_EQ(picked->center.mid_y(), 30.0);
        d.measuring_height->set_value(-3.0);
        cycle->on_parameter_input(261, L"");
        // Q261 moves the centre line in z: the picked height of 5 now carries an offset of -8.
        EXPECT_DOUBLE_EQ(picked->center.mid_z(), -3.0);

        // Entries that move nothing.
        const auto before = picked->center.point_1.relative;
        m->measuring_axis->set_value(2);
        m->setup_clearance->set_value(4.0);
        d.clearance_height->set_value(90.0);
        for (const int id : {260, 272, 320})
            cycle->on_parameter_input(id, L"");
        EXPECT_TRUE(picked->center.point_1.relative == before);
        EXPECT_DOUBLE_EQ(picked->width(), 12.0);
    }
}

TEST(HeidenhainDatumSlotRect, TopPointRuleAndTopFollow)
{
    // The top members are copied, but the copies refer to the same parameters as the cycle, so
    // values written by its handlers are seen through them. Storing the cycle next to them lets
    // ridges and rectangles share one loop.
    std::vector<std::pair<std::shared_ptr<probing::probe_cycle>, probing::heidenhain_detail::top_point_members>> cycles;
    for (const auto& [cycle, m] : ridge_cycles())
        cycles.emplace_back(cycle, m->datum.top);
    for (const auto& [cycle, m] : rectangle_cycles(17))
        cycles.emplace_back(cycle, m->datum.top);
    for (const auto& [cycle, top] : cycles) {
        SCOPED_TRACE(cycle->number);
        const auto picked = picked_point({10, 20, 30});
        // The relative part makes the position (11, 21, 31), which tells apart a handler that
        // reads the position from one that reads the picked value.
        picked->relative = {1, 1, 1};
        cycle->meas_top_geometry = picked;
        // An update takes over the coordinates but leaves the switch Q381 at 0. Only a new pick,
        // reported with true further down, turns probing of the top point on.
        cycle->on_meas_top_geometry_updated(false);
        EXPECT_EQ(top.probe_in_tool_axis->value, variant(0));
        EXPECT_EQ(value(top.first), 11.0);
        EXPECT_EQ(value(top.second), 21.0);
        EXPECT_EQ(value(top.third), 31.0);
        cycle->on_meas_top_geometry_updated(true);
        EXPECT_EQ(top.probe_in_tool_axis->value, variant(1));

        top.first->set_value(5.0);
        cycle->on_parameter_input(382, L"");
        // Q382, Q383 and Q384 drive x, y and z one at a time. The picked value stays (10, 20, 30)
        // because the entries change the relative part.
        EXPECT_EQ(picked->x(), 5.0);
        top.second->set_value(6.0);
        cycle->on_parameter_input(383, L"");
        EXPECT_EQ(picked->y(), 6.0);
        top.third->set_value(7.0);
        cycle->on_parameter_input(384, L"");
        EXPECT_EQ(picked->z(), 7.0);
        EXPECT_TRUE(picked->actual == utility::vector_3d(10, 20, 30));
        top.first->set_value(8.0);
        top.second->set_value(9.0);
        top.third->set_value(-1.0);
        // The general update also passes the top coordinates on, although this test gives the
        // cycle no main geometry.
        cycle->on_parameters_updated();
        EXPECT_TRUE(picked->position() == utility::vector_3d(8, 9, -1));

        // A top geometry that is not a point changes nothing.
        cycle->meas_top_geometry = std::make_shared<probing::geometry::circle>();
        cycle->on_meas_top_geometry_updated(true);
        EXPECT_EQ(value(top.first), 8.0);
    }

    // The short rectangle list has no top parameters, so the members are empty and the three
    // handlers must get by without them. Comparing the values before and after shows that nothing
    // else was written in their place.
    for (const auto& [cycle, m] : rectangle_cycles(11)) {
        SCOPED_TRACE(cycle->number);
        cycle->meas_top_geometry = picked_point({10, 20, 30});
        const auto before = values_of(*cycle);
        cycle->on_meas_top_geometry_updated(true);
        cycle->on_parameters_updated();
        cycle->on_parameter_input(382, L"");
        EXPECT_EQ(values_of(*cycle), before);
    }
}

class HeidenhainDatumSlotRectTouches : public DatumTouches {};

TEST_F(HeidenhainDatumSlotRectTouches, RidgeTouchesAcrossTheMeasuringAxisThenTheTopPoint)
{
    // The angle follows from the axis: 0 for axis 1 and 90 for axis 2. For 408, Q301 set to 0
    // means the probe stays down between the touches, so keep_down is the reverse of rise. For 409
    // the rise column has no effect, as that cycle lacks Q301, and keep_down is false in both
    // rows.
    const struct {
        int number;
        int axis, rise, top;
        double angle;
        bool keep_down, outside;
    } rows[] = {
        {408, 1, 1, 0, 0, false, false}, {408, 2, 0, 0, 90, true, false}, {408, 1, 1, 1, 0, false, false},
        {409, 2, 0, 0, 90, false, true}, {409, 1, 0, 1, 0, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number * 1000 + row.axis * 100 + row.rise * 10 + row.top);
        // The vector needs a name because cycle and m below are references into it; bound to an
        // element of a temporary they would dangle.
        const auto cycles = ridge_cycles();
        const auto& [cycle, m] = row.number == 408 ? cycles[0] : cycles[1];
        const auto& d = m->datum;
        cycle->operation_tool.diameter = 6.0;
        d.center_x->set_value(10.0);
        d.center_y->set_value(20.0);
        d.measuring_height->set_value(-5.0);
        d.clearance_height->set_value(25.0);
        m->width->set_value(30.0);
        m->setup_clearance->set_value(2.0);
        m->measuring_axis->set_value(row.axis);
        // Empty for 409, so it has to be tested before use.
        if (m->rise_between)
            m->rise_between->set_value(row.rise);
        d.top.probe_in_tool_axis->set_value(row.top);
        d.top.first->set_value(10.0);
        d.top.second->set_value(20.0);
        d.top.third->set_value(3.0);
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        // The expected moves come from calling the path functions directly with worked-out
        // arguments. The 5 is the set-up clearance of 2 plus the tool radius of 3, and 25 is the
        // clearance height. The top touch is added after the ridge, so its order is checked as
        // well.
        expect_moves_of([&](toolpath& p) {
            utility::vector_3d down{0, 0, -1};
            return p.measure_ridge({10, 20, -5}, row.angle, 30, 0, 5, 25, row.keep_down, row.outside, false) &&
                   (row.top == 0 || p.measure_point({10, 20, 3}, down, 5, 25));
        });

        // A refused ridge touch: false and no top touch.
        clear();
        // A width of zero makes the ridge refuse. In the rows with the top point switched on, that
        // touch must not be made on its own either.
        m->width->set_value(0.0);
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
        // The width is restored first, so that the refusals below can only come from the clearance
        // height.
        m->width->set_value(30.0);
        // The measuring height is -5. A clearance height equal to it, or above it by less than the
        // tolerance, leaves no room to travel and is refused.
        for (const double clearance : {-5.0, -5.0 + 1e-10}) {
            d.clearance_height->set_value(clearance);
            EXPECT_FALSE(cycle->on_generate_toolpath(path));
            EXPECT_TRUE(moves().entities.empty());
        }
    }
}

TEST_F(HeidenhainDatumSlotRectTouches, RectangleTouchesInsideOrOutsideThenTheTopPoint)
{
    // The last row asks for a top touch on the short list, which has no parameter to hold that
    // request; the expectation is therefore the rectangle alone.
    const struct {
        std::uint64_t count;
        int rise, top;
    } rows[] = {{17, 1, 0}, {17, 0, 1}, {11, 0, 1}};
    for (const auto& row : rows) {
        for (const auto& [cycle, m] : rectangle_cycles(row.count)) {
            SCOPED_TRACE(cycle->number * 1000 + static_cast<int>(row.count) * 10 + row.rise);
            const auto& d = m->datum;
            const bool outside = cycle->number == 411;
            // This test sets the corner radius and not the diameter: 1 plus the set-up clearance
            // of 2 gives the 3 in the expected call.
            cycle->operation_tool.corner_radius = 1.0;
            d.center_x->set_value(10.0);
            d.center_y->set_value(20.0);
            d.measuring_height->set_value(-5.0);
            d.clearance_height->set_value(25.0);
            m->width->set_value(40.0);
            m->height->set_value(30.0);
            m->setup_clearance->set_value(2.0);
            m->rise_between->set_value(row.rise);
            // Present with 17 parameters and empty with 11; testing the switch is enough, since
            // the four top parameters come and go together in the lists used here.
            if (d.top.probe_in_tool_axis) {
                d.top.probe_in_tool_axis->set_value(row.top);
                d.top.first->set_value(10.0);
                d.top.second->set_value(20.0);
                d.top.third->set_value(30.0);
            }
            // Needs both the request and the parameters: {17, 0, 1} gives a top touch, {11, 0, 1}
            // does not.
            const bool top_touch = row.top == 1 && row.count == 17;
            clear();
            ASSERT_TRUE(cycle->on_generate_toolpath(path));
            expect_moves_of([&](toolpath& p) {
                utility::vector_3d down{0, 0, -1};
                // A rise of 0 is passed as staying down between the touches. The && stops at a
                // refused call, so the expected path never holds a top touch without its
                // rectangle.
                return p.measure_rectangle_with_options({10, 20, -5}, 2, 1, 40, 30, 3, 25, row.rise == 0, outside) &&
                       (!top_touch || p.measure_point({10, 20, 30}, down, 3, 25));
            });

            // The list holds copies of the two member handles, and these still act on the cycle's
            // own parameters. Width and height are tried separately, as one zero size is enough
            // for a refusal.
            for (const auto& size : {m->width, m->height}) {
                clear();
                size->set_value(0.0);
                EXPECT_FALSE(cycle->on_generate_toolpath(path));
                EXPECT_TRUE(moves().entities.empty());
                // Any positive size would do here. It keeps the first size valid while the second
                // is zero, and both valid for the clearance check that follows.
                size->set_value(35.0);
            }
            d.clearance_height->set_value(-5.0);
            EXPECT_FALSE(cycle->on_generate_toolpath(path));
            EXPECT_TRUE(moves().entities.empty());
        }
    }
}

class HeidenhainDatumSlotRectApp : public AppFixture {
protected:
    void SetUp() override
    {
        // The application is acquired last, once the base fixture and the machine exist. The test
        // below writes to its settings, so it cannot run without this step.
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
    }
};

TEST_F(HeidenhainDatumSlotRectApp, TheSimulationValueJoinsTheSafetyDistance)
{
    // The expected calls below use 5.5: 2 of set-up clearance, 3 of tool radius and this 0.5. The
    // plain touch tests above work without it.
    probing_app()->settings.simulation_value = 0.5;
    for (const auto& [cycle, m] : ridge_cycles()) {
        SCOPED_TRACE(cycle->number);
        cycle->operation_tool.diameter = 6.0;
        m->datum.clearance_height->set_value(25.0);
        m->width->set_value(30.0);
        m->setup_clearance->set_value(2.0);
        // Both paths start from the same reference, so a difference in the moves can only come
        // from the cycle.
        toolpath got = reference_path();
        ASSERT_TRUE(cycle->on_generate_toolpath(got));
        toolpath want = reference_path();
        // The centre, the measuring height, the axis and the rise are left at their defaults,
        // which amount to the origin, an angle of 0 and rising between the touches. Only 409
        // measures from outside.
        ASSERT_TRUE(want.measure_ridge({0, 0, 0}, 0, 30, 0, 5.5, 25, false, cycle->number == 409, false));
        expect_same_moves(got.sections.back(), want.sections.back());
    }
    // The short list is enough here, since no top touch is expected.
    for (const auto& [cycle, m] : rectangle_cycles(11)) {
        SCOPED_TRACE(cycle->number);
        cycle->operation_tool.diameter = 6.0;
        m->datum.clearance_height->set_value(25.0);
        m->width->set_value(40.0);
        m->height->set_value(30.0);
        m->setup_clearance->set_value(2.0);
        toolpath got = reference_path();
        ASSERT_TRUE(cycle->on_generate_toolpath(got));
        toolpath want = reference_path();
        ASSERT_TRUE(want.measure_rectangle_with_options({0, 0, 0}, 2, 1, 40, 30, 5.5, 25, false, cycle->number == 411));
        expect_same_moves(got.sections.back(), want.sections.back());
    }
}

TEST(HeidenhainDatumSlotRect, RectanglePickFollowAndInput)
{
    for (const auto& [cycle, m] : rectangle_cycles(17)) {
        // A rectangle has no axis to choose, so a new pick and an update must fill in the same
        // values.
        for (const bool new_pick : {true, false}) {
            SCOPED_TRACE(cycle->number * 10 + new_pick);
            const auto& d = m->datum;
            d.measuring_height->set_value(0.0);
            d.clearance_height->set_value(50.0);
            const auto picked = picked_rectangle({10, 20, 5}, 40, 30);
            cycle->geometry_ = picked;
            cycle->on_geometry_updated(new_pick);
            EXPECT_EQ(value(d.center_x), 10.0);
            EXPECT_EQ(value(d.center_y), 20.0);
            EXPECT_EQ(value(d.measuring_height), 5.0);
            // The pick raised the measuring height from 0 to 5, and the clearance height follows
            // by 5, as it does for the ridge cycles.
            EXPECT_EQ(value(d.clearance_height), 55.0);
            EXPECT_EQ(value(m->width), 40.0);
            EXPECT_EQ(value(m->height), 30.0);

            m->width->set_value(50.0);
            cycle->on_parameter_input(323, L"");
            // The entered 50 is split into the picked 40 and an offset of 10. The picked size is
            // kept, so a later entry is again measured against 40.
            EXPECT_EQ(picked->width_relative, 10.0);
            EXPECT_EQ(picked->width_actual, 40.0);
            m->height->set_value(20.0);
            cycle->on_parameter_input(324, L"");
            // The height works the same way: 30 as picked and an offset of -10.
            EXPECT_EQ(picked->height(), 20.0);
            d.center_x->set_value(1.0);
            d.center_y->set_value(2.0);
            d.measuring_height->set_value(3.0);
            for (const int id : {321, 322, 261})
                cycle->on_parameter_input(id, L"");
            // The three entries are reported one by one, and together they bring the centre to (1,
            // 2, 3). The picked centre below is unchanged.
            EXPECT_TRUE(picked->center.position() == utility::vector_3d(1, 2, 3));
            EXPECT_TRUE(picked->center.actual == utility::vector_3d(10, 20, 5));
            d.clearance_height->set_value(80.0);
            m->setup_clearance->set_value(9.0);
            for (const int id : {260, 320, 301})
                cycle->on_parameter_input(id, L"");
            // Q260, Q320 and Q301 shape the travel and not the rectangle, so reporting them leaves
            // the centre alone.
            EXPECT_TRUE(picked->center.position() == utility::vector_3d(1, 2, 3));
        }

        // The fresh rectangle is assigned without reporting a pick. Otherwise its own values would
        // overwrite the parameters; here the flow runs from the parameters to the geometry.
        const auto picked = picked_rectangle({10, 20, 5}, 40, 30);
        cycle->geometry_ = picked;
        m->datum.center_x->set_value(4.0);
        m->datum.center_y->set_value(5.0);
        m->datum.measuring_height->set_value(6.0);
        m->width->set_value(7.0);
        m->height->set_value(8.0);
        cycle->on_parameters_updated();
        EXPECT_TRUE(picked->center.position() == utility::vector_3d(4, 5, 6));
        EXPECT_EQ(picked->width(), 7.0);
        EXPECT_EQ(picked->height(), 8.0);
    }
}

TEST(HeidenhainDatumSlotRect, ShiftsMoveCentreHeightsAndTheTopPoint)
{
    std::vector<std::shared_ptr<probing::probe_cycle>> cycles;
    for (const auto& [cycle, m] : ridge_cycles())
        cycles.push_back(cycle);
    // The short lists are included to show that a shift copes with cycles that have no top point.
    for (const std::uint64_t count : {17u, 11u})
        for (const auto& [cycle, m] : rectangle_cycles(count))
            cycles.push_back(cycle);
    for (const auto& cycle : cycles) {
        SCOPED_TRACE(cycle->number * 100 + static_cast<int>(cycle->parameters.size()));
        // The second number is the component of the shift that the parameter follows. The table is
        // the same for the whole set, so for the short rectangles it also names 382 to 384, which
        // they do not have.
        expect_shift(*cycle, {{321, 0}, {322, 1}, {261, 2}, {260, 2}, {382, 0}, {383, 1}, {384, 2}});
    }
}

class HeidenhainDatumSlotRectOutput : public heidenhain_test::output_fixture {};

TEST_F(HeidenhainDatumSlotRectOutput, PostingWritesTheShiftedBlockAndItsMessages)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    const auto cycle = heidenhain::make_cycle_tch_probe_408(16, false);
    ASSERT_TRUE(cycle->initialise(controller_, {}, 0));
    cycle->validation.active = false;
    const auto& d = cycle->ridge.datum;
    d.center_x->set_value(10.0);
    d.center_y->set_value(5.5);
    cycle->ridge.width->set_value(12.0);
    d.measuring_height->set_value(-2.0);
    d.clearance_height->set_value(50.0);
    d.top.probe_in_tool_axis->set_value(1);
    d.top.third->set_value(4.0);
    // Q305 is found by name and takes text, unlike the numeric values above; the block shows it as
    // 12 without sign or decimal point.
    cycle->find_parameter(L"Q305")->set_value(L"12");
    // The offset is set before the output calls. In the block below x gains 1 (10 to 11), y gains
    // 2 (5.5 to 7.5) and the heights gain 3 (-2 to 1 and 50 to 53). The unset top coordinates
    // become 1 and 2, and Q384 goes from 4 to 7. The slot width is a size, not a position, and
    // stays 12.
    cycle->tool_plane_offset = {1, 2, 3};
    ASSERT_TRUE(cycle->on_prepare_output());
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::string> expected = {
        "TCH PROBE 408 SLOT CENTER REF PT ~",
        "Q321, =,pad 6,+11.,;CENTER IN 1ST AXIS,~",
        "Q322, =,pad 6,+7.5,;CENTER IN 2ND AXIS,~",
        "Q311, =,pad 6,+12.,;SLOT WIDTH,~",
        "Q272, =,pad 7,+1.,;MEASURING AXIS,~",
        "Q261, =,pad 7,+1.,;MEASURING HEIGHT,~",
        "Q320, =,pad 7,+0.,;SET-UP CLEARANCE,~",
        "Q260, =,pad 6,+53.,;CLEARANCE HEIGHT,~",
        "Q301, =,pad 7,+1.,;MOVE TO CLEARANCE,~",
        "Q305, =,pad 8,12,;NO IN TABLE,~",
        "Q405, =,pad 7,+0.,;DATUM,~",
        "Q303, =,pad 7,+0.,;MEAS. VALUE TRANSFER,~",
        "Q381, =,pad 7,+1.,;PROBE IN TS AXIS,~",
        "Q382, =,pad 7,+1.,;1ST CO. FOR TS AXIS,~",
        "Q383, =,pad 7,+2.,;2ND CO. FOR TS AXIS,~",
        "Q384, =,pad 7,+7.,;3RD CO. FOR TS AXIS,~",
        "Q333, =,pad 7,+0.,;DATUM",
    };
    EXPECT_EQ(strings_by_line(), expected);
    EXPECT_EQ(records_starting("95"), (std::vector<std::string>{"9500 output_set_datum_updated|12",
                                                                "9504 output_set_work_offset_updated|12"}));

    // These rows use the G header, which the factories write when their second argument is true.
    // The 410 row covers the short list.
    const struct {
        int number;
        std::uint64_t count;
        const char* header;
    } rows[] = {
        {409, 15, "G409 SLOT CENTER RIDGE ~"},
        {410, 11, "G410 DATUM INSIDE RECTANGLE ~"},
        {411, 17, "G411 DATUM OUTSIDE RECTANGLE ~"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        // A fresh fixture per row, so the lines and records read below belong to this cycle alone.
        SetUp();
        std::shared_ptr<probing::probe_cycle> other;
        // The factories return different types, so the result is stored through the base pointer
        // in separate branches.
        if (row.number == 409)
            other = heidenhain::make_cycle_tch_probe_409(row.count, true);
        else if (row.number == 410)
            other = heidenhain::make_cycle_tch_probe_410(row.count, true);
        else
            other = heidenhain::make_cycle_tch_probe_411(row.count, true);
        ASSERT_TRUE(other->initialise(controller_, {}, 0));
        other->validation.active = false;
        EXPECT_TRUE(other->on_output_after_coordinates(writer_, false, false));
        // Writing the block must not add or drop parameters; the count is confirmed before the
        // block is compared with the cycle's own list.
        EXPECT_EQ(other->parameters.size(), row.count);
        expect_block(strings_by_line(), *other, row.header);
        // No table number and a datum shift: datum 0.
        EXPECT_EQ(records_starting("95"), (std::vector<std::string>{"9500 output_set_datum_updated|0",
                                                                    "9504 output_set_work_offset_updated|0"}));
    }
}

}  // namespace heidenhain_datum_slot_rect_test
