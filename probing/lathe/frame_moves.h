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
// A height `distance` off `height` (of the frame) toward the face's free side, above it unless the
// Z factor mirrors the frame (a negative distance: into the part), so that the probe's radius and
// stand-offs mirror with the face; the distance is a size, which no factor scales.
double off_face(const post_frame& frame, double height, double distance);

}  // namespace probing::lathe
