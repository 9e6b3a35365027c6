/*
 * Checks how a custom cycle copes with a definition full of wrongly typed members, and how it
 * carries coordinates between its parameters and a line. The first test builds a cycle from such
 * an object, checks the defaults it falls back to, then calls its hooks one after another on a
 * custom geometry to see that none throws. The second sets a flipped line as the geometry, copies
 * it into the parameters, then edits parameters and reads the line back. Both rely on the
 * fixture's helpers to parse JSON or to build a cycle from entries.
 */
#include "hooks_fixture.h"

#include "probing/geometry/custom_geometry.h"
#include "probing/geometry/line.h"
#include "probing/geometry/point.h"

#include <limits>

namespace custom_cycles_test {

TEST_F(HookFixture, MistypedMembersAreReadLenientlyAndNothingThrows)
{
    const Json::Value object = parsed(R"json({
        "type": 5, "name": "n", "id": "i", "description": "", "strategy": ["custom_geometry"], "icon": {},
        "num_id": "7", "image": 3, "use_toollist": "yes", "use_validation": 1, "auto_tool_offset": "true",
        "actions": [5, "x", {"trigger": [], "parameter": "x1_axis"},
                    {"trigger": "parameter_updated", "parameter": "x1_axis", "type": "update_parameter",
                     "target": "x1_axis", "value": {}},
                    {"trigger": "state_updated", "parameter": "x1_axis", "trigger_state": "enable",
                     "type": "update_state", "target": "x1_axis", "type_state": 7}],
        "on_selection": [1, {"parameter": 5, "value": 5}, {"parameter": "x1_axis", "value": null}],
        "geometry_selection": [3, {"geometry_type": 1}], "geometry_link_geo_to_param": "x",
        "geometry_link_param_to_geo": {"a": 1}, "tool_plane": 5, "toolpath_info": [],
        "params": [{"num_id": "1", "name_id": "x1_axis", "comment": "X", "formatting": "", "img": "", "info": "",
                    "valueType": "float", "defaultValue": "2", "limit": [1, 2], "state": 4, "conditions": "abc",
                    "required": "true"}]
    })json");
    // Declared outside the assertion because the macro runs its statement in a block of its own,
    // and the cycle is needed afterwards. The settings argument is wrong too: a number where an
    // object belongs.
    std::shared_ptr<custom_cycle> cycle;
    ASSERT_NO_THROW(cycle = custom_cycle::create(L"d", object, Json::Value(5)));
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->id, L"d_i_");
    EXPECT_EQ(cycle->number, 0);
    EXPECT_EQ(cycle->strategy().first, probing::measure_type::undefined);
    EXPECT_EQ(cycle->picture_id(), -1);
    EXPECT_TRUE(cycle->help_image.empty());
    // The nested expectations check two things at once: nothing is thrown, and a parameter whose
    // members are mistyped still counts as built.
    EXPECT_NO_THROW(EXPECT_TRUE(cycle->build_parameters(nullptr, nullptr, 0)));
    EXPECT_FALSE(cycle->tool_list_shown);
    EXPECT_FALSE(cycle->validation_shown);
    ASSERT_EQ(cycle->parameters.size(), 1u);
    // This refers to the parameter itself, not to a copy, so the checks after the hooks see what
    // the hooks left in it.
    const auto& p = *cycle->parameters[0];
    // The texts "1" and "2" are not converted to numbers: the id falls back to 0 and the default
    // value to 0.0. Likewise the text "true" does not make the parameter required.
    EXPECT_EQ(p.id, 0);
    EXPECT_EQ(p.value, utility::variant(0.0));
    // A limit that does not read bounds nothing; the cycle writes no NC, for the first member
    // that does not read: its strategy.
    EXPECT_EQ(p.max, utility::variant(std::numeric_limits<double>::max()));
    EXPECT_EQ(cycle->output_refusal, L"the member \"strategy\" of its definition is not a text");
    EXPECT_FALSE(p.required);
    EXPECT_TRUE(p.enabled);

    // The strategy was read as undefined, so it is set by hand to match the custom geometry handed
    // over below.
    cycle->strategy() = {probing::measure_type::custom_geometry, L"custom_geometry"};
    auto custom = std::make_shared<probing::geometry::custom_geometry>();
    custom->picked = {probing::geometry::make_point()};
    EXPECT_NO_THROW({
        cycle->set_geometry(custom);
        cycle->on_geometry_updated(true);
        cycle->on_parameters_updated();
        cycle->set_parameter_value(L"x1_axis", 0.0);
        cycle->set_parameter_enabled(L"x1_axis", true);
        cycle->on_validation_changed(1, 3);
        cycle->on_tool_list_tool_selected(0);
        cycle->on_cycle_data_loaded();
        cycle->on_parameter_input(0, L"x1_axis");
    });
    ASSERT_EQ(custom->selection.size(), 1u) << "the entry that is no object is passed over";
    // Here a number does convert: the geometry type 1 reads as the text "1".
    EXPECT_EQ(custom->selection[0].geometry_type, "1");
    EXPECT_TRUE(custom->links_param_to_geo.empty());
    EXPECT_TRUE(custom->toolpath_info.empty());
    EXPECT_EQ(p.value, utility::variant(0.0)) << "no rule with an object value changed it";
    EXPECT_TRUE(p.visible) << "the state rule's number reads as the default state";

    // An entry that is no object at all makes build_parameters return false, unlike an object with
    // mistyped members. Each list is broken in its own copy, so one refusal cannot hide the other.
    for (const char* list : {"params", "meas_results"}) {
        Json::Value broken = object;
        broken[list] = parsed("[5]");
        auto refused = custom_cycle::create(L"d", broken, Json::Value());
        EXPECT_NO_THROW(EXPECT_FALSE(refused->build_parameters(nullptr, nullptr, 0))) << list;
    }
}

TEST_F(HookFixture, EdgeLinesGoBothWays)
{
    auto cycle = make_cycle("edge_one_axis", {real_entry("x1_axis", 0), real_entry("y1_axis", 0), real_entry("x2_axis", 0),
                                              real_entry("y2_axis", 0), real_entry("z1_axis", 0), real_entry("z2_axis", 0),
                                              real_entry("clearance_height", 10)});
    auto line = std::make_shared<probing::geometry::line>();
    line->point_1.set_actual({1, 2, 3});
    line->point_2.set_actual({4, 5, 6});
    // Flipping swaps the ends: point_2 (4, 5, 6) fills x1, y1, z1 and point_1 (1, 2, 3) fills x2,
    // y2, z2. The clearance height goes from 10 to 16, a rise by the 6 that is z1_axis and also
    // the higher of the two Z values.
    line->flipped = true;
    cycle->geometry_ = line;
    cycle->on_geometry_updated(false);
    const std::pair<const wchar_t*, double> expected[] = {{L"x1_axis", 4}, {L"y1_axis", 5}, {L"x2_axis", 1},
                                                          {L"y2_axis", 2}, {L"z1_axis", 6}, {L"z2_axis", 3},
                                                          {L"clearance_height", 16}};
    for (const auto& [key, v] : expected)
        EXPECT_EQ(value(*cycle, key), v) << ::testing::PrintToString(std::wstring(key));
    // Writing a value directly leaves the line alone until on_parameters_updated is called. The
    // swap holds on the way back too: x2_axis lands in point_1 and z1_axis in point_2.
    cycle->find_parameter(L"x2_axis")->value = 11.0;
    cycle->find_parameter(L"z1_axis")->value = 9.0;
    cycle->on_parameters_updated();
    EXPECT_EQ(line->point_1.x(), 11);
    EXPECT_EQ(line->point_2.z(), 9);
    // The edit changes what z() returns, 9, while the point's actual coordinate keeps the 6 it was
    // given.
    EXPECT_EQ(line->point_2.actual.z(), 6);
    // set_parameter_value needs no separate update call: the line's end follows at once.
    cycle->set_parameter_value(L"y2_axis", -1.0);
    EXPECT_EQ(line->end_y(), -1);
}

}  // namespace custom_cycles_test
