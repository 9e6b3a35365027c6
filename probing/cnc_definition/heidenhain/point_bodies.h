// The hook bodies of the cycles that touch one point, over the members playing their roles;
// the touch-probe axis cycle has no measuring axis and no traverse direction.
#pragma once

#include "probing/cycle/parameter.h"

class toolpath;

namespace probing {
class probe_cycle;
}

namespace probing::heidenhain_detail {

struct point_members {
    cycle::parameter_ptr point_x;             // Q263
    cycle::parameter_ptr point_y;             // Q264
    cycle::parameter_ptr height;              // the point in the probe axis: Q294 or Q261
    cycle::parameter_ptr setup_clearance;     // Q320
    cycle::parameter_ptr clearance_height;    // Q260
    cycle::parameter_ptr measuring_axis;      // Q272, empty where the list has none
    cycle::parameter_ptr traverse_direction;  // Q267, empty where the list has none
};

// The members bound by Q number in the cycle's list, the height by `height_q`.
point_members bind_point_members(const probe_cycle& cycle, int height_q);

// A picked point fills the point and the height; the clearance height keeps its gap above it.
void point_pick(probe_cycle& cycle, const point_members& members);
// The point follows point X, point Y and the height.
void point_follow_update(probe_cycle& cycle, const point_members& members);
// One entered id: the ids of point X, point Y and the height move that coordinate.
void point_follow_input(probe_cycle& cycle, const point_members& members, int id);

// One touch down the probe axis; false without moves unless the clearance height lies above
// the height.
bool touch_along_probe_axis(probe_cycle& cycle, const point_members& members, toolpath& path);
// One touch along the measuring axis (2 Y, 3 Z, any other X), positive for a traverse
// direction of 1; false without moves unless the clearance height lies above the height.
bool touch_in_one_axis(probe_cycle& cycle, const point_members& members, toolpath& path);

// Adds the output shift to the point, the height and the clearance height.
void shift_point(const probe_cycle& cycle, const point_members& members);

}  // namespace probing::heidenhain_detail
