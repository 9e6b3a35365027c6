#include "probing/plane_adaptation.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/probe_cycle.h"

#include <cmath>
#include <utility>

namespace probing::cycle {

void shift_by_plane_offset(const probe_cycle& cycle, std::initializer_list<parameter_ptr> x,
                           std::initializer_list<parameter_ptr> y, std::initializer_list<parameter_ptr> z)
{
    const utility::vector_3d& shift = cycle.tool_plane_offset;
    if (!(std::sqrt(shift.x() * shift.x() + shift.y() * shift.y() + shift.z() * shift.z()) > 0.0))
        return;
    const std::pair<std::initializer_list<parameter_ptr>, double> axes[] = {{x, shift.x()}, {y, shift.y()}, {z, shift.z()}};
    for (const auto& [list, amount] : axes)
        for (const parameter_ptr& p : list)
            if (p)
                p->set_value(p->value + utility::variant(amount));
}

bool has_rotation(const probe_cycle& cycle)
{
    return std::fabs(cycle.tool_plane_rotation) > 1e-9;
}

bool is_quarter_turn(double degrees)
{
    return std::fabs(std::remainder(degrees, 90.0)) <= 1e-9;
}

void warn_plane_alignment(double degrees)
{
    if (!is_quarter_turn(degrees))
        show_message_box(L"Torvane Probing", translate(L"CyclePlaneAlignment"), MB_ICONERROR);
}

void show_plane_invalid()
{
    show_message_box(L"Torvane Probing", translate(L"CyclePlaneInvalid"), MB_ICONERROR);
}

}  // namespace probing::cycle
