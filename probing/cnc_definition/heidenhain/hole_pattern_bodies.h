// The touches of the datum cycles that find a datum from several holes.
#pragma once

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cycle/parameter.h"

#include "utility/vector_3d.h"

#include <vector>

class toolpath;

namespace probing {
class probe_cycle;
}

namespace probing::heidenhain_detail {

// Each hole in order: down at its centre, four touches (0, 180, 90, 270 degrees) from a safety
// distance of 0.499 of its diameter, up again; the first refused hole ends the moves with
// false. Without `diameters` every hole is 4 x the probe's effective radius. Then the top
// touch, with the effective radius as safety distance. False without moves unless the
// clearance height lies above the measuring height.
bool touch_holes(const probe_cycle& cycle, const std::vector<utility::vector_3d>& centers,
                 const std::vector<double>& diameters, const cycle::parameter_ptr& measuring_height,
                 const cycle::parameter_ptr& clearance_height, const top_point_members& top, toolpath& path);

}  // namespace probing::heidenhain_detail
