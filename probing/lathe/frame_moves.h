// What the lathe probe makers' cycles do to take the frame they post in: the first point and
// its heights moved into it, and a measuring axis turned with its datum setpoint, or the cycle
// refused where the frame takes the axis off the machine's axes.
#pragma once

#include "probing/cycle/parameter.h"

#include <string>

namespace probing {
class post_frame;
class probe_cycle;
}  // namespace probing

namespace probing::lathe {

// The frame's offset added to the first point and to the measuring and clearance heights; the
// first point turned and times the X and Y factors; the measuring height times the Z factor.
// The clearance height keeps its value.
void move_into_frame(const post_frame& frame, const cycle::parameter_ptr& x, const cycle::parameter_ptr& y,
                     const cycle::parameter_ptr& meas_height, const cycle::parameter_ptr& clearance_height);

// The measuring axis (1 X, 2 Y, any other Z) of a cycle that measures along it, with its
// direction when it has one: false, naming the frame and `what` (a format taking the axis
// letter: "its width along %s") in the cycle's frame_refusal, where the frame takes the axis off
// the machine's axes; else the datum setpoint along the axis the frame turns it to, then the
// axis and direction themselves.
bool turn_measuring_axis(probe_cycle& cycle, const post_frame& frame, const cycle::parameter_ptr& axis,
                         const cycle::parameter_ptr& direction, const cycle::parameter_ptr& setpoint,
                         const wchar_t* what);

}  // namespace probing::lathe
