// Geometry from the user's picks and empty geometry by kind.
#pragma once

#include "probing/geometry/base.h"
#include "probing/geometry/kind.h"
#include "probing/geometry/pick_queue.h"

#include <cstdint>
#include <memory>

namespace probing::geometry {

// The geometry kind a measure type (its 32-bit value) measures; 0 for none.
std::int32_t geometry_kind_for_measure_type(std::int32_t measure_type);
// Empties `result`, builds the geometry of the measure type from the front of the queue and
// tells whether one was built. The builder removes exactly the picks it used; when nothing
// is built the queue stays as it was.
bool make_geometry(pick_queue& picks, std::int32_t measure_type, std::shared_ptr<base>& result);
// A new default geometry of the kind; empty for kind 0, a kind without a class, or a value
// outside 1 to 17.
std::shared_ptr<base> make_geometry_of_kind(std::int32_t kind);

}  // namespace probing::geometry
