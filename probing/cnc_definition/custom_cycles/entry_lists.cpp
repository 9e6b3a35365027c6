/*
 * Gives each numbered list of a definition its own set of named functions, all forwarding to the
 * shared list operations of numbered_list.h. The macros expand once per list, with the JSON member
 * that holds the list and its floor number. The upsert, move, reorder and remove functions take
 * the holder by value and return the resulting one, so a caller has to keep the result. Lists
 * nested in a parameter's options get only a next-number function, written out at the end.
 */
#include "probing/cnc_definition/custom_cycles/entry_lists.h"

#include "probing/cnc_definition/custom_cycles/numbered_list.h"

#include <json/value.h>

#include <utility>

namespace probing::cnc_definition::custom_cycles {

// Next number, upsert, move, reorder and find of the list `key` under the names of `name`.
#define LIST_FUNCTIONS_BUT_REMOVE(name, plural, list)                                                  \
    int next_##name##_num_id(const Json::Value& holder) { return next_num_id(list, holder); }        \
    Json::Value upsert_##name(Json::Value entry, Json::Value holder)                                  \
    {                                                                                                 \
        return upsert_entry(list, std::move(entry), std::move(holder));                              \
    }                                                                                                 \
    Json::Value move_##name(int num_id, Json::Value holder, bool up)                                  \
    {                                                                                                 \
        return move_entry(list, num_id, std::move(holder), up);                                      \
    }                                                                                                 \
    Json::Value reorder_##plural(const std::vector<int>& num_ids, Json::Value holder)                 \
    {                                                                                                 \
        return reorder_entries(list, num_ids, std::move(holder));                                    \
    }                                                                                                 \
    Json::Value find_##name(const Json::Value& holder, int num_id) { return find_entry(list, holder, num_id); }

// The parentheses around numbered_list{key, floor} are needed: braces do not shield a comma from
// the preprocessor, which would otherwise split it into two macro arguments.
#define LIST_FUNCTIONS(name, plural, key, floor)                                                      \
    LIST_FUNCTIONS_BUT_REMOVE(name, plural, (numbered_list{key, floor}))                             \
    Json::Value remove_##name(int num_id, Json::Value holder)                                         \
    {                                                                                                 \
        return remove_entries(numbered_list{key, floor}, num_id, std::move(holder));                 \
    }

// Moves within the "type", reorder keeping the unlisted entries, remove with the holder first.
#define TYPED_LIST_FUNCTIONS(name, plural, key, floor)                                                \
    LIST_FUNCTIONS_BUT_REMOVE(name, plural, (numbered_list{key, floor, true, true}))                 \
    Json::Value remove_##name(Json::Value holder, int num_id)                                         \
    {                                                                                                 \
        return remove_entries(numbered_list{key, floor}, num_id, std::move(holder));                 \
    }

// This line yields next_param_num_id, upsert_param, move_param, reorder_params, find_param and
// remove_param on the member "params". The quoted key is the name used in the JSON and may differ
// from the function name, as "toolpath" does for toolpath_group; changing it would lose sight of
// lists already stored. The TYPED lines take the holder first in their remove function, the others
// the number.
LIST_FUNCTIONS(param, params, "params", 1)
LIST_FUNCTIONS(meas_result, meas_results, "meas_results", 0)
TYPED_LIST_FUNCTIONS(cycle_move, cycle_moves, "cycleMoves", 1)
TYPED_LIST_FUNCTIONS(manual_entry, manual_entries, "manualEntries", 1)
LIST_FUNCTIONS(action, actions, "actions", 0)
LIST_FUNCTIONS(toolpath_group, toolpath_groups, "toolpath", 0)
LIST_FUNCTIONS(geometry_selection, geometry_selections, "geometry_selection", 0)
LIST_FUNCTIONS(geo_to_param_link, geo_to_param_links, "geometry_link_geo_to_param", 0)
LIST_FUNCTIONS(param_to_geo_link, param_to_geo_links, "geometry_link_param_to_geo", 0)
LIST_FUNCTIONS(on_selection_rule, on_selection_rules, "on_selection", 0)
LIST_FUNCTIONS(array_value, array_values, "values", 0)
LIST_FUNCTIONS(toolpath_move, toolpath_moves, "moves", 0)
LIST_FUNCTIONS(condition, conditions, "conditions", 1)

#undef TYPED_LIST_FUNCTIONS
#undef LIST_FUNCTIONS
#undef LIST_FUNCTIONS_BUT_REMOVE

Json::Value upsert_condition_in(Json::Value holder, Json::Value entry)
{
    // Forwards to the function generated for "conditions", with the holder as first argument
    // instead of second. Both arguments have the same type, so swapping them would still compile.
    return upsert_condition(std::move(entry), std::move(holder));
}

int next_option_num_id(const Json::Value& param)
{
    // The key and floor are repeated in next_linked_value_option_num_id and have to stay the same
    // in both.
    return next_num_id(numbered_list{"options", 1}, param);
}

int next_linked_value_option_num_id(const Json::Value& param, int option_num_id)
{
    // Two steps down: the option is found in the parameter, then its own "linked_value_options"
    // are counted. With option_num_id 3, only the list inside option 3 sets the number, so the
    // same number may occur under another option.
    const Json::Value option = find_entry(numbered_list{"options", 1}, param, option_num_id);
    return next_num_id(numbered_list{"linked_value_options", 1}, option);
}

}  // namespace probing::cnc_definition::custom_cycles
