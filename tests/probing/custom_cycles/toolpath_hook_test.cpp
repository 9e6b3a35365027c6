// The moves of the built-in strategies, checked against the builder called with the
// arguments each strategy must pass, and the interpreter of "custom_geometry" toolpaths.
#include "hooks_fixture.h"

#include "probing/cnc_definition/custom_cycles/cycles/toolpath_interpreter.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/line.h"
#include "probing/output/toolpath_fixture.h"
#include "probing/parameter_rotation.h"
#include "utility/text.h"

#include <functional>
#include <numbers>
#include <vector>

namespace custom_cycles_test {

namespace {

using toolpath_testing::A;
using toolpath_testing::F;
using toolpath_testing::R;
using toolpath_testing::T;
using utility::vector_3d;

// The moves are read from the last section, so the path needs one before anything is built. Both
// feedrates are set to the values the shared move helpers use.
toolpath empty_path()
{
    toolpath path;
    path.feedrate = toolpath_testing::feed;
    path.meas_feedrate = toolpath_testing::measuring_feed;
    path.sections.emplace_back();
    return path;
}

// The moves of a section as expected moves, to compare another section with.
std::vector<toolpath_testing::move> moves_of(const toolpath::section& section)
{
    namespace te = probing::toolpath_entity;
    std::vector<toolpath_testing::move> moves;
    // The order of the entities is kept, since a toolpath is compared move by move. A rapid or
    // linear move is described by type and position alone. An arc adds its centre and sense, and a
    // touch adds its direction in the same extra field.
    for (const auto& entity : section.entities) {
        toolpath_testing::move m{entity->type, entity->position};
        if (const auto* arc = dynamic_cast<const te::circular*>(entity.get())) {
            m.extra = arc->center;
            m.ccw = arc->ccw;
        }
        if (const auto* touch = dynamic_cast<const te::measurement*>(entity.get()))
            m.extra = touch->direction;
        moves.push_back(m);
    }
    return moves;
}

// The value stays 2 when switched off; just the state changes. A strategy that read the number
// without looking at the state would therefore fail the "safety off" cases.
Json::Value safety_entry(bool on)
{
    Json::Value entry = real_entry("safety_distance", 2, 0);
    entry["state"] = on ? "default" : "optional_disabled";
    return entry;
}

// The point (10, 20, -5), clearance 20, safety distance 2; the probe's radius is 3, so S is 5
// and C is 23.
std::vector<Json::Value> first_point(bool safety_on = true)
{
    return {real_entry("x1_axis", 10), real_entry("y1_axis", 20), real_entry("z1_axis", -5),
            real_entry("clearance_height", 20), safety_entry(safety_on)};
}

// Builds cycles from JSON entries and runs on_generate_toolpath on them. Cycles of a built-in
// strategy are compared with direct builder calls or written-out moves, those of "custom_geometry"
// with the moves their JSON describes.
class CustomToolpath : public HookFixture {
protected:
    std::shared_ptr<custom_cycle> cycle_of(const std::string& strategy, std::vector<Json::Value> entries,
                                           const Json::Value& object = Json::Value(Json::objectValue))
    {
        auto cycle = make_cycle(strategy, {}, object);
        int id = 1;
        // Each entry is taken by copy, so the caller's list is unchanged. Its num_id is its
        // position in the list, counted from 1.
        for (Json::Value entry : entries) {
            entry["num_id"] = id++;
            cycle->parameters.push_back(custom_cycle::make_parameter(entry));
        }
        // Gives the probe radius 3 that the expected distances rest on. A test that needs another
        // tool has to set it after this call.
        cycle->operation_tool.diameter = 6.0;
        return cycle;
    }
    // A rapid of the group "Approach", then one of the group "Gate" under the condition
    // `expression1` < `expression2`; the parameter i is 2.5.
    std::shared_ptr<custom_cycle> gated_cycle(const char* expression1, const char* expression2)
    {
        // The first group has no condition and makes its move before the gate is checked. An empty
        // section afterwards thus shows that moves already made were taken back, and not just that
        // the gate stayed shut.
        Json::Value toolpath_json = parsed(R"([
            {"name": "Approach", "loop_type": "none",
             "moves": [{"move_type": "rapid", "position": {"x": "1", "y": "2", "z": "3"}}]},
            {"name": "Gate", "loop_type": "none",
             "conditions": [{"num_id": 2, "expression1": "", "equality": "<", "expression2": ""}],
             "moves": [{"move_type": "rapid", "position": {"x": "5", "y": "5", "z": "5"}}]}])");
        // Set through the JSON value rather than pasted into the text above, so brackets, quotes
        // and signs in an expression need no escaping.
        toolpath_json[1]["conditions"][0]["expression1"] = expression1;
        toolpath_json[1]["conditions"][0]["expression2"] = expression2;
        Json::Value object;
        object["toolpath"] = toolpath_json;
        // The upper limit 3 and the start value 2.5 let an expression such as "[{i}]" give 2.5 and
        // "[0-{i}]" give -2.5.
        return cycle_of("custom_geometry", {real_entry("i", 2.5, 0, 3)}, object);
    }

    toolpath path = empty_path();
};

// One strategy with its parameters and the builder calls it should amount to. The expected moves
// come from the builder itself, so a case checks which arguments a strategy passes and not the
// builder's geometry.
struct strategy_case {
    const char* name;
    const char* strategy;
    std::vector<Json::Value> entries;
    // The builder calls the strategy must make, on an empty path; their answer is expected.
    std::function<bool(toolpath&)> calls;
    bool line_geometry = false;
};

// The base list is taken by value, so first_point() can be extended without changing it. The added
// entries come last and get the higher numbers.
std::vector<Json::Value> with(std::vector<Json::Value> base, std::initializer_list<Json::Value> more)
{
    base.insert(base.end(), more);
    return base;
}

}  // namespace

TEST_F(CustomToolpath, PointOneAxisTouchesAlongTheChosenAxisFromTheSafetyDistance)
{
    // Axis 1 is X and the direction is negative, so the probe starts on the positive side at 10 +
    // 5 = 15. It goes there at height 23, feeds down to -5, touches at 10 and returns the same
    // way.
    auto cycle = cycle_of("point_one_axis", with(first_point(), {dropdown_entry("meas_axis_3d", "int", 3, 1),
                                                                 int_entry("meas_direction", -1, -1, 1)}));
    EXPECT_TRUE(cycle->on_generate_toolpath(path));
    toolpath_testing::expect_moves(path.sections.back(), {R(15, 20, 23), F(15, 20, -5), T(10, 20, -5, -1, 0, 0),
                                                          F(15, 20, -5), R(15, 20, 23)});
}

TEST_F(CustomToolpath, EachStrategyMakesItsBuilderCallsWithItsArguments)
{
    const vector_3d p1(10, 20, -5);
    // The numbers follow from probe radius 3, safety distance 2 and clearance 20. With safety on,
    // S is 3 + 2 = 5. A slot with safety off uses 1.5 * 3 = 4.5 and stays down, while a web keeps
    // 5 either way. A bore with safety off uses 0.49 * 20 = 9.8. Ridges at an angle are measured
    // across it, so 30 becomes 120 and -30 becomes 60. The edge case has its clearance at -10,
    // below the points at -5, and still builds, with -10 + 3 = -7.
    const std::vector<strategy_case> cases = {
        {"point at angle+offset", "point_at_angle",
         with(first_point(), {real_entry("angle", 30), real_entry("angle_offset", 15)}),
         [&](toolpath& t) {
             // The angle and its offset are added, 30 + 15 = 45 degrees, and converted to radians
             // for the direction.
             vector_3d d = utility::direction_at_angle(45 * std::numbers::pi / 180);
             return t.measure_point(p1, d, 5, 23);
         }},
        {"edge on a line, clearance below the points", "edge_one_axis",
         {real_entry("x1_axis", 10), real_entry("y1_axis", 20), real_entry("z1_axis", -5), real_entry("x2_axis", 30),
          real_entry("y2_axis", 20), real_entry("z2_axis", -5), real_entry("clearance_height", -10),
          safety_entry(true), dropdown_entry("meas_axis_3d", "int", 3, 2), int_entry("meas_direction", 1, -1, 1),
          int_entry("toolpath_option_keepdown", 1), int_entry("toolpath_option_through_center", 0),
          int_entry("toolpath_option_axial_transitioning", 1)},
         [&](toolpath& t) { return t.measure_edge(p1, {30, 20, -5}, 1, true, 5, -7, true, false, true); }, true},
        {"slot, safety off: 1.5 r and staying down", "ridge_id",
         with(first_point(false), {real_entry("width", 20), dropdown_entry("meas_axis_2d", "int", 2, 2)}),
         [&](toolpath& t) { return t.measure_ridge(p1, 90, 20, 0, 4.5, 23, true, false, true); }},
        {"slot, safety on", "ridge_id", with(first_point(true), {real_entry("width", 20)}),
         [&](toolpath& t) { return t.measure_ridge(p1, 0, 20, 0, 5, 23, false, false, true); }},
        {"web, safety off", "ridge_od", with(first_point(false), {real_entry("width", 20)}),
         [&](toolpath& t) { return t.measure_ridge(p1, 0, 20, 0, 5, 23, false, true, true); }},
        {"web, safety on", "ridge_od", with(first_point(true), {real_entry("width", 20)}),
         [&](toolpath& t) { return t.measure_ridge(p1, 0, 20, 0, 5, 23, false, true, true); }},
        {"bore, safety on", "circle_id", with(first_point(true), {real_entry("diameter", 20)}),
         [&](toolpath& t) { return t.measure_circle(p1, 20, {0, 180, 90, -90}, 5, 23, false, false, true, false); }},
        {"web at an angle", "ridge_od_at_angle", with(first_point(false), {real_entry("width", 20), real_entry("angle", 30)}),
         [&](toolpath& t) { return t.measure_ridge(p1, 120, 20, 0, 5, 23, false, true, true); }},
        {"slot at an angle, safety off", "ridge_id_at_angle",
         with(first_point(false), {real_entry("width", 20), real_entry("angle", -30)}),
         [&](toolpath& t) { return t.measure_ridge(p1, 60, 20, 0, 4.5, 23, true, false, true); }},
        {"outside corner 3, second spacing off", "corner_od",
         [] {
             Json::Value y = real_entry("corner_y_spacing", 15);
             // Only the state is switched off, so the spacing 15 still goes into the offsets as 5
             // + 15 = 20; the last argument tells the builder to leave that second point out.
             y["state"] = "optional_disabled";
             return with(first_point(), {int_entry("corners", 3), real_entry("corner_x_spacing", 10), y});
         }(),
         [&](toolpath& t) {
             return t.measure_corner_by_offsets(p1, 180, -90, {5, 15}, {5, 20}, 5, 23, true, true, true, true, true,
                                                false);
         }},
        {"inside corner 1", "corner_id",
         with(first_point(), {int_entry("corners", 1), real_entry("corner_x_spacing", 10), real_entry("corner_y_spacing", 15)}),
         [&](toolpath& t) {
             // The offsets are S and S plus the spacing: 5 and 5 + 10 = 15 along one side, 5 and 5
             // + 15 = 20 along the other. Corner 1 uses the angles 0 and 90, whereas corner 3
             // above uses 180 and -90.
             return t.measure_corner_by_offsets(p1, 0, 90, {5, 15}, {5, 20}, 5, 23, true, false, true, true, true, true);
         }},
        {"pocket, safety off", "rectangle_id",
         with(first_point(false), {real_entry("width", 40), real_entry("height", 30)}),
         [&](toolpath& t) { return t.measure_rectangle(p1, {0, 2, 1, 3}, 40, 30, 4.5, 23, true, false); }},
        {"boss rectangle", "rectangle_od", with(first_point(false), {real_entry("width", 40), real_entry("height", 30)}),
         [&](toolpath& t) { return t.measure_rectangle(p1, {0, 2, 1, 3}, 40, 30, 5, 23, false, true); }},
        {"bore, safety off: 0.49 of the diameter", "circle_id", with(first_point(false), {real_entry("diameter", 20)}),
         [&](toolpath& t) { return t.measure_circle(p1, 20, {0, 180, 90, -90}, 9.8, 23, true, false, true, false); }},
        {"boss at its own angles", "circle_od",
         with(first_point(false), {real_entry("diameter", 20), int_entry("use_custom_angles", 1),
                                   real_entry("angle_1", 10), real_entry("angle_2", 130), real_entry("angle_3", 250)}),
         [&](toolpath& t) { return t.measure_circle(p1, 20, {10, 130, 250}, 5, 23, false, true, true, false); }},
        {"pair: a boss and a bore whatever the strategy", "circle_pair_id",
         with(first_point(false), {real_entry("x2_axis", 50), real_entry("y2_axis", 20), real_entry("z2_axis", -8),
                                   real_entry("c1_diameter", 10), real_entry("c2_diameter", 16),
                                   int_entry("t1_outside", 1), int_entry("t2_outside", 0)}),
         [&](toolpath& t) {
             // Each circle follows its own outside flag and not the strategy's name: the first is
             // a boss with S = 5, the second a bore with 0.49 * 16 = 7.84 that stays down. The
             // clearance goes in as 20, without the probe radius that the single circles add.
             return t.measure_circle(p1, 10, {0, 180, 90, 270}, 5, 20, false, true, true, false) &&
                    t.measure_circle({50, 20, -8}, 16, {0, 180, 90, 270}, 7.84, 20, true, false, true, false);
         }},
        {"three points down", "plane_3_points",
         with(first_point(), {real_entry("x2_axis", 40), real_entry("y2_axis", 20), real_entry("z2_axis", -6),
                              real_entry("x3_axis", 25), real_entry("y3_axis", 50), real_entry("z3_axis", -7)}),
         [&](toolpath& t) {
             // The three points share one direction, straight down, and are probed in their
             // numbered order. The calls are joined with &&, so a refused point also stops those
             // after it.
             vector_3d d1(0, 0, -1), d2(0, 0, -1), d3(0, 0, -1);
             return t.measure_point(p1, d1, 5, 23) && t.measure_point({40, 20, -6}, d2, 5, 23) &&
                    t.measure_point({25, 50, -7}, d3, 5, 23);
         }},
        {"point to point, stopping r short", "point_3d",
         with(first_point(), {real_entry("x2_axis", 10), real_entry("y2_axis", 40), real_entry("z2_axis", -5)}),
         [&](toolpath& t) { return t.measure_point_to_point(p1, {10, 40, -5}, 20, 3); }},
    };
    for (const strategy_case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cycle = cycle_of(c.strategy, c.entries);
        // An edge needs a line as its geometry; the other strategies here run without one.
        if (c.line_geometry)
            cycle->geometry_ = std::make_shared<probing::geometry::line>();
        toolpath actual = empty_path();
        toolpath expected = empty_path();
        const bool expected_result = c.calls(expected);
        EXPECT_TRUE(expected_result);
        EXPECT_EQ(cycle->on_generate_toolpath(actual), expected_result);
        // Two empty sections would compare as equal, so the expected path must hold moves for the
        // comparison to mean something.
        ASSERT_FALSE(expected.sections.back().entities.empty());
        toolpath_testing::expect_moves(actual.sections.back(), moves_of(expected.sections.back()));
    }
}

TEST_F(CustomToolpath, AFailedPreconditionOrAStrategyWithoutMovesAddsNothing)
{
    // The point_one_axis case has its clearance exactly at the measuring height -5, so equality is
    // refused too; the corner measures at 30, above its clearance 20. An edge is refused with a
    // circle and also with no geometry. In the last case the diameter is 0 and the safety distance
    // is 0, so S is 0 and the first point already fails.
    const struct {
        const char* name;
        const char* strategy;
        std::vector<Json::Value> entries;
        bool circle_geometry;
        double tool_diameter = 6.0;
    } cases[] = {
        {"clearance at the measuring height", "point_one_axis",
         {real_entry("z1_axis", -5), real_entry("clearance_height", -5), safety_entry(true)}, false},
        {"edge on a circle", "edge_one_axis", first_point(), true},
        {"edge without geometry", "edge_one_axis", first_point(), false},
        {"corner below its clearance", "corner_od",
         {real_entry("z1_axis", 30), real_entry("clearance_height", 20), safety_entry(true)}, false},
        {"surface point", "surface_point", first_point(), false},
        {"undefined", "undefined", first_point(), false},
        // The builder's own check: without a probe radius and safety distance, S is 0.
        {"three points, the first refused", "plane_3_points",
         {real_entry("z1_axis", -5), real_entry("clearance_height", 20), real_entry("safety_distance", 0, 0)}, false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cycle = cycle_of(c.strategy, c.entries);
        // Replaces the 6.0 that cycle_of has set, so it has to come after that call.
        cycle->operation_tool.diameter = c.tool_diameter;
        if (c.circle_geometry)
            cycle->geometry_ = std::make_shared<probing::geometry::circle>();
        toolpath actual = empty_path();
        EXPECT_FALSE(cycle->on_generate_toolpath(actual));
        // The false result alone is not enough: a refused cycle must not leave half of its moves
        // behind either.
        EXPECT_TRUE(actual.sections.back().entities.empty());
    }
}

namespace {

// At most one kind of box is expected per case. iterator_box is checked first, then
// definition_box, and with neither set a single box already fails the case.
struct interpreter_case {
    const char* name;
    const char* toolpath_json;
    std::vector<toolpath_testing::move> moves;
    bool iterator_box = false;
    // The box of a text left out, after "The custom definition file defs cannot be used: ".
    const wchar_t* definition_box = nullptr;
};

}  // namespace

TEST_F(CustomToolpath, CustomEntriesRunTheirLoopsAndMoves)
{
    // The loop variable i is a real of limits 0 to 3, holding 2.5 before the run.
    const std::vector<interpreter_case> cases = {
        {"array: a value that is not wholly a number is left out",
         R"([{"loop_type": "array", "constant": "i",
              "values": [{"value": "1"}, {"value": "abc"}, {"value": "2.5mm"}, {"value": " 2.5 "}],
              "moves": [{"move_type": "linear", "position": {"x": "[{i}]", "y": 0, "z": "-1"}}]}])",
         {F(1, 0, -1), F(2.5, 0, -1)}, false,
         L"its cycle \"Cycle\" leaves out the array value 0 of the group 0, as its text \"abc\" yields no number; "
         L"its cycle \"Cycle\" leaves out the array value 0 of the group 0, as its text \"2.5mm\" yields no number"},
        {"array: a refused value leaves the variable",
         R"([{"loop_type": "array", "constant": "i", "values": [{"value": "1"}, {"value": "4"}],
              "moves": [{"move_type": "rapid", "position": {"x": "[{i}]", "y": "0", "z": "0"}}]}])",
         {R(1, 0, 0), R(1, 0, 0)}},
        {"iterator over i < 3",
         R"([{"loop_type": "iterator", "constant": "i", "initialization": "0",
              "condition": {"operator": "<", "expression1": "[{i}]", "expression2": "3"},
              "increment": {"operator": "++", "value": "1"},
              "moves": [{"move_type": "linear", "position": {"x": "[{i}*10]", "y": "5", "z": "0"}}]}])",
         {F(0, 5, 0), F(10, 5, 0), F(20, 5, 0)}},
        {"iterator written with = by the builder",
         R"([{"loop_type": "iterator", "constant": "i", "initialization": "1",
              "condition": {"operator": "=", "expression1": "[{i}]", "expression2": "1"},
              "increment": {"operator": "+=", "value": "0.5"},
              "moves": [{"move_type": "linear", "position": {"x": "[{i}]", "y": "0", "z": "0"}}]}])",
         {F(1, 0, 0)}},
        {"iterator with ==, stepping down",
         R"([{"loop_type": "iterator", "constant": "i", "initialization": "3",
              "condition": {"operator": ">=", "expression1": "[{i}]", "expression2": "2"},
              "increment": {"operator": "-=", "value": "1"},
              "moves": [{"move_type": "linear", "position": {"x": "[{i}]", "y": "0", "z": "0"}}]},
             {"loop_type": "iterator", "constant": "i", "initialization": "2",
              "condition": {"operator": "==", "expression1": "[{i}]", "expression2": "2"},
              "increment": {"operator": "--", "value": "2"},
              "moves": [{"move_type": "rapid", "position": {"x": "[{i}]", "y": "0", "z": "0"}}]}])",
         {F(3, 0, 0), F(2, 0, 0), R(2, 0, 0)}},
        {"iterator whose expressions never change",
         R"([{"loop_type": "iterator", "constant": "i", "initialization": "0",
              "condition": {"operator": "<", "expression1": "0", "expression2": "3"},
              "increment": {"operator": "++", "value": "1"},
              "moves": [{"move_type": "linear", "position": {"x": "7", "y": "0", "z": "0"}}]}])",
         {F(7, 0, 0)}, true},
        {"iterator false at the start, unknown operators, a start without a number",
         R"([{"loop_type": "iterator", "constant": "i", "initialization": "2",
              "condition": {"operator": "<", "expression1": "[{i}]", "expression2": "1"},
              "increment": {"operator": "++", "value": "1"}, "moves": [{"move_type": "linear"}]},
             {"loop_type": "iterator", "constant": "i", "initialization": "0",
              "condition": {"operator": "<>", "expression1": "0", "expression2": "1"},
              "increment": {"operator": "++", "value": "1"}, "moves": [{"move_type": "linear"}]},
             {"loop_type": "iterator", "constant": "i", "initialization": "x",
              "increment": {"operator": "++", "value": "1"}, "moves": [{"move_type": "linear"}]},
             {"loop_type": "iterator", "constant": "i", "initialization": "1",
              "condition": {"operator": "<", "expression1": "[{i}]", "expression2": "3"},
              "increment": {"operator": "*=", "value": "2"},
              "moves": [{"move_type": "linear", "position": {"x": "[{i}]", "y": "1", "z": "0"}}]}])",
         {F(1, 1, 0)}, false,
         L"its cycle \"Cycle\" runs no pass of the group 0, as its Initialization \"x\" yields no number"},
        {"braces outside a group do not parse",
         R"([{"loop_type": "iterator", "constant": "i", "initialization": "0",
              "condition": {"operator": "<", "expression1": "{i}", "expression2": "3"},
              "increment": {"operator": "++", "value": "1"}, "moves": [{"move_type": "linear"}]}])",
         {}, false,
         L"its cycle \"Cycle\" ends the loop of the group 0, as its First Expression \"{i}\" yields no number"},
        {"conditions, unknown loop and move types",
         R"([{"loop_type": "none", "conditions": [{"expression1": "1", "equality": ">", "expression2": "2"}],
              "moves": [{"move_type": "linear"}]},
             {"loop_type": "repeat", "moves": [{"move_type": "linear"}]},
             {"loop_type": "none", "conditions": [{"expression1": "1", "equality": "<", "expression2": "2"}],
              "moves": [{"move_type": "helix", "position": {"x": "9"}}, {"move_type": "Linear"},
                        {"move_type": "linear", "position": {"x": "4", "y": "0", "z": "7"}}]}])",
         {F(4, 0, 7)}},
        {"arcs: senses, degenerate arcs, the previous position",
         R"([{"loop_type": "none", "moves": [
              {"move_type": "arc", "position": {"x": "10", "y": "10", "z": "0"}, "center": {"x": "10", "y": "0", "z": "0"},
               "angle": {"target": "90"}},
              {"move_type": "rapid", "position": {"x": "10", "y": "0", "z": "0"}},
              {"move_type": "arc", "position": {"x": "0", "y": "10", "z": "0"}, "center": {"x": "0", "y": "0", "z": "0"},
               "angle": {"target": "90"}},
              {"move_type": "rapid", "position": {"x": "10", "y": "0", "z": "0"}},
              {"move_type": "arc", "position": {"x": "0", "y": "10", "z": "0"}, "center": {"x": "0", "y": "0", "z": "0"},
               "angle": {"target": "-90"}},
              {"move_type": "rapid", "position": {"x": "0", "y": "-10", "z": "0"}},
              {"move_type": "arc", "position": {"x": "10", "y": "0", "z": "0"}, "center": {"x": "0", "y": "0", "z": "0"},
               "angle": {"target": "0"}},
              {"move_type": "arc", "position": {"x": "10", "y": "0", "z": "0"}, "center": {"x": "5", "y": "5", "z": "0"},
               "angle": {"target": "90"}},
              {"move_type": "arc", "position": {"x": "3", "y": "3", "z": "0"}, "center": {"x": "3", "y": "3", "z": "0"},
               "angle": {"target": "90"}},
              {"move_type": "measure", "auto_direction": true, "position": {"x": "3", "y": "3", "z": "-4"}}]}])",
         // From -90 the target 0 turns counter-clockwise.
         {A(10, 10, 0, 10, 0, 0, false), R(10, 0, 0), A(0, 10, 0, 0, 0, 0, true), R(10, 0, 0),
          A(0, 10, 0, 0, 0, 0, false), R(0, -10, 0), A(10, 0, 0, 0, 0, 0, true), T(3, 3, -4, 0, 0, -1)}},
        {"touches: auto direction to the same point, given direction",
         R"([{"loop_type": "none", "moves": [
              {"move_type": "measure", "auto_direction": true, "position": {"x": "0", "y": "0", "z": "0"}},
              {"move_type": "measure", "auto_direction": true, "position": {"x": "0", "y": "8", "z": "0"},
               "direction": {"x": "1", "y": "0", "z": "0"}},
              {"move_type": "measure", "position": {"x": "2", "y": "8", "z": "0"},
               "direction": {"x": "1", "y": "0", "z": "0"}}]}])",
         {T(0, 0, 0, 0, 0, 0), T(0, 8, 0, 0, 1, 0), T(2, 8, 0, 1, 0, 0)}},
    };
    for (const interpreter_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded boxes add up over the cases, so they are cleared before each run for the
        // counts below to hold.
        win32::clear_message_boxes();
        Json::Value object;
        object["toolpath"] = parsed(c.toolpath_json);
        // Groups and values without a number or name in the JSON appear as 0 in the messages,
        // which is why the expected texts speak of "the group 0".
        auto cycle = cycle_of("custom_geometry", {real_entry("i", 2.5, 0, 3)}, object);
        toolpath actual = empty_path();
        EXPECT_TRUE(cycle->on_generate_toolpath(actual));
        // An arc turns from the previous position's angle towards its target: from (10, 0) round
        // the origin, 90 gives a counter-clockwise arc and -90 a clockwise one to the same end
        // point. An arc that ends where it starts, or on its own centre, makes no move but still
        // counts as the previous position: the touch at (3, 3, -4) points straight down from (3,
        // 3, 0). With auto_direction the direction written in the JSON is ignored.
        toolpath_testing::expect_moves(actual.sections.back(), c.moves);
        // The moves take the loop's values; afterwards the variable holds what it held before.
        EXPECT_EQ(value(*cycle, L"i"), 2.5);
        if (c.iterator_box) {
            // A fatal check, because the lines after it read the first box.
            ASSERT_EQ(win32::message_boxes().size(), 1u);
            EXPECT_EQ(win32::message_boxes()[0].caption, L"Iterator error");
            EXPECT_EQ(win32::message_boxes()[0].text, L"Check the custom toolpath iterator, loop is running infinite!");
            EXPECT_EQ(win32::message_boxes()[0].style, static_cast<UINT>(MB_ICONERROR));
        } else if (c.definition_box) {
            ASSERT_EQ(win32::message_boxes().size(), 1u);
            EXPECT_EQ(win32::message_boxes()[0].text,
                      L"The custom definition file defs cannot be used: " + std::wstring(c.definition_box));
        } else {
            EXPECT_TRUE(win32::message_boxes().empty());
        }
    }
}

TEST_F(CustomToolpath, TheIteratorBoxStaysAwayWhileSilentAndAnEndlessLoopStopsAtItsLimit)
{
    // The first loop has two fixed sides and no moves, so it would raise the iterator box if the
    // run were not silent. The second changes on each pass and needs a billion of them, so just
    // the pass limit can end it. The third group shows that the run goes on afterwards.
    Json::Value object;
    object["toolpath"] = parsed(R"([
        {"loop_type": "iterator", "constant": "i", "initialization": "0",
         "condition": {"operator": "<", "expression1": "0", "expression2": "3"},
         "increment": {"operator": "++", "value": "1"}, "moves": []},
        {"loop_type": "iterator", "constant": "i", "initialization": "0",
         "condition": {"operator": "<", "expression1": "[{i}]", "expression2": "1000000000"},
         "increment": {"operator": "++", "value": "1"},
         "moves": [{"move_type": "linear", "position": {"x": "[{i}]", "y": "0", "z": "0"}}]},
        {"loop_type": "none", "moves": [{"move_type": "rapid", "position": {"x": "1", "y": "2", "z": "3"}}]}])");
    // The upper limit is raised to 1e9 so that the loop's values are accepted; with the limit 3
    // the variable would stop changing.
    auto cycle = cycle_of("custom_geometry", {real_entry("i", 2.5, 0, 1e9)}, object);
    probing_app()->silent = true;
    toolpath actual = empty_path();
    EXPECT_TRUE(cycle->on_generate_toolpath(actual));
    // Set back before the checks, so that a failing check cannot leave the application silent.
    probing_app()->silent = false;
    EXPECT_TRUE(win32::message_boxes().empty());
    const auto& entities = actual.sections.back().entities;
    // One linear move per pass plus the rapid of the last group. The passes count from 0, so the
    // move at index 9999 has x 9999.
    ASSERT_EQ(entities.size(), static_cast<std::size_t>(probing::cnc_definition::custom_cycles::cycles::iterator_pass_limit) + 1);
    EXPECT_TRUE(entities[9999]->position == vector_3d(9999, 0, 0));
    EXPECT_TRUE(entities.back()->position == vector_3d(1, 2, 3));
    EXPECT_EQ(value(*cycle, L"i"), 2.5);
    // The loop with the fixed sides leaves no trace line; the one that hit the limit does.
    EXPECT_EQ(win32::debug_output(), L"custom_cycle::on_generate_toolpath() - Iterator stopped after 10000 passes\n");
}

namespace {

// The trace and the box are expected separately, as a trace line may come without a box: the last
// case names an unknown loop variable and shows none.
struct trace_case {
    const char* name;
    const char* toolpath_json;
    std::vector<toolpath_testing::move> moves;
    const wchar_t* trace;
    const wchar_t* box;  // after "The custom definition file defs cannot be used: "; none when null
};

// A wstring and not a literal, so that it can be joined with the other texts by "+".
const std::wstring definition_box = L"The custom definition file defs cannot be used: ";

}  // namespace

TEST_F(CustomToolpath, TextsLeftOutLeaveATraceLineAndOneBoxAndTheRunGoesOn)
{
    // These texts do not stop the run, unlike a move's own text. The trace has one line per text,
    // while the box joins them with "; ". Group D computes 4/(2-0) = 2 and 4/(2-1) = 4, both below
    // 10, and then divides by zero at i = 2: the loop ends, but its two moves stay. The unknown
    // variable "k" is reported once although its group runs twice; a plain group does not use its
    // constant, and an empty name is passed over.
    const std::vector<trace_case> cases = {
        {"an array value is skipped",
         R"([{"name": "Steps", "loop_type": "array", "constant": "i",
              "values": [{"num_id": 1, "value": "1"}, {"num_id": 2, "value": "one"}, {"num_id": 3, "value": "2"}],
              "moves": [{"num_id": 1, "move_type": "linear", "position": {"x": "[{i}]", "y": "0", "z": "0"}}]}])",
         {F(1, 0, 0), F(2, 0, 0)},
         L"custom_cycle::on_generate_toolpath() - cycle \"cycle\", group \"Steps\": array value 2 \"one\" "
         L"does not read; value skipped\n",
         L"its cycle \"Cycle\" leaves out the array value 2 of the group \"Steps\", as its text \"one\" yields no "
         L"number"},
        {"an iterator's start, step and condition",
         R"([{"name": "A", "loop_type": "iterator", "constant": "i", "initialization": "start",
              "condition": {"operator": "<", "expression1": "[{i}]", "expression2": "3"},
              "increment": {"operator": "+=", "value": "1"}, "moves": [{"move_type": "linear"}]},
             {"name": "B", "loop_type": "iterator", "constant": "i", "initialization": "0",
              "condition": {"operator": "<", "expression1": "[{i}]", "expression2": "3"},
              "increment": {"operator": "+=", "value": "step"}, "moves": [{"move_type": "linear"}]},
             {"name": "C", "loop_type": "iterator", "constant": "i", "initialization": "0",
              "condition": {"operator": "<", "expression1": "[{i}]", "expression2": "{i}"},
              "increment": {"operator": "+=", "value": "1"}, "moves": [{"move_type": "linear"}]}])",
         {},
         L"custom_cycle::on_generate_toolpath() - cycle \"cycle\", group \"A\": \"initialization\" \"start\" "
         L"does not read; group skipped\n"
         L"custom_cycle::on_generate_toolpath() - cycle \"cycle\", group \"B\": \"increment.value\" \"step\" "
         L"does not read; group skipped\n"
         L"custom_cycle::on_generate_toolpath() - cycle \"cycle\", group \"C\": \"condition.expression2\" \"{i}\" "
         L"does not read; loop ended\n",
         L"its cycle \"Cycle\" runs no pass of the group \"A\", as its Initialization \"start\" yields no number; "
         L"its cycle \"Cycle\" runs no pass of the group \"B\", as its increment Value \"step\" yields no number; "
         L"its cycle \"Cycle\" ends the loop of the group \"C\", as its Second Expression \"{i}\" yields no number"},
        {"an iterator's first expression after two passes",
         R"([{"name": "D", "loop_type": "iterator", "constant": "i", "initialization": "0",
              "condition": {"operator": "<", "expression1": "[4/(2-{i})]", "expression2": "10"},
              "increment": {"operator": "+=", "value": "1"},
              "moves": [{"move_type": "rapid", "position": {"x": "[{i}]", "y": "0", "z": "0"}}]}])",
         {R(0, 0, 0), R(1, 0, 0)},
         L"custom_cycle::expand_value() - Expression is not a finite number: '[4/(2-{i})]'\n"
         L"custom_cycle::on_generate_toolpath() - cycle \"cycle\", group \"D\": \"condition.expression1\" "
         L"\"[4/(2-{i})]\" does not read; loop ended\n",
         L"its cycle \"Cycle\" ends the loop of the group \"D\", as its First Expression \"[4/(2-{i})]\" yields no "
         L"number"},
        {"a loop variable that names no parameter; none for a plain group or an empty name",
         R"([{"name": "Twice", "loop_type": "array", "constant": "k", "values": [{"value": "1"}, {"value": "2"}],
              "moves": [{"move_type": "rapid", "position": {"x": "1", "y": "1", "z": "1"}}]},
             {"name": "Plain", "loop_type": "none", "constant": "k",
              "moves": [{"move_type": "rapid", "position": {"x": "2", "y": "2", "z": "2"}}]},
             {"name": "Unnamed", "loop_type": "array", "constant": "", "values": [{"value": "1"}],
              "moves": [{"move_type": "rapid", "position": {"x": "3", "y": "3", "z": "3"}}]}])",
         {R(1, 1, 1), R(1, 1, 1), R(2, 2, 2), R(3, 3, 3)},
         L"custom_cycle::on_generate_toolpath() - cycle \"cycle\", group \"Twice\": \"constant\" \"k\" "
         L"names no parameter of the cycle\n",
         nullptr},
    };
    for (const trace_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records are compared as a whole, so what the previous case left has to go first.
        win32::clear_debug_output();
        win32::clear_message_boxes();
        Json::Value object;
        object["toolpath"] = parsed(c.toolpath_json);
        auto cycle = cycle_of("custom_geometry", {real_entry("i", 2.5, 0, 3)}, object);
        toolpath actual = empty_path();
        EXPECT_TRUE(cycle->on_generate_toolpath(actual));
        toolpath_testing::expect_moves(actual.sections.back(), c.moves);
        EXPECT_EQ(value(*cycle, L"i"), 2.5) << "the variable holds what it held before";
        EXPECT_EQ(win32::debug_output(), c.trace);
        if (!c.box) {
            EXPECT_TRUE(win32::message_boxes().empty());
            // Leaves out the box checks below, which read the first box.
            continue;
        }
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
        EXPECT_EQ(win32::message_boxes()[0].text, definition_box + c.box);
    }
}

namespace {

// object and key find the text in the move's JSON and, joined by a dot, name it in the trace line.
// field is the wording the user sees in the box.
struct failed_text_case {
    const char* move_type;
    const char* object;  // "position", "direction", "center" or "angle"
    const char* key;
    const wchar_t* field;
};

}  // namespace

// No move is made with a value a text does not give: the run ends, the section keeps none of its
// moves (also those of earlier groups and passes), and one box names the move and its field.
TEST_F(CustomToolpath, AMoveTextThatYieldsNoNumberEndsTheRunWithoutAMove)
{
    const failed_text_case fields[] = {
        {"rapid", "position", "x", L"Position X"},      {"rapid", "position", "z", L"Position Z"},
        {"linear", "position", "y", L"Position Y"},     {"measure", "position", "x", L"Position X"},
        {"measure", "direction", "x", L"Measuring Direction X"},
        {"measure", "direction", "z", L"Measuring Direction Z"},
        {"arc", "position", "y", L"Position Y"},        {"arc", "center", "x", L"Center X"},
        {"arc", "center", "z", L"Center Z"},            {"arc", "angle", "target", L"Target Angle"},
    };
    // Words, nothing, out of range, no decimal number, an unbalanced bracket or parenthesis, an
    // expression the evaluator refuses, a reference outside a group.
    const char* const texts[] = {"abc", "", "1e400", "nan", "-", "{i}]", "]", "[(1]", "[{i}+]", "{i}"};
    // Built once and passed by copy to each cycle, so a run cannot change the start value 2.5 for
    // the next one.
    const std::vector<Json::Value> parameters = {real_entry("i", 2.5, 0, 3)};
    for (const failed_text_case& f : fields) {
        // Ten fields with ten texts make a hundred runs, each with exactly one spoiled text.
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(f.move_type) + " " + f.object + "." + f.key + " \"" + text + "\"");
            // Complete for the three kinds of feed move and the rapid, so that the one text
            // replaced below is the sole reason to fail. auto_direction must be false, as the
            // direction texts are not read otherwise.
            Json::Value move = parsed(R"({"num_id": 7, "name": "Wall", "auto_direction": false,
                "position": {"x": "40", "y": "20", "z": "-2"}, "direction": {"x": "1", "y": "0", "z": "0"},
                "center": {"x": "30", "y": "20", "z": "-2"}, "angle": {"target": "90"}})");
            move["move_type"] = f.move_type;
            move[f.object][f.key] = text;
            Json::Value toolpath_json = parsed(R"([
                {"name": "Approach", "loop_type": "none",
                 "moves": [{"move_type": "rapid", "position": {"x": "1", "y": "2", "z": "3"}}]},
                {"name": "Bore Ring", "loop_type": "array", "constant": "i", "values": [{"value": "1"}, {"value": "2"}],
                 "moves": [{"move_type": "rapid", "position": {"x": "[{i}]", "y": "0", "z": "0"}}]},
                {"name": "Never", "loop_type": "none",
                 "moves": [{"move_type": "rapid", "position": {"x": "9", "y": "9", "z": "9"}}]}])");
            // Appended after the group's rapid, so the first pass has already made a move when the
            // bad text is met. With the rapid of "Approach" there are two moves to take back, and
            // "Never" must not be reached.
            toolpath_json[1]["moves"].append(move);
            Json::Value object;
            object["toolpath"] = toolpath_json;
            auto cycle = cycle_of("custom_geometry", parameters, object);
            toolpath actual = empty_path();
            // The section is cut back to its state before this run and not emptied, so the moves
            // of earlier cycles survive.
            actual.add_rapid({5, 5, 5});  // a move of an earlier cycle stays
            win32::clear_debug_output();
            win32::clear_message_boxes();
            EXPECT_FALSE(cycle->on_generate_toolpath(actual));
            toolpath_testing::expect_moves(actual.sections.back(), {R(5, 5, 5)});
            // The first pass stopped the run: the loop variable holds what it held before.
            EXPECT_EQ(value(*cycle, L"i"), 2.5);
            const std::wstring typed = utility::to_wstring(text, CP_UTF8);
            // The trace line gives the move's number and the JSON path, such as "position.x",
            // whereas the box gives the move's name "Wall" and the field's wording.
            EXPECT_EQ(win32::debug_output(),
                      L"custom_cycle::on_generate_toolpath() - cycle \"cycle\", group \"Bore Ring\": move 7 \"" +
                          utility::to_wstring(std::string(f.object) + "." + f.key, CP_UTF8) + L"\" \"" + typed +
                          L"\" does not read; the cycle builds no toolpath\n");
            EXPECT_EQ(win32::message_boxes().size(), 1u);
            // Goes on with the next text instead of ending the test, and still keeps the reads
            // below from an empty list.
            if (win32::message_boxes().size() != 1)
                continue;
            EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
            EXPECT_EQ(win32::message_boxes()[0].text,
                      definition_box + L"its cycle \"Cycle\" builds no toolpath, as " + f.field + L" \"" + typed +
                          L"\" of the move \"Wall\" in the group \"Bore Ring\" yields no number");
        }
    }
}

// A side of a group's condition that yields no number, or only starts with one, is never read
// as one: the run ends as for a move's text, the section keeps none of its moves, and one box
// names the condition's side.
TEST_F(CustomToolpath, AConditionSideThatYieldsNoNumberEndsTheRunWithoutAMove)
{
    // Several of these start with a number below 20: "10abc" as 10, "16,5" as 16 and "[{i}] 4" as
    // 2.5. Read that way, the condition would hold and the gate's rapid would appear, so the check
    // against 20 would notice a partial reading.
    for (const char* text : {"(1", "1,5", "16,5", "10abc", "[{i}] 4", "[-]", "[5*]", "-(", "-"}) {
        SCOPED_TRACE(text);
        auto cycle = gated_cycle(text, "20");
        toolpath actual = empty_path();
        win32::clear_debug_output();
        win32::clear_message_boxes();
        EXPECT_FALSE(cycle->on_generate_toolpath(actual));
        // The rapid of the group "Approach", made before the condition was read, is gone as well.
        EXPECT_TRUE(actual.sections.back().entities.empty());
        const std::wstring typed = utility::to_wstring(text, CP_UTF8);
        // The number 2 is the num_id that gated_cycle gives the condition.
        EXPECT_EQ(win32::debug_output(), L"custom_cycle::on_generate_toolpath() - cycle \"cycle\", group \"Gate\": "
                                         L"condition 2 \"expression1\" \"" +
                                             typed + L"\" does not read; the cycle builds no toolpath\n");
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].text,
                  definition_box + L"its cycle \"Cycle\" builds no toolpath, as the First Expression \"" + typed +
                      L"\" of the condition 2 of the group \"Gate\" yields no number");
    }
}

// A side is the number or expression it is, signs and brackets included: each of these holds
// against "< 0", or not, by its own value, never as 0 and never refused; the gate's rapid is
// made only where it holds.
TEST_F(CustomToolpath, AConditionSideWithASignOrBelowZeroIsItsNumber)
{
    // The cases lie close to the edge on purpose: "[0-0.0001]" is just below zero and holds, while
    // "[0-0]" is zero and fails. "-5.0000+6" is 1, so reading just its first number would give the
    // wrong answer. "2*-3" and "[0+-30]" have a sign right after an operator, and "--5" is 5.
    const std::pair<const char*, bool> cases[] = {
        {"-5", true},         {"+10", false},     {"[0-5]", true},      {"[0-0.0001]", true}, {"[0-0]", false},
        {"(0-5)", true},      {"[{i}]", false},   {"[0-{i}]", true},    {"2*-3", true},       {"-5.0000+6", false},
        {"[{i}]*-1", true},   {"1e1", false},     {"[0+5]", false},     {"[-30]", true},      {"[+30]", false},
        {"[2*-15]", true},    {"[0+-30]", true},  {"[-{i}]", true},     {"-(5)", true},       {"--5", false},
    };
    for (const auto& [text, below_zero] : cases) {
        SCOPED_TRACE(text);
        auto cycle = gated_cycle(text, "0");
        toolpath actual = empty_path();
        win32::clear_message_boxes();
        // True in both outcomes: a condition that does not hold skips its group and is no error.
        EXPECT_TRUE(cycle->on_generate_toolpath(actual));
        EXPECT_TRUE(win32::message_boxes().empty());
        // The first rapid belongs to the group without a condition and is made either way; the
        // second is the gate's.
        toolpath_testing::expect_moves(actual.sections.back(),
                                       below_zero ? std::vector{R(1, 2, 3), R(5, 5, 5)} : std::vector{R(1, 2, 3)});
    }
}

// The texts a move's type does not read stop nothing; a move without a name is named by its
// number; under the silent flag only the trace line tells.
TEST_F(CustomToolpath, OnlyTheTextsAMoveReadsCountAndSilentRunsTellByTheTraceLine)
{
    // The rapid carries bad direction, centre and angle texts it has no use for. The measure move
    // takes its direction from the way it travels: from (1, 2, 3) to (1, 2, 0) gives (0, 0, -1),
    // so its three bad direction texts are not read.
    Json::Value object;
    object["toolpath"] = parsed(R"([{"name": "G", "loop_type": "none", "moves": [
        {"num_id": 1, "move_type": "rapid", "position": {"x": "1", "y": "2", "z": "3"},
         "direction": {"x": "abc"}, "center": {"x": ""}, "angle": {"target": "nan"}},
        {"num_id": 2, "move_type": "measure", "auto_direction": true, "position": {"x": "1", "y": "2", "z": "0"},
         "direction": {"x": "abc", "y": "", "z": "nan"}}]}])");
    auto cycle = cycle_of("custom_geometry", {}, object);
    toolpath actual = empty_path();
    EXPECT_TRUE(cycle->on_generate_toolpath(actual));
    toolpath_testing::expect_moves(actual.sections.back(), {R(1, 2, 3), T(1, 2, 0, 0, 0, -1)});
    EXPECT_TRUE(win32::message_boxes().empty());

    // An empty name makes the messages fall back on the num_id, here 2. The position is read by
    // every type of move, so the bad Y now ends the run.
    object["toolpath"][0]["moves"][1]["name"] = "";
    object["toolpath"][0]["moves"][1]["position"]["y"] = "two";
    // The changed JSON goes into a new cycle before the second run.
    cycle = cycle_of("custom_geometry", {}, object);
    probing_app()->silent = true;
    actual = empty_path();
    // Clears what came before, so that the comparison below sees the one line of this run.
    win32::clear_debug_output();
    EXPECT_FALSE(cycle->on_generate_toolpath(actual));
    probing_app()->silent = false;
    // The rapid before the bad move was fine, yet it is taken back too: silence changes how a
    // failure is told, not what it does.
    EXPECT_TRUE(actual.sections.back().entities.empty());
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(win32::debug_output(), L"custom_cycle::on_generate_toolpath() - cycle \"cycle\", group \"G\": move 2 "
                                     L"\"position.y\" \"two\" does not read; the cycle builds no toolpath\n");
    // Not silent, the box names the move by its number.
    actual = empty_path();
    // The same cycle is run again without the silent flag. No box was recorded before, so the
    // single box counted below comes from this run.
    EXPECT_FALSE(cycle->on_generate_toolpath(actual));
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, definition_box + L"its cycle \"Cycle\" builds no toolpath, as Position "
                                                               L"Y \"two\" of the move 2 in the group \"G\" yields no "
                                                               L"number");
}

}  // namespace custom_cycles_test
