// What the two multi-position diameter cycles share: their list, the touches at equal steps
// around the circle and the NC text. They keep the circle in step through the circle hooks.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/circle_body.h"

namespace probing::third_party::renishaw_lathe::cycles {

// The flags, the results and the parameters; `outside` for the external cycle, which lists its
// tolerances in another order.
void build_multi_position(probe_cycle& cycle, circle_slots& slots, bool outside);

// Touches at i x 360 / readings degrees; false when nothing is drawn.
bool multi_position_toolpath(const probe_cycle& cycle, const circle_slots& slots, bool outside, toolpath& path);

// Calibration, probe on, two approaches, the measuring call (the one form of every family),
// retract, probe off, the tolerance branch and the result assignments. Answers true.
bool multi_position_output(probe_cycle& cycle, const circle_slots& slots, bool outside, int program_vertical,
                           int program_horizontal, probe_nci_writer& writer, bool probe_on, bool probe_off);

}  // namespace probing::third_party::renishaw_lathe::cycles
