// The operation dialog's edits of the current cycle.
#include "operations/probing_operation.h"

#include "app/application.h"
#include "app/preferences.h"
#include "cam/entity_ref.h"
#include "cam/host_planes.h"
#include "probing/geometry/base.h"
#include "probing/output/toolpath.h"
#include "probing/nc_word.h"

#include <torvane/planes.h>

#include <algorithm>

namespace probing {

namespace {

// Index of the one entry of the goto_option block that this dialog uses; its goto id and its
// comment, read and written, all go through it, so they must keep sharing this value.
constexpr int goto_option_condition = 5;

// Guards every direct index into a block's entries in this file: -1 and validation_condition_count
// itself are both refused, the last accepted index being one below the count.
bool is_condition(int condition) { return condition >= 0 && condition < cycle::validation_condition_count; }

// Stores the flag and runs the hook only when it changes.
template <typename Hook>
void set_flag(probe_cycle& cycle, bool& flag, bool value, Hook hook)
{
    // Setting a flag to the value it already has must not run the hook, so the dialog can send its
    // state repeatedly without side effects on the cycle.
    if (flag == value)
        return;
    // The flag is stored before the hook runs, so a hook that reads the cycle already sees the new
    // state.
    flag = value;
    (cycle.*hook)(value);
}

}  // namespace

// Puts a picked geometry into the current cycle. plane_id and wcs_id are in-out: a negative value
// asks for a default, and the resolved id is written back, so a caller passing the same variables
// for its next geometry gets the same plane and coordinate system without resolving again.
void operation::set_geometry(geometry_ptr geometry, int& plane_id, int& wcs_id)
{
    if (!geometry)
        return;
    const cam::EntityLookupScope lookups;  // fitting looks up every element of the feature
    // Taken before add_cycle so that the growth of the list later tells whether a cycle was really
    // added.
    const std::size_t count = cycles.size();
    // While the operation is fresh the geometry fills the cycle it already has; after that, each
    // further geometry gets a cycle of its own. Two geometries set on a fresh operation with one
    // cycle thus end as two cycles.
    if (!fresh) {
        if (preview_waiting_) {
            toolpath skipped;  // the waiting redraw's work on the cycle about to be copied
            build_current_toolpath(skipped);
        }
        add_cycle();
    }
    // Fetched only now because add_cycle may have changed which cycle is current.
    const cycle_ptr target = current_cycle();
    if (!target)
        return;
    // An added cycle takes over the settings of the valid geometry it already holds. Otherwise, as
    // when the feature of an existing cycle is picked again, just the depth is carried over to the
    // new geometry.
    const geometry_ptr previous = target->geometry();
    if (cycles.size() > count && previous && previous->is_valid())
        geometry->copy_from(previous);
    else
        geometry->copy_depth_from(previous);
    target->set_geometry(geometry);
    // The plane is resolved from the new geometry, after the copy above and before any fitting. An
    // app_type of 1 forces the automatic choice even with the preference off.
    if (plane_id < 0) {
        const bool automatic = preferences::automatic_plane_selection || target->app_type == 1;
        plane_id = geometry->resolve_plane(automatic, -1, false, false, true);
    }
    target->plane_id_ = plane_id;
    if (wcs_id < 0)
        wcs_id = static_cast<int>(SystemPlanes::GetPlaneID(3));
    target->wcs_id = wcs_id;
    // Needs the final plane_id, so it comes after the resolving; the same frame serves the
    // geometry and the top geometry below.
    const utility::coordinate_system frame = cam::GetPlaneCoordinateSystem(plane_id);
    // The geometry is updated, then fitted to the frame, and only then is the cycle told, so its
    // hook works on fitted dimensions.
    geometry->update();
    geometry->fit_to_frame(frame);
    target->on_geometry_updated(true);
    fresh = false;
    // The top geometry was fitted to the earlier plane and has to follow the cycle to the new one.
    if (target->meas_top_geometry && target->plane_id_ >= 0) {
        target->meas_top_geometry->update();
        target->meas_top_geometry->fit_to_frame(frame);
        target->on_meas_top_geometry_updated(false);
    }
    // Inside a preview_batch the redraw is only noted; the outermost batch's destructor then draws
    // once for all the geometries, unless an exception is unwinding.
    if (preview_batches_ > 0)
        preview_waiting_ = true;
    else
        update_preview();
    modified = true;
}

void operation::set_top_geometry(geometry_ptr geometry)
{
    const cycle_ptr target = current_cycle();
    if (!target || !geometry)
        return;
    // Without a plane there is no frame to fit to, so the geometry is taken as it is.
    if (target->plane_id_ >= 0) {
        geometry->update();
        geometry->fit_to_frame(cam::GetPlaneCoordinateSystem(target->plane_id_));
    }
    if (target->meas_top_geometry)
        geometry->copy_from(target->meas_top_geometry);
    target->set_meas_top_geometry(geometry);
    target->on_meas_top_geometry_updated(true);
    update_preview();
    modified = true;
}

bool operation::set_parameter_value(const std::wstring& key, const utility::variant& value)
{
    modified = true;
    const cycle_ptr target = current_cycle();
    // The tests run in order and stop at the first failure, so validation sees only values that
    // differ, and the setter only validated ones. False therefore also means that the value was
    // unchanged, and no redraw follows.
    if (!target || !target->parameter_value_differs(key, value) || !target->validate_parameter(key, value) ||
        !target->set_parameter_value(key, value))
        return false;
    update_preview();
    return true;
}

void operation::set_parameter_enabled(const std::wstring& key, bool enabled)
{
    modified = true;
    const cycle_ptr target = current_cycle();
    if (!target)
        return;
    target->set_parameter_enabled(key, enabled);
    update_preview();
}

void operation::set_tool_list_expanded(bool expanded)
{
    modified = true;
    // Expansion of this list is shared by the whole operation, so every cycle gets it, unlike the
    // additional input and validation flags below, which belong to the current cycle alone.
    for (const auto& [cut, cycle] : cycles)
        set_flag(*cycle, cycle->tool_list_expanded, expanded, &probe_cycle::on_tool_list_expanded);
}

void operation::set_meas_result_list_expanded(bool expanded)
{
    modified = true;
    for (const auto& [cut, cycle] : cycles)
        set_flag(*cycle, cycle->results_expanded, expanded, &probe_cycle::on_meas_result_list_expanded);
}

probing_cam_tool operation::get_tool() const
{
    const cycle_ptr target = current_cycle();
    return target ? target->tool_list_tool : probing_cam_tool();
}

void operation::set_tool(const probing_cam_tool& list_tool)
{
    modified = true;
    const cycle_ptr target = current_cycle();
    if (!target)
        return;
    // Compared before the assignment overwrites the old id. A tool with the same id is still
    // stored, so its other fields are refreshed, but the selection hook stays quiet.
    const bool changed = !(target->tool_list_tool.id == list_tool.id);
    target->tool_list_tool = list_tool;
    if (changed)
        target->on_tool_list_tool_selected(true);
}

bool operation::set_meas_result_enabled(const std::wstring& key, bool enabled)
{
    const cycle_ptr target = current_cycle();
    const auto result = target ? target->find_measurement_result(key) : nullptr;
    if (!result)
        return false;
    // A result that is not optional can be switched on but never off.
    if (!enabled && !result->optional)
        return false;
    // Asking for the state the result already has skips the variable pool, so nothing is added or
    // removed twice, and still counts as success.
    if (result->enabled != enabled) {
        ProbingApplication* app = probing_app();
        // A result the pool has no variable left for stays off: its line would have no target.
        if (enabled && app)
            name_cycle_variables(app->variables, *target);
        if (enabled && app && !app->variables.add(result))
            return false;
        // Reached when enabling only after the pool has accepted the result; when disabling, its
        // variable is given back afterwards.
        target->set_measurement_result_enabled(key, enabled);
        if (app && !enabled)
            app->variables.remove(result);
    }
    modified = true;
    return true;
}

bool operation::set_meas_result_value(const std::wstring& key, const std::wstring& text)
{
    const cycle_ptr target = current_cycle();
    const auto result = target ? target->find_measurement_result(key) : nullptr;
    if (!result)
        return true;
    // Text is checked only when the cycle has a control definition; empty text passes, which lets
    // the user clear the variable.
    if (const auto control = target->cnc_definition(); control && !text.empty() && !is_control_variable(*control, text))
        return false;
    result->value = utility::variant(text);
    modified = true;
    return true;
}

bool operation::set_custom_log_attached(const std::wstring& custom_log_id, bool attach)
{
    modified = true;
    const cycle_ptr target = current_cycle();
    if (!target)
        return true;
    // A reference, so the edits below change the cycle's own list. Attaching an id twice leaves
    // one entry, and detaching an absent id does nothing.
    auto& ids = target->custom_log_ids;
    const auto found = std::find(ids.begin(), ids.end(), custom_log_id);
    if (attach && found == ids.end())
        ids.push_back(custom_log_id);
    else if (!attach && found != ids.end())
        ids.erase(found);
    return true;
}

bool operation::is_additional_input_expanded() const
{
    const cycle_ptr target = current_cycle();
    return target && target->additional_expanded;
}

void operation::set_additional_input_expanded(bool expanded)
{
    modified = true;
    if (const cycle_ptr target = current_cycle())
        set_flag(*target, target->additional_expanded, expanded, &probe_cycle::additional_input_expanded);
}

void operation::set_validation_expanded(bool expanded)
{
    modified = true;
    if (const cycle_ptr target = current_cycle())
        set_flag(*target, target->validation_expanded, expanded, &probe_cycle::on_validation_expanded);
}

int operation::get_validation_action(int condition) const
{
    const cycle_ptr target = current_cycle();
    // Action 0 is the answer both without a current cycle and for a condition out of range.
    return target && is_condition(condition) ? target->validation.entries[condition].action : 0;
}

void operation::set_validation_action(int condition, int action)
{
    const cycle_ptr target = current_cycle();
    if (!target)
        return;
    if (is_condition(condition))
        target->validation.entries[condition].action = action;
    // Called after the entry is stored, so the hook finds the new action in place.
    target->on_validation_changed(condition, action);
    modified = true;
}

int operation::get_validation_goto_id(int condition) const
{
    const cycle_ptr target = current_cycle();
    return target ? target->validation.goto_id(condition) : -1;
}

void operation::set_validation_goto_id(int condition, int goto_id)
{
    const cycle_ptr target = current_cycle();
    if (!target)
        return;
    // The range test keeps an unknown condition from writing outside the entries.
    if (is_condition(condition))
        target->validation.entries[condition].goto_id = goto_id;
    modified = true;
}

int operation::get_goto_option_goto_id() const
{
    const cycle_ptr target = current_cycle();
    return target ? target->goto_option.goto_id(goto_option_condition) : -1;
}

std::wstring operation::get_validation_comment(int condition) const
{
    return block_comment(&probe_cycle::validation, condition);
}

std::wstring operation::get_detection_validation_comment(int condition) const
{
    return block_comment(&probe_cycle::detection_validation, condition);
}

std::wstring operation::get_tool_breakage_validation_comment(int condition) const
{
    return block_comment(&probe_cycle::tool_breakage_validation, condition);
}

std::wstring operation::get_goto_option_comment() const
{
    return block_comment(&probe_cycle::goto_option, goto_option_condition);
}

void operation::set_validation_comment(int condition, const std::wstring& text)
{
    set_block_comment(&probe_cycle::validation, condition, text);
}

void operation::set_detection_validation_comment(int condition, const std::wstring& text)
{
    set_block_comment(&probe_cycle::detection_validation, condition, text);
}

void operation::set_tool_breakage_validation_comment(int condition, const std::wstring& text)
{
    set_block_comment(&probe_cycle::tool_breakage_validation, condition, text);
}

void operation::set_goto_option_comment(const std::wstring& text)
{
    set_block_comment(&probe_cycle::goto_option, goto_option_condition, text);
}

// The pointer to member selects which of the cycle's blocks is read, so the four public getters
// share one null check; without a current cycle the comment is empty.
std::wstring operation::block_comment(validation_block_member block, int condition) const
{
    const cycle_ptr target = current_cycle();
    return target ? ((*target).*block).comment(condition) : std::wstring();
}

void operation::set_block_comment(validation_block_member block, int condition, const std::wstring& text)
{
    if (const cycle_ptr target = current_cycle())
        ((*target).*block).set_comment(condition, text);
}

}  // namespace probing
