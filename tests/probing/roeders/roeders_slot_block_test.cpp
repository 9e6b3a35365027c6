// SCINSIDE on a picked slot and SRAWBLOCK on a picked rectangle.
#include "tests/probing/roeders/roeders_fixture.h"

#include "probing/geometry/rectangle.h"
#include "probing/geometry/ridge.h"

namespace roeders_slot_block_test {

using namespace roeders_test;
using utility::variant;
using utility::vector_3d;

// A slot of width 8 between two side lines along Y (or along X), at height -5.
std::shared_ptr<probing::geometry::ridge> slot(bool along_y, double centre_x = 0)
{
    // The sides lie 4 to either side of the centre, which gives the width of 8, and they run from
    // 0 to 50, so the middle of the length is at 25. centre_x moves only the slot along Y; the one
    // along X stays centred on Y0.
    probing::geometry::line first, second;
    if (along_y) {
        first.point_1.actual = {centre_x - 4, 0, -5};
        first.point_2.actual = {centre_x - 4, 50, -5};
        second.point_1.actual = {centre_x + 4, 0, -5};
        second.point_2.actual = {centre_x + 4, 50, -5};
    } else {
        first.point_1.actual = {0, -4, -5};
        first.point_2.actual = {50, -4, -5};
        second.point_1.actual = {0, 4, -5};
        second.point_2.actual = {50, 4, -5};
    }
    return std::make_shared<probing::geometry::ridge>(first, second, false);
}

std::shared_ptr<Roeders::Cycle_PROBE_SCINSIDE> scinside(const CycleCategory& category = CycleCategory::datum())
{
    return built(Roeders::make_cycle_probe_scinside, category);
}

// Places the centre at (10, 20, -5) with a width of 8, so the walls are at X6 and X14 or at Y16
// and Y24, depending on the axis. The expected texts and toolpath calls below are worked out from
// these numbers.
void slot_values(const probing::probe_cycle& cycle, int axis, int direction)
{
    set_all(cycle, {{L"Param_X1", 10}, {L"Param_Y1", 20}, {L"Param_Z1", -5}, {L"Param_Slot_Width", 8},
                     {L"Param_SetUp_Clearance", 2}, {L"Param_Clearance_Height", 50}});
    set(cycle, L"Param_Measuring_Axis_XY", axis);
    set(cycle, L"Param_Travel_Direction", direction);
}

using RoedersSlotOutput = RoedersOutput;

TEST(RoedersScinsideCycle, ParametersAndThePickedSlot)
{
    const auto cycle = scinside();
    EXPECT_EQ(parameter_list(*cycle),
              (std::vector<std::pair<int, std::wstring>>{{0, L"Param_X1"}, {1, L"Param_Y1"}, {2, L"Param_Z1"},
                                                         {32, L"Param_Slot_Width"}, {10, L"Param_SetUp_Clearance"},
                                                         {13, L"Param_Clearance_Height"},
                                                         {15, L"Param_Measuring_Axis_XY"},
                                                         {17, L"Param_Travel_Direction"}}));
    EXPECT_TRUE(cycle->uses_plane && cycle->output_after_coordinates);
    EXPECT_FALSE(cycle->tool_list_shown || cycle->results_shown || cycle->validation_shown);

    // Along Y: measured along X; the clearance height keeps its distance above Z1.
    const auto along_y = slot(true);
    cycle->set_geometry(along_y);
    set(*cycle, L"Param_Clearance_Height", 30.0);
    cycle->on_geometry_updated(true);
    EXPECT_EQ(value_of(*cycle, L"Param_X1"), 0);
    EXPECT_EQ(value_of(*cycle, L"Param_Y1"), 25);
    EXPECT_EQ(value_of(*cycle, L"Param_Z1"), -5);
    // Z1 went from 0 to -5 with the pick, and the clearance height followed by the same step, from
    // 30 to 25.
    EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), 25);
    EXPECT_EQ(value_of(*cycle, L"Param_Slot_Width"), 8);
    EXPECT_EQ(cycle->measuring_axis->value, variant(1));
    // A regeneration keeps the axis; a pick along X gives Y.
    const auto along_x = slot(false);
    cycle->set_geometry(along_x);
    // The slot now runs along X, but without a new pick the axis remains 1. Only the call with
    // true below changes it to 2.
    cycle->on_geometry_updated(false);
    EXPECT_EQ(cycle->measuring_axis->value, variant(1));
    cycle->on_geometry_updated(true);
    EXPECT_EQ(cycle->measuring_axis->value, variant(2));

    // Editing X1 moves the centre line and recomputes the width; the slot width waits for the update.
    cycle->set_geometry(along_y);
    // Reloads the parameters from the first slot, so that the edits below start from X1 = 0 and a
    // width of 8.
    cycle->on_geometry_updated(false);
    set(*cycle, L"Param_Slot_Width", 10.0);
    cycle->on_parameter_input(32, L"Param_Slot_Width");
    // A typed width is kept as a difference to the actual one: 10 - 8 = 2.
    EXPECT_EQ(along_y->width_relative, 2);
    set(*cycle, L"Param_X1", 2.0);
    cycle->on_parameter_input(0, L"Param_X1");
    EXPECT_EQ(along_y->center_x(), 2);
    // The centre moved to X2 while one side is at X-4. The distance of 6 counts on both sides of
    // the centre, giving 12.
    EXPECT_EQ(along_y->width_actual, 12);
    EXPECT_EQ(value_of(*cycle, L"Param_Slot_Width"), 10);
    cycle->on_parameters_updated();
    // Now the typed width is compared with the recomputed one: 10 - 12 = -2. Before this call the
    // parameter still held 10, as the check above shows.
    EXPECT_EQ(along_y->width_relative, -2);
    set(*cycle, L"Param_Z1", -7.0);
    cycle->on_parameter_input(2, L"Param_Z1");
    EXPECT_EQ(along_y->center_z(), -7);
}

TEST_F(RoedersSlotOutput, ScinsideTextOfBothAxesAndDirections)
{
    // The nominal word is the centre plus direction times half the width, and the start in -S1 is
    // the centre minus the same. For axis 1 and direction 1 that is 10 + 4 = 14 and 10 - 4 = 6;
    // direction -1 swaps the two. The set-up clearance of 2 does not appear in the text.
    const struct {
        int axis;
        int direction;
        const char* command;
    } cases[] = {
        {1, 1, "SCINSIDE,-A=x,-X=14.000,-S1=x=6.000;y=20.000;z=-5.000;,// Probe slot"},
        {1, -1, "SCINSIDE,-A=-x,-X=6.000,-S1=x=14.000;y=20.000;z=-5.000;,// Probe slot"},
        {2, 1, "SCINSIDE,-A=y,-Y=24.000,-S1=x=10.000;y=16.000;z=-5.000;,// Probe slot"},
        // Along Y the list carries X1, as the positioning line does.
        {2, -1, "SCINSIDE,-A=-y,-Y=16.000,-S1=x=10.000;y=24.000;z=-5.000;,// Probe slot"},
    };
    // Both categories must give the same text, unlike the line cycle, where inspection adds a
    // word.
    for (const CycleCategory& category : {CycleCategory::datum(), CycleCategory::inspection()}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.command);
            SetUp();
            const auto cycle = scinside(category);
            slot_values(*cycle, c.axis, c.direction);
            EXPECT_EQ(output_of(*cycle),
                      (std::vector<std::string>{"G0,X10.000,Y20.000,Z53.000", c.command, "G0,Z53.000"}));
        }
    }
    SetUp();
    const auto defaults = scinside();
    // Z3.000 below is the clearance height 0 plus 3, so the radius that is added does not come
    // from corner_radius.
    defaults->operation_tool.corner_radius = 0.0;
    EXPECT_EQ(output_of(*defaults),
              (std::vector<std::string>{"G0,X0.000,Y0.000,Z3.000",
                                        "SCINSIDE,-A=-x,-X=0.000,-S1=x=0.000;y=0.000;z=0.000;,// Probe slot",
                                        "G0,Z3.000"}));
    // The text is written with a width of 0 and a clearance height level with Z1, but the toolpath
    // is refused. Output and toolpath are judged separately.
    expect_refused(*defaults);
    SetUp();
    const auto odd = scinside();
    slot_values(*odd, 1, 1);
    // These two values are not among the options, so they are assigned directly instead of through
    // set_value. Axis 3 falls back to X and direction 0 to the negative one, which gives the same
    // line as axis 1 with direction -1.
    odd->measuring_axis->value = variant(3);
    odd->travel_direction->value = variant(0);
    EXPECT_EQ(output_of(*odd)[1], "SCINSIDE,-A=-x,-X=6.000,-S1=x=14.000;y=20.000;z=-5.000;,// Probe slot");
}

TEST_F(RoedersSlotOutput, AlongYTheTouchListCarriesTheSlotsX)
{
    // A slot away from X0: the list names the X the positioning line goes to, not 0.
    const auto cycle = scinside(CycleCategory::inspection());
    // Only X1 differs from the shared values, so the Y words stay at 24 and 16. The 35 has to show
    // up in both the positioning line and the list.
    slot_values(*cycle, 2, 1);
    set(*cycle, L"Param_X1", 35.0);
    const std::vector<std::string> lines = output_of(*cycle);
    EXPECT_EQ(lines[0], "G0,X35.000,Y20.000,Z53.000");
    EXPECT_EQ(lines[1], "SCINSIDE,-A=y,-Y=24.000,-S1=x=35.000;y=16.000;z=-5.000;,// Probe slot");
}

TEST(RoedersScinsideCycle, ToolpathRefusalsAndShift)
{
    const auto cycle = scinside();
    slot_values(*cycle, 2, 1);
    // Axis 2 becomes an angle of 90 degrees, and 5 is the clearance 2 plus the radius 3. The
    // height is passed as the plain 50, whereas the text adds the radius and has 53.
    expect_toolpath(*cycle, [](toolpath& path) {
        return path.measure_ridge({10, 20, -5}, 90, 8, 0, 5, 50, true, false, true);
    });
    // Any axis other than 2 has to give angle 0, the same fallback to X that the text uses.
    cycle->measuring_axis->value = variant(3);
    expect_toolpath(*cycle, [](toolpath& path) {
        return path.measure_ridge({10, 20, -5}, 0, 8, 0, 5, 50, true, false, true);
    });
    set(*cycle, L"Param_Slot_Width", 0.0);
    // A slot without width is refused. The width goes back to 8 before the next refusal, so that
    // one depends on the clearance height alone.
    expect_refused(*cycle);
    set(*cycle, L"Param_Slot_Width", 8.0);
    set(*cycle, L"Param_Clearance_Height", -5.0);
    // The clearance height equals Z1 at -5, and level is not enough.
    expect_refused(*cycle);

    cycle->tool_plane_offset = {1, 2, 3};
    // Preparing the output succeeds even with the values refused just above. The centre and the
    // clearance height are shifted, so -5 becomes -2 for both, while the width is a size and stays
    // 8.
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(value_of(*cycle, L"Param_X1"), 11);
    EXPECT_EQ(value_of(*cycle, L"Param_Y1"), 22);
    EXPECT_EQ(value_of(*cycle, L"Param_Z1"), -2);
    EXPECT_EQ(value_of(*cycle, L"Param_Clearance_Height"), -2);
    EXPECT_EQ(value_of(*cycle, L"Param_Slot_Width"), 8);
}

std::shared_ptr<Roeders::Cycle_PROBE_SRAWBLOCK> srawblock(const CycleCategory& category = CycleCategory::datum())
{
    return built(Roeders::make_cycle_probe_srawblock, category);
}

TEST(RoedersSrawblockCycle, ParametersResultsAndThePickedRectangle)
{
    const auto cycle = srawblock();
    EXPECT_EQ(parameter_list(*cycle),
              (std::vector<std::pair<int, std::wstring>>{{0, L"Param_X1"}, {1, L"Param_Y1"}, {2, L"Param_Z1"},
                                                         {33, L"Param_Width"}, {34, L"Param_Height"},
                                                         {10, L"Param_SetUp_Clearance"},
                                                         {13, L"Param_Clearance_Height"},
                                                         {14, L"Param_Additional_Depth"}}));
    // The ids follow a pattern: each actual value is 7 above its setpoint and each deviation 14
    // above it, so the width has 6, 13 and 20. The last three entries are verdicts instead of
    // dimensions.
    const std::vector<std::tuple<int, std::wstring, std::wstring>> results = {
        {3, L"x_axis_setpoint", L"Setpoint: Center X-Axis"},
        {4, L"y_axis_setpoint", L"Setpoint: Center Y-Axis"},
        {6, L"width_setpoint", L"Setpoint: Width"},
        {7, L"height_setpoint", L"Setpoint: Height"},
        {10, L"x_axis_actual", L"Actual: Center X-Axis"},
        {11, L"y_axis_actual", L"Actual: Center Y-Axis"},
        {13, L"width_actual", L"Actual: Width"},
        {14, L"height_actual", L"Actual: Height"},
        {17, L"x_axis_deviation", L"Deviation: Center X-Axis"},
        {18, L"y_axis_deviation", L"Deviation: Center Y-Axis"},
        {20, L"width_deviation", L"Deviation: Width"},
        {21, L"height_deviation", L"Deviation: Height"},
        {30, L"within_tolerance", L"Measurement results are within tolerance"},
        {31, L"rework_required", L"Rework is required"},
        {32, L"scrap", L"Scrap"}};
    EXPECT_EQ(result_list(*cycle), results);
    // The results must not depend on the category, so the inspection cycle is held against the
    // same list.
    EXPECT_EQ(result_list(*srawblock(CycleCategory::inspection())), results);
    EXPECT_TRUE(cycle->tool_list_shown && cycle->validation_shown);
    EXPECT_FALSE(cycle->results_shown);

    auto rectangle = std::make_shared<probing::geometry::rectangle>();
    rectangle->center.actual = {5, 6, -10};
    rectangle->width_actual = 40;
    rectangle->height_actual = 30;
    cycle->set_geometry(rectangle);
    set(*cycle, L"Param_Clearance_Height", 25.0);
    // Z1 drops from 0 to -10, and the clearance height goes down with it from 25 to 15. Setting
    // the height before this call is what makes the step visible.
    cycle->on_geometry_updated(true);
    expect_values(*cycle, {{L"Param_X1", 5}, {L"Param_Y1", 6}, {L"Param_Z1", -10}, {L"Param_Clearance_Height", 15},
                           {L"Param_Width", 40}, {L"Param_Height", 30}});
    set(*cycle, L"Param_Width", 42.0);
    cycle->on_parameter_input(33, L"Param_Width");
    // The actual size stays as measured and the edit is stored as a difference: 42 - 40 = 2 here,
    // and 29 - 30 = -1 for the height below.
    EXPECT_EQ(rectangle->width_relative, 2);
    set(*cycle, L"Param_Height", 29.0);
    cycle->on_parameter_input(34, L"Param_Height");
    EXPECT_EQ(rectangle->height_relative, -1);
    set(*cycle, L"Param_X1", 7.0);
    cycle->on_parameter_input(0, L"Param_X1");
    EXPECT_EQ(rectangle->center.x(), 7);
    set(*cycle, L"Param_Z1", -8.0);
    set(*cycle, L"Param_Y1", 1.0);
    // Y1 and Z1 were changed without on_parameter_input, so this call has to bring them to the
    // rectangle. X stays at the 7 entered before.
    cycle->on_parameters_updated();
    EXPECT_TRUE(rectangle->center.position() == vector_3d(7, 1, -8));
}

TEST_F(RoedersSlotOutput, SrawblockTextToolpathAndShift)
{
    const auto cycle = srawblock(CycleCategory::inspection());
    set_all(*cycle, {{L"Param_X1", 10}, {L"Param_Y1", 20}, {L"Param_Z1", -5}, {L"Param_Width", 40},
                     {L"Param_Height", 30}, {L"Param_Additional_Depth", 2}, {L"Param_SetUp_Clearance", 2},
                     {L"Param_Clearance_Height", 50}});
    // The start in -S1 is the centre moved by half the width in X only: 10 + 40 / 2 = 30, with Y20
    // and Z-5 unchanged. The words -X, -Y and -Z stay 0 although the centre is elsewhere.
    EXPECT_EQ(output_of(*cycle),
              (std::vector<std::string>{"G0,X10.000,Y20.000,Z53.000",
                                        "SRAWBLOCK,-WX=40.000,-WY=30.000,-D=2.000,-X=0,-Y=0,-Z=0,"
                                        "-S1=-x=30.000;-y=20.000;-z=-5.000;,// Probe Raw Block",
                                        "G0,Z53.000"}));
    // The builder gets the clearance 2 plus the radius 3 as 5, but the clearance height without
    // the radius, so 50 here against 53 in the text.
    expect_toolpath(*cycle, [](toolpath& path) {
        return path.measure_rectangle_with_options({10, 20, -5}, 2, 1, 40, 30, 5, 50, false, true);
    });
    // A width of 0: the builder refuses; the text stays whole.
    set(*cycle, L"Param_Width", 0.0);
    expect_refused(*cycle);
    SetUp();
    // With a width of 0 the half width disappears, and the start falls back to the centre at X10.
    EXPECT_EQ(output_of(*cycle)[1], "SRAWBLOCK,-WX=0.000,-WY=30.000,-D=2.000,-X=0,-Y=0,-Z=0,"
                                    "-S1=-x=10.000;-y=20.000;-z=-5.000;,// Probe Raw Block");
    set(*cycle, L"Param_Width", 40.0);
    cycle->tool_plane_offset = {1, 2, 3};
    // Only the position and the clearance height take the offset, 50 + 3 = 53 for the latter.
    // Width and additional depth are dimensions and keep their values.
    EXPECT_TRUE(cycle->on_prepare_output());
    expect_values(*cycle, {{L"Param_X1", 11}, {L"Param_Y1", 22}, {L"Param_Z1", -2}, {L"Param_Clearance_Height", 53},
                           {L"Param_Width", 40}, {L"Param_Additional_Depth", 2}});

    SetUp();
    const auto defaults = srawblock(CycleCategory::datum());
    EXPECT_EQ(output_of(*defaults), (std::vector<std::string>{"G0,X0.000,Y0.000,Z3.000",
                                                              "SRAWBLOCK,-WX=0.000,-WY=0.000,-D=0.000,-X=0,-Y=0,-Z=0,"
                                                              "-S1=-x=0.000;-y=0.000;-z=0.000;,// Probe Raw Block",
                                                              "G0,Z3.000"}));
    // With default values the width and height are 0, so there is no block to measure and the
    // toolpath is refused, although the text above is complete.
    expect_refused(*defaults);
}

}  // namespace roeders_slot_block_test
