#include "probing/cnc_definition/custom_cycles/cycles/toolpath_interpreter.h"

#include "app/message_box.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/number_scan.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "utility/debug_log.h"
#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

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

// One trace line about the group under run, named by its cycle's "id" and its "name".
void trace_group(const custom_cycle& cycle, const Json::Value& group, const std::wstring& what)
{
    utility::write_log(L"custom_cycle::on_generate_toolpath() - cycle \"" + member_wide_text(cycle.cycle_json, "id") +
                       L"\", group \"" + member_wide_text(group, "name") + L"\": " + what + L"\n");
}

// The values of one move in their order: once one fails, it and every later one read 0, with
// one trace line naming the move and the key that failed.
class move_values {
public:
    move_values(const custom_cycle& cycle, probe_nci_writer& writer, const Json::Value& group, const Json::Value& move)
        : cycle_(cycle), writer_(writer), group_(group), move_(move)
    {
    }

    double next(const char* object_key, const char* key)
    {
        if (failed_)
            return 0.0;
        const Json::Value& object = member(move_, object_key);
        const std::optional<double> value = number_of(member_text(object, key), writer_, cycle_);
        failed_ = !value;
        if (failed_)
            trace_group(cycle_, group_,
                        L"move " + std::to_wstring(member_int(move_, "num_id")) + L" \"" +
                            utility::to_wstring(std::string(object_key) + "." + key, CP_UTF8) + L"\" \"" +
                            member_wide_text(object, key) + L"\" does not read; it and the move's later values read 0");
        return value.value_or(0.0);
    }
    utility::vector_3d vector(const char* object_key)
    {
        const double x = next(object_key, "x");
        const double y = next(object_key, "y");
        return {x, y, next(object_key, "z")};
    }

private:
    const custom_cycle& cycle_;
    probe_nci_writer& writer_;
    const Json::Value& group_;
    const Json::Value& move_;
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
        const std::wstring constant = member_wide_text(entry, "constant");
        const cycle::parameter_ptr variable = cycle_.find_parameter(constant);
        const std::string loop_type = member_text(entry, "loop_type");
        if ((loop_type == "array" || loop_type == "iterator") && !constant.empty() && !variable)
            trace_group(cycle_, entry, L"\"constant\" \"" + constant + L"\" names no parameter of the cycle");
        if (loop_type == "array")
            run_array(entry, variable);
        else if (loop_type == "iterator")
            run_iterator(entry, variable);
        else if (loop_type == "none")
            run_moves(entry);
    }

private:
    static void assign(const cycle::parameter_ptr& variable, double value)
    {
        if (variable)
            variable->set_value(utility::variant(value));
    }

    // The number of a text of the group, or a trace line naming its key and what is given up.
    std::optional<double> group_number(const Json::Value& group, const Json::Value& object, const char* key,
                                       const std::wstring& name, const wchar_t* outcome)
    {
        const std::optional<double> value = number_of(member_text(object, key), writer_, cycle_);
        if (!value)
            trace_group(cycle_, group,
                        name + L" \"" + member_wide_text(object, key) + L"\" does not read; " + outcome);
        return value;
    }

    void run_array(const Json::Value& entry, const cycle::parameter_ptr& variable)
    {
        std::vector<double> values;
        for (const Json::Value* element : elements(member(entry, "values")))
            if (const std::optional<double> value =
                    group_number(entry, *element, "value",
                                 L"array value " + std::to_wstring(member_int(*element, "num_id")), L"value skipped"))
                values.push_back(*value);
        for (const double value : values) {
            assign(variable, value);
            run_moves(entry);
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

    void run_iterator(const Json::Value& entry, const cycle::parameter_ptr& variable)
    {
        const Json::Value& condition = member(entry, "condition");
        const Json::Value& increment = member(entry, "increment");
        const std::optional<double> start =
            group_number(entry, entry, "initialization", L"\"initialization\"", L"group skipped");
        if (!start)
            return;
        const std::optional<double> step =
            group_number(entry, increment, "value", L"\"increment.value\"", L"group skipped");
        if (!step)
            return;
        const std::string condition_operator = member_text(condition, "operator");
        const std::string increment_operator = member_text(increment, "operator");
        assign(variable, *start);
        double previous_1 = -99999.99;
        double previous_2 = -99999.99;
        for (int passes = 0;; ++passes) {
            const std::optional<double> e1 =
                group_number(entry, condition, "expression1", L"\"condition.expression1\"", L"loop ended");
            if (!e1)
                return;
            const std::optional<double> e2 =
                group_number(entry, condition, "expression2", L"\"condition.expression2\"", L"loop ended");
            if (!e2)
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
            run_moves(entry);
            const double current = variable ? variable->value.to_double() : 0.0;
            if (increment_operator == "++" || increment_operator == "+=")
                assign(variable, current + *step);
            else if (increment_operator == "--" || increment_operator == "-=")
                assign(variable, current - *step);
            else
                return;
        }
    }

    void run_moves(const Json::Value& group)
    {
        for (const Json::Value* move : elements(member(group, "moves")))
            run_move(group, *move);
    }

    void run_move(const Json::Value& group, const Json::Value& move)
    {
        const std::string type = member_text(move, "move_type");
        move_values values(cycle_, writer_, group, move);
        if (type == "linear" || type == "rapid") {
            const utility::vector_3d position = values.vector("position");
            if (type == "linear")
                path_.add_linear(position);
            else
                path_.add_rapid(position);
            previous_ = position;
        } else if (type == "measure") {
            const bool automatic = member_bool(move, "auto_direction");
            const utility::vector_3d position = values.vector("position");
            const utility::vector_3d direction =
                automatic ? utility::normalized(position - previous_) : values.vector("direction");
            path_.add_measurement(position, direction);
            previous_ = position;
        } else if (type == "arc") {
            const utility::vector_3d position = values.vector("position");
            const utility::vector_3d center = values.vector("center");
            const double target = values.next("angle", "target");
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
