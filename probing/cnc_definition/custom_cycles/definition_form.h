// The form of a custom definition file, member by member: the JSON types each known member
// may hold. An absent member keeps its default; a member the form does not know is left
// alone; null is a type like any other and only admitted where it means something.
#pragma once

#include <optional>
#include <string>

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles {

// Why the definition cannot be read at all: it is no object, or a member the store and the
// builder cannot do without ("id", "name", "type", "cycles", "settings") has the wrong type:
// "it is not a JSON object" or "its member \"NAME\" is not KIND".
std::optional<std::wstring> definition_file_problem(const Json::Value& definition);

// The refusal of a definition's cycles for its first member outside "cycles" and "settings"
// of the wrong type: "the member \"PATH\" of its definition FILE is not KIND"; empty when there
// is none. A "variable" range with its minimum above its maximum refuses nothing here: it
// leaves no variable to draw.
std::wstring definition_member_refusal(const Json::Value& definition, const std::wstring& file);
// The same for "settings" itself and its members; `given` tells a "settings" given as null
// from an absent one.
std::wstring settings_member_refusal(const Json::Value& settings, bool given, const std::wstring& file);
// The same for a cycle entry's members, paths counted from the cycle
// ("params[2].always_outputted"); a parameter's limit that does not read or has its minimum
// above its maximum is named as the parameter's reader names it.
std::wstring cycle_member_refusal(const Json::Value& cycle, const std::wstring& file);

// The first member of the definition's cycles of a type their form does not admit, as the
// builder names it in the box of a file it does not open: "its member \"PATH\" of the cycle
// 'NAME' is not KIND" (the path from "cycles" for a cycle whose name is no text; a
// parameter's limit as its reader names it); nothing when every cycle has its form. The
// builder's own rows read the members outside the cycles.
std::optional<std::wstring> cycles_form_problem(const Json::Value& definition);

// Why the "limit" of a "params" entry does not read for a "float" or "int" value: it is no
// object of "min" and "max", an end is no number (no integer for "int") or the minimum lies
// above the maximum; nothing when it reads or is absent, or for another value type.
std::optional<std::wstring> parameter_limit_problem(const Json::Value& entry);

}  // namespace probing::cnc_definition::custom_cycles
