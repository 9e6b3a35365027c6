// The NC of the single-touch cycles (the point and the point calibration) around their
// measuring words.
#pragma once

#include "probing/lathe/macro_output.h"
#include "probing/extensions/marposs/point_hooks.h"

namespace probing::third_party::marposs {

// Probe on, the protected approach to the safety distance off the touch (Z always from above;
// vertical: X the clearance, Y, Z the X, then down in X) and the measuring line's head with the
// axis word of the target (vertical: X in Z, Y negated, Z in X). `negated_vertical_y` negates
// the vertical approach's Y word as well. The caller adds its words and ends the line.
void write_point_approach_and_call(lathe::LatheMacroOutput& ctx, const probe_cycle& cycle, const point_roles& roles,
                                   int program, bool probe_on, bool negated_vertical_y);
// The retract to the clearance (vertical in X, horizontal in Z), then probe off.
void write_point_retract(lathe::LatheMacroOutput& ctx, const probe_cycle& cycle, const point_roles& roles,
                         bool probe_off);

}  // namespace probing::third_party::marposs
