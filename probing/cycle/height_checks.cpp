#include "probing/cycle/height_checks.h"

#include "probing/output/toolpath_refusal.h"

namespace probing::cycle {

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

}  // namespace probing::cycle
