// What the lathe probe makers' cycles do to take the frame they post in: the first point and
// its heights moved into it.
#pragma once

#include "probing/cycle/parameter.h"

namespace probing {
class post_frame;
}  // namespace probing

namespace probing::lathe {

// The frame's offset added to the first point and to the measuring and clearance heights; the
// first point turned and times the X and Y factors; both heights times the Z factor, so that the
// clearance stays on the free side of the mirrored or scaled face.
void move_into_frame(const post_frame& frame, const cycle::parameter_ptr& x, const cycle::parameter_ptr& y,
                     const cycle::parameter_ptr& meas_height, const cycle::parameter_ptr& clearance_height);
// The side of a face a touch along Z starts on, above it (1) unless the Z factor mirrors the
// frame (-1).
double free_side(const post_frame& frame);

}  // namespace probing::lathe
