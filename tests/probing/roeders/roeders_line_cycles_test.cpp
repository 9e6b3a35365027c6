// SLINE and POINT3D on a picked line.
#include "tests/probing/roeders/roeders_fixture.h"

#include "probing/geometry/line.h"

namespace roeders_line_cycles_test {

using namespace roeders_test;
using utility::variant;
using utility::vector_3d;

// Start goes into point_1 and end into point_2, whichever way the line runs. Once flipped is true
// the roles swap: start_x() and start_point() then read point_2, while point_1 and point_2 keep
// their stored coordinates.
std::shared_ptr<probing::geometry::line> line_from(const vector_3d& start, const vector_3d& end)
{
    auto line = std::make_shared<probing::geometry::line>();
    line->point_1.actual = start;
    line->point_2.actual = end;
    return line;
}

std::shared_ptr<Roeders::Cycle_PROBE_SLINE> sline(const CycleCategory& category = CycleCategory::alignment())
{
    return built(Roeders::make_cycle_probe_sline, category);
}

std::shared_ptr<Roeders::Cycle_PROBE_POINT3D> point3d()
{
    return built(Roeders::make_cycle_probe_point3d, CycleCategory::inspection());
}

// Fills only the cycle's parameters; a line attached with set_geometry is not touched. The loop
// pairs keys[i] with keys[i + 3], so the array must keep X1, Y1, Z1 ahead of X2, Y2, Z2. With i =
// 1 it writes first.y() to Param_Y1 and second.y() to Param_Y2.
void set_points(const probing::probe_cycle& cycle, const vector_3d& first, const vector_3d& second)
{
    const wchar_t* const keys[] = {L"Param_X1", L"Param_Y1", L"Param_Z1", L"Param_X2", L"Param_Y2", L"Param_Z2"};
    for (int i = 0; i < 3; ++i) {
        set(cycle, keys[i], first[i]);
        set(cycle, keys[i + 3], second[i]);
    }
}

using RoedersLineOutput = RoedersOutput;

TEST(RoedersSlineCycle, ParametersAndFlags)
{
    const auto cycle = sline();
    // The order counts as well as the content: ids 16 and 17 stand before 10 and 13, so a list
    // sorted by id would fail here.
    EXPECT_EQ(parameter_list(*cycle),
              (std::vector<std::pair<int, std::wstring>>{
                  {0, L"Param_X1"}, {1, L"Param_Y1"}, {2, L"Param_Z1"}, {3, L"Param_X2"}, {4, L"Param_Y2"},
                  {5, L"Param_Z2"}, {16, L"Param_Measuring_Axis_XYZ"}, {17, L"Param_Travel_Direction"},
                  {10, L"Param_SetUp_Clearance"}, {13, L"Param_Clearance_Height"}}));
    EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
    EXPECT_TRUE(cycle->measurement_results.empty());
}

TEST(RoedersSlineCycle, ANewPickChoosesTheAxisAcrossTheLineAndOrdersItsPoints)
{
    // The axis is the one across the longer extent, and the flip depends on the coordinate along
    // the line. From (50, 0) to (0, 10) the line covers 50 in X and 10 in Y, so Y (2) is measured,
    // and it flips because X falls. In the last row the extents tie, Y wins, and X rises, so there
    // is no flip although Y falls.
    const struct {
        vector_3d start, end;
        int axis;
        bool flipped;
    } cases[] = {
        {{0, 0, 0}, {0, 50, 0}, 1, false},
        {{0, 50, 0}, {0, 0, 0}, 1, true},
        {{0, 0, 0}, {50, 0, 0}, 2, false},
        {{50, 0, 0}, {0, 10, 0}, 2, true},
        {{10, 10, 0}, {0, 0, 0}, 2, true},  // 45 degrees: Y
        {{0, 0, 0}, {10, -10, 0}, 2, false},
    };
    for (const auto& c : cases) {
        const auto cycle = sline();
        const auto line = line_from(c.start, c.end);
        cycle->set_geometry(line);
        // True stands for a new pick: it may set the axis and flip the line. False, used further
        // down, only refreshes the parameters from the line.
        cycle->on_geometry_updated(true);
        EXPECT_EQ(cycle->measuring_axis->value, variant(c.axis));
        EXPECT_EQ(line->flipped, c.flipped);
        // The parameters hold the points in the picked order until the next update.
        EXPECT_EQ(value_of(*cycle, L"Param_Y1"), c.start.y());
        EXPECT_EQ(value_of(*cycle, L"Param_X2"), c.end.x());
        // The second update brings the flipped order into the parameters. In the second row
        // Param_Y1 is 50 after the pick and 0 after this call, because the start point is now
        // point_2.
        cycle->on_geometry_updated(false);
        EXPECT_EQ(value_of(*cycle, L"Param_X1"), line->start_x());
        EXPECT_EQ(value_of(*cycle, L"Param_Y1"), line->start_y());
    }
    // A reload keeps the user's axis and never unflips.
    const auto cycle = sline();
    // The line runs from Y50 down to Y0 and is flipped beforehand, so its start point is point_2
    // at the origin. A new pick would choose axis 1 here, which makes the surviving 3 proof that
    // the reload left the axis alone.
    const auto line = line_from({0, 50, 0}, {0, 0, 0});
    line->flipped = true;
    cycle->set_geometry(line);
    set(*cycle, L"Param_Measuring_Axis_XYZ", 3);
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->measuring_axis->value, variant(3));
    EXPECT_TRUE(line->flipped);
    // The hooks write the start and end point of the line as it stands.
    set(*cycle, L"Param_X1", 4.0);
    // With the line flipped, an edit of X1 has to land in point_2 and an edit of Z2 in point_1.
    // Writing by storage order would move the wrong end.
    cycle->on_parameter_input(0, L"Param_X1");
    EXPECT_EQ(line->point_2.x(), 4);
    set(*cycle, L"Param_Z2", -3.0);
    cycle->on_parameter_input(5, L"Param_Z2");
    EXPECT_EQ(line->point_1.z(), -3);
    set(*cycle, L"Param_Y2", 9.0);
    // No on_parameter_input call came before this for Param_Y2, so this hook has to carry the
    // value to the line by itself.
    cycle->on_parameters_updated();
    EXPECT_EQ(line->point_1.y(), 9);
}

TEST_F(RoedersLineOutput, SlineTextForTheAxesAndDirections)
{
    // Both touch points shift along the measured axis by 5. On X and Y the shift is direction
    // times 5, so axis 2 with direction 1 turns Y0 and Y50 into Y5 and Y55; on Z the sign is
    // reversed. The nominal word stays unshifted: (0 + 50) / 2 gives -Y=25.000. Z53 is the
    // clearance height 50 plus the radius 3. Axis 9 is no option and comes out like axis 1.
    const struct {
        int axis;
        int direction;
        CycleCategory category;
        std::vector<std::string> lines;
    } cases[] = {
        // s = 2 + 3: the set-up clearance plus the probe radius.
        {1, -1, CycleCategory::alignment(),
         {"G0,X-5.000,Y0.000,Z53.000",
          "SLINE,-A=-x,-X=0.000,-S1=x-5.000;y0.000;z0.000;,-S2=x-5.000;y50.000;z0.000;,// Touch line", "G0,Z53.000"}},
        {2, 1, CycleCategory::alignment(),
         {"G0,X0.000,Y5.000,Z53.000",
          "SLINE,-A=y,-Y=25.000,-S1=x0.000;y5.000;z0.000;,-S2=x0.000;y55.000;z0.000;,// Touch line", "G0,Z53.000"}},
        // Z runs against the traverse.
        {3, 1, CycleCategory::inspection(),
         {"G0,X0.000,Y0.000,Z53.000",
          "SLINE,-A=z,-Z=0.000,-S1=x0.000;y0.000;z-5.000;,-S2=x0.000;y50.000;z-5.000;,-NZS,// Touch line",
          "G0,Z53.000"}},
        {3, -1, CycleCategory::inspection(),
         {"G0,X0.000,Y0.000,Z53.000",
          "SLINE,-A=-z,-Z=0.000,-S1=x0.000;y0.000;z5.000;,-S2=x0.000;y50.000;z5.000;,-NZS,// Touch line",
          "G0,Z53.000"}},
        {9, -1, CycleCategory::datum(),
         {"G0,X-5.000,Y0.000,Z53.000",
          "SLINE,-A=-x,-X=0.000,-S1=x-5.000;y0.000;z0.000;,-S2=x-5.000;y50.000;z0.000;,// Touch line", "G0,Z53.000"}},
    };
    for (const auto& c : cases) {
        // Gives each row its own label in a failure message: axis 3 with direction 1 shows as 31,
        // axis 3 with direction -1 as 29.
        SCOPED_TRACE(c.axis * 10 + c.direction);
        // GoogleTest runs SetUp only once before the body, so the loop calls it again ahead of
        // each case's output.
        SetUp();
        const auto cycle = sline(c.category);
        set_points(*cycle, {0, 0, 0}, {0, 50, 0});
        // Assigned straight to value, since set_value would refuse the 9 of the last row as not
        // among the options.
        cycle->measuring_axis->value = variant(c.axis);
        set(*cycle, L"Param_Travel_Direction", c.direction);
        set(*cycle, L"Param_SetUp_Clearance", 2.0);
        set(*cycle, L"Param_Clearance_Height", 50.0);
        EXPECT_EQ(output_of(*cycle), c.lines);
    }
    // The nominal word is the mean of the two points on the axis.
    SetUp();
    // Axis, direction and both heights stay at their defaults: axis 3, direction -1 and clearance
    // 0. The shift is then just the radius 3, so Z-4 becomes -1 and Z-2 becomes 1, and the nominal
    // is (-4 - 2) / 2 = -3. The missing -NZS shows that the word does not come with the Z axis
    // alone, as this cycle is in the alignment category.
    const auto tilted = sline();
    set_points(*tilted, {0, 0, -4}, {0, 50, -2});
    EXPECT_EQ(output_of(*tilted)[1],
              "SLINE,-A=-z,-Z=-3.000,-S1=x0.000;y0.000;z-1.000;,-S2=x0.000;y50.000;z1.000;,// Touch line");
}

TEST(RoedersSlineCycle, ToolpathRefusalAndOriginShift)
{
    const auto cycle = sline();
    set_points(*cycle, {0, 0, -5}, {0, 50, 20});
    set(*cycle, L"Param_Measuring_Axis_XYZ", 1);
    set(*cycle, L"Param_Travel_Direction", 1);
    set(*cycle, L"Param_SetUp_Clearance", 2.0);
    set(*cycle, L"Param_Clearance_Height", 10.0);  // above Z1 only: the second point is not compared
    // The lambda makes the builder call the cycle is expected to match. Axis 1 becomes index 0,
    // direction 1 becomes false, 5 is the clearance 2 plus the radius 3, and 13 is the clearance
    // height 10 plus 3. The call below has index 1 and true for axis 2 and direction -1.
    expect_toolpath(*cycle, [](toolpath& path) {
        return path.measure_edge({0, 0, -5}, {0, 50, 20}, 0, false, 5, 13, true, false, false);
    });
    set(*cycle, L"Param_Measuring_Axis_XYZ", 2);
    set(*cycle, L"Param_Travel_Direction", -1);
    expect_toolpath(*cycle, [](toolpath& path) {
        return path.measure_edge({0, 0, -5}, {0, 50, 20}, 1, true, 5, 13, true, false, false);
    });
    set(*cycle, L"Param_Clearance_Height", -5.0);
    // The clearance height now equals Z1 at -5. Equality is already refused, so the height must
    // lie strictly above the first point.
    expect_refused(*cycle);

    // Positions and the clearance height move with the offset, so Z1 goes from -5 to -2 and Y2
    // from 50 to 52. The set-up clearance is a distance and stays 2.
    cycle->tool_plane_offset = {1, 2, 3};
    EXPECT_TRUE(cycle->on_prepare_output());
    expect_values(*cycle, {{L"Param_X1", 1}, {L"Param_Y1", 2}, {L"Param_Z1", -2}, {L"Param_X2", 1},
                           {L"Param_Y2", 52}, {L"Param_Z2", 23}, {L"Param_Clearance_Height", -2},
                           {L"Param_SetUp_Clearance", 2}});
}

TEST(RoedersPoint3dCycle, ParametersAndTheOffsetBetweenThePoints)
{
    const auto cycle = point3d();
    EXPECT_EQ(parameter_list(*cycle),
              (std::vector<std::pair<int, std::wstring>>{{0, L"Param_X1"}, {1, L"Param_Y1"}, {2, L"Param_Z1"},
                                                         {3, L"Param_X2"}, {4, L"Param_Y2"}, {5, L"Param_Z2"},
                                                         {13, L"Param_Clearance_Height"}, {11, L"positioning_offset"}}));
    EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
    EXPECT_TRUE(cycle->measurement_results.empty());

    const auto line = line_from({0, 0, 10}, {0, 0, 0});
    cycle->set_geometry(line);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value_of(*cycle, L"Param_Z1"), 10);
    // The offset is the distance between the two points, here from Z10 to Z0.
    EXPECT_EQ(value_of(*cycle, L"positioning_offset"), 10);
    // Typing an offset moves the start point along the line; the parameters follow at the next update.
    set(*cycle, L"positioning_offset", 4.0);
    // The new start lies at the target plus the offset along the direction from target to old
    // start: (0, 0, 0) + 4 * (0, 0, 1) = (0, 0, 4).
    cycle->on_parameter_input(11, L"positioning_offset");
    EXPECT_TRUE(line->start_point().position() == vector_3d(0, 0, 4));
    EXPECT_EQ(value_of(*cycle, L"Param_Z1"), 10);
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value_of(*cycle, L"Param_Z1"), 4);
    EXPECT_EQ(value_of(*cycle, L"positioning_offset"), 4);
    // Coinciding points leave the start on the target.
    set_points(*cycle, {3, 3, 3}, {3, 3, 3});
    // The line still holds (0, 0, 4) and (0, 0, 0), so a result of (3, 3, 3) shows that the points
    // are taken from the parameters. The offset is still 4, but with no direction between equal
    // points it has no effect.
    cycle->on_parameter_input(11, L"positioning_offset");
    EXPECT_TRUE(line->start_point().position() == vector_3d(3, 3, 3));
    // The other ids write one coordinate each.
    set(*cycle, L"Param_Y2", 8.0);
    cycle->on_parameter_input(4, L"Param_Y2");
    EXPECT_EQ(line->end_point().y(), 8);
    // A distance beyond the limits leaves the offset alone.
    const auto far = line_from({-90000, 0, 0}, {90000, 0, 0});
    cycle->set_geometry(far);
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value_of(*cycle, L"positioning_offset"), 4);
}

TEST_F(RoedersLineOutput, Point3dTextToolpathAndShift)
{
    const auto cycle = point3d();
    set_points(*cycle, {0, 0, 10}, {0, 0, 0});
    set(*cycle, L"Param_Clearance_Height", 50.0);
    // The rapid height is the clearance height alone, with a probe of radius 3.
    EXPECT_EQ(output_of(*cycle), (std::vector<std::string>{"G0,X0.000,Y0.000,Z50.000", "G0,X0.000,Y0.000,Z10.000",
                                                           "POINT3D,X0.000Y0.000Z10.000,I0.000J0.000K-1.000,D10.000,// POINT3D",
                                                           "G0,Z50.000"}));
    expect_toolpath(*cycle, [](toolpath& path) { return path.measure_point_to_point({0, 0, 10}, {0, 0, 0}, 50, 3); });

    SetUp();
    // Equal points have no direction, and the text must then carry a zero vector and a zero
    // distance instead of the result of a division by zero.
    set_points(*cycle, {1, 2, 3}, {1, 2, 3});
    EXPECT_EQ(output_of(*cycle)[2], "POINT3D,X1.000Y2.000Z3.000,I0.000J0.000K0.000,D0.000,// POINT3D");

    SetUp();
    // The vector (3, 4, 0) has length 5, which gives the unit direction (0.6, 0.8, 0) and D5.000.
    set_points(*cycle, {0, 0, 0}, {3, 4, 0});
    EXPECT_EQ(output_of(*cycle)[2], "POINT3D,X0.000Y0.000Z0.000,I0.600J0.800K0.000,D5.000,// POINT3D");

    // The shift moves both points and the clearance height above them.
    cycle->tool_plane_offset = {1, 2, 3};
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(value_of(*cycle, L"Param_X2"), 4);
    EXPECT_EQ(value_of(*cycle, L"Param_Y1"), 2);
    EXPECT_EQ(value_of(*cycle, L"Param_Z2"), 3);
    EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), 53);
}

TEST(RoedersPoint3dCycle, TheToolpathFollowsTheBuilderWhichRefusesWithoutAFeedrate)
{
    const auto cycle = point3d();
    set_points(*cycle, {0, 0, 10}, {0, 0, 0});
    toolpath path;
    // The path gets a section first, which leaves the negative feedrate as the condition under
    // test.
    path.sections.emplace_back();
    path.feedrate = -2.0;
    EXPECT_EQ(cycle->on_generate_toolpath(path), false);
    // No height check: a clearance height below the points still builds.
    set(*cycle, L"Param_Clearance_Height", -20.0);
    expect_toolpath(*cycle, [](toolpath& p) { return p.measure_point_to_point({0, 0, 10}, {0, 0, 0}, -20, 3); });
}

}  // namespace roeders_line_cycles_test
