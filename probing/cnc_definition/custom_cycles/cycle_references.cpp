/*
 * Gathers what one cycle can take over from the others, reading the definition and returning
 * copies. Offers of single entries go through existing, and offers of whole cycles through
 * cycles_with. For a toolpath group, the path is to find its cycle by name, collect the names it
 * refers to with toolpath_group_references, and pass these to missing_referenced_params to get the
 * parameters the receiving cycle lacks. Pointers into the JSON live only within a call.
 */
#include "probing/cnc_definition/custom_cycles/cycle_references.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"

#include <json/value.h>

#include <map>

namespace probing::cnc_definition::custom_cycles {

namespace {

std::vector<const Json::Value*> cycles_of(const Json::Value& definition)
{
    return elements(member(definition, "cycles"));
}

std::set<std::string> names_in(const Json::Value& holder, const char* list, const char* naming)
{
    std::set<std::string> names;
    for (const Json::Value* entry : elements(member(holder, list)))
        names.insert(member_text(*entry, naming));
    return names;
}

// The edited cycle is not left out by number: the names it holds drop out through `used`, so a
// name found only in the definition's stored copy of it can still be offered.
Json::Value existing(const Json::Value& definition, const Json::Value& cycle, const char* list, const char* naming,
                     bool skip_required = false)
{
    const std::set<std::string> used = names_in(cycle, list, naming);
    std::set<std::string> offered;
    Json::Value result(Json::arrayValue);
    for (const Json::Value* other : cycles_of(definition)) {
        for (const Json::Value* entry : elements(member(*other, list))) {
            // A skipped required parameter is not recorded in `offered`, so a later optional one
            // of the same name can still be offered.
            if (!entry->isObject() || (skip_required && member_bool(*entry, "required")))
                continue;
            const std::string name = member_text(*entry, naming);
            // The insertion succeeds only for a name not seen before. With "a", "b", "a" in the
            // definition and "b" in the edited cycle, one "a" is offered, in its first form.
            // Entries without a name share the empty text, so at most one of them gets through.
            if (!used.contains(name) && offered.insert(name).second)
                result.append(*entry);
        }
    }
    return result;
}

Json::Value cycles_with(const Json::Value& definition, const Json::Value& cycle, const char* list)
{
    const int num_id = entry_num_id(cycle);
    Json::Value result(Json::arrayValue);
    // Here the edited cycle is left out by its number, unlike in existing, where only names count.
    for (const Json::Value* other : cycles_of(definition))
        if (entry_num_id(*other) != num_id && !elements(member(*other, list)).empty())
            result.append(*other);
    return result;
}

}  // namespace

Json::Value existing_params(const Json::Value& definition, const Json::Value& cycle)
{
    return existing(definition, cycle, "params", "name_id", true);
}

Json::Value existing_meas_results(const Json::Value& definition, const Json::Value& cycle)
{
    return existing(definition, cycle, "meas_results", "name");
}

Json::Value existing_cycle_moves(const Json::Value& definition, const Json::Value& cycle)
{
    return existing(definition, cycle, "cycleMoves", "name");
}

Json::Value existing_manual_entries(const Json::Value& definition, const Json::Value& cycle)
{
    return existing(definition, cycle, "manualEntries", "name");
}

Json::Value existing_toolpath_groups(const Json::Value& definition, const Json::Value& cycle)
{
    return existing(definition, cycle, "toolpath", "name");
}

Json::Value cycles_with_meas_results(const Json::Value& definition, const Json::Value& cycle)
{
    return cycles_with(definition, cycle, "meas_results");
}

Json::Value cycles_with_cycle_moves(const Json::Value& definition, const Json::Value& cycle)
{
    return cycles_with(definition, cycle, "cycleMoves");
}

Json::Value cycles_with_manual_entries(const Json::Value& definition, const Json::Value& cycle)
{
    return cycles_with(definition, cycle, "manualEntries");
}

Json::Value cycles_with_toolpath(const Json::Value& definition, const Json::Value& cycle)
{
    return cycles_with(definition, cycle, "toolpath");
}

Json::Value find_cycle_with_toolpath_group(const Json::Value& definition, const Json::Value& group)
{
    // A group without a name is looked up by the empty text and so matches the first group that
    // also has none.
    const std::string name = member_text(group, "name");
    for (const Json::Value* cycle : cycles_of(definition))
        for (const Json::Value* other : elements(member(*cycle, "toolpath")))
            if (member_text(*other, "name") == name)
                return *cycle;
    return Json::Value();
}

std::set<std::string> toolpath_group_references(const Json::Value& group)
{
    std::set<std::string> names;
    const auto scan = [&names](const Json::Value& holder, std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            collect_braced_names(names, member_text(holder, key));
    };
    // A group can carry a single "condition" object as well as a "conditions" list; both are read
    // with the same two keys.
    scan(member(group, "condition"), {"expression1", "expression2"});
    for (const Json::Value* condition : elements(member(group, "conditions")))
        scan(*condition, {"expression1", "expression2"});
    // The constant is taken as a bare name without looking for braces. When it is missing the
    // empty text enters the set, which matters later only if the source has a parameter with an
    // empty "name_id".
    names.insert(member_text(group, "constant"));
    for (const Json::Value* move : elements(member(group, "moves"))) {
        scan(member(*move, "angle"), {"target"});
        // Coordinates count only through braced names: "{depth}+2" adds "depth", while a plain
        // "10" adds nothing.
        for (const char* point : {"center", "direction", "position"})
            scan(member(*move, point), {"x", "y", "z"});
    }
    return names;
}

void collect_braced_names(std::set<std::string>& names, const std::string& text)
{
    std::size_t position = 0;
    while (true) {
        const std::size_t open = text.find('{', position);
        if (open == std::string::npos)
            return;
        // For "{a}+{b" the first pass stores "a" and goes on at index 3; the second finds a "{" at
        // 4 without an end and stops. "{a{b}" yields "a{b", and "{}" yields the empty text.
        const std::size_t close = text.find('}', open + 1);
        if (close == std::string::npos)
            return;
        names.insert(text.substr(open + 1, close - open - 1));
        position = close + 1;
    }
}

Json::Value missing_referenced_params(const Json::Value& source_cycle, const Json::Value& receiving_cycle,
                                      const std::set<std::string>& names)
{
    const std::set<std::string> present = names_in(receiving_cycle, "params", "name_id");
    std::map<std::string, const Json::Value*> first;  // the source's first parameter of each name
    // try_emplace leaves an existing key alone, which is what keeps the first parameter of a
    // repeated name.
    for (const Json::Value* param : elements(member(source_cycle, "params")))
        first.try_emplace(member_text(*param, "name_id"), param);
    Json::Value result(Json::arrayValue);
    for (const std::string& name : names) {
        const auto found = first.find(name);
        // A name the source does not define is passed over silently, so the caller can hand in
        // every collected reference. Required parameters are copied too, unlike in
        // existing_params.
        if (found != first.end() && !present.contains(name))
            result.append(*found->second);
    }
    return result;
}

}  // namespace probing::cnc_definition::custom_cycles
