#include "probing/lathe/frame_moves.h"

#include "probing/cycle_values.h"
#include "probing/plane_adaptation.h"
#include "probing/post_frame.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"

namespace probing::lathe {

void move_into_frame(const post_frame& frame, const cycle::parameter_ptr& x, const cycle::parameter_ptr& y,
                     const cycle::parameter_ptr& meas_height, const cycle::parameter_ptr& clearance_height)
{
    cycle::move_point(frame, x, y, {meas_height, clearance_height});
    cycle::scale_height(frame, meas_height);
}

bool turn_measuring_axis(probe_cycle& cycle, const post_frame& frame, const cycle::parameter_ptr& axis,
                         const cycle::parameter_ptr& direction, const cycle::parameter_ptr& setpoint,
                         const wchar_t* what)
{
    const int measured = cycle::integer(axis);
    const int sense = direction ? cycle::integer(direction) : 1;
    if (!frame.axis({measured, sense}))
        return cycle::refuse_frame(
            cycle, frame,
            utility::format(what, measured == 1 ? L"X" : measured == 2 ? L"Y" : L"Z") + L" off the machine's axes");
    cycle::turn_along_axis(frame, measured, setpoint);
    if (direction)
        cycle::turn_axis_direction(frame, axis, direction);
    else
        cycle::turn_axis(frame, axis);
    return true;
}

}  // namespace probing::lathe
