// What the angled width cycles share: a web or pocket measured across a turned direction.
// Their roles, list, the ridge kept in step with the angle, the toolpath along it and the
// 9622/9822 call.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/width_body.h"

class toolpath;

namespace probing::third_party::renishaw_lathe::cycles {

struct angle_slots {
    marposs::ridge_roles ridge;  // no measuring axis
    cycle::parameter_ptr meas_angle;
    width_tolerance_slots rows;
};

// The flags, results, position rows (help keys of `stem`, the pocket's safety distance
// optional) and the width cycles' rows.
void build_angle(probe_cycle& cycle, angle_slots& slots, const wchar_t* stem, bool outside,
                 const cnc_definition_ptr& definition, const extension_ptr& extension);

// on_parameters_updated: the ridge follows x, y, the width and the height, and for
// `with_angle` the angle.
void angle_parameters_updated(const probe_cycle& cycle, const angle_slots& slots, bool with_angle);
// on_parameter_input: the width cycles' rule, and 16 (the angle) into the ridge.
void angle_parameter_input(probe_cycle& cycle, const angle_slots& slots, int id);
// on_geometry_updated: the width cycles' rule; a fresh pick also takes the ridge's angle.
void angle_geometry_updated(const probe_cycle& cycle, const angle_slots& slots, bool fresh_pick);
// Two touches across the angle + 90 degrees; false, with no moves, unless the clearance is
// above the measuring height.
bool angle_toolpath(const probe_cycle& cycle, const angle_slots& slots, bool outside, toolpath& path);
// The NC: approach (the pocket without safety distance also down to h), the call in the
// family's form, retract, probe off, the shift along the angle, the branch, the results.
bool angle_output(probe_cycle& cycle, const angle_slots& slots, bool outside, int program,
                  probe_nci_writer& writer, bool probe_on, bool probe_off);

}  // namespace probing::third_party::renishaw_lathe::cycles
