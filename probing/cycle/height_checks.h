// The height and distance checks of a cycle's toolpath: each notes why the cycle makes no
// toolpath when it fails, by the rows' labels and values.
#pragma once

#include "probing/cycle/parameter.h"

namespace probing::cycle {

// The clearance height above the measuring height (variant comparison).
bool clearance_above(const parameter_ptr& measuring, const parameter_ptr& clearance);
// The distance above 0 (variant comparison).
bool distance_above_zero(const parameter_ptr& distance);
// Notes a size (a width, a height, a diameter) not above 0 by its row, as the touches see it,
// so that the box that refuses the cycle names the row; the touches still refuse it. A cycle
// without the row (null) notes nothing.
void note_size_not_above_zero(const parameter_ptr& size);

}  // namespace probing::cycle
