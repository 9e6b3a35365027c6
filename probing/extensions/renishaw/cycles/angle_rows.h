// The results and tolerance rows that the cycles measuring an angle (the two angle forms, the
// 4th axis, the two points) build alike.
#pragma once

#include "probing/cycle/parameter.h"

namespace probing {
class probe_cycle;
}

namespace probing::third_party::renishaw::cycles {

using cycle::parameter_ptr;

// Nominal, actual and deviation angle, height error, angle error, the two flags.
void add_angle_results(probe_cycle& cycle);
// B angle, H dimension and M position tolerance, under the additional inputs when asked.
void add_angle_tolerance_rows(probe_cycle& cycle, parameter_ptr& angle, parameter_ptr& dimension,
                              parameter_ptr& center, bool additional);

}  // namespace probing::third_party::renishaw::cycles
