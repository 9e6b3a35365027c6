/*
 * Matches a result entry to the operation and cycle of the current document, and stores what later
 * tells whether the match still holds. Lookups go through the application's operation manager and
 * are filtered by kind; loading happens only when the operation object itself is wanted.
 * keep_binding copies parts of a fresh annotation into the entry, and binds_stored_annotation
 * compares such parts with a newer one.
 */
#include "report/result_binding.h"

#include "app/application.h"
#include "cam/host_planes.h"
#include "cam/operation_groups.h"
#include "operations/operation_manager.h"
#include "operations/probing_operation.h"
#include "probing/probe_cycle.h"
#include "utility/json.h"
#include "utility/text.h"

namespace probing::measurement_results {

namespace {

// Cycle probing, surface probing and calibration operations.
bool is_measuring_kind(int kind) { return kind == 2 || kind == 3 || kind == 4; }

OperationManager::binding listed_measuring_operation(int op_id)
{
    const ProbingApplication* app = probing_app();
    if (!app)
        return nullptr;
    OperationManager::binding binding = app->operation_manager.find(op_id);
    return binding && is_measuring_kind(binding->operation_kind) ? binding : nullptr;
}

}  // namespace

std::shared_ptr<probing::operation> measuring_operation(int op_id)
{
    // The lookup yields a listing that must still load. The cast gives null for a listed object of
    // another class, so callers test one pointer for every failure.
    const OperationManager::binding binding = listed_measuring_operation(op_id);
    if (!binding || !binding->Load())
        return nullptr;
    return std::dynamic_pointer_cast<probing::operation>(binding);
}

bool lists_measuring_operation(int op_id) { return listed_measuring_operation(op_id) != nullptr; }

measured_by bind_result(const Json::Value& entry)
{
    measured_by found;
    found.operation = measuring_operation(utility::json_int(entry, "op_id"));
    if (!found.operation)
        return found;
    const auto cycle = found.operation->cycle_at(utility::json_int(entry, "cut_id"));
    // The integer test comes first because a null converts to 0 and could equal a real strategy.
    // An entry read with strategy 15 whose cut now holds a cycle of strategy 11 gets the operation
    // and a null cycle.
    const Json::Value& strategy = utility::json_member(entry, "strategy");
    if (cycle && strategy.isInt() && strategy.asInt() == static_cast<int>(cycle->result_strategy()))
        found.cycle = cycle;
    return found;
}

annotation_context context_of(const probing::probe_cycle& cycle, int op_id, int cut, bool deviation_format)
{
    annotation_context context;
    context.strategy = static_cast<int>(cycle.result_strategy());
    context.icon = cycle.picture_id();
    context.plane = cycle.plane_id();
    context.op_number = cam::OperationPosition(op_id);
    context.cut_id = cut;
    context.name = utility::to_utf8(cycle.display_name());
    context.plane_frame = cam::GetPlaneCoordinateSystem(cycle.plane_id());
    context.top_frame = cam::GetPlaneCoordinateSystem(1);
    context.deviation_format = deviation_format;
    return context;
}

void keep_binding(Json::Value& entry, const probing::probe_cycle& cycle)
{
    const ProbingApplication* app = probing_app();
    if (!app || !entry.isObject())
        return;
    // The annotation runs on a copy because annotate_result may write "deviation" and "direction"
    // into the entry it is given, and the entry's own values must stay as read.
    Json::Value annotated = entry;
    Json::Value fresh(Json::objectValue);
    const annotation_context context = context_of(cycle, utility::json_int(entry, "op_id"),
                                                  utility::json_int(entry, "cut_id"),
                                                  app->settings.use_deviation_data_format);
    if (!annotate_result(annotated, fresh, cycle.geometry(), context))
        return;
    Json::Value& attributes = entry["attributes"];
    // The measured texts too: an entry that no longer binds still prints what was measured.
    for (const char* key : {"coordinate", "coordinate_extended", "nominal_value", "measured", "measured_extended"})
        attributes[key] = fresh[key];
    for (const char* key : {"type", "plane"})
        attributes["geo"][key] = fresh["geo"][key];
}

bool binds_stored_annotation(const Json::Value& stored, const Json::Value& fresh)
{
    const Json::Value& stored_geo = utility::json_member(stored, "geo");
    // parse_result_line stores an empty "geo", and keep_binding leaves it so for a strategy
    // without annotation; there is then nothing to compare.
    if (!stored_geo.isObject() || stored_geo.empty())
        return true;
    const Json::Value& fresh_geo = utility::json_member(fresh, "geo");
    for (const char* key : {"type", "plane"})
        if (stored_geo.isMember(key) && utility::json_member(fresh_geo, key) != stored_geo[key])
            return false;
    for (const char* key : {"coordinate", "coordinate_extended", "nominal_value"})
        if (stored.isMember(key) && utility::json_member(fresh, key) != stored[key])
            return false;
    return true;
}

bool is_shown_result(const Json::Value& entry)
{
    const Json::Value& shown = utility::json_member(utility::json_member(entry, "attributes"), "has_visual_display");
    // Only an explicit false hides the entry; a newly parsed one has no such flag and counts as
    // shown.
    return !shown.isBool() || shown.asBool();
}

operation_heading heading_of(int op_id, const std::vector<const Json::Value*>& entries)
{
    operation_heading heading;
    const Json::Value* named = nullptr;
    for (const Json::Value* entry : entries) {
        if (!entry)
            continue;
        if (!named)
            named = entry;
        // Until a shown entry with a name ends the search, the first non-null entry stands in. A
        // deleted "A", a shown unnamed one and a shown "B" give "B"; without the last, "A".
        if (is_shown_result(*entry) && !utility::json_text(utility::json_member(*entry, "attributes"), "name").empty()) {
            named = entry;
            break;
        }
    }
    if (named)
        heading.name = utility::json_text(utility::json_member(*named, "attributes"), "name");
    if (lists_measuring_operation(op_id))
        heading.number = cam::OperationPosition(op_id);
    return heading;
}

}  // namespace probing::measurement_results
