/*
 * Follows the rectangle cycle, inside and outside, from its parameters and geometry to the
 * toolpath and the posted calls. A rectangle is posted as two measuring calls, one for each pair
 * of walls, and the results of the first have to be saved before the second runs. Turns by quarter
 * steps swap which machine axis is measured first, and other angles are refused. The fixture's
 * example, 40 by 30 at (10, 20, -5), supplies most of the expected numbers.
 */
#include "tests/probing/okuma/okuma_fixture.h"

#include "probing/cnc_definition/okuma/measure_rectangle.h"
#include "probing/geometry/rectangle.h"
#include "probing/measurement_result.h"
#include "probing/output/toolpath.h"

#include <win32_standin.h>

namespace okuma_rectangle_test {

using namespace okuma_test;
using rectangle_cycle = okuma::cycles::measure_rectangle;

// A rectangle 40 by 30 centred at (10, 20, -5).
std::shared_ptr<probing::geometry::rectangle> picked_rectangle()
{
    auto rectangle = std::make_shared<probing::geometry::rectangle>();
    rectangle->center.set_actual({10, 20, -5});
    rectangle->width_actual = 40.0;
    rectangle->height_actual = 30.0;
    return rectangle;
}

class OkumaRectangle : public fixture {
protected:
    // A worked example: centre (10, 20), H -5, C 20, S 5, r 2, 40 by 30.
    std::shared_ptr<rectangle_cycle> on_rectangle(const std::wstring& key)
    {
        // As the geometry update moves the clearance height, the picked rectangle is taken over
        // first and the clearance of 20 is set afterwards.
        auto c = cycle<rectangle_cycle>(key);
        c->set_geometry(picked_rectangle());
        c->on_geometry_updated(true);
        set_values(*c, {{L"safety_distance", 5.0}, {L"clearance_height", 20.0}});
        return c;
    }
};

TEST_F(OkumaRectangle, ParametersAndResults)
{
    const auto block = cycle<rectangle_cycle>(L"okuma_rectangle_outside_inspection");
    EXPECT_EQ(keys_and_help(*block),
              (std::vector<std::wstring>{
                  L"x_axis|generic_web_x1_image|generic_center_x_text",
                  L"y_axis|generic_web_y1_image|generic_center_y_text",
                  L"width|generic_web_width_image|generic_width_text",
                  L"height|generic_web_height_image|generic_height_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"probe_overtravel|generic_probe_overtravel_generic_image|generic_probe_overtravel_text",
                  L"permissible_center_error|generic_corrections_image|generic_center_error_text",
                  L"permissible_distance_error|generic_corrections_image|generic_distance_error_text",
                  L"ignore_excessive_error|generic_corrections_image|generic_ignore_excessive_error_text"}));
    EXPECT_EQ(block->full_name(), probing::category_cycle_name(L"Rectangle Outside", CycleCategory::inspection()));
    const auto pocket = cycle<rectangle_cycle>(L"okuma_rectangle_inside_datum");
    const auto keys = keys_and_help(*pocket);
    // Eight parameters are common to both categories. A datum adds two, which makes ten here,
    // while the inspection above adds three. The image names depend on the side instead: web for
    // outside, pocket for inside.
    ASSERT_EQ(keys.size(), 10u);
    EXPECT_EQ(keys[0], L"x_axis|generic_pocket_x1_image|generic_center_x_text");
    EXPECT_EQ(keys[3], L"height|generic_pocket_height_image|generic_height_text");
    EXPECT_EQ(keys[8], L"work_offset|generic_workoffset_generic_image|generic_workoffset_text");
    EXPECT_EQ(keys[9], L"meas_axis_setpoint|generic_datum_setpoint_generic_image|generic_datum_setpoint_text");
    for (const auto& c : {block, pocket})
        EXPECT_EQ(result_keys(*c),
                  (std::vector<std::wstring>{L"10|center_x_actual|Actual: Center X-Axis",
                                             L"13|center_y_actual|Actual: Center Y-Axis",
                                             L"22|width_actual|Actual: Width", L"25|height_actual|Actual: Height"}));
}

TEST_F(OkumaRectangle, GeometryAndParametersMirrorEachOther)
{
    auto c = cycle<rectangle_cycle>(L"okuma_rectangle_inside_datum");
    // The clearance is set before the geometry to show it being carried along: 10 above a
    // measuring height of 0 becomes 5 above -5.
    set_values(*c, {{L"clearance_height", 10.0}});
    c->set_geometry(picked_rectangle());
    c->on_geometry_updated(true);
    EXPECT_EQ(c->width->value, variant(40.0));
    EXPECT_EQ(c->height->value, variant(30.0));
    EXPECT_EQ(c->slots.clearance_height->value, variant(5.0));
    set_values(*c, {{L"height", 32.0}, {L"x_axis", 12.0}});
    c->on_parameters_updated();
    const auto rectangle = probing::geometry::as_rectangle(c->geometry());
    EXPECT_EQ(rectangle->height(), 32.0);
    EXPECT_EQ(rectangle->center.x(), 12.0);
}

TEST_F(OkumaRectangle, ToolpathTouchesTheFourWallsInOrder)
{
    // The probe radius counts in opposite ways: outside, the approach is 5 + 2 = 7 from the wall,
    // inside it is 5 - 2 = 3. The clearance is 20 + 2 = 22 for both, and the walls are taken in
    // the order 0, 2, 1, 3.
    for (const bool outside : {true, false}) {
        auto c = on_rectangle(outside ? L"okuma_rectangle_outside_datum" : L"okuma_rectangle_inside_datum");
        toolpath path = builder();
        ASSERT_TRUE(c->on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
            return t.measure_rectangle({10, 20, -5}, {0, 2, 1, 3}, 40.0, 30.0, outside ? 7.0 : 3.0, 22.0, !outside,
                                       outside);
        }));
    }
}

TEST_F(OkumaRectangle, TheExampleOutsideAndTheSplitAssignments)
{
    auto c = on_rectangle(L"okuma_rectangle_outside_datum");
    // The order of the ticks fixes the variables: centre X gets VC50, centre Y VC51, width VC52
    // and height VC53. VS30 gives the width after the first OO10 call and the height after the
    // second, so the first axis is copied out between the calls, and the second can wait until the
    // probe is off. PIN=27. is the drop from the clearance at 20 to -7, one radius below the
    // measuring height.
    tick(*c, {L"center_x_actual", L"center_y_actual", L"width_actual", L"height_actual"});
    EXPECT_EQ(output_of(*c),
              joined({probe_on,
                      {"G0,X10.,Y20.,Z20.", "CALL,OO10,PMOD=11,PELI=40.,PIN=27.,PUDT=7.", "CALL,OO20,PHN=1,PX=0.",
                       "VC50,=,VS29,(ACTUAL: CENTER X-AXIS)", "VC52,=,VS30,(ACTUAL: WIDTH)",
                       "CALL,OO10,PMOD=12,PELI=30.,PIN=27.,PUDT=7.", "CALL,OO20,PHN=1,PY=0.", "G0,Z20."},
                      probe_off,
                      {"VC51,=,VS28,(ACTUAL: CENTER Y-AXIS)", "VC53,=,VS30,(ACTUAL: HEIGHT)"}}));
}

TEST_F(OkumaRectangle, RotationsChooseTheFirstAxisAndSkewRefuses)
{
    // PMOD=11 goes with the X axis and PMOD=12 with Y. At 90 and 270 degrees the width lies along
    // Y, so 12 comes first. At 45 degrees the sides lie on neither axis, so it is refused like 30.
    const struct {
        double rotation;
        bool result;
        const char* first;
        const char* second;
    } cases[] = {{0.0, true, "PMOD=11", "PMOD=12"},   {90.0, true, "PMOD=12", "PMOD=11"},
                 {180.0, true, "PMOD=11", "PMOD=12"}, {270.0, true, "PMOD=12", "PMOD=11"},
                 {30.0, false, "", ""},               {45.0, false, "", ""}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.rotation);
        // The rows share one test body, so each needs its own controller and a label pool that
        // starts over.
        SetUp();
        auto c = on_rectangle(L"okuma_rectangle_inside_inspection");
        win32::clear_message_boxes();
        EXPECT_EQ(prepare(*c, row.rotation), row.result);
        EXPECT_TRUE(win32::message_boxes().empty());
        EXPECT_EQ(c->frame_refusal.empty(), row.result);
        if (!row.result)
            continue;
        const lines out = output_of(*c);
        // Nine lines are two to switch the probe on, the positioning, the descent, two measuring
        // calls, the retract and two to switch it off. No result is ticked, so no assignments
        // follow.
        ASSERT_EQ(out.size(), 9u);
        EXPECT_EQ(out[3], "G31,Z-7.,F2000.");
        // The first call keeps the width of 40 and the second the height of 30 whatever the turn;
        // just the axis mode is swapped. PUDT is 7 inside as well, unlike the approach of 3 in the
        // toolpath.
        EXPECT_EQ(out[4], std::string("CALL,OO10,") + row.first + ",PELI=40.,PUDT=7.,PCE=0.,PELE=0.,PGO=0");
        EXPECT_EQ(out[5], std::string("CALL,OO10,") + row.second + ",PELI=30.,PUDT=7.,PCE=0.,PELE=0.,PGO=0");
    }
}

}  // namespace okuma_rectangle_test
