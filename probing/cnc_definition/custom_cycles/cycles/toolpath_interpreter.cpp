#include "probing/cnc_definition/custom_cycles/cycles/toolpath_interpreter.h"

#include "app/debug_log.h"
#include "app/message_box.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/number_scan.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"

#include <json/value.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

// The value text expanded (number format 2, depth 3) and read as a leading number.
std::optional<double> number_of(const std::string& text, probe_nci_writer& writer, const custom_cycle& cycle)
{
    double value = 0.0;
    if (!read_leading_number(custom_cycle::expand_value(text, writer, 2, cycle, 3), value))
        return std::nullopt;
    return value;
}

// The values of one move in their order: once one fails, it and every later one read 0.
class move_values {
public:
    move_values(const custom_cycle& cycle, probe_nci_writer& writer) : cycle_(cycle), writer_(writer) {}

    double next(const Json::Value& object, const char* key)
    {
        if (failed_)
            return 0.0;
        const std::optional<double> value = number_of(member_text(object, key), writer_, cycle_);
        failed_ = !value;
        return value.value_or(0.0);
    }
    utility::vector_3d vector(const Json::Value& object)
    {
        const double x = next(object, "x");
        const double y = next(object, "y");
        return {x, y, next(object, "z")};
    }

private:
    const custom_cycle& cycle_;
    probe_nci_writer& writer_;
    bool failed_ = false;
};

// Every expansion of a run uses one writer in its initial state. It is never opened, so
// nothing written through it changes what the next expansion sees: each use is that of a
// fresh writer, without the cost of making one (its translator copies the built-in texts).
class interpreter {
public:
    interpreter(custom_cycle& cycle, toolpath& path) : cycle_(cycle), path_(path) {}

    void run_entry(const Json::Value& entry)
    {
        if (!custom_cycle::value_conditions_hold(member(entry, "conditions"), writer_, true, cycle_, true))
            return;
        const cycle::parameter_ptr variable = cycle_.find_parameter(member_wide_text(entry, "constant"));
        const std::string loop_type = member_text(entry, "loop_type");
        const Json::Value& moves = member(entry, "moves");
        if (loop_type == "array")
            run_array(entry, variable, moves);
        else if (loop_type == "iterator")
            run_iterator(entry, variable, moves);
        else if (loop_type == "none")
            run_moves(moves);
    }

private:
    static void assign(const cycle::parameter_ptr& variable, double value)
    {
        if (variable)
            variable->set_value(utility::variant(value));
    }

    void run_array(const Json::Value& entry, const cycle::parameter_ptr& variable, const Json::Value& moves)
    {
        std::vector<double> values;
        for (const Json::Value* element : elements(member(entry, "values")))
            if (const std::optional<double> value = number_of(member_text(*element, "value"), writer_, cycle_))
                values.push_back(*value);
        for (const double value : values) {
            assign(variable, value);
            run_moves(moves);
        }
    }

    static std::optional<bool> compare(const std::string& op, double a, double b)
    {
        if (op == "<")
            return a < b;
        if (op == "<=")
            return a <= b;
        if (op == ">")
            return a > b;
        if (op == ">=")
            return a >= b;
        if (op == "==" || op == "=")
            return a == b;
        if (op == "!=")
            return a != b;
        return std::nullopt;
    }

    void run_iterator(const Json::Value& entry, const cycle::parameter_ptr& variable, const Json::Value& moves)
    {
        const Json::Value& condition = member(entry, "condition");
        const Json::Value& increment = member(entry, "increment");
        const std::optional<double> start = number_of(member_text(entry, "initialization"), writer_, cycle_);
        const std::optional<double> step = number_of(member_text(increment, "value"), writer_, cycle_);
        if (!start || !step)
            return;
        const std::string condition_operator = member_text(condition, "operator");
        const std::string increment_operator = member_text(increment, "operator");
        assign(variable, *start);
        double previous_1 = -99999.99;
        double previous_2 = -99999.99;
        for (int passes = 0;; ++passes) {
            const std::optional<double> e1 = number_of(member_text(condition, "expression1"), writer_, cycle_);
            const std::optional<double> e2 = number_of(member_text(condition, "expression2"), writer_, cycle_);
            if (!e1 || !e2)
                return;
            if (*e1 == previous_1 && *e2 == previous_2) {
                show_error_message(translate(L"Iterator error"),
                                   L"Check the custom toolpath iterator, loop is running infinite!");
                return;
            }
            previous_1 = *e1;
            previous_2 = *e2;
            const std::optional<bool> holds = compare(condition_operator, *e1, *e2);
            if (!holds || !*holds)
                return;
            if (passes == iterator_pass_limit) {
                utility::write_log(L"custom_cycle::on_generate_toolpath() - Iterator stopped after " +
                                   std::to_wstring(iterator_pass_limit) + L" passes\n");
                return;
            }
            run_moves(moves);
            const double current = variable ? variable->value.to_double() : 0.0;
            if (increment_operator == "++" || increment_operator == "+=")
                assign(variable, current + *step);
            else if (increment_operator == "--" || increment_operator == "-=")
                assign(variable, current - *step);
            else
                return;
        }
    }

    void run_moves(const Json::Value& moves)
    {
        for (const Json::Value* move : elements(moves))
            run_move(*move);
    }

    void run_move(const Json::Value& move)
    {
        const std::string type = member_text(move, "move_type");
        move_values values(cycle_, writer_);
        if (type == "linear" || type == "rapid") {
            const utility::vector_3d position = values.vector(member(move, "position"));
            if (type == "linear")
                path_.add_linear(position);
            else
                path_.add_rapid(position);
            previous_ = position;
        } else if (type == "measure") {
            const bool automatic = member_bool(move, "auto_direction");
            const utility::vector_3d position = values.vector(member(move, "position"));
            const utility::vector_3d direction =
                automatic ? utility::normalized(position - previous_) : values.vector(member(move, "direction"));
            path_.add_measurement(position, direction);
            previous_ = position;
        } else if (type == "arc") {
            const utility::vector_3d position = values.vector(member(move, "position"));
            const utility::vector_3d center = values.vector(member(move, "center"));
            const double target = values.next(member(move, "angle"), "target");
            if (utility::length(position - center) > 1e-9 && utility::length(position - previous_) > 1e-9) {
                const double start =
                    std::atan2(previous_.y() - center.y(), previous_.x() - center.x()) * 180.0 / std::numbers::pi;
                path_.add_circular(position, center, angle_difference(start, target) > 0.0);
            }
            previous_ = position;
        }
    }

    custom_cycle& cycle_;
    toolpath& path_;
    probe_nci_writer writer_;
    utility::vector_3d previous_;
};

}  // namespace

void run_custom_toolpath(custom_cycle& cycle, toolpath& path)
{
    interpreter run(cycle, path);
    for (const Json::Value* entry : elements(member(cycle.cycle_json, "toolpath")))
        run.run_entry(*entry);
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
