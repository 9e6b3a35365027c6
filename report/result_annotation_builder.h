// The walk of the annotation builder over the stored result sets: every entry whose probing
// operation and cycle (of the strategy it was read with) exist gets its toolpath, its
// feature's entity ids, its annotation and a pop-up; every other is named deleted; every
// readable set is written back. The pop-ups are the caller's.
#pragma once

#include "probing/output/toolpath.h"
#include "utility/vector_3d.h"

#include <json/value.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ProbingApplication;

namespace probing::measurement_results {

// (op_id, cut_id), ordered by op_id, then cut_id.
using result_key = std::pair<int, int>;

// The toolpath of each result's cycle, that cycle's sections only.
using toolpath_map = std::map<result_key, toolpath>;
using entity_map = std::map<result_key, std::set<int>>;

// The maps the builder fills: an existing value of a key it meets is replaced.
struct annotation_maps {
    toolpath_map& toolpaths;
    entity_map& feature_entities;
};

// Called for every entry whose operation and cycle were found, in walk order: the key, the
// pop-up's target (the first display point of the cycle's toolpath in world coordinates for an
// annotated entry, else the origin) and the entry as stored.
using popup_request = std::function<void(const result_key& key, const utility::vector_3d& target, const Json::Value& entry)>;

// One entry: the annotated copy, or the entry as it stands when it gets no annotation.
Json::Value annotate_entry(const Json::Value& entry, bool deviation_format, annotation_maps& maps,
                           const popup_request& popup, int* non_finite = nullptr);

// A set's stored text as a JSON object; false for text that is empty or no object.
bool parse_stored_set(const std::wstring& text, Json::Value& set);

// Walks the sets of the application's snapshot (list and texts as the report panel took them
// when it opened), in list order, and stores every set that reads as an object under its GUID
// text with its entries annotated. False, doing nothing, for an empty list.
bool annotate_result_sets(const ProbingApplication& app, annotation_maps& maps, const popup_request& popup);

}  // namespace probing::measurement_results
