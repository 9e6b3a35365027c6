// Three points clicked on a face, and the frame they span.
#pragma once

#include "probing/geometry/three_points.h"

namespace probing::geometry {

class surface_3_points : public three_points {
public:
    // Kind 15, world frame, three default points.
    surface_3_points();

    std::shared_ptr<base> clone() const override;
};

// The first three picks, all host points, updated; empty, the queue unchanged, otherwise.
std::shared_ptr<surface_3_points> make_surface_3_points(pick_queue& picks);
std::shared_ptr<surface_3_points> as_surface_3_points(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
