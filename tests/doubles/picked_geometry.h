// Geometries picked from host entities that tests put into the document.
#pragma once

#include "probing/geometry/point.h"

#include <memory>

namespace probing::testing {

// A point geometry on a new host point at (x, y, z).
std::shared_ptr<geometry::point> picked_point(double x, double y, double z);

}  // namespace probing::testing
