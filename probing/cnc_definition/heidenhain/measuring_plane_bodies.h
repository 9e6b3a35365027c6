// The hook bodies of the cycles that touch three points of a plane, over the members by
// position: nine coordinates, point after point, and the clearance height.
#pragma once

#include "probing/cycle/parameter.h"

#include <array>

namespace probing {
class probe_cycle;
}

namespace probing::heidenhain_detail {

struct plane_members {
    std::array<cycle::parameter_ptr, 9> coordinates;  // x, y, z of the first, second, third point
    cycle::parameter_ptr clearance_height;              // Q260
};

// The members bound by the Q numbers of the nine coordinates, in order.
plane_members bind_plane_members(const probe_cycle& cycle, const std::array<int, 9>& ids);

// The picked plane's points into the coordinates.
void plane_to_parameters(probe_cycle& cycle, const plane_members& members);
// The plane's points follow the coordinates.
void parameters_to_plane(probe_cycle& cycle, const plane_members& members);
// One entered coordinate moves that coordinate of its point; any other id changes nothing.
void plane_input(probe_cycle& cycle, const plane_members& members, int id);
// The clearance height lies above the three tool-axis coordinates by more than 1e-9.
bool clear_above_points(const plane_members& members);
// Adds the output shift to the nine coordinates and the clearance height.
void shift_plane_points(probe_cycle& cycle, const plane_members& members);

}  // namespace probing::heidenhain_detail
