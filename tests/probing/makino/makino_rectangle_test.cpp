/*
 * Drives the rectangle probing cycle from picked geometry through its parameters and toolpath to
 * the posted macro lines. The helpers supply a fresh 40 by 20 rectangle and a cycle chosen by key,
 * where outside means a boss and inside a pocket. The tests then change single parameters and
 * compare what the cycle generates. Geometry goes in before the settings under test, and those
 * before any output is asked for. The expected numbers rest on safety distance 2, clearance 20 and
 * a probe radius of 3.
 */
#include "tests/probing/makino/makino_fixture.h"

#include "probing/cnc_definition/makino/measure_rectangle.h"
#include "probing/geometry/rectangle.h"

namespace makino_rectangle_test {

using namespace makino_test;
using rectangle_cycle = makino::cycles::measure_rectangle;

// A rectangle 40 by 20 centred at (60, 40, -8).
std::shared_ptr<probing::geometry::rectangle> picked_rectangle()
{
    auto rectangle = std::make_shared<probing::geometry::rectangle>();
    rectangle->center.set_actual({60.0, 40.0, -8.0});
    rectangle->width_actual = 40.0;
    rectangle->height_actual = 20.0;
    return rectangle;
}

class MakinoRectangle : public fixture {
protected:
    // Safety and clearance are set after the geometry update, so the update cannot alter the
    // values that the expected numbers are worked out from. Each call builds its own rectangle, so
    // edits made through one cycle do not reach another.
    std::shared_ptr<rectangle_cycle> on_rectangle(const std::wstring& key)
    {
        auto c = cycle<rectangle_cycle>(key);
        c->set_geometry(picked_rectangle());
        c->on_geometry_updated(false);
        set(c->slots.safety_distance, 2.0);
        set(c->slots.clearance_height, 20.0);
        return c;
    }
};

// The order of the list matters as well as its content. Inside adds keep_down after the safety
// distance, and inspection has the upper and lower tolerances and the tool number where the datum
// cycle has the work offset, setpoints and single tolerances.
TEST_F(MakinoRectangle, ParametersHaveNoMeasuringAxisAndBothSizes)
{
    const auto boss = cycle<rectangle_cycle>(L"makino_rectangle_outside_datum");
    EXPECT_EQ(keys_and_help(*boss),
              (std::vector<std::wstring>{
                  L"x_axis|generic_web_x1_image|generic_center_x1_text",
                  L"y_axis|generic_web_y1_image|generic_center_y1_text",
                  L"width|generic_web_width_image|generic_width_text",
                  L"height|generic_web_height_image|generic_height_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"overtravel|generic_probe_overtravel_generic_image|generic_probe_overtravel_text",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"work_offset|generic_workoffset_generic_image|generic_workoffset_text",
                  L"datum_setpoint_x|generic_datum_setpoint_x_generic_image|generic_angle_setpoint_x_text",
                  L"datum_setpoint_y|generic_datum_setpoint_y_generic_image|generic_angle_setpoint_y_text",
                  L"position_x_tolerance|generic_tolerance_image|generic_position_tolerance_text",
                  L"position_y_tolerance|generic_tolerance_image|generic_position_tolerance_text",
                  L"width_tolerance|generic_tolerance_image|generic_tolerance_text",
                  L"height_tolerance|generic_tolerance_image|generic_tolerance_text"}));
    const auto pocket = cycle<rectangle_cycle>(L"makino_rectangle_inside_inspection");
    std::vector<std::wstring> keys;
    for (const auto& p : pocket->parameters)
        keys.push_back(p->key);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"x_axis", L"y_axis", L"width", L"height", L"meas_height",
                                               L"safety_distance", L"keep_down", L"overtravel", L"clearance_height",
                                               L"upper_tolerance", L"lower_tolerance", L"tool_adjust_offset_number"}));
    // Index 3 is height in the key order checked just above, so a parameter inserted ahead of it
    // would make this line look at the wrong one.
    EXPECT_EQ(pocket->parameters[3]->help_image, L"generic_pocket_height_image");
    for (const auto& c : {boss, pocket})
        EXPECT_EQ(result_ids(*c), (std::vector<int>{4, 8, 18, 21, 5, 9, 19, 22, 6, 10, 20, 23, 7, 11, 29, 30, 31, 32}));
    EXPECT_EQ(boss->picture_id(), 2014);
    EXPECT_EQ(pocket->picture_id(), 2013);
    EXPECT_EQ(pocket->display_name(), L"Rectangle Inside");
}

TEST_F(MakinoRectangle, GeometryAndEditsFollowTheCentreAndSizes)
{
    auto c = cycle<rectangle_cycle>(L"makino_rectangle_outside_datum");
    set(c->slots.clearance_height, 12.0);
    // The pointer is kept here so that the edits further down can be read back from the same
    // rectangle the cycle holds.
    auto rectangle = picked_rectangle();
    c->set_geometry(rectangle);
    c->on_geometry_updated(true);
    EXPECT_EQ(c->slots.x->value, variant(60.0));
    EXPECT_EQ(c->slots.y->value, variant(40.0));
    EXPECT_EQ(c->slots.measuring_height->value, variant(-8.0));
    // The clearance was 12 before the pick and is moved by the picked height: 12 + (-8) = 4.
    EXPECT_EQ(c->slots.clearance_height->value, variant(4.0));
    EXPECT_EQ(c->slots.width->value, variant(40.0));
    EXPECT_EQ(c->height->value, variant(20.0));
    set(c->height, 22.0);
    // The edit reaches the geometry as a difference from the picked size, 22 - 20 = 2, and the
    // actual height is not what is checked.
    c->on_parameter_input(19, L"height");
    EXPECT_DOUBLE_EQ(rectangle->height_relative, 2.0);
    set(c->slots.x, 61.0);
    set(c->slots.width, 39.0);
    // This route passes no single key, so both changes made above have to arrive together: the
    // centre takes the new X itself, while the width is again stored as a difference, 39 - 40 =
    // -1.
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(rectangle->center.x(), 61.0);
    EXPECT_DOUBLE_EQ(rectangle->width_relative, -1.0);
}

TEST_F(MakinoRectangle, TheToolpathTouchesXThenY)
{
    auto boss = on_rectangle(L"makino_rectangle_outside_datum");
    toolpath path = builder();
    ASSERT_TRUE(boss->on_generate_toolpath(path));
    // The approach of 5 is safety 2 plus radius 3, and the height of 23 is clearance 20 plus
    // radius 3.
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_rectangle({60, 40, -8}, {0, 2, 1, 3}, 40, 20, 5, 23, false, true);
    }));
    // Keep-down: 0.49 x Width for all four touches.
    auto pocket = on_rectangle(L"makino_rectangle_inside_datum");
    set(pocket->height, 10.0);
    // A separate path keeps the boss's moves out of the section that is compared next. With Width
    // 40 the keep-down distance is 0.49 x 40 = 19.6, and the height of 10 does not enter into it.
    toolpath kept = builder();
    ASSERT_TRUE(pocket->on_generate_toolpath(kept));
    heidenhain_test::expect_same_moves(kept.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_rectangle({60, 40, -8}, {0, 2, 1, 3}, 40, 10, 19.6, 23, true, false);
    }));
    set(boss->slots.clearance_height, -8.0);
    // Clearance -8 equals the measuring height, so equality is already enough for a refusal. The
    // last section must then hold no entities, which rules out a half-written path.
    toolpath refused = builder();
    EXPECT_FALSE(boss->on_generate_toolpath(refused));
    EXPECT_TRUE(refused.sections.back().entities.empty());
}

TEST_F(MakinoRectangle, TheMacroLineCarriesBothProbedSizes)
{
    auto boss = on_rectangle(L"makino_rectangle_outside_datum");
    // U and V add safety and radius on both sides: 40 + 2 (2 + 3) = 50 and 20 + 10 = 30. K is the
    // drop from Z20 to the probing depth: (-8 - 3) - 20 = -31.
    EXPECT_EQ(output_of(*boss), joined({probe_on, {"G0,X60.,Y40.,Z20.", "G65,P9713,U50.,V30.,J1.,K-31.,Q1.", "G0,Z20."},
                                        probe_off}));
    // The fixture is set up again so that the pocket's output is compared by itself and not after
    // the boss's.
    SetUp();
    auto pocket = on_rectangle(L"makino_rectangle_inside_inspection");
    set(pocket->slots.keep_down, 0);
    // Inside, the same 10 is taken off each size, giving 30 and 10. Keep-down is switched off
    // above because the K word belongs to the form that starts from the clearance height.
    EXPECT_EQ(output_of(*pocket),
              joined({probe_on, {"G0,X60.,Y40.,Z20.", "G65,P9712,U30.,V10.,K-31.,Q1.", "G0,Z20."}, probe_off}));
}

TEST_F(MakinoRectangle, DatumUpdatesBothAxesAndChecksTheFourTolerances)
{
    auto boss = on_rectangle(L"makino_rectangle_outside_datum");
    boss->datum_setpoint_x->enabled = true;  // Y still written with its value
    set(boss->datum_setpoint_x, 2.0);
    // Only the first entry names std::pair. The list takes its element type from it, and the
    // braced entries convert to that type.
    for (const auto& [p, value] : {std::pair{boss->position_x_tolerance, 0.2}, {boss->position_y_tolerance, 0.0},
                                   {boss->width_tolerance, 0.1}, {boss->height_tolerance, 0.3}}) {
        p->enabled = true;
        set(p, value);
    }
    // A comma in these lines marks where one output string ends and the next begins. The limits
    // are nominal plus and minus tolerance, such as 60 - 0.2 = 59.8. The zero tolerance in Y gives
    // no check and takes no label, so width follows directly with 1999001.
    EXPECT_EQ(after_probe_off(output_of(*boss)),
              (lines{"G90 G10 L2 P1,X[#124-[,2.,]],Y[#125-[,0.,]]", "IF [[#120GT,59.8,] AND [#120LT,60.2,]] GOTO1999000",
                     "G65 P8500 D1.", "N1999000", "IF [[#122GT,39.9,] AND [#122LT,40.1,]] GOTO1999001", "G65 P8500 D2.",
                     "N1999001", "IF [[#123GT,19.7,] AND [#123LT,20.3,]] GOTO1999002", "G65 P8500 D2.", "N1999002"}));
}

TEST_F(MakinoRectangle, InspectionCorrectsBothSizesAndJoinsTheConditions)
{
    auto pocket = on_rectangle(L"makino_rectangle_inside_inspection");
    set(pocket->slots.upper_tolerance, 0.2);
    set(pocket->slots.lower_tolerance, 0.0);
    pocket->validation.entries[0].action = 1;
    tick(*pocket, {L"height_deviation", L"center_y_machine"});
    const lines tail = after_probe_off(output_of(*pocket));
    // The iterators below reach four lines in, so a shorter tail has to stop the test here instead
    // of running past the end.
    ASSERT_GE(tail.size(), 4u);
    // The corrections aim at the nominal moved by the mean tolerance, 40 + (0.2 + 0) / 2 = 40.1
    // and 20.1. The branches use the limits themselves, 40.2 and 20.2 above, 40 and 20 below, and
    // one size out of range is enough to jump.
    EXPECT_EQ(lines(tail.begin(), tail.begin() + 4),
              (lines{"G65,P9760,A0.2,B0.,X1. D[[#122-[,40.1,]]/2.],S1.", "G65,P9760,A0.2,B0.,Y1. D[[#123-[,20.1,]]/2.],S1.",
                     "IF,[[#122GT40.2]OR[#123GT20.2]],GOTO,1999000", "IF,[[#122LT40.]OR[#123LT20.]],GOTO,1999001"}));
    // The ticked results close the output, numbered from #700 in this order.
    EXPECT_EQ(lines(tail.end() - 2, tail.end()),
              (lines{"#700,=,[#123-[20.]],(DEVIATION: HEIGHT)", "#701,=,#125,(MACHINE: CENTER Y-AXIS)"}));
}

// The side 40 along X lies along Y after a quarter turn: U and V trade their sizes, and the
// sizes' and positions' tolerances go with them; off the quarter turns the sides lie on no axis.
TEST_F(MakinoRectangle, AQuarterTurnRotatesTheCentreAndTradesTheSizes)
{
    auto boss = on_rectangle(L"makino_rectangle_outside_datum");
    set(boss->position_x_tolerance, 0.1);
    set(boss->width_tolerance, 0.3);
    EXPECT_TRUE(prepare(*boss, 90.0));
    // A quarter turn maps (x, y) to (-y, x), so (60, 40) becomes (-40, 60). The centre is compared
    // with a margin for rounding, while the traded sizes and tolerances must match exactly.
    EXPECT_NEAR(boss->slots.x->value.to_double(), -40.0, 1e-9);
    EXPECT_NEAR(boss->slots.y->value.to_double(), 60.0, 1e-9);
    EXPECT_EQ(boss->slots.width->value, variant(20.0));
    EXPECT_EQ(boss->height->value, variant(40.0));
    EXPECT_EQ(boss->position_y_tolerance->value, variant(0.1));
    EXPECT_EQ(boss->height_tolerance->value, variant(0.3));

    auto tilted = on_rectangle(L"makino_rectangle_outside_datum");
    // A fresh cycle is used because the first one has already been turned in place.
    EXPECT_FALSE(prepare(*tilted, 30.0));
    EXPECT_EQ(tilted->frame_refusal, L"the plane's turn of 30 degrees takes its sides off the machine's axes");
}

}  // namespace makino_rectangle_test
