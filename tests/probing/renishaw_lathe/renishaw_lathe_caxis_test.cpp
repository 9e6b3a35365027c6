/*
 * Checks the C-axis cycle from its parameters through to the drawn moves and the NC text. placed()
 * builds a cycle on whatever controller on() selected last, so on() has to run first. From there
 * drawn() gives the toolpath and posted() the lines, and both are compared with values worked out
 * by hand from the same small geometry. Orientation 1 touches downwards along Z and orientation 0
 * inwards along X, which changes what the clearance refers to and which approach moves are needed.
 */
#include "renishaw_lathe_cycle_fixture.h"

#include "tests/probing/heidenhain/heidenhain_datum_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/haas.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/geometry/line.h"
#include "probing/extensions/renishaw_lathe/cycles/caxis.h"

#include <gtest/gtest.h>

namespace renishaw_lathe_caxis_test {

using namespace renishaw_lathe_test;
using lines = std::vector<std::string>;

// The clearance is a Z height for orientation 1 and an X position for orientation 0. The tests
// therefore pass 5 for the first, above the measuring height 0, and 15 for the second, outside x1
// = 10.
class RenishawLatheCAxis : public RenishawLatheCycleFixture {
protected:
    // x1 10, y1 -5, y2 5, measuring height 0, clearance `clearance`; probe radius 1.
    std::shared_ptr<rl::cycles::CAxis> placed(int orientation, double clearance)
    {
        auto cycle = made<rl::cycles::CAxis>(CycleCategory::lathe_alignment(orientation));
        value(*cycle, L"x_axis_1st", 10.0);
        value(*cycle, L"y_axis_1st", -5.0);
        value(*cycle, L"y_axis_2nd", 5.0);
        value(*cycle, L"meas_height", 0.0);
        value(*cycle, L"clearance_height", clearance);
        return cycle;
    }
};

TEST_F(RenishawLatheCAxis, IdentityParametersAndResults)
{
    on<probing::cnc_definition::fanuc>();
    const auto cycle = made<rl::cycles::CAxis>(CycleCategory::lathe_alignment(1));
    EXPECT_EQ(cycle->id, L"renishaw_lathe_caxis_alignment_Vertical");
    EXPECT_EQ(cycle->number, 20085);
    // The number depends on the orientation as well as the class: the horizontal form lies 3 above
    // the vertical one.
    EXPECT_EQ(made<rl::cycles::CAxis>(CycleCategory::lathe_alignment(0))->number, 20088);
    EXPECT_EQ(cycle->display_name(), L"C-Axis Measurement (O9618)");
    EXPECT_EQ(cycle->help_image, L"caxis_vertical_display_image");
    EXPECT_EQ(cycle->picture_id(), 2009);
    EXPECT_EQ(keys(*cycle), (key_list{L"x_axis_1st", L"y_axis_1st", L"y_axis_2nd", L"meas_height",
                                      L"clearance_height", L"work_offset", L"overtravel", L"print_data",
                                      L"angle_tolerance"}));
    EXPECT_EQ(cycle->find_parameter(L"y_axis_2nd")->help_text, L"caxis_vertical_y2_text");
    EXPECT_EQ(cycle->find_parameter(L"meas_height")->help_image, L"caxis_vertical_z1_image");
    EXPECT_TRUE(cycle->find_parameter(L"angle_tolerance")->optional);
    std::vector<std::pair<std::wstring, int>> results;
    for (const auto& result : cycle->measurement_results)
        results.emplace_back(result->key, result->result_id);
    // Keys, ids and order are all pinned, because the comparison is of the whole list.
    EXPECT_EQ(results, (std::vector<std::pair<std::wstring, int>>{{L"angle_setpoint", 28},
                                                                  {L"angle_actual", 29},
                                                                  {L"angle_deviation", 30},
                                                                  {L"height_error", 32},
                                                                  {L"angle_error", 33},
                                                                  {L"out_of_tolerance", 39},
                                                                  {L"probe_error", 40}}));
    // The cycle declines this feature and must leave the caller's vector as it was.
    utility::vector_3d reference(7, 7, 7);
    EXPECT_FALSE(cycle->on_enabled_feature_to_feature(&reference));
    EXPECT_DOUBLE_EQ(reference.x(), 7.0);

    // The program in the title follows the controller, so the same class shows 9518 here for the
    // horizontal form.
    on<probing::cnc_definition::haas>();
    EXPECT_EQ(made<rl::cycles::CAxis>(CycleCategory::lathe_alignment(0))->display_name(),
              L"C-Axis Measurement (O9518)");
}

// A line from (10, -5, 3) to (10, 5, 1) with the clearance 8 and the measuring height 2.
TEST_F(RenishawLatheCAxis, PickedLineGivesTheTwoPointsAndTheLowerHeight)
{
    on<probing::cnc_definition::fanuc>();
    for (const int orientation : {1, 0}) {
        SCOPED_TRACE(orientation);
        const auto cycle = made<rl::cycles::CAxis>(CycleCategory::lathe_alignment(orientation));
        // Both heights are set before the line is picked, so that the shift caused by picking can
        // be seen.
        value(*cycle, L"meas_height", 2.0);
        value(*cycle, L"clearance_height", 8.0);
        auto line = std::make_shared<probing::geometry::line>();
        line->start_point().set_x(10.0);
        line->start_point().set_y(-5.0);
        line->start_point().set_z(3.0);
        line->end_point().set_x(10.0);
        line->end_point().set_y(5.0);
        line->end_point().set_z(1.0);
        cycle->set_geometry(line);
        cycle->on_geometry_updated(true);
        EXPECT_DOUBLE_EQ(cycle->find_parameter(L"x_axis_1st")->value.to_double(), 10.0);
        EXPECT_DOUBLE_EQ(cycle->find_parameter(L"y_axis_1st")->value.to_double(), -5.0);
        EXPECT_DOUBLE_EQ(cycle->find_parameter(L"y_axis_2nd")->value.to_double(), 5.0);
        // The lower end of the line wins: of Z 3 and Z 1 the height becomes 1, replacing the 2 set
        // above.
        EXPECT_DOUBLE_EQ(cycle->find_parameter(L"meas_height")->value.to_double(), 1.0);
        // The line follows the height as well: its mean Z was (3 + 1) / 2 = 2 and is now 1.
        EXPECT_DOUBLE_EQ((line->start_point().z() + line->end_point().z()) / 2.0, 1.0);
        // Vertically the clearance keeps its distance from the measuring height, which fell by 1,
        // so 8 becomes 7. Horizontally it is measured along X and a change in Z leaves it at 8.
        EXPECT_DOUBLE_EQ(cycle->find_parameter(L"clearance_height")->value.to_double(), orientation == 1 ? 7.0 : 8.0);

        value(*cycle, L"y_axis_2nd", 6.0);
        // From here the direction is reversed: an edited parameter is written back to the picked
        // line, first for a single input and then for all of them together.
        cycle->on_parameter_input(4, L"y_axis_2nd");
        EXPECT_DOUBLE_EQ(line->end_point().y(), 6.0);
        value(*cycle, L"x_axis_1st", 12.0);
        value(*cycle, L"meas_height", -1.0);
        cycle->on_parameters_updated();
        EXPECT_DOUBLE_EQ(line->start_point().x(), 12.0);
        EXPECT_DOUBLE_EQ((line->start_point().z() + line->end_point().z()) / 2.0, -1.0);
    }
}

TEST_F(RenishawLatheCAxis, ToolpathsTouchBothPointsByOrientation)
{
    on<probing::cnc_definition::fanuc>();
    const auto vertical = placed(1, 5.0);
    // The rapid height is the clearance plus the probe radius, 5 + 1 = 6, and the path starts and
    // ends over the middle of the two points.
    heidenhain_test::expect_same_moves(drawn(*vertical).sections.back(),
                                       heidenhain_test::expected_moves([](toolpath& t) {
                                           utility::vector_3d down(0, 0, -1);
                                           t.add_rapid({10, 0, 6});
                                           t.measure_point({10, -5, 0}, down, 1, 6);
                                           t.measure_point({10, 5, 0}, down, 1, 6);
                                           return t.add_rapid({10, 0, 6});
                                       }));
    const auto horizontal = placed(0, 15.0);
    // The stand-off is again clearance plus radius, now in X: 15 + 1 = 16. The probe moves
    // sideways in Y only at X16 and returns there after each touch, so it does not travel along Y
    // at the depth of the surface.
    heidenhain_test::expect_same_moves(drawn(*horizontal).sections.back(),
                                       heidenhain_test::expected_moves([](toolpath& t) {
                                           utility::vector_3d inward(-1, 0, 0);
                                           t.add_rapid({16, 0, 0});
                                           t.add_rapid({16, -5, 0});
                                           t.measure_point({10, -5, 0}, inward, 1, 0);
                                           t.add_rapid({16, -5, 0});
                                           t.add_rapid({16, 5, 0});
                                           t.measure_point({10, 5, 0}, inward, 1, 0);
                                           t.add_rapid({16, 5, 0});
                                           return t.add_rapid({16, 0, 0});
                                       }));
    // The clearance equals the measuring height in the first cycle and x1 in the second, which
    // leaves no room to approach. Generation must fail without adding a move; drawn() cannot be
    // used because it expects success.
    for (const auto& flat : {placed(1, 0.0), placed(0, 10.0)}) {
        toolpath none;
        none.sections.emplace_back();
        EXPECT_FALSE(flat->on_generate_toolpath(none));
        EXPECT_TRUE(none.sections.back().entities.empty());
    }
}

// x1 10, y1 -5, y2 5, h 0, r 1: the width w = 10 and the middle m = 0; the measuring position
// is h - r vertically and x1 - r horizontally. A work offset without a value writes no S.
TEST_F(RenishawLatheCAxis, MeasuringBlockInEachForm)
{
    on<probing::cnc_definition::fanuc>();
    // In the vertical form the X word carries the clearance 5 and the Z word carries x1 = 10. The
    // last block goes back to the clearance alone.
    EXPECT_EQ(posted(*placed(1, 5.0)),
              (lines{"N G65 P9610 X5. Y0. Z10. F500.", "N G65 P9618 Y10. X-1.", "N G65 P9610 X5. F500."}));
    const auto horizontal = placed(0, 15.0);
    value(*horizontal, L"work_offset", 1);
    value(*horizontal, L"overtravel", 4.0);
    value(*horizontal, L"print_data", 1);
    value(*horizontal, L"angle_tolerance", 2.0);
    // Here X carries x1 and Z the clearance, the reverse of the vertical form. Overtravel, work
    // offset and print data become Q, S and W, while the angle tolerance of 2 adds no word.
    EXPECT_EQ(posted(*horizontal), (lines{"N G65 P9810 X10. Y0. Z15. F500.", "N G65 P9818 Y10. X9. Q4. S1. W1.",
                                          "N G65 P9810 Z15. F500."}));
    on<probing::cnc_definition::haas>();
    EXPECT_EQ(posted(*placed(1, 5.0))[1], "N G65 P9418 Y10. X-1.");
    on<probing::cnc_definition::okuma>();
    const auto okuma = placed(0, 15.0);
    value(*okuma, L"work_offset", 1);
    EXPECT_EQ(posted(*okuma)[1], "N CALL O9818 RENY=10. RENX=9. RENS=1");

    // Siemens gives the work offset 1 by default.

    on<probing::cnc_definition::siemens>();
    settings().post.machine_type = L"Y-Axis - Standard";
    // R24 holds the measuring position 0 - 1, R25 the width and R19 the default work offset.
    EXPECT_EQ(posted(*placed(1, 5.0))[1], "N R24=-1. R25=10. R19=1 L9618");
    settings().post.machine_type = L"Y-Axis - HMI";
    // The machine type is changed first, then the writer is renewed and switched to text. posted()
    // does not fit here, since it renews the writer itself and reads the record lines instead of
    // the text lines.
    restart();
    text_only();
    const auto hmi = placed(1, 5.0);
    value(*hmi, L"overtravel", 4.0);
    value(*hmi, L"print_data", 2);
    ASSERT_TRUE(hmi->on_output_after_coordinates(writer(), false, false));
    const auto text = text_lines();
    ASSERT_EQ(text.size(), 3u);
    // The arguments go by position, so unused ones stay as empty places between commas: -1 is the
    // measuring position, 10 the width, 4 the overtravel, 1 the default work offset and 2 the
    // print data. The start of the line is left open.
    EXPECT_TRUE(text[1].ends_with(L" RSP_9618(-1.,10.,,4.,1,,2.)")) << std::string(text[1].begin(), text[1].end());
}

TEST_F(RenishawLatheCAxis, ResultAssignmentsOfTheCAxisNumbers)
{
    on<probing::cnc_definition::fanuc>();
    const auto cycle = placed(1, 5.0);
    // A result is written when it is enabled, and its value names the variable that receives it.
    const auto tick = [&](const wchar_t* key, const wchar_t* variable) {
        for (const auto& result : cycle->measurement_results)
            if (result->key == key) {
                result->enabled = true;
                result->value = variable;
            }
    };
    tick(L"angle_setpoint", L"#500");
    tick(L"angle_actual", L"#501");
    tick(L"height_error", L"#502");
    tick(L"angle_error", L"#503");
    const auto out = posted(*cycle);
    // The first three lines are the approach, the measuring call and the retreat; the assignments
    // follow. The nominal angle is worked out as actual minus error: with #139 = 2 and #144 = 0.5
    // it would be 1.5.
    EXPECT_EQ(lines(out.begin() + 3, out.end()),
              (lines{"N #500 = [#139-#144] (NOMINAL: ANGLE)", "N #501 = #139 (ACTUAL: ANGLE)",
                     "N #502 = #143 (HEIGHT ERROR)", "N #503 = #144 (ANGLE ERROR)"}));
}

}  // namespace renishaw_lathe_caxis_test
