/*
 * Checks that the condition, option and toolpath group templates have the expected members and
 * types, and that the numbering and upsert functions of the entry lists accept them as they come.
 */
#include "json_literal.h"

#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/entry_templates.h"

#include <gtest/gtest.h>

namespace cc = probing::cnc_definition::custom_cycles;
using custom_cycles_test::json;

TEST(EntryTemplates, EachIsItsEntryWithItsTypes)
{
    EXPECT_JSON_EQ(json(R"({"num_id": -1, "expression1": "", "expression2": "", "equality": "="})"),
                   cc::make_condition_template());
    EXPECT_JSON_EQ(json(R"({"num_id": -1, "name": "", "value": 0, "linked_value_options": []})"),
                   cc::make_option_template());
    // Fixes the stored type as integer, since a 0 held as a real number would be written
    // differently.
    EXPECT_EQ(cc::make_option_template()["value"].type(), Json::intValue);
    EXPECT_JSON_EQ(json(R"({"name": "", "num_id": -1, "loop_type": "", "conditions": [], "values": [], "moves": [],
                            "constant": "", "initialization": "",
                            "condition": {"expression1": "", "expression2": "", "operator": ""},
                            "increment": {"operator": "", "value": ""}})"),
                   cc::make_toolpath_group_template());
}

TEST(EntryTemplates, ANewGroupNumbersItsEntriesFromOne)
{
    Json::Value group = cc::make_toolpath_group_template();
    EXPECT_EQ(cc::next_array_value_num_id(group), 1);
    EXPECT_EQ(cc::next_toolpath_move_num_id(group), 1);
    // With an empty list the first condition gets 2, whereas values and moves start at 1.
    EXPECT_EQ(cc::next_condition_num_id(group), 2);
    Json::Value condition = cc::make_condition_template();
    condition["num_id"] = cc::next_condition_num_id(group);
    // The result is a changed copy: it holds one condition while the group passed in keeps none.
    const Json::Value stored = cc::upsert_condition_in(group, condition);
    EXPECT_EQ(stored["conditions"].size(), 1u);
    EXPECT_TRUE(group["conditions"].empty());
    EXPECT_TRUE(cc::make_toolpath_group_template()["conditions"].empty());
    // An object without an actions list counts as empty, and the upsert creates the list.
    EXPECT_EQ(cc::next_action_num_id(json("{}")), 1);
    EXPECT_EQ(cc::upsert_action(json(R"({"num_id": 1})"), json("{}"))["actions"].size(), 1u);
}
