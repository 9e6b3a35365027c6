/*
 * Pins down what a new cycle is made of: the parameters chosen by strategy and category, and the
 * complete cycle entry built around them. A table gives the expected names and numbers for each
 * strategy, and the tests add the category's parameter and "tool_offset" behind them. Further
 * checks compare single parameters with their templates, follow the "always_outputted" setting
 * into them, and cover how cycle and parameter numbers are chosen.
 */
#include "json_literal.h"

#include "probing/cnc_definition/custom_cycles/cycle_templates.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/parameter_templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cc = probing::cnc_definition::custom_cycles;
using custom_cycles_test::json;

namespace {

// "name_id num_id" of each parameter, joined by blanks.
std::string param_list(const Json::Value& params)
{
    // Flattening the list to one text checks names, numbers and order in a single comparison, and
    // a failure shows both lists in full.
    std::string out;
    for (const Json::Value& param : params)
        out += (out.empty() ? "" : " ") + param["name_id"].asString() + " " + std::to_string(param["num_id"].asInt());
    return out;
}

// One row of the expectations. The test reads the last number out of `params`, so the text must be
// empty or end in a number.
struct strategy_case {
    const char* strategy;
    const char* params;  // of the strategy's row, before the category's and "tool_offset"
};

// The last rows expect nothing from the strategy: "custom_geometry", "undefined", and names
// differing by a capital, a trailing blank or being empty. Names therefore have to match exactly.
const strategy_case strategies[] = {
    {"point_one_axis", "x1_axis 0 y1_axis 1 meas_axis_3d 2 meas_direction 3 z1_axis 4 safety_distance 5 "
                       "clearance_height 6"},
    {"point_at_angle", "x1_axis 0 y1_axis 1 angle 2 angle_offset 3 z1_axis 4 safety_distance 5 clearance_height 6"},
    {"edge_one_axis", "x1_axis 0 y1_axis 1 z1_axis 2 x2_axis 3 y2_axis 4 z2_axis 5 meas_axis_3d 6 meas_direction 7 "
                      "safety_distance 8 clearance_height 9 toolpath_option_keepdown 10 "
                      "toolpath_option_through_center 11 toolpath_option_axial_transitioning 12"},
    {"ridge_id", "x1_axis 0 y1_axis 1 meas_axis_2d 2 width 3 z1_axis 4 safety_distance 5 clearance_height 6"},
    {"ridge_od", "x1_axis 0 y1_axis 1 meas_axis_2d 2 width 3 z1_axis 4 safety_distance 5 clearance_height 6"},
    {"ridge_id_at_angle", "x1_axis 0 y1_axis 1 angle 2 width 3 z1_axis 4 safety_distance 5 clearance_height 6"},
    {"ridge_od_at_angle", "x1_axis 0 y1_axis 1 angle 2 width 3 z1_axis 4 safety_distance 5 clearance_height 6"},
    {"corner_id", "x1_axis 0 y1_axis 1 corner_x_spacing 2 corner_y_spacing 3 corners 4 z1_axis 5 safety_distance 6 "
                  "clearance_height 7"},
    {"corner_od", "x1_axis 0 y1_axis 1 corner_x_spacing 2 corner_y_spacing 3 corners 4 z1_axis 5 safety_distance 6 "
                  "clearance_height 7"},
    {"rectangle_id", "x1_axis 0 y1_axis 1 width 2 height 3 z1_axis 4 safety_distance 5 clearance_height 6"},
    {"rectangle_od", "x1_axis 0 y1_axis 1 width 2 height 3 z1_axis 4 safety_distance 5 clearance_height 6"},
    {"circle_id", "x1_axis 0 y1_axis 1 angle_1 2 angle_2 3 angle_3 4 use_custom_angles 5 diameter 6 z1_axis 7 "
                  "safety_distance 8 clearance_height 9"},
    {"circle_od", "x1_axis 0 y1_axis 1 angle_1 2 angle_2 3 angle_3 4 use_custom_angles 5 diameter 6 z1_axis 7 "
                  "safety_distance 8 clearance_height 9"},
    {"circle_pair_id", "x1_axis 0 y1_axis 1 z1_axis 2 c1_diameter 3 x2_axis 4 y2_axis 5 z2_axis 6 c2_diameter 7 "
                       "safety_distance 8 clearance_height 9 t1_outside 10 t2_outside 11"},
    {"circle_pair_od", "x1_axis 0 y1_axis 1 z1_axis 2 c1_diameter 3 x2_axis 4 y2_axis 5 z2_axis 6 c2_diameter 7 "
                       "safety_distance 8 clearance_height 9 t1_outside 10 t2_outside 11"},
    {"plane_3_points", "x1_axis 0 y1_axis 1 z1_axis 2 x2_axis 3 y2_axis 4 z2_axis 5 x3_axis 6 y3_axis 7 z3_axis 8 "
                       "safety_distance 9 clearance_height 10"},
    {"point_3d", "x1_axis 0 y1_axis 1 z1_axis 2 x2_axis 3 y2_axis 4 z2_axis 5 safety_distance 6 clearance_height 7"},
    {"custom_geometry", ""},
    {"undefined", ""},
    {"Circle_id", ""},
    {"circle_id ", ""},
    {"", ""},
};

}  // namespace

TEST(CycleTemplates, EveryStrategyAndCategoryGetsItsParameters)
{
    // A null second member means that the category adds no parameter, which is so for an unknown
    // spelling such as "Datum" and for an empty text.
    const std::pair<const char*, const char*> categories[] = {
        {"alignment", "work_offset"}, {"datum", "work_offset"}, {"inspection", "remachining_tolerance"},
        {"Datum", nullptr},          {"", nullptr},
    };
    for (const strategy_case& s : strategies) {
        for (const auto& [category, category_param] : categories) {
            SCOPED_TRACE(std::string(s.strategy) + " / " + category);
            std::string expected = s.params;
            // The next free number is the row's last one plus one: "point_one_axis" ends in 6, so
            // n is 7, "work_offset" takes 7 and "tool_offset" 8. An empty row starts at 0.
            int n = expected.empty() ? 0 : std::stoi(expected.substr(expected.rfind(' ') + 1)) + 1;
            if (category_param)
                expected += (expected.empty() ? "" : " ") + std::string(category_param) + " " + std::to_string(n++);
            // "tool_offset" comes last whatever the strategy and category are; with an empty row
            // and no category parameter it is the only one, numbered 0.
            expected += (expected.empty() ? "" : " ") + std::string("tool_offset ") + std::to_string(n);
            EXPECT_EQ(param_list(cc::make_strategy_params(s.strategy, category, false)), expected);
        }
    }
}

TEST(CycleTemplates, ParametersAreTheTemplatesWithTheFlags)
{
    // A datum circle: its row, "work_offset" 10 and "tool_offset" 11, the flag passed on.
    const Json::Value params = cc::make_strategy_params("circle_id", "datum", true);
    // Ten parameters of the circle row, at 0 to 9, plus the two appended ones.
    ASSERT_EQ(params.size(), 12u);
    EXPECT_JSON_EQ(cc::parameter_template_angle_2(3, true), params[3]);
    EXPECT_JSON_EQ(cc::parameter_template_work_offset(10, true), params[10]);
    // This template takes only a number, so the flag given above cannot reach it.
    EXPECT_JSON_EQ(cc::parameter_template_tool_offset(11), params[11]);

    // Templates without the flag stay false; the outside flag follows the strategy.
    const Json::Value pair_od = cc::make_strategy_params("circle_pair_od", "inspection", true);
    const Json::Value pair_id = cc::make_strategy_params("circle_pair_id", "inspection", true);
    EXPECT_JSON_EQ(cc::parameter_template_t1_outside(10, true), pair_od[10]);
    EXPECT_JSON_EQ(cc::parameter_template_t2_outside(11, false), pair_id[11]);
    // The outside flag is stored as the number 1 or 0. Json::Value compares types as well, so true
    // or false would fail here.
    EXPECT_EQ(pair_od[10]["defaultValue"], Json::Value(1));
    EXPECT_EQ(pair_id[10]["defaultValue"], Json::Value(0));
    // The pair's row ends at 11, so the category's parameter is at 12; it stays false although the
    // flag passed in is true.
    EXPECT_EQ(pair_od[12]["always_outputted"], Json::Value(false));  // remachining_tolerance
    // The two pair strategies differ in the outside flags at 10 and 11, not in the ten parameters
    // before them.
    for (Json::ArrayIndex i = 0; i < 10; ++i)
        EXPECT_JSON_EQ(pair_od[i], pair_id[i]);
    const Json::Value edge = cc::make_strategy_params("edge_one_axis", "alignment", true);
    EXPECT_EQ(edge[0]["always_outputted"], Json::Value(true));
    EXPECT_JSON_EQ(cc::parameter_template_toolpath_option_keepdown(10), edge[10]);
}

TEST(CycleTemplates, TheCycleEntryOfANewCycle)
{
    // The highest cycle number counts, not the last: 50007 gives 50008 although 12 follows it.
    const Json::Value definition = json(R"({"settings": {"cycle_generation": {"always_outputted": true,
        "machine_type_preset": "mill"}}, "cycles": [{"num_id": 50007}, {"num_id": 12}]})");
    const Json::Value before = definition;
    const Json::Value cycle = cc::make_cycle_from_template("My Cycle 2", "Finds the bore", "circle_id", "inspection",
                                                           definition);
    // The "id" is derived from the name: "My Cycle 2" is put in lower case with its blanks as
    // underscores.
    Json::Value expected = json(R"({"id": "my_cycle_2", "name": "My Cycle 2", "description": "Finds the bore",
        "type": "inspection", "image": "", "outputStart": "", "outputEnd": "", "num_id": 50008,
        "validation": {"validation_scrap": "", "validation_remachining": "", "validation_within": ""},
        "feature": false, "active": true, "show_meas_results_": true, "show_probe_on_off": true,
        "auto_tool_offset": false, "use_validation": true, "use_toollist": true, "strategy": "circle_id",
        "meas_results": [], "manualEntries": [], "cycleMoves": [], "machineType": "mill", "toolpath": [],
        "geometry_link_geo_to_param": [], "geometry_link_param_to_geo": [], "geometry_selection": [],
        "on_selection": [], "tool_plane": {"alignment": "none", "plane_policy": "match_geometry"}, "open": false})");
    // The true is the definition's "always_outputted" setting, which has to reach the parameters.
    expected["params"] = cc::make_strategy_params("circle_id", "inspection", true);
    EXPECT_JSON_EQ(expected, cycle);
    EXPECT_JSON_EQ(before, definition);

    // Without settings or cycles: the flag false, no machine type, the first cycle number.
    for (const char* bare : {"{}", R"({"cycles": []})", R"({"cycles": [{"num_id": 49999}]})"}) {
        SCOPED_TRACE(bare);
        const Json::Value plain = cc::make_cycle_from_template("Edge", "", "point_one_axis", "datum", json(bare));
        // Numbers start at 50001 at the lowest: one more than 49999 would be 50000, which is not
        // used.
        EXPECT_EQ(plain["num_id"], Json::Value(50001));
        EXPECT_EQ(plain["machineType"], Json::Value(""));
        EXPECT_EQ(plain["use_validation"], Json::Value(false));
        EXPECT_EQ(plain["use_toollist"], Json::Value(false));
        EXPECT_JSON_EQ(cc::make_strategy_params("point_one_axis", "datum", false), plain["params"]);
    }
    // The first parameter is numbered 0; the parameters' next number never gives less than 2.
    const Json::Value datum = cc::make_cycle_from_template("P", "", "point_one_axis", "datum", json("{}"));
    // Index 8 follows the seven parameters of the strategy and "work_offset" at 7.
    EXPECT_EQ(datum["params"][8]["name_id"].asString(), "tool_offset");
    EXPECT_EQ(cc::next_param_num_id(datum), 9);
    // Here "tool_offset" with number 0 is the only parameter, so the next number would be 1 and is
    // raised to 2.
    EXPECT_EQ(cc::next_param_num_id(cc::make_cycle_from_template("U", "", "undefined", "", json("{}"))), 2);
}
