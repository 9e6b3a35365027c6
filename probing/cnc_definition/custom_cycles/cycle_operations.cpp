/*
 * Edits the "cycles" list of a definition by value: each function works on its own copy or builds
 * a new list, and the caller keeps the result. Finding, numbering, removing and moving are handed
 * to the numbered-list functions through one shared descriptor. Replacing, copying settings and
 * spreading common parameters are done here, the last two by writing through pointers into the
 * JSON being edited. Propagation is meant to follow replace_cycle, since it changes only the
 * cycles other than the stored one.
 */
#include "probing/cnc_definition/custom_cycles/cycle_operations.h"

#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"

#include <json/value.h>

#include <map>
#include <vector>

namespace probing::cnc_definition::custom_cycles {

namespace {

// Every numbered-list call in this unit takes this descriptor, so they all agree on the list and
// its numbering.
const numbered_list cycles{"cycles", 50000, true};

// A copy of a list as an array; empty for anything that is no list.
Json::Value array_of(const Json::Value& list)
{
    Json::Value array(Json::arrayValue);
    for (const Json::Value* entry : elements(list))
        array.append(*entry);
    return array;
}

// The entry with the "num_id" of `numbered` as it stands there (absent when absent).
Json::Value with_num_id_of(Json::Value entry, const Json::Value& numbered)
{
    // Reading a missing key of a const value gives null, so assigning without this test would
    // leave a null "num_id" in the entry.
    if (numbered.isMember("num_id"))
        entry["num_id"] = numbered["num_id"];
    else
        entry.removeMember("num_id");
    return entry;
}

// The editable entries of the object's list `key` (an array's elements or an object's
// members); none otherwise. A missing member stays missing.
std::vector<Json::Value*> entries_of(Json::Value& object, const char* key)
{
    std::vector<Json::Value*> out;
    // The membership test comes first because indexing a non-const object inserts a missing key as
    // null. The returned pointers lead into `object` and hold only while its list neither gains
    // nor loses entries.
    Json::Value* list = object.isObject() && object.isMember(key) ? &object[key] : nullptr;
    if (list && is_list(*list))
        for (Json::Value& entry : *list)
            out.push_back(&entry);
    return out;
}

}  // namespace

Json::Value find_cycle(const Json::Value& definition, int num_id)
{
    return find_entry(cycles, definition, num_id);
}

int next_cycle_num_id(const Json::Value& definition)
{
    return next_num_id(cycles, definition);
}

Json::Value remove_cycle(int num_id, Json::Value definition)
{
    return remove_entries(cycles, num_id, std::move(definition));
}

Json::Value move_cycle(int num_id, Json::Value definition, bool up)
{
    return move_entry(cycles, num_id, std::move(definition), up);
}

Json::Value replace_cycle(Json::Value definition, const Json::Value& cycle)
{
    // Json::Value accepts a text key only on an object or on null, which then becomes an object;
    // any other definition goes back unchanged.
    if (!definition.isObject() && !definition.isNull())
        return definition;
    const int num_id = entry_num_id(cycle);
    Json::Value replaced(Json::arrayValue);
    // The list is built anew in the old order. Entries that are no objects are kept as they are,
    // and a definition without "cycles" ends up with an empty array.
    for (const Json::Value* stored : elements(member(definition, "cycles")))
        replaced.append(stored->isObject() && entry_num_id(*stored) == num_id ? cycle : *stored);
    definition["cycles"] = std::move(replaced);
    return definition;
}

Json::Value copy_cycle_settings(const Json::Value& definition, Json::Value new_cycle, const std::string& source_id)
{
    if (source_id == "null" || !new_cycle.isObject())
        return new_cycle;
    // Points into `definition`, which stays untouched while `new_cycle` is written. The search
    // runs to the end, so a later cycle of the same id wins.
    const Json::Value* source = nullptr;
    for (const Json::Value* cycle : elements(member(definition, "cycles")))
        if (cycle->isObject() && member_text(*cycle, "id") == source_id)
            source = cycle;
    if (!source)
        return new_cycle;

    // These are written even when the source lacks them, so a text the new cycle already had is
    // then replaced by an empty one.
    for (const char* key : {"outputStart", "outputEnd"})
        new_cycle[key] = member_text(*source, key);
    for (const char* key : {"feature", "active", "show_meas_results_", "show_probe_on_off", "auto_tool_offset",
                            "use_validation", "use_toollist"})
        new_cycle[key] = member_bool(*source, key);
    // The next loop indexes "validation" by key, which needs an object; a missing or differently
    // typed member is replaced first.
    if (!new_cycle["validation"].isObject())
        new_cycle["validation"] = Json::Value(Json::objectValue);
    for (const char* key : {"validation_scrap", "validation_remachining", "validation_within"})
        new_cycle["validation"][key] = member_text(member(*source, "validation"), key);
    new_cycle["meas_results"] = array_of(member(*source, "meas_results"));
    new_cycle["cycleMoves"] = array_of(member(*source, "cycleMoves"));

    for (const Json::Value* param : elements(member(*source, "params"))) {
        if (!param->isObject())
            continue;
        if (member_bool(*param, "required")) {
            const std::string name = member_text(*param, "name_id");
            // The pointers are fetched again for each parameter because the other branch moves and
            // reassigns `new_cycle`. A required parameter without a namesake here is dropped, not
            // added.
            for (Json::Value* own : entries_of(new_cycle, "params"))
                if (own->isObject() && member_text(*own, "name_id") == name)
                    *own = with_num_id_of(*param, *own);
        } else {
            Json::Value added = *param;
            // The number is taken from the cycle as grown so far, so each added parameter counts
            // those before it; it must be read before `new_cycle` is moved away on the next line.
            added["num_id"] = next_param_num_id(new_cycle);
            new_cycle = upsert_param(std::move(added), std::move(new_cycle));
        }
    }
    return new_cycle;
}

Json::Value propagate_common_parameters(Json::Value definition, const Json::Value& stored_cycle)
{
    const int stored_num_id = entry_num_id(stored_cycle);
    // The pointers stay valid through the second loop because it overwrites entries in place and
    // never adds or removes any.
    std::map<std::string, std::vector<Json::Value*>> others;  // the other cycles' parameters by name
    for (Json::Value* cycle : entries_of(definition, "cycles")) {
        if (!cycle->isObject() || entry_num_id(*cycle) == stored_num_id)
            continue;
        for (Json::Value* param : entries_of(*cycle, "params"))
            if (param->isObject())
                others[member_text(*param, "name_id")].push_back(param);
    }
    // Parameters act in list order. If the stored cycle has a marked "p" numbered 3 and another
    // cycle a "p" numbered 7, the latter becomes a copy of the former, mark included, but stays
    // number 7.
    for (const Json::Value* param : elements(member(stored_cycle, "params"))) {
        if (!param->isObject())
            continue;
        const auto same_named = others.find(member_text(*param, "name_id"));
        if (same_named == others.end())
            continue;
        const bool common = member_bool(*param, "common_parameter");
        for (Json::Value* other : same_named->second) {
            if (common)
                *other = with_num_id_of(*param, *other);
            else
                (*other)["common_parameter"] = false;
        }
    }
    return definition;
}

}  // namespace probing::cnc_definition::custom_cycles
