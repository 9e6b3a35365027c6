// What the 4-point and 3-point diameter cycles share: their parameters and results, the sync
// with a picked circle, the touches, the posting preparation, the macro lines with the
// tolerance branch and the result assignments.
#pragma once

#include "probing/extensions/blum/cycles/cycle_support.h"

class toolpath;

namespace probing::third_party::blum::cycles::detail {

// The member slots of a diameter cycle; the category's own stay empty in the other category.
struct circle_slots {
    parameter_ptr& x;
    parameter_ptr& y;
    parameter_ptr& diameter;
    parameter_ptr* angles[3];  // the 3-point cycle's; null for the 4-point cycle
    parameter_ptr& meas_height;
    parameter_ptr& safety_distance;
    parameter_ptr& clearance_height;
    parameter_ptr& work_offset;
    parameter_ptr& setpoint_x;
    parameter_ptr& setpoint_y;
    parameter_ptr& diameter_tolerance;
    parameter_ptr& measurement_tolerance;
    parameter_ptr& tool_adjust_offset_number;
    parameter_ptr& validation_upper_tolerance;
    parameter_ptr& validation_lower_tolerance;
    bool three_points() const { return angles[0] != nullptr; }
    tolerance_slots tolerance() const
    {
        return {tool_adjust_offset_number, validation_upper_tolerance, validation_lower_tolerance};
    }
};

bool is_outside_circle(const probe_cycle& cycle);
// Flags and results; the common slots made and listed, then the category's own.
void build_circle_parameters(probe_cycle& cycle, const circle_slots& slots);
// Releases the slots from the last to the first.
void release_circle_slots(const circle_slots& slots);

// The picked circle follows all parameters, or one edited parameter (4, 5, 14, 21); a typed
// tool offset (36) empties the tool-list tool.
void circle_follows_parameters(const probe_cycle& cycle, const circle_slots& slots);
void circle_follows_input(probe_cycle& cycle, const circle_slots& slots, int id);
// The centre, heights (the clearance kept above) and diameter from a picked circle; a new
// pick also gives the 3-point angles: a full circle in thirds from its start, an arc at its
// start, middle and end.
void parameters_follow_circle(const probe_cycle& cycle, const circle_slots& slots, bool new_pick);

// The touches at the cycle's angles: 0, 180, 90 and -90 for 4 points.
bool circle_touches(const probe_cycle& cycle, const circle_slots& slots, toolpath& path);
// The re-machining tool offset, the centre and the setpoints into the post's frame; 4 points
// warn with "CyclePlaneAlignment" at other than quarter turns, 3 points turn their angles
// instead.
void prepare_circle(probe_cycle& cycle, const circle_slots& slots);
// Probe on, positioning, the descent of an inside cycle without safety distance, the
// measuring call, retract, probe off, the tolerance branch and the result assignments.
void write_circle(const probe_cycle& cycle, probe_nci_writer& writer, const circle_slots& slots);

}  // namespace probing::third_party::blum::cycles::detail
