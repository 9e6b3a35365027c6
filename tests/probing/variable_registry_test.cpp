#include "probing/variable_registry.h"

#include "probing/measurement_result.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using result_ptr = VariableRegistry::result_ptr;

result_ptr result(const std::wstring& key, int operation_id = 1, int cut_number = 1)
{
    auto r = std::make_shared<probing::measurement_result>();
    r->key = key;
    r->operation_id = operation_id;
    r->cut_number = cut_number;
    return r;
}

VariableRegistry registry(std::vector<VariableRegistry::range> ranges, std::wstring prefix = L"#",
                          std::wstring suffix = L"")
{
    VariableRegistry r;
    r.prefix = std::move(prefix);
    r.suffix = std::move(suffix);
    r.add_ranges(ranges);
    return r;
}

std::wstring variable(const result_ptr& r) { return r->value.to_wstring(); }

}  // namespace

TEST(VariableRegistry, StartsNotSetUpAndRefusesResults)
{
    VariableRegistry r;
    EXPECT_EQ(r.active_range, -1);
    EXPECT_EQ(r.next_number, -1);
    EXPECT_EQ(r.next_variable(), utility::variant(-1));
    const auto a = result(L"a");
    EXPECT_FALSE(r.add(a));
    EXPECT_FALSE(a->has_text_value());
    EXPECT_TRUE(r.results.empty());
}

// A result that holds its variable is registered whatever the ranges are, so a range that gives
// none (reversed, negative) takes no stored variable away; only a result without one asks the
// ranges, and the registry tells that it did.
TEST(VariableRegistry, AStoredVariableIsKeptWithoutARangeAndAsksNothingOfTheRanges)
{
    for (const std::vector<VariableRegistry::range>& ranges :
         {std::vector<VariableRegistry::range>{}, {{700, 600}}, {{-5, 700}}, {{600, 699}}}) {
        SCOPED_TRACE(ranges.size());
        VariableRegistry r = registry(ranges);
        const auto stored = result(L"pcd_actual");
        stored->value = std::wstring(L"#600");
        EXPECT_TRUE(r.add(stored));
        EXPECT_EQ(r.results, std::vector<result_ptr>{stored});
        EXPECT_EQ(variable(stored), L"#600");
        const auto same_key = result(L"pcd_actual", 2);
        EXPECT_TRUE(r.add(same_key));
        EXPECT_EQ(variable(same_key), L"#600");
        EXPECT_FALSE(r.asked_ranges);

        const auto other = result(L"diameter_actual");
        EXPECT_EQ(r.add(other), ranges.size() == 1 && ranges[0].first == 600);
        EXPECT_TRUE(r.asked_ranges);
    }
}

// A range gives min to max - 1; used up it gives none a registered result holds, and after the
// last range the numbering wraps to a freed one.
TEST(VariableRegistry, SingleRangeNeverGivesMaxNorAHeldOneAndWrapsToAFreedOne)
{
    VariableRegistry r = registry({{100, 103}});
    std::vector<result_ptr> given;
    for (const wchar_t* key : {L"a", L"b", L"c"}) {
        given.push_back(result(key));
        ASSERT_TRUE(r.add(given.back()));
    }
    EXPECT_EQ(variable(given[0]) + variable(given[1]) + variable(given[2]), L"#100#101#102");
    const auto fourth = result(L"d");
    EXPECT_FALSE(r.add(fourth));
    EXPECT_EQ(fourth->value, utility::variant(-1));
    EXPECT_EQ(r.results.size(), 3u);
    ASSERT_TRUE(r.remove(given[1]));
    ASSERT_TRUE(r.add(fourth));
    EXPECT_EQ(variable(fourth), L"#101");
}

TEST(VariableRegistry, MovesToTheNextRangeWhenOneIsUsedUp)
{
    VariableRegistry r = registry({{100, 199}, {500, 599}}, L"#", L"]");
    r.next_number = 198;
    EXPECT_EQ(r.next_variable(), utility::variant(L"#198]"));
    EXPECT_EQ(r.next_variable(), utility::variant(L"#500]"));
    EXPECT_EQ(r.active_range, 1);
}

TEST(VariableRegistry, EmptyRangeHandsOutNothing)
{
    VariableRegistry r = registry({{5, 5}});
    EXPECT_EQ(r.active_range, 0);
    EXPECT_FALSE(r.add(result(L"a")));
    EXPECT_EQ(r.next_variable(), utility::variant(-1));
}

TEST(VariableRegistry, ResultsWithOneKeyShareAVariable)
{
    VariableRegistry r = registry({{100, 199}});
    const auto first = result(L"x");
    const auto second = result(L"x");
    const auto other = result(L"X");
    ASSERT_TRUE(r.add(first));
    ASSERT_TRUE(r.add(second));
    ASSERT_TRUE(r.add(other));
    EXPECT_EQ(variable(first), L"#100");
    EXPECT_EQ(variable(second), L"#100");
    EXPECT_EQ(variable(other), L"#101");  // keys compare case-sensitively
    EXPECT_TRUE(r.remove(first));
    EXPECT_EQ(variable(second), L"#100");
    EXPECT_FALSE(r.remove(first));
    // A result that already has a variable keeps it.
    const auto stored = result(L"y");
    stored->value = L"#150";
    ASSERT_TRUE(r.add(stored));
    EXPECT_EQ(variable(stored), L"#150");
}

TEST(VariableRegistry, AddRangesRefusesBadAndOverlappingPairs)
{
    struct row {
        std::vector<VariableRegistry::range> pairs;
        bool accepted;
        std::size_t listed;
    };
    const row rows[] = {
        {{{15, 30}, {10, 20}}, false, 1},
        {{{15, 30}, {20, 40}}, false, 1},
        {{{15, 30}, {30, 40}}, false, 1},
        {{{0, 5}, {6, 9}}, true, 2},
        {{{-1, 5}}, false, 0},
        {{{9, 8}}, false, 0},
        {{{10, 20}, {-1, 2}, {30, 40}}, false, 2},
    };
    for (const row& c : rows) {
        VariableRegistry r;
        EXPECT_EQ(r.add_ranges(c.pairs), c.accepted) << c.pairs.size();
        EXPECT_EQ(r.ranges.size(), c.listed);
        EXPECT_EQ(r.active_range, c.listed > 0 ? 0 : -1);
        if (c.listed > 0) {
            EXPECT_EQ(r.next_number, r.ranges.front().first);
        }
    }
}

TEST(VariableRegistry, RenumberContinuesAfterTheLargestVariable)
{
    VariableRegistry r = registry({{100, 199}, {500, 599}});
    for (const wchar_t* text : {L"#120", L"#105", L"#1a", L"Q7"}) {
        const auto x = result(text);
        x->value = text;
        r.add(x);
    }
    r.renumber();
    EXPECT_EQ(r.active_range, 0);
    EXPECT_EQ(r.next_variable(), utility::variant(L"#121"));

    // No registered number inside a range: back to the first range's minimum.
    VariableRegistry outside = registry({{100, 199}, {500, 599}});
    const auto x = result(L"x");
    x->value = L"#300";
    outside.add(x);
    outside.next_number = 150;
    outside.renumber();
    EXPECT_EQ(outside.next_variable(), utility::variant(L"#100"));
}

TEST(VariableRegistry, VariableNumberReadsPrefixDigitsSuffix)
{
    struct row {
        std::wstring prefix, suffix;
        utility::variant value;
        int number;
    };
    const row rows[] = {
        {L"#", L"", L"#120", 120},
        {L"R", L"]", L"R[7]", -1},
        {L"R[", L"]", L"R[7]", 7},
        {L"R[", L"]", L"R[7", -1},
        {L"#", L"", L"#", -1},
        {L"#", L"", L"#-4", -1},
        {L"#", L"", L"#2147483647", 2147483647},
        {L"#", L"", L"#2147483648", -1},
        {L"", L"", L"120", -1},
        {L"#", L"", 120, -1},
        {L"#", L"", L"", -1},
    };
    for (const row& c : rows) {
        VariableRegistry r;
        r.prefix = c.prefix;
        r.suffix = c.suffix;
        const auto x = result(L"k");
        x->value = c.value;
        EXPECT_EQ(r.variable_number(x), c.number) << c.value.to_wstring();
    }
}

TEST(VariableRegistry, RemovesByCycleAndByOperationWithoutGivingNumbersBack)
{
    VariableRegistry r = registry({{1, 100}});
    const auto a = result(L"a", 1, 1);
    const auto b = result(L"b", 1, 2);
    const auto c = result(L"c", 2, 1);
    for (const auto& x : {a, b, c})
        r.add(x);
    r.remove_cycle(1, 2);
    EXPECT_EQ(r.results, (std::vector<result_ptr>{a, c}));
    r.remove_operation(1);
    EXPECT_EQ(r.results, (std::vector<result_ptr>{c}));
    EXPECT_EQ(r.next_variable(), utility::variant(L"#4"));
}

// A cycle read again (its results removed and the new ones added) takes the variables it was
// given, unless another result holds one now; a removed operation's are handed out no more.
TEST(VariableRegistry, ACycleReadAgainTakesTheVariablesItWasGiven)
{
    VariableRegistry r = registry({{1, 100}});
    ASSERT_TRUE(r.add(result(L"a", 1, 1)));
    ASSERT_TRUE(r.add(result(L"b", 1, 2)));
    r.remove_cycle(1, 1);
    const auto again = result(L"a", 1, 1);
    ASSERT_TRUE(r.add(again));
    EXPECT_EQ(variable(again), L"#1");
    const auto other_cut = result(L"a", 1, 3);
    ASSERT_TRUE(r.add(other_cut));
    EXPECT_EQ(variable(other_cut), L"#1") << "one key shares its variable";

    r.remove_cycle(1, 1);
    r.remove_cycle(1, 3);
    const auto stored = result(L"x", 2, 1);
    stored->value = L"#1";
    ASSERT_TRUE(r.add(stored));
    const auto held_elsewhere = result(L"a", 1, 1);
    ASSERT_TRUE(r.add(held_elsewhere));
    EXPECT_EQ(variable(held_elsewhere), L"#3");

    r.remove_operation(1);
    const auto removed = result(L"b", 1, 2);
    ASSERT_TRUE(r.add(removed));
    EXPECT_EQ(variable(removed), L"#4");
}

TEST(VariableRegistry, HoldingTheSelectedKeepsHeldOnesOnceDropsTheOthersAndAddsTheMissing)
{
    VariableRegistry r = registry({{1, 100}});
    const auto other = result(L"other");
    const auto twice = result(L"twice");          // enabled, held twice
    const auto dropped = result(L"dropped");      // disabled, held
    const auto mandatory = result(L"mandatory");  // disabled, held, one its cycle cannot do without
    const auto missing = result(L"missing");      // enabled, not held, no variable yet
    const auto numeric = result(L"numeric");      // enabled, held, a value that is no text
    for (const auto& x : {other, twice, dropped, mandatory, twice, numeric})
        r.add(x);
    numeric->value = 7;
    twice->enabled = missing->enabled = numeric->enabled = true;
    twice->optional = dropped->optional = missing->optional = numeric->optional = true;
    const std::wstring twice_variable = variable(twice);

    r.hold_selected({twice, dropped, mandatory, missing, numeric, missing});
    EXPECT_EQ(r.results, (std::vector<result_ptr>{other, twice, mandatory, numeric, missing}));
    EXPECT_EQ(variable(twice), twice_variable);
    EXPECT_EQ(variable(mandatory), L"#4");
    EXPECT_EQ(numeric->value, utility::variant(7));
    EXPECT_EQ(variable(missing), L"#6");
}

TEST(VariableRegistry, ResetReturnsToTheStateAtCreation)
{
    VariableRegistry r = registry({{1, 100}}, L"#", L";");
    r.controller_id = L"fanuc";
    r.add(result(L"a"));
    r.reset();
    EXPECT_TRUE(r.controller_id.empty() && r.prefix.empty() && r.suffix.empty());
    EXPECT_EQ(r.active_range, -1);
    EXPECT_EQ(r.next_number, -1);
    EXPECT_TRUE(r.ranges.empty() && r.results.empty());
}

// A variable of its own: never one a registered result holds (a stored one the numbering has
// not passed, or a shared key's), across the ranges; none when every one is held.
TEST(VariableRegistry, AnOwnVariableSkipsEveryHeldOneAndFailsWhenNoneIsLeft)
{
    VariableRegistry r = registry({{600, 603}, {700, 702}});
    const auto stored = result(L"pcd");
    stored->value = std::wstring(L"#600");
    ASSERT_TRUE(r.add(stored));
    const auto same_key = result(L"pcd", 2);
    ASSERT_TRUE(r.add(same_key));
    EXPECT_EQ(variable(same_key), L"#600");  // shared by key, as ticked results share

    std::vector<std::wstring> given;
    for (int i = 0; i < 4; ++i) {
        const auto own = result(L"pcd", 3 + i);
        ASSERT_TRUE(r.add_own(own));
        given.push_back(variable(own));
    }
    EXPECT_EQ(given, (std::vector<std::wstring>{L"#601", L"#602", L"#700", L"#701"}));
    const auto none = result(L"x");
    EXPECT_FALSE(r.add_own(none));
    EXPECT_EQ(none->value, utility::variant(-1));
    EXPECT_EQ(r.results.size(), 6u);

    VariableRegistry single = registry({{1600, 1600}}, L"Q");
    EXPECT_FALSE(single.add_own(result(L"x")));
    EXPECT_TRUE(single.results.empty());
}

// While operations load, a result without a variable waits: the last scope to close hands
// them out after every stored variable was taken (one that a cycle read again had is taken
// back first), and one the ranges give none for is not registered.
TEST(VariableRegistry, ALoadTakesEveryStoredVariableBeforeItHandsOneOut)
{
    VariableRegistry r = registry({{600, 604}});
    const auto read_again = result(L"a", 1, 1);
    ASSERT_TRUE(r.add(read_again));  // #600, granted to operation 1, cut 1, key a
    r.remove_cycle(1, 1);
    const auto first = result(L"x", 2, 1);
    const auto again = result(L"a", 1, 1);
    const auto stored = result(L"y", 3, 1);
    stored->value = L"#601";
    const auto shared = result(L"y", 4, 1);
    const auto second = result(L"z", 5, 1);
    const auto none = result(L"w", 6, 1);
    {
        const VariableRegistry::load_scope outer(r);
        ASSERT_TRUE(r.add(first));
        {
            const VariableRegistry::load_scope inner(r);
            ASSERT_TRUE(r.add(again));
            ASSERT_TRUE(r.add(stored));
        }
        EXPECT_TRUE(r.loading());
        EXPECT_FALSE(first->has_text_value() || again->has_text_value());
        ASSERT_TRUE(r.add(shared));
        ASSERT_TRUE(r.add(second));
        ASSERT_TRUE(r.add(none));
        const VariableRegistry scratch = r.settled();
        EXPECT_FALSE(scratch.loading());
        EXPECT_EQ(scratch.results, (std::vector<result_ptr>{stored}));
    }
    EXPECT_FALSE(r.loading());
    EXPECT_EQ(variable(again), L"#600");
    EXPECT_EQ(variable(stored), L"#601");
    EXPECT_EQ(variable(shared), L"#601");
    EXPECT_EQ(variable(first), L"#602");
    EXPECT_EQ(variable(second), L"#603");
    EXPECT_FALSE(none->has_text_value());
    EXPECT_EQ(r.results, (std::vector<result_ptr>{first, again, stored, shared, second}));
}

// Operations read back one load each, as a post reads a program: a load where nothing waits
// keeps every result, its variable and the numbering; one whose waiting result is removed
// before it closes hands out nothing; a later one still skips every variable the earlier
// loads hold.
TEST(VariableRegistry, LoadsInTurnHandOutOnlyWhatTheyLeftWaiting)
{
    VariableRegistry r = registry({{600, 610}});
    const auto stored = [](const std::wstring& key, int operation_id, const wchar_t* text) {
        auto made = result(key, operation_id);
        made->value = text;
        return made;
    };
    const auto a = stored(L"a", 1, L"#600");
    const auto b = result(L"b", 1);
    {
        const VariableRegistry::load_scope loading(r);
        ASSERT_TRUE(r.add(a));
        ASSERT_TRUE(r.add(b));
    }
    EXPECT_EQ(variable(b), L"#601");

    const auto c = stored(L"c", 2, L"#602");
    {
        const VariableRegistry::load_scope loading(r);
        ASSERT_TRUE(r.add(c));
    }
    const auto d = result(L"d", 3);
    {
        const VariableRegistry::load_scope loading(r);
        ASSERT_TRUE(r.add(d));
        r.remove_cycle(3, 1);
    }
    EXPECT_FALSE(d->has_text_value());
    EXPECT_EQ(r.results, (std::vector<result_ptr>{a, b, c}));
    EXPECT_EQ(r.next_number, 602);

    const auto e = result(L"e", 4);
    const auto shares = result(L"c", 4);
    const auto f = stored(L"f", 4, L"#603");
    {
        const VariableRegistry::load_scope loading(r);
        ASSERT_TRUE(r.add(e));
        ASSERT_TRUE(r.add(shares));
        ASSERT_TRUE(r.add(f));
    }
    EXPECT_EQ(variable(e), L"#604");
    EXPECT_EQ(variable(shares), L"#602");
    EXPECT_EQ(variable(a), L"#600");
    EXPECT_EQ(variable(b), L"#601");
    EXPECT_EQ(r.results, (std::vector<result_ptr>{a, b, c, e, shares, f}));
}

// A cycle names each variable of the registry's form inside its texts, whole or inside a word
// (a tool word "T#600", a bracket "[#602+1]"), its digits read whole ("#6030" is not #603); a
// text with the prefix and no digits, or without the suffix, names none. No result is handed
// one of them, and naming the cycle again replaces what it named.
TEST(VariableRegistry, ATextNamesEveryVariableInsideIt)
{
    const struct {
        std::wstring prefix, suffix;
        std::vector<std::wstring> texts;
        std::vector<std::wstring> named;
    } rows[] = {
        {L"#", L"", {L"T#600", L"[#602+1]", L"#6030", L"#", L"T#"}, {L"#600", L"#602", L"#6030"}},
        {L"Q", L"", {L"Q1600", L"QL5", L"EQU"}, {L"Q1600"}},
        {L"V[", L"]", {L"AV[601]B", L"V[602", L"V[]"}, {L"V[601]"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.texts));
        VariableRegistry r = registry({{600, 605}}, row.prefix, row.suffix);
        r.name_variables(1, 1, row.texts);
        EXPECT_EQ(r.named_variables(1, 1), row.named);
        EXPECT_TRUE(r.named_variables(1, 2).empty());
        const auto a = result(L"a");
        EXPECT_TRUE(r.add(a));
        EXPECT_EQ(std::count(row.named.begin(), row.named.end(), variable(a)), 0) << variable(a);
        r.name_variables(1, 1, {});
        EXPECT_TRUE(r.named_variables(1, 1).empty());
    }
}
