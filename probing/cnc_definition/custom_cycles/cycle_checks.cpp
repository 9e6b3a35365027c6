/*
 * Scans the id lists of a cycle definition's JSON and answers whether an id can be added, taken in
 * a rename or named in a placeholder. Adding a cycle or parameter goes through any_entry_has and
 * both renames through free_for_rename, while the mark functions all rest on placeholder_mark. The
 * two phase selections share entries_of_type, which copies matching entries into a new array. No
 * function here keeps state or alters the JSON it is given, so the caller has to act on the
 * answer.
 */
#include "probing/cnc_definition/custom_cycles/cycle_checks.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"

#include "utility/text.h"

#include <json/value.h>

#include <windows.h>

namespace probing::cnc_definition::custom_cycles {

namespace {

bool any_entry_has(const Json::Value& holder, const char* list, const char* key, const std::string& text)
{
    for (const Json::Value* entry : elements(member(holder, list)))
        if (member_text(*entry, key) == text)
            return true;
    return false;
}

// No entry other than those named as `current` has `key` equal to `wanted`.
bool free_for_rename(const Json::Value& holder, const char* list, const char* key, const std::string& current,
                     const std::string& wanted)
{
    // Entries are told apart by name and not by position, so keeping the name passes: in a list of
    // "a" and "b", renaming "a" to "a" is free and "a" to "b" is refused at the second entry.
    for (const Json::Value* entry : elements(member(holder, list))) {
        const std::string name = member_text(*entry, key);
        if (name != current && name == wanted)
            return false;
    }
    return true;
}

Json::Value entries_of_type(int phase, const Json::Value& cycle, const char* list)
{
    const std::string type = phase == 0 ? "pre" : phase == 1 ? "post" : "";
    // Starting from an array value makes a selection without matches an empty array and not null.
    Json::Value selected(Json::arrayValue);
    for (const Json::Value* entry : elements(member(cycle, list)))
        if (member_text(*entry, "type") == type)
            selected.append(*entry);
    return selected;
}

// The text starts at "id" without an article, so that one caller can put "The " before it and the
// other a phrase such as "the parameter ".
std::wstring mark_text(const std::string& id, char mark)
{
    return L"id \"" + utility::to_wstring(id, CP_UTF8) + L"\" holds \"" + std::wstring(1, static_cast<wchar_t>(mark)) +
           L"\", which a placeholder does not read as part of a name";
}

}  // namespace

char placeholder_mark(const std::string& id)
{
    // The earliest mark in the id counts, not the order of the characters in this set: "a]b["
    // gives "]".
    const std::size_t at = id.find_first_of(".[]{}#$&\\");
    // The zero character is not in the set, so callers can test the result as a truth value.
    return at == std::string::npos ? '\0' : id[at];
}

std::wstring placeholder_id_problem(const std::string& id)
{
    const char mark = placeholder_mark(id);
    return mark ? L"The " + mark_text(id, mark) + L".\n" : std::wstring();
}

std::wstring cycle_id_mark_refusal(const Json::Value& cycle)
{
    // The order of the rows decides which problem is reported when several lists have one:
    // parameters first, then results, then geometries.
    const std::tuple<const char*, const char*, const wchar_t*> lists[] = {
        {"params", "name_id", L"the parameter "},
        {"meas_results", "name_id", L"the result "},
        {"geometry_selection", "geometry_id", L"the geometry "}};
    for (const auto& [list, key, what] : lists)
        for (const Json::Value* entry : elements(member(cycle, list))) {
            const std::string id = member_text(*entry, key);
            if (const char mark = placeholder_mark(id))
                return what + mark_text(id, mark);
        }
    return {};
}

bool check_new_cycle_id(const std::string& id, const Json::Value& definition, std::wstring& message)
{
    // The message is written only on refusal; on success the caller's text stays as it was.
    if (!any_entry_has(definition, "cycles", "id", id))
        return true;
    message = L"Cycle name must unique";
    return false;
}

bool check_new_param_name_id(const std::string& name_id, const Json::Value& cycle, std::wstring& message)
{
    if (!any_entry_has(cycle, "params", "name_id", name_id))
        return true;
    message = L"Parameter with given id has already been added to the cycle \n";
    return false;
}

bool check_result_name_id(const std::string& name_id, int num_id, const Json::Value& cycle, std::wstring& message)
{
    for (const Json::Value* entry : elements(member(cycle, "meas_results"))) {
        // The number lets an edited result keep its own name: checking "r1" for number 7 passes
        // over a stored "r1" numbered 7 but refuses at one numbered 8.
        if (member_text(*entry, "name_id") == name_id && entry_num_id(*entry) != num_id) {
            message = L"Measurenment result with given id has already been added\n";
            return false;
        }
    }
    return true;
}

bool check_param_rename(const Json::Value& cycle, const Json::Value& param, const std::string& new_name_id)
{
    return free_for_rename(cycle, "params", "name_id", member_text(param, "name_id"), new_name_id);
}

bool check_cycle_rename(const Json::Value& definition, const Json::Value& cycle, const std::string& new_id)
{
    return free_for_rename(definition, "cycles", "id", member_text(cycle, "id"), new_id);
}

Json::Value cycle_moves_of_type(int phase, const Json::Value& cycle)
{
    return entries_of_type(phase, cycle, "cycleMoves");
}

Json::Value manual_entries_of_type(int phase, const Json::Value& cycle)
{
    return entries_of_type(phase, cycle, "manualEntries");
}

}  // namespace probing::cnc_definition::custom_cycles
