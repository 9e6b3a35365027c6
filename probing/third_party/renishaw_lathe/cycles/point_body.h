// What the point cycles share: their results, the picked point kept in step with the
// parameters, the approach from the start point and the conditions of the datum shift.
#pragma once

#include "probing/macro_argument.h"
#include "probing/third_party/renishaw_lathe/cycles/circle_body.h"

namespace probing::third_party::renishaw_lathe::cycles {

// The coordinate, size and error results, and the feature-to-feature ones for datum and
// inspection.
void append_point_results(probe_cycle& cycle);

// The editing hooks; the point's angle follows "meas_angle" where the cycle has it.
void point_validation_changed(const probe_cycle& cycle, const circle_slots& slots, int condition, bool positive);
void point_parameters_updated(probe_cycle& cycle, const circle_slots& slots);
void point_parameter_input(probe_cycle& cycle, const circle_slots& slots, int id);
void point_geometry_updated(probe_cycle& cycle, const circle_slots& slots);

// The approach to the start point at the clearance, then down (horizontal Z, vertical X) to
// the touch level.
void write_point_approach(lathe::LatheMacroOutput& out, bool horizontal, double xs, double ys,
                          const utility::variant& level, const utility::variant& clearance,
                          const utility::variant& feed);

// With an active work offset and a datum setpoint above 1e-9: the controller's shift by the
// words `shift` makes of the setpoint.
void write_point_shift(probe_cycle& cycle, const circle_slots& slots, probe_nci_writer& writer,
                       const std::function<cycle::macro_arguments(double)>& shift);

}  // namespace probing::third_party::renishaw_lathe::cycles
