/*
 * Compares cycle parameter values against their lower bound and records a refusal for a value that
 * does not pass.
 */
#include "probing/cycle/height_checks.h"

#include "probing/output/toolpath_refusal.h"
#include "probing/output/touch_steps.h"

namespace probing::cycle {

// Equal heights fail: clearance 50 with measuring 50 is refused. Both pointers must be non-null.
bool clearance_above(const parameter_ptr& measuring, const parameter_ptr& clearance)
{
    if (clearance->value > measuring->value)
        return true;
    note_clearance_refusal(*measuring, *clearance);
    return false;
}

bool distance_above_zero(const parameter_ptr& distance)
{
    if (distance->value > utility::variant(0.0))
        return true;
    note_distance_refusal(*distance);
    return false;
}

void note_size_not_above_zero(const parameter_ptr& size)
{
    // The negated comparison also catches NaN, which a plain <= would let through.
    if (size && !(size->value.to_double() > touch_steps::tolerance))
        note_distance_refusal(*size);
}

}  // namespace probing::cycle
