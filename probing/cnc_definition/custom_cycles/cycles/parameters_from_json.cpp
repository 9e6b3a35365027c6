/*
 * Turns a cycle's JSON into its parameters and measurement results. build_parameters takes the
 * display flags, then the results, then the parameters, and checks the texts of each entry before
 * make_result or make_parameter builds an object from it. A missing text ends the build with false
 * and a log line, while an unknown value type costs only its own entry. At the end the work
 * offsets of the cycle's own definition are filled in, and the parameters that the strategy needs
 * are checked.
 */
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "app/application.h"
#include "app/message_box.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/custom_cycles/definition_form.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/picture_path.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "utility/text.h"

#include <windows.h>

#include <limits>
#include <optional>
#include <utility>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

// The kind of a value type ("float", "int", "string", "vector"); nothing for another one.
std::optional<int> value_kind_of(const std::string& value_type)
{
    // These numbers are also compared as plain literals in value_of_kind, limits_of and
    // make_parameter, so a change here has to be made there too. "dropdown" gives nothing, because
    // its kind comes from "valueFormatting".
    if (value_type == "float")
        return 2;
    if (value_type == "int")
        return 1;
    if (value_type == "string")
        return 6;
    if (value_type == "vector")
        return 5;
    return std::nullopt;
}

// A value of the kind: a real, an int, a text or the vector {"x", "y", "z"}.
utility::variant value_of_kind(const Json::Value& object, const char* key, int kind)
{
    switch (kind) {
    case 2: return member_real(object, key);
    case 1: return member_int(object, key);
    case 6: return member_wide_text(object, key);
    // Any kind other than 1, 2 and 6 is read as a vector, so pass only kinds that value_kind_of
    // has returned.
    default: {
        const Json::Value& v = member(object, key);
        utility::variant vector;
        vector = utility::vector_3d(member_real(v, "x"), member_real(v, "y"), member_real(v, "z"));
        return vector;
    }
    }
}

// All options of a list are read with the one kind given, so their values can be compared with the
// parameter's own value, as apply_linked_states does.
std::vector<cycle::parameter_option> options_of(const Json::Value& list, int kind)
{
    std::vector<cycle::parameter_option> options;
    for (const Json::Value* entry : elements(list)) {
        cycle::parameter_option option{value_of_kind(*entry, "value", kind), member_wide_text(*entry, "name"), {}};
        for (const Json::Value* linked : elements(member(*entry, "linked_value_options")))
            option.linked_value_options.push_back({member_wide_text(*linked, "id"), -1, member_bool(*linked, "optional"),
                                                   member_bool(*linked, "enabled"),
                                                   member_bool(*linked, "visible")});
        options.push_back(std::move(option));
    }
    return options;
}

std::wstring picture_of(const Json::Value& object, const char* key)
{
    // The folder comes from the application object; without one the picture path is empty.
    const ProbingApplication* app = probing_app();
    return app ? picture_path(app->custom_definition_folder(), member_wide_text(object, key)) : std::wstring();
}

// The first key of a "params" entry that must be a text and is not; nothing when all are.
std::optional<std::string> missing_parameter_text(const Json::Value& entry)
{
    // The order of the checks decides which key is reported when several are missing.
    for (const char* key : {"name_id", "comment", "img", "info", "formatting"})
        if (!member_is_text(entry, key))
            return std::string(key);
    // A default value must be a text only where the values themselves are texts. A dropdown
    // formatted as "string" therefore needs a text in "defaultValue" and in each option's "value",
    // while one formatted as "int" needs just the option names and the linked ids.
    const std::string value_type = member_text(entry, "valueType");
    const bool text_values = value_type == "string" ||
                             (value_type == "dropdown" && member_text(entry, "valueFormatting") == "string");
    if (text_values && !member_is_text(entry, "defaultValue"))
        return std::string("defaultValue");
    // Options are looked at only for dropdowns, as no other value type reads them.
    if (value_type != "dropdown")
        return std::nullopt;
    for (const Json::Value* option : elements(member(entry, "options"))) {
        if (!member_is_text(*option, "name"))
            return std::string("options.name");
        if (text_values && !member_is_text(*option, "value"))
            return std::string("options.value");
        for (const Json::Value* linked : elements(member(*option, "linked_value_options")))
            if (!member_is_text(*linked, "id"))
                return std::string("linked_value_options.id");
    }
    return std::nullopt;
}

std::optional<std::string> missing_result_text(const Json::Value& entry)
{
    for (const char* key : {"name_id", "name", "output"})
        if (!member_is_text(entry, key))
            return std::string(key);
    return std::nullopt;
}

// The parameter's limits; a missing limit, or a missing end of one, bounds nothing, and so
// does a limit that does not read (the cycle then writes no NC).
cycle::limits limits_of(const Json::Value& entry, int kind)
{
    // lowest() is needed here because min() of a double is the smallest positive number and would
    // shut out zero and everything negative.
    utility::variant lowest = kind == 1 ? utility::variant(std::numeric_limits<int>::lowest())
                                        : utility::variant(std::numeric_limits<double>::lowest());
    utility::variant highest = kind == 1 ? utility::variant(std::numeric_limits<int>::max())
                                         : utility::variant(std::numeric_limits<double>::max());
    // The entry is known to be an object before "limit" is looked up in it, since jsoncpp does not
    // allow that lookup on other value types such as a text.
    if (parameter_limit_problem(entry) || !entry.isObject() || !entry["limit"].isObject())
        return {lowest, highest};
    // Each end is read separately: an int with only "min": 0 is bounded by 0 and the largest int.
    const Json::Value& limit = entry["limit"];
    if (limit.isMember("min"))
        lowest = value_of_kind(limit, "min", kind);
    if (limit.isMember("max"))
        highest = value_of_kind(limit, "max", kind);
    return {lowest, highest};
}

}  // namespace

// Builds one parameter, or returns null when the value type, or a dropdown's value formatting, is
// unknown; the caller logs that and goes on. The entry's texts should have passed
// missing_parameter_text first. A state name that is not recognised falls back to the default
// state.
std::shared_ptr<cycle::parameter> custom_cycle::make_parameter(Json::Value entry)
{
    const int parameter_id = member_int(entry, "num_id");
    const std::wstring key = member_wide_text(entry, "name_id");
    const std::wstring label = member_wide_text(entry, "comment");
    const std::wstring image = picture_of(entry, "img");
    const std::wstring info = member_wide_text(entry, "info");
    const cycle::parameter_state state =
        cycle::parameter_state_by_name(member_wide_text(entry, "state")).value_or(cycle::state_default);
    const std::string value_type = member_text(entry, "valueType");
    std::shared_ptr<cycle::parameter> p;
    if (value_type == "float" || value_type == "int" || value_type == "string") {
        // The kind can be dereferenced unchecked, as value_kind_of knows all three names let
        // through by the condition above. A text gets a fixed range, and a "limit" in its entry is
        // not read.
        const int kind = *value_kind_of(value_type);
        const cycle::limits range = kind == 6 ? cycle::limits{0, 100} : limits_of(entry, kind);
        p = std::make_shared<cycle::parameter>(parameter_id, key, label, value_of_kind(entry, "defaultValue", kind),
                                               range, kind, state, image, info, false);
    } else if (value_type == "dropdown") {
        const std::optional<int> kind = value_kind_of(member_text(entry, "valueFormatting"));
        if (!kind)
            return nullptr;
        std::vector<cycle::parameter_option> options = options_of(member(entry, "options"), *kind);
        utility::variant default_value;
        // For vectors "defaultValue" is a zero-based index into the options and not a value: with
        // three options, 1 picks the second, while 3 or -1 gives a default-constructed vector. The
        // value is taken before the options are moved into the parameter below.
        if (*kind == 5) {
            const int index = member_int(entry, "defaultValue");
            if (index >= 0 && static_cast<std::size_t>(index) < options.size())
                default_value = options[index].value;
            else
                default_value = utility::vector_3d();
        } else {
            default_value = value_of_kind(entry, "defaultValue", *kind);
        }
        p = std::make_shared<cycle::parameter>(parameter_id, key, label, default_value, std::move(options), *kind,
                                               state, image, info, false);
    } else {
        return nullptr;
    }
    // A text is filled into its block as it stands.
    if (p->value_kind == 6)
        p->nc_word = nc_word_rule::bare_word;
    p->formatting = member_wide_text(entry, "formatting");
    // Set only when the entry has such a text, so a parameter without one keeps its initial state
    // and is not given an empty format.
    if (member_is_text(entry, "custom_value_formatting"))
        p->custom_value_formatting = member_wide_text(entry, "custom_value_formatting");
    p->required = member_bool(entry, "required");
    p->always_outputted = member_bool(entry, "always_outputted");
    p->only_when_formatted = member_bool(entry, "only_when_formatted");
    p->all_conditions_must_be_valid = member_bool(entry, "all_conditions_must_be_valid");
    p->set_conditions(member(entry, "conditions"));
    return p;
}

// The output text is stored unexpanded; its template is filled in only when the result line is
// written.
std::shared_ptr<measurement_result> custom_cycle::make_result(Json::Value entry)
{
    std::shared_ptr<measurement_result> result = make_measurement_result(
        member_int(entry, "num_id"), member_wide_text(entry, "name_id"), member_wide_text(entry, "name"), true);
    result->set_output(member_wide_text(entry, "output"));
    return result;
}

// Returns false when a text is missing or a required parameter is absent; whatever was added
// before that stays in the lists. Results and parameters are appended, so a second call on the
// same cycle would add them twice.
bool custom_cycle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    uses_plane = strategy_.first != measure_type::undefined;
    output_after_coordinates = true;
    tool_list_shown = member_bool(cycle_json, "use_toollist");
    offers_suppress_probe = member_bool(cycle_json, "show_probe_on_off");
    results_shown = member_bool(cycle_json, "show_meas_results_");
    // Returns false so that callers can return it directly. The logged index counts from zero: the
    // second entry appears as 1.
    const auto refuse = [&](const char* list, std::size_t index, const std::string& key) {
        utility::write_log(L"custom_cycle::build_parameters() - '" + id + L"': entry " + std::to_wstring(index) +
                           L" of \"" + utility::to_wstring(list, CP_UTF8) + L"\" has no text \"" +
                           utility::to_wstring(key, CP_UTF8) + L"\"\n");
        return false;
    };
    // The list holds pointers into cycle_json, so that document must not be changed while the loop
    // runs.
    const std::vector<const Json::Value*> results = elements(member(cycle_json, "meas_results"));
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (const std::optional<std::string> key = missing_result_text(*results[i]))
            return refuse("meas_results", i, *key);
        measurement_results.push_back(make_result(*results[i]));
    }
    validation_shown = member_bool(cycle_json, "use_validation");
    const std::vector<const Json::Value*> entries = elements(member(cycle_json, "params"));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (const std::optional<std::string> key = missing_parameter_text(*entries[i]))
            return refuse("params", i, *key);
        // An entry of unknown type is skipped and the rest is still loaded; if the strategy needed
        // it, the check at the end reports it as missing.
        if (std::shared_ptr<cycle::parameter> p = make_parameter(*entries[i]))
            parameters.push_back(std::move(p));
        else
            utility::write_log(L"custom_cycle::build_parameters() - '" + id + L"': entry " + std::to_wstring(i) +
                               L" of \"params\" has an unknown value type\n");
    }
    // The offsets of the definition replace the entry's own options only if the ids match and the
    // definition has any; otherwise the options from the JSON stay. The options are replaced
    // before the default is set, so the value belongs to the new list.
    const std::shared_ptr<cycle::parameter> work_offset = find_parameter(L"work_offset");
    if (work_offset && definition && definition->id == definition_id && !definition->work_offsets.empty()) {
        work_offset->options = definition->work_offsets;
        work_offset->set_value(definition->default_work_offset);
    }
    // A cycle refused for a member of the wrong type names that member, not what it lacks.
    std::wstring missing;
    // With a refusal already noted the check is not run at all, and the cycle still loads with
    // true. Otherwise a failed check fills in the missing key, which becomes part of the text that
    // is looked up for the message.
    if (!output_refusal.empty() || check_required_parameters(strategy_.first, missing))
        return true;
    show_error_message(translate(L"Cycle Builder"), translate(L"Missing Param:" + missing));
    return false;
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
