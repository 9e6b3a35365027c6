/*
 * Checks the JSON types in a definition against constant tables of known members and words the
 * first mismatch. first_misfit looks up the keys of a table in turn; misfit_of tests one value and
 * goes back into first_misfit for nested objects and list elements. The misfit they return becomes
 * text in refusal, which can name the definition file, or in file_problem_text, which can name the
 * cycle. Missing members and keys that the table does not know pass. Of several mismatches the one
 * earliest in the table is reported, whatever the order in the file.
 */
#include "probing/cnc_definition/custom_cycles/definition_form.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "utility/format.h"
#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

#include <cmath>
#include <cstddef>

namespace probing::cnc_definition::custom_cycles {

namespace definition_form_local {

// The JSON types a member admits; the last three are resolved from the "params" entry the
// member lies in.
enum kinds : unsigned {
    text = 1,
    integer = 2,
    number = 4,
    boolean = 8,
    object = 16,
    list = 32,
    // A null stored in a member is a misfit unless its form has this bit; leaving the member out
    // is accepted.
    nothing = 64,
    of_value_type = 128,        // "defaultValue": by "valueType" (and "valueFormatting")
    of_value_formatting = 256,  // an option's "value": by "valueFormatting"
    limit = 512,                // a parameter's "limit": read as parameter_limit_problem reads it
    // Not a type: beside list it makes misfit_of hand each element down as the entry that
    // "defaultValue", "limit" and an option's "value" are judged by.
    parameters = 1024,          // a list of "params" entries
    anything = text | integer | number | boolean | object | list | nothing,
};

// A known member: its key, the types it admits and, for an object or a list of objects, the
// members of the object or of each element.
struct member_form {
    const char* key;
    unsigned kinds;
    const member_form* members;
    std::size_t count;
};

constexpr member_form leaf(const char* key, unsigned kinds) { return {key, kinds, nullptr, 0}; }

// Takes the count from the array, so a table can grow without a number to keep in step. The form
// keeps a pointer to the table, which therefore has to live as long as the form.
template <std::size_t N>
constexpr member_form holding(const char* key, unsigned kinds, const member_form (&members)[N])
{
    return {key, kinds, members, N};
}

// A toolpath text stored as a JSON number is taken as its text.
constexpr unsigned toolpath_text = text | number;
constexpr member_form xyz[] = {leaf("x", toolpath_text), leaf("y", toolpath_text), leaf("z", toolpath_text)};
constexpr member_form vector_value[] = {leaf("x", number), leaf("y", number), leaf("z", number)};

constexpr member_form condition_entry[] = {leaf("num_id", integer), leaf("expression1", text),
                                           leaf("expression2", text), leaf("equality", text)};

constexpr member_form linked_value_option[] = {leaf("id", text), leaf("num_id", integer), leaf("optional", boolean),
                                               leaf("enabled", boolean), leaf("visible", boolean)};

// "value" lists the members of a vector although it may be a plain number or text; they matter
// only when the value turns out to be an object.
constexpr member_form option_entry[] = {leaf("num_id", integer), leaf("name", text),
                                        holding("value", of_value_formatting, vector_value),
                                        holding("linked_value_options", list, linked_value_option)};

// The order decides which misfit is reported: with "valueType": 3 and "defaultValue": true the
// first is named, though the second would be a misfit too.
constexpr member_form parameter_entry[] = {
    leaf("num_id", integer),
    leaf("name_id", text),
    leaf("comment", text),
    leaf("formatting", text),
    leaf("custom_value_formatting", text),
    leaf("valueType", text),
    leaf("valueFormatting", text),
    leaf("defaultValue", of_value_type),
    leaf("limit", limit),
    holding("options", list, option_entry),
    leaf("state", text),
    leaf("img", text),
    leaf("info", text),
    leaf("required", boolean),
    leaf("always_outputted", boolean),
    holding("conditions", list, condition_entry),
    leaf("all_conditions_must_be_valid", boolean),
    leaf("only_when_formatted", boolean),
    leaf("common_parameter", boolean),
};

constexpr member_form result_entry[] = {leaf("num_id", integer), leaf("name_id", text), leaf("name", text),
                                        leaf("output", text)};

// A missing or null "name" is filled in when the builder opens the definition; one of any other
// value stays as it is.
constexpr member_form cycle_move[] = {leaf("name", anything), leaf("num_id", integer), leaf("move", text),
                                      holding("conditions", list, condition_entry), leaf("type", text)};
constexpr member_form manual_entry[] = {leaf("name", anything), leaf("num_id", integer), leaf("entry", text),
                                        holding("conditions", list, condition_entry), leaf("type", text)};

constexpr member_form array_value[] = {leaf("num_id", integer), leaf("value", toolpath_text)};
constexpr member_form loop_condition[] = {leaf("expression1", toolpath_text), leaf("expression2", toolpath_text),
                                          leaf("operator", text)};
constexpr member_form loop_increment[] = {leaf("operator", text), leaf("value", toolpath_text)};
constexpr member_form arc_angle[] = {leaf("target", toolpath_text)};
constexpr member_form toolpath_move[] = {
    leaf("num_id", integer),          leaf("name", text),           leaf("move_type", text),
    holding("position", object, xyz), leaf("auto_direction", boolean), holding("direction", object, xyz),
    holding("center", object, xyz),   holding("angle", object, arc_angle),
};
constexpr member_form toolpath_group[] = {
    leaf("name", text),
    leaf("num_id", integer),
    leaf("loop_type", text),
    holding("conditions", list, condition_entry),
    holding("values", list, array_value),
    holding("moves", list, toolpath_move),
    leaf("constant", toolpath_text),
    leaf("initialization", toolpath_text),
    holding("condition", object, loop_condition),
    holding("increment", object, loop_increment),
};

constexpr member_form action_rule[] = {
    leaf("num_id", integer), leaf("trigger", text), leaf("trigger_state", text), leaf("parameter", text),
    leaf("type", text),      leaf("target", text),  leaf("value", text),         leaf("type_state", text),
};

constexpr member_form selection_rule[] = {leaf("num_id", integer), leaf("geometry_id", text),
                                          leaf("geometry_type", text)};
constexpr member_form geometry_link[] = {leaf("num_id", integer), leaf("geometry_id", text),
                                         leaf("geometry_value", text), leaf("parameter", text)};
constexpr member_form on_selection_rule[] = {leaf("num_id", integer), leaf("parameter", text), leaf("value", text)};

constexpr member_form cycle_validation[] = {leaf("validation_scrap", text), leaf("validation_remachining", text),
                                            leaf("validation_within", text)};
constexpr member_form tool_plane[] = {leaf("alignment", text), leaf("plane_policy", text)};

// The members that write the cycle call come first. A cycle whose "id", "name",
// "description" or "type" is no text is not made at all, nor one whose "active" is neither
// true nor a number other than 0.
constexpr member_form cycle_entry[] = {
    leaf("strategy", text),
    leaf("outputStart", text),
    holding("validation", object, cycle_validation),
    holding("meas_results", list, result_entry),
    holding("manualEntries", list, manual_entry),
    leaf("outputEnd", text),
    leaf("num_id", integer),
    leaf("image", text),
    leaf("icon", text),
    leaf("feature", boolean),
    leaf("show_meas_results_", boolean),
    leaf("show_probe_on_off", boolean),
    leaf("auto_tool_offset", boolean),
    leaf("use_validation", boolean),
    leaf("use_toollist", boolean),
    holding("params", list | parameters, parameter_entry),
    holding("cycleMoves", list, cycle_move),
    holding("toolpath", list, toolpath_group),
    holding("actions", list, action_rule),
    holding("geometry_link_geo_to_param", list, geometry_link),
    holding("geometry_link_param_to_geo", list, geometry_link),
    holding("geometry_selection", list, selection_rule),
    holding("on_selection", list, on_selection_rule),
    holding("tool_plane", object, tool_plane),
    leaf("toolpath_info", text),
    leaf("machineType", text),
    leaf("open", boolean),
    leaf("id", text),
    leaf("name", text),
    leaf("description", text),
    leaf("type", text),
    leaf("active", boolean | number),
};

// "marcoCall" is the key that custom_cycle::word_places reads; spelled otherwise here, the member
// would count as unknown and its type would go unchecked.
constexpr member_form nc_output[] = {leaf("marcoCall", text),   leaf("probeOn", text),
                                     leaf("probeOff", text),    leaf("multiLine", boolean),
                                     leaf("spacing", boolean), leaf("remove_multiple_spaces", boolean)};
constexpr member_form output_validation[] = {
    leaf("validation_goto", text),
    leaf("validation_goto_use_sequence_number", boolean),
    leaf("validation_stop", text),
    leaf("action_continue", text),
    leaf("action_continue_comment", text),
    leaf("action_stop", text),
    leaf("action_stop_comment", text),
    leaf("action_to_operation", text),
    leaf("action_to_operation_comment", text),
    leaf("action_to_end", text),
    leaf("action_to_end_comment", text),
    leaf("scrap", text),
    leaf("re_maching", text),
    leaf("with_in_tolerance", text),
    leaf("continue", text),
    leaf("end_label", text),
    leaf("restart_label", text),
};
constexpr member_form cycle_generation[] = {leaf("always_outputted", boolean), leaf("only_when_formatted", boolean),
                                            leaf("use_generic_tooltips", boolean),
                                            leaf("use_generic_images", boolean), leaf("machine_type_preset", text)};
constexpr member_form settings_members[] = {holding("nc_output", object, nc_output),
                                            holding("validation", object, output_validation),
                                            holding("cycle_generation", object, cycle_generation)};
// A form for the section as a whole, so that misfit_of can test "settings" itself for being an
// object before it goes into the members.
constexpr member_form settings_form = holding("settings", object, settings_members);

constexpr member_form variable_members[] = {leaf("prefix", text), leaf("min", integer), leaf("max", integer)};
// Outside "cycles" and "settings"; "id", "name" and "type" are the file's own (definition_file_problem).
constexpr member_form definition_members[] = {leaf("version", text), leaf("corresponding_control", text),
                                              holding("variable", object, variable_members)};
// Only the outermost types: "cycles" and "settings" are leaves here, and their contents are left
// to cycles_form_problem and settings_member_refusal.
constexpr member_form file_members[] = {leaf("id", text), leaf("name", text), leaf("type", text),
                                        leaf("cycles", list), leaf("settings", object)};

// The member when it is a text, else the empty text.
std::string text_of(const Json::Value& object, const char* key)
{
    return member_is_text(object, key) ? member_text(object, key) : std::string();
}

// Why the "limit" of a "params" entry does not read; `of_cycle` follows the parameter's name.
std::optional<std::wstring> limit_problem(const Json::Value& entry, const std::wstring& of_cycle)
{
    // Only numeric parameters have a limit to read: with "valueType": "string" even "limit": 5
    // passes.
    const std::string type = text_of(entry, "valueType");
    if ((type != "float" && type != "int") || !entry.isMember("limit"))
        return std::nullopt;
    const Json::Value& limit = entry["limit"];
    const auto problem = [&](const wchar_t* why) {
        return utility::format(L"the limit of the parameter '%s'%s %s", member_wide_text(entry, "name_id"), of_cycle,
                               why);
    };
    // A limit stored as null ends here too, since the member exists. An object without "min" and
    // "max" passes.
    if (!limit.isObject())
        return problem(L"is not an object of \"min\" and \"max\"");
    for (const char* key : {"min", "max"}) {
        const Json::Value& end = limit[key];
        // An end that is left out is not tested. isNumeric stands before asDouble, which throws on
        // a text. For "int" JsonCpp takes 2.0 as an integer, while 2.5 and a number beyond the
        // range of int are problems.
        if (limit.isMember(key) &&
            (!end.isNumeric() || (type == "int" && !end.isInt()) || !std::isfinite(end.asDouble())))
            return problem(L"is not a number");
    }
    // Ends that are present are known to be finite numbers by now. Minimum 5 with maximum 5
    // passes, with maximum 4 it does not; a single end has nothing to be compared with.
    if (limit.isMember("min") && limit.isMember("max") && limit["max"].asDouble() < limit["min"].asDouble())
        return problem(L"has its minimum above its maximum");
    return std::nullopt;
}

// The first member found of a type the form does not admit: its path and what it should be,
// or the reason its own reader gives.
struct misfit {
    // Counted from where the check began, for example "params[2].options[0].value"; places in a
    // list start at 0.
    std::string path;
    // Stays 0 for a limit, whose text comes from limit_problem. The pointer below leads into the
    // checked definition, which has to outlive this record.
    unsigned kinds = 0;
    // The "params" entry whose "limit" does not read.
    const Json::Value* limited = nullptr;
};

bool admits(unsigned kinds, const Json::Value& value)
{
    // One matching type is enough. isInt means a whole number within the range of int, so 3.0
    // passes as an integer and 3000000000 only as a number.
    return ((kinds & text) && value.isString()) || ((kinds & integer) && value.isInt()) ||
           ((kinds & number) && value.isNumeric()) || ((kinds & boolean) && value.isBool()) ||
           ((kinds & object) && value.isObject()) || ((kinds & list) && value.isArray()) ||
           ((kinds & nothing) && value.isNull());
}

// The types of a value whose kind a "valueType" or "valueFormatting" names.
unsigned kinds_of_value(const std::string& value_kind, unsigned otherwise)
{
    if (value_kind == "float")
        return number;
    if (value_kind == "int")
        return integer;
    if (value_kind == "string")
        return text;
    return otherwise;
}

unsigned resolved(unsigned kinds, const Json::Value* parameter)
{
    // In the tables these two bits occur only below "params", where an entry is given; without
    // one, a form of nothing else would admit no value.
    if (!parameter)
        return kinds & ~(of_value_type | of_value_formatting);
    const std::string formatting = text_of(*parameter, "valueFormatting");
    if (kinds & of_value_type) {
        const std::string type = text_of(*parameter, "valueType");
        // A vector drop-down names its default by the option's index.
        if (type == "dropdown")
            return formatting == "vector" ? unsigned(integer) : kinds_of_value(formatting, number | text);
        return kinds_of_value(type, number | text);
    }
    // An unknown formatting admits an object as well, because the option could hold a vector; its
    // "x", "y" and "z" are then checked as numbers.
    if (kinds & of_value_formatting)
        return formatting == "vector" ? unsigned(object) : kinds_of_value(formatting, number | text | object);
    return kinds;
}

std::wstring kind_text(unsigned kinds)
{
    static const std::pair<unsigned, const wchar_t*> names[] = {
        {text, L"a text"},     {integer, L"an integer"}, {number, L"a number"}, {boolean, L"a boolean"},
        {object, L"an object"}, {list, L"a list"},        {nothing, L"null"}};
    std::wstring joined;
    // An integer is left out beside a number, which includes it: toolpath_text gives "a text or a
    // number", integer alone "an integer".
    for (const auto& [kind, name] : names)
        if ((kinds & kind) && !((kind == integer) && (kinds & number)))
            joined += (joined.empty() ? L"" : L" or ") + std::wstring(name);
    return joined;
}

std::optional<misfit> first_misfit(const Json::Value& holder, const member_form* members, std::size_t count,
                                   const std::string& at, const Json::Value* parameter);

// `parameter` is the "params" entry around the value, or null outside "params"; it travels down
// unchanged except where a list of entries starts.
std::optional<misfit> misfit_of(const member_form& form, const Json::Value& value, const std::string& path,
                                const Json::Value* parameter)
{
    // The limit is judged with its whole entry, because "valueType" decides which ends are
    // allowed. This has to come before admits, which knows no type for this bit and would refuse a
    // correct limit too.
    if (form.kinds & limit) {
        if (parameter && limit_problem(*parameter, {}))
            return misfit{path, 0, parameter};
        return std::nullopt;
    }
    const unsigned kinds = resolved(form.kinds, parameter);
    if (!admits(kinds, value))
        return misfit{path, kinds};
    if (form.count == 0)
        return std::nullopt;
    if (value.isObject())
        return first_misfit(value, form.members, form.count, path, parameter);
    // A plain number or text whose form lists members, such as an option's "value" of 2.5, has
    // nothing below it to check.
    if (!value.isArray())
        return std::nullopt;
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
        const std::string element_path = path + "[" + std::to_string(i) + "]";
        const Json::Value& element = value[i];
        // A null element is a misfit as well: "params": [null] gives the path "params[0]" and asks
        // for an object.
        if (!element.isObject())
            return misfit{element_path, object};
        // An entry of "params" becomes the parameter for what lies below it. "options" lacks that
        // bit and passes the surrounding entry on, so the "value" of an option can still be judged
        // by the entry's "valueFormatting".
        if (auto found = first_misfit(element, form.members, form.count, element_path,
                                      (form.kinds & parameters) ? &element : parameter))
            return found;
    }
    return std::nullopt;
}

std::optional<misfit> first_misfit(const Json::Value& holder, const member_form* members, std::size_t count,
                                   const std::string& at, const Json::Value* parameter)
{
    // JsonCpp's find needs an object or null. Where a wrong outer type has to be reported, the
    // caller tests it beforehand.
    if (!holder.isObject())
        return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) {
        const member_form& form = members[i];
        // find returns a null pointer for a missing key but a value for a stored null; operator[]
        // would give null for both, and the two could not be told apart.
        const Json::Value* value = holder.find(form.key, form.key + std::char_traits<char>::length(form.key));
        if (!value)
            continue;
        // At the top the path is the key alone; further down a point joins them, so "settings" and
        // "nc_output" give "settings.nc_output".
        if (auto found = misfit_of(form, *value, at.empty() ? form.key : at + "." + form.key, parameter))
            return found;
    }
    return std::nullopt;
}

template <std::size_t N>
std::optional<misfit> first_misfit(const Json::Value& holder, const member_form (&members)[N], const std::string& at)
{
    return first_misfit(holder, members, N, at, nullptr);
}

std::wstring wide(const std::string& text) { return utility::to_wstring(text, CP_UTF8); }

std::wstring refusal(const misfit& found, const std::wstring& file)
{
    // The text is made anew from the stored entry. It exists because limit_problem found a reason
    // when the misfit was made, provided the definition has not changed since.
    if (found.limited)
        return *limit_problem(*found.limited, {});
    const std::wstring where = file.empty() ? L"its definition" : L"its definition " + file;
    return utility::format(L"the member \"%s\" of %s is not %s", wide(found.path), where, kind_text(found.kinds));
}

// `of_cycle` follows the member's path (or the limited parameter's name).
std::wstring file_problem_text(const misfit& found, const std::wstring& of_cycle = {})
{
    if (found.limited)
        return *limit_problem(*found.limited, of_cycle);
    // For a cycle named Bore this reads: its member "params[0].required" of the cycle 'Bore' is
    // not a boolean.
    return utility::format(L"its member \"%s\"%s is not %s", wide(found.path), of_cycle, kind_text(found.kinds));
}

}  // namespace definition_form_local

std::optional<std::wstring> definition_file_problem(const Json::Value& definition)
{
    using namespace definition_form_local;
    if (!definition.isObject())
        return std::wstring(L"it is not a JSON object");
    if (const auto found = first_misfit(definition, file_members, ""))
        return file_problem_text(*found);
    return std::nullopt;
}

std::wstring definition_member_refusal(const Json::Value& definition, const std::wstring& file)
{
    using namespace definition_form_local;
    // A definition that is no object gives no refusal here; definition_file_problem is the check
    // that reports it. Nor are "cycles" and "settings" looked at.
    if (const auto found = first_misfit(definition, definition_members, ""))
        return refusal(*found, file);
    return {};
}

std::wstring settings_member_refusal(const Json::Value& settings, bool given, const std::wstring& file)
{
    using namespace definition_form_local;
    // A definition without "settings" is accepted; with `given` true a stored null goes on and is
    // refused for not being an object.
    if (!given && settings.isNull())
        return {};
    if (const auto found = misfit_of(settings_form, settings, "settings", nullptr))
        return refusal(*found, file);
    return {};
}

std::wstring cycle_member_refusal(const Json::Value& cycle, const std::wstring& file)
{
    using namespace definition_form_local;
    // A cycle that is no object, null included, yields no refusal, since first_misfit then has no
    // members to look up.
    if (const auto found = first_misfit(cycle, cycle_entry, ""))
        return refusal(*found, file);
    return {};
}

std::optional<std::wstring> cycles_form_problem(const Json::Value& definition)
{
    using namespace definition_form_local;
    const Json::Value& cycles = member(definition, "cycles");
    // isArray is asked before size and the index, so "cycles" of another type ends the loop at
    // once; definition_file_problem reports that type.
    for (Json::ArrayIndex i = 0; cycles.isArray() && i < cycles.size(); ++i) {
        const Json::Value& cycle = cycles[i];
        const std::string at = "cycles[" + std::to_string(i) + "]";
        // A null cycle is passed over.
        if (cycle.isNull())
            continue;
        if (!cycle.isObject())
            return file_problem_text({at, object});
        // The cycle is named by its name, or by its place when that is no text.
        const bool named = member_is_text(cycle, "name");
        // The path of a named cycle starts at its own members, that of an unnamed one reads like
        // "cycles[2].params[0].required". A "name" that is no text is itself a misfit, but it
        // stands late in the table, so one from an earlier member is reported in its place.
        if (const auto misfit_found = first_misfit(cycle, cycle_entry, named ? "" : at))
            return file_problem_text(*misfit_found,
                                     named ? L" of the cycle '" + member_wide_text(cycle, "name") + L"'" : L"");
    }
    return std::nullopt;
}

std::optional<std::wstring> parameter_limit_problem(const Json::Value& entry)
{
    // Shares limit_problem with the check of a whole cycle, so both judge a limit alike; the empty
    // text leaves the cycle out of the message.
    return definition_form_local::limit_problem(entry, {});
}

}  // namespace probing::cnc_definition::custom_cycles
