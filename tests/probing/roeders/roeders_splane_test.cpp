/*
 * Checks the Roeders plane probing cycle from three sides: the NC text it writes, the toolpath it
 * builds and the values it exchanges with a picked plane. Tests build a cycle through splane(),
 * set parameters by key, then run an output or update step and compare the outcome. One rule of
 * lengths runs through the numbers: a touch starts set-up clearance plus probe radius away from
 * its point, and travel runs at clearance height plus radius. With a radius of 3, clearances of 2
 * and 50 therefore show up as 5 and 53.
 */
#include "tests/probing/roeders/roeders_fixture.h"

#include "probing/geometry/plane_points.h"

namespace roeders_splane_test {

using namespace roeders_test;
using utility::variant;
using utility::vector_3d;

std::shared_ptr<Roeders::Cycle_PROBE_SPLANE> splane(const CycleCategory& category = CycleCategory::alignment())
{
    return built(Roeders::make_cycle_probe_splane, category);
}

// The cycle can be const because its parameters hang on shared pointers and only the values behind
// them change.
void set_points(const probing::probe_cycle& cycle, const std::array<vector_3d, 3>& points)
{
    const wchar_t* const keys[3][3] = {{L"Param_X1", L"Param_Y1", L"Param_Z1"},
                                       {L"Param_X2", L"Param_Y2", L"Param_Z2"},
                                       {L"Param_X3", L"Param_Y3", L"Param_Z3"}};
    for (int i = 0; i < 3; ++i)
        for (int axis = 0; axis < 3; ++axis)
            set(cycle, keys[i][axis], points[i][axis]);
}

// All three points lie at Z 0, so the nominal Z in the text is 0.000 and each start height is the
// bare distance of 5.
const std::array<vector_3d, 3> corners = {vector_3d{0, 0, 0}, vector_3d{100, 0, 0}, vector_3d{0, 100, 0}};

using RoedersSplane = RoedersOutput;

TEST(RoedersSplaneCycle, ParametersResultsAndSections)
{
    const auto cycle = splane();
    // The comparison includes the order, and the ids do not ascend: 16 and 17 come before 10 and
    // 13.
    EXPECT_EQ(parameter_list(*cycle),
              (std::vector<std::pair<int, std::wstring>>{
                  {0, L"Param_X1"}, {1, L"Param_Y1"}, {2, L"Param_Z1"}, {3, L"Param_X2"}, {4, L"Param_Y2"},
                  {5, L"Param_Z2"}, {6, L"Param_X3"}, {7, L"Param_Y3"}, {8, L"Param_Z3"},
                  {16, L"Param_Measuring_Axis_XYZ"}, {17, L"Param_Travel_Direction"}, {10, L"Param_SetUp_Clearance"},
                  {13, L"Param_Clearance_Height"}}));
    EXPECT_EQ(result_list(*cycle),
              (std::vector<std::tuple<int, std::wstring, std::wstring>>{
                  {22, L"projection_angle_a", L"Projection angle (A axis)"},
                  {23, L"projection_angle_b", L"Projection angle (B axis)"},
                  {24, L"spatial_angle_a", L"Spatial angle A"},
                  {25, L"spatial_angle_b", L"Spatial angle B"},
                  {26, L"spatial_angle_c", L"Spatial angle C"},
                  {27, L"meas_coordinate_1", L"1. Measured value in touch probe axis"},
                  {28, L"meas_coordinate_2", L"2. Measured value in touch probe axis"},
                  {29, L"meas_coordinate_3", L"3. Measured value in touch probe axis"}}));
    // The validation section without the result list.
    EXPECT_TRUE(cycle->validation_shown);
    EXPECT_FALSE(cycle->results_shown);
    EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
}

// The alias turns the shared fixture into a suite of its own. The plain TESTs use another suite
// name, since gtest rejects TEST and TEST_F in one suite.
TEST_F(RoedersSplane, TextForBothTraversesAndTheInspectionMarker)
{
    // On Z, traverse -1 starts above the points (0 + 2 + 3 = 5) and traverse 1 starts below them
    // (-5). The inspection case also expects the word -NZS before the comment.
    const struct {
        int direction;
        CycleCategory category;
        std::vector<std::string> lines;
    } cases[] = {
        {-1, CycleCategory::alignment(),
         {"G0,X0.000,Y0.000,Z53.000",
          "SPLANE,-A=-z,-Z=0.000,-S1=x0.000;y0.000;z5.000;,-S2=x100.000;y0.000;z5.000;,-S3=x0.000;y100.000;z5.000;,"
          "// Touch plane",
          "G0,Z53.000"}},
        {1, CycleCategory::inspection(),
         {"G0,X0.000,Y0.000,Z53.000",
          "SPLANE,-A=z,-Z=0.000,-S1=x0.000;y0.000;z-5.000;,-S2=x100.000;y0.000;z-5.000;,-S3=x0.000;y100.000;z-5.000;,"
          "-NZS,// Touch plane",
          "G0,Z53.000"}},
    };
    for (const auto& c : cases) {
        // gtest runs SetUp once per test, so the loop calls it again to start each case from the
        // fixture's initial state.
        SetUp();
        const auto cycle = splane(c.category);
        set_points(*cycle, corners);
        set(*cycle, L"Param_Travel_Direction", c.direction);
        set(*cycle, L"Param_SetUp_Clearance", 2.0);
        set(*cycle, L"Param_Clearance_Height", 50.0);
        EXPECT_EQ(output_of(*cycle), c.lines);
    }
    // X: the mean of the three x values, starts towards the traverse; no branch is written.
    SetUp();
    const auto wall = splane();
    // The nominal X is (10 + 20 + 30) / 3 = 20, while each start keeps its own point: 10 + 3 = 13,
    // then 23 and 33. Both clearances are left at 0, so only the radius of 3 is added.
    set_points(*wall, {vector_3d{10, 0, -1}, vector_3d{20, 5, -2}, vector_3d{30, 0, -3}});
    set(*wall, L"Param_Measuring_Axis_XYZ", 1);
    set(*wall, L"Param_Travel_Direction", 1);
    // An action is set on the first validation entry so that the last check of this test shows it
    // leaves no record starting with 800.
    wall->validation.entries[0].action = 1;
    EXPECT_EQ(output_of(*wall), (std::vector<std::string>{
                                    "G0,X13.000,Y0.000,Z3.000",
                                    "SPLANE,-A=x,-X=20.000,-S1=x13.000;y0.000;z-1.000;,-S2=x23.000;y5.000;z-2.000;,"
                                    "-S3=x33.000;y0.000;z-3.000;,// Touch plane",
                                    "G0,Z3.000"}));
    EXPECT_TRUE(records_starting("800").empty());
}

TEST(RoedersSplaneCycle, TheToolpathStartsWhereTheTextStarts)
{
    const struct {
        int axis;
        int direction;
        // Direction of the touch. For X and Y it runs against the sign of the traverse, for Z
        // along with it, which matches the side on which the text places the starts.
        vector_3d unit;
    } cases[] = {{1, 1, {-1, 0, 0}}, {1, -1, {1, 0, 0}}, {2, 1, {0, -1, 0}},
                 {2, -1, {0, 1, 0}}, {3, 1, {0, 0, 1}},  {3, -1, {0, 0, -1}}};
    for (const auto& c : cases) {
        const auto cycle = splane();
        set_points(*cycle, corners);
        set(*cycle, L"Param_Measuring_Axis_XYZ", c.axis);
        set(*cycle, L"Param_Travel_Direction", c.direction);
        set(*cycle, L"Param_SetUp_Clearance", 2.0);
        set(*cycle, L"Param_Clearance_Height", 50.0);
        expect_toolpath(*cycle, [&](toolpath& path) {
            for (const vector_3d& point : corners) {
                // Each touch gets its own copy, so nothing done to one direction can reach the
                // next.
                vector_3d direction = c.unit;
                if (!path.measure_point(point, direction, 5, 53))
                    return false;
            }
            return true;
        });
    }
    // A clearance height equal to one Z refuses; the text is still written.
    const auto cycle = splane();
    // Only the second point reaches 20. With the radius added, 23 would clear it, so the refusal
    // shows that the bare clearance height is compared.
    set_points(*cycle, {vector_3d{0, 0, 0}, vector_3d{100, 0, 20}, vector_3d{0, 100, 0}});
    set(*cycle, L"Param_Clearance_Height", 20.0);
    expect_refused(*cycle);
}

TEST(RoedersSplaneCycle, ThePickKeepsTheClearanceAboveEveryPoint)
{
    const auto cycle = splane();
    auto plane = std::make_shared<probing::geometry::plane_points>();
    plane->point_1.actual = {0, 0, 10};
    plane->point_2.actual = {100, 0, 20};
    plane->point_3.actual = {0, 100, 30};
    cycle->set_geometry(plane);
    set(*cycle, L"Param_Clearance_Height", 50.0);
    cycle->on_geometry_updated(true);
    // 50 already lies above all three points, yet the highest Z of 30 is added to it. The second
    // update with the same points must not add it again.
    EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), 80);
    EXPECT_EQ(value_of(*cycle, L"Param_Z3"), 30);
    EXPECT_EQ(value_of(*cycle, L"Param_X2"), 100);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), 80);

    set(*cycle, L"Param_Y3", 90.0);
    // The plane is shared with the cycle, so a typed value can be read back from the test's own
    // pointer.
    cycle->on_parameter_input(7, L"Param_Y3");
    EXPECT_EQ(plane->point_3.y(), 90);
    set(*cycle, L"Param_X1", 5.0);
    cycle->on_parameter_input(0, L"Param_X1");
    EXPECT_EQ(plane->point_1.x(), 5);
    set(*cycle, L"Param_Z2", 25.0);
    // Here no key is named, and the changed Z2 still reaches the plane.
    cycle->on_parameters_updated();
    EXPECT_EQ(plane->point_2.z(), 25);

    // The offset is added per axis: X3 0 + 1, Y3 90 + 2, Z2 25 + 3. The clearance height is a Z
    // position too, so it goes from 80 to 83.
    cycle->tool_plane_offset = {1, 2, 3};
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(value_of(*cycle, L"Param_X3"), 1);
    EXPECT_EQ(value_of(*cycle, L"Param_Y3"), 92);
    EXPECT_EQ(value_of(*cycle, L"Param_Z2"), 28);
    EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), 83);
}

}  // namespace roeders_splane_test
