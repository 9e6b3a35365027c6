#include "probing/lathe/frame_moves.h"

#include "probing/post_frame.h"

namespace probing::lathe {

void move_into_frame(const post_frame& frame, const cycle::parameter_ptr& x, const cycle::parameter_ptr& y,
                     const cycle::parameter_ptr& meas_height, const cycle::parameter_ptr& clearance_height)
{
    cycle::move_point(frame, x, y, {meas_height, clearance_height});
    cycle::scale_height(frame, meas_height);
    cycle::scale_height(frame, clearance_height);
}

double off_face(const post_frame& frame, double height, double distance)
{
    return frame.factors()[2] < 0.0 ? height - distance : height + distance;
}

}  // namespace probing::lathe
