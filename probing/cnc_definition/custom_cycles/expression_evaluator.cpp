#include "probing/cnc_definition/custom_cycles/expression_evaluator.h"

#include "probing/cnc_definition/custom_cycles/number_scan.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace probing::cnc_definition::custom_cycles {

namespace {

const char* const empty_stack = "Vector is empty, cannot pop.";
const char* const invalid_definition = "Invalid definetion";

bool is_function_letter(char c)
{
    return c != '\0' && std::strchr("CSTcstqpra", c) != nullptr;
}

bool is_operator(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/';
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

double apply_operator(char op, double left, double right)
{
    switch (op) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    default: return left / right;
    }
}

double apply_function(char letter, double value)
{
    switch (letter) {
    case 'C': return std::cos(value);
    case 'S': return std::sin(value);
    case 'T': return std::tan(value);
    case 'c': return std::acos(value);
    case 's': return std::asin(value);
    case 't': return std::atan(value);
    case 'q': return std::sqrt(value);
    case 'p': return value * value;
    case 'r': return std::round(value);
    default: return std::fabs(value);
    }
}

bool starts_number(std::string_view text, std::size_t at)
{
    return at < text.size() && ((text[at] >= '0' && text[at] <= '9') || text[at] == '.');
}

class evaluation {
public:
    // `whole`: a skipped character, or more or fewer values than one at the end, is malformed too.
    // `signed_numbers`: a "+" or "-" where a value is due is a sign: directly before a number that
    // number's ("-5.0000", "2*-3"), as a group below zero is written; else that of the group or
    // function after it ("-(0-5)").
    explicit evaluation(bool whole = false, bool signed_numbers = false)
        : whole_(whole), signed_numbers_(signed_numbers)
    {
    }

    // Nothing when the text is malformed; `error` then names why.
    std::optional<double> run(std::string_view text)
    {
        std::size_t i = 0;
        bool value_due = true;  // at the start, after an operator or an opening parenthesis
        while (i < text.size()) {
            const char c = text[i];
            const bool sign = signed_numbers_ && value_due && (c == '+' || c == '-') && starts_number(text, i + 1);
            if (is_blank(c)) {
                ++i;
            } else if (sign || starts_number(text, i)) {
                const std::size_t start = sign ? i + 1 : i;
                const std::size_t length = scan_number(text.substr(start));
                double number = 0.0;
                if (length == 0 || !number_value(text.substr(start, length), number)) {
                    if (whole_)
                        return fail(invalid_definition);
                    break;  // a failed read ends the reading
                }
                values_.push_back(sign && c == '-' ? -number : number);
                i = start + length;
                value_due = false;
            } else if (signed_numbers_ && value_due && (c == '+' || c == '-')) {
                // The sign of the group or function after it: -1 (or 1) times it.
                values_.push_back(c == '-' ? -1.0 : 1.0);
                operators_.push_back('*');
                ++i;
            } else if (is_function_letter(c) || c == '(') {
                operators_.push_back(c);
                ++i;
                value_due = true;
            } else if (is_operator(c)) {
                while ((c == '+' || c == '-') && !operators_.empty() &&
                       (operators_.back() == '*' || operators_.back() == '/')) {
                    if (!reduce_once())
                        return std::nullopt;
                }
                operators_.push_back(c);
                ++i;
                value_due = true;
            } else if (c == ')') {
                if (!close_group())
                    return std::nullopt;
                ++i;
                value_due = false;
            } else {
                if (whole_)
                    return fail(invalid_definition);
                ++i;
            }
        }
        while (!operators_.empty()) {
            if (values_.size() < 2)
                return fail(empty_stack);
            const double right = pop_value();
            const double left = pop_value();
            const char op = pop_operator();
            if (is_operator(op))
                values_.push_back(apply_operator(op, left, right));
        }
        if (whole_ && values_.size() != 1)
            return fail(invalid_definition);
        return values_.empty() ? 0.0 : values_.back();
    }

    const char* error = nullptr;

private:
    std::nullopt_t fail(const char* message)
    {
        error = message;
        return std::nullopt;
    }

    double pop_value()
    {
        const double v = values_.back();
        values_.pop_back();
        return v;
    }

    char pop_operator()
    {
        const char op = operators_.back();
        operators_.pop_back();
        return op;
    }

    bool reduce_once()
    {
        if (values_.size() < 2) {
            fail(empty_stack);
            return false;
        }
        const double right = pop_value();
        const double left = pop_value();
        values_.push_back(apply_operator(pop_operator(), left, right));
        return true;
    }

    bool close_group()
    {
        for (;;) {
            if (operators_.empty()) {
                fail(empty_stack);
                return false;
            }
            if (operators_.back() == '(')
                break;
            if (values_.empty()) {
                fail(empty_stack);
                return false;
            }
            if (values_.size() == 1) {
                fail(invalid_definition);
                return false;
            }
            const double right = pop_value();
            const double left = pop_value();
            const char op = pop_operator();
            if (is_operator(op))
                values_.push_back(apply_operator(op, left, right));
        }
        operators_.pop_back();
        if (!operators_.empty() && is_function_letter(operators_.back())) {
            if (values_.empty()) {  // an empty group, as in S()
                fail(empty_stack);
                return false;
            }
            const char letter = pop_operator();
            values_.push_back(apply_function(letter, pop_value()));
        }
        return true;
    }

    bool whole_;
    bool signed_numbers_;
    std::vector<char> operators_;
    std::vector<double> values_;
};

}  // namespace

double evaluate_expression(std::string_view text, bool report_errors)
{
    evaluation run;
    if (const std::optional<double> value = run.run(text))
        return *value;
    if (report_errors)
        throw std::out_of_range(run.error);
    return 0.0;
}

double evaluate_condition_side(std::string_view text)
{
    return evaluate_signed_expression(text).value_or(0.0);
}

std::optional<double> evaluate_signed_expression(std::string_view text)
{
    return evaluation(false, true).run(text);
}

std::optional<double> evaluate_whole_condition_side(std::string_view text)
{
    return evaluation(true, true).run(text);
}

}  // namespace probing::cnc_definition::custom_cycles
