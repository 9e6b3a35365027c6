/*
 * Carries a cycle's parameters into the posted frame, or refuses the cycle with a reason when the
 * frame or the touch angles make it impossible. The refusals meet in the cycle's frame_refusal
 * text, and the false result tells the caller to stop. Both functions that turn an axis test the
 * frame before they change a parameter, so a refused cycle keeps its values.
 */
#include "probing/plane_adaptation.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cycle_values.h"
#include "probing/output/toolpath_refusal.h"
#include "probing/parameter_rotation.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"

#include <cmath>
#include <utility>

namespace probing::cycle {

void warn_plane_alignment(const post_frame& frame)
{
    if (!frame.keeps_axes())
        show_message_box(L"Torvane Probing", translate(L"CyclePlaneAlignment"), MB_ICONERROR);
}

bool refuse_frame(probe_cycle& cycle, const post_frame& frame, const std::wstring& what)
{
    // The text is built as a sentence, with the verb following the number of the frame's name; the
    // constant false lets callers return this call directly.
    cycle.frame_refusal = frame.name() + (frame.name_is_plural() ? L" take " : L" takes ") + what;
    return false;
}

bool move_width(probe_cycle& cycle, const parameter_ptr& x, const parameter_ptr& y,
                std::initializer_list<parameter_ptr> heights, const parameter_ptr& axis, const parameter_ptr& setpoint)
{
    const post_frame frame = cycle.output_frame();
    const int measured = integer(axis);
    if (!frame.keeps_axes())
        return refuse_frame(cycle, frame, measured == 1 ? L"its width along X off the machine's axes"
                                                        : L"its width along Y off the machine's axes");
    move_point(frame, x, y, heights);
    // Uses the axis number read at the top, so the setpoint follows the axis as it was before
    // turn_axis changes the parameter.
    turn_along_axis(frame, measured, setpoint);
    turn_axis(frame, axis);
    return true;
}

bool turn_measuring_axis(probe_cycle& cycle, const post_frame& frame, const parameter_ptr& axis,
                         const parameter_ptr& direction, const parameter_ptr& setpoint, const wchar_t* what,
                         const parameter_ptr& upper, const parameter_ptr& lower)
{
    const int measured = integer(axis);
    // A cycle without a direction parameter is tested with the positive direction 1. With a null
    // `what` the failure is reported by the result alone.
    if (!frame.axis({measured, direction ? integer(direction) : 1})) {
        if (what)
            refuse_frame(cycle, frame,
                         utility::format(what, measured == 1 ? L"X" : measured == 2 ? L"Y" : L"Z") +
                             L" off the machine's axes");
        return false;
    }
    turn_along_axis(frame, measured, setpoint);
    if (direction)
        turn_axis_direction(frame, axis, direction, upper, lower);
    else
        turn_axis(frame, axis);
    return true;
}

namespace {

// The post's reason when touches at the three angles meet at fewer than three points of the
// circle, with the first two rows that meet; an empty reason when they lie apart.
struct meeting_touches {
    std::wstring why;
    const parameter_ptr* first = nullptr;
    const parameter_ptr* second = nullptr;
};

meeting_touches touches_meeting(const parameter_ptr& a, const parameter_ptr& b, const parameter_ptr& c)
{
    const auto meet = [](const parameter_ptr& p, const parameter_ptr& q) {
        // The difference is normalized before the comparison, so 0 and 360 degrees count as the
        // same point.
        return std::fabs(normalize_angle(real(p) - real(q))) <= 1e-9;
    };
    meeting_touches found;
    // The first meeting pair wins, in the order a-b, b-c, a-c. The result keeps pointers to the
    // caller's parameters, so it must not outlive them.
    for (const auto& [p, q] : {std::pair{&a, &b}, std::pair{&b, &c}, std::pair{&a, &c}})
        if (meet(*p, *q)) {
            found = {utility::format(L"its touches at the angles %g, %g and %g degrees lie at fewer than three "
                                     L"points of the circle",
                                     real(a), real(b), real(c)),
                     p, q};
            break;
        }
    return found;
}

}  // namespace

bool touches_three_points(probe_cycle& cycle, const parameter_ptr& a, const parameter_ptr& b, const parameter_ptr& c)
{
    meeting_touches meeting = touches_meeting(a, b, c);
    if (meeting.why.empty())
        return true;
    cycle.frame_refusal = std::move(meeting.why);
    return false;
}

void note_touches_meeting(const parameter_ptr& a, const parameter_ptr& b, const parameter_ptr& c)
{
    // The two row pointers are set together with the reason, so they may be dereferenced only when
    // it is not empty.
    if (const meeting_touches meeting = touches_meeting(a, b, c); !meeting.why.empty())
        note_rows_refusal(**meeting.first, **meeting.second, meeting.why);
}

}  // namespace probing::cycle
