// What the Renishaw feature cycles share in their parameter hooks: which of a cycle's
// parameters plays which part, filled once by the cycle, and the rules written over it.
#pragma once

#include "probing/cycle/parameter.h"
#include "utility/vector_3d.h"

#include <array>

namespace probing {
class probe_cycle;
}

namespace probing::third_party::renishaw::cycles {

using cycle::parameter_ptr;

// An empty handle means the cycle has no such parameter; every rule skips it.
struct feature_roles {
    // Measuring relative to the feature before: every category but alignment.
    bool feature_to_feature_available = false;
    parameter_ptr mode;
    parameter_ptr angle_tolerance;           // B
    std::array<parameter_ptr, 8> tolerances;  // E, F, H, M, S, T, U, V
    parameter_ptr print_data;                // W
    parameter_ptr tool_offset;               // T of the cycle
    parameter_ptr x;
    parameter_ptr y;
    parameter_ptr z;

    // F, T and V of the eight; T alone.
    std::array<parameter_ptr, 3> tool_adjustments() const { return {tolerances[1], tolerances[5], tolerances[7]}; }
    const parameter_ptr& feature_tool_offset() const { return tolerances[5]; }
    // The mode's value; 0 without a mode or when feature to feature is not available.
    int active_mode() const;
    // The feature-to-feature parameters and the cycle's tool offset.
    void bind(const parameter_ptr& mode_parameter, const parameter_ptr& b, const std::array<parameter_ptr, 8>& eight,
              const parameter_ptr& w, const parameter_ptr& t);
};

// Goto option, probe on/off choice, toolpath, cycle output and the result section; the
// availability from the category.
void make_base_settings(probe_cycle& cycle, feature_roles& roles);
// The fourteen feature-to-feature results, when available.
void append_feature_to_feature_results(probe_cycle& cycle, const feature_roles& roles);

// Clears the flags of the mode's set, then refuses a parameter of that set with an error box.
bool check_feature_to_feature_option(const feature_roles& roles, int id);
// A new mode switches off the parameters it refuses.
void apply_feature_to_feature_mode(const feature_roles& roles);
// A typed tool offset no longer belongs to a selected tool.
void clear_tool_list_tool(probe_cycle& cycle);
// The tool-list tool's offset numbers into T and, by mode, the feature-to-feature T.
void transfer_tool_offsets(const probe_cycle& cycle, const feature_roles& roles);
// The second step alone: the feature-to-feature T by mode.
void transfer_feature_tool_offset(const probe_cycle& cycle, const feature_roles& roles);
// T follows the re-machining jump: automatic for GotoGroup and GotoOperation.
void mark_automatic_tool_offset(const probe_cycle& cycle, const feature_roles& roles, int condition);
// Fills the position, when asked for, and answers whether a mode is chosen.
bool feature_position(const feature_roles& roles, utility::vector_3d* position);

}  // namespace probing::third_party::renishaw::cycles
