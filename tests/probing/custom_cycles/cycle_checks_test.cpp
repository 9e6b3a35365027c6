/*
 * Runs the checks that guard ids and names inside cycle definitions, most of them as tables of
 * JSON text, candidate and expected verdict. New ids, renames and results under edit differ in
 * which existing entry they may coincide with. Further tests cover the choice of moves and manual
 * entries by phase, and ids that a placeholder cannot read. The last of these compares the check
 * with the cycle built from the same JSON, so both must give the same refusal text.
 */
#include "json_literal.h"

#include "probing/cnc_definition/custom_cycles/cycle_checks.h"
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include <gtest/gtest.h>

#include <string>

namespace cc = probing::cnc_definition::custom_cycles;
using custom_cycles_test::json;

namespace {

// The holder is JSON text with the list to search, the id is the candidate, and the flag tells
// whether it may be added.
struct check_case {
    const char* holder;
    const char* id;
    bool passes;
};

}  // namespace

TEST(CycleChecks, NewCycleIds)
{
    // A missing, empty or mistyped list holds no conflict. Comparison is exact, so another case or
    // a trailing blank makes a different id. Existing ids are read as text: a missing one equals
    // the empty candidate, and the number 12 equals "12".
    const check_case cases[] = {
        {"{}", "a", true},
        {R"({"cycles": []})", "", true},
        {R"({"cycles": "a"})", "a", true},
        {R"({"cycles": [{"id": "my_cycle"}, {"id": "b"}]})", "my_cycle", false},
        {R"({"cycles": [{"id": "my_cycle"}]})", "My_cycle", true},
        {R"({"cycles": [{"id": "my_cycle"}]})", "my_cycle ", true},
        {R"({"cycles": [{"name": "no id"}]})", "", false},
        {R"({"cycles": [{"id": 12}]})", "12", false},
    };
    for (const check_case& c : cases) {
        SCOPED_TRACE(std::string(c.holder) + " / " + c.id);
        // A value no check would write, so that the comparison below shows whether an accepted id
        // leaves the message alone.
        std::wstring message = L"untouched";
        EXPECT_EQ(cc::check_new_cycle_id(c.id, json(c.holder), message), c.passes);
        EXPECT_EQ(message, c.passes ? L"untouched" : L"Cycle name must unique");
    }
}

TEST(CycleChecks, NewParameterIds)
{
    // The clash may sit behind the first entry, as with "y1_axis". When "params" is an object
    // instead of an array, its members are searched in the same way, so "z" is found.
    const check_case cases[] = {
        {"{}", "x1_axis", true},
        {R"({"params": [{"name_id": "x1_axis"}]})", "x1_axis", false},
        {R"({"params": [{"name_id": "x1_axis"}]})", "X1_axis", true},
        {R"({"params": [{"name_id": "x1_axis", "required": "yes"}, {"name_id": "y1_axis"}]})", "y1_axis", false},
        {R"({"params": {"a": {"name_id": "z"}}})", "z", false},
    };
    for (const check_case& c : cases) {
        SCOPED_TRACE(std::string(c.holder) + " / " + c.id);
        std::wstring message = L"untouched";
        EXPECT_EQ(cc::check_new_param_name_id(c.id, json(c.holder), message), c.passes);
        EXPECT_EQ(message, c.passes ? L"untouched" : L"Parameter with given id has already been added to the cycle \n");
    }
}

TEST(CycleChecks, ResultIdsSkipTheResultUnderEdit)
{
    // The third result has no "num_id", which reads as 0. It is therefore the one under edit for
    // number 0, where "z" passes, and a foreign one for number 1, where "z" is refused.
    const Json::Value cycle = json(R"({"meas_results": [{"num_id": 1, "name_id": "x"}, {"num_id": 2, "name_id": "y"},
                                                        {"name_id": "z"}]})");
    const std::tuple<const char*, int, bool> cases[] = {
        {"x", 1, true}, {"x", 2, false}, {"x", 3, false}, {"w", 3, true}, {"z", 0, true}, {"z", 1, false},
    };
    for (const auto& [id, num_id, passes] : cases) {
        SCOPED_TRACE(std::string(id) + " " + std::to_string(num_id));
        std::wstring message = L"untouched";
        EXPECT_EQ(cc::check_result_name_id(id, num_id, cycle, message), passes);
        EXPECT_EQ(message, passes ? L"untouched" : L"Measurenment result with given id has already been added\n");
    }
}

TEST(CycleChecks, Renames)
{
    // The second "a" has a number of its own, yet renaming "a" to "a" passes: entries are left out
    // by their "name_id", not by being the same entry. The empty name clashes with the third
    // entry.
    const Json::Value cycle = json(R"({"params": [{"name_id": "a"}, {"name_id": "b"}, {"name_id": ""},
                                                  {"name_id": "a", "num_id": 9}]})");
    const Json::Value a = json(R"({"name_id": "a"})");
    EXPECT_TRUE(cc::check_param_rename(cycle, a, "a"));
    EXPECT_FALSE(cc::check_param_rename(cycle, a, "b"));
    EXPECT_TRUE(cc::check_param_rename(cycle, a, "c"));
    EXPECT_FALSE(cc::check_param_rename(cycle, a, ""));
    // Without a parameter the entries with an empty "name_id" are skipped.
    EXPECT_TRUE(cc::check_param_rename(cycle, Json::Value(), ""));
    EXPECT_FALSE(cc::check_param_rename(cycle, Json::Value(), "a"));

    const Json::Value definition = json(R"({"cycles": [{"id": "cycle_a"}, {"id": "cycle_b"}]})");
    const Json::Value cycle_a = json(R"({"id": "cycle_a"})");
    // Cycles follow the same rule by "id": the cycle's own id is allowed, another cycle's is not,
    // and a definition without cycles holds no conflict.
    EXPECT_FALSE(cc::check_cycle_rename(definition, cycle_a, "cycle_b"));
    EXPECT_TRUE(cc::check_cycle_rename(definition, cycle_a, "cycle_a"));
    EXPECT_TRUE(cc::check_cycle_rename(definition, cycle_a, "cycle_c"));
    EXPECT_TRUE(cc::check_cycle_rename(json("{}"), cycle_a, "cycle_b"));
}

TEST(CycleChecks, EntriesOfAPhase)
{
    const Json::Value cycle = json(R"({
        "cycleMoves": [{"name": "1", "type": "pre"}, {"name": "2", "type": "PRE"}, {"name": "3", "type": "post"},
                       {"name": "4"}, {"name": "5", "type": "pre"}, {"name": "6", "type": ""}],
        "manualEntries": [{"name": "e", "type": "post"}]})");
    // Joins the one-character names into a text, so "15" says that entries 1 and 5 came out, in
    // that order and with nothing between.
    const auto names = [](const Json::Value& entries) {
        std::string out;
        for (const Json::Value& entry : entries)
            out += entry["name"].asString();
        return out;
    };
    // Phase 0 takes "pre" and phase 1 "post", with exact case, so "PRE" is in neither. Numbers
    // outside these, here 5 and -1, select the entries whose type is missing or empty, which are 4
    // and 6.
    EXPECT_EQ(names(cc::cycle_moves_of_type(0, cycle)), "15");
    EXPECT_EQ(names(cc::cycle_moves_of_type(1, cycle)), "3");
    EXPECT_EQ(names(cc::cycle_moves_of_type(5, cycle)), "46");
    EXPECT_EQ(names(cc::cycle_moves_of_type(-1, cycle)), "46");
    EXPECT_EQ(names(cc::manual_entries_of_type(1, cycle)), "e");
    // No match must still be an array, because empty() is true for a null value as well and would
    // not tell them apart.
    EXPECT_TRUE(cc::manual_entries_of_type(0, cycle).isArray());
    EXPECT_TRUE(cc::cycle_moves_of_type(0, json(R"({"cycleMoves": 3})")).empty());
    EXPECT_JSON_EQ(cycle["cycleMoves"][0], cc::cycle_moves_of_type(0, cycle)[0]);
}

// An id its placeholder cannot name, in each list that makes one: named with its first mark, by
// the check a window runs and by the cycle the store builds, which posts nothing.
TEST(CycleChecks, AnIdAPlaceholderCannotNameIsRefusedByNameWithItsMark)
{
    // Underscores belong to a name. Of the three marks in the second id, "#", "[" and "]", the
    // message gives the first.
    EXPECT_EQ(cc::placeholder_id_problem("feed_val"), L"");
    EXPECT_EQ(cc::placeholder_id_problem("hole_#[1]"),
              L"The id \"hole_#[1]\" holds \"#\", which a placeholder does not read as part of a name.\n");
    // Left open after a comma: the members of a case and the closing brace complete the object in
    // the loop.
    const std::string cycle_start = R"({"name": "Bore", "id": "bore", "description": "", )";
    const struct {
        const char* members;
        const wchar_t* refusal;
    } cases[] = {
        {R"("params": [{"name_id": "plain"}, {"name_id": "feed.val"}])",
         L"the parameter id \"feed.val\" holds \".\", which a placeholder does not read as part of a name"},
        {R"("params": [{"name_id": "plain"}], "meas_results": [{"name_id": "z{1}"}])",
         L"the result id \"z{1}\" holds \"{\", which a placeholder does not read as part of a name"},
        {R"("geometry_selection": [{"geometry_id": "C\\1"}])",
         L"the geometry id \"C\\1\" holds \"\\\", which a placeholder does not read as part of a name"},
        {R"("params": [{"name_id": "plain"}], "meas_results": [{"name_id": "dia"}])", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        const Json::Value cycle = json(cycle_start + c.members + "}");
        EXPECT_EQ(cc::cycle_id_mark_refusal(cycle), c.refusal);
        // A refused id does not stop the cycle from being made. The cycle carries the refusal in
        // its own member, which is empty for the accepted case.
        const auto made = cc::cycles::custom_cycle::create(L"d", cycle, Json::Value(Json::objectValue));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->output_refusal, c.refusal);
    }
}
