/*
 * Checks the four-point bore and boss cycles from their identity and parameter lists through
 * geometry, drawn moves and output preparation to the posted blocks. A test selects a controller,
 * makes a cycle for a category and orientation, fills its parameters by key and compares what the
 * cycle reports, draws or posts. The controller comes first because program numbers, parameter
 * lists and block formats depend on it. Bore and boss run through the same steps and differ in
 * sign, in program number on some controllers and in the order of their tolerance tests. The
 * machine type and the mill-turn switch are shared settings that also steer the results.
 */
#include "renishaw_lathe_cycle_fixture.h"

#include "tests/probing/heidenhain/heidenhain_datum_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/doosan.h"
#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/haas.h"
#include "probing/cnc_definition/mazak.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/geometry/circle.h"
#include "probing/extensions/renishaw_lathe/cycles/bore.h"
#include "probing/extensions/renishaw_lathe/cycles/boss.h"
#include "probing/extensions/renishaw_lathe/extension.h"

#include "probing/extensions/renishaw_lathe/support.h"

#include <gtest/gtest.h>
#include <win32_standin.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace renishaw_lathe_test;

using RenishawLatheFourPoint = RenishawLatheCycleFixture;

// Orientation 0 is horizontal and 1 is vertical. Any name and number in the table follows from the
// pair of category and orientation, and orientation 2 is neither: its id stops after the
// underscore and its number is -1.
TEST_F(RenishawLatheFourPoint, IdentityNumbersAndTitlesByCategoryAndFamily)
{
    on<probing::cnc_definition::fanuc>();
    const struct {
        bool boss;
        CycleCategory category;
        const wchar_t* id;
        int number;
        const wchar_t* image;
        const wchar_t* text;
    } rows[] = {
        {false, CycleCategory::lathe_datum(1), L"renishaw_lathe_bore_datum_Vertical", 20050,
         L"bore_vertical_display_image", L"bore_vertical_display_text"},
        {false, CycleCategory::lathe_inspection(0), L"renishaw_lathe_bore_inspection_Horizontal", 20054,
         L"bore_horizontal_display_image", L"bore_horizontal_display_text"},
        {true, CycleCategory::lathe_datum(0), L"renishaw_lathe_boss_datum_Horizontal", 20059,
         L"boss_horizontal_display_image", L"boss_horizontal_display_text"},
        {true, CycleCategory::lathe_inspection(1), L"renishaw_lathe_boss_inspection_Vertical", 20057,
         L"boss_vertical_display_image", L"boss_vertical_display_text"},
        {true, CycleCategory::lathe_inspection(2), L"renishaw_lathe_boss_inspection_", -1, L"", L""},
    };
    for (const auto& row : rows) {
        // Bore and boss are separate types, so the checks below go through the common base.
        std::shared_ptr<probing::probe_cycle> cycle;
        if (row.boss)
            cycle = made<rl::cycles::boss>(row.category);
        else
            cycle = made<rl::cycles::bore>(row.category);
        EXPECT_EQ(cycle->id, row.id);
        EXPECT_EQ(cycle->number, row.number);
        EXPECT_EQ(cycle->help_image, row.image);
        EXPECT_EQ(cycle->help_text, row.text);
        EXPECT_EQ(cycle->strategy().first, row.boss ? probing::measure_type::circle_od : probing::measure_type::circle_id);
        EXPECT_EQ(cycle->picture_id(), row.boss ? 2005 : 2003);
        // The copy takes over id, number and category but starts with no parameters, so whoever
        // asks for one must fill it before use.
        const auto copy = cycle->create_instance();
        EXPECT_EQ(copy->id, cycle->id);
        EXPECT_EQ(copy->number, cycle->number);
        EXPECT_EQ(copy->category.key, cycle->category.key);
        EXPECT_TRUE(copy->parameters.empty());
    }

    const auto bore = made<rl::cycles::bore>(CycleCategory::lathe_datum(0));
    const auto boss = made<rl::cycles::boss>(CycleCategory::lathe_datum(0));
    EXPECT_EQ(bore->display_name(), L"Diameter Inside 4-points (O9814)");
    // The title is worked out on each request: the same bore object now lists both program
    // numbers. The switch belongs to the application, not to the cycle, so it is set back at once;
    // a failed EXPECT does not return early and cannot skip that.
    set_mill_turn(true);
    EXPECT_EQ(bore->display_name(), L"Diameter Inside 4-points (O9614/O9814)");
    set_mill_turn(false);
    EXPECT_EQ(bore->program_number(false), 9614);
    EXPECT_EQ(boss->program_number(true), 9814);

    // On fanuc bore and boss share their program numbers, 9614 and 9814. Here they part: 9512 and
    // 9412 for the bore, 9519 and 9419 for the boss.
    on<probing::cnc_definition::haas>();
    const auto haas_bore = made<rl::cycles::bore>(CycleCategory::lathe_datum(0));
    const auto haas_boss = made<rl::cycles::boss>(CycleCategory::lathe_datum(0));
    EXPECT_EQ(haas_bore->program_number(true), 9512);
    EXPECT_EQ(haas_bore->program_number(false), 9412);
    EXPECT_EQ(haas_boss->program_number(true), 9519);
    EXPECT_EQ(haas_boss->program_number(false), 9419);
    EXPECT_EQ(haas_boss->display_name(), L"Diameter Outside 4-points (O9519)");
}

TEST_F(RenishawLatheFourPoint, ParameterListsByCategoryAndFamily)
{
    // These fifteen keys are common to the datum lists below. Order counts as well as content,
    // since the key lists are compared element by element.
    const key_list datum_head = {L"x_axis_1st",  L"y_axis_1st",        L"diameter",         L"meas_height",
                                 L"safety_distance", L"clearance_height", L"overtravel",     L"print_data",
                                 L"work_offset", L"datum_setpoint_x",  L"datum_setpoint_y", L"feature_to_feature_mode",
                                 L"tool_adjust_offset_number", L"tool_update_type", L"dimension_tolerance"};
    // The head is taken by value, so adding a tail leaves the shared list as it was for the next
    // comparison.
    const auto with = [](key_list head, const key_list& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const key_list datum_tail = {L"experience_value", L"tool_adjustment_feedback", L"true_position_tolerance",
                                 L"upper_tolerance_limit", L"null_band"};
    // Differs from the other tail in one key, the advanced form of the tool adjustment feedback.
    const key_list okuma_tail = {L"experience_value", L"advanced_tool_adjustment_feedback",
                                 L"true_position_tolerance", L"upper_tolerance_limit", L"null_band"};
    const key_list inspection_head = {L"x_axis_1st", L"y_axis_1st", L"diameter", L"meas_height", L"safety_distance",
                                      L"clearance_height", L"overtravel", L"print_data"};

    on<probing::cnc_definition::fanuc>();
    const auto bore = made<rl::cycles::bore>(CycleCategory::lathe_datum(1));
    EXPECT_EQ(keys(*bore), with(datum_head, datum_tail));
    // The first twelve parameters, up to the feature-to-feature mode at index 11, are main input;
    // from the tool offset number at index 12 on they count as additional.
    for (std::size_t i = 0; i < bore->parameters.size(); ++i)
        EXPECT_EQ(bore->parameters[i]->additional_input, i >= 12) << i;
    EXPECT_EQ(bore->find_parameter(L"diameter")->help_text, L"bore_vertical_diameter_text");
    // On the datum cycle the safety distance may be left out and starts switched off. The
    // inspection boss further down does not treat it as optional.
    EXPECT_TRUE(bore->find_parameter(L"safety_distance")->optional);
    EXPECT_FALSE(bore->find_parameter(L"safety_distance")->enabled);
    EXPECT_FALSE(bore->find_parameter(L"tool_update_type")->enabled);
    EXPECT_FALSE(bore->find_parameter(L"tool_update_type")->visible);
    // An ASSERT, because the lines below index into the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(bore->measurement_results.size(), 27u);
    EXPECT_EQ(bore->measurement_results.front()->key, L"center_x_setpoint");
    EXPECT_EQ(bore->measurement_results[12]->key, L"probe_error");
    EXPECT_EQ(bore->measurement_results.back()->key, L"ftf_probe_error");

    const auto boss = made<rl::cycles::boss>(CycleCategory::lathe_inspection(0));
    // An inspection cycle drops the work offset and setpoints, gains the tolerance zone and keeps
    // its tail in an order of its own.
    EXPECT_EQ(keys(*boss), with(inspection_head, {L"upper_tolerance_limit", L"tool_adjustment_feedback", L"null_band",
                                                  L"tool_tolerance_zone_value", L"dimension_tolerance",
                                                  L"experience_value", L"true_position_tolerance",
                                                  L"tool_adjust_offset_number", L"tool_update_type",
                                                  L"feature_to_feature_mode"}));
    EXPECT_EQ(boss->find_parameter(L"diameter")->help_text, L"boss_horizontal_diameter_text");
    EXPECT_FALSE(boss->find_parameter(L"safety_distance")->optional);
    EXPECT_TRUE(boss->tool_list_shown);
    EXPECT_TRUE(boss->validation_shown);
    set_mill_turn(true);
    // The cycle is made anew under the switch, and its tool update type is now visible; on the
    // fanuc datum bore above, made with the switch off, it was hidden.
    EXPECT_TRUE(made<rl::cycles::boss>(CycleCategory::lathe_inspection(0))->find_parameter(L"tool_update_type")->visible);
    set_mill_turn(false);

    on<probing::cnc_definition::haas>();
    // On haas a datum cycle ends with the common head and has no tail at all.
    EXPECT_EQ(keys(*made<rl::cycles::bore>(CycleCategory::lathe_datum(0))), datum_head);
    EXPECT_EQ(keys(*made<rl::cycles::bore>(CycleCategory::lathe_inspection(0))),
              with(inspection_head, {L"tool_tolerance_zone_value", L"dimension_tolerance",
                                     L"tool_adjust_offset_number", L"tool_update_type", L"feature_to_feature_mode"}));
    on<probing::cnc_definition::okuma>();
    EXPECT_EQ(keys(*made<rl::cycles::bore>(CycleCategory::lathe_datum(0))), with(datum_head, okuma_tail));
    on<probing::cnc_definition::siemens>();
    // Matches the fanuc inspection list except for the tool offset column, which is inserted after
    // the dimension tolerance.
    EXPECT_EQ(keys(*made<rl::cycles::bore>(CycleCategory::lathe_inspection(1))),
              with(inspection_head, {L"upper_tolerance_limit", L"tool_adjustment_feedback", L"null_band",
                                     L"tool_tolerance_zone_value", L"dimension_tolerance", L"tool_offset_column",
                                     L"experience_value", L"true_position_tolerance", L"tool_adjust_offset_number",
                                     L"tool_update_type", L"feature_to_feature_mode"}));
}

TEST_F(RenishawLatheFourPoint, PickedCircleAndEditsKeepCircleAndParametersInStep)
{
    on<probing::cnc_definition::fanuc>();
    const auto bore = made<rl::cycles::bore>(CycleCategory::lathe_datum(1));
    // Both heights are set before the circle is picked so that there is a gap to preserve. The
    // pick lifts the measuring height from 0 to 5, and the clearance follows from 10 to 15, still
    // 10 above it.
    value(*bore, L"meas_height", 0.0);
    value(*bore, L"clearance_height", 10.0);
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->center.set_x(10.0);
    circle->center.set_y(20.0);
    circle->center.set_z(5.0);
    circle->set_diameter(30.0);
    // The cycle works on this same circle object, so the later edits can be read back through the
    // local pointer.
    bore->set_geometry(circle);
    bore->on_geometry_updated(true);
    EXPECT_DOUBLE_EQ(bore->find_parameter(L"x_axis_1st")->value.to_double(), 10.0);
    EXPECT_DOUBLE_EQ(bore->find_parameter(L"y_axis_1st")->value.to_double(), 20.0);
    EXPECT_DOUBLE_EQ(bore->find_parameter(L"meas_height")->value.to_double(), 5.0);
    EXPECT_DOUBLE_EQ(bore->find_parameter(L"clearance_height")->value.to_double(), 15.0);
    EXPECT_DOUBLE_EQ(bore->find_parameter(L"diameter")->value.to_double(), 30.0);

    value(*bore, L"diameter", 32.0);
    // Setting a value changes the parameter alone; this notification carries the new diameter over
    // to the circle.
    bore->on_parameter_input(20, L"diameter");
    EXPECT_DOUBLE_EQ(circle->diameter(), 32.0);
    value(*bore, L"x_axis_1st", 4.0);
    value(*bore, L"meas_height", -2.0);
    // Does the same for the position in one go: x reaches the centre, and the measuring height
    // becomes the centre's z.
    bore->on_parameters_updated();
    EXPECT_DOUBLE_EQ(circle->center_x(), 4.0);
    EXPECT_DOUBLE_EQ(circle->center_z(), -2.0);

    bore->tool_list_tool.diameter_offset_number = 12;
    // Selecting a tool copies its diameter offset number into the parameter. Typing a number by
    // hand then clears the remembered one, so 12 goes back to 0 and the tool and the typed value
    // cannot disagree.
    bore->on_tool_list_tool_selected(1);
    EXPECT_EQ(bore->find_parameter(L"tool_adjust_offset_number")->value.to_int(), 12);
    bore->on_parameter_input(31, L"tool_adjust_offset_number");
    EXPECT_EQ(bore->tool_list_tool.diameter_offset_number, 0);
}

TEST_F(RenishawLatheFourPoint, ToolpathsTouchAtFourAnglesWithTheirApproach)
{
    on<probing::cnc_definition::fanuc>();
    const auto bore = made<rl::cycles::bore>(CycleCategory::lathe_inspection(1));
    value(*bore, L"x_axis_1st", 1.0);
    value(*bore, L"y_axis_1st", 2.0);
    value(*bore, L"meas_height", -5.0);
    value(*bore, L"clearance_height", 3.0);
    value(*bore, L"diameter", 20.0);
    // The reference moves are drawn by calling measure_circle directly, so this pins the arguments
    // the cycle passes: centre, diameter and the touch order 0, 180, 90, -90.
    heidenhain_test::expect_same_moves(drawn(*bore).sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_circle({1, 2, -5}, 20, {0, 180, 90, -90}, 9.8, 4, true, false, true, false);
    }));
    // Switching the safety distance on changes the argument after the angles from 9.8 to 3 and
    // turns the first flag off. Centre, diameter and angles stay as they were.
    value(*bore, L"safety_distance", 2.0);
    heidenhain_test::expect_same_moves(drawn(*bore).sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_circle({1, 2, -5}, 20, {0, 180, 90, -90}, 3, 4, false, false, true, false);
    }));

    const auto boss = made<rl::cycles::boss>(CycleCategory::lathe_inspection(1));
    // x and y are not set for the boss, so its circle is expected around the origin. Its call
    // differs from that of the bore in the second flag.
    value(*boss, L"meas_height", -5.0);
    value(*boss, L"clearance_height", 3.0);
    value(*boss, L"diameter", 20.0);
    value(*boss, L"safety_distance", 2.0);
    heidenhain_test::expect_same_moves(drawn(*boss).sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_circle({0, 0, -5}, 20, {0, 180, 90, -90}, 3, 4, false, true, true, false);
    }));

    // A clearance equal to the measuring height leaves no room to approach. The cycle must then
    // refuse and add nothing.
    value(*boss, L"clearance_height", -5.0);
    toolpath flat;
    // The check below looks at the last section, so one has to exist even though it stays empty.
    flat.sections.emplace_back();
    EXPECT_FALSE(boss->on_generate_toolpath(flat));
    EXPECT_TRUE(flat.sections.back().entities.empty());
}

// The origin is added first and the rotation applied afterwards. For the fourth row (1, 2) plus
// (1, 2) is (2, 4), and turning that by 90 degrees gives (-4, 2). The heights only take the z of
// the origin: -5 + 3 = -2 and 3 + 3 = 6.
TEST_F(RenishawLatheFourPoint, PrepareOutputMovesTheFirstPointIntoTheOutputFrame)
{
    on<probing::cnc_definition::fanuc>();
    const struct {
        double rotation;
        utility::vector_3d origin;
        double x, y, z, clearance;
        bool message;
    } rows[] = {
        {0.0, {0, 0, 0}, 1, 2, -5, 3, false},
        {0.0, {1, 2, 3}, 2, 4, -2, 6, false},
        {90.0, {0, 0, 0}, -2, 1, -5, 3, false},
        {90.0, {1, 2, 3}, -4, 2, -2, 6, false},
        {30.0, {0, 0, 0}, 1 * std::cos(M_PI / 6) - 2 * 0.5, 1 * 0.5 + 2 * std::cos(M_PI / 6), -5, 3, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rotation);
        // Messages pile up across rows, so they are cleared to let each row count its own.
        win32::clear_message_boxes();
        // Preparing overwrites the parameters with the moved values. Each row needs a new cycle,
        // or it would start from the point the previous row had already moved.
        const auto bore = made<rl::cycles::bore>(CycleCategory::lathe_datum(1));
        value(*bore, L"x_axis_1st", 1.0);
        value(*bore, L"y_axis_1st", 2.0);
        value(*bore, L"meas_height", -5.0);
        value(*bore, L"clearance_height", 3.0);
        bore->tool_plane_rotation = row.rotation;
        bore->tool_plane_offset = row.origin;
        // Success is expected for the 30 degree row too: the point is still moved, to about
        // (-0.134, 2.232), and the message box is the one difference.
        EXPECT_TRUE(bore->on_prepare_output());
        // Compared with a tolerance because the cosine of 90 degrees does not come out as exactly
        // zero in floating point.
        EXPECT_NEAR(bore->find_parameter(L"x_axis_1st")->value.to_double(), row.x, 1e-9);
        EXPECT_NEAR(bore->find_parameter(L"y_axis_1st")->value.to_double(), row.y, 1e-9);
        EXPECT_NEAR(bore->find_parameter(L"meas_height")->value.to_double(), row.z, 1e-9);
        EXPECT_NEAR(bore->find_parameter(L"clearance_height")->value.to_double(), row.clearance, 1e-9);
        EXPECT_EQ(win32::message_boxes().size(), row.message ? 1u : 0u);
    }

    const auto boss = made<rl::cycles::boss>(CycleCategory::lathe_datum(1));
    value(*boss, L"x_axis_1st", 1.0);
    value(*boss, L"y_axis_1st", 2.0);
    value(*boss, L"meas_height", -5.0);
    value(*boss, L"clearance_height", 3.0);
    // The factors apply per axis: 1 * 2 = 2, 2 * -1 = -2 and -5 * 0.5 = -2.5.
    boss->post_factors = {2.0, -1.0, 0.5};
    boss->on_prepare_output();
    EXPECT_DOUBLE_EQ(boss->find_parameter(L"x_axis_1st")->value.to_double(), 2.0);
    EXPECT_DOUBLE_EQ(boss->find_parameter(L"y_axis_1st")->value.to_double(), -2.0);
    EXPECT_DOUBLE_EQ(boss->find_parameter(L"meas_height")->value.to_double(), -2.5);
    // The clearance takes the Z factor with the height it stands above.
    EXPECT_DOUBLE_EQ(boss->find_parameter(L"clearance_height")->value.to_double(), 1.5);

    utility::vector_3d reference;
    // The position is filled in even though the answer is false, and it is the prepared one. A
    // following cycle relies on this, because its increments are taken from a reference that
    // answers false.
    EXPECT_FALSE(boss->on_enabled_feature_to_feature(&reference));
    EXPECT_DOUBLE_EQ(reference.x(), 2.0);
    EXPECT_DOUBLE_EQ(reference.y(), -2.0);
    EXPECT_DOUBLE_EQ(reference.z(), -2.5);
    value(*boss, L"feature_to_feature_mode", 1);
    // The position argument can be left out when the flag alone is wanted.
    EXPECT_TRUE(boss->on_enabled_feature_to_feature());
}


TEST_F(RenishawLatheFourPoint, FanucMeasuringBlocksWithAndWithoutSafetyDistance)
{
    on<probing::cnc_definition::fanuc>();
    const auto bore = made<rl::cycles::bore>(CycleCategory::lathe_inspection(1));
    place(*bore);
    // In the vertical orientation the axes are exchanged: clearance 3 goes to X, y = 2 becomes
    // Y-2. and x = 1 goes to Z. Without a safety distance the descent to X-6. is a block of its
    // own, ahead of the measuring call.
    EXPECT_EQ(posted(*bore), (std::vector<std::string>{"N G65 P9610 X3. Y-2. Z1. F500.", "N G65 P9610 X-6. F500.",
                                                        "N G65 P9614 D20.", "N G65 P9610 X3. F500."}));
    value(*bore, L"safety_distance", 2.0);
    // With a safety distance the measuring call takes over the descent, so X-6. and R move into it
    // and one block disappears. R is negative for the bore and positive for the boss below.
    EXPECT_EQ(posted(*bore), (std::vector<std::string>{"N G65 P9610 X3. Y-2. Z1. F500.", "N G65 P9614 D20. X-6. R-2.",
                                                        "N G65 P9610 X3. F500."}));

    const auto boss = made<rl::cycles::boss>(CycleCategory::lathe_inspection(0));
    place(*boss);
    value(*boss, L"safety_distance", 2.0);
    value(*boss, L"dimension_tolerance", 0.05);
    value(*boss, L"print_data", 1);
    // The horizontal orientation writes x, y and z under their own letters. Tolerance and print
    // word are sorted into a fixed order around R, whatever order the values were set in.
    EXPECT_EQ(posted(*boss), (std::vector<std::string>{"N G65 P9810 X1. Y2. Z3. F500.",
                                                        "N G65 P9814 D20. Z-6. H0.05 R2. W1.", "N G65 P9810 Z3. F500."}));

    on<probing::cnc_definition::haas>();
    const auto haas_boss = made<rl::cycles::boss>(CycleCategory::lathe_datum(0));
    place(*haas_boss);
    value(*haas_boss, L"safety_distance", 2.0);
    value(*haas_boss, L"work_offset", 2);
    const auto lines = posted(*haas_boss);
    // Guards the index in the next line; the measuring call stands between the approach and the
    // retract.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "N G65 P9519 D20. Z-6. R2. S2.");
}

TEST_F(RenishawLatheFourPoint, SiemensStandardAndHmiMeasuringLines)
{
    on<probing::cnc_definition::siemens>();
    const auto bore = made<rl::cycles::bore>(CycleCategory::lathe_inspection(1));
    place(*bore);
    settings().post.machine_type = L"Y-Axis - HMI";
    restart();
    text_only();
    ASSERT_TRUE(bore->on_output_after_coordinates(writer(), false, false));
    const auto text = text_lines();
    // The safety distance is still off, so there are four lines and the measuring line is the
    // third. Once it is switched on, the same line is found at index 1.
    ASSERT_EQ(text.size(), 4u);
    EXPECT_TRUE(text[2].ends_with(L" RSP_9614(20.,,,,,,,,,,,,,,)")) << std::string(text[2].begin(), text[2].end());

    value(*bore, L"safety_distance", 2.0);
    value(*bore, L"dimension_tolerance", 0.05);
    value(*bore, L"tool_offset_column", 2000);
    value(*bore, L"print_data", 2);
    // Position decides the meaning here: diameter first, level second, offset column third,
    // tolerance sixth, R ninth and print data fifteenth. The commas of unused positions must stay,
    // or the later values would shift.
    EXPECT_EQ(posted(*bore)[1], "N RSP_9614 ( 20. , -6. , 2000 , , , 0.05 , , , -2. , , , , , , 2. )");

    settings().post.machine_type = L"Y-Axis - Standard";
    // The same values now go into R parameters ahead of the L call. The column number is written
    // as an integer, without the decimal point the lengths carry.
    EXPECT_EQ(posted(*bore)[1], "N R7=20. R24=-6. R5=2000 R11=0.05 R18=-2. R23=2. L9614");
    // Any other machine type: no measuring line; the protected moves write their bare blocks.
    settings().post.machine_type = L"Y-Axis - Other";
    EXPECT_EQ(posted(*bore), (std::vector<std::string>{"N", "N"}));
}

TEST_F(RenishawLatheFourPoint, DatumShiftFollowsThePlaneRotation)
{
    on<probing::cnc_definition::fanuc>();
    const auto bore = made<rl::cycles::bore>(CycleCategory::lathe_datum(1));
    place(*bore);
    value(*bore, L"work_offset", 2);
    value(*bore, L"datum_setpoint_x", 1.0);
    // Switched off but holding 5, so that a shift which ignored the flag would show a second axis
    // word.
    value(*bore, L"datum_setpoint_y", 5.0, false);
    // Turning the plane by 90 degrees carries the x setpoint onto the Y axis, which is why the
    // shift reads Y1. and not X1.
    bore->tool_plane_rotation = 90.0;
    auto lines = posted(*bore);
    // Four measuring blocks come first, then two for the shift. The shift is incremental, so the
    // closing G90 is needed to bring the control back to absolute positions.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "N G91 G10 L2 P2 Y1.");
    EXPECT_EQ(lines[5], "N G90");
    // With both setpoints off the shift disappears together with its G91 and G90, even though a
    // work offset is still chosen.
    value(*bore, L"datum_setpoint_x", 1.0, false);
    EXPECT_EQ(posted(*bore).size(), 4u);
}

TEST_F(RenishawLatheFourPoint, ToleranceBranchConditionOrderOfBoreAndBoss)
{
    on<probing::cnc_definition::fanuc>();
    // The variable name is asked from an output with the same family and the current dialect, so
    // the test holds whichever dialect is set. It is narrowed because the posted lines are narrow
    // strings.
    const std::string v = [&] {
        const LatheMacroOutput out(&writer(), 0, probing::third_party::renishaw_lathe::macro_variable_dialect(),
                                   CycleCategory::lathe_inspection(1));
        const std::wstring text = out.size_error_variable();
        return std::string(text.begin(), text.end());
    }();
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss);
        std::shared_ptr<probing::probe_cycle> cycle;
        if (boss)
            cycle = made<rl::cycles::boss>(CycleCategory::lathe_inspection(1));
        else
            cycle = made<rl::cycles::bore>(CycleCategory::lathe_inspection(1));
        place(*cycle);
        // The zone 0.05 is tested on both sides, as 0.05 and -0.05. The bore asks for the upper
        // side first and the boss for the lower side first.
        value(*cycle, L"tool_tolerance_zone_value", 0.05);
        cycle->validation = iso_test::block_with({{0, 1}});
        cycle->validation.active = true;
        const auto lines = posted(*cycle);
        ASSERT_GE(lines.size(), 6u);
        const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("N IF"); });
        ASSERT_NE(at, lines.end());
        EXPECT_TRUE(at->starts_with(boss ? "N IF [" + v + " LT -0.05]" : "N IF [" + v + " GT 0.05]")) << *at;
        EXPECT_TRUE((at + 1)->starts_with(boss ? "N IF [" + v + " GT 0.05]" : "N IF [" + v + " LT -0.05]")) << *(at + 1);
        // Assigning a new block replaces the active flag along with the contents, so the flag has
        // to be set again. An active block without entries must not produce any condition.
        cycle->validation = iso_test::block_with({});
        cycle->validation.active = true;
        for (const auto& l : posted(*cycle))
            EXPECT_FALSE(l.starts_with("N IF")) << l;
    }
}

TEST_F(RenishawLatheFourPoint, FeatureToFeatureCallsBetweenTwoPostedBosses)
{
    on<probing::cnc_definition::fanuc>();
    const auto first = made<rl::cycles::boss>(CycleCategory::lathe_inspection(0));
    const auto second = made<rl::cycles::boss>(CycleCategory::lathe_inspection(0));
    place(*first);
    place(*second);
    value(*second, L"x_axis_1st", 7.0);
    value(*second, L"y_axis_1st", 6.0);
    value(*second, L"feature_to_feature_mode", 1);
    value(*first, L"safety_distance", 2.0);
    value(*second, L"safety_distance", 2.0);
    // The link gives the second boss its reference: 7 - 1 = 6 and 6 - 2 = 4 are the X and Y of the
    // last block. A bare call goes out before the measurement and the call with the increments
    // after it.
    second->reference_cycle = first;
    EXPECT_EQ(posted(*second), (std::vector<std::string>{"N G65 P9834", "N G65 P9810 X7. Y6. Z3. F500.",
                                                          "N G65 P9814 D20. Z-6. R2.", "N G65 P9810 Z3. F500.",
                                                          "N G65 P9834 X6. Y4."}));
    // The first cycle measures on its own: no call before or after it.
    first->reference_cycle = second;
    // Being linked is not enough: the mode of this cycle was not set, so just its three measuring
    // blocks remain.
    EXPECT_EQ(posted(*first).size(), 3u);
}

}  // namespace

namespace {

using RenishawLatheFourPointFamilies = RenishawLatheCycleFixture;

// The inspection bore with the safety distance 2: D, the level Z = -5 - 1 and R -2 in each
// family's words.
TEST_F(RenishawLatheFourPointFamilies, MeasuringLineOfEachFamily)
{
    const struct {
        int family;
        const wchar_t* machine_type;
        const char* line;
    } rows[] = {
        {0, L"", "N G65 P9814 D20. Z-6. R-2."},
        {3, L"", "N G65 P9814 D20. Z-6. R-2."},
        {5, L"", "N G65 P9814 D20. Z-6. R-2."},
        {4, L"", "N G65 P9512 D20. Z-6. R-2."},
        {6, L"",
         "N CALL O9814 REND=20. RENZ=-6. RENR=-2."},
        {7, L"Y-Axis - Standard",
         "N R7=20. R26=-6. R18=-2. L9814"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        // The family has to be in place before the cycle is made, since the program number and the
        // word format follow from it.
        use(row.family);
        // Matters for the siemens row, where it selects the assignments with a closing L call. The
        // level stands in R26 for this horizontal bore, whereas the vertical one above used R24.
        settings().post.machine_type = row.machine_type;
        const auto bore = made<rl::cycles::bore>(CycleCategory::lathe_inspection(0));
        place(*bore);
        value(*bore, L"safety_distance", 2.0);
        const auto lines = posted(*bore);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], row.line);
    }
}

// The datum shift and the tolerance branch through the other controllers: haas and siemens
// shift like fanuc, okuma writes no shift; the size error is #193 on haas, VS83 on okuma and
// _RENC[43] on siemens.
TEST_F(RenishawLatheFourPointFamilies, ShiftAndBranchThroughHaasOkumaAndSiemens)
{
    const struct {
        int family;
        std::vector<std::string> shift;
        const char* variable;
    } rows[] = {
        {4, {"N G91 G10 L2 P1 X0.5", "N G90"}, "#193"},
        {6, {}, "VS83"},
        {7, {"N G91 G10 L2 P1 X0.5", "N G90"},
         "_RENC[43]"},
    };
    // Set once for the whole table, because the siemens row needs a known machine type to write
    // its measuring line.
    settings().post.machine_type = L"Y-Axis - Standard";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.variable);
        use(row.family);
        const auto datum = made<rl::cycles::boss>(CycleCategory::lathe_datum(0));
        place(*datum);
        value(*datum, L"work_offset", 1);
        value(*datum, L"datum_setpoint_x", 0.5);
        const auto lines = posted(*datum);
        // The boss takes three measuring blocks here, so whatever follows index 3 is the shift. On
        // okuma that remainder has to be empty.
        ASSERT_EQ(lines.size(), 3 + row.shift.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), row.shift);

        const auto inspection = made<rl::cycles::boss>(CycleCategory::lathe_inspection(0));
        place(*inspection);
        value(*inspection, L"tool_tolerance_zone_value", 0.1);
        inspection->validation = iso_test::block_with({{0, 1}});
        inspection->validation.active = true;
        std::vector<std::string> tests;
        for (const auto& l : posted(*inspection))
            if (l.starts_with("N IF"))
                tests.push_back(l.substr(0, l.find(" GOTO")));
        const std::string v = row.variable;
        // The boss order again, lower side first, is the same for the three controllers; what
        // changes is the name of the size error variable.
        EXPECT_EQ(tests, (std::vector<std::string>{"N IF [" + v + " LT -0.1]", "N IF [" + v + " GT 0.1]"}));
    }
}

}  // namespace
