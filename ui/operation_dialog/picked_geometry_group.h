// The groups a commit of picked geometry is handed over in: geometry of one orientation shares
// the plane and WCS that the first of its group resolves.
#pragma once

#include "utility/coordinate_system.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace probing::geometry {
class base;
}

struct PickedGeometryGroup {
    utility::coordinate_system frame;  // of the group's first geometry
    std::vector<std::shared_ptr<probing::geometry::base>> geometries;  // in the order they joined
    int plane_id = -1;                 // -1: resolved by the first geometry handed over
    int wcs_id = -1;
};

// Adds the geometry to the first group that matches it by its kind code (0 the first group,
// 1 equal z axes, 2 equal z axes and the x axis equal to the group's x or y axis or their
// negatives, 3 equal axes; origins never count), else opens a group with the geometry's frame,
// `plane_id` and WCS -1. A kind code without a rule matches no group.
void group_geometry_by_frame(std::vector<PickedGeometryGroup>& groups,
                             const std::shared_ptr<probing::geometry::base>& geometry, int plane_id);
