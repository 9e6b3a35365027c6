// torvane-host run on the bundled cycle lists example: its script adds measurement results and
// moves (and, in the second, a manual entry) in the cycle editor of two cycles as a user does, in
// the test's own shared folder.
#include "builder_run.h"
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/reader.h>
#include <json/value.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace custom_cycle_lists_example_test {

Json::Value lists_parse(const std::string& text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(text);
    EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << errors;
    return value;
}

// Both cycles' lists: the results typed into the first and taken whole into the second (num_ids
// from 1), the first's move with its condition (both numbered from 2), and in the second the
// taken move (2) and the new one (3), dragged before it, and its manual entry (numbered from 2,
// a pre entry with no conditions).
const char* const lists_expected = R"json({
  "bore_check": {
    "meas_results": [{"name": "Diameter", "name_id": "dia", "num_id": 1, "output": "{d}"},
                     {"name": "Depth", "name_id": "depth", "num_id": 2, "output": "{z}"}],
    "cycleMoves": [{"conditions": [{"equality": "=", "expression1": "1", "expression2": "1", "num_id": 2}],
                    "move": "G0 Z[50 + 5]", "name": "Approach", "num_id": 2, "type": "pre"}],
    "manualEntries": []},
  "slot_check": {
    "meas_results": [{"name": "Diameter", "name_id": "dia", "num_id": 1, "output": "{d}"},
                     {"name": "Depth", "name_id": "depth", "num_id": 2, "output": "{z}"}],
    "cycleMoves": [{"conditions": [], "move": "G0 Z100", "name": "Clear", "num_id": 3, "type": "pre"},
                   {"conditions": [{"equality": "=", "expression1": "1", "expression2": "1", "num_id": 2}],
                    "move": "G0 Z[50 + 5]", "name": "Approach", "num_id": 2, "type": "pre"}],
    "manualEntries": [{"conditions": [], "entry": "M00", "name": "Operator Check", "num_id": 2, "type": "pre"}]}
})json";

class CustomCycleListsExample : public host_run::folder_test {};

TEST_F(CustomCycleListsExample, TheScriptWritesBothCyclesListsIntoTheDefinition)
{
    const std::filesystem::path example =
        std::filesystem::path(torvane_test::source_dir()) / "examples" / "custom_cycle_lists_command.json";
    const std::filesystem::path shared = folder / "shared";
    const std::filesystem::path saved = folder / "lists_document.json";
    builder_run::run_builder_example(example, shared, saved, folder);
    if (HasFatalFailure())
        return;

    const Json::Value definition = lists_parse(
        host_run::slurp(shared / "custom_cycles" / "custom_controls" / "lists_cycles" / "control_config.json"));
    const Json::Value expected = lists_parse(lists_expected);
    ASSERT_EQ(definition["cycles"].size(), 2u);
    for (const Json::Value& cycle : definition["cycles"]) {
        const std::string id = cycle["id"].asString();
        SCOPED_TRACE(id);
        ASSERT_TRUE(expected.isMember(id));
        for (const char* list : {"meas_results", "cycleMoves", "manualEntries"})
            EXPECT_EQ(cycle[list], expected[id][list]) << list;  // Json::Value compares types too
        for (const Json::Value& result : cycle["meas_results"])
            EXPECT_TRUE(result["num_id"].isInt() && result["name_id"].isString());
    }

    // The saved document is the example without its steps: its groups, operations (none) and
    // entities as they were.
    const Json::Value before = lists_parse(host_run::slurp(example));
    const Json::Value after = lists_parse(host_run::slurp(saved));
    EXPECT_FALSE(after.isMember("script"));
    ASSERT_EQ(after["groups"].size(), before["groups"].size());
    for (Json::ArrayIndex i = 0; i < before["groups"].size(); ++i)
        EXPECT_TRUE(after["groups"][i]["operations"] == before["groups"][i]["operations"]) << i;
    EXPECT_TRUE(after["entities"] == before["entities"]);
}

}  // namespace custom_cycle_lists_example_test
