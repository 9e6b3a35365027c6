// The check that the automatic work offset can be resolved from the cycle's plane.
#pragma once

#include "probing/cycle/parameter.h"

namespace probing::third_party::renishaw {

// A work offset set to automatic (-1) on a plane without a work offset of its own: an error
// box (not while silent) and the value becomes 1 (G54) when the parameter allows it. Nothing
// for an empty, null, switched-off or non-numeric parameter, another value, or a missing plane.
void check_automatic_work_offset(const cycle::parameter_ptr& parameter, int plane_id);

}  // namespace probing::third_party::renishaw
