#include "tests/probing/makino/makino_fixture.h"

#include "probing/cnc_definition/makino/measure_diameter.h"
#include "probing/geometry/circle.h"

#include <win32_standin.h>

namespace makino_diameter_test {

using namespace makino_test;
using diameter = makino::cycles::measure_diameter;

// The bore or boss of diameter 40 at (50, 30, -10) as picked.
std::shared_ptr<probing::geometry::circle> picked_circle()
{
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->center.set_actual({50.0, 30.0, -10.0});
    circle->diameter_actual = 40.0;
    return circle;
}

class MakinoDiameter : public fixture {
protected:
    // The cycle on the picked circle, safety 2, clearance 20, probe diameter 6 (r = 3).
    std::shared_ptr<diameter> on_circle(const std::wstring& key)
    {
        auto c = cycle<diameter>(key);
        c->set_geometry(picked_circle());
        c->on_geometry_updated(true);
        set(c->slots.safety_distance, 2.0);
        set(c->slots.clearance_height, 20.0);
        return c;
    }
};

TEST_F(MakinoDiameter, ParametersFollowTheSideAndCategory)
{
    const auto inside = cycle<diameter>(L"makino_diameter_inside_datum");
    EXPECT_EQ(keys_and_help(*inside),
              (std::vector<std::wstring>{
                  L"x_axis|generic_bore_4_points_x1_image|generic_center_x1_text",
                  L"y_axis|generic_bore_4_points_x1_image|generic_center_y1_text",
                  L"diameter|generic_bore_4_points_diameter_image|generic_diameter_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"keep_down|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"overtravel|generic_probe_overtravel_generic_image|generic_probe_overtravel_text",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"work_offset|generic_workoffset_generic_image|generic_workoffset_text",
                  L"datum_setpoint_x|generic_datum_setpoint_x_generic_image|generic_angle_setpoint_x_text",
                  L"datum_setpoint_y|generic_datum_setpoint_y_generic_image|generic_angle_setpoint_y_text",
                  L"position_x_tolerance|generic_tolerance_image|generic_position_tolerance_text",
                  L"position_y_tolerance|generic_tolerance_image|generic_position_tolerance_text",
                  L"width_tolerance|generic_tolerance_image|generic_tolerance_text"}));
    EXPECT_EQ(inside->slots.work_offset->options.size(), 308u);
    EXPECT_EQ(inside->slots.work_offset->value, variant(1));
    const auto outside = cycle<diameter>(L"makino_diameter_outside_inspection");
    EXPECT_EQ(keys_and_help(*outside),
              (std::vector<std::wstring>{
                  L"x_axis|generic_boss_4_points_x1_image|generic_center_x1_text",
                  L"y_axis|generic_boss_4_points_y1_image|generic_center_y1_text",
                  L"diameter|generic_boss_4_points_diameter_image|generic_diameter_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"overtravel|generic_probe_overtravel_generic_image|generic_probe_overtravel_text",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"upper_tolerance|generic_tolerance_upper_image|generic_tolerance_upper_text",
                  L"lower_tolerance|generic_tolerance_lower_image|generic_tolerance_lower_text",
                  L"tool_adjust_offset_number|generic_corrections_image|generic_tool_number_text"}));
    const std::vector<int> results = {4, 8, 5, 9, 6, 10, 15, 33, 34, 35, 36, 7, 11, 29, 30, 31, 32};
    for (const auto& c : {inside, outside})
        EXPECT_EQ(result_ids(*c), results);
    EXPECT_FALSE(inside->tool_list_shown);
    EXPECT_FALSE(inside->validation_shown);
    EXPECT_TRUE(outside->tool_list_shown);
    EXPECT_TRUE(outside->validation_shown);
    for (const auto& c : {inside, outside}) {
        EXPECT_TRUE(c->uses_plane);
        EXPECT_TRUE(c->output_after_coordinates);
        EXPECT_TRUE(c->results_shown);
    }
    EXPECT_EQ(inside->display_name(), L"Diameter Inside 4-Points");
    EXPECT_EQ(inside->picture_id(), 2003);
    EXPECT_EQ(outside->picture_id(), 2005);
    EXPECT_EQ(outside->help_image, L"generic_boss_4_points_diameter_image");
    EXPECT_EQ(inside->full_name(), probing::category_cycle_name(L"Diameter Inside 4-Points", CycleCategory::datum()));
}

TEST_F(MakinoDiameter, APickKeepsTheClearanceAboveTheNewMeasuringHeightAndEditsMoveTheCircle)
{
    auto c = cycle<diameter>(L"makino_diameter_inside_datum");
    set(c->slots.clearance_height, 10.0);
    auto circle = picked_circle();
    c->set_geometry(circle);
    c->on_geometry_updated(true);
    EXPECT_EQ(c->slots.x->value, variant(50.0));
    EXPECT_EQ(c->slots.y->value, variant(30.0));
    EXPECT_EQ(c->slots.measuring_height->value, variant(-10.0));
    EXPECT_EQ(c->slots.clearance_height->value, variant(0.0));
    EXPECT_EQ(c->slots.diameter->value, variant(40.0));
    set(c->slots.x, 52.0);
    c->on_parameter_input(0, L"x_axis");
    set(c->slots.diameter, 41.0);
    c->on_parameter_input(20, L"diameter");
    EXPECT_DOUBLE_EQ(circle->center_x(), 52.0);
    EXPECT_DOUBLE_EQ(circle->center.relative.x(), 2.0);
    EXPECT_DOUBLE_EQ(circle->diameter_relative, 1.0);
    set(c->slots.y, 29.0);
    set(c->slots.measuring_height, -12.0);
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(circle->center_y(), 29.0);
    EXPECT_DOUBLE_EQ(circle->center_z(), -12.0);
}

TEST_F(MakinoDiameter, TheToolpathTouchesAtZeroOneEightyNinetyAndMinusNinety)
{
    for (const wchar_t* key : {L"makino_diameter_inside_datum", L"makino_diameter_outside_inspection"}) {
        auto c = on_circle(key);
        const bool outside = std::wstring(key).find(L"outside") != std::wstring::npos;
        toolpath path = builder();
        ASSERT_TRUE(c->on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
            return t.measure_circle({50, 30, -10}, 40, {0, 180, 90, -90}, 5, 23, !outside, outside, true, false);
        }));
        set(c->slots.clearance_height, -10.0);
        toolpath refused = builder();
        EXPECT_FALSE(c->on_generate_toolpath(refused));
        EXPECT_TRUE(refused.sections.back().entities.empty());
    }
}

TEST_F(MakinoDiameter, PostingShiftsAndRotatesTheCentreWithTheMessageOffQuarterTurns)
{
    auto c = on_circle(L"makino_diameter_inside_datum");
    win32::clear_message_boxes();
    EXPECT_TRUE(prepare(*c, 0.0, {1.0, 2.0, 3.0}));
    EXPECT_EQ(c->slots.x->value, variant(51.0));
    EXPECT_EQ(c->slots.y->value, variant(32.0));
    EXPECT_EQ(c->slots.measuring_height->value, variant(-7.0));
    EXPECT_EQ(c->slots.clearance_height->value, variant(23.0));
    EXPECT_TRUE(prepare(*c, 90.0));
    EXPECT_NEAR(c->slots.x->value.to_double(), -32.0, 1e-9);
    EXPECT_NEAR(c->slots.y->value.to_double(), 51.0, 1e-9);
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_TRUE(prepare(*c, 30.0));
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
    EXPECT_EQ(win32::message_boxes()[0].text, probing::translate(L"CyclePlaneAlignment"));
    EXPECT_EQ(win32::message_boxes()[0].style, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(MakinoDiameter, TheMacroLineCarriesTheProbedDiameterAndTheHeightsOfTheToolTipRule)
{
    // Outside: I = 40 + 2 (2 + 3); K = (-10 - 3) - 20, or -10 - (20 + 3) without the flag.
    auto boss = on_circle(L"makino_diameter_outside_datum");
    EXPECT_EQ(output_of(*boss), joined({probe_on, {"G0,X50.,Y30.,Z20.", "G65,P9713,I50.,J1.,K-33.,Q1.", "G0,Z20."},
                                        probe_off}));
    settings_.post.tooltip_center = 1;
    SetUp();
    boss = on_circle(L"makino_diameter_outside_datum");
    EXPECT_EQ(output_of(*boss), joined({probe_on, {"G0,X50.,Y30.,Z23.", "G65,P9713,I50.,J1.,K-33.,Q1.", "G0,Z23."},
                                        probe_off}));
}

TEST_F(MakinoDiameter, KeepDownFeedsDownAndOvertravelFollowsQ1)
{
    auto bore = on_circle(L"makino_diameter_inside_inspection");
    ASSERT_EQ(bore->slots.keep_down->value, variant(1));
    bore->parameters[6]->enabled = true;  // overtravel
    set(bore->parameters[6], 1.5);
    EXPECT_EQ(output_of(*bore), joined({probe_on, {"G0,X50.,Y30.,Z20.", "G1,Z-13.,F2000.", "G65,P9712,I30.,Q1.,S1.5",
                                                   "G0,Z20."},
                                        probe_off}));
    toolpath path = builder();
    ASSERT_TRUE(bore->on_generate_toolpath(path));  // keep-down, approach still s + r
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_circle({50, 30, -10}, 40, {0, 180, 90, -90}, 5, 23, true, false, true, false);
    }));
}

TEST_F(MakinoDiameter, DatumSetpointsAndPositionAndSizeChecks)
{
    auto boss = on_circle(L"makino_diameter_outside_datum");
    boss->slots.datum_setpoint_x->enabled = true;
    set(boss->slots.datum_setpoint_x, 1.25);
    set(boss->slots.work_offset, 8);
    const auto& p = boss->parameters;
    p[10]->enabled = true;  // position X tolerance
    set(p[10], 0.2);
    p[11]->enabled = true;  // position Y tolerance at 0: no check
    p[12]->enabled = true;  // width tolerance: the mean diameter
    set(p[12], 0.1);
    EXPECT_EQ(output_of(*boss),
              joined({probe_on,
                      {"G0,X50.,Y30.,Z20.", "G65,P9713,I50.,J1.,K-33.,Q1.", "G0,Z20."},
                      probe_off,
                      {"G90 G10 L20 P2,X[#124-[,1.25,]],Y[#125-[,0.,]]", "IF [[#120GT,49.8,] AND [#120LT,50.2,]] GOTO1999000",
                       "G65 P8500 D1.", "N1999000",
                       "IF [[[[#122+#123]/2]GT,39.9,] AND [[[#122+#123]/2]LT,40.1,]] GOTO1999001", "G65 P8500 D2.",
                       "N1999001"}}));
    EXPECT_EQ(records_starting("9504"), (lines{"9504 output_set_work_offset_updated|8"}));
}

TEST_F(MakinoDiameter, InspectionCorrectsTheToolAndBranchesOnBothDiameters)
{
    const struct {
        const wchar_t* key;
        double upper;
        double lower;
        lines updates;
        std::string scrap;
        std::string rework;
    } cases[] = {
        {L"makino_diameter_outside_inspection", 0.1, -0.1,
         {"G65,P9760,A0.1,B-0.1,X1. D[[#122-[,40.,]]/2.],S1.,T5", "G65,P9760,A0.1,B-0.1,Y1. D[[#123-[,40.,]]/2.],S1.,T5"},
         "[[#122LT39.9]OR[#123LT39.9]]", "[[#122GT40.1]OR[#123GT40.1]]"},
        {L"makino_diameter_inside_inspection", 0.1, -0.1,
         {"G65,P9760,A0.1,B-0.1,X1. D[[#122-[,40.,]]/2.],S1.,T5", "G65,P9760,A0.1,B-0.1,Y1. D[[#123-[,40.,]]/2.],S1.,T5"},
         "[[#122GT40.1]OR[#123GT40.1]]", "[[#122LT39.9]OR[#123LT39.9]]"},
        // Equal tolerances: no correction, the branch all the same.
        {L"makino_diameter_outside_inspection", 0.05, 0.05, {}, "[[#122LT40.05]OR[#123LT40.05]]",
         "[[#122GT40.05]OR[#123GT40.05]]"},
    };
    for (const auto& c : cases) {
        SetUp();
        auto d = on_circle(c.key);
        set(d->slots.upper_tolerance, c.upper);
        set(d->slots.lower_tolerance, c.lower);
        d->slots.tool_offset->enabled = true;
        set(d->slots.tool_offset, 5);
        d->validation.entries[0].action = 1;
        const lines all = output_of(*d);
        const lines branch = {"IF," + c.scrap + ",GOTO,1999000", "IF," + c.rework + ",GOTO,1999001", "GOTO,1999002",
                              "N1999000,(SCRAP)", "M00", "GOTO,1999003", "N1999001,(RE-MACHINING)", "GOTO,1999003",
                              "N1999002,(WITHIN TOLERANCE)", "GOTO,1999003", "N1999003,(CONTINUE)"};
        const lines tail = after_probe_off(all);
        EXPECT_EQ(tail, joined({c.updates, branch})) << utility::to_utf8(c.key);
    }
    // An inactive block writes no branch.
    SetUp();
    auto d = on_circle(L"makino_diameter_outside_inspection");
    set(d->slots.upper_tolerance, 0.1);
    d->validation.entries[0].action = 1;
    d->validation.active = false;
    EXPECT_EQ(output_of(*d).size(), 7u);  // the call and the two corrections
}

TEST_F(MakinoDiameter, TickedResultsGetTheirExpressions)
{
    auto d = on_circle(L"makino_diameter_outside_inspection");
    d->measurement_results.push_back(probing::make_measurement_result(77, L"odd", L"Odd", true));
    tick(*d, {L"center_x_setpoint", L"center_y_setpoint", L"center_x_actual", L"center_y_actual",
              L"center_x_deviation", L"center_y_deviation", L"diameter_setpoint", L"diameter_x_actual",
              L"diameter_y_actual", L"diameter_x_deviation", L"diameter_y_deviation", L"center_x_machine",
              L"center_y_machine", L"dir_x_plus", L"dir_x_minus", L"dir_y_plus", L"dir_y_minus", L"odd"});
    const lines all = output_of(*d);
    const lines results = after_probe_off(all);
    EXPECT_EQ(results, (lines{"#700,=,50.,(NOMINAL: CENTER X-AXIS)",
                              "#701,=,30.,(NOMINAL: CENTER Y-AXIS)",
                              "#702,=,#120,(ACTUAL: CENTER X-AXIS)",
                              "#703,=,#121,(ACTUAL: CENTER Y-AXIS)",
                              "#704,=,[#120-[50.]],(DEVIATION: CENTER X-AXIS)",
                              "#705,=,[#121-[30.]],(DEVIATION: CENTER Y-AXIS)",
                              "#706,=,40.,(NOMINAL: DIAMETER)",
                              "#707,=,#122,(ACTUAL: DIAMETER X)",
                              "#708,=,#123,(ACTUAL: DIAMETER Y)",
                              "#709,=,[#122-[40.]],(DEVIATION: DIAMETER X)",
                              "#710,=,[#123-[40.]],(DEVIATION: DIAMETER Y)",
                              "#711,=,#124,(MACHINE: CENTER X-AXIS)",
                              "#712,=,#125,(MACHINE: CENTER Y-AXIS)",
                              "#713,=,#128,(DIRECTION: +X)",
                              "#714,=,#129,(DIRECTION: -X)",
                              "#715,=,#130,(DIRECTION: +Y)",
                              "#716,=,#131,(DIRECTION: -Y)",
                              "#717,=,[ERROR: Unsupported variable],(ODD)"}));
    EXPECT_EQ(d->find_measurement_result(L"diameter_x_deviation")->output, L"[#122-[40.]]");
    EXPECT_EQ(d->find_measurement_result(L"center_x_actual")->output, L"#120");
}

}  // namespace makino_diameter_test
