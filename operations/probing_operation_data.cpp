// The operation data: cycles and mill-turn values read from and written to the stored text.
#include "operations/probing_operation.h"

#include "app/application.h"
#include "app/preferences.h"
#include "app/translator.h"
#include "cam/entity_ref.h"
#include "cam/host_planes.h"
#include "cam/plane_resolution.h"
#include "operations/output/cycle_output.h"
#include "operations/post_readings.h"
#include "operations/test_copy.h"
#include "probing/cycle/tolerance_bands.h"
#include "probing/cycle_json.h"
#include "probing/geometry/base.h"
#include "probing/nc_word.h"
#include "probing/result_without_variable.h"
#include "utility/debug_log.h"
#include "utility/format.h"

#include <torvane/planes.h>

#include <json/value.h>

#include <cmath>
#include <deque>
#include <memory>
#include <utility>

namespace probing {

namespace {

// The stored texts parsed last with their documents, newest first. A regeneration loads the
// same unchanged text several times in a row (the command's refresh, the binding a companion
// call reloads); within a post, the post's readings serve the later loads whole
// (operations/post_readings.h). The text is compared byte for byte, so a changed text is
// always parsed again. Only texts that parse are kept.
class parsed_text_cache {
public:
    std::shared_ptr<const Json::Value> parsed(const std::vector<char>& text)
    {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first != text)
                continue;
            auto found = std::move(*it);
            entries_.erase(it);
            entries_.push_front(std::move(found));
            return entries_.front().second;
        }
        auto document = std::make_shared<Json::Value>();
        if (!parse_cycles_document(text, *document))
            return nullptr;
        if (entries_.size() == capacity)
            entries_.pop_back();
        entries_.emplace_front(text, document);
        return document;
    }

private:
    static constexpr std::size_t capacity = 4;
    std::deque<std::pair<std::vector<char>, std::shared_ptr<const Json::Value>>> entries_;
};

std::shared_ptr<const Json::Value> parsed_operation_text(const std::vector<char>& text)
{
    static parsed_text_cache cache;
    return cache.parsed(text);
}

}  // namespace

bool operation::read_cycles_and_values(const std::vector<char>& data)
{
    cycles.clear();
    // A copy of the post's reading is not traced: each line of the log costs a write of its file.
    if (!copy_post_reading(data, cycles, mill_turn)) {
        const std::shared_ptr<const Json::Value> document = parsed_operation_text(data);
        if (!document || !load_cycles_json(*document, cycles))
            return false;
        mill_turn.read_json(*document);
        utility::write_log(L"Operation::ReadOperationData() - the stored text read\n");
        keep_post_reading(data, cycles, mill_turn);
    }
    current_cut = cycles.begin()->first;
    next_cut = cycles.rbegin()->first;
    advance_next_cut();
    fresh = false;
    return true;
}

namespace {

bool plane_listed(int plane_id) { return Hvn::Globals::Planes::GetPlanes().GetPlanePtrByID(plane_id) != nullptr; }

bool plane_missing(int plane_id, bool fitted) { return (fitted || plane_id > 0) && !plane_listed(plane_id); }

std::wstring missing_tool_plane_refusal(const probe_cycle& cycle, bool fitted)
{
    return plane_missing(cycle.plane_id(), fitted)
               ? utility::format(L"its tool plane %d is not in the document", cycle.plane_id())
               : L"";
}

std::wstring missing_wcs_refusal(const probe_cycle& cycle, bool fitted)
{
    return cycle.wcs_id != 0 && plane_missing(cycle.wcs_id, fitted)
               ? utility::format(L"its work coordinate system %d is not in the document", cycle.wcs_id)
               : L"";
}

// A cycle is never posted in a plane put in place of one the document does not hold: one
// that names a plane (an id above 0) the document lacks, or measures a feature without a tool
// plane, writes no NC and says which is missing. (A cycle without a feature and without a tool
// plane builds no toolpath.) A work coordinate system 0 is none chosen.
std::wstring missing_plane_refusal(const probe_cycle& cycle, bool fitted)
{
    const std::wstring tool_plane = missing_tool_plane_refusal(cycle, fitted);
    return tool_plane.empty() ? missing_wcs_refusal(cycle, fitted) : tool_plane;
}

}  // namespace

void operation::prepare_cycles(bool run_loaded_hook)
{
    for (const auto& [cut, cycle] : cycles) {
        stamp(*cycle, cut);
        cycle->set_operation_tool(tool);
    }
    hold_result_variables();
    for (const auto& [cut, cycle] : cycles) {
        const geometry_ptr geometry = cycle->geometry();
        const bool fitted = geometry && geometry->is_valid();
        if ((cycle->uses_plane || fitted) && cycle->output_refusal.empty())
            cycle->output_refusal = missing_plane_refusal(*cycle, fitted);
        if (!fitted)
            continue;
        refit_loaded_cycle(*cycle);
        if (run_loaded_hook)
            cycle->on_cycle_data_loaded();
    }
    // What the load made of a cycle whose stored data were refused in part is its form as read.
    for (const auto& [cut, cycle] : cycles)
        mark_loaded_form(*cycle);
}

void operation::hold_result_variables()
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    {
        const VariableRegistry::load_scope loading(app->variables);
        for (const auto& [cut, cycle] : cycles) {
            app->variables.remove_cycle(id, cut);
            // A cycle that writes no NC declares no variables either.
            if (cycle->output_refusal.empty())
                hold_cycle_results(app->variables, *cycle);
        }
    }
    if (!app->variables.loading())
        refuse_cycles_without_variables();
}

std::vector<std::wstring> operation::variable_refusals() const
{
    std::vector<std::wstring> refusals;
    for (const auto& [cut, cycle] : cycles)
        if (const std::wstring why = result_without_variable(*cycle); !why.empty())
            refusals.push_back(utility::format(translate_format(L"The cycle '%s' (cut %d) writes no NC: %s."),
                                               cycle->display_name(), cut, why));
    return refusals;
}

namespace {
std::wstring row_mend(const probe_cycle& cycle, const cycle::parameter& row);
}  // namespace

std::vector<std::wstring> operation::stored_value_refusals() const
{
    std::vector<std::wstring> refusals;
    for (const auto& [cut, cycle] : cycles) {
        if (cycle->stored_refusals.empty() || keeps_stored_object(*cycle))
            continue;
        const stored_refusal& first = cycle->stored_refusals.front();
        const auto parameter = first.key.empty() ? nullptr : cycle->find_parameter(first.key);
        refusals.push_back(
            parameter && parameter->visible
                ? utility::format(translate_format(L"The cycle '%s' (cut %d) cannot store its changes: %s; %s."),
                                  cycle->display_name(), cut, first.reason, row_mend(*cycle, *parameter))
                : utility::format(translate_format(L"The cycle '%s' (cut %d) cannot store its changes: %s."),
                                  cycle->display_name(), cut, first.reason));
    }
    return refusals;
}

namespace {

// The row as the panel offers it: a list's value is chosen, a row switched off is switched on,
// a row of the closed additional inputs is shown first.
std::wstring row_mend(const probe_cycle& cycle, const cycle::parameter& row)
{
    const std::wstring label = translate(row.label);
    std::wstring mend =
        row.optional && !row.enabled
            ? utility::format(row.options.empty() ? translate_format(L"switch \"%s\" on and type it anew")
                                                  : translate_format(L"switch \"%s\" on and choose it anew"),
                              label)
            : utility::format(row.options.empty() ? translate_format(L"type \"%s\" anew")
                                                  : translate_format(L"choose \"%s\" anew"),
                              label);
    if (row.additional_input && !cycle.additional_expanded)
        mend = utility::format(translate_format(L"open \"%s\", then %s"), translate(L"Additional Inputs"), mend);
    return mend;
}

// A shown number row whose value may have taken a written number past what the post writes.
bool suspect_row(const cycle::parameter& row)
{
    return row.visible && row.options.empty() && row.value.is_double() && std::fabs(row.value.to_double()) >= 1.0;
}

// The first shown number row of `cycle` that, halved alone, lets the dry output write the cycle
// at `cut` of `cycles` whole; none when no row does.
std::shared_ptr<cycle::parameter> row_lifting(const cycle_map& cycles, int cut, probe_cycle& cycle)
{
    for (const auto& row : cycle.parameters) {
        if (!suspect_row(*row))
            continue;
        const utility::variant held = row->value;
        row->value = held.to_double() / 2.0;
        const dry_output halved = dry_outputs(cycles)[cut];
        row->value = held;
        if (halved.written && !halved.number_refused())
            return row;
    }
    return nullptr;
}

// The shown number row farthest from 0, the one most likely typed at its limit.
std::shared_ptr<cycle::parameter> farthest_row(const probe_cycle& cycle)
{
    std::shared_ptr<cycle::parameter> farthest;
    for (const auto& row : cycle.parameters)
        if (suspect_row(*row) && (!farthest || std::fabs(row->value.to_double()) > std::fabs(farthest->value.to_double())))
            farthest = row;
    return farthest;
}

// How to mend the number the dry output `output` of the cycle at `cut` refused: by a row of the
// cycle's own, else of the cycle it is measured from, else by the cycle's own farthest from 0.
std::wstring number_mend(const cycle_map& cycles, int cut, const dry_output& output)
{
    probe_cycle& cycle = *cycles.at(cut);
    if (const auto row = row_lifting(cycles, cut, cycle))
        return row_mend(cycle, *row);
    if (const auto from = cycles.find(output.measured_from); from != cycles.end())
        if (const auto row = row_lifting(cycles, cut, *from->second))
            return utility::format(translate_format(L"%s in the cycle '%s' (cut %d) it is measured from"),
                                   row_mend(*from->second, *row), from->second->display_name(), from->first);
    const auto farthest = farthest_row(cycle);
    return farthest ? row_mend(cycle, *farthest) : L"";
}

}  // namespace

std::wstring operation::load_refusal(int cut, const probe_cycle& cycle) const
{
    const auto line = [&](const std::wstring& why, const std::wstring& mend) {
        return utility::format(translate_format(L"The cycle '%s' (cut %d) writes no NC: %s; %s."), cycle.display_name(),
                               cut, why, mend);
    };
    const auto type_anew = [&cycle](const cycle::parameter& row) { return row_mend(cycle, row); };
    // A user's default that was not taken would be stored as the value the cycle holds in its
    // place, a member the document did not hold.
    if (!cycle.refused_defaults.empty()) {
        const stored_refusal& first = cycle.refused_defaults.front();
        const auto parameter = first.key.empty() ? nullptr : cycle.find_parameter(first.key);
        return parameter && parameter->visible
                   ? line(first.reason, type_anew(*parameter))
                   : utility::format(translate_format(L"The cycle '%s' (cut %d) writes no NC: %s."),
                                     cycle.display_name(), cut, first.reason);
    }
    const geometry_ptr geometry = cycle.geometry();
    const bool fitted = geometry && geometry->is_valid();
    // A cycle without a tool plane at all is named by the toolpath's check.
    if ((cycle.uses_plane || fitted) && cycle.plane_id() > 0) {
        if (const std::wstring why = missing_tool_plane_refusal(cycle, fitted); !why.empty())
            return line(why, translate(L"pick its feature or its tool plane"));
        if (const std::wstring why = missing_wcs_refusal(cycle, fitted); !why.empty())
            return line(why, translate(L"pick its WCS"));
    }
    if (const auto band = cycle::reversed_band(cycle)) {
        const auto shown = [](const cycle::parameter& row) { return L"\"" + translate(row.label) + L"\""; };
        return line(translate(L"its tolerance band is reversed") + L": " + cycle::reversed_band_text(*band, shown),
                    type_anew(*band->upper));
    }
    return L"";
}

std::vector<std::wstring> operation::load_refusals() const
{
    std::vector<std::wstring> refusals;
    for (const auto& [cut, cycle] : cycles)
        if (cycle->stored_refusals.empty())
            if (std::wstring refusal = load_refusal(cut, *cycle); !refusal.empty())
                refusals.push_back(std::move(refusal));
    return refusals;
}

std::vector<std::wstring> operation::held_word_refusals() const
{
    std::vector<std::wstring> refusals;
    for (const auto& [cut, cycle] : cycles) {
        if (!cycle->stored_refusals.empty())
            continue;
        if (const auto parameter = held_word_parameter(*cycle))
            refusals.push_back(utility::format(translate_format(L"The cycle '%s' (cut %d) writes no NC: %s; change \"%s\"."),
                                               cycle->display_name(), cut, held_word_refusal(*cycle),
                                               parameter->label.str()));
    }
    return refusals;
}

std::vector<std::wstring> operation::written_refusals() const
{
    std::vector<std::wstring> refusals;
    const std::map<int, dry_output> outputs = dry_outputs(cycles);
    for (const auto& [cut, cycle] : cycles) {
        const dry_output& output = outputs.at(cut);
        if (!output.refused() || !cycle->stored_refusals.empty() || !load_refusal(cut, *cycle).empty())
            continue;
        // The labels a cycle draws take no row.
        const std::wstring mend = output.number_refused() ? number_mend(cycles, cut, output) : L"";
        refusals.push_back(mend.empty() ? utility::format(translate_format(L"The cycle '%s' (cut %d) writes no NC: %s."),
                                                          cycle->display_name(), cut, output.reason())
                                        : utility::format(translate_format(L"The cycle '%s' (cut %d) writes no NC: %s; %s."),
                                                          cycle->display_name(), cut, output.reason(), mend));
    }
    return refusals;
}

std::wstring operation::probe_refusal() const
{
    const std::wstring refusal = tool.tool_kind == 2 ? PlungeRateRefusal(tool) : L"";
    if (refusal.empty())
        return L"";
    return utility::format(translate_format(L"The probe of the Tool page, Tool # %d \"%s\", has %s: the post leaves the operation out."),
                           tool.tool_number, tool.name, refusal);
}

void operation::refuse_cycles_without_variables()
{
    ProbingApplication* app = probing_app();
    for (const auto& [cut, cycle] : cycles) {
        if (!cycle->output_refusal.empty())
            continue;
        cycle->output_refusal = result_without_variable(*cycle);
        if (app && !cycle->output_refusal.empty())
            app->variables.remove_cycle(id, cut);
    }
}

namespace {

bool same_axes(const utility::coordinate_system& a, const utility::coordinate_system& b)
{
    const auto same = [](const utility::vector_3d& u, const utility::vector_3d& v) {
        return std::abs(u.x() - v.x()) < 1e-9 && std::abs(u.y() - v.y()) < 1e-9 && std::abs(u.z() - v.z()) < 1e-9;
    };
    return same(a.x_axis(), b.x_axis()) && same(a.y_axis(), b.y_axis()) && same(a.z_axis(), b.z_axis());
}

}  // namespace

// The tool plane travels with the feature: its axes are kept relative to the geometry's frame
// while the geometry re-reads its host entities, and the planes are looked up again.
void operation::refit_loaded_cycle(probe_cycle& cycle)
{
    const geometry_ptr geometry = cycle.geometry();
    const utility::coordinate_system tool_plane = cam::GetPlaneCoordinateSystem(cycle.plane_id_);
    const utility::coordinate_system relative = utility::coordinate_system::multiply(geometry->local_frame(), tool_plane);
    geometry->update();
    utility::coordinate_system frame = geometry->local_frame().axes_to_world(relative);
    frame.origin() = tool_plane.origin();
    // A feature that did not move keeps its plane: no plane is resolved (or added) again. Nor
    // is one put in place of a plane the document no longer has (the cycle is refused).
    if (plane_listed(cycle.plane_id_) && !same_axes(frame, tool_plane))
        cycle.plane_id_ = static_cast<int>(
            cam::ResolvePlane(frame, geometry->kind_code(), utility::vector_2d(0, 0), true, cycle.plane_id_));
    frame = cam::GetPlaneCoordinateSystem(cycle.plane_id_);
    if (cycle.wcs_id == 0 || plane_listed(cycle.wcs_id))
        cycle.wcs_id = static_cast<int>(
            cam::FindMatchingPlane(cam::GetPlaneCoordinateSystem(cycle.wcs_id), 0, true, cycle.wcs_id));
    geometry->fit_to_frame(frame);
    cycle.on_geometry_updated(false);
    if (cycle.meas_top_geometry) {
        cycle.meas_top_geometry->update();
        cycle.meas_top_geometry->fit_to_frame(frame);
        cycle.on_meas_top_geometry_updated(false);
    }
}

bool operation::ReadOperationData(const std::vector<char>& data)
{
    {
        // Every geometry looks its entities up while it is read and refitted.
        const cam::EntityLookupScope lookups;
        if (!read_cycles_and_values(data))
            return false;
        prepare_cycles(true);
    }
    write_test_copy_on_load(*this, data);
    return true;
}

bool operation::SaveOperationData(std::vector<char>& data)
{
    if (!write_operation_text(cycles, mill_turn, data))
        return false;
    geometry::entity_ref_set refs;
    for (const auto& [cut, cycle] : cycles)
        if (const geometry_ptr geometry = cycle->geometry())
            geometry->collect_entity_refs(refs);
    referenced_entity_ids.clear();
    for (const auto& [entity_id, face_tag] : refs)
        referenced_entity_ids.insert(referenced_entity_ids.end(), entity_id);  // in ascending order
    write_test_copy_on_save(*this, data);
    return cam_operation::SaveOperationData(data);
}

}  // namespace probing
