// SCDRILL and SPIN on a picked circle, SCTDRILLS on a picked circle pair.
#include "tests/probing/roeders/roeders_fixture.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/circle_pair.h"

namespace roeders_circle_cycles_test {

using namespace roeders_test;
using utility::variant;
using utility::vector_3d;

// Sets only the actual values, as a pick would. A nominal value typed later is then seen as a
// difference: diameter 14 on an actual 12 gives a diameter_relative of 2.
std::shared_ptr<probing::geometry::circle> circle_at(const vector_3d& centre, double diameter)
{
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->center.actual = centre;
    circle->diameter_actual = diameter;
    return circle;
}

using RoedersCircleOutput = RoedersOutput;

// Follows the link between parameters and circle in both directions: a geometry update fills the
// parameters, parameter input writes back to the circle.
TEST(RoedersScdrillCycle, ParametersAndTheCircleBothWays)
{
    const auto cycle = built(Roeders::make_cycle_probe_sdrill, CycleCategory::datum());
    EXPECT_EQ(parameter_list(*cycle),
              (std::vector<std::pair<int, std::wstring>>{{18, L"Param_Center_X1"}, {19, L"Param_Center_Y1"},
                                                         {9, L"Measuring_Height"}, {22, L"Param_Nominal_Diameter"},
                                                         {13, L"Param_Clearance_Height"}}));
    EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
    EXPECT_FALSE(cycle->tool_list_shown || cycle->results_shown || cycle->validation_shown);
    EXPECT_TRUE(cycle->measurement_results.empty());

    const auto circle = circle_at({5, 6, -10}, 12);
    cycle->set_geometry(circle);
    set(*cycle, L"Param_Clearance_Height", 30.0);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value_of(*cycle, L"Param_Center_X1"), 5);
    EXPECT_EQ(value_of(*cycle, L"Param_Center_Y1"), 6);
    EXPECT_EQ(value_of(*cycle, L"Measuring_Height"), -10);
    // The clearance height moves along with the picked Z: 30 + (-10) = 20. SPIN and SCTDRILLS
    // leave theirs unchanged on a pick.
    EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), 20);
    EXPECT_EQ(value_of(*cycle, L"Param_Nominal_Diameter"), 12);

    set(*cycle, L"Param_Nominal_Diameter", 14.0);
    cycle->on_parameter_input(22, L"Param_Nominal_Diameter");
    EXPECT_EQ(circle->diameter_relative, 2);
    set(*cycle, L"Measuring_Height", -8.0);
    cycle->on_parameter_input(9, L"Measuring_Height");
    EXPECT_EQ(circle->center_z(), -8);
    set(*cycle, L"Param_Center_X1", 1.0);
    set(*cycle, L"Param_Center_Y1", 2.0);
    // X1 and Y1 are already typed, but input for a key this cycle lacks writes nothing back, so
    // the centre stays at 5.
    cycle->on_parameter_input(0, L"Param_X1");  // no such parameter here
    EXPECT_EQ(circle->center_x(), 5);
    // This call takes over the pending values at once: the centre gets the typed X and Y, and
    // keeps the Z of -8 entered before.
    cycle->on_parameters_updated();
    EXPECT_TRUE(circle->center.position() == vector_3d(1, 2, -8));
}

TEST_F(RoedersCircleOutput, ScdrillTextToolpathAndShift)
{
    for (const CycleCategory& category : {CycleCategory::datum(), CycleCategory::inspection()}) {
        // Each pass expects exactly three lines, so the writer must start afresh; otherwise the
        // lines of the previous pass would be read as well.
        SetUp();
        const auto cycle = built(Roeders::make_cycle_probe_sdrill, category);
        set(*cycle, L"Param_Center_X1", 10.0);
        set(*cycle, L"Param_Center_Y1", 20.0);
        set(*cycle, L"Measuring_Height", -5.0);
        set(*cycle, L"Param_Clearance_Height", 50.0);
        set(*cycle, L"Param_Nominal_Diameter", 20.0);
        // The rapid level is the clearance height plus the probe radius, 50 + 3 = 53, while the
        // measuring point keeps its Z of -5. The nominal diameter does not appear in the text.
        EXPECT_EQ(output_of(*cycle), (std::vector<std::string>{"G0,X10.000,Y20.000,Z53.000",
                                                               "SCDRILL,-A=z,-S1=x10.000;y20.000;z-5.000;,// SCDRILL",
                                                               "G0,Z53.000"}));
        // The toolpath uses the same level of 53. The safety distance of 9.8 stays just below the
        // hole radius of 10.
        expect_toolpath(*cycle, [](toolpath& path) {
            return path.measure_circle({10, 20, -5}, 20, {0, 90, 180, 270}, 9.8, 53, true, false, true, false);
        });
        // The preparation changes the parameters themselves, so it comes after the text and
        // toolpath checks. Positions and heights take the offset, for example -5 + 3 = -2, but the
        // diameter is a size and stays at 20.
        cycle->tool_plane_offset = {1, 2, 3};
        EXPECT_TRUE(cycle->on_prepare_output());
        EXPECT_EQ(value_of(*cycle, L"Param_Center_X1"), 11);
        EXPECT_EQ(value_of(*cycle, L"Param_Center_Y1"), 22);
        EXPECT_EQ(value_of(*cycle, L"Measuring_Height"), -2);
        EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), 53);
        EXPECT_EQ(value_of(*cycle, L"Param_Nominal_Diameter"), 20);
    }
    // Defaults: the text is still written with r alone as the level.
    SetUp();
    // The corner radius is 0 here, yet the level comes out as 3.000, which is half the tool
    // diameter of 6.
    const auto defaults = built(Roeders::make_cycle_probe_sdrill, CycleCategory::datum(), 0.0);
    EXPECT_EQ(output_of(*defaults), (std::vector<std::string>{"G0,X0.000,Y0.000,Z3.000",
                                                              "SCDRILL,-A=z,-S1=x0.000;y0.000;z0.000;,// SCDRILL",
                                                              "G0,Z3.000"}));
    // Text and toolpath are independent: the same cycle that has just written its lines refuses to
    // build moves, because its nominal diameter is still 0.
    expect_refused(*defaults);
}

TEST(RoedersScdrillCycle, ARefusedDrillMakesTheToolpathFail)
{
    // The builder refuses a nominal diameter of 0: the cycle reports it.
    const auto cycle = built(Roeders::make_cycle_probe_sdrill, CycleCategory::datum());
    set(*cycle, L"Param_Clearance_Height", 50.0);
    // The clearance height of 50 lies well above the measuring height, which leaves the diameter
    // of 0 as the cause of the refusal.
    expect_refused(*cycle);
    // No feedrate: refused as well.
    set(*cycle, L"Param_Nominal_Diameter", 20.0);
    // The parameters are good by now, so the path makes the difference: a bare one with a single
    // default section in place of reference_path(). The section must exist because moves go into
    // the last one.
    toolpath path;
    path.sections.emplace_back();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
}

// Checks the parameter and result lists first, then the link to the circle. Unlike SCDRILL, this
// cycle has measurement results and shows the tool list and validation.
TEST(RoedersSpinCycle, ParametersResultsAndTheCircle)
{
    const auto cycle = built(Roeders::make_cycle_probe_spin, CycleCategory::inspection());
    EXPECT_EQ(parameter_list(*cycle),
              (std::vector<std::pair<int, std::wstring>>{{0, L"Param_X1"}, {1, L"Param_Y1"}, {2, L"Param_Z1"},
                                                         {14, L"Param_Additional_Depth"},
                                                         {22, L"Param_Nominal_Diameter"},
                                                         {10, L"Param_SetUp_Clearance"},
                                                         {13, L"Param_Clearance_Height"}}));
    // result_list() also checks that each result is optional and switched off, so this comparison
    // covers more than ids, keys and labels.
    EXPECT_EQ(result_list(*cycle),
              (std::vector<std::tuple<int, std::wstring, std::wstring>>{
                  {5, L"diameter_setpoint", L"Setpoint: Diameter"},
                  {10, L"x_axis_actual", L"Actual: Center X-Axis"},
                  {11, L"y_axis_actual", L"Actual: Center Y-Axis"},
                  {12, L"diameter_actual", L"Actual: Diameter"},
                  {17, L"x_axis_deviation", L"Deviation: Center X-Axis"},
                  {18, L"y_axis_deviation", L"Deviation: Center Y-Axis"},
                  {19, L"diameter_deviation", L"Deviation: Diameter"},
                  {30, L"within_tolerance", L"Measurement results are within tolerance"},
                  {31, L"rework_required", L"Rework is required"},
                  {32, L"scrap", L"Scrap"}}));
    EXPECT_TRUE(cycle->tool_list_shown && cycle->validation_shown);
    EXPECT_FALSE(cycle->results_shown);
    // The category has no influence on the results: datum gives the same list as inspection.
    EXPECT_EQ(result_list(*built(Roeders::make_cycle_probe_spin, CycleCategory::datum())), result_list(*cycle));

    // The pick leaves the clearance height: 0 now lies above Z1 and the toolpath is built.
    expect_refused(*cycle);
    const auto circle = circle_at({5, 6, -10}, 30);
    cycle->set_geometry(circle);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value_of(*cycle, L"Param_X1"), 5);
    EXPECT_EQ(value_of(*cycle, L"Param_Z1"), -10);
    EXPECT_EQ(value_of(*cycle, L"Param_Nominal_Diameter"), 30);
    EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), 0);
    // The level is the clearance height of 0 plus the probe radius of 3. The touch points lie at
    // the picked Z of -10, since the additional depth was not set.
    expect_toolpath(*cycle, [](toolpath& path) {
        return path.measure_circle({5, 6, -10}, 30, {0, 90, 180, 270}, 3, 3, false, true, true, false);
    });

    set(*cycle, L"Param_Nominal_Diameter", 31.0);
    // The typed 31 against the picked 30 leaves a relative diameter of 1; the actual diameter is
    // not overwritten.
    cycle->on_parameter_input(22, L"Param_Nominal_Diameter");
    EXPECT_EQ(circle->diameter_relative, 1);
    set(*cycle, L"Param_Y1", 7.0);
    cycle->on_parameter_input(1, L"Param_Y1");
    EXPECT_EQ(circle->center_y(), 7);
    set(*cycle, L"Param_Z1", -9.0);
    // Z1 was typed without an input call of its own, so it reaches the circle only through this
    // general update.
    cycle->on_parameters_updated();
    EXPECT_EQ(circle->center_z(), -9);
}

TEST_F(RoedersCircleOutput, SpinTextRefusalAndShift)
{
    const auto cycle = built(Roeders::make_cycle_probe_spin, CycleCategory::datum());
    set_all(*cycle, {{L"Param_X1", 10}, {L"Param_Y1", 20}, {L"Param_Z1", -5}, {L"Param_Additional_Depth", 2},
                     {L"Param_Nominal_Diameter", 30}, {L"Param_Clearance_Height", 50}});
    // The additional depth is written as its own argument, -D=2.000, and is not added to the Z of
    // -5. Diameter and set-up clearance are not part of the text.
    EXPECT_EQ(output_of(*cycle), (std::vector<std::string>{"G0,X10.000,Y20.000,Z53.000",
                                                           "SPIN,-D=2.000,-S1=-x=10.000;-y=20.000;-z=-5.000;,// Probe SPIN",
                                                           "G0,Z53.000"}));
    // A nominal diameter of 0: the builder refuses, the text is unchanged.
    set(*cycle, L"Param_Nominal_Diameter", 0.0);
    expect_refused(*cycle);
    SetUp();
    // Index 1 is the cycle call; the lines before and after it are the G0 moves.
    EXPECT_EQ(output_of(*cycle)[1], "SPIN,-D=2.000,-S1=-x=10.000;-y=20.000;-z=-5.000;,// Probe SPIN");

    // The depth is a length relative to Z1, so it stays at 2 while Z1 and the clearance height
    // both move by 3.
    cycle->tool_plane_offset = {1, 2, 3};
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(value_of(*cycle, L"Param_X1"), 11);
    EXPECT_EQ(value_of(*cycle, L"Param_Z1"), -2);
    EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), 53);
    EXPECT_EQ(value_of(*cycle, L"Param_Additional_Depth"), 2);
}

// Two holes 50 apart in X at the same Y and depth. The target angle is left at its default of 0,
// on which the expected text of the tests relies.
std::shared_ptr<Roeders::Cycle_PROBE_SCTDRILLS> two_holes(const CycleCategory& category = CycleCategory::alignment())
{
    auto cycle = built(Roeders::make_cycle_probe_sctdrills, category);
    set_all(*cycle, {{L"Param_X1", 10}, {L"Param_Y1", 20}, {L"Param_Z1", -5}, {L"Param_X2", 60}, {L"Param_Y2", 20},
                     {L"Param_Z2", -5}, {L"Param_Clearance_Height", 50}});
    return cycle;
}

TEST_F(RoedersCircleOutput, SctdrillsTextWithZerosAndTheAngleInCoordinateFormat)
{
    const auto cycle = two_holes();
    EXPECT_EQ(parameter_list(*cycle),
              (std::vector<std::pair<int, std::wstring>>{{0, L"Param_X1"}, {1, L"Param_Y1"}, {2, L"Param_Z1"},
                                                         {3, L"Param_X2"}, {4, L"Param_Y2"}, {5, L"Param_Z2"},
                                                         {12, L"Target_Angle"}, {13, L"Param_Clearance_Height"}}));
    EXPECT_TRUE(cycle->measurement_results.empty());
    // The second and third literals have no comma between them and join into one string, so the
    // vector holds three lines.
    const std::vector<std::string> expected = {
        "G0,X10.000,Y20.000,Z53.000",
        "SCTDRILLS,-TX=0.000;,-TY=0.000;,-Ang=0.000;,-S1=-x=10.000;-y=20.000;-z=-5.000;,"
        "-S2=-x=60.000;-y=20.000;-z=-5.000;,// Probe Two Holos",
        "G0,Z53.000"};
    EXPECT_EQ(output_of(*cycle), expected);
    SetUp();
    set(*cycle, L"Target_Angle", 12.5);
    // This is a fresh cycle with an angle of 0, so the 12.5 just set on the other one must not
    // show, and inspection must give the same text as alignment.
    EXPECT_EQ(output_of(*two_holes(CycleCategory::inspection())), expected);
    SetUp();
    // The angle is written with three decimals like a coordinate, 12.500, where the format for
    // reals would give 12.50. TX and TY stay at zero.
    EXPECT_EQ(output_of(*cycle)[1],
              "SCTDRILLS,-TX=0.000;,-TY=0.000;,-Ang=12.500;,-S1=-x=10.000;-y=20.000;-z=-5.000;,"
              "-S2=-x=60.000;-y=20.000;-z=-5.000;,// Probe Two Holos");

    cycle->tool_plane_offset = {1, 2, 3};
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(value_of(*cycle, L"Param_X2"), 61);
    EXPECT_EQ(value_of(*cycle, L"Param_Y1"), 22);
    EXPECT_EQ(value_of(*cycle, L"Param_Z2"), -2);
    EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), 53);
    // An angle does not change when the plane is shifted, so only the two points and the clearance
    // height take the offset.
    EXPECT_EQ(value_of(*cycle, L"Target_Angle"), 12.5);
}

// Covers where the hole diameters come from, when the cycle refuses, and which circle of the pair
// each parameter writes to.
TEST(RoedersSctdrillsCycle, ToolpathsOfBothHoles)
{
    // Without a circle pair both holes are 4 r wide: 12 with a safety distance of 5.988.
    const auto cycle = two_holes();
    set(*cycle, L"Param_Z2", 80.0);  // above the clearance height: not compared
    // Level 50 is the plain clearance height, without the probe radius that the G0 lines add. The
    // safety distance is 0.499 of the diameter: 12 * 0.499 = 5.988. The && mirrors the order of
    // the cycle, where the second hole follows only after the first has succeeded.
    expect_toolpath(*cycle, [](toolpath& path) {
        return path.measure_circle({10, 20, -5}, 12, {0, 180, 90, 270}, 5.988, 50, true, false, true, false) &&
               path.measure_circle({60, 20, 80}, 12, {0, 180, 90, 270}, 5.988, 50, true, false, true, false);
    });
    // With a pair: each hole its own diameter.
    auto pair = std::make_shared<probing::geometry::circle_pair>();
    pair->circle_1.center.actual = {1, 2, -3};
    pair->circle_1.diameter_actual = 8;
    pair->circle_2.center.actual = {40, 5, -4};
    pair->circle_2.diameter_actual = 12;
    cycle->set_geometry(pair);
    set(*cycle, L"Target_Angle", 7.0);
    cycle->on_geometry_updated(true);
    // The pick replaces both points but not the typed angle of 7 or the clearance height of 50, as
    // neither comes from the pair.
    expect_values(*cycle, {{L"Param_X1", 1}, {L"Param_Y1", 2}, {L"Param_Z1", -3}, {L"Param_X2", 40},
                           {L"Param_Y2", 5}, {L"Param_Z2", -4}, {L"Target_Angle", 7},
                           {L"Param_Clearance_Height", 50}});
    // The first hole now gets 8 * 0.499 = 3.992 and the second keeps 5.988, so a mix-up of the two
    // diameters would show.
    expect_toolpath(*cycle, [](toolpath& path) {
        return path.measure_circle({1, 2, -3}, 8, {0, 180, 90, 270}, 3.992, 50, true, false, true, false) &&
               path.measure_circle({40, 5, -4}, 12, {0, 180, 90, 270}, 5.988, 50, true, false, true, false);
    });
    // A refusal of the first hole leaves the second without moves.
    pair->circle_1.diameter_actual = 0;
    // The cycle holds the same pair object and reads the diameters when it builds the path, so the
    // change to 0 counts without another geometry update.
    toolpath path = reference_path();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
    set(*cycle, L"Param_Clearance_Height", -3.0);
    expect_refused(*cycle);

    set(*cycle, L"Param_X2", 41.0);
    // Id 3 belongs to the second point and so must change circle_2, not circle_1.
    cycle->on_parameter_input(3, L"Param_X2");
    EXPECT_EQ(pair->circle_2.center_x(), 41);
    set(*cycle, L"Param_Z1", -6.0);
    cycle->on_parameters_updated();
    EXPECT_EQ(pair->circle_1.center_z(), -6);
    // The X of the first hole is still the picked 1, so the update has changed Z alone.
    EXPECT_EQ(pair->circle_1.center_x(), 1);
}

}  // namespace roeders_circle_cycles_test
