// The hook bodies that the datum cycles share, over the members playing their roles: the list
// tail of the datum parameters, the heights of a pick, the top point as the parameters move it,
// the top touch, the output shift, and the bodies of the slot, ridge and rectangle cycles.
#pragma once

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cycle/parameter.h"
#include "probing/cycle_values.h"

#include <vector>

class toolpath;

namespace probing {
class probe_cycle;
}

namespace probing::heidenhain_detail {

struct datum_members {
    cycle::parameter_ptr center_x;           // Q321 in most datum cycles
    cycle::parameter_ptr center_y;           // Q322 in most datum cycles
    cycle::parameter_ptr measuring_height;   // Q261
    cycle::parameter_ptr clearance_height;   // Q260
    top_point_members top;                   // Q381 to Q384, empty when cut
};

// Q381 to Q384 and Q333, as the datum cycles with a top point end their lists.
std::vector<list_entry> top_point_entries();
// Q305, Q331, Q332, Q303, Q381 to Q384 and Q333, as the datum cycles list them after their own
// parameters.
std::vector<list_entry> datum_output_entries();

// The first entries followed by the second.
std::vector<list_entry> joined(std::vector<list_entry> first, const std::vector<list_entry>& second);

// The members bound by Q number in the cycle's list; the centre by the numbers given.
datum_members bind_datum_members(const probe_cycle& cycle, int center_x_q = 321, int center_y_q = 322);
top_point_members bind_top_point_members(const probe_cycle& cycle);

// The measuring height becomes z, the clearance height keeping its gap above it; the clearance
// height above the measuring height (a refusal names both).
using cycle::clearance_above;
using cycle::move_heights;

// A point top geometry follows Q382 to Q384; nothing without it or without the members.
void top_point_follow_update(probe_cycle& cycle, const top_point_members& top);
// The same for one entered id (382, 383 or 384); other ids do nothing.
void top_point_follow_input(probe_cycle& cycle, const top_point_members& top, int id);

// With Q381 bound and 1, one touch down (0, 0, -1) at (Q382, Q383, Q384) and its result;
// otherwise true without moves.
bool touch_top_point(const top_point_members& top, double safety_distance,
                     const cycle::parameter_ptr& clearance_height, toolpath& path);

// Adds the output shift to Q382 to Q384 when Q381 is bound.
void shift_top_point(const probe_cycle& cycle, const top_point_members& top);
// Adds the output shift to the centre, both heights and, when bound, the top point.
void shift_datum(const probe_cycle& cycle, const datum_members& members);

// Slots and ridges, about the centre line of a picked ridge.
struct ridge_members {
    datum_members datum;
    cycle::parameter_ptr width;              // Q311
    cycle::parameter_ptr measuring_axis;     // Q272
    cycle::parameter_ptr setup_clearance;    // Q320
    cycle::parameter_ptr rise_between;       // Q301, none for a ridge
};

ridge_members bind_ridge_members(const probe_cycle& cycle);
// Centre, heights and width from the picked ridge; a new pick also chooses the axis across it.
void ridge_pick(probe_cycle& cycle, const ridge_members& members, bool new_pick);
// The centre line, its width and the top point follow the parameters.
void ridge_follow_update(probe_cycle& cycle, const ridge_members& members);
void ridge_follow_input(probe_cycle& cycle, const ridge_members& members, int id);
// Two touches across the centre line, then the top touch; false without moves unless the
// clearance height lies above the measuring height.
bool ridge_touches(probe_cycle& cycle, const ridge_members& members, toolpath& path, bool keep_down,
                   bool outside);

// Pockets and studs, about the centre of a picked rectangle.
struct rectangle_members {
    datum_members datum;
    cycle::parameter_ptr width;              // Q323
    cycle::parameter_ptr height;             // Q324
    cycle::parameter_ptr setup_clearance;    // Q320
    cycle::parameter_ptr rise_between;       // Q301
};

rectangle_members bind_rectangle_members(const probe_cycle& cycle);
// Centre, heights and sizes from the picked rectangle.
void rectangle_pick(probe_cycle& cycle, const rectangle_members& members);
// The rectangle and the top point follow the parameters.
void rectangle_follow_update(probe_cycle& cycle, const rectangle_members& members);
void rectangle_follow_input(probe_cycle& cycle, const rectangle_members& members, int id);
// Four touches, one per side, then the top touch; false without moves unless the clearance
// height lies above the measuring height.
bool rectangle_touches(probe_cycle& cycle, const rectangle_members& members, toolpath& path, bool outside);

}  // namespace probing::heidenhain_detail
