/*
 * Follows the one-axis point cycle from its parameters to the posted Okuma lines. A picked point
 * or surface point fills the parameters, edits flow back into the geometry, and the same values
 * then drive both the simulated toolpath and the controller calls. Frame changes are tested last:
 * a shift moves the heights, and a turn either maps the measuring axis onto another machine axis
 * or is refused. Most numbers come from one example, the point (10, 20, -5) with safety distance
 * 5, clearance height 20 and probe radius 2.
 */
#include "tests/probing/okuma/okuma_fixture.h"

#include "probing/cnc_definition/okuma/measure_point.h"
#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/measurement_result.h"
#include "probing/output/toolpath.h"

#include <win32_standin.h>

#include <cmath>

namespace okuma_point_test {

using namespace okuma_test;
using point_cycle = okuma::cycles::measure_point;

std::shared_ptr<probing::geometry::point> picked_point(double x, double y, double z)
{
    auto p = std::make_shared<probing::geometry::point>();
    p->set_actual({x, y, z});
    return p;
}

class OkumaPoint : public fixture {
protected:
    // The cycle on the point (10, 20, -5) with S 5, C 20, along `axis` in `direction`.
    std::shared_ptr<point_cycle> on_point(const std::wstring& key, int axis, int direction)
    {
        // The geometry goes in before the values are set, because taking over a point also moves
        // the clearance height. In the other order the 20 would be shifted along with the
        // measuring height.
        auto c = cycle<point_cycle>(key);
        c->set_geometry(picked_point(10, 20, -5));
        c->on_geometry_updated(true);
        set_values(*c, {{L"safety_distance", 5.0}, {L"clearance_height", 20.0}, {L"meas_axis_3d", axis},
                        {L"meas_direction", direction}});
        return c;
    }
};

TEST_F(OkumaPoint, ParametersResultsAndNamesByCategoryAndKind)
{
    const std::vector<std::wstring> common = {
        L"x_axis|generic_point_x1_image|generic_point_x_text",
        L"y_axis|generic_point_y1_image|generic_point_y_text",
        L"meas_axis_3d|generic_measuring_axis_generic_image|generic_measuring_axis_text",
        L"meas_direction|generic_measuring_direction_generic_image|generic_measuring_direction_text",
        L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
        L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
        L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
        L"probe_overtravel|generic_probe_overtravel_generic_image|generic_probe_overtravel_text"};
    // Both categories share the first eight parameters and differ in the tail: a datum adds the
    // work offset and setpoint, an inspection the permissible error and the choice to ignore it.
    auto datum_keys = common;
    datum_keys.push_back(L"work_offset|generic_workoffset_generic_image|generic_workoffset_text");
    datum_keys.push_back(L"meas_axis_setpoint|generic_datum_setpoint_generic_image|generic_datum_setpoint_text");
    auto inspection_keys = common;
    inspection_keys.push_back(L"permissible_error|generic_corrections_image|generic_permissible_error_text");
    inspection_keys.push_back(
        L"ignore_excessive_error|generic_corrections_image|generic_ignore_excessive_error_text");

    const auto datum = cycle<point_cycle>(L"okuma_point_datum");
    EXPECT_EQ(keys_and_help(*datum), datum_keys);
    EXPECT_EQ(datum->full_name(), probing::category_cycle_name(L"Point One Axis", CycleCategory::datum()));
    EXPECT_EQ(datum->strategy().second, L"point_one_axis");
    EXPECT_EQ(datum->find_parameter(L"work_offset")->options.size(), 400u);
    EXPECT_TRUE(datum->uses_plane);
    EXPECT_TRUE(datum->output_after_coordinates);
    EXPECT_FALSE(datum->results_shown);
    const auto inspection = cycle<point_cycle>(L"okuma_point_inspection");
    EXPECT_EQ(keys_and_help(*inspection), inspection_keys);
    // The datum-only members stay null on an inspection cycle, so code that reads them must check
    // first.
    EXPECT_FALSE(inspection->work_offset);
    EXPECT_FALSE(inspection->setpoint);
    // Application type 1 turns the same prototype into a surface point cycle. The strategy
    // changes, while the name and the result stay the same.
    const auto surface = cycle<point_cycle>(L"okuma_point_inspection", 1);
    EXPECT_EQ(surface->strategy().first, probing::measure_type::surface_point);
    EXPECT_EQ(surface->strategy().second, L"surface_point");
    EXPECT_EQ(surface->full_name(), probing::category_cycle_name(L"Point One Axis", CycleCategory::inspection()));
    for (const auto& c : {datum, inspection, surface})
        EXPECT_EQ(result_keys(*c), (std::vector<std::wstring>{L"1|coordinate_actual|Actual: Measured coordinate"}));
}

TEST_F(OkumaPoint, PickedPointAndSurfacePointFillTheParameters)
{
    auto c = cycle<point_cycle>(L"okuma_point_datum");
    // The clearance keeps its distance above the measuring height when a point is picked: 15 - 5 =
    // 10 before, so a point at Z 15 gives 25.
    set_values(*c, {{L"clearance_height", 15.0}, {L"meas_height", 5.0}});
    c->set_geometry(picked_point(1, 2, 15));
    c->on_geometry_updated(true);
    EXPECT_EQ(c->x->value, variant(1.0));
    EXPECT_EQ(c->y->value, variant(2.0));
    EXPECT_EQ(c->measuring_height->value, variant(15.0));
    EXPECT_EQ(c->clearance_height->value, variant(25.0));
    set(c->x, 7.0);
    // Two ways back to the geometry are used: the edit of a single parameter here, and the update
    // of the whole set after the height changes.
    c->on_parameter_input(0, L"x_axis");
    set(c->measuring_height, -3.0);
    c->on_parameters_updated();
    const auto point = probing::geometry::as_point(c->geometry());
    EXPECT_EQ(point->x(), 7.0);
    EXPECT_EQ(point->z(), -3.0);

    auto s = cycle<point_cycle>(L"okuma_point_inspection", 1);
    auto surface = std::make_shared<probing::geometry::surface_point>();
    surface->position = {4, 5, 6};
    surface->axis = 2;
    // The surface point codes its direction as 1 or 2, the parameter as 1 or -1. So 2 reads as -1,
    // and the edits below write 1 and 2 back.
    surface->axis_direction = 2;
    s->set_geometry(surface);
    s->on_geometry_updated(false);
    EXPECT_EQ(s->x->value, variant(4.0));
    EXPECT_EQ(s->measuring_height->value, variant(6.0));
    EXPECT_EQ(s->measuring_axis->value, variant(2));
    EXPECT_EQ(s->direction->value, variant(-1));
    set(s->direction, 1);
    s->on_parameter_input(10, L"meas_direction");
    EXPECT_EQ(surface->axis_direction, 1);
    set(s->direction, -1);
    s->on_parameter_input(10, L"meas_direction");
    EXPECT_EQ(surface->axis_direction, 2);
    set(s->measuring_axis, 1);
    s->on_parameter_input(9, L"meas_axis_3d");
    EXPECT_EQ(surface->axis, 1);
    set(s->y, 9.0);
    s->on_parameter_input(1, L"y_axis");
    EXPECT_EQ(surface->position.y(), 9.0);
    // Values outside the known codes fall to axis 3 and direction -1, although the axis parameter
    // held 1 just before.
    surface->axis = 7;
    surface->axis_direction = 0;
    s->on_geometry_updated(false);
    EXPECT_EQ(s->measuring_axis->value, variant(3));
    EXPECT_EQ(s->direction->value, variant(-1));
}

TEST_F(OkumaPoint, ToolpathIsOneTouchAlongTheAxis)
{
    const struct {
        int axis, direction;
        utility::vector_3d along;
    } cases[] = {{1, 1, {1, 0, 0}}, {2, -1, {0, -1, 0}}, {3, -1, {0, 0, -1}}};
    // The direction's sign goes into the unit vector, so axis 2 with direction -1 becomes (0, -1,
    // 0). The expected distances include the probe radius: 5 + 2 = 7 for the approach and 20 + 2 =
    // 22 for the clearance.
    for (const auto& [axis, direction, vector] : cases) {
        auto c = on_point(L"okuma_point_inspection", axis, direction);
        toolpath path = builder();
        ASSERT_TRUE(c->on_generate_toolpath(path));
        // A captured copy is const inside the lambda, so the vector is copied once more into a
        // local that can be modified.
        const auto expected = heidenhain_test::expected_moves([unit = vector](toolpath& t) {
            utility::vector_3d along = unit;
            return t.measure_point({10, 20, -5}, along, 7.0, 22.0);
        });
        heidenhain_test::expect_same_moves(path.sections.back(), expected);
    }
    // A clearance equal to the measuring height of -5 leaves no room above the point, so
    // generation fails and adds no moves.
    auto low = on_point(L"okuma_point_inspection", 3, -1);
    set(low->clearance_height, -5.0);
    toolpath path = builder();
    EXPECT_FALSE(low->on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
}

TEST_F(OkumaPoint, DatumAlongXPositiveWritesTheCallsInOrder)
{
    // Moving in +X, the touch starts 5 + 2 = 7 before the point, at X3. The probe goes down to
    // Z-7, one radius below the measuring height of -5. The ticked result is copied to VC50 after
    // the probe is switched off.
    auto c = on_point(L"okuma_point_datum", 1, 1);
    set_values(*c, {{L"work_offset", 1}, {L"meas_axis_setpoint", 0.0}});
    tick(*c, {L"coordinate_actual"});
    EXPECT_EQ(output_of(*c), joined({probe_on,
                                     {"G0,X3.,Y20.,Z20.", "G31,Z-7.,F2000.", "CALL,OO10,PMOD=1,PEI=10.,PUDT=7.",
                                      "CALL,OO20,PHN=1,PX=0.", "G0,Z20."},
                                     probe_off,
                                     {"VC50,=,VS29,(ACTUAL: MEASURED COORDINATE)"}}));
    EXPECT_EQ(records_starting("975"), (lines{"9750 unknown|", "9751 unknown|", "9752 unknown|", "9753 unknown|"}));
}

TEST_F(OkumaPoint, InspectionAlongZAndNegativeYWithTheWordsGiven)
{
    // Along Z the approach is the bare safety distance, without the radius: -5 + 5 = 0, hence Z0.
    // and PUDT=5. The first two lines, which switch the probe on, are skipped in the comparison.
    auto z = on_point(L"okuma_point_inspection", 3, -1);
    set_values(*z, {{L"permissible_error", 0.1}, {L"ignore_excessive_error", 1}});
    const lines along_z = output_of(*z);
    EXPECT_EQ(lines(along_z.begin() + 2, along_z.end()),
              joined({{"G0,X10.,Y20.,Z20.", "G31,Z0.,F2000.", "CALL,OO10,PMOD=3,PEI=-5.,PUDT=5.,PEE=0.1,PGO=1",
                       "G0,Z20."},
                      probe_off}));
    EXPECT_EQ(z->measurement_results[0]->output, L"VS27");

    // Posting again within one test needs a fresh controller and label pool, so the setup is run
    // by hand before the next cycle is made.
    SetUp();
    auto y = on_point(L"okuma_point_inspection", 2, -1);
    // POVT is written just when the overtravel is enabled. Below, the value 2 is set without
    // enabling it, and the word is left out. The start at Y27 is 20 + 7, since the touch moves in
    // -Y.
    y->overtravel->enabled = true;
    set(y->overtravel, 2.0);
    const lines along_y = output_of(*y);
    EXPECT_EQ(along_y[2], "G0,X10.,Y27.,Z20.");
    EXPECT_EQ(along_y[4], "CALL,OO10,PMOD=2,PEI=20.,PUDT=7.,POVT=2.,PEE=0.,PGO=0");
    y->overtravel->enabled = false;
    SetUp();
    auto off = on_point(L"okuma_point_inspection", 2, -1);
    set(off->overtravel, 2.0);
    EXPECT_EQ(output_of(*off)[4], "CALL,OO10,PMOD=2,PEI=20.,PUDT=7.,PEE=0.,PGO=0");
}

TEST_F(OkumaPoint, ShiftAndRotationRules)
{
    auto shifted = on_point(L"okuma_point_datum", 1, 1);
    EXPECT_TRUE(prepare(*shifted, 0.0, {0, 0, 0}));
    EXPECT_EQ(shifted->measuring_height->value, variant(-5.0));
    // Lifting the frame by 5 raises both heights, -5 to 0 and 20 to 25, and leaves X at 10.
    EXPECT_TRUE(prepare(*shifted, 0.0, {0, 0, 5}));
    EXPECT_EQ(shifted->x->value, variant(10.0));
    EXPECT_EQ(shifted->measuring_height->value, variant(0.0));
    EXPECT_EQ(shifted->clearance_height->value, variant(25.0));

    // Quarter and half turns carry the touch onto a machine axis: +Y turned by 90 degrees points
    // along -X, so axis 2, direction 1 becomes axis 1, direction -1. At 30 or 60 degrees an X
    // touch lies on neither axis and is refused, while a Z touch is unaffected by the turn.
    const struct {
        int axis, direction;
        double rotation;
        bool result;
        int new_axis, new_direction;
    } cases[] = {
        {1, 1, 90.0, true, 2, 1},   {2, 1, 90.0, true, 1, -1}, {1, 1, -90.0, true, 2, -1},
        {2, 1, -90.0, true, 1, 1},  {1, 1, 30.0, false, 1, 1}, {1, 1, 60.0, false, 1, 1},
        {3, -1, 30.0, true, 3, -1}, {3, -1, 60.0, true, 3, -1}, {2, -1, 180.0, true, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.axis) + " " + std::to_string(c.rotation));
        auto p = on_point(L"okuma_point_inspection", c.axis, c.direction);
        win32::clear_message_boxes();
        // A refused touch stays where it was, refused by name without a box of its own.
        EXPECT_EQ(prepare(*p, c.rotation), c.result);
        EXPECT_TRUE(win32::message_boxes().empty());
        EXPECT_EQ(p->frame_refusal.empty(), c.result);
        EXPECT_EQ(p->measuring_axis->value, variant(c.new_axis));
        EXPECT_EQ(p->direction->value, variant(c.new_direction));
        // A refused cycle must keep its position, so its expected angle is 0 and the point stays
        // at (10, 20). An accepted turn of 90 degrees gives (-20, 10); the tolerance absorbs the
        // rounding of sine and cosine.
        const double a = (c.result ? c.rotation : 0.0) * std::acos(-1.0) / 180.0;
        EXPECT_NEAR(p->x->value.to_double(), 10 * std::cos(a) - 20 * std::sin(a), 1e-9);
        EXPECT_NEAR(p->y->value.to_double(), 10 * std::sin(a) + 20 * std::cos(a), 1e-9);
    }
}

}  // namespace okuma_point_test
