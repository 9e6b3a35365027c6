/*
 * Checks the measure_point cycle of makino from its parameters to the blocks it writes. Most tests
 * build a cycle, give it a geometry, set parameters and then look at the toolpath, the output or
 * what a turn of the plane changed. Geometry has to come before the settings a test relies on,
 * because adopting one writes the position and can shift the clearance height. The last tests run
 * on ManagerFixture and make their controller from settings themselves, as one of them takes the
 * tool offset number from the record of a target operation.
 */
#include "tests/probing/makino/makino_fixture.h"

#include "operations/operation_manager_fixture.h"
#include "probing/cnc_definition/makino/measure_point.h"
#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"

#include <win32_standin.h>

#include <cmath>
#include <cstring>

namespace makino_point_test {

using namespace makino_test;
using point_cycle = makino::cycles::measure_point;

// Gives the tests one cycle with known numbers. The safety distance 2 and the radius 3 add up to
// 5, the distance between touch and start point that the expected blocks show: X5. or X15. around
// X = 10.
class MakinoPoint : public fixture {
protected:
    // The cycle on the point (10, 20, -4): axis, direction, safety 2, clearance 20, r = 3.
    std::shared_ptr<point_cycle> on_point(const std::wstring& key, int axis, int direction)
    {
        auto c = cycle<point_cycle>(key);
        auto point = std::make_shared<probing::geometry::point>();
        point->set_actual({10.0, 20.0, -4.0});
        c->set_geometry(point);
        // Comes before the values below, since the update can move the clearance height along with
        // the measuring height; a 20 set earlier might not stay 20.
        c->on_geometry_updated(true);
        set(c->measuring_axis, axis);
        set(c->measuring_direction, direction);
        set(c->safety_distance, 2.0);
        set(c->clearance_height, 20.0);
        return c;
    }
};

TEST_F(MakinoPoint, ParametersAndTheStrategyOfTheApplicationType)
{
    const auto datum = cycle<point_cycle>(L"makino_point_datum");
    // Each string is key, help image and help text, so one comparison covers the parameters, their
    // order and their help.
    EXPECT_EQ(keys_and_help(*datum),
              (std::vector<std::wstring>{
                  L"x_axis|generic_point_x1_image|generic_point_x_text",
                  L"y_axis|generic_point_y1_image|generic_point_y_text",
                  L"meas_axis_3d|generic_measuring_axis_generic_image|generic_measuring_axis_text",
                  L"meas_direction|generic_measuring_direction_generic_image|generic_measuring_direction_text",
                  L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
                  L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
                  L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
                  L"work_offset|generic_workoffset_generic_image|generic_workoffset_text",
                  L"datum_setpoint|generic_datum_setpoint_generic_image|generic_angle_setpoint_text",
                  L"position_tolerance|generic_tolerance_image|generic_position_tolerance_text"}));
    EXPECT_EQ(datum->strategy().second, L"point_one_axis");
    EXPECT_EQ(result_ids(*datum), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(datum->tool_list_shown);
    EXPECT_FALSE(datum->validation_shown);
    // The last argument is the application type. With 1 the strategy is surface_point, with 0
    // above it is point_one_axis. on_point leaves the type at 0, for the inspection key too.
    const auto surface = cycle<point_cycle>(L"makino_point_inspection", 0.0, 1);
    EXPECT_EQ(surface->strategy().second, L"surface_point");
    EXPECT_TRUE(surface->tool_list_shown);
    EXPECT_FALSE(surface->validation_shown);
    EXPECT_EQ(surface->parameters.back()->key, L"tool_adjust_offset_number");
    EXPECT_EQ(surface->picture_id(), 1972);
    EXPECT_EQ(surface->display_name(), L"Point One Axis");
}

TEST_F(MakinoPoint, APointOrSurfacePointSetsThePositionAndKeepsTheClearance)
{
    auto c = cycle<point_cycle>(L"makino_point_datum");
    set(c->clearance_height, 10.0);
    auto point = std::make_shared<probing::geometry::point>();
    point->set_actual({10.0, 20.0, -4.0});
    c->set_geometry(point);
    // The clearance height keeps its distance from the measuring height. It was 10 above a height
    // of 0; the point brings the height to -4, so the clearance becomes 6.
    c->on_geometry_updated(false);
    EXPECT_EQ(c->x->value, variant(10.0));
    EXPECT_EQ(c->y->value, variant(20.0));
    EXPECT_EQ(c->measuring_height->value, variant(-4.0));
    EXPECT_EQ(c->clearance_height->value, variant(6.0));
    set(c->y, 21.0);
    // The way back: an edited parameter is written into the geometry once its input is reported
    // with its id and key.
    c->on_parameter_input(1, L"y_axis");
    EXPECT_DOUBLE_EQ(point->y(), 21.0);

    // Holds the surface's axis choice, then the measuring axis and direction expected from it. X
    // and Y start in the positive sense and Z in the negative one; the choice 0 is handled like Z.
    const std::tuple<int, int, int> axes[] = {{1, 1, 1}, {2, 2, 1}, {3, 3, -1}, {0, 3, -1}};
    for (const auto& [choice, axis, direction] : axes) {
        auto s = cycle<point_cycle>(L"makino_point_inspection", 0.0, 1);
        auto surface = std::make_shared<probing::geometry::surface_point>();
        surface->position = {5.0, 6.0, 7.0};
        surface->axis = choice;
        s->set_geometry(surface);
        s->on_geometry_updated(true);
        EXPECT_EQ(s->measuring_axis->value, variant(axis)) << choice;
        EXPECT_EQ(s->measuring_direction->value, variant(direction)) << choice;
        EXPECT_EQ(s->measuring_height->value, variant(7.0));
        set(s->measuring_direction, -1);
        s->on_parameter_input(8, L"meas_direction");
        // The surface counts its senses differently from the parameter: the measuring direction -1
        // is stored as axis_direction 2.
        EXPECT_EQ(surface->axis_direction, 2);
        set(s->measuring_axis, 2);
        s->on_parameter_input(7, L"meas_axis_3d");
        EXPECT_EQ(surface->axis, 2);
        set(s->x, 8.0);
        s->on_parameter_input(0, L"x_axis");
        EXPECT_EQ(surface->x(), 8.0);
    }
}

TEST_F(MakinoPoint, TheToolpathTouchesAlongTheAxisAndDirection)
{
    auto c = on_point(L"makino_point_inspection", 2, -1);
    toolpath path = builder();
    ASSERT_TRUE(c->on_generate_toolpath(path));
    // The expected path is built by the same toolpath type. The touch runs along -Y; 5 is the
    // safety distance 2 plus the radius 3, and 23 is the clearance height 20 plus that radius.
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        utility::vector_3d direction(0, -1, 0);
        return t.measure_point({10, 20, -4}, direction, 5, 23);
    }));
    set(c->clearance_height, -4.0);
    // The clearance height now equals the measuring height -4. Equality is already refused; the
    // clearance has to lie above.
    toolpath refused = builder();
    EXPECT_FALSE(c->on_generate_toolpath(refused));
}

TEST_F(MakinoPoint, TheStartPointLiesOppositeTheDirectionAndTheDCodeNamesAxisAndSense)
{
    // D counts through axis and sense: 1 and 2 for X plus and minus, 3 and 4 for Y, 5 for Z minus.
    // A touch towards plus starts 5 below the nominal, so Y = 20 gives Y15., and one towards minus
    // starts at Y25. For X and Y the feed goes down to -4 - 3 = -7, the radius below the measuring
    // height; for Z it stops at -4 + 2 + 3 = 1.
    const struct {
        int axis, direction;
        lines moves;
    } cases[] = {
        {1, 1, {"G0,X5.,Y20.,Z20.", "G1,Z-7.,F2000.", "G65,P9728,D1.,Q1."}},
        {1, -1, {"G0,X15.,Y20.,Z20.", "G1,Z-7.,F2000.", "G65,P9728,D2.,Q1."}},
        {2, 1, {"G0,X10.,Y15.,Z20.", "G1,Z-7.,F2000.", "G65,P9728,D3.,Q1."}},
        {2, -1, {"G0,X10.,Y25.,Z20.", "G1,Z-7.,F2000.", "G65,P9728,D4.,Q1."}},
        // Z: the start stays, the feed stops the safety distance above the measuring height.
        {3, -1, {"G0,X10.,Y20.,Z20.", "G1,Z1.,F2000.", "G65,P9728,D5.,Q1."}},
    };
    for (const auto& c : cases) {
        // GoogleTest calls SetUp once per test, so each case calls it again to get a controller of
        // its own.
        SetUp();
        auto p = on_point(L"makino_point_inspection", c.axis, c.direction);
        EXPECT_EQ(output_of(*p), joined({probe_on, c.moves, {"G0,Z20."}, probe_off})) << c.axis << c.direction;
    }
    SetUp();
    auto datum = on_point(L"makino_point_datum", 1, 1);
    // Index 3 is the measuring block, after probe-on, the rapid move and the feed move. The datum
    // cycle adds J1. to it, which the inspection blocks above do not have.
    EXPECT_EQ(output_of(*datum)[3], "G65,P9728,D1.,J1.,Q1.");
}

TEST_F(MakinoPoint, TheUpdatesAndCheckUseTheAxisVariableAndNominal)
{
    // X, Y and Z read #120, #121 and #122 as the measured value and #124, #125 and #126 as the
    // machine value. The tool update halves the deviation for X and Y but takes it whole for Z.
    // The check spans the nominal plus and minus 0.3, so 10 gives 9.7 to 10.3 and -4 gives -4.3 to
    // -3.7. The work offset is the machine value less the setpoint 0.5.
    const struct {
        int axis;
        std::string update;
        std::string offset;
        std::string check;
        lines results;
    } cases[] = {
        {1, "G65,P9760,A0.1,B-0.1,X1. D[[#120-[,10.,]]/2.],S1.,T4", "G90 G10 L2 P1,X[#124-[,0.5,]]",
         "IF [[#120GT,9.7,] AND [#120LT,10.3,]] GOTO1999000",
         {"#700,=,10.,(NOMINAL: COORDINATE)", "#701,=,#120,(ACTUAL: MEASURED COORDINATE)",
          "#702,=,[#120-[10.]],(DEVIATION: MEASURED COORDINATE)", "#703,=,#124,(MACHINE: MEASURED COORDINATE)"}},
        {2, "G65,P9760,A0.1,B-0.1,Y1. D[[#121-[,20.,]]/2.],S1.,T4", "G90 G10 L2 P1,Y[#125-[,0.5,]]",
         "IF [[#121GT,19.7,] AND [#121LT,20.3,]] GOTO1999000",
         {"#700,=,20.,(NOMINAL: COORDINATE)", "#701,=,#121,(ACTUAL: MEASURED COORDINATE)",
          "#702,=,[#121-[20.]],(DEVIATION: MEASURED COORDINATE)", "#703,=,#125,(MACHINE: MEASURED COORDINATE)"}},
        {3, "G65,P9760,A0.1,B-0.1,Z1. D[#122-[,-4.,]],S1.,T4", "G90 G10 L2 P1,Z[#126-[,0.5,]]",
         "IF [[#122GT,-4.3,] AND [#122LT,-3.7,]] GOTO1999000",
         {"#700,=,-4.,(NOMINAL: COORDINATE)", "#701,=,#122,(ACTUAL: MEASURED COORDINATE)",
          "#702,=,[#122-[-4.]],(DEVIATION: MEASURED COORDINATE)", "#703,=,#126,(MACHINE: MEASURED COORDINATE)"}},
    };
    // The ticked results are expected in this order, in #700 to #703.
    const std::vector<std::wstring> results = {L"coordinate_setpoint", L"coordinate_actual", L"coordinate_deviation",
                                               L"coordinate_machine"};
    for (const auto& c : cases) {
        SetUp();
        auto inspection = on_point(L"makino_point_inspection", c.axis, -1);
        set(inspection->upper_tolerance, 0.1);
        set(inspection->lower_tolerance, -0.1);
        // The tool offset is optional and starts switched off, so a number alone would not count.
        // The 4 set next appears as T4 in the update block.
        inspection->tool_offset->enabled = true;
        set(inspection->tool_offset, 4);
        inspection->validation.entries[0].action = 1;  // no branch in this cycle
        tick(*inspection, results);
        EXPECT_EQ(after_probe_off(output_of(*inspection)), joined({{c.update}, c.results})) << c.axis;
        SetUp();
        auto datum = on_point(L"makino_point_datum", c.axis, -1);
        // Setpoint and position tolerance are optional too; each is switched on before its value
        // is set.
        datum->datum_setpoint->enabled = true;
        set(datum->datum_setpoint, 0.5);
        datum->position_tolerance->enabled = true;
        set(datum->position_tolerance, 0.3);
        const lines tail = after_probe_off(output_of(*datum));
        // Guards the indexing below. Of the four blocks only the offset and the start of the check
        // are compared.
        ASSERT_EQ(tail.size(), 4u);
        EXPECT_EQ(tail[0], c.offset);
        EXPECT_EQ(tail[1], c.check);
    }
}

// D1 to D4 touch along a machine axis: a turn off the quarter turns refuses an X or Y touch by
// name and leaves it where it was; a Z touch turns its position and posts.
TEST_F(MakinoPoint, ARotationTurnsTheAxisByQuarterTurnsAndRefusesOthersButNotForZ)
{
    auto x = on_point(L"makino_point_inspection", 1, 1);
    win32::clear_message_boxes();
    EXPECT_FALSE(prepare(*x, 30.0));
    // The refusal is left as text in frame_refusal, with the angle and the axis named; no message
    // box is shown.
    EXPECT_EQ(x->frame_refusal, L"the plane's turn of 30 degrees takes its measuring axis X off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(x->measuring_axis->value, variant(1));
    // Still the unturned X. A turn carried out before the refusal would have left about -1.34
    // here.
    EXPECT_NEAR(x->x->value.to_double(), 10.0, 1e-9);
    // The point (10, 20) turned by 30 degrees about the origin: X is about 8.66 - 10 = -1.34 and Y
    // about 5 + 17.32 = 22.32. These serve the Z case at the end.
    const double xr = 10.0 * std::sqrt(3.0) / 2.0 - 20.0 * 0.5, yr = 10.0 * 0.5 + 20.0 * std::sqrt(3.0) / 2.0;
    writer_.number_formats.parse(L"1.4", 2);
    SetUp();
    auto quarter = on_point(L"makino_point_inspection", 1, 1);
    win32::clear_message_boxes();
    EXPECT_TRUE(prepare(*quarter, 90.0));
    // A quarter turn carries X plus onto Y plus, so the axis changes from 1 to 2 while the
    // direction stays 1.
    EXPECT_EQ(quarter->measuring_axis->value, variant(2));
    EXPECT_EQ(quarter->measuring_direction->value, variant(1));
    EXPECT_TRUE(win32::message_boxes().empty());
    SetUp();
    auto z = on_point(L"makino_point_inspection", 3, -1);
    win32::clear_message_boxes();
    EXPECT_TRUE(prepare(*z, 30.0));
    EXPECT_EQ(z->measuring_axis->value, variant(3));
    EXPECT_TRUE(win32::message_boxes().empty());
    // The numbers go through the writer's own format, so the check does not depend on rounding by
    // hand. They stand for a single turn, so writing the output must not turn the position again.
    EXPECT_EQ(output_of(*z)[1], "G0," + std::string("X") + utility::to_utf8(writer_.format_value(xr, 2)) + ",Y" +
                                    utility::to_utf8(writer_.format_value(yr, 2)) + ",Z20.");
}

// Mended: a length correction for Z, a radius correction for X and Y.
TEST_F(MakinoPoint, TheToolListOffsetNumberIsTheDiameterOneForXAndYAndTheLengthOneForZ)
{
    // The first element names std::pair, which gives the list its type; the bare braces after it
    // convert to that type.
    for (const auto& [axis, expected] : {std::pair{1, 11}, {2, 11}, {3, 21}}) {
        auto c = on_point(L"makino_point_inspection", axis, -1);
        c->tool_list_tool.diameter_offset_number = 11;
        c->tool_list_tool.length_offset_number = 21;
        // The selection copies a number from tool_list_tool, so both numbers and the measuring
        // axis must be in place before it.
        c->on_tool_list_tool_selected(0);
        EXPECT_EQ(c->tool_offset->value, variant(expected)) << axis;
    }
}

// Runs on the operation manager's fixture, since the offset numbers come from the record of
// another operation and not from the tool list.
class MakinoPointRemachining : public ManagerFixture {
protected:
    // Relies on the first surface cycle of the controller being a measure_point; the cast gives
    // null for another type.
    std::shared_ptr<point_cycle> point_of(const std::shared_ptr<probing::cnc_definition::base>& controller)
    {
        auto c = std::dynamic_pointer_cast<point_cycle>(controller->surface_cycles[0]->create_instance());
        EXPECT_TRUE(c->initialise(controller, {}, 0));
        return c;
    }
};

TEST_F(MakinoPointRemachining, TheTargetsDiameterOffsetForXAndYAndItsLengthOffsetForZ)
{
    const int target = add_record(toolpath_group);
    // The numbers are written straight into the record's bytes at the host's offsets. memcpy does
    // this without needing an aligned address or a typed pointer.
    auto* bytes = reinterpret_cast<unsigned char*>(live(target));
    const std::int32_t diameter = 12, length = 22;
    std::memcpy(bytes + host::diameter_offset_number_offset, &diameter, sizeof diameter);
    std::memcpy(bytes + host::length_offset_number_offset, &length, sizeof length);
    // Follows the writes, so that a read of the record at this point finds both offset numbers in
    // it.
    manager().refresh(false);
    ProbingAppSettings settings;
    settings.post.control_name = L"makino";
    // A named object, so the scope lasts to the end of the test; a temporary would end with its
    // own statement. The settings are declared earlier and therefore outlive it.
    const probing::cnc_definition::settings_scope scope(settings);
    std::shared_ptr<probing::cnc_definition::base> controller;
    ASSERT_TRUE(probing::create_cnc_definition(settings, controller));
    for (const auto& [axis, expected] : {std::pair{1, 12}, {3, 22}}) {
        auto c = point_of(controller);
        auto& point = *c;
        point.measuring_axis->set_value(axis);
        point.validation.entries[1].action = 3;
        // The second validation entry points at the target operation. on_prepare_output then takes
        // the tool offset from that record: its diameter number 12 for X, its length number 22 for
        // Z.
        point.validation.entries[1].goto_id = target;
        EXPECT_TRUE(point.on_prepare_output());
        EXPECT_EQ(point.tool_offset->value, variant(expected)) << axis;
    }
}

TEST_F(MakinoPointRemachining, ASurfaceTouchOffTheMachineAxesIsRefusedByNameWithoutABox)
{
    ProbingAppSettings settings;
    settings.post.control_name = L"makino";
    const probing::cnc_definition::settings_scope scope(settings);
    std::shared_ptr<probing::cnc_definition::base> controller;
    ASSERT_TRUE(probing::create_cnc_definition(settings, controller));
    // Drops boxes recorded earlier, so the check at the end sees only those raised by this cycle.
    win32::clear_message_boxes();
    auto c = point_of(controller);
    c->measuring_axis->set_value(2);
    // Set directly on a cycle without a geometry: the refusal rests on the measuring axis and the
    // angle alone, and on_prepare_output reports it by returning false.
    c->tool_plane_rotation = 30.0;
    EXPECT_FALSE(c->on_prepare_output());
    EXPECT_EQ(c->frame_refusal, L"the plane's turn of 30 degrees takes its measuring axis Y off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());
}

}  // namespace makino_point_test
