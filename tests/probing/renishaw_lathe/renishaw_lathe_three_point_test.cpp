/*
 * Checks the three-point bore and boss cycles from their identity and parameter rows to the
 * toolpath and the posted NC blocks. A test first selects a controller, then makes a cycle for a
 * category and orientation, places it, changes single rows and compares the drawn moves or the
 * posted lines. The controller has to come first, because parameter lists, programs and block
 * syntax depend on it. Bore and boss run through the same steps; they differ in the sign of the
 * safety distance, in the order of the tolerance tests and in where the feature-to-feature call
 * stands.
 */
#include "renishaw_lathe_cycle_fixture.h"

#include "tests/probing/heidenhain/heidenhain_datum_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/haas.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/extensions/renishaw_lathe/cycles/bore_3_point.h"
#include "probing/extensions/renishaw_lathe/cycles/boss_3_point.h"

#include <gtest/gtest.h>

namespace renishaw_lathe_three_point_test {

using namespace renishaw_lathe_test;
using lines = std::vector<std::string>;

using RenishawLatheThreePoint = RenishawLatheCycleFixture;

// The cycle numbers follow the base plus category plus orientation rule: boss, inspection,
// horizontal is 20067 + 2 + 3 = 20072.
TEST_F(RenishawLatheThreePoint, IdentityNumbersAndTitles)
{
    on<probing::cnc_definition::fanuc>();
    // The image keys say "3_point" and the text keys "3_points". Both spellings are lookup keys,
    // so making them alike would break one of them.
    const struct {
        bool boss;
        CycleCategory category;
        const wchar_t* id;
        int number;
        const wchar_t* image;
        const wchar_t* text;
        const wchar_t* title;
    } rows[] = {
        {false, CycleCategory::lathe_datum(0), L"renishaw_lathe_bore_3_point_datum_Horizontal", 20065,
         L"bore_3_point_horizontal_display_image", L"bore_3_points_horizontal_display_text",
         L"Diameter Inside 3-points (O9823)"},
        {false, CycleCategory::lathe_inspection(1), L"renishaw_lathe_bore_3_point_inspection_Vertical", 20063,
         L"bore_3_point_vertical_display_image", L"bore_3_points_vertical_display_text",
         L"Diameter Inside 3-points (O9623)"},
        {true, CycleCategory::lathe_datum(1), L"renishaw_lathe_boss_3_point_datum_Vertical", 20068,
         L"boss_3_point_vertical_display_image", L"boss_3_points_vertical_display_text",
         L"Diameter Outside 3-points (O9623)"},
        {true, CycleCategory::lathe_inspection(0), L"renishaw_lathe_boss_3_point_inspection_Horizontal", 20072,
         L"boss_3_point_horizontal_display_image", L"boss_3_points_horizontal_display_text",
         L"Diameter Outside 3-points (O9823)"},
    };
    for (const auto& row : rows) {
        // Narrowing the id character by character works because the ids are plain ASCII.
        SCOPED_TRACE(std::string(row.id, row.id + std::wcslen(row.id)));
        std::shared_ptr<probing::probe_cycle> cycle;
        if (row.boss)
            cycle = made<rl::cycles::boss_3_point>(row.category);
        else
            cycle = made<rl::cycles::bore_3_point>(row.category);
        EXPECT_EQ(cycle->id, row.id);
        EXPECT_EQ(cycle->number, row.number);
        EXPECT_EQ(cycle->help_image, row.image);
        EXPECT_EQ(cycle->help_text, row.text);
        EXPECT_EQ(cycle->display_name(), row.title);
        EXPECT_EQ(cycle->strategy().first, row.boss ? probing::measure_type::circle_od : probing::measure_type::circle_id);
        EXPECT_EQ(cycle->picture_id(), row.boss ? 2004 : 2002);
        // A new instance carries the id and number over but starts with an empty parameter list,
        // so it cannot be used as a filled copy.
        const auto copy = cycle->create_instance();
        EXPECT_EQ(copy->id, cycle->id);
        EXPECT_EQ(copy->number, cycle->number);
        EXPECT_TRUE(copy->parameters.empty());
    }
    // Mill-turn mode names both programs whatever the orientation. It is switched off again before
    // the haas part, whose title expects a single program.
    set_mill_turn(true);
    EXPECT_EQ(made<rl::cycles::boss_3_point>(CycleCategory::lathe_datum(0))->display_name(),
              L"Diameter Outside 3-points (O9623/O9823)");
    set_mill_turn(false);

    on<probing::cnc_definition::haas>();
    // Haas has no program for this cycle: both queries answer -1, and the title shows that number
    // as it is instead of failing.
    const auto haas = made<rl::cycles::bore_3_point>(CycleCategory::lathe_datum(0));
    EXPECT_EQ(haas->program_number(true), -1);
    EXPECT_EQ(haas->program_number(false), -1);
    EXPECT_EQ(haas->display_name(), L"Diameter Inside 3-points (O-1)");
}

TEST_F(RenishawLatheThreePoint, ParameterListsCarryTheThreeAngles)
{
    // These eleven rows open the list in both tested combinations; what follows depends on
    // controller and category. The comparison is by position, so a moved row fails as well as a
    // missing one.
    const key_list head = {L"x_axis_1st",   L"y_axis_1st",   L"diameter",        L"meas_height",
                           L"meas_angle_a", L"meas_angle_b", L"meas_angle_c",    L"safety_distance",
                           L"clearance_height", L"overtravel", L"print_data"};
    const auto with = [&](const key_list& tail) {
        key_list all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    on<probing::cnc_definition::fanuc>();
    const auto bore = made<rl::cycles::bore_3_point>(CycleCategory::lathe_datum(0));
    EXPECT_EQ(keys(*bore), with({L"work_offset", L"datum_setpoint_x", L"datum_setpoint_y", L"feature_to_feature_mode",
                                 L"tool_adjust_offset_number", L"tool_update_type", L"dimension_tolerance",
                                 L"experience_value", L"tool_adjustment_feedback", L"true_position_tolerance",
                                 L"upper_tolerance_limit", L"null_band"}));
    // Eleven head rows and four datum rows (work offset, two setpoints, feature-to-feature mode)
    // fill the indexes 0 to 14, so the additional inputs begin at 15.
    for (std::size_t i = 0; i < bore->parameters.size(); ++i)
        EXPECT_EQ(bore->parameters[i]->additional_input, i >= 15) << i;
    EXPECT_EQ(bore->find_parameter(L"x_axis_1st")->help_image, L"bore_3_points_horizontal_x1_image");
    EXPECT_EQ(bore->find_parameter(L"meas_angle_b")->help_text, L"bore_3_points_horizontal_b1_text");
    // The default angles spread the three touches evenly, 120 degrees apart, with the third given
    // as -120 rather than 240.
    EXPECT_DOUBLE_EQ(bore->find_parameter(L"meas_angle_a")->value.to_double(), 0.0);
    EXPECT_DOUBLE_EQ(bore->find_parameter(L"meas_angle_b")->value.to_double(), 120.0);
    EXPECT_DOUBLE_EQ(bore->find_parameter(L"meas_angle_c")->value.to_double(), -120.0);
    // On the bore the safety distance may be left off and starts off; the boss below must have
    // one, so its row is not optional.
    EXPECT_TRUE(bore->find_parameter(L"safety_distance")->optional);
    EXPECT_FALSE(bore->find_parameter(L"safety_distance")->enabled);
    ASSERT_EQ(bore->measurement_results.size(), 27u);
    EXPECT_EQ(bore->measurement_results.back()->key, L"ftf_probe_error");

    on<probing::cnc_definition::siemens>();
    const auto boss = made<rl::cycles::boss_3_point>(CycleCategory::lathe_inspection(1));
    // Siemens adds the tool offset column, and an inspection has the tolerance zone in place of
    // the work offset and setpoints.
    EXPECT_EQ(keys(*boss), with({L"upper_tolerance_limit", L"tool_adjustment_feedback", L"null_band",
                                 L"tool_tolerance_zone_value", L"dimension_tolerance", L"tool_offset_column",
                                 L"experience_value", L"true_position_tolerance", L"tool_adjust_offset_number",
                                 L"tool_update_type", L"feature_to_feature_mode"}));
    EXPECT_EQ(boss->find_parameter(L"meas_angle_c")->help_image, L"boss_3_points_vertical_c1_image");
    EXPECT_FALSE(boss->find_parameter(L"safety_distance")->optional);
    EXPECT_TRUE(boss->validation_shown);
}

// Drawn moves are compared with those of a direct measure_circle call, so the test pins the
// arguments the cycle derives from its rows. The clearance argument 4 is the clearance height 3
// plus the probe radius 1.
TEST_F(RenishawLatheThreePoint, ToolpathsTouchAtTheUsersAngles)
{
    on<probing::cnc_definition::fanuc>();
    const auto bore = made<rl::cycles::bore_3_point>(CycleCategory::lathe_inspection(1));
    place(*bore);
    // Safety distance off: down at the centre, touching from a ring of 0.01 x D.
    heidenhain_test::expect_same_moves(drawn(*bore).sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_circle({1, 2, -5}, 20, {0, 120, -120}, 9.8, 4, true, false, true, false);
    }));
    // With a safety distance the approach argument becomes 2 + 1 = 3, again with the probe radius
    // added, in place of the 9.8 used without one (radius 10 less 0.2).
    value(*bore, L"safety_distance", 2.0);
    // An uneven angle goes through as entered; the other two are not moved to keep the spacing
    // even.
    value(*bore, L"meas_angle_b", 90.0);
    heidenhain_test::expect_same_moves(drawn(*bore).sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_circle({1, 2, -5}, 20, {0, 90, -120}, 3, 4, false, false, true, false);
    }));

    const auto boss = made<rl::cycles::boss_3_point>(CycleCategory::lathe_inspection(0));
    place(*boss);
    value(*boss, L"safety_distance", 2.0);
    // Against the bore with the same distance only the second flag changes, from false to true,
    // marking the touch from outside.
    heidenhain_test::expect_same_moves(drawn(*boss).sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_circle({1, 2, -5}, 20, {0, 120, -120}, 3, 4, false, true, true, false);
    }));
    // The clearance now equals the measuring height, which leaves no way down. The cycle must
    // return false and add nothing to the section it was given.
    value(*boss, L"clearance_height", -5.0);
    toolpath flat;
    flat.sections.emplace_back();
    EXPECT_FALSE(boss->on_generate_toolpath(flat));
    EXPECT_TRUE(flat.sections.back().entities.empty());
}

// X1 Y2, measuring height -5 (level L = -6 with the probe radius 1), clearance 3, D 20, the
// angles 0, 120 and -120.
TEST_F(RenishawLatheThreePoint, IsoMeasuringBlocksWithTheAngles)
{
    on<probing::cnc_definition::fanuc>();
    const auto bore = made<rl::cycles::bore_3_point>(CycleCategory::lathe_inspection(1));
    // In the vertical form the heights go to the X word, Y changes its sign and the X position
    // goes to Z: X1 Y2 with clearance 3 becomes X3. Y-2. Z1. With the safety distance off, a block
    // of its own moves to level -6 first, and the macro line then has neither level nor R.
    place(*bore);
    EXPECT_EQ(posted(*bore), (lines{"N G65 P9610 X3. Y-2. Z1. F500.", "N G65 P9610 X-6. F500.",
                                    "N G65 P9623 A0. B120. C-120. D20.", "N G65 P9610 X3. F500."}));
    // With a safety distance the level moves into the macro line and the separate approach block
    // disappears. The bore writes the distance as negative R, the boss further down as positive.
    value(*bore, L"safety_distance", 2.0);
    value(*bore, L"print_data", 0);
    EXPECT_EQ(posted(*bore), (lines{"N G65 P9610 X3. Y-2. Z1. F500.", "N G65 P9623 A0. B120. C-120. D20. X-6. R-2.",
                                    "N G65 P9610 X3. F500."}));

    // The horizontal form keeps the coordinates as placed, with the heights in Z. Whole numbers
    // get a trailing point and fractions do not, as in B130. and C-110.5.
    const auto boss = made<rl::cycles::boss_3_point>(CycleCategory::lathe_inspection(0));
    place(*boss);
    value(*boss, L"meas_angle_a", 10.0);
    value(*boss, L"meas_angle_b", 130.0);
    value(*boss, L"meas_angle_c", -110.5);
    value(*boss, L"safety_distance", 2.0);
    value(*boss, L"dimension_tolerance", 0.05);
    value(*boss, L"print_data", 1);
    EXPECT_EQ(posted(*boss), (lines{"N G65 P9810 X1. Y2. Z3. F500.",
                                    "N G65 P9823 A10. B130. C-110.5 D20. Z-6. H0.05 R2. W1.",
                                    "N G65 P9810 Z3. F500."}));
}

// The HMI form passes the arguments by position, so an unused one has to leave its comma behind;
// the standard form names each value by an R number and leaves unused ones out. Both are posted
// from the same cycle by changing the machine type in between.
TEST_F(RenishawLatheThreePoint, SiemensStandardAndHmiForms)
{
    on<probing::cnc_definition::siemens>();
    const auto bore = made<rl::cycles::bore_3_point>(CycleCategory::lathe_inspection(1));
    place(*bore);
    settings().post.machine_type = L"Y-Axis - HMI";
    // The measuring line as the NC text has it: the third line with two approaches, the second
    // with one.
    const auto hmi_line = [&](probing::probe_cycle& cycle, std::size_t index = 1) {
        restart();
        text_only();
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer(), false, false));
        const auto text = text_lines();
        return text.size() > index ? std::string(text[index].begin(), text[index].end()) : std::string();
    };
    // Safety distance off: no level (field 5) and no R (field 12); field 15 always empty.
    EXPECT_TRUE(hmi_line(*bore, 2).ends_with(" RSP_9623(0.,120.,-120.,20.,,,,,,,,,,,,,,)")) << hmi_line(*bore, 2);

    value(*bore, L"safety_distance", 2.0);
    // Each row has a fixed field: the level is 5, the offset column 6, the tolerance 9, the safety
    // distance 12 and the print data 18.
    value(*bore, L"dimension_tolerance", 0.05);
    value(*bore, L"tool_offset_column", 2000);
    value(*bore, L"print_data", 2);
    // The recorded form has blanks around the commas, unlike the NC text that hmi_line reads.
    EXPECT_EQ(posted(*bore)[1], "N RSP_9623 ( 0. , 120. , -120. , 20. , -6. , 2000 , , , 0.05 , , , -2. , , , , , , 2. )");
    // Print data 0 leaves W empty, and no comma follows the last field.
    value(*bore, L"print_data", 0);
    EXPECT_TRUE(hmi_line(*bore).ends_with(" RSP_9623(0.,120.,-120.,20.,-6.,2000,,,0.05,,,-2.,,,,,,)")) << hmi_line(*bore);

    // Standard: no B and C words; J after the level.
    settings().post.machine_type = L"Y-Axis - Standard";
    // The R numbers are those of the local variables that a G65 call fills from its letters: D is
    // 7, H is 11, R is 18 and X, which holds the level in the vertical form, is 24.
    EXPECT_EQ(posted(*bore)[1], "N R1=0. R7=20. R24=-6. R5=2000 R11=0.05 R18=-2. L9623");

    const auto boss = made<rl::cycles::boss_3_point>(CycleCategory::lathe_datum(0));
    place(*boss);
    value(*boss, L"safety_distance", 2.0);
    // The work offset goes into field 13, straight after the safety distance, which is positive
    // for the boss.
    value(*boss, L"work_offset", 3);
    settings().post.machine_type = L"Y-Axis - HMI";
    EXPECT_TRUE(hmi_line(*boss).ends_with(" RSP_9823(0.,120.,-120.,20.,-6.,,,,,,,2.,3,,,,,)")) << hmi_line(*boss);
}

// The three-point bore calls the feature-to-feature macro after probe on, the boss before the
// calibration and probe on; both close with the call of the distance from the cycle before.
TEST_F(RenishawLatheThreePoint, FeatureToFeatureCallsAroundProbeOn)
{
    on<probing::cnc_definition::fanuc>();
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss);
        std::shared_ptr<probing::probe_cycle> first, second;
        if (boss) {
            first = made<rl::cycles::boss_3_point>(CycleCategory::lathe_inspection(0));
            second = made<rl::cycles::boss_3_point>(CycleCategory::lathe_inspection(0));
        } else {
            first = made<rl::cycles::bore_3_point>(CycleCategory::lathe_inspection(0));
            second = made<rl::cycles::bore_3_point>(CycleCategory::lathe_inspection(0));
        }
        place(*first);
        place(*second);
        // The first cycle stays at X1 Y2, so the closing call has to report 7 - 1 = 6 and 6 - 2 =
        // 4.
        value(*second, L"x_axis_1st", 7.0);
        value(*second, L"y_axis_1st", 6.0);
        value(*second, L"safety_distance", 2.0);
        value(*second, L"feature_to_feature_mode", 1);
        // The earlier cycle is not posted; it is there to supply the position from which the
        // distance is taken.
        second->reference_cycle = first;
        const std::string r = boss ? "R2." : "R-2.";
        lines expected = {"N G65 P9832", "N G65 P9810 X7. Y6. Z3. F500.",
                          "N G65 P9823 A0. B120. C-120. D20. Z-6. " + r, "N G65 P9810 Z3. F500.", "N G65 P9833",
                          "N G65 P9834 X6. Y4."};
        // The two block lists are equal but for this P9834: index 0 puts it ahead of P9832 for the
        // boss, index 1 right after it for the bore.
        expected.insert(expected.begin() + (boss ? 0 : 1), "N G65 P9834");
        // With the second argument true the list also holds the P9832 and P9833 blocks around the
        // measurement.
        EXPECT_EQ(posted(*second, true), expected);
    }
}

TEST_F(RenishawLatheThreePoint, DatumShiftAndToleranceBranchThroughTheControllers)
{
    on<probing::cnc_definition::fanuc>();
    const auto datum = made<rl::cycles::bore_3_point>(CycleCategory::lathe_datum(1));
    place(*datum);
    value(*datum, L"work_offset", 2);
    value(*datum, L"datum_setpoint_x", 5.0);
    value(*datum, L"datum_setpoint_y", 0.0);
    auto shifted = posted(*datum);
    // The safety distance is off, so there are four measuring blocks; the shift is the fifth, at
    // index 4, and one more block follows it. The zero Y setpoint writes no word.
    ASSERT_EQ(shifted.size(), 6u);
    EXPECT_EQ(shifted[4], "N G91 G10 L2 P2 X5.");
    // The setpoint turns with the plane: (5, 0) turned by 90 degrees is (0, 5), so the same value
    // now stands under Y.
    datum->tool_plane_rotation = 90.0;
    shifted = posted(*datum);
    ASSERT_EQ(shifted.size(), 6u);
    EXPECT_EQ(shifted[4], "N G91 G10 L2 P2 Y5.");

    // The boss tests the size error below the zone first (Scrap), the bore above it.
    const auto branch_of = [&](const std::shared_ptr<probing::probe_cycle>& cycle) {
        place(*cycle);
        value(*cycle, L"tool_tolerance_zone_value", 0.1);
        cycle->validation = iso_test::block_with({{0, 1}});
        cycle->validation.active = true;
        lines tests;
        for (const auto& l : posted(*cycle))
            if (l.starts_with("N IF"))
                tests.push_back(l.substr(0, l.find(']') + 1));
        return tests;
    };
    const std::string v = "#143";
    // A bore that is too large has lost material that cannot be put back, so the upper limit is
    // tested first; for a boss that is the lower limit.
    EXPECT_EQ(branch_of(made<rl::cycles::bore_3_point>(CycleCategory::lathe_inspection(1))),
              (lines{"N IF [" + v + " GT 0.1]", "N IF [" + v + " LT -0.1]"}));
    EXPECT_EQ(branch_of(made<rl::cycles::boss_3_point>(CycleCategory::lathe_inspection(1))),
              (lines{"N IF [" + v + " LT -0.1]", "N IF [" + v + " GT 0.1]"}));
}

// Only the re-machining condition moves the tool offset's automatic flag: on for a jump to a
// group or an operation, off for any other action.
TEST_F(RenishawLatheThreePoint, ReMachiningActionSetsTheToolOffsetAutomatic)
{
    on<probing::cnc_definition::fanuc>();
    const auto bore = made<rl::cycles::bore_3_point>(CycleCategory::lathe_inspection(0));
    const auto offset = bore->find_parameter(L"tool_adjust_offset_number");
    // Entry 1 is the re-machining condition. The handler gets the entry's index and its new
    // action, and the test keeps the entry itself in step.
    bore->validation.entries[1].action = 3;
    bore->on_validation_changed(1, 3);
    EXPECT_TRUE(offset->automatic);
    bore->validation.entries[1].action = 0;
    // Entry 1 already holds 0 here, but the change is reported for entry 0. The flag must stay on,
    // as a change of another condition may not touch it.
    bore->on_validation_changed(0, 1);
    EXPECT_TRUE(offset->automatic);
    bore->on_validation_changed(1, 0);
    EXPECT_FALSE(offset->automatic);
}

}  // namespace renishaw_lathe_three_point_test
