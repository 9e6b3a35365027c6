#include "report/result_annotation_builder.h"

#include "report/result_annotations.h"
#include "report/result_binding.h"
#include "report/result_sets.h"

#include "app/application.h"
#include "app/translator.h"
#include "cam/host_planes.h"
#include "cam/operation_groups.h"
#include "cam/third_party_string.h"
#include "operations/cam_operation.h"
#include "operations/probing_operation.h"
#include "probing/geometry/base.h"
#include "utility/debug_log.h"
#include "utility/guid.h"
#include "utility/json.h"
#include "utility/text.h"

#include <optional>

namespace probing::measurement_results {

namespace {

utility::vector_3d to_world(const utility::coordinate_system& frame, const utility::vector_3d& p)
{
    return frame.transposed().to_local(p) + frame.origin();
}

// An entry whose operation or cycle the document no longer holds keeps its values and says so
// in place of an operation's number and a cycle's name: it is no result of whatever operation
// or cycle now stands at its old place, and it is drawn nowhere.
Json::Value entry_not_in_document(const Json::Value& entry, const wchar_t* name)
{
    Json::Value result = entry;
    const Json::Value& stored = utility::json_member(entry, "attributes");
    Json::Value attributes = stored.isObject() ? stored : Json::Value(Json::objectValue);
    attributes["op_number"] = 0;
    attributes["op_number_string"] = utility::to_utf8(missing_value_text);
    attributes["name"] = utility::to_utf8(translate(name));
    attributes["has_visual_display"] = false;
    result["attributes"] = attributes;
    return result;
}

}  // namespace

Json::Value annotate_entry(const Json::Value& entry, bool deviation_format, annotation_maps& maps,
                           const popup_request& popup, int* non_finite)
{
    if (!probing_app() || !entry.isObject()) return entry;
    const result_key key{utility::json_int(entry, "op_id"), utility::json_int(entry, "cut_id")};
    const measured_by measured = bind_result(entry);
    if (!measured.operation) return entry_not_in_document(entry, L"Operation deleted");
    // The geometry is moved in this loaded object only: the next refresh of the list replaces it.
    measured.operation->reload = true;
    if (!measured.cycle) return entry_not_in_document(entry, L"Cycle deleted");
    const auto& op = measured.operation;
    op->set_current_cut(key.second);
    probing::clear_temporary_graphics();
    // The toolpath of this result's cycle alone: its pop-up points at where that cycle starts.
    toolpath path;
    op->build_current_toolpath(path);
    const auto& cycle = measured.cycle;
    const utility::coordinate_system plane = cam::GetPlaneCoordinateSystem(cycle->plane_id());
    const utility::vector_3d start = to_world(plane, path.first_display_point());

    Json::Value result = entry;
    utility::vector_3d target;
    std::optional<std::set<int>> ids;
    if (const auto geometry = cycle->geometry()) {
        geometry::entity_ref_set refs;
        geometry->collect_entity_refs(refs);
        ids.emplace();
        for (const auto& ref : refs) ids->insert(ref.first);
        const annotation_context context = context_of(*cycle, key.first, key.second, deviation_format);
        const Json::Value& stored = utility::json_member(entry, "attributes");
        Json::Value attributes = stored;
        if (annotate_result(result, attributes, geometry, context, non_finite)) {
            // Another cycle given the cut since: its nominal is not the one the result was shown at.
            if (!binds_stored_annotation(stored, attributes)) return entry_not_in_document(entry, L"Cycle deleted");
            result["attributes"] = attributes;
            target = start;
        } else {
            result = entry;
        }
    }
    maps.toolpaths[key] = path;
    if (ids) maps.feature_entities[key] = *ids;
    if (popup) popup(key, target, entry);
    return result;
}

bool parse_stored_set(const std::wstring& stored, Json::Value& set)
{
    // A text with characters before its first "{" or after its last "}" is read from between them.
    const std::wstring text = utility::is_braced(stored) ? stored : utility::braced_part(stored);
    Json::Value parsed;
    if (text.empty() || !utility::parse_json(utility::to_utf8(text), parsed) || !parsed.isObject()) return false;
    set = std::move(parsed);
    return true;
}

bool annotate_result_sets(const ProbingApplication& app, annotation_maps& maps, const popup_request& popup)
{
    if (app.result_set_keys.empty()) return false;
    const bool deviation_format = app.settings.use_deviation_data_format;
    for (const auto& [key, text] : app.result_sets) {
        Json::Value set;
        if (!parse_stored_set(text, set)) continue;
        const Json::Value& stored = utility::json_member(set, "data");
        // A "data" of another type is no list of results: the set stays as stored.
        if (!stored.isNull() && !stored.isArray()) continue;
        Json::Value data(Json::arrayValue);
        int non_finite = 0;
        if (stored.isArray())
            for (const Json::Value& entry : stored)
                data.append(annotate_entry(entry, deviation_format, maps, popup, &non_finite));
        set["data"] = std::move(data);
        if (non_finite > 0)
            utility::write_log(L"Result set " + key + L": " + std::to_wstring(non_finite) +
                               L" number(s) out of range written as null");
        store_result_set(key, set);
    }
    return true;
}

}  // namespace probing::measurement_results
