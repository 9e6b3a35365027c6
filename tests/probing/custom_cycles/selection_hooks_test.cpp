#include "hooks_fixture.h"

#include "probing/geometry/custom_geometry.h"
#include "probing/geometry/point.h"

#include <win32_standin.h>

namespace custom_cycles_test {

TEST_F(HookFixture, ToolListToolFillsToolOffsetByTheMeasuringAxis)
{
    struct tool_case {
        int axis;  // 0: no "meas_axis_3d"
        bool axis_switched_off;
        bool with_angle;
        int max_offset;
        int expected;
    };
    const tool_case cases[] = {
        {3, false, false, 99, 12}, {1, false, false, 99, 32}, {3, false, true, 99, 32},
        {3, true, false, 99, 32},  {0, false, false, 99, 32}, {1, false, false, 20, 1},
    };
    for (const tool_case& c : cases) {
        auto cycle = make_cycle("point_one_axis", {int_entry("tool_offset", 1, 0, c.max_offset)});
        if (c.axis) {
            Json::Value axis = dropdown_entry("meas_axis_3d", "int", 3, c.axis);
            if (c.axis_switched_off)
                axis["state"] = "optional_disabled";
            cycle->parameters.push_back(custom_cycle::make_parameter(axis));
        }
        if (c.with_angle)
            cycle->parameters.push_back(custom_cycle::make_parameter(real_entry("angle", 0)));
        cycle->tool_list_tool.length_offset_number = 12;
        cycle->tool_list_tool.diameter_offset_number = 32;
        cycle->on_tool_list_tool_selected(0);
        EXPECT_EQ(cycle->find_parameter(L"tool_offset")->value, utility::variant(c.expected))
            << c.axis << c.axis_switched_off << c.with_angle << c.max_offset;
    }
    auto without = make_cycle("point_one_axis", {real_entry("x1_axis", 0)});
    without->on_tool_list_tool_selected(0);
    without->on_validation_changed(1, 3);
    EXPECT_EQ(win32::debug_output(), L"") << "no base trace line";
}

TEST_F(HookFixture, ReMachiningJumpsMakeTheToolOffsetAutomatic)
{
    Json::Value object;
    object["auto_tool_offset"] = true;
    auto cycle = make_cycle("point_one_axis", {int_entry("tool_offset", 1)}, object);
    const auto& tool_offset = *cycle->find_parameter(L"tool_offset");
    cycle->validation.entries[1].action = 3;
    cycle->on_validation_changed(1, 3);
    EXPECT_TRUE(tool_offset.automatic);
    cycle->validation.entries[0].action = 1;
    cycle->on_validation_changed(0, 1);
    EXPECT_TRUE(tool_offset.automatic) << "another condition";
    cycle->validation.entries[1].action = 1;
    cycle->on_validation_changed(1, 1);
    EXPECT_FALSE(tool_offset.automatic);
    cycle->validation.entries[1].action = 2;
    cycle->on_validation_changed(1, 2);
    EXPECT_TRUE(tool_offset.automatic);

    auto manual = make_cycle("point_one_axis", {int_entry("tool_offset", 1)});
    manual->validation.entries[1].action = 3;
    manual->on_validation_changed(1, 3);
    EXPECT_FALSE(manual->find_parameter(L"tool_offset")->automatic);
}

TEST_F(HookFixture, APickedCustomGeometryTakesTheCycleObjectsDescription)
{
    Json::Value object;
    add_selection(object, "point_geometry", "p1");
    add_selection(object, "circle_geometry", "c1");
    add_selection(object, "circle_geometry", Json::Value(Json::arrayValue));
    add_link(object, "geometry_link_geo_to_param", "x1_axis", "x1", "p1");
    add_link(object, "links", "z1_axis", "x1", "p1");
    add_link(object, "links", "y1_axis", "x1", "p1");
    object["geometry_link_param_to_geo"]["b"] = object["links"][0];
    object["geometry_link_param_to_geo"]["a"] = object["links"][1];
    object["tool_plane"]["plane_policy"] = "match_core";
    object["toolpath_info"] = "P {p1.x1} \xc3\xa9";
    auto cycle = make_cycle("custom_geometry", {}, object);
    auto custom = std::make_shared<probing::geometry::custom_geometry>();
    auto point = probing::geometry::make_point();
    custom->picked = {point, probing::geometry::make_point()};
    cycle->set_geometry(custom);
    ASSERT_EQ(custom->selection.size(), 2u) << "the entry with an array is passed over";
    EXPECT_EQ(custom->selection[1].geometry_type, "circle_geometry");
    EXPECT_EQ(custom->geometries.size(), 1u) << "the second pick is no circle";
    EXPECT_EQ(custom->geometries["p1"], point);
    ASSERT_EQ(custom->links_geo_to_param.size(), 1u);
    EXPECT_EQ(custom->links_geo_to_param[0].parameter_id, "x1_axis");
    EXPECT_EQ(custom->links_geo_to_param[0].value_name, "x1");
    EXPECT_EQ(custom->links_geo_to_param[0].geometry_id, "p1");
    ASSERT_EQ(custom->links_param_to_geo.size(), 2u);
    EXPECT_EQ(custom->links_param_to_geo[0].parameter_id, "y1_axis") << "key order";
    EXPECT_EQ(custom->plane_policy, 4);
    EXPECT_EQ(custom->toolpath_info, L"P {p1.x1} \u00e9");

    object["tool_plane"]["plane_policy"] = "Match_core";
    object.removeMember("geometry_selection");
    cycle = make_cycle("custom_geometry", {}, object);
    auto other = std::make_shared<probing::geometry::custom_geometry>();
    other->picked = {point};
    other->selection = {{"point_geometry", "old"}};
    cycle->set_geometry(other);
    EXPECT_TRUE(other->selection.empty());
    EXPECT_TRUE(other->geometries.empty());
    EXPECT_EQ(other->plane_policy, 0);

    auto circle_cycle = make_cycle("circle_id", {}, object);
    auto ignored = std::make_shared<probing::geometry::custom_geometry>();
    circle_cycle->set_geometry(ignored);
    EXPECT_TRUE(ignored->links_param_to_geo.empty());
    EXPECT_EQ(win32::debug_output(), L"");
}

}  // namespace custom_cycles_test
