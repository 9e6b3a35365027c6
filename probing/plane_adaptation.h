// What cycles do with the posted tool plane before their output: the plane offset added to
// their positions and heights, the test for a rotation and for a whole quarter turn, and the
// two messages about a turned plane.
#pragma once

#include "probing/cycle/parameter.h"

#include <initializer_list>

namespace probing {
class probe_cycle;
}

namespace probing::cycle {

// The posting's plane offset added to the parameters of each axis, when it is not zero.
void shift_by_plane_offset(const probe_cycle& cycle, std::initializer_list<parameter_ptr> x,
                           std::initializer_list<parameter_ptr> y, std::initializer_list<parameter_ptr> z);
// The plane rotation is above 1e-9 degrees either way.
bool has_rotation(const probe_cycle& cycle);
// |remainder(degrees, 90)| <= 1e-9.
bool is_quarter_turn(double degrees);
// "CyclePlaneAlignment" for a rotation that is not a multiple of 90 degrees.
void warn_plane_alignment(double degrees);
void show_plane_invalid();

}  // namespace probing::cycle
