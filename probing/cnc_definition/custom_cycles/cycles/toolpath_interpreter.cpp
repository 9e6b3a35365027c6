#include "probing/cnc_definition/custom_cycles/cycles/toolpath_interpreter.h"

#include "app/message_box.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/custom_cycles/cycles/template_expansion.h"
#include "probing/cnc_definition/custom_cycles/definition_problems.h"
#include "probing/cnc_definition/custom_cycles/expression_check.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/post/decimal_text.h"
#include "utility/debug_log.h"
#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

// The value text expanded (number format 2, depth 3) when it is wholly one number ("1,5" or
// "45abc" is none); nothing also for a bracketed expression the evaluator refuses, which the
// expansion would read as 0.
std::optional<double> number_of(const std::string& text, probe_nci_writer& writer, const custom_cycle& cycle)
{
    double value = 0.0;
    if (!check_bracketed_expressions(text) ||
        !read_whole_decimal(custom_cycle::expand_value(text, writer, 2, cycle, 3), value))
        return std::nullopt;
    return value;
}

// One trace line about the group under run, named by its cycle's "id" and its "name".
void trace_group(const custom_cycle& cycle, const Json::Value& group, const std::wstring& what)
{
    utility::write_log(L"custom_cycle::on_generate_toolpath() - cycle \"" + member_wide_text(cycle.cycle_json, "id") +
                       L"\", group \"" + member_wide_text(group, "name") + L"\": " + what + L"\n");
}

// An entry or a move named for the user: by its "name" in quotes, else by its number.
std::wstring named(const wchar_t* what, const Json::Value& object)
{
    const std::wstring name = member_wide_text(object, "name");
    return std::wstring(what) + L" " +
           (name.empty() ? std::to_wstring(member_int(object, "num_id")) : L"\"" + name + L"\"");
}

// The label the move editor shows for a text of a move ("Position X", "Target Angle").
std::wstring move_field_label(const std::string& object_key, const std::string& key)
{
    if (object_key == "angle")
        return L"Target Angle";
    const wchar_t* object = object_key == "direction" ? L"Measuring Direction"
                            : object_key == "center"  ? L"Center"
                                                      : L"Position";
    return std::wstring(object) + L" " + (key == "x" ? L"X" : key == "y" ? L"Y" : L"Z");
}

// The values of one move in their order; the first that fails ends the reading, with one
// trace line naming the move and the key, and is kept as the move's problem.
class move_values {
public:
    move_values(const custom_cycle& cycle, probe_nci_writer& writer, const Json::Value& group, const Json::Value& move)
        : cycle_(cycle), writer_(writer), group_(group), move_(move)
    {
    }

    double next(const char* object_key, const char* key)
    {
        if (!problem_.empty())
            return 0.0;
        const Json::Value& object = member(move_, object_key);
        const std::optional<double> value = number_of(member_text(object, key), writer_, cycle_);
        if (!value) {
            const std::wstring text = member_wide_text(object, key);
            trace_group(cycle_, group_,
                        L"move " + std::to_wstring(member_int(move_, "num_id")) + L" \"" +
                            utility::to_wstring(std::string(object_key) + "." + key, CP_UTF8) + L"\" \"" + text +
                            L"\" does not read; the cycle builds no toolpath");
            problem_ = move_field_label(object_key, key) + L" \"" + text + L"\" of " + named(L"the move", move_) +
                       L" in " + named(L"the group", group_) + L" yields no number";
        }
        return value.value_or(0.0);
    }
    utility::vector_3d vector(const char* object_key)
    {
        const double x = next(object_key, "x");
        const double y = next(object_key, "y");
        return {x, y, next(object_key, "z")};
    }
    // What stops the run: the first text that fails; empty when every one read.
    const std::wstring& problem() const { return problem_; }

private:
    const custom_cycle& cycle_;
    probe_nci_writer& writer_;
    const Json::Value& group_;
    const Json::Value& move_;
    std::wstring problem_;
};

// Every expansion of a run uses one writer in its initial state. It is never opened, so
// nothing written through it changes what the next expansion sees: each use is that of a
// fresh writer, without the cost of making one (its translator copies the built-in texts).
class interpreter {
public:
    interpreter(custom_cycle& cycle, toolpath& path) : cycle_(cycle), path_(path) {}

    void run_entry(const Json::Value& entry)
    {
        if (!entry_conditions_hold(entry))
            return;
        const std::wstring constant = member_wide_text(entry, "constant");
        const cycle::parameter_ptr variable = cycle_.find_parameter(constant);
        const std::string loop_type = member_text(entry, "loop_type");
        if ((loop_type == "array" || loop_type == "iterator") && !constant.empty() && !variable)
            trace_group(cycle_, entry, L"\"constant\" \"" + constant + L"\" names no parameter of the cycle");
        // The loop variable holds what the user gave it again once its loop has run: building
        // the toolpath never changes a value of the cycle.
        const utility::variant kept = variable ? variable->value : utility::variant();
        const utility::variant kept_previous = variable ? variable->previous_value : utility::variant();
        if (loop_type == "array")
            run_array(entry, variable);
        else if (loop_type == "iterator")
            run_iterator(entry, variable);
        else if (loop_type == "none")
            run_moves(entry);
        if (variable && (loop_type == "array" || loop_type == "iterator")) {
            variable->set_value(kept);
            variable->previous_value = kept_previous;
        }
    }

    // A move's text yielded no number: the run ends and its moves are taken back.
    bool stopped() const { return stopped_; }
    // What the user is told: every text left out, or the one that stopped the run.
    const std::vector<std::wstring>& problems() const { return problems_; }

private:
    static void assign(const cycle::parameter_ptr& variable, double value)
    {
        if (variable)
            variable->set_value(utility::variant(value));
    }

    void add_problem(const std::wstring& what)
    {
        problems_.push_back(L"its cycle \"" + member_wide_text(cycle_.cycle_json, "name") + L"\" " + what);
    }

    // The entry's conditions as value_conditions_hold tests them; a side that yields no number
    // ("1,5", "10abc") is never read as one: it stops the run, as a move's text does, and the
    // user is told which one.
    bool entry_conditions_hold(const Json::Value& entry)
    {
        std::vector<refused_side> refused;
        const bool hold =
            conditions_hold(member(entry, "conditions"), writer_, true, cycle_, true, 1, expansion_twin::value, &refused);
        if (refused.empty())
            return hold;
        const refused_side& side = refused.front();
        const std::wstring text = member_wide_text(*side.condition, side.key);
        trace_group(cycle_, entry,
                    L"condition " + std::to_wstring(member_int(*side.condition, "num_id")) + L" \"" +
                        utility::to_wstring(side.key, CP_UTF8) + L"\" \"" + text +
                        L"\" does not read; the cycle builds no toolpath");
        const bool first = std::string(side.key) == "expression1";
        const wchar_t* label = first ? L"First Expression" : L"Second Expression";
        add_problem(L"builds no toolpath, as the " + std::wstring(label) + L" \"" + text + L"\" of " +
                    named(L"the condition", *side.condition) + L" of " + named(L"the group", entry) +
                    L" yields no number");
        stopped_ = true;
        return false;
    }

    // The number of a text of the group, or a trace line naming its key and what is given up,
    // and the user's problem: `left_out` of the group, then `label` and the text.
    std::optional<double> group_number(const Json::Value& group, const Json::Value& object, const char* key,
                                       const std::wstring& name, const wchar_t* outcome, const std::wstring& left_out,
                                       const wchar_t* label)
    {
        const std::optional<double> value = number_of(member_text(object, key), writer_, cycle_);
        if (!value) {
            const std::wstring text = member_wide_text(object, key);
            trace_group(cycle_, group, name + L" \"" + text + L"\" does not read; " + outcome);
            add_problem(left_out + L" " + named(L"the group", group) + L", as " + label + L" \"" + text +
                        L"\" yields no number");
        }
        return value;
    }

    void run_array(const Json::Value& entry, const cycle::parameter_ptr& variable)
    {
        std::vector<double> values;
        for (const Json::Value* element : elements(member(entry, "values"))) {
            const std::wstring number = std::to_wstring(member_int(*element, "num_id"));
            if (const std::optional<double> value =
                    group_number(entry, *element, "value", L"array value " + number, L"value skipped",
                                 L"leaves out the array value " + number + L" of", L"its text"))
                values.push_back(*value);
        }
        for (const double value : values) {
            if (stopped_)
                return;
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
        const std::optional<double> start = group_number(entry, entry, "initialization", L"\"initialization\"",
                                                         L"group skipped", L"runs no pass of", L"its Initialization");
        if (!start)
            return;
        const std::optional<double> step = group_number(entry, increment, "value", L"\"increment.value\"",
                                                        L"group skipped", L"runs no pass of", L"its increment Value");
        if (!step)
            return;
        const std::string condition_operator = member_text(condition, "operator");
        const std::string increment_operator = member_text(increment, "operator");
        assign(variable, *start);
        double previous_1 = -99999.99;
        double previous_2 = -99999.99;
        for (int passes = 0; !stopped_; ++passes) {
            const std::optional<double> e1 =
                group_number(entry, condition, "expression1", L"\"condition.expression1\"", L"loop ended",
                             L"ends the loop of", L"its First Expression");
            if (!e1)
                return;
            const std::optional<double> e2 =
                group_number(entry, condition, "expression2", L"\"condition.expression2\"", L"loop ended",
                             L"ends the loop of", L"its Second Expression");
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
        for (const Json::Value* move : elements(member(group, "moves"))) {
            run_move(group, *move);
            if (stopped_)
                return;
        }
    }

    // A move is made only when every text it uses reads.
    void run_move(const Json::Value& group, const Json::Value& move)
    {
        const std::string type = member_text(move, "move_type");
        move_values values(cycle_, writer_, group, move);
        const auto failed = [&] {
            if (values.problem().empty())
                return false;
            add_problem(L"builds no toolpath, as " + values.problem());
            stopped_ = true;
            return true;
        };
        if (type == "linear" || type == "rapid") {
            const utility::vector_3d position = values.vector("position");
            if (failed())
                return;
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
            if (failed())
                return;
            path_.add_measurement(position, direction);
            previous_ = position;
        } else if (type == "arc") {
            const utility::vector_3d position = values.vector("position");
            const utility::vector_3d center = values.vector("center");
            const double target = values.next("angle", "target");
            if (failed())
                return;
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
    bool stopped_ = false;
    std::vector<std::wstring> problems_;
};

// The problems of one run in one box of the cycle's definition, in the order they were met.
void tell_problems(const custom_cycle& cycle, const std::vector<std::wstring>& problems)
{
    if (problems.empty())
        return;
    std::wstring reason;
    for (const std::wstring& problem : problems)
        reason += (reason.empty() ? L"" : L"; ") + problem;
    report_broken_definition(cycle.definition_file.empty() ? cycle.definition_id : cycle.definition_file, reason);
}

}  // namespace

bool run_custom_toolpath(custom_cycle& cycle, toolpath& path)
{
    const std::size_t made_before = path.sections.empty() ? 0 : path.sections.back().entities.size();
    interpreter run(cycle, path);
    for (const Json::Value* entry : elements(member(cycle.cycle_json, "toolpath"))) {
        run.run_entry(*entry);
        if (run.stopped())
            break;
    }
    if (run.stopped() && !path.sections.empty())
        path.sections.back().entities.resize(made_before);
    tell_problems(cycle, run.problems());
    return !run.stopped();
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
