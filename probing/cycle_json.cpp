#include "probing/cycle_json.h"

#include "app/application.h"
#include "probing/cnc_definition/base.h"
#include "probing/cycle/tolerance_bands.h"
#include "probing/geometry/factory.h"
#include "probing/json_text.h"
#include "probing/mill_turn_values.h"
#include "probing/post/decimal_text.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"
#include "probing/registry.h"
#include "probing/nc_word.h"
#include "probing/stored_real_bound.h"
#include "probing/unidentified_cycle.h"
#include "probing/validation_json.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "utility/json.h"
#include "utility/number_format.h"
#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace probing {

namespace {

const char* app_type_name(int app_type)
{
    switch (app_type) {
    case 1: return "surface_probing";
    case 2: return "calibration_probing";
    case 3: return "tool_setter_probing";
    default: return "cycle_probing";
    }
}

int app_type_from_name(const std::string& name)
{
    if (name == "surface_probing")
        return 1;
    if (name == "calibration_probing")
        return 2;
    if (name == "tool_setter_probing")
        return 3;
    return 0;
}

// The blocks in their document order.
struct block_binding {
    const char* key;
    cycle::validation_block probe_cycle::*block;
    bool probe_cycle::*expanded;
    void (probe_cycle::*hook)(bool);
    bool (*write)(Json::Value&, const cycle::validation_block&);
    bool (*read)(const Json::Value&, cycle::validation_block&, std::wstring*);
};
const block_binding blocks[] = {
    {"validation", &probe_cycle::validation, &probe_cycle::validation_expanded, &probe_cycle::on_validation_expanded,
     write_validation_json, read_validation_json},
    {"validation_detection", &probe_cycle::detection_validation, &probe_cycle::detection_expanded,
     &probe_cycle::on_detection_validation_expanded, write_detection_validation_json, read_detection_validation_json},
    {"validation_tool_breakage", &probe_cycle::tool_breakage_validation, &probe_cycle::tool_breakage_expanded,
     &probe_cycle::on_tool_breakage_validation_expanded, write_tool_breakage_validation_json,
     read_tool_breakage_validation_json},
    {"goto_option", &probe_cycle::goto_option, &probe_cycle::goto_option_expanded,
     &probe_cycle::on_goto_option_expanded, write_goto_option_json, read_goto_option_json},
};

void write_value(Json::Value& entry, const utility::variant& value)
{
    if (value.is_double()) {
        entry["value"] = value.to_double();
    } else if (value.is_int()) {
        entry["value"] = value.to_int();
    } else if (value.is_string()) {
        entry["value"] = utility::to_utf8(value.to_wstring());
    } else if (value.is_vector()) {
        const utility::vector_3d v = value.to_vector();
        Json::Value& out = entry["value"];
        out["x"] = v.x();
        out["y"] = v.y();
        out["z"] = v.z();
    }
}

bool is_json_integer(const Json::Value& v) { return v.type() == Json::intValue || v.type() == Json::uintValue; }
bool is_json_real(const Json::Value& v) { return v.type() == Json::realValue; }

// A non-empty run of digits with at most one point.
bool scans_as_number(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) &&
           std::count(text.begin(), text.end(), '.') <= 1;
}

// What a stored "value" gives a parameter whose current value is `current`: the value, nothing
// to take (null, or a parameter of no stored kind), or the reason it is refused.
struct converted_value {
    std::optional<utility::variant> value;
    const wchar_t* refusal = nullptr;  // "is not a number", "is outside its limit", ...
};

constexpr const wchar_t* outside_limit = L"is outside its limit";
constexpr const wchar_t* not_a_number = L"is not a number";
constexpr const wchar_t* not_whole = L"is not a whole number";

// An integer parameter takes a whole number: a real or a number text with a fraction is
// refused, never cut to its whole part.
converted_value int_value(const Json::Value& json)
{
    if (is_json_integer(json))
        return json.isInt() ? converted_value{utility::variant(json.asInt())} : converted_value{{}, outside_limit};
    const bool number_text = json.isString() && scans_as_number(json.asString()) && json.asString().front() != '.';
    if (!is_json_real(json) && !number_text)
        return {{}, not_a_number};
    double real = is_json_real(json) ? json.asDouble() : 0.0;
    if (number_text && !read_whole_decimal(json.asString(), real))
        return {{}, outside_limit};
    if (real != std::trunc(real))
        return {{}, not_whole};
    if (!(real > -2147483649.0 && real < 2147483648.0))
        return {{}, outside_limit};
    return {utility::variant(static_cast<int>(real))};
}

converted_value convert_value(const utility::variant& current, const Json::Value& json)
{
    if (json.isNull() || current.is_null() || current.is_unsigned())
        return {};
    if (current.is_int())
        return int_value(json);
    if (current.is_double()) {
        if (is_json_integer(json) || is_json_real(json))
            return {utility::variant(json.asDouble())};
        if (json.isString() && scans_as_number(json.asString()) && json.asString() != ".")
            return {utility::variant(std::stod(json.asString()))};
        return {{}, not_a_number};
    }
    if (current.is_string()) {
        if (is_json_integer(json))
            return {utility::variant(utility::to_wstring(json.asString(), CP_UTF8))};
        // A number stored for a text is its own shortest text ("3", "12.5"), as typed.
        if (is_json_real(json))
            return {utility::variant(utility::shortest_number(json.asDouble()))};
        if (json.isString())
            return {utility::variant(utility::to_wstring(json.asString(), CP_UTF8))};
        return {{}, L"is not a text"};
    }
    if (json.isObject() && is_json_real(json["x"]) && is_json_real(json["y"]) && is_json_real(json["z"])) {
        utility::variant vector;
        vector = utility::vector_3d(json["x"].asDouble(), json["y"].asDouble(), json["z"].asDouble());
        return {vector};
    }
    return {{}, L"is not an object of the reals \"x\", \"y\" and \"z\""};
}

void read_flag(const Json::Value& object, const char* key, bool& flag)
{
    if (object.isObject() && object.isMember(key) && object[key].isBool())
        flag = object[key].asBool();
}

// Sets the flag from object["expanded"] and runs the hook when it changed.
template <class Hook>
void read_expanded(const Json::Value& object, bool& flag, Hook hook)
{
    const bool before = flag;
    read_flag(object, "expanded", flag);
    if (flag != before)
        hook(flag);
}

std::wstring text_of(const Json::Value& object, const char* key)
{
    return object.isObject() && object[key].isString() ? utility::to_wstring(object[key].asString(), CP_UTF8)
                                                        : std::wstring();
}

// A stored parameter's real value beyond the bound of stored reals is read where the limits of
// its parameter take it (a user definition's real of a wider limit, or of none).
bool takes_stored_real(const probe_cycle& cycle, const std::string& key, const Json::Value& value)
{
    if (!value.isDouble() || !std::isfinite(value.asDouble()))
        return false;
    const auto parameter = cycle.find_parameter(utility::to_wstring(key, CP_UTF8));
    return parameter && parameter->value_kind == 2 && parameter->is_allowed(utility::variant(value.asDouble()));
}

// The reals of a stored cycle: those of its parameters' values beyond the bound as
// `value_taken(key, value)` says, every other bounded as stored reals are.
template <typename Taken>
bool holds_sane_reals_beside(const Json::Value& stored, const Taken& value_taken)
{
    if (!stored.isObject())
        return holds_only_sane_reals(stored);
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const Json::Value& member = *it;
        if (it.name() != "parameters" || !member.isObject()) {
            if (!holds_only_sane_reals(member))
                return false;
            continue;
        }
        for (auto entry = member.begin(); entry != member.end(); ++entry) {
            if (!entry->isObject()) {
                if (!holds_only_sane_reals(*entry))
                    return false;
                continue;
            }
            for (auto flag = entry->begin(); flag != entry->end(); ++flag)
                if (!holds_only_sane_reals(*flag) &&
                    !(flag.name() == "value" && value_taken(entry.name(), *flag)))
                    return false;
        }
    }
    return true;
}

// A member of the document that load_cycles_json reads as a cycle.
bool is_cycle_member(const std::string& name, const Json::Value& member)
{
    return !name.empty() && name != mill_turn_values().member_name &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }) && member.isObject() &&
           member.isMember("id");
}

// Real parameters read from a number text or an integer are bounded as stored reals are, unless
// their limits take more.
bool holds_only_sane_reals(const probe_cycle& cycle)
{
    for (const auto& parameter : cycle.parameters) {
        const utility::variant& value = parameter->value;
        if (value.is_double() && !is_sane_stored_real(value.to_double()) &&
            !(std::isfinite(value.to_double()) && parameter->value_kind == 2 && parameter->is_allowed(value)))
            return false;
        if (value.is_vector()) {
            const utility::vector_3d v = value.to_vector();
            if (!is_sane_stored_real(v.x()) || !is_sane_stored_real(v.y()) || !is_sane_stored_real(v.z()))
                return false;
        }
    }
    return true;
}

// Where a reader's refusals go: the cycle's output refusal for stored operation data, the list
// the defaults' reader reports for the cycle defaults. `source` names the data in the reasons.
struct refusals {
    const wchar_t* source;  // "stored", "default"
    std::vector<stored_refusal>* list = nullptr;

    void add(probe_cycle& cycle, const std::wstring& key, const char* member, std::wstring reason) const
    {
        if (list) {
            list->push_back({key, member, std::move(reason)});
            return;
        }
        if (cycle.output_refusal.empty())
            cycle.output_refusal = reason;
        cycle.stored_refusals.push_back({key, member, std::move(reason)});
    }
};

// A flag of a parameter entry; a member present with another kind than a boolean is refused.
void read_parameter_flag(const Json::Value& entry, const char* key, bool& flag, const cycle::parameter& parameter,
                         probe_cycle& cycle, const refusals& to)
{
    const Json::Value& value = utility::json_member(entry, key);
    if (value.isBool())
        flag = value.asBool();
    else if (!value.isNull())
        to.add(cycle, parameter.key, key,
               utility::format(L"the %s flag \"%s\" of the parameter '%s' holds %s, not a boolean", to.source,
                               utility::to_wstring(key, CP_UTF8), parameter.key, held_json_text(value)));
}

// Members the stored operation data gives drop the user's defaults that were refused for them.
void drop_refused_defaults(probe_cycle& cycle, const std::wstring& key, const Json::Value& entry)
{
    std::erase_if(cycle.refused_defaults, [&](const stored_refusal& refused) {
        if (refused.member == "variable" || refused.member == "variables")
            return false;
        if (!refused.key.empty() && refused.key != key)
            return false;
        return refused.member.empty() ? !entry.isNull() : !utility::json_member(entry, refused.member.c_str()).isNull();
    });
}

// An entry of converted old data under a key the cycle has no parameter for gives it a value the
// cycle would not take: its "value" is not null and it is not switched off.
bool holds_old_value(const Json::Value& entry)
{
    if (!entry.isObject() || utility::json_member(entry, "value").isNull())
        return false;
    const Json::Value& enabled = utility::json_member(entry, "enabled");
    return !enabled.isBool() || enabled.asBool();
}

// An old value under a key the cycle has no parameter for, named where the converted data says
// it came from (legacy/legacy_conversion.h).
std::wstring old_value_text(const Json::Value& converted_from, const std::string& key, const Json::Value& entry)
{
    const Json::Value& position = utility::json_member(utility::json_member(converted_from, "positions"), key.c_str());
    return utility::format(L"the old data file %s holds the value %s at position %s of '%s', for the parameter '%s' "
                           L"this cycle does not have",
                           text_of(converted_from, "file"), held_json_text(utility::json_member(entry, "value")),
                           held_json_text(position), text_of(converted_from, "cycle"),
                           utility::to_wstring(key, CP_UTF8));
}

// A word parameter's stored value, with the values it had before it.
struct read_word {
    cycle::parameter_ptr parameter;
    const Json::Value* stored;
    utility::variant value;
    utility::variant previous_value;
};

// A key the converted old data lists among those whose old entry stored no switch.
bool lists_key(const Json::Value& unswitched, const std::string& key)
{
    return unswitched.isArray() &&
           std::any_of(unswitched.begin(), unswitched.end(), [&](const Json::Value& k) { return k == key; });
}

// A new cycle of the same class, controller, extension and kind, as built: its parameters in
// the built-in state, without the user's saved defaults; null when it does not build.
std::shared_ptr<probe_cycle> built_in_twin(const probe_cycle& cycle)
{
    std::shared_ptr<probe_cycle> twin = cycle.create_instance();
    if (!twin || !twin->initialise(cycle.cnc_definition(), cycle.extension(), cycle.app_type))
        return nullptr;
    return twin;
}

// `unswitched`: the keys of converted old data whose old entry stored no switch.
void read_parameters(const Json::Value& parameters, probe_cycle& cycle, const refusals& to,
                     const Json::Value& unswitched)
{
    std::vector<read_word> words;
    // What an old value without a switch asks for is read against the cycle as built, never
    // against the user's saved defaults for new cycles.
    const std::shared_ptr<probe_cycle> built_in =
        unswitched.isArray() && !unswitched.empty() ? built_in_twin(cycle) : nullptr;
    if (!parameters.isObject() && !parameters.isNull())
        to.add(cycle, {}, "",
               utility::format(L"the %s member \"parameters\" holds %s, not an object", to.source, held_json_text(parameters)));
    if (parameters.isObject())
        for (auto it = parameters.begin(); it != parameters.end(); ++it) {
            const std::string name = it.name();
            const Json::Value& entry = *it;
            const auto parameter = cycle.find_parameter(utility::to_wstring(name, CP_UTF8));
            if (!parameter) {
                // An old value the current cycle has no parameter for was named when its old data
                // was converted (old_values_not_taken).
                utility::write_log(
                    utility::format(L"Unknown cycle parameter %s\n", utility::to_wstring(name, CP_UTF8)));
                continue;
            }
            if (!to.list)
                drop_refused_defaults(cycle, parameter->key, entry);
            if (!entry.isObject()) {
                if (!entry.isNull())
                    to.add(cycle, parameter->key, "",
                           utility::format(L"the %s entry of the parameter '%s' holds %s, not an object", to.source,
                                           parameter->key, held_json_text(entry)));
                continue;
            }
            const Json::Value& stored = utility::json_member(entry, "value");
            // A parameter switched off until the user switches it on, as the cycle is built.
            const auto own = built_in ? built_in->find_parameter(parameter->key) : nullptr;
            const cycle::parameter& built = own ? *own : *parameter;
            const bool off_by_default = built.optional && !built.enabled;
            const utility::variant default_value = built.value;
            const converted_value value = convert_value(parameter->value, stored);
            // A stored value is never silently replaced by the default.
            if (value.refusal)
                to.add(cycle, parameter->key, "value",
                       utility::format(L"the %s value %s of the parameter '%s' %s", to.source, held_json_text(stored),
                                       parameter->key, value.refusal));
            if (value.value) {
                if (!parameter->is_allowed(*value.value))
                    to.add(cycle, parameter->key, "value",
                           utility::format(L"the %s value %s of the parameter '%s' %s", to.source,
                                           utility::shortest_text(*value.value), parameter->key,
                                           parameter->options.empty() ? outside_limit : L"is none of its options"));
                if (parameter->nc_word != nc_word_rule::none)
                    words.push_back({parameter, &stored, parameter->value, parameter->previous_value});
                parameter->set_value(*value.value);
            }
            read_parameter_flag(entry, "saved_as_default", parameter->saved_as_default, *parameter, cycle, to);
            if (parameter->optional)
                read_parameter_flag(entry, "enabled", parameter->enabled, *parameter, cycle, to);
            read_parameter_flag(entry, "auto", parameter->automatic, *parameter, cycle, to);
            // An old form without a switch wrote every value: one that asks for nothing (0 or the
            // built-in default) keeps off what the cycle as built has off.
            if (off_by_default && lists_key(unswitched, name) &&
                ((stored.isNumeric() && stored.asDouble() == 0) || parameter->value == default_value))
                parameter->enabled = false;
        }
    // A word is read once every switch is: it refuses only where the cycle writes it, switched on
    // or off. Stored data keeps it; a default one is not taken.
    for (const read_word& word : words)
        if (const std::wstring why = written_word_refusal(cycle, *word.parameter); !why.empty()) {
            to.add(cycle, word.parameter->key, "value",
                   utility::format(L"the %s value %s of the parameter '%s' %s", to.source,
                                   held_json_text(*word.stored), word.parameter->key, why));
            if (to.list) {
                word.parameter->value = word.value;
                word.parameter->previous_value = word.previous_value;
            }
        }
    // A stored tolerance band upside down would fail every part.
    if (const auto band = cycle::reversed_band(cycle); band && cycle.output_refusal.empty())
        cycle.output_refusal = L"its tolerance band is reversed: " + cycle::reversed_band_text(*band);
    cycle.on_parameters_updated();
}

void read_tool_list(const Json::Value& tool_list, probe_cycle& cycle)
{
    read_expanded(tool_list, cycle.tool_list_expanded, [&](bool flag) { cycle.on_tool_list_expanded(flag); });
    const Hvn::Tool::TlID before = cycle.tool_list_tool.id;
    if (tool_list.isObject() && tool_list["tool"].isString())
        cycle.tool_list_tool =
            probing_cam_tool(Hvn::Tool::TlID(utility::to_wstring(tool_list["tool"].asString(), CP_UTF8)));
    if (tool_list.isObject() && tool_list["tool_params"].isObject()) {
        probing_cam_tool tool;
        tool.from_json(tool_list["tool_params"]);
        cycle.tool_list_tool = tool;
    }
    // The hook runs once, for the tool the list ends with: a "tool" that "tool_params" replaces
    // by the tool the cycle had would otherwise write that tool into a parameter on this load
    // only, and the next load would read the value back in the stored form.
    if (cycle.tool_list_tool.id != before)
        cycle.on_tool_list_tool_selected(0);
}

// A result's stored variable is a text that is a variable of the cycle's control (or empty:
// the pool gives one, unless the control's prefix makes none). Stored data keeps any other and
// refuses the cycle's output; a default one is not taken. Either replaces a refused default
// variable of its result.
void read_meas_result(const Json::Value& meas_result, probe_cycle& cycle, const refusals& to)
{
    read_expanded(meas_result, cycle.results_expanded, [&](bool flag) { cycle.on_meas_result_list_expanded(flag); });
    const Json::Value& variables = meas_result.isObject() ? meas_result["variables"] : Json::Value::nullSingleton();
    if (!variables.isObject()) {
        if (!variables.isNull())
            to.add(cycle, {}, "variables",
                   utility::format(L"the %s member \"variables\" holds %s, not an object", to.source,
                                   held_json_text(variables)));
        return;
    }
    const auto control = cycle.cnc_definition();
    for (const std::string& key : variables.getMemberNames()) {
        const auto result = cycle.find_measurement_result(utility::to_wstring(key, CP_UTF8));
        const Json::Value& stored = variables[key];
        if (!result || stored.isNull())
            continue;
        if (!to.list)
            std::erase_if(cycle.refused_defaults, [&](const stored_refusal& refused) {
                return refused.member == "variable" && refused.key == result->key;
            });
        const std::wstring variable = stored.isString() ? utility::to_wstring(stored.asString(), CP_UTF8) : L"";
        if (!stored.isString()) {
            to.add(cycle, result->key, "variable",
                   utility::format(L"the %s variable %s of the result '%s' is not a text", to.source,
                                   held_json_text(stored), result->key));
            continue;
        }
        // The pool makes the variable of an empty one from the control's prefix.
        std::wstring refusal;
        if (control && !variable.empty() && !is_control_variable(*control, variable))
            refusal = utility::format(L"the %s variable %s of the result '%s' is not a variable of its control (%s)",
                                      to.source, held_json_text(stored), result->key, variable_form(*control));
        else if (control && variable.empty() && !variable_prefix_refusal(*control).empty())
            refusal = utility::format(L"the result '%s' takes its variable from its control, and %s", result->key,
                                      variable_prefix_refusal(*control));
        const bool taken = refusal.empty();
        if (!taken)
            to.add(cycle, result->key, "variable", std::move(refusal));
        if (taken || !to.list) {
            result->enabled = true;
            result->value = variable;
        }
    }
}

// A reference of another form than {"id": text} is refused, never dropped: the cycle would
// post without the output it names.
void read_custom_log_ids(const Json::Value& object, probe_cycle& cycle, const refusals& to)
{
    const Json::Value& single = object["custom_log_id"];
    if (single.isString())
        cycle.custom_log_ids.push_back(utility::to_wstring(single.asString(), CP_UTF8));
    else if (!single.isNull())
        to.add(cycle, {}, "custom_log_id",
               utility::format(L"the %s member \"custom_log_id\" holds %s, not a text", to.source, held_json_text(single)));
    const Json::Value& list = object["custom_log_ids"];
    if (!list.isArray() && !list.isObject() && !list.isNull())
        to.add(cycle, {}, "custom_log_ids",
               utility::format(L"the %s member \"custom_log_ids\" holds %s, not a list", to.source, held_json_text(list)));
    if (list.isArray() || list.isObject())
        for (const Json::Value& element : list) {
            if (element.isObject() && element["id"].isString())
                cycle.custom_log_ids.push_back(utility::to_wstring(element["id"].asString(), CP_UTF8));
            else
                to.add(cycle, {}, "custom_log_ids",
                       utility::format(L"the %s custom output reference %s is not an object with a text \"id\"",
                                       to.source, held_json_text(element)));
        }
}

void read_geometry(const Json::Value& geometry, probe_cycle& cycle)
{
    if (!geometry.isObject() || geometry.empty())
        return;
    geometry_ptr made;
    for (const std::string& name : geometry.getMemberNames()) {
        made = geometry::make_geometry_of_kind(geometry::geometry_kind_from_name(utility::to_wstring(name, CP_UTF8)));
        if (made)
            made->from_json(geometry[name]);
    }
    if (made)
        cycle.set_geometry(made);
}

// write_cycle_json's members but the geometries ("geometry" and "meas_top_geometry").
void write_cycle_members(Json::Value& object, const probe_cycle& cycle)
{
    const ProbingAppSettings* settings = probing_app() ? &probing_app()->settings : nullptr;
    if (const auto definition = cycle.cnc_definition())
        object["cnc_definition"] = utility::to_utf8(definition->id);
    if (const auto extension = cycle.extension())
        object["extension"] = utility::to_utf8(extension->id());
    object["subcontrol"] = settings ? utility::to_utf8(settings->post.control_sub_name) : std::string();
    object["control_version"] = settings ? utility::to_utf8(settings->post.control_version) : std::string();
    object["id"] = utility::to_utf8(cycle.id);
    object["category"] = utility::to_utf8(cycle.category.key);
    object["strategy"] = utility::to_utf8(cycle.strategy().second);
    object["app_type"] = app_type_name(cycle.app_type);
    object["plane_id"] = cycle.plane_id_;
    object["wcs_id"] = cycle.wcs_id;
    object["millturn_worktype"] = cycle.millturn_worktype;
    for (const std::wstring& log_id : cycle.custom_log_ids) {
        Json::Value element;
        element["id"] = utility::to_utf8(log_id);
        object["custom_log_ids"].append(element);
    }
    Json::Value& tool_list = object["tool_list"];
    tool_list["expanded"] = cycle.tool_list_expanded;
    tool_list["tool"] = utility::to_utf8(cycle.tool_list_tool.id.ToString());
    cycle.tool_list_tool.to_json(tool_list["tool_params"]);
    Json::Value& meas_result = object["meas_result"];
    meas_result["expanded"] = cycle.results_expanded;
    for (const auto& result : cycle.measurement_results)
        if (result->enabled && result->has_text_value())
            meas_result["variables"][utility::to_utf8(result->key)] = utility::to_utf8(result->value.to_wstring());
    object["custom_log_list"]["expanded"] = cycle.custom_log_list_expanded;
    for (const block_binding& b : blocks) {
        object[b.key]["expanded"] = cycle.*b.expanded;
        b.write(object, cycle.*b.block);
    }
    object["additional"]["expanded"] = cycle.additional_expanded;
    Json::Value& parameters = object["parameters"];
    for (const auto& parameter : cycle.parameters) {
        Json::Value entry(Json::objectValue);
        write_value(entry, parameter->value);
        entry["enabled"] = parameter->enabled;
        entry["auto"] = parameter->automatic;
        parameters[utility::to_utf8(parameter->key)] = entry;
    }
}

std::string geometry_member_name(const geometry::base& geometry)
{
    return utility::to_utf8(geometry::geometry_kind_name(geometry.kind));
}

// The cycle object of the cycle's own values, as it stands in memory.
void own_cycle_json(Json::Value& object, const probe_cycle& cycle)
{
    write_cycle_members(object, cycle);
    if (const auto geometry = cycle.geometry())
        geometry->to_json(object["geometry"][geometry_member_name(*geometry)]);
    if (cycle.meas_top_geometry)
        cycle.meas_top_geometry->to_json(object["meas_top_geometry"]);
}

// The cycle object as write_cycle_json makes it: its geometries written by themselves in
// their places among the other members, which come from the value.
void write_cycle_text(json_text_writer& out, const probe_cycle& cycle)
{
    if (const auto* kept = dynamic_cast<const unidentified_cycle*>(&cycle)) {
        out.tree(kept->stored());
        return;
    }
    if (keeps_stored_object(cycle)) {
        out.tree(*cycle.refused_stored);
        return;
    }
    Json::Value object;
    write_cycle_members(object, cycle);
    const geometry_ptr geometry = cycle.geometry();
    const std::shared_ptr<geometry::base>& top = cycle.meas_top_geometry;
    bool geometry_due = geometry != nullptr;
    bool top_due = top != nullptr;
    // The geometries whose names come before `next`; all that are left when it is empty.
    const auto write_geometries_before = [&](std::string_view next) {
        if (geometry_due && (next.empty() || std::string_view("geometry") < next)) {
            out.key("geometry");
            out.begin_object();
            out.key(geometry_member_name(*geometry));
            geometry->write_json(out);
            out.end_object();
            geometry_due = false;
        }
        if (top_due && (next.empty() || std::string_view("meas_top_geometry") < next)) {
            out.key("meas_top_geometry");
            top->write_json(out);
            top_due = false;
        }
    };
    out.begin_object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const char* name_end = nullptr;
        const char* name = it.memberName(&name_end);
        const std::string_view key(name, static_cast<std::size_t>(name_end - name));
        write_geometries_before(key);
        out.key(key);
        out.tree(*it);
    }
    write_geometries_before({});
    out.end_object();
}

// The document of the cycles, each under its cut number, with the members of `more` (an
// object or null) written over them; null when there is neither.
void write_document(json_text_writer& out, const cycle_map& cycles, const Json::Value& more)
{
    struct member {
        std::string name;
        const probe_cycle* cycle;
        const Json::Value* value;
    };
    std::vector<member> members;
    for (const auto& [cut_number, cycle] : cycles)
        if (cycle)
            members.push_back({std::to_string(cut_number), cycle.get(), nullptr});
    for (auto it = more.begin(); it != more.end(); ++it) {
        std::string name = it.name();
        const auto same = std::find_if(members.begin(), members.end(), [&](const member& m) { return m.name == name; });
        if (same != members.end())
            *same = {std::move(name), nullptr, &*it};
        else
            members.push_back({std::move(name), nullptr, &*it});
    }
    if (members.empty()) {
        out.null();
        return;
    }
    // Bytewise by name, as jsoncpp keeps an object's members.
    std::sort(members.begin(), members.end(), [](const member& a, const member& b) { return a.name < b.name; });
    out.begin_object();
    for (const member& m : members) {
        out.key(m.name);
        if (m.cycle)
            write_cycle_text(out, *m.cycle);
        else
            out.tree(*m.value);
    }
    out.end_object();
}

}  // namespace

void write_cycle_json(Json::Value& object, const probe_cycle& cycle)
{
    if (const auto* kept = dynamic_cast<const unidentified_cycle*>(&cycle)) {
        object = kept->stored();
        return;
    }
    if (keeps_stored_object(cycle)) {
        object = *cycle.refused_stored;
        return;
    }
    own_cycle_json(object, cycle);
}

bool keeps_stored_object(const probe_cycle& cycle)
{
    if (cycle.stored_refusals.empty() || !cycle.refused_stored || !cycle.loaded_form)
        return false;
    Json::Value own;
    own_cycle_json(own, cycle);
    return own == *cycle.loaded_form;
}

void mark_loaded_form(probe_cycle& cycle)
{
    if (cycle.stored_refusals.empty() || !cycle.refused_stored)
        return;
    auto own = std::make_shared<Json::Value>();
    own_cycle_json(*own, cycle);
    cycle.loaded_form = std::move(own);
}

Json::Value cycles_json(const cycle_map& cycles)
{
    Json::Value root;
    for (const auto& [cut_number, cycle] : cycles)
        if (cycle)
            write_cycle_json(root[std::to_string(cut_number)], *cycle);
    return root;
}

bool write_cycles_json(const cycle_map& cycles, std::vector<char>& buffer)
{
    buffer = compact_json_text(cycles_json(cycles));
    return true;
}

bool write_operation_text(const cycle_map& cycles, const mill_turn_values& values, std::vector<char>& text)
{
    Json::Value more(Json::objectValue);
    values.write_json(more);
    std::vector<char> written;
    json_text_writer out(written);
    write_document(out, cycles, more);
    if (!out.reads_back())
        return false;
    written.push_back('\n');
    text = std::move(written);
    return true;
}

bool parse_cycles_document(const std::vector<char>& buffer, Json::Value& root)
{
    if (buffer.empty())
        return false;
    bool sane_reals = true;
    if (!parse_json_text(buffer, root, sane_reals)) {
        utility::write_log(L"load_cycles_json - Cycle data is not valid JSON!\n");
        return false;
    }
    // A real beyond the bound may be a parameter's value that its limits take: such a value is
    // read once its cycle's parameters are known (load_cycles_json).
    bool sane_beside = root.isObject();
    const auto later = [](const std::string&, const Json::Value&) { return true; };
    if (!sane_reals && sane_beside)
        for (const std::string& name : root.getMemberNames())
            if (!(is_cycle_member(name, root[name]) ? holds_sane_reals_beside(root[name], later)
                                                    : holds_only_sane_reals(root[name])))
                sane_beside = false;
    if (!sane_reals && !sane_beside) {
        utility::write_log(L"load_cycles_json - Cycle data holds a real value that is not finite or above 1e9!\n");
        return false;
    }
    return true;
}

bool load_cycles_json(const std::vector<char>& buffer, cycle_map& cycles)
{
    Json::Value root;
    return parse_cycles_document(buffer, root) && load_cycles_json(root, cycles);
}

namespace {

// The stand-in of a stored cycle whose id the control does not know, of the control and kind
// the stored cycle names; named as the converted old data names it when it is converted.
std::shared_ptr<probe_cycle> unidentified(const Json::Value& member, const cnc_definition_ptr& controller,
                                          const std::wstring& extension, const std::wstring& id, int kind)
{
    const std::wstring reason = missing_cycle_reason(controller, extension, id);
    const Json::Value& converted_from = utility::json_member(member, "converted_from");
    auto stored = std::make_shared<const Json::Value>(member);
    const auto cycle =
        !converted_from.isObject()
            ? std::make_shared<unidentified_cycle>(std::move(stored), id, reason)
            : std::make_shared<unidentified_cycle>(
                  std::move(stored), text_of(converted_from, "cycle"),
                  utility::format(L"the old data file %s holds it, and %s", text_of(converted_from, "file"), reason));
    cycle->initialise(controller, nullptr, kind);
    return cycle;
}

}  // namespace

bool load_cycles_json(const Json::Value& root, cycle_map& cycles)
{
    const auto controller = probing_app() ? probing_app()->controller : nullptr;
    // The mill-turn values' member is never a cycle: a save writes those values over it.
    const std::string mill_turn_member = mill_turn_values().member_name;
    if (root.isObject())
        for (auto it = root.begin(); it != root.end(); ++it) {
            const std::string name = it.name();
            if (name.empty() || name == mill_turn_member ||
                !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            int cut_number = 0;
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), cut_number);
            if (error != std::errc{} || end != name.data() + name.size())
                continue;
            const Json::Value& member = *it;
            if (!member.isObject() || !member.isMember("id"))
                continue;
            const std::wstring extension = text_of(member, "extension");
            const std::wstring id = text_of(member, "id");
            const int kind = app_type_from_name(member["app_type"].isString() ? member["app_type"].asString() : "cycle_probing");
            std::shared_ptr<probe_cycle> cycle;
            create_cycle(controller, cycle, extension, id, kind);
            if (!cycle) {
                if (!holds_only_sane_reals(member)) {
                    utility::write_log(L"load_cycles_json - A real parameter value is not finite or above 1e9!\n");
                    cycles.clear();
                    return false;
                }
                cycles[cut_number] = unidentified(member, controller, extension, id, kind);
                continue;
            }
            read_cycle_json(member, cycle.get());
            const auto taken = [&](const std::string& key, const Json::Value& value) {
                return takes_stored_real(*cycle, key, value);
            };
            if (!holds_sane_reals_beside(member, taken) || !holds_only_sane_reals(*cycle)) {
                utility::write_log(L"load_cycles_json - A real parameter value is not finite or above 1e9!\n");
                cycles.clear();
                return false;
            }
            cycles[cut_number] = cycle;
        }
    return !cycles.empty();
}

std::vector<std::wstring> old_values_not_taken(const Json::Value& root)
{
    std::vector<std::wstring> named;
    const auto controller = probing_app() ? probing_app()->controller : nullptr;
    if (!controller || !root.isObject())
        return named;
    // The cycles in the order of their cut numbers.
    std::vector<std::pair<int, std::string>> cuts;
    for (const std::string& name : root.getMemberNames()) {
        int cut = 0;
        if (const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), cut);
            error == std::errc{} && end == name.data() + name.size())
            cuts.emplace_back(cut, name);
    }
    std::sort(cuts.begin(), cuts.end());
    for (const auto& [cut, name] : cuts) {
        const Json::Value& member = root[name];
        const Json::Value& converted_from = utility::json_member(member, "converted_from");
        const Json::Value& parameters = utility::json_member(member, "parameters");
        if (!converted_from.isObject())
            continue;
        const int kind = app_type_from_name(member["app_type"].isString() ? member["app_type"].asString() : "cycle_probing");
        std::shared_ptr<probe_cycle> cycle;
        // A cycle the control does not make is refused by name when it is loaded.
        if (!create_cycle(controller, cycle, text_of(member, "extension"), text_of(member, "id"), kind))
            continue;
        if (parameters.isObject())
            for (const std::string& key : parameters.getMemberNames())
                if (!cycle->find_parameter(utility::to_wstring(key, CP_UTF8)) && holds_old_value(parameters[key]))
                    named.push_back(old_value_text(converted_from, key, parameters[key]));
        // An old action the cycle offers no validation for: it would never run.
        if (!cycle->validation_shown)
            for (const char* entry : {"Scrap", "ReMachining", "WithinTolerance"}) {
                const std::wstring action =
                    text_of(utility::json_member(utility::json_member(member, "validation"), entry), "action");
                if (action_from_name(action) > cycle::continue_action)
                    named.push_back(utility::format(L"the old data file %s holds the action \"%s\" for \"%s\" of "
                                                    L"'%s', which this cycle has no validation for",
                                                    text_of(converted_from, "file"), action,
                                                    utility::to_wstring(entry, CP_UTF8),
                                                    text_of(converted_from, "cycle")));
            }
    }
    return named;
}

namespace {

void read_cycle_object(const Json::Value& object, probe_cycle& cycle, const refusals& to)
{
    const Json::Value& converted_from = utility::json_member(object, "converted_from");
    if (const Json::Value& refusal = utility::json_member(converted_from, "refusal"); refusal.isString())
        to.add(cycle, {}, "", utility::to_wstring(refusal.asString(), CP_UTF8));
    if (object.isMember("parameters"))
        read_parameters(object["parameters"], cycle, to, utility::json_member(converted_from, "unswitched"));
    if (object.isMember("tool_list"))
        read_tool_list(object["tool_list"], cycle);
    if (object.isMember("meas_result"))
        read_meas_result(object["meas_result"], cycle, to);
    if (object.isMember("custom_log_list"))
        read_expanded(object["custom_log_list"], cycle.custom_log_list_expanded,
                      [&](bool flag) { cycle.on_custom_log_list_expanded(flag); });
    for (auto [key, field] : {std::pair{"plane_id", &cycle.plane_id_}, std::pair{"wcs_id", &cycle.wcs_id},
                              std::pair{"millturn_worktype", &cycle.millturn_worktype}})
        if (object[key].isInt())
            *field = object[key].asInt();
    read_custom_log_ids(object, cycle, to);
    for (const block_binding& b : blocks)
        if (object.isMember(b.key)) {
            read_expanded(object[b.key], cycle.*b.expanded, [&](bool flag) { (cycle.*b.hook)(flag); });
            if (std::wstring refusal; !b.read(object, cycle.*b.block, &refusal))
                to.add(cycle, {}, "", std::move(refusal));
        }
    if (object.isMember("additional"))
        read_expanded(object["additional"], cycle.additional_expanded,
                      [&](bool flag) { cycle.additional_input_expanded(flag); });
    if (object.isMember("geometry"))
        read_geometry(object["geometry"], cycle);
    if (object["meas_top_geometry"].isObject()) {
        auto top = geometry::make_geometry_of_kind(geometry::point_geometry);
        top->from_json(object["meas_top_geometry"]);
        cycle.set_meas_top_geometry(top);
    }
}

}  // namespace

void read_cycle_json(const Json::Value& object, probe_cycle* cycle)
{
    if (!cycle || !object.isObject())
        return;
    read_cycle_object(object, *cycle, {L"stored"});
    if (!cycle->stored_refusals.empty()) {
        cycle->refused_stored = std::make_shared<const Json::Value>(object);
        mark_loaded_form(*cycle);
    }
    // A refused default that the stored data does not replace would be posted in its place.
    if (cycle->output_refusal.empty() && !cycle->refused_defaults.empty())
        cycle->output_refusal = cycle->refused_defaults.front().reason;
    // So would a word the stored data leaves as its definition gives it.
    if (cycle->output_refusal.empty())
        cycle->output_refusal = held_word_refusal(*cycle);
}

void read_cycle_defaults_json(const Json::Value& object, probe_cycle* cycle, std::vector<stored_refusal>& refused)
{
    if (!cycle)
        return;
    if (!object.isObject()) {
        refused.push_back({{}, "", utility::format(L"the default entry of the cycle '%s' holds %s, not an object",
                                                    cycle->id, held_json_text(object))});
        return;
    }
    read_cycle_object(object, *cycle, {L"default", &refused});
}

}  // namespace probing
