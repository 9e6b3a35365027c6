// Hook bodies that the Marposs width and groove cycles share, over the parameter roles they
// name; other packages' lathe width cycles call them on their own parameters. An empty role
// is read as 0 and never assigned.
#pragma once

#include "probing/cycle/parameter.h"

class toolpath;

namespace probing {
class probe_cycle;
}

namespace probing::third_party::marposs {

// The roles of a width measured across a picked ridge.
struct ridge_roles {
    cycle::parameter_ptr x_axis_1st, y_axis_1st, meas_height, safety_distance, clearance_height, meas_axis_2d, width;
};

// on_tool_list_tool_selected: the tool list's diameter offset number into the tool offset.
void take_tool_list_offset(const probe_cycle& cycle, const cycle::parameter_ptr& tool_adjust_offset_number);

// on_geometry_updated: the centre, the heights (the clearance kept above the measuring height)
// and the width from a picked ridge; a fresh pick measures across it (X for a ridge along Y,
// else Y).
void parameters_follow_ridge(const probe_cycle& cycle, const ridge_roles& roles, bool fresh_pick);
// on_parameters_updated: the ridge follows the centre, width and measuring height.
void ridge_follows_parameters(const probe_cycle& cycle, const ridge_roles& roles);
// on_parameter_input: the ridge follows the edited parameter (0 x, 1 y, 2 height, 17 width).
void ridge_follows_parameter_input(const probe_cycle& cycle, const ridge_roles& roles, int parameter_number);

// on_generate_toolpath of the web: two touches from outside; false, with no moves, unless the
// clearance height is above the measuring height.
bool web_toolpath(const probe_cycle& cycle, toolpath& path, const ridge_roles& roles);
// The pocket's: from inside, approach S + r (1.5 r with the safety distance off, staying down).
bool pocket_toolpath(const probe_cycle& cycle, toolpath& path, const ridge_roles& roles);

// on_prepare_output of a cycle across a ridge (web, pocket, groove): refused by name where the
// frame takes its measuring axis off the machine's axes; else the datum setpoint (when given)
// along the axis the frame turns it to, that axis, and the centre and heights moved into the
// frame. Answers whether the cycle posts.
bool move_ridge_into_frame(probe_cycle& cycle, const ridge_roles& roles, const cycle::parameter_ptr& datum_setpoint);

}  // namespace probing::third_party::marposs
