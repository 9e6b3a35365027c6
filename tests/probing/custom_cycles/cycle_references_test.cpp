/*
 * Checks what one cycle can take over from the others: parameters, results, moves, manual entries
 * and toolpath groups that it does not hold yet. One shared definition and one cycle under edit
 * supply the lists, and the "num_id" values in them identify which entry was chosen among several
 * of the same name. The later tests follow the copying of a group: finding its source cycle,
 * collecting the names it refers to, and picking the parameters that the receiving cycle lacks.
 */
#include "json_literal.h"

#include "probing/cnc_definition/custom_cycles/cycle_references.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace cc = probing::cnc_definition::custom_cycles;
using custom_cycles_test::json;
using names = std::set<std::string>;

namespace {

// The "num_id" of each entry (of cycles too), joined by blanks.
std::string numbers(const Json::Value& entries)
{
    // The separator is added once something precedes it, so entries 1 and 3 give "1 3". A missing
    // "num_id" reads as 0.
    std::string out;
    for (const Json::Value& entry : entries)
        out += (out.empty() ? "" : " ") + std::to_string(entry["num_id"].asInt());
    return out;
}

// The edited cycle 50002 in its stored form holds "b"; under edit it holds "c" and "".
const Json::Value definition = json(R"({"cycles": [
    {"num_id": 50001,
     "params": [{"num_id": 1, "name_id": "a", "required": true}, {"num_id": 2, "name_id": "b"},
                {"num_id": 3, "name_id": "d", "required": false}, {"num_id": 4, "name_id": "D"}],
     "meas_results": [{"num_id": 1, "name": "X", "name_id": "x"}, {"num_id": 2, "name": "X", "name_id": "y"},
                      {"num_id": 3, "name": "Y", "name_id": "x"}],
     "cycleMoves": [{"num_id": 1, "name": "m"}, {"num_id": 2, "name": "m "}, {"num_id": 3}],
     "manualEntries": [],
     "toolpath": [{"num_id": 1, "name": "g"}, {"num_id": 2, "name": "c"}]},
    {"num_id": 50002,
     "params": [{"num_id": 5, "name_id": "b"}],
     "cycleMoves": [{"num_id": 4, "name": "n"}],
     "toolpath": [{"num_id": 3, "name": "h"}]},
    {"num_id": 50003,
     "params": [{"num_id": 6, "name_id": "a"}, {"num_id": 7, "name_id": "d", "other": 1}, {"num_id": 8}],
     "cycleMoves": [{"num_id": 5, "name": "m", "move": "different"}, {"num_id": 6, "name": "c"}],
     "manualEntries": [{"num_id": 1, "name": "e"}],
     "toolpath": [{"num_id": 4, "name": "g", "different": true}]}]})");
// The number 50002 ties this to the stored cycle above, while its lists differ from the stored
// ones, so a test can tell which of the two forms was consulted.
const Json::Value edited = json(R"({"num_id": 50002,
    "params": [{"num_id": 9, "name_id": "c"}, {"num_id": 10, "name_id": ""}],
    "cycleMoves": [{"num_id": 7, "name": "c"}],
    "toolpath": [{"num_id": 5, "name": "c"}]})");

}  // namespace

TEST(CycleReferences, OffersEachNameOnceInItsFirstForm)
{
    // "a": required in its first cycle, offered from the third; "b": only in the edited
    // cycle's stored form, offered again; the entry without "name_id" is skipped because the
    // edited cycle has the empty name.
    EXPECT_EQ(numbers(cc::existing_params(definition, edited)), "2 3 4 6");
    // Results are told apart by "name" and not by "name_id": number 2 repeats "X", while number 3
    // is offered although its id "x" was there before.
    EXPECT_EQ(numbers(cc::existing_meas_results(definition, edited)), "1 3");
    // "m" and "m " are different names, and the nameless move is offered because the edited cycle
    // has no such move. Number 4 exists just in the stored form of the edited cycle, so that form
    // is searched too. Number 6 is left out since the edited cycle already has "c".
    EXPECT_EQ(numbers(cc::existing_cycle_moves(definition, edited)), "1 2 3 4");
    EXPECT_EQ(numbers(cc::existing_manual_entries(definition, edited)), "1");
    EXPECT_EQ(numbers(cc::existing_toolpath_groups(definition, edited)), "1 3");
    EXPECT_JSON_EQ(definition["cycles"][0]["toolpath"][0], cc::existing_toolpath_groups(definition, edited)[0]);
    // The braced list compiles as long as the five functions share one signature.
    for (const auto existing : {cc::existing_params, cc::existing_meas_results, cc::existing_cycle_moves,
                                cc::existing_manual_entries, cc::existing_toolpath_groups}) {
        EXPECT_TRUE(existing(json("{}"), edited).isArray());
        EXPECT_TRUE(existing(json("{}"), edited).empty());
    }
}

TEST(CycleReferences, MistypedMembersReadLeniently)
{
    // "required" as a text counts as false, a "num_id" that is a text as 0, "name_id" 7 as "7";
    // an element that is no object is no entry.
    const Json::Value odd = json(R"({"cycles": [{"num_id": "50001", "params": [{"name_id": "q", "required": "yes"},
        {"name_id": 7}, "text"], "toolpath": {"g": {"name": "g"}}}, 3]})");
    EXPECT_JSON_EQ(json(R"([{"name_id": "q", "required": "yes"}, {"name_id": 7}])"),
                   cc::existing_params(odd, json("{}")));
    // The text "50001" reads as 0, as does the missing number of the edited cycle, so the two
    // count as the same cycle. With number 1 on the next line they differ and the cycle is listed.
    EXPECT_TRUE(cc::cycles_with_toolpath(odd, json("{}")).empty());
    EXPECT_EQ(cc::cycles_with_toolpath(odd, json(R"({"num_id": 1})")).size(), 1u);
    // The number 7 is found under the text "7", but the entry is copied with its number unchanged.
    EXPECT_JSON_EQ(json(R"([{"name_id": 7}])"), cc::missing_referenced_params(odd["cycles"][0], json("{}"), {"7"}));
}

TEST(CycleReferences, CyclesHoldingAList)
{
    // The cycle under edit is left out by its number, although its stored form holds moves and a
    // toolpath. An empty list does not count as holding one, so 50001 is missing among those with
    // manual entries.
    EXPECT_EQ(numbers(cc::cycles_with_meas_results(definition, edited)), "50001");
    EXPECT_EQ(numbers(cc::cycles_with_cycle_moves(definition, edited)), "50001 50003");
    EXPECT_EQ(numbers(cc::cycles_with_manual_entries(definition, edited)), "50003");
    EXPECT_EQ(numbers(cc::cycles_with_toolpath(definition, edited)), "50001 50003");
    EXPECT_JSON_EQ(definition["cycles"][2], cc::cycles_with_manual_entries(definition, edited)[0]);
    // Without numbers both read 0: the other cycle is the edited one.
    EXPECT_TRUE(cc::cycles_with_toolpath(json(R"({"cycles": [{"toolpath": [{}]}]})"), json("{}")).empty());
    EXPECT_TRUE(cc::cycles_with_toolpath(json("{}"), edited).isArray());
}

TEST(CycleReferences, TheSourceOfAGroupIsTheFirstCycleWithItsName)
{
    // "g" is in the first and third cycles, and the first wins. No cycle is excluded here, so "h"
    // is found in 50002. Without a match, as for "G" with its other case, the result is null.
    EXPECT_JSON_EQ(definition["cycles"][0], cc::find_cycle_with_toolpath_group(definition, json(R"({"name": "g"})")));
    EXPECT_JSON_EQ(definition["cycles"][1], cc::find_cycle_with_toolpath_group(definition, json(R"({"name": "h"})")));
    EXPECT_TRUE(cc::find_cycle_with_toolpath_group(definition, json(R"({"name": "G"})")).isNull());
    EXPECT_TRUE(cc::find_cycle_with_toolpath_group(json("{}"), json(R"({"name": "g"})")).isNull());
}

TEST(CycleReferences, BracedNames)
{
    // A name runs from an opening brace to the next closing one. In "{a{b}c}" the second opening
    // brace is therefore part of the name "a{b", and the rest has no opening of its own. An
    // unfinished brace yields nothing, an empty pair the empty name.
    const std::pair<const char*, names> cases[] = {
        {"X[{x1_axis}]", {"x1_axis"}},
        {"{a}+{b}*{a}", {"a", "b"}},
        {"}x{a}", {"a"}},
        {"{a", {}},
        {"{a}{b", {"a"}},
        {"{}", {""}},
        {"{a{b}c}", {"a{b"}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // The set starts with an entry of its own to show that names are added to it and that it
        // is not cleared.
        names found = {"kept"};
        cc::collect_braced_names(found, text);
        names with_kept = expected;
        with_kept.insert("kept");
        EXPECT_EQ(found, with_kept);
    }
}

TEST(CycleReferences, AGroupRefersThroughItsListedMembersOnly)
{
    // Braces stand in many members so that each one read or passed over can be recognised in the
    // result. The name, the initialization, the values, the increment, the operators and the "w"
    // of a position must not contribute.
    const Json::Value group = json(R"({"name": "{not}", "constant": "i{x}", "initialization": "{init}",
        "values": [{"value": "{value}"}], "increment": {"operator": "+=", "value": "{step}"},
        "condition": {"expression1": "{c1}", "expression2": "{c2}", "operator": "{op}"},
        "conditions": [{"expression1": "{k1}", "expression2": 5, "equality": "{eq}"}],
        "moves": [{"angle": {"target": "{t}"}, "center": {"x": "{cx}", "y": "{cy}", "z": "{cz}"},
                   "direction": {"x": "{dx}", "y": "{dy}", "z": "{dz}"},
                   "position": {"x": "{px}", "y": "{py}", "z": "{pz}", "w": "{pw}"}, "name": "{mn}"}]})");
    // The constant goes in as its whole text, "i{x}", without looking for braces. The numeric
    // "expression2" has none and adds nothing.
    EXPECT_EQ(cc::toolpath_group_references(group),
              (names{"i{x}", "c1", "c2", "k1", "t", "cx", "cy", "cz", "dx", "dy", "dz", "px", "py", "pz"}));
    // A missing constant reads as empty text and is still entered, so even an empty group refers
    // to one name.
    EXPECT_EQ(cc::toolpath_group_references(json("{}")), names{""});
    // Mistyped members: a number has its text form, a "center" that is a number has no members.
    EXPECT_EQ(cc::toolpath_group_references(json(R"({"constant": 3, "moves": [{"center": 5}], "conditions": "x"})")),
              names{"3"});
}

TEST(CycleReferences, MissingParametersComeFromTheSourceOnce)
{
    // "a" occurs twice with different "v", so the copied entry shows which of them was taken.
    const Json::Value source = json(R"({"params": [{"num_id": 1, "name_id": "a", "v": 1},
        {"num_id": 2, "name_id": "b"}, {"num_id": 3, "name_id": "a", "v": 2}, {"num_id": 4, "name_id": ""}]})");
    const Json::Value receiving = json(R"({"params": [{"num_id": 1, "name_id": "b", "different": true}]})");
    // "b" is already in the receiving cycle, and its different content does not matter. Names the
    // source does not know, such as "A", are passed over without an entry.
    EXPECT_JSON_EQ(json(R"([{"num_id": 1, "name_id": "a", "v": 1}])"),
                   cc::missing_referenced_params(source, receiving, {"b", "a", "Cycle_Constant_Pi", "A"}));
    // The result follows the sorted order of the name set and not that of the source: the empty
    // name comes before "a", so number 4 precedes number 1.
    EXPECT_JSON_EQ(json(R"([{"num_id": 4, "name_id": ""}, {"num_id": 1, "name_id": "a", "v": 1}])"),
                   cc::missing_referenced_params(source, json("{}"), {"a", ""}));
    EXPECT_JSON_EQ(json("[]"), cc::missing_referenced_params(json("{}"), receiving, {"a"}));
}
