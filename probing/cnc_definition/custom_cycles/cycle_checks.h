// The checks the builder runs before it adds a cycle, parameter or result or changes its id,
// and the "pre" and "post" selections of a cycle's moves and manual entries. Ids are UTF-8
// texts compared byte for byte; a refusal is false, and the add checks write their message.
#pragma once

#include <string>

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles {

// False with "Cycle name must unique" when a cycle of the definition has the "id".
bool check_new_cycle_id(const std::string& id, const Json::Value& definition, std::wstring& message);
// False with "Parameter with given id has already been added to the cycle \n" when a
// parameter of the cycle has the "name_id".
bool check_new_param_name_id(const std::string& name_id, const Json::Value& cycle, std::wstring& message);
// False with "Measurenment result with given id has already been added\n" when a result of
// the cycle other than the one of `num_id` has the "name_id".
bool check_result_name_id(const std::string& name_id, int num_id, const Json::Value& cycle, std::wstring& message);
// False when a parameter other than those sharing the edited parameter's current "name_id"
// has the new one (a null parameter: other than those with an empty "name_id").
bool check_param_rename(const Json::Value& cycle, const Json::Value& param, const std::string& new_name_id);
// The same for a cycle's "id" among the definition's cycles.
bool check_cycle_rename(const Json::Value& definition, const Json::Value& cycle, const std::string& new_id);

// The first mark of `id` that a template reads inside a placeholder ("." "[" "]" "{" "}" "#"
// "$" "&" "\\"): "[{" id "}]" would not name it; 0 when the id holds none.
char placeholder_mark(const std::string& id);
// "The id \"ID\" holds \"MARK\", which a placeholder does not read as part of a name.\n" for
// an id holding such a mark; empty for any other.
std::wstring placeholder_id_problem(const std::string& id);
// The same for the first parameter, result or geometry selection of the cycle whose id holds
// one, "the parameter id ...", "the result id ..." or "the geometry id ..." without the line
// end; empty when none does.
std::wstring cycle_id_mark_refusal(const Json::Value& cycle);

// Copies of the entries whose "type" is "pre" (phase 0), "post" (1) or, for any other phase,
// empty or missing, in list order.
Json::Value cycle_moves_of_type(int phase, const Json::Value& cycle);
Json::Value manual_entries_of_type(int phase, const Json::Value& cycle);

}  // namespace probing::cnc_definition::custom_cycles
