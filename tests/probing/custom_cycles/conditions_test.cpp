/*
 * Checks how lists of conditions, each made of two expressions and a comparison sign, are judged
 * for a custom cycle. A test builds its list as JSON and passes it to output_conditions_hold or
 * value_conditions_hold together with the fixture's writer and cycle. Placeholders such as {p} are
 * filled from that cycle, so a parameter must be added before a list that uses it is judged.
 */
#include "template_fixture.h"

#include "probing/geometry/custom_geometry.h"

#include <json/value.h>

#include <string>
#include <vector>

namespace custom_cycles_test {

namespace {

class Conditions : public TemplateFixture {
protected:
    void SetUp() override
    {
        TemplateFixture::SetUp();
        add(L"p", 2, 5.0);
    }

    // The two flags change places between this signature and the call: empty_result is passed
    // third and all_must_hold last. Both are bool, so a swap would compile and quietly change what
    // is tested.
    bool output_holds(const Json::Value& list, bool all_must_hold = true, bool empty_result = false)
    {
        return custom_cycle::output_conditions_hold(list, writer_, empty_result, cycle_, all_must_hold);
    }
};

struct comparison {
    condition c;
    bool holds;
};

}  // namespace

TEST_F(Conditions, ComparesWithARelativeToleranceAfterTheNumberFormat)
{
    ASSERT_TRUE(writer_.number_formats.parse(L"1.4", 2));
    // The first rows bracket the tolerance: at 1000000000 a gap of 0.5 still counts as equal and
    // one of 1.5 does not. "<" uses the same tolerance and so fails for the 0.5 gap. Near zero the
    // number format decides: 0.0001 survives it, while 0.00001 is rounded to 0.
    const comparison cases[] = {
        {{"[1000000000]", "=", "[1000000000.5]"}, true},
        {{"[1000000000]", "=", "[1000000001.5]"}, false},
        {{"[1000000000]", "<", "[1000000000.5]"}, false},
        {{"[1000000000]", "<", "[1000000002]"}, true},
        {{"[0]", "=", "[0.0001]"}, false},
        {{"[0]", "<", "[0.0001]"}, true},
        {{"[0]", "=", "[0.00001]"}, true},
        {{"[0]", "!=", "[0.00001]"}, false},
        {{"[2]", ">=", "[2]"}, true},
        {{"[2]", "<=", "[2]"}, true},
        {{"[3]", ">=", "[2]"}, true},
        {{"[3]", "<=", "[2]"}, false},
        {{"[3]", ">", "[2]"}, true},
        {{"[{p}]", "=", "5"}, true},
        {{"5", "=", "{p}"}, false},  // without brackets {p} is no number
        {{"5", ">", "{p}"}, true},
        {{"[{p}]", "=>", "5"}, false},
        {{"[{p}]", "", "5"}, false},
    };
    for (const comparison& c : cases)
        EXPECT_EQ(output_holds(condition_list({c.c})), c.holds)
            << c.c.expression1 << " " << c.c.equality << " " << c.c.expression2;
}

// A side is read with the signs of its numbers and groups: a group below zero, written "-2.5000"
// before the side is evaluated, a signed number and a sign inside a bracket group are the
// numbers they name, never 0; a sign before a parenthesis signs the group.
TEST_F(Conditions, ASideBelowZeroOrWithASignIsItsNumber)
{
    add(L"n", 2, -2.5);
    const comparison cases[] = {
        {{"[{n}]", "<", "0"}, true},
        {{"[{n}]", "=", "[0-2.5]"}, true},
        {{"[{n}]", ">", "[0-3]"}, true},
        {{"[{n}]*2", "=", "-5"}, true},
        {{"[{n}]+[{p}]", "=", "2.5"}, true},
        {{"-5", "<", "[0-1]"}, true},
        {{"+10", "=", "10"}, true},
        {{"[0-0.0001]", "<", "0"}, true},
        {{"-(5)", "<", "0"}, true},
        {{"-(5)", "=", "-5"}, true},
        {{"[-30]", "=", "[0-30]"}, true},
        {{"[+30]", "=", "30"}, true},
        {{"[2*-15]", "=", "-30"}, true},
        {{"[0+-30]", "=", "-30"}, true},
        {{"[-{n}]", "=", "2.5"}, true},
    };
    for (const comparison& c : cases) {
        EXPECT_EQ(output_holds(condition_list({c.c})), c.holds)
            << c.c.expression1 << " " << c.c.equality << " " << c.c.expression2;
        EXPECT_EQ(custom_cycle::value_conditions_hold(condition_list({c.c}), writer_, false, cycle_, true), c.holds)
            << c.c.expression1 << " " << c.c.equality << " " << c.c.expression2;
    }
}

TEST_F(Conditions, ListsNeedAllOrOneAndFailOnAnUnknownComparison)
{
    const condition no{"1", "=", "2"};
    const condition yes{"1", "=", "1"};
    const condition unknown{"1", "=>", "1"};
    EXPECT_TRUE(output_holds(condition_list({no, yes}), false));
    EXPECT_FALSE(output_holds(condition_list({no, yes}), true));
    EXPECT_TRUE(output_holds(condition_list({yes, yes}), true));
    // An unknown sign spoils the whole list, even where one holding entry would be enough: yes
    // holds here, yet the result is false.
    EXPECT_FALSE(output_holds(condition_list({no, yes, unknown}), false));
    EXPECT_FALSE(output_holds(condition_list({yes, unknown, yes}), false));

    Json::Value object(Json::objectValue);
    // An object serves as a list too, with its members as the entries: a holds and b does not, so
    // "one" succeeds and "all" fails.
    object["b"] = condition_list({no})[0];
    object["a"] = condition_list({yes})[0];
    EXPECT_TRUE(output_holds(object, false));
    EXPECT_FALSE(output_holds(object, true));
}

TEST_F(Conditions, EmptyOrMalformedListsAndEntries)
{
    // None of these five values has an entry to judge, so the caller's empty_result comes back
    // unchanged, whether true or false.
    for (const Json::Value& list : {Json::Value(), Json::Value(Json::arrayValue), Json::Value(Json::objectValue),
                                    Json::Value("text"), Json::Value(3)}) {
        EXPECT_TRUE(output_holds(list, true, true));
        EXPECT_FALSE(output_holds(list, true, false));
    }
    Json::Value list(Json::arrayValue);
    list.append(7);
    EXPECT_FALSE(output_holds(list, false)) << "an entry that is no object has no comparison";
    Json::Value entry;
    entry["expression1"] = 5;
    entry["equality"] = "=";
    entry["expression2"] = Json::Value(Json::arrayValue);
    Json::Value numbers(Json::arrayValue);
    numbers.append(entry);
    EXPECT_FALSE(output_holds(numbers));
    // expression1 is still the number 5, so a number is read like its text, while the array was
    // refused. append stored a copy of entry, hence the assignment back into numbers[0].
    entry["expression2"] = "5";
    numbers[0] = entry;
    EXPECT_TRUE(output_holds(numbers));
}

TEST_F(Conditions, ValueConditionsExpandThroughExpandValue)
{
    auto custom = std::make_shared<probing::geometry::custom_geometry>();
    cycle_.geometry_ = custom;
    cycle_.strategy() = {probing::measure_type::custom_geometry, L"custom_geometry"};
    const Json::Value list = condition_list({{"[2+&{c1.diameter}]", "=", "2"}});
    // The same list, writer and cycle go through both functions, so the differing results come
    // from the way each expands a side.
    EXPECT_TRUE(custom_cycle::value_conditions_hold(list, writer_, false, cycle_, true));
    EXPECT_FALSE(custom_cycle::output_conditions_hold(list, writer_, false, cycle_, true))
        << "expand_output leaves the 2 with an operator and no second value";
}

}  // namespace custom_cycles_test
