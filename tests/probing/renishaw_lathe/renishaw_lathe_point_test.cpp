/*
 * Checks the cycle that touches one point along a single axis, from parameter lists and picked
 * geometry to the drawn path and the posted lines for several controls. The tests select a
 * control, build a cycle with made() or placed(), change what matters and then draw or post it.
 * The same point (50, 10, -5) is used in both orientations, which shows how the plane's axes map
 * to different machine words. The last test covers a turned plane, where the cycle either changes
 * its own axis and direction or refuses to post.
 */
#include "renishaw_lathe_cycle_fixture.h"

#include "probing/geometry/point.h"
#include "probing/extensions/renishaw_lathe/cycles/point.h"

#include <gtest/gtest.h>
#include <win32_standin.h>

namespace renishaw_lathe_point_test {

using namespace renishaw_lathe_test;
using lines = std::vector<std::string>;

// Supplies a positioned one-axis cycle, so that the tests vary only category, axis and direction.
class RenishawLathePoint : public RenishawLatheCycleFixture {
protected:
    // Placed as `place_point` puts it, measured along the axis and direction.
    std::shared_ptr<rl::cycles::point> placed(const CycleCategory& category, int axis, int direction)
    {
        // The axis is 1 for X, 2 for Y and 3 for Z, and the direction is 1 or -1. Both are set
        // after the shared placement so that they replace the cycle's defaults of 3 and -1.
        auto cycle = made<rl::cycles::point>(category);
        place_point(*cycle);
        value(*cycle, L"meas_axis_3d", axis);
        value(*cycle, L"meas_direction", direction);
        return cycle;
    }
};

TEST_F(RenishawLathePoint, ParameterListsAndResults)
{
    on<probing::cnc_definition::fanuc>();
    const auto datum = made<rl::cycles::point>(CycleCategory::lathe_datum(0));
    // The whole list is compared, order included, so adding, dropping or moving a datum parameter
    // fails here. The inspection category has parameters of its own, such as the tolerance zone
    // value checked further down.
    EXPECT_EQ(keys(*datum),
              (key_list{L"x_axis_1st", L"y_axis_1st", L"meas_axis_3d", L"meas_direction", L"meas_height",
                        L"safety_distance", L"clearance_height", L"overtravel", L"print_data", L"work_offset",
                        L"datum_setpoint", L"feature_to_feature_mode", L"tool_adjust_offset_number",
                        L"tool_update_type", L"dimension_tolerance", L"experience_value", L"tool_adjustment_feedback",
                        L"true_position_tolerance", L"upper_tolerance_limit", L"null_band"}));
    EXPECT_EQ(datum->find_parameter(L"meas_height")->help_image, L"point_horizontal_x1_image");
    EXPECT_EQ(datum->find_parameter(L"meas_height")->help_text, L"point_horizontal_z1_texte");
    EXPECT_EQ(datum->find_parameter(L"meas_axis_3d")->value.to_int(), 3);
    EXPECT_EQ(datum->find_parameter(L"meas_direction")->value.to_int(), -1);
    // The size is asserted before the entries at 3 and 4 are read, as a shorter list would make
    // those reads invalid.
    ASSERT_EQ(datum->measurement_results.size(), 24u);
    EXPECT_EQ(datum->measurement_results[3]->key, L"size");
    EXPECT_EQ(datum->measurement_results[4]->key, L"size_error");
    EXPECT_EQ(datum->display_name(), L"Point One Axis (O9811)");

    const auto vertical = made<rl::cycles::point>(CycleCategory::lathe_inspection(1));
    EXPECT_EQ(vertical->find_parameter(L"meas_height")->help_text, L"point_vertical_z1_text");
    EXPECT_TRUE(vertical->tool_list_shown);
    EXPECT_TRUE(vertical->find_parameter(L"tool_tolerance_zone_value"));
    // The control is changed before the cycle is built, and the program number changes with it:
    // orientation 1 calls 9611 on Fanuc but 9413 here.
    on<probing::cnc_definition::haas>();
    EXPECT_EQ(made<rl::cycles::point>(CycleCategory::lathe_datum(1))->program_number(false), 9413);
}

TEST_F(RenishawLathePoint, PickedPointAndToolpathByAxisAndDirection)
{
    on<probing::cnc_definition::fanuc>();
    const auto cycle = made<rl::cycles::point>(CycleCategory::lathe_datum(0));
    // The start values make the change visible: the point's Z of 5 becomes the measuring height,
    // and the clearance height rises by the same 5, from 10 to 15, so its distance above the
    // measured level is kept.
    value(*cycle, L"meas_height", 0.0);
    value(*cycle, L"clearance_height", 10.0);
    auto picked = std::make_shared<probing::geometry::point>();
    picked->set_x(4.0);
    picked->set_y(6.0);
    picked->set_z(5.0);
    cycle->set_geometry(picked);
    cycle->on_geometry_updated(true);
    EXPECT_DOUBLE_EQ(cycle->find_parameter(L"x_axis_1st")->value.to_double(), 4.0);
    EXPECT_DOUBLE_EQ(cycle->find_parameter(L"meas_height")->value.to_double(), 5.0);
    EXPECT_DOUBLE_EQ(cycle->find_parameter(L"clearance_height")->value.to_double(), 15.0);

    // Each row names the unit vector along which the probe should move; direction -1 flips its
    // sign. Z appears only as a downward touch.
    const struct {
        int axis, direction;
        utility::vector_3d touch;
    } rows[] = {{1, 1, {1, 0, 0}}, {1, -1, {-1, 0, 0}}, {2, 1, {0, 1, 0}}, {3, -1, {0, 0, -1}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis * 10 + row.direction);
        const auto point = placed(CycleCategory::lathe_datum(0), row.axis, row.direction);
        // The last drawn section holds the touch. It is compared with moves built straight from
        // the point and the vector, so the expectation doesn't depend on the cycle's own axis
        // handling.
        heidenhain_test::expect_same_moves(drawn(*point).sections.back(),
                                           heidenhain_test::expected_moves([&](toolpath& t) {
                                               utility::vector_3d direction = row.touch;
                                               return t.measure_point({50, 10, -5}, direction, 3, 4);
                                           }));
    }
}

// The approach from the start point (s = 3 before the point along the axis), down to the touch
// level (height - r, or height + s for Z), and the measured word carrying the parameter value.
TEST_F(RenishawLathePoint, StartPositionsAndMeasuredWordsByAxisDirectionAndOrientation)
{
    on<probing::cnc_definition::fanuc>();
    // For X and Y the touch level is -5 - 1 = -6, for Z it is -5 + 3 = -2. Direction 1 along X
    // starts at 50 - 3 = 47 and direction -1 at 53, yet both measure X50. In orientation 1 the
    // height is written as X, the plane's X as Z, and Y with its sign changed: a start at Y 7
    // becomes Y-7. and one at 13 becomes Y-13.
    const struct {
        int orientation, axis, direction;
        lines expected;
    } rows[] = {
        {0, 1, 1, {"N G65 P9810 X47. Y10. Z3. F500.", "N G65 P9810 Z-6. F500.", "N G65 P9811 X50.", "N G65 P9810 Z3. F500."}},
        {0, 1, -1, {"N G65 P9810 X53. Y10. Z3. F500.", "N G65 P9810 Z-6. F500.", "N G65 P9811 X50.", "N G65 P9810 Z3. F500."}},
        {0, 2, 1, {"N G65 P9810 X50. Y7. Z3. F500.", "N G65 P9810 Z-6. F500.", "N G65 P9811 Y10.", "N G65 P9810 Z3. F500."}},
        {0, 3, -1, {"N G65 P9810 X50. Y10. Z3. F500.", "N G65 P9810 Z-2. F500.", "N G65 P9811 Z-5.", "N G65 P9810 Z3. F500."}},
        {1, 1, 1, {"N G65 P9610 X3. Y-10. Z47. F500.", "N G65 P9610 X-6. F500.", "N G65 P9611 Z50.", "N G65 P9610 X3. F500."}},
        {1, 2, 1, {"N G65 P9610 X3. Y-7. Z50. F500.", "N G65 P9610 X-6. F500.", "N G65 P9611 Y-10.", "N G65 P9610 X3. F500."}},
        {1, 2, -1, {"N G65 P9610 X3. Y-13. Z50. F500.", "N G65 P9610 X-6. F500.", "N G65 P9611 Y-10.", "N G65 P9610 X3. F500."}},
        {1, 3, -1, {"N G65 P9610 X3. Y-10. Z50. F500.", "N G65 P9610 X-2. F500.", "N G65 P9611 X-5.", "N G65 P9610 X3. F500."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.orientation) + " " + std::to_string(row.axis) + " " + std::to_string(row.direction));
        EXPECT_EQ(posted(*placed(CycleCategory::lathe_inspection(row.orientation), row.axis, row.direction)),
                  row.expected);
    }
}

TEST_F(RenishawLathePoint, SiemensFormsLeadWithTheMachineAxes)
{
    on<probing::cnc_definition::siemens>();
    const auto point = placed(CycleCategory::lathe_inspection(0), 1, 1);
    settings().post.machine_type = L"Y-Axis - Standard";
    // A tool offset column is set so that it can be followed through both forms: here it is posted
    // as R5, in the HMI call below it is the fourth argument.
    value(*point, L"tool_offset_column", 2000);
    EXPECT_EQ(posted(*point)[2], "N R24=50. R5=2000 L9811");
    settings().post.machine_type = L"Y-Axis - HMI";
    // The same cycle is output again in the other form, so the output is started afresh; the count
    // of four lines below refers to this run alone.
    restart();
    text_only();
    value(*point, L"print_data", 0);
    ASSERT_TRUE(point->on_output_after_coordinates(writer(), false, false));
    auto text = text_lines();
    ASSERT_EQ(text.size(), 4u);
    // The place of a value tells the control which axis is meant: X comes first and Y second. All
    // the commas are compared, because one too few would move the later values to other
    // parameters.
    EXPECT_TRUE(text[2].ends_with(L" RSP_9811(50.,,,2000,,,,,,,,,,,)")) << std::string(text[2].begin(), text[2].end());

    // The HMI setting is still in force. Measuring along Y leaves the first place empty and puts
    // the value second, negated to -10. as orientation 1 requires.
    const auto vertical = placed(CycleCategory::lathe_inspection(1), 2, 1);
    restart();
    text_only();
    ASSERT_TRUE(vertical->on_output_after_coordinates(writer(), false, false));
    text = text_lines();
    ASSERT_EQ(text.size(), 4u);
    EXPECT_TRUE(text[2].ends_with(L" RSP_9611(,-10.,,,,,,,,,,,,,)")) << std::string(text[2].begin(), text[2].end());
}

TEST_F(RenishawLathePoint, DatumShiftByAxisLetterAndBranchByDirection)
{
    on<probing::cnc_definition::fanuc>();
    // Vertical axis X: the measured word is Z, the shift still X.
    const auto datum = placed(CycleCategory::lathe_datum(1), 1, 1);
    // The work offset shows up twice, as S2. in the measuring call and as P2 in the shift line.
    value(*datum, L"work_offset", 2);
    value(*datum, L"datum_setpoint", 0.5);
    auto out = posted(*datum);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[2], "N G65 P9611 Z50. S2.");
    EXPECT_EQ(out[4], "N G91 G10 L2 P2 X0.5");
    // Setting the setpoint to zero on the same cycle removes the two extra lines, so the shift
    // depends on the setpoint and not on the work offset alone.
    value(*datum, L"datum_setpoint", 0.0);
    EXPECT_EQ(posted(*datum).size(), 4u);

    // The measured side decides which limit is tested first: the upper one for direction 1, the
    // lower one for direction -1. The angle cycle differs, as it keeps one order for both
    // directions.
    for (const int direction : {1, -1}) {
        SCOPED_TRACE(direction);
        const auto inspection = placed(CycleCategory::lathe_inspection(0), 2, direction);
        value(*inspection, L"tool_tolerance_zone_value", 0.1);
        inspection->validation = iso_test::block_with({{0, 1}});
        inspection->validation.active = true;
        lines tests;
        for (const auto& l : posted(*inspection))
            if (l.starts_with("N IF"))
                tests.push_back(l.substr(0, l.find(" GOTO")));
        EXPECT_EQ(tests, direction == 1 ? (lines{"N IF [#143 GT 0.1]", "N IF [#143 LT -0.1]"})
                                        : (lines{"N IF [#143 LT -0.1]", "N IF [#143 GT 0.1]"}));
    }
}

TEST_F(RenishawLathePoint, PlaneRotationTurnsTheMeasuringAxisByQuarterTurnsAndRefusesOthers)
{
    on<probing::cnc_definition::fanuc>();
    // A quarter turn takes X to Y with the direction kept, and a half turn leaves Y as the axis
    // but flips 1 to -1. Z is the axis of the turn, so it stays as it is and still posts at 30
    // degrees. X at 30 degrees lies between two axes, so the cycle refuses and leaves axis and
    // direction unchanged.
    const struct {
        double rotation;
        int axis, direction;
        int turned_axis, turned_direction;
        bool posts;
    } rows[] = {
        {90.0, 1, 1, 2, 1, true},  {0.0, 1, 1, 1, 1, true},    {90.0, 3, -1, 3, -1, true},
        {30.0, 1, 1, 1, 1, false}, {30.0, 3, -1, 3, -1, true}, {180.0, 2, 1, 2, -1, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.rotation) + " " + std::to_string(row.axis));
        // Message boxes are recorded outside the cycle, so the record is emptied for each row;
        // otherwise a box from an earlier row would fail the check at the end of the loop.
        win32::clear_message_boxes();
        const auto point = placed(CycleCategory::lathe_datum(0), row.axis, row.direction);
        point->tool_plane_rotation = row.rotation;
        // Preparing the output writes the turned axis and direction back into the parameters, so
        // this call has to come before they are read. Each row uses a new cycle, which keeps one
        // turn from adding to another.
        EXPECT_EQ(point->on_prepare_output(), row.posts);
        EXPECT_EQ(point->find_parameter(L"meas_axis_3d")->value.to_int(), row.turned_axis);
        EXPECT_EQ(point->find_parameter(L"meas_direction")->value.to_int(), row.turned_direction);
        // 9811 touches along a machine axis: off them the cycle is refused by name, and no box
        // shows where the touch follows the frame exactly.
        EXPECT_EQ(point->frame_refusal,
                  row.posts ? L"" : L"the plane's turn of 30 degrees takes its measuring axis X off the machine's axes");
        EXPECT_TRUE(win32::message_boxes().empty());
    }
}

}  // namespace renishaw_lathe_point_test
