// The two messages about a posted tool plane that a cycle cannot follow exactly.
#pragma once

namespace probing::cycle {

// "CyclePlaneAlignment" for a rotation that is not a multiple of 90 degrees.
void warn_plane_alignment(double degrees);
// "CyclePlaneInvalid".
void show_plane_invalid();

}  // namespace probing::cycle
