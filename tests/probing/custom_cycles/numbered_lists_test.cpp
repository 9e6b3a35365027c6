/*
 * Checks the operations on numbered JSON lists by running one set of tests over a table, where a
 * row gives a list's key, its first number and pointers to its functions. A test builds a holder
 * whose entries are named by letters, calls a function through the row and compares the names read
 * back as one string, so "BAC" means the first two entries changed places. The editable suite
 * starts at the table's second row, because the first has no upsert or reorder. The plain tests at
 * the end cover what is particular to some lists, such as types, options and wrongly typed
 * members.
 */
#include "json_literal.h"

#include "probing/cnc_definition/custom_cycles/cycle_operations.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cc = probing::cnc_definition::custom_cycles;
using custom_cycles_test::json;

namespace {

using next_fn = int (*)(const Json::Value&);
using upsert_fn = Json::Value (*)(Json::Value, Json::Value);
using remove_fn = Json::Value (*)(int, Json::Value);
using move_fn = Json::Value (*)(int, Json::Value, bool);
using reorder_fn = Json::Value (*)(const std::vector<int>&, Json::Value);
using find_fn = Json::Value (*)(const Json::Value&, int);

// One numbered list and its named functions; null where the list lacks the operation.
struct list_case {
    // Names the array member in the holder and, with its underscores taken out, the test instance,
    // so two keys must differ by more than underscores.
    const char* key;
    int first_number;  // the next number of an empty list: its floor + 1
    bool typed;        // moves within the "type", reorder keeps unlisted entries
    next_fn next;
    // The entry comes first and the holder second. Both are JSON values, so a call with the two
    // swapped would still compile.
    upsert_fn upsert;
    remove_fn remove;
    move_fn move;
    reorder_fn reorder;
    find_fn find;
};

// Adapts a remove function that takes the holder first to the number-first order of remove_fn. The
// wrapped function is a template argument, not a captured value, so each instance is a plain
// function whose address fits in the table.
template <Json::Value (*remove)(Json::Value, int)>
Json::Value remove_holder_first(int num_id, Json::Value holder)
{
    // The holder is already this function's own copy, so it is moved on instead of being copied a
    // second time.
    return remove(std::move(holder), num_id);
}

// "cycles" has to stay the first row: it has null for upsert and reorder, and the editable suite
// leaves it out by starting one row later. A new list without those two functions cannot simply be
// added below, since the editable tests call both pointers unchecked.
const list_case lists[] = {
    {"cycles", 50001, true, cc::next_cycle_num_id, nullptr, cc::remove_cycle, cc::move_cycle, nullptr, cc::find_cycle},
    {"params", 2, false, cc::next_param_num_id, cc::upsert_param, cc::remove_param, cc::move_param, cc::reorder_params,
     cc::find_param},
    {"meas_results", 1, false, cc::next_meas_result_num_id, cc::upsert_meas_result, cc::remove_meas_result,
     cc::move_meas_result, cc::reorder_meas_results, cc::find_meas_result},
    {"cycleMoves", 2, true, cc::next_cycle_move_num_id, cc::upsert_cycle_move,
     remove_holder_first<cc::remove_cycle_move>, cc::move_cycle_move, cc::reorder_cycle_moves, cc::find_cycle_move},
    {"manualEntries", 2, true, cc::next_manual_entry_num_id, cc::upsert_manual_entry,
     remove_holder_first<cc::remove_manual_entry>, cc::move_manual_entry, cc::reorder_manual_entries,
     cc::find_manual_entry},
    {"actions", 1, false, cc::next_action_num_id, cc::upsert_action, cc::remove_action, cc::move_action,
     cc::reorder_actions, cc::find_action},
    {"toolpath", 1, false, cc::next_toolpath_group_num_id, cc::upsert_toolpath_group, cc::remove_toolpath_group,
     cc::move_toolpath_group, cc::reorder_toolpath_groups, cc::find_toolpath_group},
    {"geometry_selection", 1, false, cc::next_geometry_selection_num_id, cc::upsert_geometry_selection,
     cc::remove_geometry_selection, cc::move_geometry_selection, cc::reorder_geometry_selections,
     cc::find_geometry_selection},
    {"geometry_link_geo_to_param", 1, false, cc::next_geo_to_param_link_num_id, cc::upsert_geo_to_param_link,
     cc::remove_geo_to_param_link, cc::move_geo_to_param_link, cc::reorder_geo_to_param_links,
     cc::find_geo_to_param_link},
    {"geometry_link_param_to_geo", 1, false, cc::next_param_to_geo_link_num_id, cc::upsert_param_to_geo_link,
     cc::remove_param_to_geo_link, cc::move_param_to_geo_link, cc::reorder_param_to_geo_links,
     cc::find_param_to_geo_link},
    {"on_selection", 1, false, cc::next_on_selection_rule_num_id, cc::upsert_on_selection_rule,
     cc::remove_on_selection_rule, cc::move_on_selection_rule, cc::reorder_on_selection_rules,
     cc::find_on_selection_rule},
    {"values", 1, false, cc::next_array_value_num_id, cc::upsert_array_value, cc::remove_array_value,
     cc::move_array_value, cc::reorder_array_values, cc::find_array_value},
    {"moves", 1, false, cc::next_toolpath_move_num_id, cc::upsert_toolpath_move, cc::remove_toolpath_move,
     cc::move_toolpath_move, cc::reorder_toolpath_moves, cc::find_toolpath_move},
    {"conditions", 2, false, cc::next_condition_num_id, cc::upsert_condition, cc::remove_condition,
     cc::move_condition, cc::reorder_conditions, cc::find_condition},
};

// A holder of the list with entries named by letters, numbered from the list's floor: "A" 1,
// "B" 2 ... above it. Every entry has the one "type", so moves within the type behave as
// plain moves. "keep" is a member of the holder the operations never touch.
Json::Value holder_of(const list_case& list, const std::string& letters)
{
    Json::Value holder = json(R"({"keep": {"n": 5}})");
    // The array is set before the loop, so a call with no letters gives an empty list and not a
    // missing one.
    holder[list.key] = Json::Value(Json::arrayValue);
    for (const char letter : letters) {
        Json::Value entry(Json::objectValue);
        // With a first number of 2, "A" gets 2 and "C" gets 4; with 50001 they get 50001 and
        // 50003. The number comes from the letter and not from the position, so letters left out
        // leave gaps.
        entry["num_id"] = list.first_number - 1 + (letter - 'A' + 1);
        entry["name"] = std::string(1, letter);
        entry["type"] = "pre";
        holder[list.key].append(entry);
    }
    return holder;
}

// The names of the holder's entries in order ("-" for a null list, "!" for another value).
std::string names(const list_case& list, const Json::Value& holder)
{
    // Reading through a const value does not add the member, so a missing list and a null one both
    // come out as "-". A test that has to tell them apart asks isMember as well.
    const Json::Value& entries = holder[list.key];
    if (entries.isNull())
        return "-";
    // An array without entries falls through to the loop and gives an empty string, distinct from
    // both markers.
    if (!entries.isArray())
        return "!";
    std::string out;
    for (const Json::Value& entry : entries)
        out += entry["name"].asString();
    return out;
}

// The number holder_of gives to a letter. The two formulas must stay the same, or the tests would
// look for numbers their holders do not contain. A letter that was not put in the holder gives a
// number that is free there, as 'D' does after "ABC".
int number(const list_case& list, char letter)
{
    return list.first_number - 1 + (letter - 'A' + 1);
}

// The fixture holds no state; a test reads its row with GetParam. The editable suite is a type of
// its own so that it can be instantiated over fewer rows.
class NumberedLists : public ::testing::TestWithParam<list_case> {};
// The lists with upsert and reorder: all but "cycles", the first.
class EditableNumberedLists : public NumberedLists {};

}  // namespace

TEST_P(NumberedLists, NextNumberCountsFromTheFloor)
{
    const list_case& list = GetParam();
    // A holder without the list and a holder with an empty one must both give the first number.
    EXPECT_EQ(list.next(json("{}")), list.first_number);
    EXPECT_EQ(list.next(json(std::string("{\"") + list.key + "\": []}")), list.first_number);
    Json::Value holder = holder_of(list, "ABC");
    EXPECT_EQ(list.next(holder), number(list, 'D'));
    // The highest number now sits in the middle, so neither the last entry nor the count of
    // entries would give the right answer.
    holder[list.key][1]["num_id"] = number(list, 'G');  // 3, 7, 5 above the floor
    EXPECT_EQ(list.next(holder), number(list, 'H'));

    // Numbers at or below the floor and the template's -1 give the first number.
    Json::Value low = json(R"({"x": [{"num_id": -1}, {"num_id": -7}, {}]})");
    // The key changes with the row, so the entries are written once under "x" and copied to the
    // list's key. The third entry has no "num_id" at all and must not raise the result either.
    low[list.key] = low["x"];
    EXPECT_EQ(list.next(low), list.first_number);
    // The floor itself, such as 50000 for "cycles" or 0 for "actions", still gives the first
    // number and not a number derived from the list.
    low[list.key][0]["num_id"] = list.first_number - 1;
    EXPECT_EQ(list.next(low), list.first_number);

    // After the highest is removed its number comes again; a gap below it is never filled.
    EXPECT_EQ(list.next(list.remove(number(list, 'C'), holder_of(list, "ABC"))), number(list, 'C'));
    EXPECT_EQ(list.next(list.remove(number(list, 'B'), holder_of(list, "ABC"))), number(list, 'D'));

    // With the highest int taken there is no number above it: the lowest free one, never a held one.
    Json::Value full = holder_of(list, "AB");
    // "A" holds the first number and the other entry the highest int, so adding one would
    // overflow. The lowest free number is then the one "B" had before, first_number + 1.
    full[list.key][1]["num_id"] = 2147483647;
    EXPECT_EQ(list.next(full), list.first_number + 1);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus is applied. With both extremes in the list, the search must still pass over the number
    // of "A" and stop at the next one.
    full[list.key][1]["num_id"] = -2147483647 - 1;
    full[list.key].append(json(R"({"num_id": 2147483647})"));
    EXPECT_EQ(list.next(full), list.first_number + 1);
}

TEST_P(EditableNumberedLists, UpsertReplacesTheFirstMatchInPlaceOrAppends)
{
    const list_case& list = GetParam();
    // Kept const and compared with a fresh holder at the end, to show that the operation works on
    // its own copy.
    const Json::Value before = holder_of(list, "ABC");
    Json::Value entry(Json::objectValue);
    // The new entry has no "type", unlike the ones holder_of makes, so a merge with the old entry
    // would leave a trace that a replacement does not.
    entry["num_id"] = number(list, 'B');
    entry["name"] = "X";
    const Json::Value entry_before = entry;

    const Json::Value replaced = list.upsert(entry, before);
    EXPECT_EQ(names(list, replaced), "AXC");
    EXPECT_JSON_EQ(entry, replaced[list.key][1]);  // whole: the old "type" is gone
    EXPECT_JSON_EQ(before["keep"], replaced["keep"]);
    EXPECT_JSON_EQ(holder_of(list, "ABC"), before);
    EXPECT_JSON_EQ(entry_before, entry);

    // No entry has 99: the holder's numbers end at first_number + 2, at most 4 in the editable
    // lists. The entry therefore goes to the end, and a holder without the list gets one made for
    // it.
    entry["num_id"] = 99;
    EXPECT_EQ(names(list, list.upsert(entry, before)), "ABCX");
    EXPECT_EQ(names(list, list.upsert(entry, json(R"({"keep": 1})"))), "X");

    // Both entries have the number of "A". Only the first is replaced and the second stays, which
    // gives "XB".
    Json::Value twins = holder_of(list, "AB");
    twins[list.key][1]["num_id"] = number(list, 'A');
    entry["num_id"] = number(list, 'A');
    EXPECT_EQ(names(list, list.upsert(entry, twins)), "XB");
}

TEST_P(NumberedLists, RemoveDropsEveryEntryOfTheNumber)
{
    const list_case& list = GetParam();
    const Json::Value before = holder_of(list, "ABC");
    EXPECT_EQ(names(list, list.remove(number(list, 'B'), before)), "AC");
    // A number that no entry has changes nothing and is no error.
    EXPECT_EQ(names(list, list.remove(99, before)), "ABC");
    EXPECT_JSON_EQ(holder_of(list, "ABC"), before);

    // The first and the third entry share a number and both must go, unlike upsert, which stops at
    // the first match.
    Json::Value twins = holder_of(list, "ABC");
    twins[list.key][2]["num_id"] = number(list, 'A');
    EXPECT_EQ(names(list, list.remove(number(list, 'A'), twins)), "B");

    // Removing from a holder without the list leaves an empty array there, whereas a move leaves
    // null.
    const Json::Value emptied = list.remove(1, json(R"({"keep": 1})"));
    EXPECT_TRUE(emptied[list.key].isArray() && emptied[list.key].empty());
}

TEST_P(NumberedLists, MoveSwapsTheLastMatchWithItsNeighbour)
{
    const list_case& list = GetParam();
    const Json::Value before = holder_of(list, "ABC");
    struct move_case {
        char letter;
        bool up;
        const char* expected;
    };
    // An entry at either end stays where it is when moved outwards, with no wrapping round. 'Z'
    // stands 25 above the first number, so no entry has it and the list comes back in its old
    // order.
    const move_case cases[] = {
        {'B', true, "BAC"}, {'B', false, "ACB"}, {'A', true, "ABC"}, {'C', false, "ABC"}, {'Z', true, "ABC"},
        {'Z', false, "ABC"},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + (c.up ? " up" : " down"));
        const Json::Value moved = list.move(number(list, c.letter), before, c.up);
        EXPECT_EQ(names(list, moved), c.expected);
        EXPECT_JSON_EQ(before["keep"], moved["keep"]);
    }
    EXPECT_JSON_EQ(holder_of(list, "ABC"), before);
    // The number travels with its entry: positions change, but nothing is renumbered.
    EXPECT_EQ(list.move(number(list, 'B'), before, true)[list.key][0]["num_id"].asInt(), number(list, 'B'));

    // One entry never moves; of two entries of one number the later moves.
    EXPECT_EQ(names(list, list.move(number(list, 'A'), holder_of(list, "A"), false)), "A");
    // The entries are "A", "B", "C" with "C" sharing the number of "A". Moving that number up
    // moves "C" past "B", giving "ACB"; had the first match been taken, nothing would have moved.
    Json::Value twins = holder_of(list, "ABC");
    twins[list.key][2]["num_id"] = number(list, 'A');
    EXPECT_EQ(names(list, list.move(number(list, 'A'), twins, true)), "ACB");

    // A missing list is left present and null.
    const Json::Value missing = list.move(1, json(R"({"keep": 1})"), true);
    // names gives "-" for an absent member too, so the presence of the key is checked separately.
    EXPECT_TRUE(missing.isMember(list.key));
    EXPECT_EQ(names(list, missing), "-");
}

TEST_P(EditableNumberedLists, ReorderTakesTheLastMatchOfEachListedNumber)
{
    const list_case& list = GetParam();
    const Json::Value before = holder_of(list, "ABC");
    const int a = number(list, 'A'), b = number(list, 'B'), c = number(list, 'C');
    struct reorder_case {
        std::vector<int> order;
        const char* dropping;  // the family's reorder
        const char* keeping;   // the reorder that keeps unlisted entries
    };
    // A number listed twice puts its entry in twice, and 99, which no entry has, is passed over:
    // {c, 99, c} gives "CC". The keeping reorder then adds the unlisted entries in their old
    // order, "CCAB". An empty order empties the list in one family and leaves it alone in the
    // other.
    const reorder_case cases[] = {
        {{c, a}, "CA", "CAB"},
        {{c, 99, c}, "CC", "CCAB"},
        {{b, c, a}, "BCA", "BCA"},
        {{}, "", "ABC"},
    };
    for (const reorder_case& r : cases) {
        const Json::Value reordered = list.reorder(r.order, before);
        EXPECT_EQ(names(list, reordered), list.typed ? r.keeping : r.dropping);
        EXPECT_JSON_EQ(before["keep"], reordered["keep"]);
    }
    EXPECT_JSON_EQ(holder_of(list, "ABC"), before);

    // A list of one entry comes back whole in both families, even when the order is empty or names
    // another number.
    EXPECT_EQ(names(list, list.reorder({}, holder_of(list, "A"))), "A");
    EXPECT_EQ(names(list, list.reorder({99}, holder_of(list, "A"))), "A");
    // "X" and "B" share one number, and the last of them is taken. "X" is not kept as unlisted
    // even by the keeping reorder, since its number was in the order.
    Json::Value twins = holder_of(list, "AB");
    twins[list.key][0]["name"] = "X";
    twins[list.key][1]["num_id"] = a;
    EXPECT_EQ(names(list, list.reorder({a}, twins)), "B");

    // As with remove, a holder without the list ends up with an empty array.
    const Json::Value emptied = list.reorder({1}, json(R"({"keep": 1})"));
    EXPECT_TRUE(emptied[list.key].isArray() && emptied[list.key].empty());
}

TEST_P(NumberedLists, FindCopiesTheFirstMatchOrGivesNull)
{
    const list_case& list = GetParam();
    Json::Value holder = holder_of(list, "ABC");
    // "B" and "C" now share a number, and the earlier one must be found. This is the opposite of
    // move and reorder, which take the last match.
    holder[list.key][2]["num_id"] = number(list, 'B');
    EXPECT_EQ(list.find(holder, number(list, 'B'))["name"].asString(), "B");
    EXPECT_TRUE(list.find(holder, 99).isNull());
    EXPECT_TRUE(list.find(json("{}"), 1).isNull());
    // Even a holder that is null itself gives null and does not throw.
    EXPECT_TRUE(list.find(json("null"), 1).isNull());
}

namespace {

// GoogleTest wants parameter names of letters and digits only, so "meas_results" becomes
// "measresults".
std::string list_name(const ::testing::TestParamInfo<list_case>& info)
{
    std::string name = info.param.key;
    std::erase(name, '_');
    return name;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(EveryList, NumberedLists, ::testing::ValuesIn(lists), list_name);
// Skips the row of "cycles", whose null upsert and reorder would otherwise be called.
INSTANTIATE_TEST_SUITE_P(EveryList, EditableNumberedLists, ::testing::ValuesIn(std::begin(lists) + 1, std::end(lists)),
                         list_name);

TEST(NumberedListsWithinType, MovesSkipOtherTypes)
{
    // [A1, D1, A2]: A2 up swaps with A1 over D1; D1 has no neighbour of its type.
    const Json::Value definition = json(R"({"cycles": [
        {"num_id": 50001, "type": "alignment", "name": "A1"},
        {"num_id": 50002, "type": "datum", "name": "D1"},
        {"num_id": 50003, "type": "alignment", "name": "A2"}]})");
    // A space follows each name, the last one too, which is why the expected strings end in a
    // space.
    const auto order = [](const Json::Value& holder, const char* key) {
        std::string out;
        for (const Json::Value& entry : holder[key])
            out += entry["name"].asString() + " ";
        return out;
    };
    // The swap exchanges the two places and leaves the entry between them where it was. Moving A1
    // down gives the same order as moving A2 up.
    EXPECT_EQ(order(cc::move_cycle(50003, definition, true), "cycles"), "A2 D1 A1 ");
    EXPECT_EQ(order(cc::move_cycle(50001, definition, false), "cycles"), "A2 D1 A1 ");
    EXPECT_EQ(order(cc::move_cycle(50002, definition, true), "cycles"), "A1 D1 A2 ");
    EXPECT_EQ(order(cc::move_cycle(50002, definition, false), "cycles"), "A1 D1 A2 ");

    // A "post" move whose only earlier entry is "pre" stays; a missing "type" is its own group.
    const Json::Value cycle = json(R"({
        "cycleMoves": [{"num_id": 2, "type": "pre", "name": "m1"}, {"num_id": 3, "type": "post", "name": "m2"},
                       {"num_id": 4, "name": "m3"}, {"num_id": 5, "type": "post", "name": "m4"}],
        "manualEntries": [{"num_id": 2, "type": "Pre", "name": "e1"}, {"num_id": 3, "type": "pre", "name": "e2"},
                          {"num_id": 4, "type": "pre", "name": "e3"}]})");
    EXPECT_EQ(order(cc::move_cycle_move(3, cycle, true), "cycleMoves"), "m1 m2 m3 m4 ");
    // m2 and m4 are the two "post" moves, so m2 goes down past m3, which has no "type". m3 itself
    // has no partner and stays.
    EXPECT_EQ(order(cc::move_cycle_move(3, cycle, false), "cycleMoves"), "m1 m4 m3 m2 ");
    EXPECT_EQ(order(cc::move_cycle_move(4, cycle, true), "cycleMoves"), "m1 m2 m3 m4 ");
    // Types are compared with their case: "Pre" and "pre" are different groups, so e2 has no
    // earlier neighbour, while e3 swaps with e2.
    EXPECT_EQ(order(cc::move_manual_entry(3, cycle, true), "manualEntries"), "e1 e2 e3 ");
    EXPECT_EQ(order(cc::move_manual_entry(4, cycle, true), "manualEntries"), "e1 e3 e2 ");
}

TEST(NumberedListsWithinType, ReorderKeepsUnlistedEntriesInTheirOrder)
{
    const Json::Value cycle = json(R"({
        "params": [{"num_id": 2}, {"num_id": 3}, {"num_id": 4}],
        "manualEntries": [{"num_id": 2}, {"num_id": 3}, {"num_id": 4}],
        "cycleMoves": [{"num_id": 2}, {"num_id": 3}, {"num_id": 4}]})");
    // Listing only 4 puts it first and keeps 2 and 3 behind it. The same order applied to "params"
    // leaves 4 alone in the list.
    EXPECT_JSON_EQ(json(R"([{"num_id": 4}, {"num_id": 2}, {"num_id": 3}])"),
                   cc::reorder_manual_entries({4}, cycle)["manualEntries"]);
    EXPECT_JSON_EQ(json(R"([{"num_id": 4}, {"num_id": 2}, {"num_id": 3}])"),
                   cc::reorder_cycle_moves({4}, cycle)["cycleMoves"]);
    EXPECT_JSON_EQ(json(R"([{"num_id": 4}])"), cc::reorder_params({4}, cycle)["params"]);
}

TEST(NumberedListsOfConditions, UpsertInTakesTheHolderFirst)
{
    const Json::Value param = json(R"({"name_id": "p", "conditions": [{"num_id": 2, "equality": "<"}]})");
    const Json::Value replacing = json(R"({"num_id": 2, "equality": ">"})");
    const Json::Value appended = json(R"({"num_id": 3, "equality": "="})");
    EXPECT_JSON_EQ(json(R"({"name_id": "p", "conditions": [{"num_id": 2, "equality": ">"}]})"),
                   cc::upsert_condition_in(param, replacing));
    // Both argument orders must give the same holder, here for an entry that is appended.
    EXPECT_JSON_EQ(cc::upsert_condition(appended, param), cc::upsert_condition_in(param, appended));
    EXPECT_EQ(cc::next_condition_num_id(json(R"({"conditions": [{"num_id": -1}, {"num_id": -1}]})")), 2);
}

TEST(NumberedListsOfOptions, NextNumbersOfOptionsAndTheirLinkedValues)
{
    const Json::Value param = json(R"({"options": [
        {"num_id": 1, "linked_value_options": [{"num_id": 4}, {"num_id": 2}]},
        {"num_id": 3, "linked_value_options": []},
        {"num_id": 1, "linked_value_options": [{"num_id": 9}]}]})");
    // The options have 1, 3 and 1, so the next is 4. Without options, or with none above 1, the
    // result is 2.
    EXPECT_EQ(cc::next_option_num_id(param), 4);
    EXPECT_EQ(cc::next_option_num_id(json("{}")), 2);
    EXPECT_EQ(cc::next_option_num_id(json(R"({"options": [{"num_id": 0}]})")), 2);
    // The first option of the number counts; an option without links, or none, gives 2.
    EXPECT_EQ(cc::next_linked_value_option_num_id(param, 1), 5);
    EXPECT_EQ(cc::next_linked_value_option_num_id(param, 3), 2);
    EXPECT_EQ(cc::next_linked_value_option_num_id(param, 7), 2);
    EXPECT_EQ(cc::next_linked_value_option_num_id(json("{}"), 1), 2);
}

TEST(NumberedListsOfCycles, ReplaceChangesEveryCycleOfTheNumberAndAppendsNothing)
{
    const Json::Value definition = json(R"({"name": "d", "cycles": [
        {"num_id": 50001, "id": "a"}, {"num_id": 50002, "id": "b"}, {"num_id": 50001, "id": "c"}]})");
    // Unlike an upsert, a replacement reaches both cycles numbered 50001, and with 50009, which no
    // cycle has, the definition comes back unchanged.
    EXPECT_JSON_EQ(json(R"({"name": "d", "cycles": [
        {"num_id": 50001, "id": "x"}, {"num_id": 50002, "id": "b"}, {"num_id": 50001, "id": "x"}]})"),
                   cc::replace_cycle(definition, json(R"({"num_id": 50001, "id": "x"})")));
    EXPECT_JSON_EQ(definition, cc::replace_cycle(definition, json(R"({"num_id": 50009, "id": "x"})")));
    // The 7 lies below the floor of 50000 and does not count, whether it stands beside higher
    // numbers or alone.
    EXPECT_EQ(cc::next_cycle_num_id(json(R"({"cycles": [{"num_id": 50001}, {"num_id": 50003}, {"num_id": 7}]})")),
              50004);
    EXPECT_EQ(cc::next_cycle_num_id(json(R"({"cycles": [{"num_id": 7}]})")), 50001);
}

TEST(NumberedListsOfWrongTypes, ReadLenientlyAndNeverThrow)
{
    // A "num_id" that is a text, a real that is no whole number or an object reads as 0; a list
    // that is a text counts as empty; a holder that is no object comes back as it was.
    const Json::Value cycle = json(R"({"params": [{"num_id": "7", "name_id": "t"}, {"num_id": 2.5, "name_id": "r"},
                                                  {"num_id": 3.0, "name_id": "w"}, {"num_id": {}, "name_id": "o"}, 5],
                                       "actions": "none"})");
    // The real 3.0 is a whole number and reads as 3, the highest in the list, so the next is 4.
    // The bare 5 is an entry without a number and does not count as 5.
    EXPECT_EQ(cc::next_param_num_id(cycle), 4);
    EXPECT_EQ(cc::find_param(cycle, 0)["name_id"].asString(), "t");
    EXPECT_EQ(cc::find_param(cycle, 3)["name_id"].asString(), "w");
    // Removing 0 takes out the entries whose number reads as 0 and the bare 5 with them, leaving
    // "w".
    EXPECT_EQ(cc::remove_param(0, cycle)["params"].size(), 1u);
    EXPECT_EQ(cc::next_action_num_id(cycle), 1);
    // The operations treat the text differently: upsert and reorder put an array in its place,
    // while move leaves it as it was.
    EXPECT_JSON_EQ(json(R"([{"num_id": 1}])"), cc::upsert_action(json(R"({"num_id": 1})"), cycle)["actions"]);
    EXPECT_JSON_EQ(cycle, cc::move_action(1, cycle, true));
    EXPECT_JSON_EQ(json("[]"), cc::reorder_actions({1}, cycle)["actions"]);
    // A text, an array and a number stand for holders that cannot have members. The changing
    // functions hand them back, find gives null and next gives the first number.
    for (const char* holder : {"\"text\"", "[1, 2]", "5"}) {
        SCOPED_TRACE(holder);
        EXPECT_JSON_EQ(json(holder), cc::upsert_param(json(R"({"num_id": 1})"), json(holder)));
        EXPECT_JSON_EQ(json(holder), cc::remove_param(1, json(holder)));
        EXPECT_JSON_EQ(json(holder), cc::move_param(1, json(holder), true));
        EXPECT_JSON_EQ(json(holder), cc::reorder_params({1}, json(holder)));
        EXPECT_TRUE(cc::find_param(json(holder), 0).isNull());
        EXPECT_EQ(cc::next_param_num_id(json(holder)), 2);
        EXPECT_JSON_EQ(json(holder), cc::replace_cycle(json(holder), json(R"({"num_id": 1})")));
    }
}
