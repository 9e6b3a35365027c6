/*
 * Sorts geometry into groups by orientation, comparing each new one with the frame of a group's
 * first member, which later members do not change.
 */
#include "ui/operation_dialog/picked_geometry_group.h"

#include "probing/geometry/base.h"

namespace {

bool matches(const PickedGeometryGroup& group, std::int32_t kind_code, const utility::coordinate_system& frame,
             bool first)
{
    const utility::coordinate_system& own = group.frame;
    // The rule is that of the geometry being added, not of those already in the group. For code 2,
    // a group with x (1,0,0) and y (0,1,0) takes a geometry with x (0,-1,0) but not (0.6,0.8,0),
    // provided the z axes agree.
    switch (kind_code) {
    case 0: return first;
    case 1: return own.z_axis() == frame.z_axis();
    case 2: {
        const utility::vector_3d& x = frame.x_axis();
        return own.z_axis() == frame.z_axis() &&
               (x == own.x_axis() || x == own.y_axis() || x == own.x_axis() * -1.0 || x == own.y_axis() * -1.0);
    }
    case 3: return own.x_axis() == frame.x_axis() && own.y_axis() == frame.y_axis() && own.z_axis() == frame.z_axis();
    default: return false;
    }
}

}  // namespace

void group_geometry_by_frame(std::vector<PickedGeometryGroup>& groups,
                             const std::shared_ptr<probing::geometry::base>& geometry, int plane_id)
{
    const std::int32_t kind_code = geometry->kind_code();
    const utility::coordinate_system frame = geometry->local_frame();
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (matches(groups[i], kind_code, frame, i == 0)) {
            // The plane_id argument is dropped here; the group keeps the one it was opened with.
            groups[i].geometries.push_back(geometry);
            return;
        }
    groups.push_back({frame, {geometry}, plane_id, -1});
}
