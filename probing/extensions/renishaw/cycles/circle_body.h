// What the circle cycles share between their parameters and the picked circle.
#pragma once

#include "probing/cycle/parameter.h"

namespace probing {
class probe_cycle;
}

namespace probing::third_party::renishaw::cycles {

using cycle::parameter_ptr;

struct circle_handles {
    const parameter_ptr& x;
    const parameter_ptr& y;
    const parameter_ptr& diameter;
    const parameter_ptr& meas_height;
    const parameter_ptr& clearance_height;
};

// The circle's centre, diameter and height follow the parameters.
void circle_follows_parameters(const probe_cycle& cycle, const circle_handles& rows);
// One edited parameter: 12 height, 30 X, 31 Y, 47 diameter.
void circle_follows_input(const probe_cycle& cycle, const circle_handles& rows, int id);
// The parameters from the picked circle, the clearance kept above the measuring height.
void parameters_follow_circle(const probe_cycle& cycle, const circle_handles& rows);

}  // namespace probing::third_party::renishaw::cycles
