// What the two rectangle cycles share: the rows that begin their lists, the hooks between
// their parameters and the picked rectangle, and the move into the output plane.
#pragma once

#include "probing/cycle/parameter.h"

namespace probing {
class probe_cycle;
}

namespace probing::third_party::renishaw::cycles {

using cycle::parameter_ptr;

struct rectangle_handles {
    parameter_ptr& x;
    parameter_ptr& y;
    parameter_ptr& width;
    parameter_ptr& height;
    parameter_ptr& meas_height;
    parameter_ptr& safety_distance;
    parameter_ptr& clearance_height;
};

// X, Y, width and height with the help keys of the web and pocket program, the measuring
// height, the safety distance (optional as asked) and the clearance height.
void add_rectangle_rows(probe_cycle& cycle, const rectangle_handles& rows, bool outside, bool optional_safety);
// The rectangle's centre, sizes and height follow the parameters.
void rectangle_follows_parameters(const probe_cycle& cycle, const rectangle_handles& rows);
// One edited parameter: 12 height, 30 X, 31 Y, 45 width, 46 height.
void rectangle_follows_input(const probe_cycle& cycle, const rectangle_handles& rows, int id);
// The parameters from the picked rectangle, the clearance kept above the measuring height.
void parameters_follow_rectangle(const probe_cycle& cycle, const rectangle_handles& rows);
// The centre and heights moved into the cycle's frame; a frame that takes the sides off the
// machine's axes (and, with `half_turns_only`, one that swaps them) refuses the cycle by name.
bool move_rectangle_into_output_plane(probe_cycle& cycle, const rectangle_handles& rows, bool half_turns_only);

}  // namespace probing::third_party::renishaw::cycles
