#include "probing/cnc_definition/custom_cycles/expression_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

using probing::cnc_definition::custom_cycles::evaluate_expression;

namespace {

const char* const empty_stack = "Vector is empty, cannot pop.";
const char* const invalid = "Invalid definetion";

struct evaluation_case {
    const char* text;
    double value;        // the result; 0.0 without reporting when `error` is set
    const char* error;   // the exception text when reporting, or nullptr
};

const evaluation_case evaluation_cases[] = {
    // precedence, and one level grouped from the right
    {"1 + 2 * 3", 7, nullptr},
    {"(1 + 2) * 3", 9, nullptr},
    {"1 - 2 - 3", 2, nullptr},
    {"10 - 2 + 3", 5, nullptr},
    {"8 / 4 / 2", 4, nullptr},
    {"6 / 2 * 3", 1, nullptr},
    {"8 / 4 * 2 - 1", 0, nullptr},
    {"2 * 3 - 4 * 5", -14, nullptr},
    // negative numbers arrive wrapped
    {"(0-5.0000) * 2", -10, nullptr},
    {"(0-0.0000)", 0, nullptr},
    {"-5 * 2", 0, empty_stack},
    {"5-", 0, empty_stack},
    // functions bind to the group after them
    {"S(0)", 0, nullptr},
    {"C(0)", 1, nullptr},
    {"T(0)", 0, nullptr},
    {"c(1)", 0, nullptr},
    {"s(1)", std::numbers::pi / 2, nullptr},
    {"t(1)", std::numbers::pi / 4, nullptr},
    {"p(3)", 9, nullptr},
    {"q(16)", 4, nullptr},
    {"a(0-2)", 2, nullptr},
    {"r(2.5)", 3, nullptr},
    {"r(0-2.5)", -3, nullptr},
    {"2 * S(0.5)", 2 * std::sin(0.5), nullptr},
    {"q(p(3)+p(4))", 5, nullptr},
    {"S()", 0, empty_stack},
    {"a1", 0, empty_stack},
    {"(S 5)", 0, invalid},
    // numbers
    {"2 3", 3, nullptr},
    {"1e3+1", 1001, nullptr},
    {"1E-3*1000", 1, nullptr},
    {"2e+1", 20, nullptr},
    {"2e", 2, nullptr},
    {".5+.5", 1, nullptr},
    {"1.+1", 2, nullptr},
    {"1\t+\n2\r\v\f", 3, nullptr},
    {".", 0, nullptr},
    {"2 . 3", 2, nullptr},
    {"3+.", 0, empty_stack},
    {"1e400", 0, nullptr},
    // texts without numbers and skipped characters
    {"", 0, nullptr},
    {"   ", 0, nullptr},
    {"xyz", 0, nullptr},
    {"3 % 2", 2, nullptr},
    {"1\xC3\xA9+\xFF" "2", 3, nullptr},
    {"x+1", 0, empty_stack},
    {"$3+1", 4, nullptr},
    // groups
    {"()", 0, nullptr},
    {"((2))", 2, nullptr},
    {"5 (1+2", 0, nullptr},
    {"(1+2", 0, empty_stack},
    {"(-5)", 0, invalid},
    {"5)", 0, empty_stack},
    {")", 0, empty_stack},
    {"(1+)", 0, invalid},
};

}  // namespace

TEST(ExpressionEvaluator, GivesThePartsResultsInBothModes)
{
    for (const evaluation_case& c : evaluation_cases) {
        SCOPED_TRACE(c.text);
        if (!c.error) {
            EXPECT_NEAR(evaluate_expression(c.text, false), c.value, 1e-12);
            EXPECT_NEAR(evaluate_expression(c.text, true), c.value, 1e-12);
            continue;
        }
        EXPECT_EQ(evaluate_expression(c.text, false), 0.0);
        try {
            evaluate_expression(c.text, true);
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(ExpressionEvaluator, DomainErrorsAndDivisionByZeroAreValuesNotErrors)
{
    EXPECT_TRUE(std::isinf(evaluate_expression("1/0", true)));
    EXPECT_TRUE(std::isnan(evaluate_expression("q(0-1)", true)));
    EXPECT_TRUE(std::isnan(evaluate_expression("s(2)", true)));
    EXPECT_TRUE(std::isnan(evaluate_expression("0/0", false)));
}

TEST(ExpressionEvaluator, DeepNestingAndArbitraryBytesNeverCrash)
{
    const std::string deep = std::string(200000, '(') + "1" + std::string(200000, ')');
    EXPECT_EQ(evaluate_expression(deep, true), 1.0);
    EXPECT_EQ(evaluate_expression(std::string(200000, 'S') + "(1", false), 0.0);

    const std::string alphabet = "0123456789.eE+-*/()CSTcstqpra x\t\xC3";
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        SCOPED_TRACE(text);
        evaluate_expression(text, false);
        try {
            evaluate_expression(text, true);
        } catch (const std::out_of_range& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message == empty_stack || message == invalid) << message;
        }
    }
}

// A text that is wholly one expression gives its value; one whose evaluation would skip a
// character or leave other than one value gives none, so that no number found in it is taken.
TEST(ExpressionEvaluator, AWholeExpressionIsTheWholeTextAndOneValue)
{
    using probing::cnc_definition::custom_cycles::evaluate_whole_condition_side;
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12.5", 12.5}, {" (0-5.0000) * 2 ", -10}, {"1e3+1", 1001}, {"S(0)", 0}, {"1 - 2 - 3", 2},
        {"45xyz", std::nullopt}, {"1,5", std::nullopt}, {"5 4", std::nullopt}, {"", std::nullopt},
        {"  ", std::nullopt}, {"x+1", std::nullopt}, {"5 (1+2", std::nullopt}, {"(1", std::nullopt},
        {".", std::nullopt}, {"12.5 mm", std::nullopt}};
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        const std::optional<double> whole = evaluate_whole_condition_side(text);
        EXPECT_EQ(whole.has_value(), value.has_value());
        if (whole && value) {
            EXPECT_NEAR(*whole, *value, 1e-12);
        }
    }
}

// A side of a condition takes a sign where a value is due: directly before a number as the
// number's own, so a group written below zero ("-5.0000") or with a sign ("+10") and a number
// after an operator ("2*-3") are numbers there, where evaluate_expression has none; before a
// group, a blank or another sign as the sign of what follows ("-(0-5)" is 5).
TEST(ExpressionEvaluator, AConditionSideTakesTheSignsOfItsNumbers)
{
    using probing::cnc_definition::custom_cycles::evaluate_condition_side;
    using probing::cnc_definition::custom_cycles::evaluate_whole_condition_side;
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"-5", -5}, {"+10", 10}, {"-5.0000", -5}, {" -0.0001 ", -0.0001}, {"-.5", -0.5}, {"-1e1", -10},
        {"2*-3", -6}, {"-5.0000+3", -2}, {"3 - -2", 5}, {"(-5)", -5}, {"S(-0.5)", std::sin(-0.5)},
        {"10 -2", 8}, {"(0-5)", -5}, {"16.0000", 16},
        {"-(5)", -5}, {"- 5", -5}, {"--5", 5}, {"-(0-5.0000)", 5}, {"2*-(3)+1", -5}, {"-S(0)", 0},
        {"-", std::nullopt}, {"-+", std::nullopt},
        {"5-", std::nullopt}, {"-5 4", std::nullopt}, {"-5xyz", std::nullopt}, {"-x", std::nullopt}};
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        const std::optional<double> whole = evaluate_whole_condition_side(text);
        EXPECT_EQ(whole.has_value(), value.has_value());
        if (whole && value) {
            EXPECT_NEAR(*whole, *value, 1e-12);
            EXPECT_NEAR(evaluate_condition_side(text), *value, 1e-12);
        }
    }
    // Outside the whole reading, skipped characters and extra values read as ever; a malformed
    // text is 0.
    EXPECT_EQ(evaluate_condition_side("-5xyz"), -5);
    EXPECT_EQ(evaluate_condition_side("-5 4"), 4);
    EXPECT_EQ(evaluate_condition_side("-("), 0);
    EXPECT_EQ(evaluate_expression("-5", false), 0.0) << "a group's text keeps no unary minus";
}
