// What the four-point and three-point diameter cycles share: their slots, results, geometry
// hooks, toolpath, offset updates, tolerance branch and result lines.
#pragma once

#include "probing/cnc_definition/makino/cycle_support.h"

class toolpath;

namespace probing::makino_detail {

struct circle_slots {
    parameter_ptr x, y, diameter, measuring_height, safety_distance, keep_down, clearance_height;
    parameter_ptr work_offset, datum_setpoint_x, datum_setpoint_y;
    parameter_ptr upper_tolerance, lower_tolerance, tool_offset;
};

// The seventeen results of both cycles.
void add_circle_results(probe_cycle& cycle);
// Work offset and the two datum setpoints, appended.
void add_circle_datum_parameters(probe_cycle& cycle, circle_slots& slots);
bool is_outside_circle(const probe_cycle& cycle);
bool circle_keep_down(const probe_cycle& cycle, const circle_slots& slots);

void circle_to_parameters(const probe_cycle& cycle, const circle_slots& slots);
void parameters_to_circle(const probe_cycle& cycle, const circle_slots& slots);
void circle_input(const probe_cycle& cycle, const circle_slots& slots, int id);
bool circle_touches(const probe_cycle& cycle, const circle_slots& slots, toolpath& path,
                    const std::vector<double>& angles);
// The re-machining tool offset; the centre and the heights moved into the cycle's frame, and
// the datum setpoints turned with it as one displacement. Answers the frame.
post_frame prepare_circle(probe_cycle& cycle, const circle_slots& slots);

// Tool offset updates (inspection) and the work-offset update (datum setpoints).
void write_circle_updates(probe_nci_writer& writer, const circle_slots& slots);
// The tolerance branch on both diameters and the result lines.
void write_circle_branch_and_results(probe_cycle& cycle, probe_nci_writer& writer, const circle_slots& slots);

}  // namespace probing::makino_detail
