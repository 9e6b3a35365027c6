// The hook bodies of the cycles that probe one straight edge at two points, over the
// members playing their roles.
#pragma once

#include "probing/cycle/parameter.h"

class toolpath;

namespace probing {
class probe_cycle;
}

namespace probing::heidenhain_detail {

struct edge_members {
    cycle::parameter_ptr point_1_x;          // Q263
    cycle::parameter_ptr point_1_y;          // Q264
    cycle::parameter_ptr point_2_x;          // Q265
    cycle::parameter_ptr point_2_y;          // Q266
    cycle::parameter_ptr measuring_axis;     // Q272
    cycle::parameter_ptr direction;          // Q267
    cycle::parameter_ptr measuring_height;   // Q261
    cycle::parameter_ptr setup_clearance;    // Q320
    cycle::parameter_ptr clearance_height;   // Q260
    cycle::parameter_ptr rise_between;       // Q301
};

// The members bound by Q number in the cycle's list.
edge_members bind_edge_members(const probe_cycle& cycle);

// A picked line fills the points and heights; a new pick also chooses the axis and flips the
// line so that its start has the smaller compared coordinate.
void edge_pick(probe_cycle& cycle, const edge_members& members, bool new_pick);
// The same without flipping, with the measuring height at the line's lower end
// (geometry::line::height_at_lower_end); the axis is chosen last.
void edge_pick_at_lower_end(probe_cycle& cycle, const edge_members& members, bool new_pick);
// The line follows the points and the measuring height.
void line_follow_update(probe_cycle& cycle, const edge_members& members);
void line_follow_input(probe_cycle& cycle, const edge_members& members, int id);
// Two touches along the measuring axis; false without moves unless the clearance height
// lies above the measuring height.
bool edge_touches(probe_cycle& cycle, const edge_members& members, toolpath& path);
// Adds the output shift to both points and both heights.
void shift_two_points(probe_cycle& cycle, const edge_members& members);

}  // namespace probing::heidenhain_detail
