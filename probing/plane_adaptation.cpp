#include "probing/plane_adaptation.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cycle_values.h"
#include "probing/parameter_rotation.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"

#include <cmath>

namespace probing::cycle {

void warn_plane_alignment(const post_frame& frame)
{
    if (!frame.keeps_axes())
        show_message_box(L"Torvane Probing", translate(L"CyclePlaneAlignment"), MB_ICONERROR);
}

bool refuse_frame(probe_cycle& cycle, const post_frame& frame, const std::wstring& what)
{
    cycle.frame_refusal = frame.name() + (frame.name_is_plural() ? L" take " : L" takes ") + what;
    return false;
}

bool touches_three_points(probe_cycle& cycle, const parameter_ptr& a, const parameter_ptr& b, const parameter_ptr& c)
{
    const double first = real(a), second = real(b), third = real(c);
    const auto apart = [](double p, double q) { return std::fabs(normalize_angle(p - q)) > 1e-9; };
    if (apart(first, second) && apart(second, third) && apart(first, third))
        return true;
    cycle.frame_refusal = utility::format(
        L"its touches at the angles %g, %g and %g degrees lie at fewer than three points of the circle", first,
        second, third);
    return false;
}

}  // namespace probing::cycle
