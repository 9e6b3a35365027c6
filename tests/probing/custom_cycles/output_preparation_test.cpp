// The posting frame of a custom cycle: the automatic tool offset, then the shift, the turn and
// the plane check of its strategy.
#include "hooks_fixture.h"

#include "operations/operation_manager_fixture.h"
#include "utility/text.h"

#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace custom_cycles_test {

namespace {

using values = std::map<std::wstring, double>;

// One row of the strategy table: the cycle to build, the frame to apply and what on_prepare_output
// must leave behind. The last two members have defaults, so a row that is not refused can end at
// its boxes.
struct preparation_case {
    const char* name;
    const char* strategy;
    // The entries carry no "num_id"; cycle_of numbers them in this order.
    std::vector<Json::Value> entries;
    // Applied before the turn. In the edge row the first point (10, 0) shifted by 1 along X
    // becomes (11, 0), and the turn of 30 degrees takes it to (11 cos 30, 5.5). Turning first
    // would give a Y of 5.
    utility::vector_3d shift;
    // In degrees, counter-clockwise when positive: 90 takes (10, 0) to (0, 10). Corner numbers and
    // spacings follow the nearest quarter turn: 45 keeps corner 1, 60 counts as one quarter and
    // gives corner 2 with the spacings swapped, and 180 gives corner 3 with the spacings as they
    // were.
    double rotation;
    // Only the keys named here are compared, so a row lists what its strategy should change and
    // what it must leave alone. A refused row lists its starting values, which shows that nothing
    // was moved before the refusal.
    values expected;
    // Expected in the pass that is not silent; the silent pass of the same row expects none.
    std::vector<std::wstring> boxes;  // the texts of the boxes shown, caption "Torvane Probing"
    bool result = true;
    // A refusal is reported through this text and not through a box, so refused rows have no
    // boxes.
    std::wstring refusal = {};  // the cycle's frame_refusal, for a result false
};

// Shared by the rows whose turn takes the measuring directions off the machine's axes. The cycle
// is still posted in that case: the result stays true and the values are turned.
const wchar_t* const alignment = L"Probe cycle movements were modified due to tool plane alignment.";

// The common start of the rows: a first point at (10, 0, -5) and a clearance height of 20,
// followed by the entries given. Because the point lies on the X axis, a turn by an angle takes it
// to 10 times the cosine and 10 times the sine, which makes the expected values easy to work out.
std::vector<Json::Value> point_entries(std::initializer_list<Json::Value> more)
{
    std::vector<Json::Value> entries{real_entry("x1_axis", 10), real_entry("y1_axis", 0), real_entry("z1_axis", -5),
                                     real_entry("clearance_height", 20)};
    entries.insert(entries.end(), more);
    return entries;
}

// Builds a cycle from a table row. The parameters are added by hand to a cycle made without them,
// and the shift and turn are set directly on the cycle, so a row depends on nothing but its own
// data.
class OutputPreparation : public HookFixture {
protected:
    std::shared_ptr<custom_cycle> cycle_of(const preparation_case& c)
    {
        auto cycle = make_cycle(c.strategy, {});
        int id = 1;
        // Taken by value because "num_id" is written into it; the row is const and is used again
        // for the second pass.
        for (Json::Value entry : c.entries) {
            entry["num_id"] = id++;
            cycle->parameters.push_back(custom_cycle::make_parameter(entry));
        }
        cycle->tool_plane_offset = c.shift;
        cycle->tool_plane_rotation = c.rotation;
        return cycle;
    }
};

}  // namespace

TEST_F(OutputPreparation, EachStrategyIsShiftedAndTurnedIntoThePostsFrame)
{
    // Either coordinate of the point (10, 0) after a turn of 45 degrees, about 7.07.
    const double s45 = std::sqrt(0.5) * 10;
    // A measuring axis changes only when the turn ends on another machine axis: X+ at 90 becomes
    // Y+, axis 2 with direction 1, and at -90 it becomes Y-, axis 2 with direction -1. At 45 no
    // axis fits, so it is kept and the message is shown. Measuring along Z is not affected by the
    // turn. Circle angles have the turn added and are brought back into half a turn either way:
    // 170 plus 30 is 200, which becomes -160.
    const std::vector<preparation_case> cases = {
        {"point: shift only", "point_one_axis", point_entries({dropdown_entry("meas_axis_3d", "int", 3, 1)}), {1, 2, 3}, 0,
         {{L"x1_axis", 11}, {L"y1_axis", 2}, {L"z1_axis", -2}, {L"clearance_height", 23}, {L"meas_axis_3d", 1}}, {}},
        {"point along Z at 45: no message", "point_one_axis",
         point_entries({dropdown_entry("meas_axis_3d", "int", 3, 3), int_entry("meas_direction", -1, -1, 1)}), {}, 45,
         {{L"x1_axis", s45}, {L"y1_axis", s45}, {L"meas_axis_3d", 3}, {L"meas_direction", -1}}, {}},
        {"point along X at 45: the message, axis kept", "point_one_axis",
         point_entries({dropdown_entry("meas_axis_3d", "int", 3, 1), int_entry("meas_direction", 1, -1, 1)}), {}, 45,
         {{L"x1_axis", s45}, {L"y1_axis", s45}, {L"meas_axis_3d", 1}, {L"meas_direction", 1}}, {alignment}},
        {"point along X+ at 90: along Y+", "point_one_axis",
         point_entries({dropdown_entry("meas_axis_3d", "int", 3, 1), int_entry("meas_direction", 1, -1, 1)}), {}, 90,
         {{L"x1_axis", 0}, {L"y1_axis", 10}, {L"meas_axis_3d", 2}, {L"meas_direction", 1}}, {}},
        {"point along X+ at -90: along Y-", "point_one_axis",
         point_entries({dropdown_entry("meas_axis_3d", "int", 3, 1), int_entry("meas_direction", 1, -1, 1)}), {}, -90,
         {{L"x1_axis", 0}, {L"y1_axis", -10}, {L"meas_axis_3d", 2}, {L"meas_direction", -1}}, {}},
        {"point at an angle: turned, never checked", "point_at_angle", point_entries({real_entry("angle", 10)}),
         {0, 0, 1}, 30, {{L"x1_axis", 10 * std::cos(std::numbers::pi / 6)}, {L"y1_axis", 5}, {L"z1_axis", -4}, {L"angle", 10}}, {}},
        {"edge at 30: both points turned, the message", "edge_one_axis",
         point_entries({real_entry("x2_axis", 0), real_entry("y2_axis", 10), dropdown_entry("meas_axis_3d", "int", 3, 1),
                        int_entry("meas_direction", 1, -1, 1)}),
         {1, 0, 0}, 30,
         {{L"x1_axis", 11 * std::cos(std::numbers::pi / 6)}, {L"y1_axis", 5.5}, {L"x2_axis", 1 * std::cos(std::numbers::pi / 6) - 5},
          {L"y2_axis", 0.5 + 10 * std::cos(std::numbers::pi / 6)}, {L"meas_axis_3d", 1}},
         {alignment}},
        {"corner at 90: next corner, spacings swapped", "corner_od",
         point_entries({int_entry("corners", 1), real_entry("corner_x_spacing", 10), real_entry("corner_y_spacing", 20)}),
         {}, 90, {{L"x1_axis", 0}, {L"y1_axis", 10}, {L"corners", 2}, {L"corner_x_spacing", 20}, {L"corner_y_spacing", 10}},
         {}},
        {"corner at 180: two corners on, spacings kept", "corner_id",
         point_entries({int_entry("corners", 1), real_entry("corner_x_spacing", 10), real_entry("corner_y_spacing", 20)}),
         {}, 180, {{L"x1_axis", -10}, {L"y1_axis", 0}, {L"corners", 3}, {L"corner_x_spacing", 10}, {L"corner_y_spacing", 20}},
         {}},
        {"corner at 45: the message, the corner and spacings on their nearest quarter turn", "corner_id",
         point_entries({int_entry("corners", 1), real_entry("corner_x_spacing", 10), real_entry("corner_y_spacing", 20)}),
         {}, 45, {{L"x1_axis", s45}, {L"corners", 1}, {L"corner_x_spacing", 10}}, {alignment}},
        {"corner at 60: the next corner, spacings swapped", "corner_id",
         point_entries({int_entry("corners", 1), real_entry("corner_x_spacing", 10), real_entry("corner_y_spacing", 20)}),
         {}, 60, {{L"corners", 2}, {L"corner_x_spacing", 20}, {L"corner_y_spacing", 10}}, {alignment}},
        {"rectangle at 45: refused by name before anything moves", "rectangle_od", point_entries({}), {1, 0, 0}, 45,
         {{L"x1_axis", 10}, {L"y1_axis", 0}}, {}, false, L"the plane's turn of 45 degrees takes its sides off the machine's axes"},
        {"rectangle at 90: turned", "rectangle_id", point_entries({}), {}, 90, {{L"x1_axis", 0}, {L"y1_axis", 10}}, {}},
        {"circle at 30: angles normalised, the message", "circle_id",
         point_entries({real_entry("angle_1", 170, -360, 360), real_entry("angle_2", -10, -360, 360)}), {}, 30,
         {{L"x1_axis", 10 * std::cos(std::numbers::pi / 6)}, {L"y1_axis", 5}, {L"angle_1", -160}, {L"angle_2", 20}}, {alignment}},
        {"circle pair: both centres shifted and turned", "circle_pair_od",
         point_entries({real_entry("x2_axis", 30), real_entry("y2_axis", 5), real_entry("z2_axis", -8)}), {1, 2, 3}, 90,
         {{L"x1_axis", -2}, {L"y1_axis", 11}, {L"z1_axis", -2}, {L"x2_axis", -7}, {L"y2_axis", 31}, {L"z2_axis", -5},
          {L"clearance_height", 23}},
         {}},
        {"ridge at 90: both axes turned", "ridge_id",
         point_entries({dropdown_entry("meas_axis_2d", "int", 2, 1), dropdown_entry("meas_axis_3d", "int", 3, 1)}), {}, 90,
         {{L"x1_axis", 0}, {L"y1_axis", 10}, {L"meas_axis_2d", 2}, {L"meas_axis_3d", 2}}, {}},
        {"ridge at an angle of 30: the message first", "ridge_od_at_angle", point_entries({real_entry("angle", 5)}), {}, 30,
         {{L"x1_axis", 10 * std::cos(std::numbers::pi / 6)}, {L"angle", 5}}, {alignment}},
        {"three points: shifted and turned", "plane_3_points",
         point_entries({real_entry("x3_axis", 4), real_entry("y3_axis", 5), real_entry("z3_axis", 6)}), {1, 2, 3}, 90,
         {{L"x1_axis", -2}, {L"y1_axis", 11}, {L"z1_axis", -2}, {L"x3_axis", -7}, {L"y3_axis", 5}, {L"z3_axis", 9},
          {L"clearance_height", 23}},
         {}},
        {"point to point: both points shifted and turned", "point_3d",
         point_entries({real_entry("x2_axis", 4), real_entry("y2_axis", 0)}), {-1, 0, 0}, 45,
         {{L"x1_axis", 9 * std::sqrt(0.5)}, {L"y1_axis", 9 * std::sqrt(0.5)}, {L"x2_axis", 3 * std::sqrt(0.5)},
          {L"y2_axis", 3 * std::sqrt(0.5)}},
         {}},
        // No row moves what such a strategy writes: any shift or turn refuses it by name, frame 0 posts.
        {"a strategy without a row, shifted and turned", "contour", point_entries({}), {1, 1, 1}, 90,
         {{L"x1_axis", 10}, {L"y1_axis", 0}}, {}, false,
         L"the plane's shift of (1, 1, 1) and the plane's turn of 90 degrees move nothing its strategy contour writes"},
        {"a strategy without a row, shifted", "custom_geometry", point_entries({}), {0, 0, 30}, 0,
         {{L"z1_axis", -5}}, {}, false, L"the plane's shift of (0, 0, 30) moves nothing its strategy custom_geometry writes"},
        {"a strategy without a row, turned", "custom_geometry", point_entries({}), {}, -90,
         {{L"x1_axis", 10}}, {}, false, L"the plane's turn of -90 degrees moves nothing its strategy custom_geometry writes"},
        {"a strategy without a row at frame 0", "custom_geometry", point_entries({}), {}, 0, {{L"x1_axis", 10}}, {}},
        // The second point's height moves with the first's.
        {"edge shifted: both heights", "edge_one_axis",
         point_entries({real_entry("x2_axis", 0), real_entry("y2_axis", 10), real_entry("z2_axis", -7),
                        dropdown_entry("meas_axis_3d", "int", 3, 1), int_entry("meas_direction", 1, -1, 1)}),
         {1, 2, 30}, 0, {{L"z1_axis", 25}, {L"z2_axis", 23}, {L"clearance_height", 50}, {L"x2_axis", 1}, {L"y2_axis", 12}},
         {}},
    };
    for (const preparation_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both passes must give the same result, values and refusal; being silent may only
        // suppress the boxes.
        for (const bool silent : {false, true}) {
            // Boxes from the previous pass would otherwise be counted in this one.
            win32::clear_message_boxes();
            probing_app()->silent = silent;
            // A new cycle for each pass, since the preparation changes the parameters in place and
            // a second run on the same cycle would shift and turn them twice.
            auto cycle = cycle_of(c);
            EXPECT_EQ(cycle->on_prepare_output(), c.result);
            // Reset before the checks, because the application object outlives this pass and a
            // later test could start silent.
            probing_app()->silent = false;
            // Compared with a tolerance because sine and cosine leave rounding errors; a turn of
            // 90 need not give an exact 0.
            for (const auto& [key, expected] : c.expected)
                EXPECT_NEAR(value(*cycle, key.c_str()), expected, 1e-9) << utility::to_utf8(key);
            std::vector<std::wstring> shown;
            for (const auto& box : win32::message_boxes()) {
                EXPECT_EQ(box.caption, L"Torvane Probing");
                EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONERROR));
                shown.push_back(box.text);
            }
            // The whole list is compared, so a second box, or one in the silent pass, fails as
            // well.
            EXPECT_EQ(shown, silent ? std::vector<std::wstring>{} : c.boxes);
            EXPECT_EQ(cycle->frame_refusal, c.refusal);
        }
    }
}

// Uses previous_value to tell whether the preparation wrote a value again, which the value alone
// cannot show when the shift is zero.
TEST_F(OutputPreparation, AZeroShiftOfThreePointsStillPassesEveryValueThroughItsCheck)
{
    preparation_case c{"", "plane_3_points", point_entries({}), {}, 0, {}, {}};
    auto cycle = cycle_of(c);
    const auto x1 = cycle->find_parameter(L"x1_axis");
    // Set to 7 before the preparation, so the current value differs from the 10 the parameter
    // started with.
    x1->set_value(utility::variant(7.0));
    ASSERT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(x1->value, utility::variant(7.0));
    // Writing 7 over 7 makes the previous value 7 as well, so for this strategy a zero shift still
    // sets each value.
    EXPECT_EQ(x1->previous_value, utility::variant(7.0));
    auto point = cycle_of({"", "point_one_axis", point_entries({}), {}, 0, {}, {}});
    const auto x = point->find_parameter(L"x1_axis");
    x->set_value(utility::variant(7.0));
    ASSERT_TRUE(point->on_prepare_output());
    // The point strategy skips a zero shift: nothing is written again, and the 10 from before the
    // 7 is still the previous value.
    EXPECT_EQ(x->previous_value, utility::variant(10.0));
}

// What the writer takes for a position (custom_cycle::moves_as_position, which writes its
// groups as coordinates) is what each strategy's frame row moves: under a shift every such real
// moves, and no other.
TEST_F(OutputPreparation, TheWritersPositionsAreWhatEachStrategysShiftMoves)
{
    // Coordinates are mixed with lengths and angles such as the spacings and "probe_depth", so the
    // check also covers reals that must not be treated as positions.
    const char* const reals[] = {"x1_axis", "y1_axis", "z1_axis", "x2_axis", "y2_axis", "z2_axis",
                                 "x3_axis", "y3_axis", "z3_axis", "clearance_height", "safety_distance",
                                 "corner_x_spacing", "corner_y_spacing", "angle", "probe_depth"};
    // Strategies that shift nothing, such as "contour", belong here as well: for them no real may
    // count as a position.
    const char* const strategies[] = {
        "point_tool_axis", "point_one_axis", "point_at_angle", "edge_one_axis", "ridge_id", "ridge_od",
        "ridge_id_at_angle", "ridge_od_at_angle", "corner_id", "corner_od", "rectangle_id", "rectangle_od",
        "circle_id", "circle_od", "bolt_hole_3_circles_id", "intersection_4_circles_id", "circle_pair_id",
        "circle_pair_od", "plane_3_points", "select_3_points", "surface_point", "pcd_id", "pcd_od", "contour",
        "point_3d", "custom_geometry"};
    for (const char* strategy : strategies) {
        SCOPED_TRACE(strategy);
        probing_app()->silent = true;
        // No part of the shift is zero, so a moved value shows on whichever axis it lies. The turn
        // is 0 because a turn would change values for reasons other than the shift.
        preparation_case c{"", strategy, {}, {1, 2, 3}, 0, {}, {}};
        for (const char* key : reals)
            c.entries.push_back(real_entry(key, 10));
        auto cycle = cycle_of(c);
        // The result is not checked, since strategies that cannot move under a shift refuse it;
        // their values then have to be unchanged.
        cycle->on_prepare_output();
        probing_app()->silent = false;
        for (const char* key : reals) {
            // Widens the key character by character, which is enough because the keys are plain
            // ASCII.
            const std::wstring wide(key, key + std::strlen(key));
            // An exact comparison is right here: an untouched value is still exactly 10 and a
            // moved one is off by at least 1. Comparing the two answers for equality catches a
            // position that is not moved as well as a moved value that is not a position.
            EXPECT_EQ(value(*cycle, wide.c_str()) != 10, custom_cycle::moves_as_position(cycle->strategy().first, wide))
                << key;
        }
    }
}

namespace {

// A cycle of the test-double controller's group holding two listed operations: the second,
// in a nested group, has diameter offset 12 and length offset 22.
class AutomaticToolOffset : public ManagerFixture {
protected:
    // The base class goes first, because the groups and records are added to what it sets up. The
    // refresh comes last, once the records and both offset numbers are in place.
    void SetUp() override
    {
        ManagerFixture::SetUp();
        const int nested = host::add_group(L"Nested", toolpath_group);
        // Stands ahead of the target in the outer group, so taking the first operation found would
        // give the wrong offsets.
        add_record(toolpath_group);
        target = add_record(nested);
        auto* bytes = reinterpret_cast<unsigned char*>(live(target));
        const std::int32_t diameter = 12, length = 22;
        // Copied as bytes at the given offsets, because the record is plain memory here and need
        // not be aligned for a 32-bit integer.
        std::memcpy(bytes + host::diameter_offset_number_offset, &diameter, sizeof diameter);
        std::memcpy(bytes + host::length_offset_number_offset, &length, sizeof length);
        manager().refresh(false);
    }

    // A point cycle with the tool offset 5 and, unless null, the measuring axis.
    static std::shared_ptr<custom_cycle> cycle_with(bool automatic, const Json::Value& axis_entry)
    {
        Json::Value object;
        object["name"] = "Point";
        object["id"] = "point";
        object["description"] = "";
        object["strategy"] = "point_one_axis";
        // The member is left out altogether when the offset is not automatic, so that case tests
        // the default and not an explicit false.
        if (automatic)
            object["auto_tool_offset"] = true;
        auto cycle = custom_cycle::create(L"defs", object, Json::Value());
        // 5 differs from both 12 and 22, so a kept offset cannot be mistaken for one taken from
        // the operation.
        cycle->parameters.push_back(custom_cycle::make_parameter(int_entry("tool_offset", 5)));
        if (!axis_entry.isNull())
            cycle->parameters.push_back(custom_cycle::make_parameter(axis_entry));
        return cycle;
    }

    // Identifier of the operation that has the offsets 12 and 22; set in SetUp and used as the
    // goto target.
    int target = 0;
};

// A measuring axis entry, where 1, 2 and 3 are X, Y and Z. The state can switch the parameter off
// while its value stays as given.
Json::Value axis(int value, const char* state = "default")
{
    Json::Value entry = dropdown_entry("meas_axis_3d", "int", 3, value);
    entry["state"] = state;
    return entry;
}

}  // namespace

TEST_F(AutomaticToolOffset, TheReMachiningTargetGivesTheLengthOffsetAlongZElseTheDiameterOffset)
{
    // The length offset needs an axis that is present, switched on and equal to 3; any other axis
    // entry leads to the diameter offset. A switched-off Z therefore gives 12 although its value
    // is still 3. In the last row the group yields no operation, so the 5 stays but the parameter
    // is disabled.
    const struct {
        const char* name;
        bool automatic;
        Json::Value axis_entry;
        int action;
        int expected;
        bool enabled;
    } cases[] = {
        {"Z: length", true, axis(3), 3, 22, true},
        {"X: diameter", true, axis(1), 3, 12, true},
        {"Y: diameter", true, axis(2), 3, 12, true},
        {"no axis: diameter", true, Json::Value(), 3, 12, true},
        {"Z switched off: diameter", true, axis(3, "optional_disabled"), 3, 12, true},
        {"Stop: kept", true, axis(3), 1, 5, true},
        {"not automatic: kept", false, axis(3), 3, 5, true},
        {"group without a selected operation: off", true, axis(3), 2, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cycle = cycle_with(c.automatic, c.axis_entry);
        cycle->validation.entries[1].action = c.action;
        // The target is set for action 1 as well, so the kept 5 in that row is due to the action
        // and not to a missing target.
        cycle->validation.entries[1].goto_id = c.action == 2 ? toolpath_group : target;
        // The preparation succeeds in each row, even where the offset ends up disabled.
        EXPECT_TRUE(cycle->on_prepare_output());
        const auto offset = cycle->find_parameter(L"tool_offset");
        EXPECT_EQ(offset->value, utility::variant(c.expected));
        EXPECT_EQ(offset->enabled, c.enabled);
    }
}

}  // namespace custom_cycles_test
