// Finding, choosing or creating the host plane that fits a coordinate system.
//
// Plane modes, each with its candidate set among the planes that pass the filters:
//   0 every plane; 1 planes whose z axis is the system's (1e-4); 2 of those, planes with an
//   x or y axis parallel to the system's x or y axis; 3 of those, planes whose x and y axes are
//   the system's (1e-6); 4 the first six planes (FindMatchingPlane) or nothing (ResolvePlane:
//   a new plane); 5 and 6 a plane the user defines from geometry (ResolvePlane).
// With the preference "use_wcs_origin" on, a plane whose origin is not the WCS origin (1e-6)
// is no candidate, unless it is the current plane.
#pragma once

#include "utility/coordinate_system.h"
#include "utility/vector_2d.h"

namespace probing::cam {

// A plane matching the system among the mode's candidates; the user chooses among them unless
// silent with a valid current plane. The WCS when there is no candidate or the user cancels.
long FindMatchingPlane(const utility::coordinate_system& system, int mode, bool silent, long current_plane_id);

// The plane for the system: a matching plane (chosen by the user unless automatic), or a new
// plane named after the WCS and the rotation angles from it. `angles` are the rotations of the
// "Right" and "Left" candidates on lathe machines.
long ResolvePlane(const utility::coordinate_system& system, int mode, const utility::vector_2d& angles, bool automatic,
                  long current_plane_id);

// Lets the user choose the system's axes in the host's matrix dialog; the origin stays.
void EditCoordinateSystem(utility::coordinate_system& system);

}  // namespace probing::cam
