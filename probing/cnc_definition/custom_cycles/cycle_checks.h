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

// Copies of the entries whose "type" is "pre" (phase 0), "post" (1) or, for any other phase,
// empty or missing, in list order.
Json::Value cycle_moves_of_type(int phase, const Json::Value& cycle);
Json::Value manual_entries_of_type(int phase, const Json::Value& cycle);

}  // namespace probing::cnc_definition::custom_cycles
