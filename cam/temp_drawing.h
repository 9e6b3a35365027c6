// Temporary lines and arcs given in a plane's coordinates.
#pragma once

#include "utility/vector_3d.h"

namespace probing::cam {

// The points become world coordinates in place; a line the host refuses gets nothing more.
void DrawTempLine(long plane_id, utility::vector_3d& from, utility::vector_3d& to, int colour);
// The points become the plane's view coordinates in place; the arc lies at the end point's
// height in the plane's view (-1 for an id that names no plane).
void DrawTempArc(long plane_id, utility::vector_3d& start, utility::vector_3d& end, utility::vector_3d& center,
                 bool counter_clockwise, int colour);

}  // namespace probing::cam
