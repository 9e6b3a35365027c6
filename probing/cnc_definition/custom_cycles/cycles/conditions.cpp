/*
 * Decides whether a condition list of the cycle object holds, for posting and for editing. Both
 * sides of an entry are expanded as templates, evaluated to numbers and compared within a
 * tolerance, and the entry results are then joined by "all" or by "one". The two members of
 * custom_cycle run the same code and differ in the expansion twin they pass. A caller that hands
 * in a list for refusals gets strict reading of the sides instead of the lenient one.
 */
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "probing/cnc_definition/custom_cycles/cycles/template_expansion.h"
#include "probing/cnc_definition/custom_cycles/expression_check.h"
#include "probing/cnc_definition/custom_cycles/expression_evaluator.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

// The comparison of a and b by the "equality" text; nothing for an unknown text.
std::optional<bool> compare(const std::string& equality, double a, double b)
{
    // The tolerance grows with the numbers: 1000 and 1000.0000005 differ by 0.0000005, less than
    // the 0.000001 allowed at that size, and count as equal. Against 0 the allowance for equality
    // shrinks to nothing, so 0 and 1e-12 are not equal and 0 is less.
    const bool greater = a - b > std::max(std::fabs(a), std::fabs(b)) * 1e-9;
    const bool less = b - a > std::max(std::fabs(a), std::fabs(b)) * 1e-9;
    const bool equal = std::fabs(a - b) <= std::min(std::fabs(a), std::fabs(b)) * 1e-9;
    if (equality == ">")
        return greater;
    if (equality == "<")
        return less;
    if (equality == "=")
        return equal;
    if (equality == "!=")
        return !equal;
    if (equality == ">=")
        return greater || equal;
    if (equality == "<=")
        return less || equal;
    return std::nullopt;
}

}  // namespace

bool conditions_hold(const Json::Value& conditions, probe_nci_writer& writer, bool empty_result,
                     const probe_cycle& cycle, bool all_must_hold, int depth, expansion_twin twin,
                     std::vector<refused_side>* refused)
{
    // Without this exit a list with no entries would answer true for "all" and false for "one",
    // whatever the caller asked for.
    if (!(conditions.isArray() || conditions.isObject()) || conditions.empty())
        return empty_result;
    bool every = true;
    bool any = false;
    for (const Json::Value& entry : conditions) {
        // A side and each group in it are read with the signs their values carry ("-5", "+10",
        // "[-30]", "[2*-15]", a group below zero). Where refusals are asked for, it must be wholly
        // one expression, each of its groups one the evaluator takes: "45xyz", "1,5" or "5 4" is
        // never read as a number.
        const auto side = [&](const char* key) {
            const std::string text = member_text(entry, key);
            const std::string expanded = expand_template(text, writer, 2, cycle, depth, twin, true);
            if (!refused)
                return evaluate_condition_side(expanded);
            if (const std::optional<double> value = evaluate_whole_condition_side(expanded);
                value && check_bracketed_expressions(text, true))
                return *value;
            // The side then counts as 0 and the comparison goes on, so that further refusals are
            // collected too. The returned answer means something only while the list stays empty.
            refused->push_back({&entry, key});
            return 0.0;
        };
        // The first side is expanded before the second, which matters when both take label numbers
        // from the pool.
        const double a = side("expression1");
        const double b = side("expression2");
        const std::optional<bool> holds = compare(member_text(entry, "equality"), a, b);
        // Ends the list even when an earlier entry held and one would be enough; the entries after
        // it are not expanded.
        if (!holds)
            return false;
        // There is no early exit once the answer is settled, so later entries are still expanded
        // and their refusals still noted.
        every = every && *holds;
        any = any || *holds;
    }
    return all_must_hold ? every : any;
}

bool custom_cycle::output_conditions_hold(const Json::Value& conditions, probe_nci_writer& writer, bool empty_result,
                                          const probe_cycle& cycle, bool all_must_hold)
{
    return conditions_hold(conditions, writer, empty_result, cycle, all_must_hold, 1, expansion_twin::output);
}

bool custom_cycle::value_conditions_hold(const Json::Value& conditions, probe_nci_writer& writer, bool empty_result,
                                         const probe_cycle& cycle, bool all_must_hold)
{
    return conditions_hold(conditions, writer, empty_result, cycle, all_must_hold, 1, expansion_twin::value);
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
