/*
 * Tests the two cycles that find a width by turning the C axis, one for a web and one for a
 * pocket, from their names and parameters to the drawn path and the posted program. A test selects
 * the controller with on(), builds a cycle through made(), changes parameters with value(), and
 * then inspects it or passes it to drawn() or posted(). The controller has to be selected before
 * the cycle is built, because the parameter list depends on it. The program text, by contrast,
 * follows the settings in force when the cycle is posted.
 */
#include "renishaw_lathe_width_fixture.h"

#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/haas.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/geometry/ridge.h"
#include "probing/extensions/renishaw_lathe/cycles/c_find_pocket.h"
#include "probing/extensions/renishaw_lathe/cycles/c_find_web.h"

#include <gtest/gtest.h>

namespace renishaw_lathe_c_find_test {

using namespace renishaw_lathe_test;

class RenishawLatheCFind : public RenishawLatheWidthFixture {
protected:
    // Builds either cycle with the fixture's values and gives it a safety angle of 10, which later
    // shows up as RENR=10. and as an argument of the drawn path. The lookup is checked because the
    // pocket has no such parameter.
    std::shared_ptr<probing::probe_cycle> made(bool pocket, const CycleCategory& category)
    {
        auto cycle = pocket ? built(rl::make_c_find_pocket, category) : built(rl::make_c_find_web, category);
        if (const auto angle = cycle->find_parameter(L"axis_safety_angle"))
            angle->value = 10.0;
        return cycle;
    }
};

// The program follows the orientation and not the shape on Okuma: index 0 is horizontal and gives
// O9850, index 1 is vertical and gives O9650.
TEST_F(RenishawLatheCFind, IdentityAndProgramsByFamily)
{
    on<probing::cnc_definition::okuma>();
    const auto web = made(false, CycleCategory::lathe_datum(0));
    EXPECT_EQ(web->id, L"renishaw_lathe_c_find_web_datum_Horizontal");
    EXPECT_EQ(web->help_text, L"web_horizontal_display_text");
    EXPECT_EQ(web->display_name(), L"C Find Width Outside (O9850)");
    const auto pocket = made(true, CycleCategory::lathe_inspection(1));
    EXPECT_EQ(pocket->help_image, L"pocket_vertical_display_image");
    EXPECT_EQ(pocket->help_text, L"pocket_vertical_display_text");
    EXPECT_EQ(pocket->display_name(), L"C Find Width Inside (O9650)");
    EXPECT_EQ(pocket->picture_id(), 2024);
    // The name is worked out when asked for, so the existing web cycle now lists both programs
    // without being rebuilt.
    set_mill_turn(true);
    EXPECT_EQ(web->display_name(), L"C Find Width Outside (O9650/O9850)");
    // Back to plain turning, so that the Haas names below show one program each.
    set_mill_turn(false);
    on<probing::cnc_definition::haas>();
    EXPECT_EQ(made(false, CycleCategory::lathe_datum(0))->display_name(), L"C Find Width Outside (O9510)");
    EXPECT_EQ(made(true, CycleCategory::lathe_datum(1))->display_name(), L"C Find Width Inside (O9410)");
}

TEST_F(RenishawLatheCFind, ParameterListsByClassCategoryAndFamily)
{
    // Order counts, since the keys are compared as a list: the web has width before the measuring
    // axis and the pocket after it. The safety angle belongs to the web alone.
    const key_list web_head = {L"x_axis_1st",  L"y_axis_1st",       L"width",          L"meas_axis_2d",
                               L"meas_height", L"axis_safety_angle", L"clearance_height", L"overtravel",
                               L"print_data"};
    const key_list pocket_head = {L"x_axis_1st",       L"y_axis_1st", L"meas_axis_2d", L"width", L"meas_height",
                                  L"clearance_height", L"overtravel", L"print_data"};
    // Takes the head by value, so the shared lists stay as they are for the next row.
    const auto with = [](key_list head, const key_list& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // On Siemens the web carries neither feedrate nor tolerance, so its inspection form ends with
    // the head. The pocket keeps both there, and its inspection form adds a tool offset column
    // that the Okuma one lacks.
    const struct {
        int controller;  // 0 okuma, 1 siemens
        bool pocket;
        CycleCategory category;
        key_list expected;
    } rows[] = {
        {0, false, CycleCategory::lathe_datum(0),
         with(web_head, {L"c_axis_feedrate", L"work_offset", L"datum_setpoint", L"dimension_tolerance"})},
        {0, false, CycleCategory::lathe_inspection(0),
         with(web_head, {L"c_axis_feedrate", L"dimension_tolerance", L"tool_tolerance_zone_value"})},
        {0, true, CycleCategory::lathe_inspection(0),
         with(pocket_head, {L"c_axis_feedrate", L"dimension_tolerance", L"tool_tolerance_zone_value"})},
        {1, false, CycleCategory::lathe_inspection(0), web_head},
        {1, false, CycleCategory::lathe_datum(0), with(web_head, {L"work_offset", L"datum_setpoint"})},
        {1, true, CycleCategory::lathe_inspection(0),
         with(pocket_head,
              {L"c_axis_feedrate", L"dimension_tolerance", L"tool_tolerance_zone_value", L"tool_offset_column"})},
        {1, true, CycleCategory::lathe_datum(0),
         with(pocket_head, {L"c_axis_feedrate", L"work_offset", L"datum_setpoint", L"dimension_tolerance"})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.controller << row.pocket << row.expected.size());
        if (row.controller == 0)
            on<probing::cnc_definition::okuma>();
        else
            on<probing::cnc_definition::siemens>();
        const auto cycle = made(row.pocket, row.category);
        EXPECT_EQ(keys(*cycle), row.expected);
        EXPECT_EQ(cycle->measurement_results.size(), 10u);
        const bool datum = row.category.key == L"datum";
        // The Siemens web has no tolerance, hence the check. Where it exists, it is an additional
        // input for a datum cycle and a regular one for an inspection.
        if (const auto tolerance = cycle->find_parameter(L"dimension_tolerance")) {
            EXPECT_EQ(tolerance->additional_input, datum);
        }
    }
    // The loop ends on Siemens, so the controller is selected again before the help texts are
    // read.
    on<probing::cnc_definition::okuma>();
    const auto web = made(false, CycleCategory::lathe_datum(0));
    EXPECT_EQ(web->find_parameter(L"width")->help_text, L"web_horizontal_width_text");
    EXPECT_EQ(web->find_parameter(L"axis_safety_angle")->help_text, L"");
    EXPECT_EQ(made(true, CycleCategory::lathe_datum(1))->find_parameter(L"clearance_height")->help_text,
              L"pocket_vertical_clearance_text");
}

TEST_F(RenishawLatheCFind, PickedRidgeAndEditsKeepRidgeAndParametersInStep)
{
    on<probing::cnc_definition::okuma>();
    const auto pocket = made(true, CycleCategory::lathe_inspection(0));
    // Both heights are set before the ridge is attached, because the update moves the clearance
    // along with the surface.
    value(*pocket, L"meas_height", 0.0);
    value(*pocket, L"clearance_height", 10.0);
    // The edges run along X at y = 50 and y = 56, from x = 0 to 30 at z = -4. This gives the
    // centre (15, 53), the width 6 and measuring axis 2, and the clearance of 10 above height 0
    // becomes -4 + 10 = 6.
    auto ridge = ridge_between({0, 50, -4}, {30, 50, -4}, {0, 56, -4}, {30, 56, -4});
    pocket->set_geometry(ridge);
    pocket->on_geometry_updated(true);
    EXPECT_DOUBLE_EQ(pocket->find_parameter(L"x_axis_1st")->value.to_double(), 15.0);
    EXPECT_DOUBLE_EQ(pocket->find_parameter(L"y_axis_1st")->value.to_double(), 53.0);
    EXPECT_DOUBLE_EQ(pocket->find_parameter(L"clearance_height")->value.to_double(), 6.0);
    EXPECT_DOUBLE_EQ(pocket->find_parameter(L"width")->value.to_double(), 6.0);
    EXPECT_EQ(pocket->find_parameter(L"meas_axis_2d")->value.to_int(), 2);
    value(*pocket, L"width", 7.0);
    // Edits flow back into the same ridge object that was attached, not into a copy. A single
    // input carries the width over, and the general update below carries the centre.
    pocket->on_parameter_input(18, L"width");
    EXPECT_DOUBLE_EQ(ridge->width(), 7.0);
    value(*pocket, L"x_axis_1st", 12.0);
    pocket->on_parameters_updated();
    EXPECT_DOUBLE_EQ(ridge->center_x(), 12.0);
}

TEST_F(RenishawLatheCFind, ToolpathsTurnAboutTheSpindleAxis)
{
    on<probing::cnc_definition::okuma>();
    const auto web = made(false, CycleCategory::lathe_datum(0));
    // The web passes its safety angle of 10 and true in the second flag, where the pocket below
    // passes 0 and false. The heights 5 and 31 are one above the Z4. and Z30. that the posted
    // calls expect.
    heidenhain_test::expect_same_moves(drawn(*web).sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_ridge_rotary({10, 3, 5}, {0, 0, 5}, 0, 20, 0, 10, 31, false, true, false, 1);
    }));
    const auto pocket = made(true, CycleCategory::lathe_datum(1));
    // Axis 2 turns the measuring direction to 90 degrees and moves the second point from y = 0 to
    // the cycle's own y = 3.
    value(*pocket, L"meas_axis_2d", 2);
    heidenhain_test::expect_same_moves(
        drawn(*pocket).sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
            return t.measure_ridge_rotary({10, 3, 5}, {0, 3, 5}, 90, 20, 0, 0, 31, false, false, false, 1);
        }));
    value(*pocket, L"clearance_height", 5.0);
    toolpath flat;
    // The section is added first because the check below reads the last one. With the clearance
    // lowered to 5, generation returns false and leaves it empty.
    flat.sections.emplace_back();
    EXPECT_FALSE(pocket->on_generate_toolpath(flat));
    EXPECT_TRUE(flat.sections.back().entities.empty());
}

TEST_F(RenishawLatheCFind, OkumaAndFanucCalls)
{
    on<probing::cnc_definition::okuma>();
    const auto web = made(false, CycleCategory::lathe_datum(0));
    value(*web, L"work_offset", 2);
    // The web needs three blocks: approach at Z30, measure, retreat. The measuring call itself
    // carries the depth Z4 and the safety angle R10.
    EXPECT_EQ(posted(*web), (lines{"N CALL O9810 RENX=10. RENY=3. RENZ=30. RENF=500.",
                                   "N CALL O9850 REND=20. RENZ=4. RENR=10. RENS=2", "N CALL O9810 RENZ=30. RENF=500."}));
    value(*web, L"c_axis_feedrate", 100.0);
    // The feedrate is written as a percentage, 100 / 100 = 1, and sits between Z and R.
    EXPECT_EQ(posted(*web)[1], "N CALL O9850 REND=20. RENZ=4. RENF=1. RENR=10. RENS=2");

    const auto pocket = made(true, CycleCategory::lathe_datum(0));
    value(*pocket, L"work_offset", 2);
    // The pocket first goes down to Z4 in a protected move of its own, so its measuring call has
    // neither Z nor R and is the third block, index 2.
    EXPECT_EQ(posted(*pocket),
              (lines{"N CALL O9810 RENX=10. RENY=3. RENZ=30. RENF=500.", "N CALL O9810 RENZ=4. RENF=500.",
                     "N CALL O9850 REND=20. RENS=2", "N CALL O9810 RENZ=30. RENF=500."}));
    for (const auto& [key, v] : std::initializer_list<std::pair<const wchar_t*, variant>>{
             {L"c_axis_feedrate", 100.0}, {L"dimension_tolerance", 0.05}, {L"overtravel", 3.0}, {L"print_data", 1}})
        value(*pocket, key, v);
    EXPECT_EQ(posted(*pocket)[2], "N CALL O9850 REND=20. RENF=1. RENH=0.05 RENQ=3. RENS=2 RENW=1.");

    // A vertical call (the catalogue offers none) takes X for h.
    on<probing::cnc_definition::fanuc>();
    // The height 30 and the depth 4 move to X, the cycle's x of 10 is written as Z10., and y
    // changes sign to Y-3. The programs change to 9610 and 9650, and an inspection has no work
    // offset word.
    const auto vertical = made(false, CycleCategory::lathe_inspection(1));
    EXPECT_EQ(posted(*vertical), (lines{"N G65 P9610 X30. Y-3. Z10. F500.", "N G65 P9650 D20. X4. R10.",
                                        "N G65 P9610 X30. F500."}));
}

TEST_F(RenishawLatheCFind, SiemensFormsWriteNeitherFeedrateNorTolerance)
{
    on<probing::cnc_definition::siemens>();
    settings().post.machine_type = L"Y-Axis - HMI";
    const auto web = made(false, CycleCategory::lathe_datum(0));
    const std::wstring text = posted_text(*web);
    // Eight arguments by position: the width 20 is first, the angle 10 fourth, the work offset 1
    // fifth and the depth 4 last.
    EXPECT_NE(text.find(L" RSP_9850(20.,,,10.,1,,,4.)\n"), std::wstring::npos) << std::string(text.begin(), text.end());
    const auto pocket = made(true, CycleCategory::lathe_inspection(0));
    // The feedrate, offset column and tolerance are set on purpose and must leave no trace in the
    // call; of these four values just the overtravel 3 appears, in third place. The trailing
    // commas stay.
    value(*pocket, L"c_axis_feedrate", 100.0);
    value(*pocket, L"tool_offset_column", 2000);
    value(*pocket, L"dimension_tolerance", 0.05);
    value(*pocket, L"overtravel", 3.0);
    const std::wstring list = posted_text(*pocket);
    EXPECT_NE(list.find(L" RSP_9850(20.,,3.,,,,,)\n"), std::wstring::npos) << std::string(list.begin(), list.end());

    settings().post.machine_type = L"Y-Axis - Standard";
    // The same cycles are posted again in the other form: R7, R17, R18, R19 and R26 take the
    // places of the positional arguments, and parameters without a value leave no word. The pocket
    // is read at index 2 because of its extra move down.
    EXPECT_EQ(posted(*web)[1], "N R7=20. R18=10. R19=1 R26=4. L9850");
    EXPECT_EQ(posted(*pocket)[2], "N R7=20. R17=3. L9850");
}

}  // namespace renishaw_lathe_c_find_test
