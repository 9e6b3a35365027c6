// What the corner cycles in two and three axes share: the corner's signs, the sync with a
// picked corner, the touches, the posting preparation and the macro lines.
#pragma once

#include "probing/extensions/blum/cycles/cycle_support.h"

class toolpath;

namespace probing::third_party::blum::cycles::detail {

// The member slots of a corner cycle; the category's own stay empty in the other category.
struct corner_slots {
    parameter_ptr& x;  // "x_axis_corner": the corner less sx x s
    parameter_ptr& y;  // "y_axis_corner": the corner less sy x s
    parameter_ptr& z;  // "z_axis_corner"
    parameter_ptr& corner;
    parameter_ptr& safety_distance;
    parameter_ptr& clearance_height;
    parameter_ptr& work_offset;
    parameter_ptr& setpoint_x;
    parameter_ptr& setpoint_y;
    parameter_ptr* setpoint_z;  // the 3-D corner's; null for the 2-D corner
    parameter_ptr& position_tolerance;
    bool three_d() const { return setpoint_z != nullptr; }
};

// Corners 1 to 4 (lower left, lower right, upper right, upper left): the signs pointing from
// the corner into the material and the two touch directions; any other value has signs 0.
struct corner_signs {
    int sx = 0, sy = 0;
    double first = 0.0, second = 0.0;
    bool valid() const { return sx != 0; }
};
corner_signs signs_of(int corner);

// Measure type, flags and results; the common slots made and listed, then the category's own.
void build_corner_parameters(probe_cycle& cycle, const corner_slots& slots);
// Releases the slots from the last to the first.
void release_corner_slots(const corner_slots& slots);

// The picked corner point follows an edit of 6, 7, 8 or 15, or all three coordinates.
void corner_follows_input(const probe_cycle& cycle, const corner_slots& slots, int id);
void corner_follows_parameters(const probe_cycle& cycle, const corner_slots& slots);
// The parameters from a picked corner; a new pick takes the corner choice from its lines.
void parameters_follow_corner(const probe_cycle& cycle, const corner_slots& slots, bool new_pick);

// 2-D: both faces at the corner height. 3-D: first the top face just inside the corner, then
// both faces at the safety distance plus the stylus radius below it.
bool corner_touches(const probe_cycle& cycle, const corner_slots& slots, toolpath& path);
// Into the post's frame: the point and the setpoints turned, the corner choice by whole quarter
// turns; other angles show "CyclePlaneAlignment" and post anyway.
void prepare_corner(probe_cycle& cycle, const corner_slots& slots);
// Probe on, positioning, (2-D: down to the corner height), the corner call, retract, probe off
// and the result assignments.
void write_corner(const probe_cycle& cycle, probe_nci_writer& writer, const corner_slots& slots);

}  // namespace probing::third_party::blum::cycles::detail
