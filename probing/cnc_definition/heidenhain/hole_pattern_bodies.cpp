/*
 * Touches a row of holes and then a top point, passing a refusal from the path straight back to
 * the caller.
 */
#include "probing/cnc_definition/heidenhain/hole_pattern_bodies.h"

#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/output/toolpath.h"
#include "probing/probe_cycle.h"

namespace probing::heidenhain_detail {

bool touch_holes(const probe_cycle& cycle, const std::vector<utility::vector_3d>& centers,
                 const std::vector<double>& diameters, const cycle::parameter_ptr& measuring_height,
                 const cycle::parameter_ptr& clearance_height, const top_point_members& top, toolpath& path)
{
    if (!clearance_above(measuring_height, clearance_height))
        return false;
    const double radius = cycle.operation_tool.effective_radius();
    const double clearance = clearance_height->value.to_double();
    for (std::size_t i = 0; i < centers.size(); ++i) {
        // A non-empty list is indexed in step with the centres, so it needs an entry for each;
        // without one, a radius of 3 gives a diameter of 12.
        const double diameter = diameters.empty() ? 4 * radius : diameters[i];
        // For a diameter of 10 the distance is 4.99, just inside the radius of 5.
        if (!path.measure_circle(centers[i], diameter, {0, 180, 90, 270}, diameter * 0.499, clearance, true, false,
                                 true, false))
            return false;
    }
    return touch_top_point(top, radius, clearance_height, path);
}

}  // namespace probing::heidenhain_detail
