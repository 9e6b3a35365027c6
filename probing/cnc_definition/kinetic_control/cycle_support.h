// What the KineticControl cycles share: the argument value of a parameter, their sections and
// common parameters, the plane offset, and the output frame around the measuring line (probe
// on, protected moves, probe off, datum shift, tolerance branch and result lines).
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/cycle_values.h"
#include "probing/macro_argument.h"

#include <functional>
#include <memory>
#include <string>

namespace probing {
class probe_cycle;
class probe_nci_writer;
namespace cnc_definition {
class base;
}
using cnc_definition_ptr = std::shared_ptr<cnc_definition::base>;
}  // namespace probing

namespace probing::cnc_definition::kinetic_control {

using cycle::parameter_ptr;

// Unset for a missing parameter, one without a value or one switched off; else its value.
utility::variant argument_value(const parameter_ptr& p);
using cycle::clearance_above;
using cycle::integer;
using cycle::move_heights;
using cycle::real;
using cycle::set;
bool is_datum(const probe_cycle& cycle);
// An outside variant, or an inside one with the safety distance switched on: the probe
// approaches from the safety distance instead of being lowered at the centre.
bool approaches(bool outside, const parameter_ptr& safety_distance);

// Probe on/off offered, toolpath and NC output on; no tool list, result list or validation
// section.
void set_sections(probe_cycle& cycle);
// Appends the measuring height, the safety distance (optional and off when asked), the
// clearance height, the probe overtravel (0) and print data, with their shared help keys.
void append_motion_parameters(probe_cycle& cycle, bool optional_safety, parameter_ptr& meas_height,
                              parameter_ptr& safety_distance, parameter_ptr& clearance_height,
                              parameter_ptr& probe_overtravel, parameter_ptr& print_data);
// In the datum category, appends the work offset (the controller's choices and default) and
// the datum setpoint with the given picture; elsewhere leaves both empty.
void append_datum_parameters(probe_cycle& cycle, const cnc_definition_ptr& definition, const wchar_t* setpoint_image,
                             parameter_ptr& work_offset, parameter_ptr& datum_setpoint);
// In the datum category, appends the work offset and the datum setpoints X and Y; elsewhere
// leaves all three empty.
void append_datum_xy_parameters(probe_cycle& cycle, const cnc_definition_ptr& definition, parameter_ptr& work_offset,
                                parameter_ptr& datum_setpoint_x, parameter_ptr& datum_setpoint_y);

// Fills the position with X, Y and the measuring height when asked; false, as no cycle of
// this controller measures feature to feature.
bool feature_position(const parameter_ptr& x, const parameter_ptr& y, const parameter_ptr& measuring,
                      utility::vector_3d* position);

// Where the measuring line is written from: the start above the part, and the height to
// lower to before the line and to retract from after it (null: neither move).
struct approach {
    double x;
    double y;
    double clearance;
    utility::variant lowered;
};
// Probe on, the protected move to the clearance height, the lowering, the measuring line,
// the retract and probe off; the feed is the probe's transition feedrate.
void write_measuring_moves(const probe_cycle& cycle, probe_nci_writer& writer, bool probe_on, bool probe_off,
                           const approach& start, const std::function<void()>& measuring_line);
// The controller's work-offset shift with the axis words (each value in the coordinate
// format), when the work offset is set.
void write_datum_shift(const probe_cycle& cycle, probe_nci_writer& writer, const utility::variant& work_offset,
                       const cycle::macro_arguments& words);
// The shift of the setpoints X and Y (0 when unset) turned with the cycle's frame, each word
// only above 1e-9, when the work offset and at least one setpoint are set; the controller
// writes nothing for an empty word list.
void write_setpoint_shift(const probe_cycle& cycle, probe_nci_writer& writer, const parameter_ptr& work_offset,
                          const parameter_ptr& datum_setpoint_x, const parameter_ptr& datum_setpoint_y);

// The words after the size words of the rectangle, diameter and corner calls; an unset value
// writes nothing, an unset tolerance or work offset its unset pair.
struct call_tail {
    utility::variant depth;
    utility::variant overtravel;
    utility::variant safety;  // signed as the variant wants it
    utility::variant second_tolerance;
    utility::variant tolerance;
    utility::variant work_offset;
    utility::variant print_data;
    utility::variant feed;
};
// Depth, overtravel, safety, the two tolerance pairs, the work-offset pair, print data and
// feed, then the line end.
void write_call_tail(probe_nci_writer& writer, const call_tail& tail);
// The tail of a boss or pocket call: when the probe approaches (see `approaches`), the depth
// (the measuring height less r), `safety` (negated inside) and the transition feed are added.
call_tail with_approach(const probe_cycle& cycle, call_tail tail, bool outside, const parameter_ptr& safety_distance,
                        const parameter_ptr& meas_height, double safety);

// The controller's tolerance branch over `variable` and the tolerance's value t, read
// whether or not it is switched on: scrap "LT" -t and re-machining "GT" t when
// `scrap_below`, else scrap "GT" t and re-machining "LT" -t. Only for a tolerance block
// that is active with an action other than Continue.
void write_tolerance_branch(probe_cycle& cycle, probe_nci_writer& writer, const std::wstring& variable,
                            const parameter_ptr& tolerance, bool scrap_below);

}  // namespace probing::cnc_definition::kinetic_control
