// Steps that cycle hooks take on their parameter handles: the guarded set, values read as
// numbers and the clearance kept above a new measuring height. An empty handle is skipped (read
// as 0).
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/cycle/height_checks.h"

namespace probing::cycle {

// Through the parameter's range-or-choice check; nothing for an empty pointer.
void set(const parameter_ptr& p, const utility::variant& value);
double real(const parameter_ptr& p);
int integer(const parameter_ptr& p);
// The measuring height to `height`, the clearance kept at its distance above it.
void move_heights(const parameter_ptr& measuring, const parameter_ptr& clearance, double height);
// A whole number of quarter turns, within 1e-9 degrees.
bool is_quarter_turn(double degrees);

}  // namespace probing::cycle
