/*
 * Applies the rules that hang on the feature-to-feature mode and on the selected tool to the
 * parameters a cycle has bound into its feature_roles. The mode is read from its parameter on
 * every call, so a rule follows the current value without being told of a change. Two switches
 * hold the refusals, once as handles to switch off and once as ids to reject, and they have to be
 * changed together. The tool rules copy offset numbers from the cycle's tool-list tool into the
 * bound parameters.
 */
#include "probing/extensions/renishaw/cycles/feature_roles.h"

#include "app/message_box.h"
#include "app/translator.h"
#include "probing/cycle/validation_block.h"
#include "probing/cycle_values.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/result_makers.h"

namespace probing::third_party::renishaw::cycles {

namespace {

void disable(const parameter_ptr& p)
{
    if (p)
        p->enabled = false;
}

// The parameters a mode does not allow; empty for a mode that allows all.
std::vector<parameter_ptr> refused_by(const feature_roles& roles, int mode)
{
    // Mirrors refuses_id: slot i of the tolerances goes with id 94 + i, so the slots 1, 5 and 7
    // refused by modes 1 and 2 are the ids 95, 99 and 101 there.
    switch (mode) {
    case 8:
    case 9:
    case 10:
        return {roles.angle_tolerance};
    case 1:
    case 2: {
        // The array comes back by value, so it needs a name here: begin and end taken from two
        // separate calls would belong to two different arrays.
        const auto three = roles.tool_adjustments();
        return {three.begin(), three.end()};
    }
    case 3:
    case 4:
        return {roles.tolerances.begin(), roles.tolerances.end()};
    default:
        return {};
    }
}

// The ids a mode refuses.
bool refuses_id(int mode, int id)
{
    switch (mode) {
    case 8:
    case 9:
    case 10:
        return id == 93;
    case 1:
    case 2:
        return id == 95 || id == 99 || id == 101;
    case 3:
    case 4:
        // Eight ids, one for each tolerance slot; 93, the angle tolerance, stays allowed in these
        // modes.
        return id >= 94 && id <= 101;
    default:
        return false;
    }
}

}  // namespace

int feature_roles::active_mode() const
{
    // A result of 0 lands in the default branch of both switches, so nothing is refused.
    return feature_to_feature_available ? cycle::integer(mode) : 0;
}

void feature_roles::bind(const parameter_ptr& mode_parameter, const parameter_ptr& b,
                         const std::array<parameter_ptr, 8>& eight, const parameter_ptr& w, const parameter_ptr& t)
{
    // Copies handles, not values, so the cycle has to create its rows before it binds them and
    // bind again after a rebuild. The x, y and z handles are not covered here; a cycle that needs
    // them sets them itself.
    mode = mode_parameter;
    angle_tolerance = b;
    tolerances = eight;
    print_data = w;
    tool_offset = t;
}

void make_base_settings(probe_cycle& cycle, feature_roles& roles)
{
    cycle.goto_option_shown = true;
    cycle.offers_suppress_probe = true;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = true;
    // This has to be set before append_feature_to_feature_results runs, because the flag starts as
    // false and the results would be left out.
    roles.feature_to_feature_available = cycle.category.key != CycleCategory::alignment().key;
}

void append_feature_to_feature_results(probe_cycle& cycle, const feature_roles& roles)
{
    if (!roles.feature_to_feature_available)
        return;
    // Adds to the end without clearing, so a cycle puts its own results into a fresh list first;
    // otherwise a second build would repeat these entries.
    for (const auto make :
         {make_result_ftf_x_incremental, make_result_ftf_x_error, make_result_ftf_y_incremental,
          make_result_ftf_y_error, make_result_ftf_z_incremental, make_result_ftf_z_error, make_result_ftf_min_distance,
          make_result_ftf_min_distance_error, make_result_ftf_ftf_angle, make_result_ftf_angle_error,
          make_result_ftf_position_error, make_result_ftf_metal_condition, make_result_ftf_out_of_tolerance,
          make_result_ftf_probe_error})
        cycle.measurement_results.push_back(make());
}

bool check_feature_to_feature_option(const feature_roles& roles, int id)
{
    const int mode = roles.active_mode();
    if (mode == 0)
        return true;
    // The flags are cleared before the id is looked at, so an accepted id has this effect too. In
    // mode 8, id 95 switches the angle tolerance off and returns true, while id 93 does the same,
    // shows the error and returns false.
    for (const parameter_ptr& p : refused_by(roles, mode))
        disable(p);
    if (!refuses_id(mode, id))
        return true;
    show_error_message(translate(L"Invalid"), translate(L"Invalid parameter for current feature to feature option"));
    return false;
}

void apply_feature_to_feature_mode(const feature_roles& roles)
{
    // Only switches off. Going back to mode 0 does not enable again what an earlier mode had
    // disabled.
    for (const parameter_ptr& p : refused_by(roles, roles.active_mode()))
        disable(p);
}

void clear_tool_list_tool(probe_cycle& cycle)
{
    cycle.tool_list_tool = probing_cam_tool(Hvn::Tool::TlID::EmptyID);
}

void transfer_tool_offsets(const probe_cycle& cycle, const feature_roles& roles)
{
    const probing_cam_tool& tool = cycle.tool_list_tool;
    // T takes the diameter offset whatever the mode is; only the feature-to-feature T depends on
    // it.
    cycle::set(roles.tool_offset, tool.diameter_offset_number);
    transfer_feature_tool_offset(cycle, roles);
}

void transfer_feature_tool_offset(const probe_cycle& cycle, const feature_roles& roles)
{
    const probing_cam_tool& tool = cycle.tool_list_tool;
    const int mode = cycle::integer(roles.mode);
    // Modes 8 and 9 take the diameter offset and mode 10 the length offset; with any other value
    // the parameter keeps what it had.
    if (mode == 8 || mode == 9)
        cycle::set(roles.feature_tool_offset(), tool.diameter_offset_number);
    else if (mode == 10)
        cycle::set(roles.feature_tool_offset(), tool.length_offset_number);
}

void mark_automatic_tool_offset(const probe_cycle& cycle, const feature_roles& roles, int condition)
{
    if (condition != cycle::remachining_condition || !roles.tool_offset)
        return;
    const int action = cycle.validation.entries[cycle::remachining_condition].action;
    // Assigned rather than only set, so changing the action to something other than the two jumps
    // clears the mark again.
    roles.tool_offset->automatic = action == cycle::goto_group_action || action == cycle::goto_operation_action;
}

bool feature_position(const feature_roles& roles, utility::vector_3d* position)
{
    if (position) {
        *position = utility::vector_3d(cycle::real(roles.x), cycle::real(roles.y), cycle::real(roles.z));
    }
    return cycle::integer(roles.mode) != 0;
}

}  // namespace probing::third_party::renishaw::cycles
