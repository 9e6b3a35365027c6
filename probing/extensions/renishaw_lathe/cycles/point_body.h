// What the point cycles share: their results, the picked point kept in step with the
// parameters, the approach from the start point and the conditions of the datum shift.
#pragma once

#include "probing/macro_argument.h"
#include "probing/extensions/renishaw_lathe/cycles/circle_body.h"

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

// What the point cycles' outputs have each their own.
struct point_output_parts {
    double xs, ys;               // the start of the approach
    utility::variant level;      // the touch level of the approach
    measuring_head head;         // the lead of the measuring line
    std::function<cycle::macro_arguments(double)> shift;  // the datum shift's words
    bool size_above_first;       // the size branch's order
};

// The feature-to-feature preface, the calibration call, probe on, the approach, the measuring
// line, the protected retract, probe off, the datum shift, the size branch, the result
// assignments by the measuring axis and the feature-to-feature call.
void write_point_output(probe_cycle& cycle, const circle_slots& slots, lathe::LatheMacroOutput& out,
                        probe_nci_writer& writer, bool horizontal, unsigned program, bool probe_on, bool probe_off,
                        const point_output_parts& parts);

}  // namespace probing::third_party::renishaw_lathe::cycles
