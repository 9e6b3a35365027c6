// What the C-axis find width cycles share: the web and pocket turned into the probe by the C
// axis. Their roles, list, toolpath about the spindle axis and the 9650/9850 call.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/width_body.h"

class toolpath;

namespace probing::third_party::renishaw_lathe::cycles {

struct c_find_slots {
    marposs::ridge_roles ridge;  // no safety distance
    cycle::parameter_ptr axis_safety_angle, c_axis_feedrate;
    width_tolerance_slots rows;  // offset, setpoint, tolerances, overtravel, print data, column
};

// The flags, results and rows of the category; the web has the C clearance angle and, but on
// siemens, the C-axis feedrate and the tolerances.
void build_c_find(probe_cycle& cycle, c_find_slots& slots, bool outside, const cnc_definition_ptr& definition,
                  const extension_ptr& extension);
// Two touches turned about the spindle axis; false, with no moves, unless the clearance is
// above the measuring height.
bool c_find_toolpath(const probe_cycle& cycle, const c_find_slots& slots, bool outside, toolpath& path);
// The NC: approach (the pocket also down to h), the call in the family's form, and the width
// cycles' closing steps. Answers true.
bool c_find_output(probe_cycle& cycle, const c_find_slots& slots, bool outside, int program,
                   probe_nci_writer& writer, bool probe_on, bool probe_off);

}  // namespace probing::third_party::renishaw_lathe::cycles
