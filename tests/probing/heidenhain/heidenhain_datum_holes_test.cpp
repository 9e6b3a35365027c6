// The rotation cycles on two holes or studs and on a bore: 401, 402 and 405.
#include "tests/probing/heidenhain/heidenhain_datum_values.h"
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_401.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_402.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_405.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/circle_pair.h"

namespace heidenhain_datum_holes_test {

using namespace heidenhain_datum_test;
using probing::cnc_definition::heidenhain;
using probing::geometry::circle;
using probing::geometry::circle_pair;
using utility::variant;

// Only the picked (actual) values are filled in; the relative parts stay as constructed. The tests
// below rely on this split: an entry by the operator must show up in position() and diameter()
// while the actual values set here stay as they were.
std::shared_ptr<circle_pair> picked_pair(utility::vector_3d centre_1, double diameter_1, utility::vector_3d centre_2,
                                         double diameter_2)
{
    auto pair = std::make_shared<circle_pair>();
    pair->circle_1.center.set_actual(centre_1);
    pair->circle_1.diameter_actual = diameter_1;
    pair->circle_2.center.set_actual(centre_2);
    pair->circle_2.diameter_actual = diameter_2;
    return pair;
}

// The single-circle counterpart for 405, which also needs a start angle. As with the pair, only
// actual values are set, so start_angle() reads 15 for a pick at 15 until a relative part is
// added.
std::shared_ptr<circle> picked_circle(utility::vector_3d centre, double diameter, double start)
{
    auto picked = std::make_shared<circle>();
    picked->center.set_actual(centre);
    picked->diameter_actual = diameter;
    picked->start_angle_actual = start;
    return picked;
}

TEST(HeidenhainDatumHoles, IdentityListsAndCuts)
{
    // The closing 7, 12 and 10 of these three calls equal the smallest counts in the cuts table
    // further down, so a change to a cycle's shortest list has to be made in both places.
    expect_identity({heidenhain::make_cycle_tch_probe_401, 401, L"ROT OF 2 HOLES", L"alignment",
                     probing::measure_type::circle_pair_id, L"circle_pair_id", 2019, L"generic_401_ROT_OF_2_HOLES"},
                    7);
    expect_identity({heidenhain::make_cycle_tch_probe_402, 402, L"ROT OF 2 STUDS", L"alignment",
                     probing::measure_type::circle_pair_od, L"circle_pair_od", 2020, L"generic_402_ROT_OF_2_STUDS"},
                    12);
    expect_identity({heidenhain::make_cycle_tch_probe_405, 405, L"ROT IN C-AXIS", L"alignment",
                     probing::measure_type::circle_id, L"circle_id", 2022, L"generic_405_ROT_IN_C_AXIS"},
                    10);

    // The order of the ids matters as much as their presence: the cuts below are leading parts of
    // these full lists, and the posting test prints the block in the same order.
    expect_full_list(heidenhain::make_cycle_tch_probe_401, 10,
                     {{268, L"generic_center_x1_text"}, {269, L"generic_center_y1_text"},
                      {270, L"generic_center_x2_text"}, {271, L"generic_center_y2_text"},
                      {261, L"generic_measuring_height_text"}, {260, L"generic_clearance_height_text"},
                      {307, L"generic_preset_basic_rotation_text"}, {305, L"generic_no_in_table_text"},
                      {402, L"generic_alignment_text"}, {337, L"generic_set_to_zero_text"}});
    // With a height for each stud, 402 uses the same text key for Q261 and Q315, and the same one
    // for the diameters Q313 and Q314. The id is what tells the two studs apart.
    expect_full_list(heidenhain::make_cycle_tch_probe_402, 15,
                     {{268, L"generic_center_x1_text"}, {269, L"generic_center_y1_text"},
                      {313, L"generic_diameter_text"}, {261, L"generic_measuring_height_text"},
                      {270, L"generic_center_x2_text"}, {271, L"generic_center_y2_text"},
                      {314, L"generic_diameter_text"}, {315, L"generic_measuring_height_text"},
                      {320, L"generic_safety_distance_text"}, {260, L"generic_clearance_height_text"},
                      {301, L"generic_do_retract_text"}, {307, L"generic_preset_basic_rotation_text"},
                      {305, L"generic_no_in_table_text"}, {402, L"generic_alignment_text"},
                      {337, L"generic_set_to_zero_text"}});
    expect_full_list(heidenhain::make_cycle_tch_probe_405, 10,
                     {{321, L"generic_center_x1_text"}, {322, L"generic_center_y1_text"},
                      {262, L"generic_diameter_text"}, {325, L"generic_starting_angle_text"},
                      {247, L"generic_incremental_angle_text"}, {261, L"generic_measuring_height_text"},
                      {320, L"generic_safety_distance_text"}, {260, L"generic_clearance_height_text"},
                      {301, L"generic_do_retract_text"}, {337, L"generic_set_to_zero_text"}});
    // Q261 of 402 is the first stud's height.
    EXPECT_EQ(built(heidenhain::make_cycle_tch_probe_402(15, false))->parameters[3]->label,
              L"Q261 ;MEASURING HEIGHT 1");

    // The count given to the factory cuts the full list from its end. A 401 with 7 parameters
    // stops at Q307; asking for 8 adds Q305, 9 adds Q402 and 10 adds Q337. A new parameter put in
    // the middle would therefore shift each shorter list.
    const struct {
        int number;
        std::uint64_t count;
        std::vector<int> ids;
    } cuts[] = {
        {401, 7, {268, 269, 270, 271, 261, 260, 307}},
        {401, 8, {268, 269, 270, 271, 261, 260, 307, 305}},
        {401, 9, {268, 269, 270, 271, 261, 260, 307, 305, 402}},
        {401, 10, {268, 269, 270, 271, 261, 260, 307, 305, 402, 337}},
        {402, 12, {268, 269, 313, 261, 270, 271, 314, 315, 320, 260, 301, 307}},
        {402, 13, {268, 269, 313, 261, 270, 271, 314, 315, 320, 260, 301, 307, 305}},
        {405, 10, {321, 322, 262, 325, 247, 261, 320, 260, 301, 337}},
    };
    for (const auto& cut : cuts) {
        // Packs cycle and count into one readable number for the failure message: 401 with 7
        // parameters gives 40107.
        SCOPED_TRACE(cut.number * 100 + static_cast<int>(cut.count));
        if (cut.number == 401) {
            const auto c = built(heidenhain::make_cycle_tch_probe_401(cut.count, false));
            EXPECT_EQ(ids_of(*c), cut.ids);
            // Ties each id to the typed member the tests use, so that q261 really is the object
            // listed as Q261. Q307 and the ids after it are not in this table; the tests reach
            // those through find_parameter.
            expect_bound(*c, {{268, c->q268}, {269, c->q269}, {270, c->q270}, {271, c->q271}, {261, c->q261},
                              {260, c->q260}});
            // The clearance height is the last of the bound members and lies within the first
            // seven parameters, so it has to exist for each count tried here.
            EXPECT_TRUE(c->q260);
        } else if (cut.number == 402) {
            const auto c = built(heidenhain::make_cycle_tch_probe_402(cut.count, false));
            EXPECT_EQ(ids_of(*c), cut.ids);
            expect_bound(*c, {{268, c->q268}, {269, c->q269}, {313, c->q313}, {261, c->q261}, {270, c->q270},
                              {271, c->q271}, {314, c->q314}, {315, c->q315}, {320, c->q320}, {260, c->q260},
                              {301, c->q301}});
            EXPECT_TRUE(c->q301);
        } else {
            const auto c = built(heidenhain::make_cycle_tch_probe_405(cut.count, false));
            EXPECT_EQ(ids_of(*c), cut.ids);
            // 405 keeps its centre and both heights in the nested datum, while diameter, angles,
            // safety distance and retract choice sit on the cycle itself.
            const auto& d = c->datum;
            expect_bound(*c, {{321, d.center_x}, {322, d.center_y}, {262, c->q262}, {325, c->q325}, {247, c->q247},
                              {261, d.measuring_height}, {320, c->q320}, {260, d.clearance_height}, {301, c->q301}});
            EXPECT_TRUE(c->q301);
            EXPECT_FALSE(d.top.probe_in_tool_axis);
        }
    }
}

// 401 has a single measuring height, Q261, for both holes. A pick with two different depths must
// therefore settle on one, and the lower is taken whichever hole it belongs to.
TEST(HeidenhainDatumHoles, Cycle401PickMovesBothCentresToTheLowerOne)
{
    const struct {
        double z1, z2, expected;
    } rows[] = {{-10, -12, -12}, {-12, -10, -12}, {-3, -3, -3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.z1 * 100 + row.z2);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_401(7, false));
        // These two values must be in place before the pick, because their distance of 50 is what
        // the pick preserves. With centres at -10 and -12, Q261 becomes -12 and Q260 becomes -12 +
        // 50 = 38.
        cycle->q261->set_value(0.0);
        cycle->q260->set_value(50.0);
        const auto pair = picked_pair({1, 2, row.z1}, 10, {30, 40, row.z2}, 20);
        cycle->geometry_ = pair;
        cycle->on_geometry_updated(true);
        EXPECT_EQ(value(cycle->q268), 1.0);
        EXPECT_EQ(value(cycle->q269), 2.0);
        EXPECT_EQ(value(cycle->q270), 30.0);
        EXPECT_EQ(value(cycle->q271), 40.0);
        EXPECT_EQ(value(cycle->q261), row.expected);
        EXPECT_EQ(value(cycle->q260), row.expected + 50);
        // The effective height moves while the picked one stays. For the row -10, -12 the first
        // centre reads -12 from an actual height of -10, and the second needs no offset.
        EXPECT_EQ(pair->circle_1.center_z(), row.expected);
        EXPECT_EQ(pair->circle_2.center_z(), row.expected);
        EXPECT_EQ(pair->circle_1.center.actual_z(), row.z1);
        EXPECT_EQ(pair->circle_2.center.actual_z(), row.z2);
    }

    // Geometry of another type is ignored: a plain circle is not a pair, so Q260 keeps its 7 and
    // Q268 stays at 0.
    const auto cycle = built(heidenhain::make_cycle_tch_probe_401(10, false));
    cycle->q260->set_value(7.0);
    cycle->geometry_ = std::make_shared<circle>();
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->q260), 7.0);
    EXPECT_EQ(value(cycle->q268), 0.0);
}

TEST(HeidenhainDatumHoles, Cycle401CentresFollowEntriesAndUpdates)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_401(10, false));
    const auto pair = picked_pair({0, 0, 0}, 10, {50, 0, 0}, 10);
    cycle->geometry_ = pair;
    // Setting a value does not touch the geometry by itself. All five are set up front so that the
    // rows below can show that each input call applies its own parameter and leaves the others
    // waiting.
    cycle->q268->set_value(1.0);
    cycle->q269->set_value(2.0);
    cycle->q270->set_value(3.0);
    cycle->q271->set_value(4.0);
    cycle->q261->set_value(-5.0);
    cycle->find_parameter(L"Q307")->set_value(30.0);
    // Neither the preset rotation nor the clearance height describes a hole, so reporting them
    // must leave both centres alone, even though new centre values are already stored.
    cycle->on_parameter_input(307, L"");
    cycle->on_parameter_input(260, L"");
    EXPECT_TRUE(pair->circle_1.center.position() == utility::vector_3d(0, 0, 0));
    EXPECT_TRUE(pair->circle_2.center.position() == utility::vector_3d(50, 0, 0));

    // The rows build on each other and cannot be reordered: each expects the result of the
    // previous ones. Q270 first moves the second centre from x 50 to 3, then Q271 takes its y to
    // 4. Q261 comes last and lowers both centres to -5.
    const struct {
        int id;
        utility::vector_3d centre_1, centre_2;
    } rows[] = {
        {270, {0, 0, 0}, {3, 0, 0}},    {271, {0, 0, 0}, {3, 4, 0}},   {268, {1, 0, 0}, {3, 4, 0}},
        {269, {1, 2, 0}, {3, 4, 0}},    {261, {1, 2, -5}, {3, 4, -5}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        cycle->on_parameter_input(row.id, L"");
        EXPECT_TRUE(pair->circle_1.center.position() == row.centre_1);
        EXPECT_TRUE(pair->circle_2.center.position() == row.centre_2);
    }
    // The pick itself survives the edits: position() gives (3, 4, -5), while the actual centre is
    // still (50, 0, 0).
    EXPECT_TRUE(pair->circle_2.center.actual == utility::vector_3d(50, 0, 0));

    // on_parameters_updated applies the whole set in one go, including values nobody entered. Q270
    // is still 0 here, so the second centre goes from x 50 to 0 instead of keeping its picked
    // place.
    const auto other = built(heidenhain::make_cycle_tch_probe_401(7, false));
    const auto second = picked_pair({0, 0, 0}, 10, {50, 0, 0}, 10);
    other->geometry_ = second;
    other->q268->set_value(6.0);
    other->q271->set_value(7.0);
    other->q261->set_value(-8.0);
    other->on_parameters_updated();
    EXPECT_TRUE(second->circle_1.center.position() == utility::vector_3d(6, 0, -8));
    EXPECT_TRUE(second->circle_2.center.position() == utility::vector_3d(0, 7, -8));
}

// Each stud has its own height, so the old clearance is measured from both and the higher result
// wins: the larger of z1 + (Q260 - Q261) and z2 + (Q260 - Q315). In the third row that is 5 + 30 =
// 35 against 15 + 20 = 35.
TEST(HeidenhainDatumHoles, Cycle402PickKeepsTheClearanceAboveTheHigherStud)
{
    const struct {
        double z1, z2, q260, q261, q315;
        double expected_260;
    } rows[] = {
        {5, 15, 30, 0, 0, 45},    // max(35, 45)
        {20, 15, 30, 0, 0, 50},   // max(50, 45)
        {5, 15, 30, 0, 10, 35},   // max(35, 35): a tie
        {5 + 5e-10, 15, 30, 0, 10, 35},  // within 1e-9 still a tie, which goes to the second stud
        {5, 15, 30, 10, 0, 45},   // max(25, 45)
    };
    for (const auto& row : rows) {
        // The second row's first height and the last row's Q261 are not both in this number, so
        // the first and last rows share the trace 500; the expected clearance of 45 is the same
        // for them too.
        SCOPED_TRACE(row.z1 * 100 + row.q315);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_402(12, false));
        // The old heights have to be set before the pick, since the pick overwrites Q261 and Q315
        // and derives the new Q260 from the distances they had until then.
        cycle->q260->set_value(row.q260);
        cycle->q261->set_value(row.q261);
        cycle->q315->set_value(row.q315);
        const auto pair = picked_pair({1, 2, row.z1}, 12, {30, 40, row.z2}, 14);
        cycle->geometry_ = pair;
        cycle->on_geometry_updated(false);
        EXPECT_EQ(value(cycle->q268), 1.0);
        EXPECT_EQ(value(cycle->q269), 2.0);
        EXPECT_EQ(value(cycle->q313), 12.0);
        EXPECT_EQ(value(cycle->q270), 30.0);
        EXPECT_EQ(value(cycle->q271), 40.0);
        EXPECT_EQ(value(cycle->q314), 14.0);
        // Unlike 401, nothing is levelled: each stud keeps its own picked height. The row with 5 +
        // 5e-10 also shows that the tolerance affects the choice of clearance only, not the stored
        // height.
        EXPECT_EQ(value(cycle->q261), row.z1);
        EXPECT_EQ(value(cycle->q315), row.z2);
        // The comparison is exact, so the near tie matters: a plain maximum would give
        // 35.0000000005 for the fourth row, whereas the second stud's value is exactly 35.
        EXPECT_EQ(value(cycle->q260), row.expected_260);
    }
}

TEST(HeidenhainDatumHoles, Cycle402StudsFollowEntriesAndUpdates)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_402(15, false));
    const auto pair = picked_pair({0, 0, 0}, 10, {50, 0, 0}, 20);
    cycle->geometry_ = pair;
    cycle->q268->set_value(1.0);
    cycle->q269->set_value(2.0);
    cycle->q261->set_value(3.0);
    cycle->q313->set_value(11.0);
    cycle->q270->set_value(4.0);
    cycle->q271->set_value(5.0);
    cycle->q315->set_value(6.0);
    cycle->q314->set_value(25.0);
    // Safety distance and clearance height have no counterpart on the studs. Reporting them must
    // not pull in the centre and diameter values that were stored just before.
    cycle->on_parameter_input(320, L"");
    cycle->on_parameter_input(260, L"");
    EXPECT_TRUE(pair->circle_2.center.position() == utility::vector_3d(50, 0, 0));

    // Again a running sequence, where each row keeps the effects of those above it. In contrast to
    // 401, Q261 lifts only the first stud to 3 and Q315 only the second to 6; Q313 and Q314 are
    // split between the diameters in the same way.
    const struct {
        int id;
        utility::vector_3d centre_1, centre_2;
        double diameter_1, diameter_2;
    } rows[] = {
        {314, {0, 0, 0}, {50, 0, 0}, 10, 25}, {313, {0, 0, 0}, {50, 0, 0}, 11, 25},
        {315, {0, 0, 0}, {50, 0, 6}, 11, 25}, {261, {0, 0, 3}, {50, 0, 6}, 11, 25},
        {268, {1, 0, 3}, {50, 0, 6}, 11, 25}, {269, {1, 2, 3}, {50, 0, 6}, 11, 25},
        {270, {1, 2, 3}, {4, 0, 6}, 11, 25},  {271, {1, 2, 3}, {4, 5, 6}, 11, 25},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        cycle->on_parameter_input(row.id, L"");
        EXPECT_TRUE(pair->circle_1.center.position() == row.centre_1);
        EXPECT_TRUE(pair->circle_2.center.position() == row.centre_2);
        EXPECT_EQ(pair->circle_1.diameter(), row.diameter_1);
        EXPECT_EQ(pair->circle_2.diameter(), row.diameter_2);
    }
    // The entered 25 is stored as the picked 20 plus a relative 5. Overwriting the actual value
    // would give the same diameter() but lose the pick.
    EXPECT_EQ(pair->circle_2.diameter_actual, 20.0);
    EXPECT_EQ(pair->circle_2.diameter_relative, 5.0);

    // The bulk update covers both diameters as well as the centres. Q269 and Q270 were not set and
    // count as 0, which is why the second stud ends at x 0 rather than 50.
    const auto other = built(heidenhain::make_cycle_tch_probe_402(12, false));
    const auto second = picked_pair({0, 0, 0}, 10, {50, 0, 0}, 20);
    other->geometry_ = second;
    other->q268->set_value(1.0);
    other->q261->set_value(2.0);
    other->q313->set_value(8.0);
    other->q271->set_value(3.0);
    other->q315->set_value(4.0);
    other->q314->set_value(9.0);
    other->on_parameters_updated();
    EXPECT_TRUE(second->circle_1.center.position() == utility::vector_3d(1, 0, 2));
    EXPECT_TRUE(second->circle_2.center.position() == utility::vector_3d(0, 3, 4));
    EXPECT_EQ(second->circle_1.diameter(), 8.0);
    EXPECT_EQ(second->circle_2.diameter(), 9.0);
}

// GoogleTest takes the suite name from the fixture class and does not allow TEST and TEST_F in one
// suite, so the toolpath tests need a name other than HeidenhainDatumHoles.
class HeidenhainDatumHoleTouches : public DatumTouches {};

TEST_F(HeidenhainDatumHoleTouches, Cycle401TouchesEachHoleThroughItsCentre)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_401(10, false));
    // The probe radius matters twice here: it is part of the tool the cycle runs with, and it
    // supplies the fallback hole size when there is no circle pair.
    cycle->operation_tool.corner_radius = 1.0;
    cycle->q268->set_value(0.0);
    cycle->q269->set_value(0.0);
    cycle->q270->set_value(50.0);
    cycle->q271->set_value(10.0);
    cycle->q261->set_value(-5.0);
    cycle->q260->set_value(20.0);
    cycle->geometry_ = picked_pair({0, 0, -5}, 10, {50, 10, -5}, 20);
    // Opposite points follow each other, 0 then 180 and 90 then 270, so the probe crosses the hole
    // between touches. The studs of 402 are touched in plain 90 degree steps instead.
    const std::vector<double> angles = {0, 180, 90, 270};
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    // The fourth argument is 0.998 of each hole's radius: 4.99 for diameter 10 and 9.98 for
    // diameter 20. The approach point thus lies almost at the centre, 0.01 and 0.02 short of it.
    expect_moves_of([&](toolpath& p) {
        return p.measure_circle({0, 0, -5}, 10, angles, 4.99, 20, true, false, true, false) &&
               p.measure_circle({50, 10, -5}, 20, angles, 9.98, 20, true, false, true, false);
    });

    // Without a circle pair both holes have four times the probe radius.
    clear();
    cycle->geometry_ = std::make_shared<circle>();
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    // Only the size falls back; the centres still come from Q268 to Q271 and the height from Q261.
    // With a probe radius of 1 the diameter is 4, and 0.998 of its radius 2 gives 1.996.
    expect_moves_of([&](toolpath& p) {
        return p.measure_circle({0, 0, -5}, 4, angles, 1.996, 20, true, false, true, false) &&
               p.measure_circle({50, 10, -5}, 4, angles, 1.996, 20, true, false, true, false);
    });

    // A refused first hole leaves the second untouched.
    clear();
    // Diameter 0 makes the first hole fail although the second is valid. The cycle must report
    // false and leave no moves, not a path that probes just one hole.
    cycle->geometry_ = picked_pair({0, 0, -5}, 0, {50, 10, -5}, 20);
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());

    // The clearance height has to be really above the measuring height of -5. Equal is refused,
    // and so is 1e-10 above it, which shows that the comparison has a tolerance.
    for (const double clearance : {-5.0, -5.0 + 1e-10}) {
        clear();
        cycle->geometry_ = picked_pair({0, 0, -5}, 10, {50, 10, -5}, 20);
        cycle->q260->set_value(clearance);
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }
}

TEST_F(HeidenhainDatumHoleTouches, Cycle402TouchesEachStudFromOutsideAtItsHeight)
{
    // No geometry is assigned: 402 has its diameters in Q313 and Q314 and can build the path from
    // parameters alone, whereas 401 has to take the hole sizes from the picked pair.
    const auto cycle = built(heidenhain::make_cycle_tch_probe_402(12, false));
    cycle->operation_tool.corner_radius = 1.5;
    cycle->q268->set_value(0.0);
    cycle->q269->set_value(0.0);
    cycle->q313->set_value(10.0);
    cycle->q261->set_value(-5.0);
    cycle->q270->set_value(50.0);
    cycle->q271->set_value(10.0);
    cycle->q314->set_value(16.0);
    cycle->q315->set_value(-2.0);
    cycle->q320->set_value(2.0);
    cycle->q260->set_value(20.0);
    const std::vector<double> angles = {0, 90, 180, 270};
    for (const int rise : {1, 0}) {
        SCOPED_TRACE(rise);
        clear();
        cycle->q301->set_value(rise);
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& p) {
            // The 3.5 is the safety distance of 2 plus the probe radius of 1.5, the same for both
            // studs. Each centre has its own height, -5 from Q261 and -2 from Q315, under one
            // shared clearance of 20. Q301 set to 0 turns the seventh argument on.
            return p.measure_circle({0, 0, -5}, 10, angles, 3.5, 20, rise == 0, true, false, true) &&
                   p.measure_circle({50, 10, -2}, 16, angles, 3.5, 20, rise == 0, true, false, true);
        });
    }

    // The second height above the clearance height: no moves, even with the first below it.
    clear();
    // Both heights are checked before anything is written, so a second stud at 25 over a clearance
    // of 20 must not leave the moves of the first behind.
    cycle->q315->set_value(25.0);
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
    cycle->q315->set_value(-2.0);
    // Now the second height is valid again and the first equals the clearance of 20. Equality is
    // refused for 402 just as for 401.
    cycle->q261->set_value(20.0);
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

// Each pair gives a parameter id and the axis whose offset it follows: 0 for x, 1 for y, 2 for z.
// Both heights of 402 and the clearance follow z. Diameters, angles and safety distances are
// lengths or directions, not positions, and so do not appear.
TEST(HeidenhainDatumHoles, ShiftsMoveTheCentresAndHeightsOnly)
{
    const auto c401 = built(heidenhain::make_cycle_tch_probe_401(10, false));
    expect_shift(*c401, {{268, 0}, {270, 0}, {269, 1}, {271, 1}, {261, 2}, {260, 2}});
    const auto c402 = built(heidenhain::make_cycle_tch_probe_402(15, false));
    expect_shift(*c402, {{268, 0}, {270, 0}, {269, 1}, {271, 1}, {261, 2}, {315, 2}, {260, 2}});
    const auto c405 = built(heidenhain::make_cycle_tch_probe_405(10, false));
    expect_shift(*c405, {{321, 0}, {322, 1}, {261, 2}, {260, 2}});
}

TEST(HeidenhainDatumHoles, Cycle405PickFollowAndInput)
{
    const auto cycle = built(heidenhain::make_cycle_tch_probe_405(10, false));
    const auto& d = cycle->datum;
    // The starting distance of 10 between the heights is carried over by the pick: the measuring
    // height becomes -5 and the clearance height -5 + 10 = 5.
    d.measuring_height->set_value(0.0);
    d.clearance_height->set_value(10.0);
    cycle->q247->set_value(60.0);
    const auto picked = picked_circle({30, 40, -5}, 20, 15);
    cycle->geometry_ = picked;
    // The second pass repeats the pick on values that are already updated. The distance is still 5
    // - (-5) = 10, so the clearance stays at 5 and does not drift with each refresh.
    for (const bool new_pick : {true, false}) {
        cycle->on_geometry_updated(new_pick);
        EXPECT_EQ(value(d.center_x), 30.0);
        EXPECT_EQ(value(d.center_y), 40.0);
        EXPECT_EQ(value(d.measuring_height), -5.0);
        EXPECT_EQ(value(d.clearance_height), 5.0);
        EXPECT_EQ(value(cycle->q262), 20.0);
        EXPECT_EQ(value(cycle->q325), 15.0);
        // The step angle is not a property of the picked circle, so the operator's 60 has to
        // survive a pick.
        EXPECT_EQ(value(cycle->q247), 60.0);
    }

    // A start angle outside -360 to 360 is not taken.
    picked->start_angle_relative = 400;
    // The circle now starts at 15 + 400 = 415 degrees, so Q325 keeps its earlier 15 rather than
    // being wrapped to 55 or cut to 360.
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value(cycle->q325), 15.0);
    picked->start_angle_relative = 0;

    cycle->q262->set_value(25.0);
    cycle->on_parameter_input(262, L"");
    EXPECT_EQ(picked->diameter_relative, 5.0);
    EXPECT_EQ(picked->diameter_actual, 20.0);
    // Entering 40 over a picked 15 changes what start_angle() reports, in the same way as the
    // diameter entry above.
    cycle->q325->set_value(40.0);
    cycle->on_parameter_input(325, L"");
    EXPECT_EQ(picked->start_angle(), 40.0);
    d.center_x->set_value(31.0);
    d.center_y->set_value(41.0);
    d.measuring_height->set_value(-6.0);
    for (const int id : {321, 322, 261})
        cycle->on_parameter_input(id, L"");
    EXPECT_TRUE(picked->center.position() == utility::vector_3d(31, 41, -6));
    // The step belongs to the cycle alone. The picked centre is read after this last input to show
    // that none of the entries has overwritten it.
    cycle->q247->set_value(30.0);
    cycle->on_parameter_input(247, L"");
    EXPECT_TRUE(picked->center.actual == utility::vector_3d(30, 40, -5));

    // A bulk update takes centre, height, diameter and start angle together, with no input call
    // for the single ids.
    const auto other = built(heidenhain::make_cycle_tch_probe_405(10, false));
    const auto second = picked_circle({30, 40, -5}, 20, 15);
    other->geometry_ = second;
    other->datum.center_x->set_value(1.0);
    other->datum.center_y->set_value(2.0);
    other->datum.measuring_height->set_value(3.0);
    other->q262->set_value(4.0);
    other->q325->set_value(5.0);
    other->on_parameters_updated();
    EXPECT_TRUE(second->center.position() == utility::vector_3d(1, 2, 3));
    EXPECT_EQ(second->diameter(), 4.0);
    EXPECT_EQ(second->start_angle(), 5.0);
}

TEST_F(HeidenhainDatumHoleTouches, Cycle405TouchesAtUnfoldedStepsWithACircularTransition)
{
    // The touch angles are start + i * step for i from 0 to 3, with no folding into one turn: 15,
    // then 15 - 120 = -105, -225 and -345. The sign of the step has to be kept, since -105 and 255
    // name the same point but not the same way round.
    const struct {
        double start, step;
        std::vector<double> angles;
        int rise;
    } rows[] = {
        {15, 90, {15, 105, 195, 285}, 1},
        {15, -120, {15, -105, -225, -345}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        const auto cycle = built(heidenhain::make_cycle_tch_probe_405(10, false));
        const auto& d = cycle->datum;
        cycle->operation_tool.corner_radius = 1.0;
        d.center_x->set_value(10.0);
        d.center_y->set_value(20.0);
        d.measuring_height->set_value(-4.0);
        d.clearance_height->set_value(15.0);
        cycle->q262->set_value(40.0);
        cycle->q325->set_value(row.start);
        cycle->q247->set_value(row.step);
        cycle->q320->set_value(2.0);
        cycle->q301->set_value(row.rise);
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& p) {
            // The approach distance is the safety distance of 2 plus the probe radius of 1. The
            // diameter of 40 comes from Q262, as no circle is picked here.
            return p.measure_circle({10, 20, -4}, 40, row.angles, 3, 15, row.rise == 0, false, false, true);
        });

        clear();
        cycle->q262->set_value(0.0);
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
        // The diameter is put back first, so that the next refusal can only come from the
        // clearance height being equal to the measuring height of -4.
        cycle->q262->set_value(40.0);
        d.clearance_height->set_value(-4.0);
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }

    // A safety distance not smaller than the bore's radius: every approach lies at the centre
    // and no arc joins the touches.
    const auto small = built(heidenhain::make_cycle_tch_probe_405(10, false));
    small->operation_tool.corner_radius = 1.0;
    small->datum.center_x->set_value(10.0);
    small->datum.center_y->set_value(20.0);
    small->datum.measuring_height->set_value(-4.0);
    small->datum.clearance_height->set_value(15.0);
    // Diameter 4 gives a radius of 2, while the approach distance is 2 + 1 = 3. Subtracting would
    // put the approach 1 beyond the centre on the far side, so it has to stop at the centre.
    small->q262->set_value(4.0);
    small->q325->set_value(0.0);
    small->q247->set_value(90.0);
    small->q320->set_value(2.0);
    small->q301->set_value(0);
    clear();
    ASSERT_TRUE(small->on_generate_toolpath(path));
    expect_moves_of([&](toolpath& p) {
        return p.measure_circle({10, 20, -4}, 4, {0, 90, 180, 270}, 3, 15, true, false, false, true);
    });
    // The moves are also inspected one by one, because comparing with measure_circle alone would
    // not show where the approaches lie. Type 3 is the arc that must not occur and type 4 is a
    // touch; other moves at the measuring height of -4 must sit on the centre.
    int touches = 0;
    for (const auto& move : moves().entities) {
        EXPECT_NE(move->type, 3);
        if (move->type == 4) {
            ++touches;
        } else if (move->position.z() == -4.0) {
            EXPECT_TRUE(heidenhain_datum_test::near(move->position, {10, 20, -4}));
        }
    }
    EXPECT_EQ(touches, 4);
}

class HeidenhainDatumHoleOutput : public heidenhain_test::output_fixture {};

TEST_F(HeidenhainDatumHoleOutput, PostingWritesTheShiftedBlockAndItsMessages)
{
    ProbingAppSettings settings;
    // The scope is built on settings and must be declared after it: locals are destroyed in
    // reverse order, so the scope ends while settings still exists.
    const probing::cnc_definition::settings_scope scope(settings);
    const auto cycle = heidenhain::make_cycle_tch_probe_401(9, false);
    ASSERT_TRUE(cycle->initialise(controller_, {}, 0));
    cycle->validation.active = false;
    cycle->q268->set_value(10.0);
    cycle->q270->set_value(60.0);
    cycle->q271->set_value(5.5);
    cycle->q261->set_value(-2.0);
    cycle->q260->set_value(50.0);
    // Q305 is set as text, not as a number, and is printed as a bare 7, whereas numeric values get
    // a sign and a decimal point, such as +53.
    cycle->find_parameter(L"Q305")->set_value(L"7");
    cycle->tool_plane_offset = {1, 2, 3};
    ASSERT_TRUE(cycle->on_prepare_output());
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer_, false, false));
    // Each position carries the offset {1, 2, 3}: Q268 is 10 + 1 = 11, Q271 is 5.5 + 2 = 7.5 and
    // Q261 is -2 + 3 = 1. Q307, Q305 and Q402 stay unshifted. The padding and the value together
    // fill 10 characters, and the last line has no ~ because the block ends there.
    const std::vector<std::string> expected = {
        "TCH PROBE 401 ROT OF 2 HOLES ~",
        "Q268, =,pad 6,+11.,;1ST CENTER 1ST AXIS,~",
        "Q269, =,pad 7,+2.,;1ST CENTER 2ND AXIS,~",
        "Q270, =,pad 6,+61.,;2ND CENTER 1ST AXIS,~",
        "Q271, =,pad 6,+7.5,;2ND CENTER 2ND AXIS,~",
        "Q261, =,pad 7,+1.,;MEASURING HEIGHT,~",
        "Q260, =,pad 6,+53.,;CLEARANCE HEIGHT,~",
        "Q307, =,pad 7,+0.,;PRESET BASIC ROTATION,~",
        "Q305, =,pad 9,7,;NO IN TABLE,~",
        "Q402, =,pad 7,+0.,;ALIGNMENT",
    };
    EXPECT_EQ(strings_by_line(), expected);
    // With Q402 at 0 the result goes to the datum table, so both messages carry the row number 7
    // taken from Q305.
    EXPECT_EQ(records_starting("95"), (std::vector<std::string>{"9500 output_set_datum_updated|7",
                                                                "9504 output_set_work_offset_updated|7"}));

    // Posting again from stored values prints the same block.
    for (const auto& [key, v] : std::vector<std::pair<const wchar_t*, double>>{
             {L"Q268", 10}, {L"Q269", 0}, {L"Q270", 60}, {L"Q271", 5.5}, {L"Q261", -2}, {L"Q260", 50}})
        cycle->find_parameter(key)->set_value(v);
    // GoogleTest runs SetUp once per test, so it is called by hand to start the second posting
    // with fresh output. The offset must again be added to 10, giving 11 for Q268; added to the
    // earlier result it would give 12.
    SetUp();
    ASSERT_TRUE(cycle->on_prepare_output());
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer_, false, false));
    EXPECT_EQ(strings_by_line(), expected);

    // Q402 decides what is reported for 402: 1 gives the rotary axis message without a number, 0
    // gives the two datum messages with row 7. 405 has no Q402 in its list and reports the rotary
    // axis; the 0 in its row only feeds the trace number.
    const struct {
        int number;
        int q402;
        std::vector<std::string> messages;
    } rows[] = {
        {402, 1, {"9502 output_set_rotary_axis_updated|"}},
        {402, 0, {"9500 output_set_datum_updated|7", "9504 output_set_work_offset_updated|7"}},
        {405, 0, {"9502 output_set_rotary_axis_updated|"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number * 10 + row.q402);
        SetUp();
        // The factories return pointers to different cycle types, which the conditional operator
        // cannot merge by itself. Converting one branch to the base pointer gives both a common
        // type.
        const std::shared_ptr<probing::probe_cycle> other =
            row.number == 402 ? std::shared_ptr<probing::probe_cycle>(heidenhain::make_cycle_tch_probe_402(15, true))
                              : heidenhain::make_cycle_tch_probe_405(10, true);
        ASSERT_TRUE(other->initialise(controller_, {}, 0));
        other->validation.active = false;
        // The lookup gives null for 405, so the block is skipped there and Q305, which 405 does
        // not have either, is not dereferenced.
        if (const auto q402 = other->find_parameter(L"Q402")) {
            q402->set_value(row.q402);
            other->find_parameter(L"Q305")->set_value(L"7");
        }
        EXPECT_TRUE(other->on_output_after_coordinates(writer_, false, false));
        // These cycles are made with true as the second factory argument, and the heading then
        // reads G402 instead of the TCH PROBE form printed for the 401 above, which was made with
        // false.
        expect_block(strings_by_line(), *other, row.number == 402 ? "G402 ROT OF 2 STUDS ~" : "G405 ROT IN C-AXIS ~");
        EXPECT_EQ(records_starting("95"), row.messages);
    }
}

}  // namespace heidenhain_datum_holes_test
