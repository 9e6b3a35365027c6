/*
 * Tests cycle 444, which probes from a start point towards a nominal point, both taken from a
 * picked line. Updating the geometry writes the line into the parameters, and entering parameters
 * writes them back to the line. The toolpath tests compare the generated moves with a reference
 * path, and the output test compares the written block and the result texts. The line must be
 * assigned and on_geometry_updated(true) called before the values, moves or block mean anything,
 * because that call also decides which end is the start.
 */
#include "tests/probing/heidenhain/heidenhain_measure_fixture.h"

#include "probing/cnc_definition/heidenhain/cycle_tch_probe_444.h"
#include "probing/geometry/line.h"

namespace heidenhain_measure_3d_point_test {

using namespace heidenhain_measure_test;
using probing::cnc_definition::heidenhain;
using utility::variant;

// The 10 is the parameter count, matching the ten members that the list test expects, and false
// selects the plain dialect.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_444> built_444()
{
    return built(heidenhain::make_cycle_tch_probe_444(10, false));
}

// Sets the actual coordinates of both ends in picking order. The first update of a cycle flips the
// line, so the second point becomes the start and the first becomes the nominal point.
std::shared_ptr<probing::geometry::line> picked_line(utility::vector_3d first, utility::vector_3d second)
{
    auto picked = std::make_shared<probing::geometry::line>();
    picked->point_1.set_actual(first);
    picked->point_2.set_actual(second);
    return picked;
}

TEST(HeidenhainMeasure3dPoint, IdentityWithoutPicturesListMembersAndResults)
{
    // Runs both dialects, since they differ in their names: the ISO form has the same display name
    // and full name, while the plain form has two different texts.
    for (const bool iso : {false, true}) {
        const auto cycle = heidenhain::make_cycle_tch_probe_444(10, iso);
        EXPECT_EQ(cycle->id, L"TCH_PROBE_444");
        EXPECT_EQ(cycle->display_name(), iso ? L"G444 MEASURE 3D POINT" : L"TCH PROBE 444 MEASURE 3D POINT");
        EXPECT_EQ(cycle->full_name(), iso ? L"G444 MEASURE 3D POINT" : L"TCH PROBE 444 3D PROBING");
        EXPECT_EQ(cycle->category.key, CycleCategory::inspection().key);
        EXPECT_EQ(cycle->strategy().first, probing::measure_type::point_3d);
        EXPECT_EQ(cycle->strategy().second, L"point_3d");
        EXPECT_TRUE(cycle->help_image.empty());
        EXPECT_TRUE(cycle->help_text.empty());
        EXPECT_EQ(cycle->picture_id(), 1972);
        // A copy made by the cycle must keep the dialect, which shows in the full name.
        EXPECT_EQ(cycle->create_instance()->full_name(), cycle->full_name());
    }
    const auto cycle = built_444();
    EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
    expect_list(*cycle,
                {{263, L"generic_point_x1_text"}, {264, L"generic_point_y1_text"}, {294, L"generic_point_z1_text"},
                 {581, L""}, {582, L""}, {583, L""}, {320, L"generic_safety_distance_text"},
                 {260, L"generic_clearance_height_text"}, {400, L""}, {309, L"generic_pmg_stop_text"}},
                true);
    expect_sections(*cycle, false, true);
    EXPECT_EQ(result_ids(*cycle), (std::vector<int>{64, 65, 66, 67, 68, 69, 70, 71, 72, 63, 62}));
    // Index 9 is the result with id 63. The label is compared letter by letter because it is also
    // written into the program as a comment.
    EXPECT_EQ(cycle->measurement_results[9]->label,
              L"Measured 3-D deviation (Less than 0: Undersize / Greater than 0 : Oversize");
    // The named members and the entries of the parameter list must be the same objects, so that a
    // value set through one is seen through the other.
    expect_bound(*cycle, {{263, cycle->nominal_x}, {264, cycle->nominal_y}, {294, cycle->nominal_z},
                          {581, cycle->start_x}, {582, cycle->start_y}, {583, cycle->start_z},
                          {320, cycle->distance}, {260, cycle->clearance_height}});
}

TEST(HeidenhainMeasure3dPoint, ThePickFlipsTheLineAndAnEnteredDistanceMovesItsStart)
{
    const auto cycle = built_444();
    const auto line = picked_line({0, 0, 0}, {0, 0, 10});
    cycle->geometry_ = line;
    // With true the line counts as newly picked and is flipped: the start moves to z 10 and the
    // nominal point to z 0.
    cycle->on_geometry_updated(true);
    EXPECT_TRUE(line->flipped);
    // The distance 320 is not picked on its own but is the length of the line, here from z 10 to z
    // 0, so 10.
    const std::map<int, double> picked = {{263, 0}, {264, 0}, {294, 0}, {581, 0}, {582, 0}, {583, 10}, {320, 10}};
    for (const auto& [id, v] : picked)
        EXPECT_EQ(cycle->parameter_value(id).to_double(), v) << id;

    // The new distance is measured from the nominal point back along the line, which puts the
    // start at z 5. The line changes at once, but the start parameter keeps 10 until the next
    // geometry update.
    cycle->distance->set_value(5.0);
    cycle->on_parameter_input(320, L"");
    EXPECT_TRUE(line->start_point().position() == (utility::vector_3d{0, 0, 5}));
    EXPECT_EQ(value(cycle->start_z), 10.0);
    // With false the line is read again without another flip. A second flip would exchange the
    // start and the nominal point.
    cycle->on_geometry_updated(false);
    EXPECT_TRUE(line->flipped);
    EXPECT_EQ(value(cycle->start_z), 5.0);
    EXPECT_EQ(value(cycle->distance), 5.0);

    // Coordinates typed one by one, then all at once.
    const struct {
        int id;
        double entered;
        // The line is read after each entry through a function, because its coordinates change
        // while the loop runs. The nominal parameters belong to the end of the line and the start
        // parameters to its beginning.
        std::function<double()> read;
    } rows[] = {{263, 1, [&] { return line->end_x(); }},   {264, 2, [&] { return line->end_y(); }},
                {294, -1, [&] { return line->end_z(); }},  {581, 4, [&] { return line->start_x(); }},
                {582, 5, [&] { return line->start_y(); }}, {583, 6, [&] { return line->start_z(); }}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        set(*cycle, row.id, row.entered);
        cycle->on_parameter_input(row.id, L"");
        EXPECT_EQ(row.read(), row.entered);
    }
    set(*cycle, 583, 9.0);
    set(*cycle, 263, -2.0);
    // Writes all coordinates in one go. The two values just set replace 6 and 1; the rest come
    // from the loop, which gives the start (4, 5, 9) and the end (-2, 2, -1).
    cycle->on_parameters_updated();
    EXPECT_TRUE(line->start_point().position() == (utility::vector_3d{4, 5, 9}));
    EXPECT_TRUE(line->end_point().position() == (utility::vector_3d{-2, 2, -1}));

    // The start on the nominal point: the distance cannot move it off.
    const auto same = built_444();
    const auto dot = picked_line({1, 1, 1}, {1, 1, 1});
    same->geometry_ = dot;
    same->on_geometry_updated(true);
    same->distance->set_value(3.0);
    same->on_parameter_input(320, L"");
    EXPECT_TRUE(dot->start_point().position() == (utility::vector_3d{1, 1, 1}));
}

// A fixture class of its own, since googletest does not allow TEST and TEST_F under the same suite
// name.
class HeidenhainMeasure3dPointTouches : public DatumTouches {};

TEST_F(HeidenhainMeasure3dPointTouches, FromTheStartTowardsTheNominalPointBelowAStrictClearance)
{
    const auto cycle = built_444();
    // The flip turns the picked order round, so probing starts at z 0 and goes up to the nominal
    // point at z 10, as the reference path has it.
    cycle->geometry_ = picked_line({0, 0, 10}, {0, 0, 0});  // probing upwards
    cycle->on_geometry_updated(true);
    cycle->operation_tool.corner_radius = 1.5;
    set(*cycle, 260, 10.5);
    ASSERT_TRUE(cycle->on_generate_toolpath(path));
    expect_moves_of(
        [&](toolpath& reference) { return reference.measure_point_to_point({0, 0, 0}, {0, 0, 10}, 10.5, 1.5); });

    // Both values must be refused without leaving any moves. The 1e-12 below is accepted, so the
    // comparison is strict and has no tolerance. It also lies far under the nominal height of 10,
    // so the nominal point is not the limit.
    for (const double clearance : {0.0, -1.0}) {
        set(*cycle, 260, clearance);
        // Drops the moves of the earlier call, so an empty path shows that this call added
        // nothing.
        clear();
        EXPECT_FALSE(cycle->on_generate_toolpath(path));
        EXPECT_TRUE(moves().entities.empty());
    }
    set(*cycle, 260, 1e-12);
    clear();
    EXPECT_TRUE(cycle->on_generate_toolpath(path));
}

TEST(HeidenhainMeasure3dPoint, TheShiftMovesBothPointsAndTheClearanceHeight)
{
    const auto cycle = built_444();
    // Maps each parameter to the axis whose shift it follows: 0 for X, 1 for Y and 2 for Z. The
    // distance 320 is absent because a length does not change when the points move.
    expect_shift(*cycle, {{263, 0}, {264, 1}, {294, 2}, {581, 0}, {582, 1}, {583, 2}, {260, 2}});
}

class HeidenhainMeasure3dPointOutput : public MeasureOutput {};

TEST_F(HeidenhainMeasure3dPointOutput, TheBlockCarriesTheUnitNormalAndTheResultsTheirTexts)
{
    const auto cycle = heidenhain::make_cycle_tch_probe_444(10, false);
    ProbingAppSettings settings;
    // The scope has a name so that it lasts to the end of the test; an unnamed temporary would end
    // on this very line.
    const probing::cnc_definition::settings_scope scope(settings);
    ASSERT_TRUE(cycle->initialise(controller_, {}, 0));
    cycle->geometry_ = picked_line({0, 0, 0}, {0, 0, 10});
    cycle->on_geometry_updated(true);
    cycle->validation.active = false;
    // The deviation is enabled before the setpoint, yet the setpoint is written first below,
    // because the output follows the result list and not the order of enabling.
    cycle->set_measurement_result_enabled(L"3d_deviation", true);
    cycle->set_measurement_result_enabled(L"x_setpoint", true);
    // This variable becomes the left side of the result line. The deviation gets none and is
    // therefore written with -1.
    cycle->find_measurement_result(L"x_setpoint")->value = L"Q200";
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer_, false, false));
    const std::vector<std::string> lines = strings_by_line();
    // The start lies at (0, 0, 10) from the nominal point; divided by its length 10 this gives the
    // normal (0, 0, 1), so Q583 carries 1 and not the coordinate 10. The padding shrinks from 7 to
    // 6 when the number has one digit more, and the last parameter has no continuation sign.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "TCH PROBE 444 MEASURE 3D POINT ~",
                         "Q263, =,pad 7,+0.,;1ST POINT 1ST AXIS,~",
                         "Q264, =,pad 7,+0.,;1ST POINT 2ND AXIS,~",
                         "Q294, =,pad 7,+0.,;1ST POINT 3RD AXIS,~",
                         "Q581, =,pad 7,+0.,;NORMAL IN REF. AXIS,~",
                         "Q582, =,pad 7,+0.,;NORMAL IN MINOR AXIS,~",
                         "Q583, =,pad 7,+1.,;NORMAL IN TOOL AXIS,~",
                         "Q320, =,pad 6,+10.,;SET-UP CLEARANCE,~",
                         "Q260, =,pad 7,+0.,;CLEARANCE HEIGHT,~",
                         "QS400,=,pad 7,\"0\",;ERROR REACTION,~",
                         "Q309, =,pad 7,+1.,;PGM-STOP IF ERROR",
                         "Q200,=,(Q151 - Q161),; Nominal: X-Axis",
                         "-1,=,Q164,; Measured 3-D deviation (Less than 0: Undersize / Greater than 0 : Oversize",
                     }));
    // All eleven results get their texts, although just two were enabled.
    EXPECT_EQ(result_outputs(*cycle),
              (std::vector<std::wstring>{L"(Q151 - Q161)", L"(Q152 - Q162)", L"(Q153 - Q163)", L"Q151", L"Q152",
                                         L"Q153", L"Q161", L"Q162", L"Q163", L"Q164", L"Q183"}));
}

}  // namespace heidenhain_measure_3d_point_test
