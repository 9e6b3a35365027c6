// Steps that cycle hooks take on their parameter handles: the guarded set, values read as
// numbers, the clearance kept above a new measuring height, and the posting's plane offset
// and rotation. An empty handle is skipped (read as 0).
#pragma once

#include "probing/cycle/parameter.h"

#include <initializer_list>

namespace probing {
class probe_cycle;
}

namespace probing::cycle {

// Through the parameter's range-or-choice check; nothing for an empty pointer.
void set(const parameter_ptr& p, const utility::variant& value);
double real(const parameter_ptr& p);
int integer(const parameter_ptr& p);
// The clearance height above the measuring height (variant comparison).
bool clearance_above(const parameter_ptr& measuring, const parameter_ptr& clearance);
// The measuring height to `height`, the clearance kept at its distance above it.
void move_heights(const parameter_ptr& measuring, const parameter_ptr& clearance, double height);

// The posting's plane offset added to the parameters of each axis, when its length is above 0.
void shift_by_plane_offset(const probe_cycle& cycle, std::initializer_list<parameter_ptr> x,
                           std::initializer_list<parameter_ptr> y, std::initializer_list<parameter_ptr> z);
// The posting's plane rotation is above 1e-9 degrees either way.
bool has_rotation(const probe_cycle& cycle);
bool is_quarter_turn(double degrees);

}  // namespace probing::cycle
