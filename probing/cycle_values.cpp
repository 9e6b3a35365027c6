/*
 * Lets cycle hooks write parameters through their own check and read them as plain numbers without
 * testing each handle first.
 */
#include "probing/cycle_values.h"

#include "probing/probe_cycle.h"

#include <cmath>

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

void move_heights(const parameter_ptr& measuring, const parameter_ptr& clearance, double height)
{
    // The distance must be taken before the measuring height changes: measuring 2, clearance 12
    // and a new height of 5 give a clearance of 15.
    const utility::variant distance = clearance->value - measuring->value;
    set(measuring, height);
    set(clearance, measuring->value + distance);
}

bool is_quarter_turn(double degrees)
{
    // The remainder is taken to the nearest multiple, so angles just below a quarter turn pass
    // like those just above it.
    return std::fabs(std::remainder(degrees, 90.0)) <= 1e-9;
}

}  // namespace probing::cycle
