// The messages about a posted frame that a cycle cannot follow exactly, and the refusals of a
// frame it cannot follow at all and of touches that measure nothing.
#pragma once

#include "probing/cycle/parameter.h"

#include <initializer_list>
#include <string>

namespace probing {
class post_frame;
class probe_cycle;
}  // namespace probing

namespace probing::cycle {

// "CyclePlaneAlignment" for a frame that takes the plane's axes off the machine's.
void warn_plane_alignment(const post_frame& frame);
// The cycle writes no NC in this frame: its frame_refusal names the frame and what it takes
// where the cycle cannot follow ("the plane's turn of 30 degrees takes its measuring axis X off
// the machine's axes"). Answers false, for on_prepare_output to answer.
bool refuse_frame(probe_cycle& cycle, const post_frame& frame, const std::wstring& what);
// A width along X or Y (`axis`) about (x, y) into the frame: refused by name where the frame
// takes it off the machine's axes ("its width along X off the machine's axes"), else the centre
// and the heights moved, the setpoint along it and the axis turned. Answers whether it posts.
bool move_width(probe_cycle& cycle, const parameter_ptr& x, const parameter_ptr& y,
                std::initializer_list<parameter_ptr> heights, const parameter_ptr& axis, const parameter_ptr& setpoint);
// The measuring axis (1 X, 2 Y, any other Z) of a cycle that measures along it, with its
// direction when it has one, into the frame: false, changing nothing, where the frame takes the
// axis off the machine's axes, naming the frame and `what` (a format taking the axis letter:
// "its width along %s") in the cycle's frame_refusal unless `what` is null; else the datum
// setpoint along the axis the frame turns it to, then the axis and direction with the band on the
// deviation along it (turn_axis_direction), or the axis alone.
bool turn_measuring_axis(probe_cycle& cycle, const post_frame& frame, const parameter_ptr& axis,
                         const parameter_ptr& direction, const parameter_ptr& setpoint, const wchar_t* what,
                         const parameter_ptr& upper = nullptr, const parameter_ptr& lower = nullptr);
// Whether touches at the three angles (degrees) lie at three distinct points of the circle;
// otherwise the cycle's frame_refusal names them, as no circle is fitted through fewer.
bool touches_three_points(probe_cycle& cycle, const parameter_ptr& a, const parameter_ptr& b, const parameter_ptr& c);
// The same check while the cycle's toolpath is built: the first two rows whose touches meet
// are noted with the post's reason (probing/output/toolpath_refusal.h), so that an OK that
// would store the cycle names them; the toolpath still builds, and the post refuses the cycle.
void note_touches_meeting(const parameter_ptr& a, const parameter_ptr& b, const parameter_ptr& c);

}  // namespace probing::cycle
