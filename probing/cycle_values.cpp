#include "probing/cycle_values.h"

#include "probing/output/toolpath_refusal.h"
#include "probing/probe_cycle.h"

#include <cmath>
#include <utility>

namespace probing::cycle {

void set(const parameter_ptr& p, const utility::variant& value)
{
    if (p)
        p->set_value(value);
}

double real(const parameter_ptr& p)
{
    return p ? p->value.to_double() : 0.0;
}

int integer(const parameter_ptr& p)
{
    return p ? p->value.to_int() : 0;
}

bool clearance_above(const parameter_ptr& measuring, const parameter_ptr& clearance)
{
    if (clearance->value > measuring->value)
        return true;
    note_clearance_refusal(*measuring, *clearance);
    return false;
}

void move_heights(const parameter_ptr& measuring, const parameter_ptr& clearance, double height)
{
    const utility::variant distance = clearance->value - measuring->value;
    set(measuring, height);
    set(clearance, measuring->value + distance);
}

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
                set(p, p->value + utility::variant(amount));
}

bool has_rotation(const probe_cycle& cycle)
{
    return std::fabs(cycle.tool_plane_rotation) > 1e-9;
}

bool is_quarter_turn(double degrees)
{
    return std::fabs(std::remainder(degrees, 90.0)) <= 1e-9;
}

}  // namespace probing::cycle
