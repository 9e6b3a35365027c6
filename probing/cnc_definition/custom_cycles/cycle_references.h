// What the cycle editor offers to take over from the definition's other cycles, and the
// parameters a toolpath group taken over from another cycle refers to. Names are compared as
// exact UTF-8 texts; a missing name reads as the empty text. Results are copies, arrays also
// when empty.
#pragma once

#include <set>
#include <string>

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles {

// The entries (objects) of the definition's cycles, in order, each name once in its first
// form, none whose name the edited cycle's list already holds. Parameters are named by
// "name_id" and a required one is never offered; the others by "name".
Json::Value existing_params(const Json::Value& definition, const Json::Value& cycle);
Json::Value existing_meas_results(const Json::Value& definition, const Json::Value& cycle);
Json::Value existing_cycle_moves(const Json::Value& definition, const Json::Value& cycle);
Json::Value existing_manual_entries(const Json::Value& definition, const Json::Value& cycle);
Json::Value existing_toolpath_groups(const Json::Value& definition, const Json::Value& cycle);

// The cycles other than the edited one (by "num_id") whose list holds an entry.
Json::Value cycles_with_meas_results(const Json::Value& definition, const Json::Value& cycle);
Json::Value cycles_with_cycle_moves(const Json::Value& definition, const Json::Value& cycle);
Json::Value cycles_with_manual_entries(const Json::Value& definition, const Json::Value& cycle);
Json::Value cycles_with_toolpath(const Json::Value& definition, const Json::Value& cycle);

// The first cycle with a toolpath group of the group's "name"; null when none has one.
Json::Value find_cycle_with_toolpath_group(const Json::Value& definition, const Json::Value& group);
// The names the group's loop condition, conditions and move coordinates refer to, and its
// "constant" whole.
std::set<std::string> toolpath_group_references(const Json::Value& group);
// Adds every text between a "{" and the next "}" to `names`; braces do not nest and a "{"
// without a later "}" ends the scan.
void collect_braced_names(std::set<std::string>& names, const std::string& text);
// For each name, in the set's order, that the receiving cycle has no parameter of: a copy of
// the source cycle's first parameter of that "name_id", when it has one.
Json::Value missing_referenced_params(const Json::Value& source_cycle, const Json::Value& receiving_cycle,
                                      const std::set<std::string>& names);

}  // namespace probing::cnc_definition::custom_cycles
