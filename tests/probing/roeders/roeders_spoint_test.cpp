/*
 * Checks the Roeders single point probing cycle: its parameter list, the NC text down to single
 * writer records, the toolpath, and the exchange of values with a picked point. Tests make a cycle
 * with spoint(), mostly fill it with values(), and then compare what output, toolpath or update
 * calls produce. The usual input is point 10, 20, -5 with clearances 2 and 50 and a probe radius
 * of 3, which gives a start distance of 5 and a travel height of 53. Text and toolpath are judged
 * separately, because text is written even where the toolpath is refused.
 */
#include "tests/probing/roeders/roeders_fixture.h"

#include "probing/geometry/point.h"

namespace roeders_spoint_test {

using namespace roeders_test;
using utility::variant;
using utility::vector_3d;

// Passing a radius of 0 serves the tests in which the radius must come from the tool diameter, or
// in which there is none at all.
std::shared_ptr<Roeders::Cycle_PROBE_SPOINT> spoint(const CycleCategory& category = CycleCategory::alignment(),
                                                    double radius = 3.0)
{
    return built(Roeders::make_cycle_probe_spoint, category, radius);
}

// Sets the seven values that place the touch. The rotary targets TA, TB and TC and their enabled
// flags stay as the cycle was made, so a test that needs them sets them afterwards.
void values(const probing::probe_cycle& cycle, int axis, int direction, double x, double y, double z, double setup,
            double clearance)
{
    set(cycle, L"Param_Measuring_Axis_XYZ", axis);
    set(cycle, L"Param_Travel_Direction", direction);
    set(cycle, L"Param_X1", x);
    set(cycle, L"Param_Y1", y);
    set(cycle, L"Param_Z1", z);
    set(cycle, L"Param_SetUp_Clearance", setup);
    set(cycle, L"Param_Clearance_Height", clearance);
}

using RoedersSpoint = RoedersOutput;

TEST(RoedersSpointCycle, ParametersFlagsAndMembers)
{
    const auto cycle = spoint();
    EXPECT_EQ(parameter_list(*cycle),
              (std::vector<std::pair<int, std::wstring>>{{0, L"Param_X1"}, {1, L"Param_Y1"}, {2, L"Param_Z1"},
                                                         {16, L"Param_Measuring_Axis_XYZ"},
                                                         {17, L"Param_Travel_Direction"},
                                                         {10, L"Param_SetUp_Clearance"},
                                                         {13, L"Param_Clearance_Height"}, {45, L"Param_TA"},
                                                         {46, L"Param_TB"}, {47, L"Param_TC"}}));
    for (const auto& p : cycle->parameters)
        EXPECT_EQ(p->help_image, L"");
    EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
    // One check covers three flags: it fails as soon as a single one of them is on.
    EXPECT_FALSE(cycle->results_shown || cycle->tool_list_shown || cycle->validation_shown);
    EXPECT_TRUE(cycle->measurement_results.empty());
    const std::vector<std::shared_ptr<probing::cycle::parameter>> members = {
        cycle->x1, cycle->y1, cycle->z1, cycle->measuring_axis, cycle->travel_direction, cycle->setup_clearance,
        cycle->clearance_height, cycle->ta, cycle->tb, cycle->tc};
    // Shared pointers compare by address, so this proves that the named members are the very
    // objects in the list, in the same order. A change through cycle->ta is therefore a change to
    // the listed parameter.
    EXPECT_EQ(members, cycle->parameters);
}

TEST_F(RoedersSpoint, TheWorkedExampleAndTheAxesAndDirections)
{
    // The nominal word keeps the raw coordinate and only the start moves, by 5 towards the sign of
    // the traverse. For X that is 10 + 5 = 15 or 10 - 5 = 5, for Z -5 + 5 = 0 or -5 - 5 = -10. The
    // first G0 goes to the X and Y of the start, so on the Z axis it stands directly over the
    // point.
    const struct {
        int axis;
        int direction;
        const CycleCategory category;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 1, CycleCategory::alignment(),
         {"G0,X15.000,Y20.000,Z53.000", "SPOINT,-A=x,-X=10.000,-S1=x15.000;y20.000;z-5.000;,// Touch point", "G0,Z53.000"}},
        {1, -1, CycleCategory::datum(),
         {"G0,X5.000,Y20.000,Z53.000", "SPOINT,-A=-x,-X=10.000,-S1=x5.000;y20.000;z-5.000;,// Touch point", "G0,Z53.000"}},
        {2, 1, CycleCategory::alignment(),
         {"G0,X10.000,Y25.000,Z53.000", "SPOINT,-A=y,-Y=20.000,-S1=x10.000;y25.000;z-5.000;,// Touch point",
          "G0,Z53.000"}},
        {2, -1, CycleCategory::alignment(),
         {"G0,X10.000,Y15.000,Z53.000", "SPOINT,-A=-y,-Y=20.000,-S1=x10.000;y15.000;z-5.000;,// Touch point",
          "G0,Z53.000"}},
        {3, 1, CycleCategory::inspection(),
         {"G0,X10.000,Y20.000,Z53.000",
          "SPOINT,-A=z,-Z=-5.000,-S1=x10.000;y20.000;z0.000;,-NZS,// Touch point", "G0,Z53.000"}},
        {3, -1, CycleCategory::inspection(),
         {"G0,X10.000,Y20.000,Z53.000",
          "SPOINT,-A=-z,-Z=-5.000,-S1=x10.000;y20.000;z-10.000;,-NZS,// Touch point", "G0,Z53.000"}},
    };
    for (const auto& c : cases) {
        // Names axis and direction in a failure message, as all six cases share one comparison.
        SCOPED_TRACE(std::to_string(c.axis) + " " + std::to_string(c.direction));
        SetUp();
        const auto cycle = spoint(c.category);
        values(*cycle, c.axis, c.direction, 10, 20, -5, 2, 50);
        EXPECT_EQ(output_of(*cycle), c.lines);
    }
}

TEST_F(RoedersSpoint, TheCommandLineRecordForRecord)
{
    const auto cycle = spoint();
    values(*cycle, 1, 1, 10, 20, -5, 2, 50);
    // The output step is called directly because the raw writer records are wanted here, not the
    // joined lines.
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer_, true, true));
    // An argument's pieces after the first each after no blank (9203): "-", then its words and ";".
    const std::string joined = "9203 output_no_space|";
    // The first argument -A=x is one record, while -X=10.000 is split into "-", a no-blank record
    // and "X=10.000". In -S1 each coordinate and each semicolon is a piece of its own. A sequence
    // number is requested for the SPOINT line only, not for the two G0 lines.
    const std::vector<std::string> expected = {
        "9207 output_string|G0",      "9207 output_string|X15.000", "9207 output_string|Y20.000",
        "9207 output_string|Z53.000", "9204 output_end_line|",      "9200 output_sequence_number|",
        "9207 output_string|SPOINT",  "9207 output_string|-A=x",    "9207 output_string|-",
        joined,                       "9207 output_string|X=10.000", "9207 output_string|-",
        joined,                       "9207 output_string|S1=x15.000", joined,
        "9207 output_string|;",       joined,                       "9207 output_string|y20.000",
        joined,                       "9207 output_string|;",       joined,
        "9207 output_string|z-5.000", joined,                       "9207 output_string|;",
        "9207 output_string|// Touch point", "9204 output_end_line|", "9207 output_string|G0",
        "9207 output_string|Z53.000", "9204 output_end_line|"};
    EXPECT_EQ(records(), expected);
}

TEST_F(RoedersSpoint, DefaultsRotaryTargetsAndOddValues)
{
    // Defaults: axis Z, traverse Negative, zeros; a probe of radius 0 and diameter 6 gives r = 3.
    const auto defaults = spoint(CycleCategory::alignment(), 0.0);
    // With both clearances at 0 only the radius is left: travel at 0 + 3 and a start at 0 - 3.
    EXPECT_EQ(output_of(*defaults), (std::vector<std::string>{"G0,X0.000,Y0.000,Z3.000",
                                                              "SPOINT,-A=-z,-Z=0.000,-S1=x0.000;y0.000;z-3.000;,// Touch point",
                                                              "G0,Z3.000"}));
    // The text above was written, but the toolpath is refused, since the clearance height of 0
    // does not lie above Z1, which is 0 as well.
    expect_refused(*defaults);

    // TA enabled: a second "-A=" word after the nominal coordinate; TB and TC stay out.
    SetUp();
    const auto rotary = spoint();
    values(*rotary, 1, 1, 10, 20, -5, 2, 50);
    set(*rotary, L"Param_TA", 30.0);
    set(*rotary, L"Param_TB", 45.0);
    rotary->ta->enabled = true;
    // Index 1 is the SPOINT line between the two G0 lines. TB already holds 45 but is not enabled,
    // so the flag and not the value decides whether a word appears.
    EXPECT_EQ(output_of(*rotary)[1], "SPOINT,-A=x,-X=10.000,-A=30.000,-S1=x15.000;y20.000;z-5.000;,// Touch point");
    SetUp();
    rotary->tb->enabled = true;
    rotary->tc->enabled = true;
    // TC was never given a value, so enabling it writes its 0.
    EXPECT_EQ(output_of(*rotary)[1],
              "SPOINT,-A=x,-X=10.000,-A=30.000,-B=45.000,-C=0.000,-S1=x15.000;y20.000;z-5.000;,// Touch point");

    // An axis value outside 1 to 3 acts as X; a direction other than 1 as negative.
    SetUp();
    const auto odd = spoint();
    values(*odd, 1, -1, 10, 20, -5, 2, 50);
    // These two values replace the valid 1 and -1 set just before, and the expected text is still
    // the one for X in the negative direction.
    odd->measuring_axis->value = variant(7);
    odd->travel_direction->value = variant(0);
    EXPECT_EQ(output_of(*odd)[1], "SPOINT,-A=-x,-X=10.000,-S1=x5.000;y20.000;z-5.000;,// Touch point");
    // The toolpath must apply the same fallback as the text, or the two would describe different
    // touches.
    expect_toolpath(*odd, [](toolpath& path) {
        vector_3d direction{-1, 0, 0};
        return path.measure_point({10, 20, -5}, direction, 5, 53);
    });
}

TEST(RoedersSpointCycle, TheToolpathTouchesAlongTheAxisTowardsTheTraverse)
{
    // The first element names the tuple type, and the plain brace lists after it convert to that
    // type.
    for (const auto& [axis, direction, unit] :
         {std::tuple{1, 1, vector_3d{1, 0, 0}}, {2, -1, vector_3d{0, -1, 0}}, {3, -1, vector_3d{0, 0, -1}}}) {
        const auto cycle = spoint();
        values(*cycle, axis, direction, 10, 20, -5, 2, 50);
        // The init-capture copies the structured binding, which cannot be captured by plain name
        // before C++20. The copy is const inside the lambda, hence the local d.
        expect_toolpath(*cycle, [along = unit](toolpath& path) {
            vector_3d d = along;
            return path.measure_point({10, 20, -5}, d, 5, 53);
        });
    }
    // The clearance height itself, without r, must lie above Z1.
    const auto low = spoint();
    // With the radius added the height would be -5 + 3 = -2 and clear the point, so this case
    // tells the two comparisons apart.
    values(*low, 3, -1, 10, 20, -5, 2, -5);
    expect_refused(*low);
    // A builder refusal: no set-up clearance and no probe radius.
    const auto no_distance = spoint(CycleCategory::alignment(), 0.0);
    // With radius and diameter both 0 and no set-up clearance the start distance is 0. The
    // clearance height of 50 lies well above Z1, so it cannot be the cause of the refusal.
    no_distance->operation_tool.diameter = 0.0;
    values(*no_distance, 3, -1, 10, 20, -5, 0, 50);
    expect_refused(*no_distance);
}

TEST(RoedersSpointCycle, ThePointAndTheParametersFollowEachOther)
{
    const auto cycle = spoint();
    auto point = std::make_shared<probing::geometry::point>();
    point->actual = {1, 2, 3};
    point->relative = {0.5, 0, 0};
    cycle->set_geometry(point);
    cycle->on_geometry_updated(true);
    // A picked position is actual plus relative: 1 + 0.5 = 1.5.
    EXPECT_EQ(value_of(*cycle, L"Param_X1"), 1.5);
    EXPECT_EQ(value_of(*cycle, L"Param_Y1"), 2);
    EXPECT_EQ(value_of(*cycle, L"Param_Z1"), 3);
    // Taking over the pick keeps the replaced value as the previous one.
    EXPECT_EQ(cycle->x1->previous_value, variant(0.0));

    set(*cycle, L"Param_Y1", 7.0);
    cycle->on_parameter_input(1, L"Param_Y1");
    EXPECT_EQ(point->y(), 7);
    // The typed 7 leaves the actual 2 alone and puts the difference of 5 into relative.
    EXPECT_EQ(point->relative.y(), 5);
    set(*cycle, L"Param_X1", 4.0);
    set(*cycle, L"Param_Z1", -1.0);
    // The clearance height is no coordinate of the point, so this input must not carry over X1,
    // which already holds 4 while the point stays at 1.5.
    cycle->on_parameter_input(13, L"Param_Clearance_Height");
    EXPECT_EQ(point->x(), 1.5);
    cycle->on_parameters_updated();
    EXPECT_TRUE(point->position() == vector_3d(4, 7, -1));

    // A value outside the limits is dropped.
    point->actual = {200000, 2, 3};
    point->relative = {};
    cycle->on_geometry_updated(false);
    EXPECT_EQ(value_of(*cycle, L"Param_X1"), 4);
}

TEST(RoedersSpointCycle, TheOriginShiftMovesThePointAndTheClearanceHeight)
{
    const auto cycle = spoint();
    values(*cycle, 3, -1, 10, 20, -5, 2, 50);
    // A run with no offset set comes first and must leave the values alone.
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(value_of(*cycle, L"Param_X1"), 10);
    cycle->tool_plane_offset = {1, 2, 3};
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(value_of(*cycle, L"Param_X1"), 11);
    EXPECT_EQ(value_of(*cycle, L"Param_Y1"), 22);
    EXPECT_EQ(value_of(*cycle, L"Param_Z1"), -2);
    EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), 53);
    // The set-up clearance is a distance and not a position, so the shift does not touch it,
    // whereas the clearance height moves by the Z share of 3.
    EXPECT_EQ(value_of(*cycle, L"Param_SetUp_Clearance"), 2);
    // The shift is written into the parameters themselves, and the value from before it stays
    // available as the previous one.
    EXPECT_EQ(cycle->x1->previous_value, variant(10.0));
}

}  // namespace roeders_spoint_test
