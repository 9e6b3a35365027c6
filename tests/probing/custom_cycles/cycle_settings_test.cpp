/*
 * Exercises the operations that rewrite a cycle definition held as JSON: copying settings between
 * cycles, replacing a stored cycle and spreading common parameters to the others. The operations
 * return their result as a new value, so the tests compare whole JSON trees and also check that
 * the input stayed as it was. A source cycle is looked up by its "id", while a stored cycle is
 * matched by its "num_id". The later tests feed in members of the wrong JSON type, which have to
 * be passed over and kept.
 */
#include "json_literal.h"

#include "probing/cnc_definition/custom_cycles/cycle_operations.h"
#include "probing/cnc_definition/custom_cycles/cycle_templates.h"

#include <gtest/gtest.h>

namespace cc = probing::cnc_definition::custom_cycles;
using custom_cycles_test::json;

namespace {

// Two cycles "src" (the later one counts) beside a new datum point cycle.
class CycleSettings : public ::testing::Test {
protected:
    // Some values have an unexpected type on purpose: "outputEnd" is a number and
    // "show_probe_on_off" a text. The parameter numbers 0, 5, 6 and 1 are out of order, so a copy
    // that kept the source's numbers would be noticed.
    const Json::Value definition = json(R"({"cycles": [
        {"id": "src", "num_id": 50001, "outputStart": "OLD"},
        {"id": "other", "num_id": 50002},
        {"id": "src", "num_id": 50003, "outputStart": "G65 P9810", "outputEnd": 7, "feature": true,
         "active": false, "show_meas_results_": false, "show_probe_on_off": "yes", "auto_tool_offset": true,
         "use_validation": true, "use_toollist": true,
         "validation": {"validation_scrap": "M0", "validation_within": "OK"},
         "meas_results": [{"num_id": 0, "name_id": "x", "name": "X", "output": "#135"}],
         "cycleMoves": [{"num_id": 2, "name": "m", "move": "G0", "type": "pre", "conditions": []}],
         "manualEntries": [{"num_id": 2, "name": "e", "entry": "M1", "type": "post", "conditions": []}],
         "strategy": "circle_id", "type": "inspection",
         "params": [
            {"num_id": 0, "name_id": "x1_axis", "required": true, "comment": "From the source"},
            {"num_id": 5, "name_id": "feed", "required": false, "comment": "F"},
            {"num_id": 6, "name_id": "angle", "required": true},
            {"num_id": 1, "name_id": "spin", "comment": "S"}]}]})");
    // Has to stay declared after `definition`, because members are initialised in order of
    // declaration and the template reads it. The parameters are numbered 0 to 8: seven of the
    // strategy, "work_offset" 7 and "tool_offset" 8.
    const Json::Value fresh = cc::make_cycle_from_template("New", "", "point_one_axis", "datum", definition);
};

}  // namespace

TEST_F(CycleSettings, NullOrAnUnknownSourceChangesNothing)
{
    EXPECT_JSON_EQ(fresh, cc::copy_cycle_settings(definition, fresh, "null"));
    EXPECT_JSON_EQ(fresh, cc::copy_cycle_settings(definition, fresh, "nowhere"));
    // Ids are compared with their case, so "Src" does not find "src".
    EXPECT_JSON_EQ(fresh, cc::copy_cycle_settings(definition, fresh, "Src"));
}

TEST_F(CycleSettings, CopyTakesTheLastSourcesSettingsAndParameters)
{
    const Json::Value definition_before = definition;
    const Json::Value copied = cc::copy_cycle_settings(definition, fresh, "src");
    EXPECT_JSON_EQ(definition_before, definition);

    // Starting from the new cycle means that a member not assigned below must come through the
    // copy unchanged, the "num_id" and "description" among them.
    Json::Value expected = fresh;
    expected["outputStart"] = "G65 P9810";
    // The source's number 7 arrives as the text "7".
    expected["outputEnd"] = "7";
    expected["feature"] = true;
    expected["active"] = false;
    expected["show_meas_results_"] = false;
    // The new cycle has true here, so false shows that a value of another type neither is copied
    // nor leaves the old setting standing.
    expected["show_probe_on_off"] = false;  // not a boolean in the source
    expected["auto_tool_offset"] = true;
    expected["use_validation"] = true;
    expected["use_toollist"] = true;
    // The three texts are always written out: the source has no "validation_remachining", which
    // becomes an empty text.
    expected["validation"] = json(R"({"validation_scrap": "M0", "validation_remachining": "",
                                      "validation_within": "OK"})");
    // Index 2 is the later "src"; the first one has neither of these lists.
    expected["meas_results"] = definition["cycles"][2]["meas_results"];
    expected["cycleMoves"] = definition["cycles"][2]["cycleMoves"];
    // The required x1_axis keeps its number 0; "angle" is not in the new cycle; the user's two
    // parameters follow with the next numbers (tool_offset is 8).
    expected["params"][0] = json(R"({"num_id": 0, "name_id": "x1_axis", "required": true,
                                     "comment": "From the source"})");
    // The highest number in the new cycle is 8, so "feed" goes from 5 to 9 and "spin" from 1 to
    // 10. "spin" has no "required" member at all and counts as the user's, just like one with
    // false.
    expected["params"].append(json(R"({"num_id": 9, "name_id": "feed", "required": false, "comment": "F"})"));
    expected["params"].append(json(R"({"num_id": 10, "name_id": "spin", "comment": "S"})"));
    EXPECT_JSON_EQ(expected, copied);
    // Identity, strategy, manual entries and toolpath stay the new cycle's.
    EXPECT_EQ(copied["manualEntries"], Json::Value(Json::arrayValue));
    EXPECT_EQ(copied["strategy"].asString(), "point_one_axis");
    EXPECT_EQ(copied["type"].asString(), "datum");
}

TEST_F(CycleSettings, UserParametersOfAnEmptyCycleStartAtTwo)
{
    // The target has no "params" member. The required "x1_axis" and "angle" find no counterpart
    // and are dropped, and the user's two are numbered from 2, leaving 0 and 1 unused.
    const Json::Value copied = cc::copy_cycle_settings(definition, json(R"({"id": "n", "num_id": 50004})"), "src");
    EXPECT_JSON_EQ(json(R"([{"num_id": 2, "name_id": "feed", "required": false, "comment": "F"},
                           {"num_id": 3, "name_id": "spin", "comment": "S"}])"),
                   copied["params"]);
}

TEST(CommonParameters, AMarkedParameterIsCopiedIntoEveryOtherCycle)
{
    const Json::Value definition = json(R"({"cycles": [
        {"num_id": 50001, "params": [{"num_id": 3, "name_id": "safety_distance", "defaultValue": 1.0}]},
        {"num_id": 50002, "params": [{"num_id": 4, "name_id": "safety_distance", "defaultValue": 2.0},
                                     {"num_id": 5, "name_id": "feed", "common_parameter": true, "defaultValue": 9}]},
        {"num_id": 50003, "params": [{"num_id": 6, "name_id": "width"}]},
        {"num_id": 50004}]})");
    // The new state of cycle 50002: "safety_distance" gains the mark and a new value, while "feed"
    // loses the mark it has in the definition.
    const Json::Value stored = json(R"({"num_id": 50002, "params": [
        {"num_id": 4, "name_id": "safety_distance", "defaultValue": 2.5, "common_parameter": true},
        {"num_id": 5, "name_id": "feed", "defaultValue": 7}]})");
    const Json::Value before = definition;
    // Propagation leaves the cycle with the stored "num_id" alone, so the new entry of 50002 has
    // to come from replace_cycle.
    const Json::Value propagated = cc::propagate_common_parameters(cc::replace_cycle(definition, stored), stored);
    EXPECT_JSON_EQ(before, definition);
    // In 50001 the value goes from 1.0 to 2.5 but the parameter keeps its own number 3, not the
    // stored 4. A cycle without a parameter of that name gains none, and 50004 gets no "params"
    // member.
    EXPECT_JSON_EQ(json(R"({"cycles": [
        {"num_id": 50001, "params": [{"num_id": 3, "name_id": "safety_distance", "defaultValue": 2.5,
                                      "common_parameter": true}]},
        {"num_id": 50002, "params": [{"num_id": 4, "name_id": "safety_distance", "defaultValue": 2.5,
                                      "common_parameter": true},
                                     {"num_id": 5, "name_id": "feed", "defaultValue": 7}]},
        {"num_id": 50003, "params": [{"num_id": 6, "name_id": "width"}]},
        {"num_id": 50004}]})"),
                   propagated);
}

TEST(CommonParameters, AnUnmarkedParameterClearsTheMarkElsewhere)
{
    // "feed" occurs twice in cycle 50001, once with the mark and once without, to show that
    // propagation does not stop at the first match.
    const Json::Value definition = json(R"({"cycles": [
        {"num_id": 50001, "params": [{"num_id": 3, "name_id": "feed", "common_parameter": true, "defaultValue": 1},
                                     {"num_id": 4, "name_id": "feed", "defaultValue": 2}]},
        {"num_id": 50002, "params": [{"num_id": 0, "name_id": "feed", "common_parameter": true}]}]})");
    const Json::Value stored = json(R"({"num_id": 50002, "params": [{"num_id": 0, "name_id": "feed"}]})");
    // Without the mark only the flag is passed on: the values 1 and 2 stay, and the second "feed"
    // gets an explicit false it did not have. Cycle 50002 keeps its true because it has the stored
    // number and is not replaced here.
    EXPECT_JSON_EQ(json(R"({"cycles": [
        {"num_id": 50001, "params": [{"num_id": 3, "name_id": "feed", "common_parameter": false, "defaultValue": 1},
                                     {"num_id": 4, "name_id": "feed", "common_parameter": false, "defaultValue": 2}]},
        {"num_id": 50002, "params": [{"num_id": 0, "name_id": "feed", "common_parameter": true}]}]})"),
                   cc::propagate_common_parameters(definition, stored));
    // A stored cycle no cycle carries treats every cycle as another one.
    const Json::Value outside = json(R"({"num_id": 1, "params": [{"name_id": "feed", "common_parameter": true}]})");
    const Json::Value all = cc::propagate_common_parameters(definition, outside);
    // The whole parameter is replaced except for its number, so a member the stored one lacks
    // disappears, as "defaultValue" 2 does in the next check.
    EXPECT_JSON_EQ(json(R"({"num_id": 0, "name_id": "feed", "common_parameter": true})"), all["cycles"][1]["params"][0]);
    EXPECT_JSON_EQ(json(R"({"num_id": 4, "name_id": "feed", "common_parameter": true})"), all["cycles"][0]["params"][1]);
}

TEST(CommonParameters, WrongTypesAreSkipped)
{
    // "params" as a text, a cycle that is a number, "cycles" as an object: nothing throws.
    const Json::Value definition = json(R"({"cycles": [5, {"num_id": "50001", "params": "none"},
                                                       {"num_id": 50009, "params": [3, {"name_id": "a"}]}]})");
    // The stored list has a stray 7 too, which must be skipped while "a" beside it is still
    // spread.
    const Json::Value stored = json(R"({"num_id": 50002, "params": [{"name_id": "a", "common_parameter": true,
                                                                      "v": 1}, 7]})");
    const Json::Value propagated = cc::propagate_common_parameters(definition, stored);
    // The 3 keeps its place in the list. The target "a" had no "num_id", and none is added.
    EXPECT_JSON_EQ(json(R"([3, {"name_id": "a", "common_parameter": true, "v": 1}])"),
                   propagated["cycles"][2]["params"]);
    EXPECT_JSON_EQ(definition["cycles"][1], propagated["cycles"][1]);
    // "cycles" as an object is walked through its members like a list, and "a" still keeps its own
    // number 4.
    EXPECT_JSON_EQ(json(R"({"cycles": {"c": {"num_id": 1, "params": [{"name_id": "a", "common_parameter": true,
                                                                       "v": 1, "num_id": 4}]}}})"),
                   cc::propagate_common_parameters(
                       json(R"({"cycles": {"c": {"num_id": 1, "params": [{"name_id": "a", "num_id": 4}]}}})"),
                       stored));
    EXPECT_JSON_EQ(json("\"text\""), cc::propagate_common_parameters(json("\"text\""), stored));
    // The search for the source has to get past the cycle that is a number and the ones without an
    // "id".
    EXPECT_JSON_EQ(json(R"({"id": "n"})"), cc::copy_cycle_settings(definition, json(R"({"id": "n"})"), "nothing"));
}
