#include "probing/cnc_definition/custom_cycles/cycles/builtin_variables.h"
#include "probing/cnc_definition/custom_cycles/expression_check.h"
#include "probing/cnc_definition/custom_cycles/expression_evaluator.h"
#include "probing/cnc_definition/custom_cycles/expression_vocabulary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace cc = probing::cnc_definition::custom_cycles;

TEST(BracketedExpressionCheck, JudgesEveryBracketedExpression)
{
    // The evaluator rejects "(1+" (a group left open) and "1+" (an operator without its second
    // value); "+" alone, letters and other characters outside numbers it skips or accepts.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"G1 X10 (no brackets at all) +*", true},
        {"X[1+2]", true},
        {"X[1+]", false},
        {"[]", true},
        {"X[(1+", false},                     // never closed: runs to the end of the text
        {"X[(1+2)", true},
        {"[1\\]", true},                      // an escaped "]": the piece is skipped
        {"[(1+\\]", true},
        {"X[{angle}*2]", true},               // 0*2
        {"X[{a]", true},                      // a reference left open is 0 too
        {"X[{a}+]", false},
        {"X[{a}{b}]", true},                  // 00
        {"[1+] Y[2]", false},
        {"[2] Y[1+]", false},
        {"(1+ between [2] and (3* [4]", true},  // text between expressions is never evaluated
        {"\\[(1+ [2]", true},                 // the first "[" not escaped opens
        {"\\[2", true},                       // every "[" escaped: the first opens all the same
        {"\\[1+", false},
        {"[(1+[2]", false},                   // a further "[" stays: "(1+[2", not "2"
        {"]]][3]", true},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(cc::check_bracketed_expressions(text), expected);
    }
}

TEST(BracketedExpressionCheck, TheEvaluatorRejectsWhatTheCheckRefuses)
{
    // The check's verdicts above rest on these evaluations.
    EXPECT_THROW(cc::evaluate_expression("1+", true), std::out_of_range);
    EXPECT_THROW(cc::evaluate_expression("(1+", true), std::out_of_range);
    EXPECT_NO_THROW(cc::evaluate_expression("00", true));
    EXPECT_NO_THROW(cc::evaluate_expression("", true));
}

TEST(ExpressionVocabulary, CycleVariablesAreTheEnginesTable)
{
    const std::vector<std::wstring> names = cc::cycle_variable_names();
    ASSERT_EQ(names.size(), 26u);
    EXPECT_EQ(names.front(), L"Cycle_Tool_EffectiveRadius");
    EXPECT_EQ(names[4], L"Cycle_Post_Rotation");
    EXPECT_EQ(names[6], L"Cycle_Constant_Pi");
    EXPECT_EQ(names[13], L"Cycle_Output_Next_Label_Number");
    EXPECT_EQ(names[14], L"Cycle_Vector_X_Component_Magnitude_Positive");
    EXPECT_EQ(names[20], L"Cycle_Vector_X_Component_Magnitude_Negative");
    EXPECT_EQ(names.back(), L"Cycle_Vector_Z_Component_Normalized_Negative");
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], std::wstring(cc::builtin_variable_names()[i].begin(), cc::builtin_variable_names()[i].end()));
    EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()).size(), 26u);
}

TEST(ExpressionVocabulary, MathSymbolsAreTheEvaluatorsFunctionLetters)
{
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"sin", L"S"},  {L"cos", L"C"},  {L"tan", L"T"}, {L"asin", L"s"}, {L"acon", L"c"},
        {L"atan", L"t"}, {L"squt", L"q"}, {L"pow", L"p"}, {L"fabs", L"a"}, {L"round", L"r"},
    };
    EXPECT_EQ(cc::math_function_symbols(), expected);

    // Each symbol applied to a group gives its function; every other letter is skipped.
    const double x = 0.5, y = -2.5;
    const std::pair<char, double> applied[] = {
        {'S', std::sin(x)},  {'C', std::cos(x)},  {'T', std::tan(x)}, {'s', std::asin(x)}, {'c', std::acos(x)},
        {'t', std::atan(x)}, {'q', std::sqrt(x)}, {'p', x * x},       {'a', x},            {'r', 1.0},
    };
    for (const auto& [letter, value] : applied) {
        SCOPED_TRACE(letter);
        EXPECT_DOUBLE_EQ(cc::evaluate_expression(std::string(1, letter) + "(0.5)", true), value);
    }
    EXPECT_DOUBLE_EQ(cc::evaluate_expression("a(0-2.5)", true), -y);
    EXPECT_DOUBLE_EQ(cc::evaluate_expression("r(0-2.5)", true), -3.0);
    std::set<char> symbols;
    for (const auto& [label, symbol] : expected)
        symbols.insert(static_cast<char>(symbol[0]));
    for (char letter = 'A'; letter <= 'z'; ++letter) {
        if (!std::isalpha(static_cast<unsigned char>(letter)) || symbols.contains(letter))
            continue;
        SCOPED_TRACE(letter);
        EXPECT_DOUBLE_EQ(cc::evaluate_expression(std::string(1, letter) + "(0.5)", true), 0.5);
    }
}
