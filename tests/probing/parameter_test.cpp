/*
 * Checks a cycle parameter from construction to use: its fields, the state presets, the value
 * check and the predicates that read it. A parameter is limited either by a list of options or by
 * a minimum and maximum, and the two helpers build one of each. Setting a value goes through the
 * same check, and a refused value changes nothing. The predicates depend on the state flags as
 * well as on the value, so a switched-off optional parameter reads as having no value.
 */
#include "probing/cycle/parameter.h"

#include <json/value.h>

#include <gtest/gtest.h>

namespace parameter_test {

using namespace probing::cycle;
using utility::variant;

std::vector<parameter_option> one_two() {
    return {{variant(1), L"One", {}}, {variant(2), L"Two", {}}};
}

// The last constructor argument is false here and true in ranged(), so the two helpers cover both
// settings of additional_input.
std::shared_ptr<parameter> choice(const variant& value, const parameter_state& state = state_default) {
    return std::make_shared<parameter>(7, L"choice", L"Choice", value, one_two(), 1, state, L"img", L"txt", false);
}

std::shared_ptr<parameter> ranged(const variant& value, const limits& range, const parameter_state& state = state_default) {
    return std::make_shared<parameter>(247, L"angle", L"Q247 ;STEPPING ANGLE", value, range, 3, state, L"img", L"txt",
                                       true);
}

TEST(CycleParameter, OptionsConstructorFillsTheFields)
{
    // The value differs from the first option, which shows that it comes from the argument. The
    // previous value starts out equal to it and not null.
    const auto p = choice(2, state_optional_disabled);
    EXPECT_EQ(p->id, 7);
    EXPECT_EQ(p->key, L"choice");
    EXPECT_EQ(p->label, L"Choice");
    EXPECT_EQ(p->value, variant(2));
    EXPECT_EQ(p->previous_value, variant(2));
    ASSERT_EQ(p->options.size(), 2u);
    EXPECT_EQ(p->options[1].name, L"Two");
    // Null limits mark a parameter that is checked against its options. The limits constructor
    // does the reverse and leaves the options empty.
    EXPECT_TRUE(p->min.is_null());
    EXPECT_TRUE(p->max.is_null());
    EXPECT_TRUE(p->optional);
    EXPECT_FALSE(p->enabled);
    EXPECT_FALSE(p->automatic);
    EXPECT_TRUE(p->visible);
    EXPECT_TRUE(p->saved_as_default);
    EXPECT_EQ(p->value_kind, 1);
    EXPECT_EQ(p->help_image, L"img");
    EXPECT_EQ(p->help_text, L"txt");
    EXPECT_FALSE(p->additional_input);
    EXPECT_TRUE(p->custom_value_formatting.empty());
    EXPECT_TRUE(p->formatting.empty());
    EXPECT_FALSE(p->excluded_from_cycle_lines);
    EXPECT_FALSE(p->required);
    EXPECT_FALSE(p->always_outputted);
    EXPECT_FALSE(p->only_when_formatted);
    EXPECT_FALSE(p->all_conditions_must_be_valid);
    EXPECT_TRUE(p->conditions().isNull());
}

TEST(CycleParameter, LimitsConstructorTakesThePair)
{
    const auto p = ranged(0.5, {-120.0, 120.0});
    EXPECT_TRUE(p->options.empty());
    EXPECT_EQ(p->min, variant(-120.0));
    EXPECT_EQ(p->max, variant(120.0));
    EXPECT_EQ(p->value, variant(0.5));
    EXPECT_EQ(p->previous_value, variant(0.5));
    EXPECT_TRUE(p->additional_input);
    EXPECT_EQ(p->value_kind, 3);
}

TEST(CycleParameter, StatePresetsByName)
{
    struct row {
        const wchar_t* name;
        bool optional, enabled, automatic, visible, saved_as_default;
    };
    // The flags differ only in optional, enabled and visible; automatic stays false and
    // saved_as_default stays true in all six presets.
    const row rows[] = {
        {L"default", false, true, false, true, true},           {L"optional", true, true, false, true, true},
        {L"optional_disabled", true, false, false, true, true}, {L"disabled", false, false, false, true, true},
        {L"hidden", false, true, false, false, true},           {L"hidden_disabled", false, false, false, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto state = parameter_state_by_name(r.name);
        // The state is dereferenced below, so an unknown name has to stop the test here.
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->optional, r.optional);
        EXPECT_EQ(state->enabled, r.enabled);
        EXPECT_EQ(state->automatic, r.automatic);
        EXPECT_EQ(state->visible, r.visible);
        EXPECT_EQ(state->saved_as_default, r.saved_as_default);
    }
    // Names are matched with their case, and an unknown or empty name gives an empty result
    // instead of the default state.
    EXPECT_FALSE(parameter_state_by_name(L"Default").has_value());
    EXPECT_FALSE(parameter_state_by_name(L"").has_value());
}

TEST(CycleParameter, ValueKindNames)
{
    const wchar_t* const names[] = {L"None", L"Integer", L"Coordinate", L"Angle", L"Real", L"Vector", L"String"};
    // Kinds run from 0 to 6, and the numbers just outside, 7 and -1, give "Unknown".
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(value_kind_name(kind), names[kind]);
    EXPECT_EQ(value_kind_name(7), L"Unknown");
    EXPECT_EQ(value_kind_name(-1), L"Unknown");
}

TEST(CycleParameter, SharedLimitPresets)
{
    EXPECT_EQ(limits::unbounded().min, variant(-99999.9999));
    EXPECT_EQ(limits::unbounded().max, variant(99999.9999));
    EXPECT_EQ(limits::non_negative().min, variant(0.0));
    EXPECT_EQ(limits::non_negative().max, variant(99999.9999));
    EXPECT_EQ(limits::angle_360().min, variant(-360.0));
    EXPECT_EQ(limits::angle_360().max, variant(360.0));
    EXPECT_EQ(limits::angle_180().min, variant(-180.0));
    EXPECT_EQ(limits::angle_180().max, variant(180.0));
    EXPECT_EQ(limits::angle_45().min, variant(-45.0));
    EXPECT_EQ(limits::angle_45().max, variant(45.0));
    // The limits must be stored as real numbers and not merely equal 180 and -45 in value.
    EXPECT_TRUE(limits::angle_180().max.is_double());
    EXPECT_TRUE(limits::angle_45().min.is_double());
}

TEST(CycleParameter, OptionCheckComparesNumbersAsNumbers)
{
    const auto p = choice(1);
    EXPECT_TRUE(p->is_allowed(1));
    // The options hold integers, but a real 2.0 and an unsigned 2 match too, and 2.0000000001 is
    // within tolerance. The text "1" does not match the number 1, and a null value matches
    // nothing.
    EXPECT_TRUE(p->is_allowed(2.0));
    EXPECT_TRUE(p->is_allowed(2.0000000001));
    EXPECT_FALSE(p->is_allowed(1.5));
    EXPECT_FALSE(p->is_allowed(3));
    variant unsigned_two;
    unsigned_two.set_unsigned(2);
    EXPECT_TRUE(p->is_allowed(unsigned_two));
    EXPECT_FALSE(p->is_allowed(L"1"));
    EXPECT_FALSE(p->is_allowed(variant()));

    parameter texts(1, L"t", L"T", L"a", {{variant(L"a"), L"A", {}}, {variant(L"b"), L"B", {}}}, 6, state_default, L"",
                    L"", false);
    // Text options are compared exactly, with their case, and a number never matches them here.
    EXPECT_TRUE(texts.is_allowed(L"b"));
    EXPECT_FALSE(texts.is_allowed(L"B"));
    EXPECT_FALSE(texts.is_allowed(1));

    variant up;
    up.set_vector({0.0, 0.0, 1.0});
    variant nearly_up;
    // Vectors get a tolerance as well: 1e-10 too much in Z still matches, while the opposite
    // direction does not.
    nearly_up.set_vector({0.0, 0.0, 1.0 + 1e-10});
    variant down;
    down.set_vector({0.0, 0.0, -1.0});
    parameter vectors(1, L"v", L"V", up, {{up, L"Up", {}}}, 5, state_default, L"", L"", false);
    EXPECT_TRUE(vectors.is_allowed(nearly_up));
    EXPECT_FALSE(vectors.is_allowed(down));
}

TEST(CycleParameter, LimitCheckIncludesTheLimitsWithinTolerance)
{
    const auto p = ranged(0.0, limits::angle_180());
    EXPECT_TRUE(p->is_allowed(180.0));
    // The value is 5e-10 above the limit and still counts as on it; 0.01 above is refused.
    EXPECT_TRUE(p->is_allowed(180.0000000005));
    EXPECT_FALSE(p->is_allowed(180.01));
    EXPECT_TRUE(p->is_allowed(-180.0));
    EXPECT_FALSE(p->is_allowed(-180.01));
    // Integers are checked against the real limits by value: 90 is inside and 181 is not.
    EXPECT_TRUE(p->is_allowed(90));
    EXPECT_FALSE(p->is_allowed(181));

    // A switched-off parameter still refuses values outside its range.
    p->enabled = false;
    p->visible = false;
    EXPECT_FALSE(p->is_allowed(200.0));

    // Limits may also be integers, and the upper one is itself allowed.
    const auto counts = ranged(5, {0, 99999999});
    EXPECT_TRUE(counts->is_allowed(99999999));
    EXPECT_FALSE(counts->is_allowed(-1));
}

TEST(CycleParameter, SetValueKeepsThePreviousValue)
{
    const auto p = ranged(10.0, limits::angle_180());
    // 200 is outside -180 to 180, so the call leaves both the value and the previous value at 10.
    p->set_value(200.0);
    EXPECT_EQ(p->value, variant(10.0));
    EXPECT_EQ(p->previous_value, variant(10.0));
    p->set_value(20.0);
    EXPECT_EQ(p->value, variant(20.0));
    EXPECT_EQ(p->previous_value, variant(10.0));
    // Only one step is kept: after 10, 20 and 30 the previous value is 20, and the 10 is gone.
    p->set_value(30.0);
    EXPECT_EQ(p->previous_value, variant(20.0));
}

TEST(CycleParameter, HelpKeysAndConditions)
{
    const auto p = choice(1);
    p->set_help_keys(L"IDB_NEW", L"new_text");
    EXPECT_EQ(p->help_image, L"IDB_NEW");
    EXPECT_EQ(p->help_text, L"new_text");

    Json::Value conditions(Json::arrayValue);
    conditions.append("x > 0");
    p->set_conditions(conditions);
    // A Json::Value copies its contents, so appending to the copy must not reach the conditions
    // held by the parameter.
    Json::Value copy = p->conditions();
    copy.append("changed");
    EXPECT_EQ(p->conditions().size(), 1u);
    EXPECT_EQ(p->conditions()[0].asString(), "x > 0");
}

TEST(CycleParameter, ActivePredicates)
{
    // The predicates accept a null parameter, which lets callers pass the result of a lookup
    // without testing it first.
    EXPECT_TRUE(active_value(nullptr).is_null());
    EXPECT_FALSE(is_yes(nullptr));
    EXPECT_FALSE(is_axis_z(nullptr));

    // Value 1 means yes only while the parameter is active. Optional and disabled makes it
    // inactive, and its value then reads as null.
    const auto off = choice(1, state_optional_disabled);
    EXPECT_TRUE(active_value(off).is_null());
    EXPECT_FALSE(is_yes(off));
    const auto on = choice(1, state_optional);
    EXPECT_EQ(active_value(on), variant(1));
    EXPECT_TRUE(is_yes(on));

    const auto real_one = ranged(1.0, limits::unbounded());
    // A real 1.0 counts as yes just like the integer 1.
    EXPECT_TRUE(is_yes(real_one));
    EXPECT_EQ(active_value(real_one), variant(1.0));

    // A non-optional parameter is active even when its enabled flag is off.
    const auto disabled = ranged(3, limits::unbounded(), state_disabled);
    // Value 3 stands for the Z axis and is not a yes, so the same parameter passes one predicate
    // and fails the other.
    EXPECT_TRUE(is_axis_z(disabled));
    EXPECT_FALSE(is_yes(disabled));

    // An enabled parameter can still hold a null value, which is neither yes nor the Z axis.
    const auto empty = ranged(variant(), limits::unbounded());
    EXPECT_FALSE(is_axis_z(empty));
    EXPECT_FALSE(is_yes(empty));
    EXPECT_TRUE(active_value(empty).is_null());

    EXPECT_FALSE(is_axis_z(ranged(3, limits::unbounded(), state_optional_disabled)));
    EXPECT_TRUE(is_axis_z(ranged(3, limits::unbounded(), state_optional)));
    EXPECT_FALSE(is_axis_z(ranged(2, limits::unbounded())));
}

}  // namespace parameter_test
