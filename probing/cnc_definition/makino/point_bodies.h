// The point cycle's feature hooks, shared with the cycles of other packages that measure one
// point along one axis.
#pragma once

#include "probing/cnc_definition/makino/cycle_support.h"

class toolpath;

namespace probing::makino_detail {

struct point_slots {
    parameter_ptr x, y, axis, direction, height, safety, clearance;
};

// A picked point follows x, y and the measuring height; a surface point is left alone.
void point_follows_parameters(const probe_cycle& cycle, const point_slots& slots);
// The ids of the slots' parameters in a cycle's list.
struct point_ids {
    int x, y, height, axis, direction;
};
// For surface probing the surface point, otherwise a picked point, follows the typed x, y or
// measuring height; the axis and direction move only a surface point; other ids do nothing.
void point_follows_input(const probe_cycle& cycle, const point_slots& slots, const point_ids& ids, int id);
// The parameters from the point, or for surface probing from the surface point with its axis
// and direction; the clearance kept at its distance above the measuring height.
void parameters_follow_point(const probe_cycle& cycle, const point_slots& slots);
// One touch along the axis and direction; false unless the clearance is above the measuring
// height.
bool point_toolpath(const probe_cycle& cycle, const point_slots& slots, toolpath& path);
// The point into the posted frame: the remachining offset set from the axis, a point along X
// or Y the frame takes off the machine's axes refused by name, else the position moved, the
// datum setpoint and the band turned with the axis. Empty handles are skipped.
bool prepare_point(probe_cycle& cycle, const point_slots& slots, const parameter_ptr& setpoint,
                   const parameter_ptr& upper, const parameter_ptr& lower, const parameter_ptr& tool_offset);

}  // namespace probing::makino_detail
