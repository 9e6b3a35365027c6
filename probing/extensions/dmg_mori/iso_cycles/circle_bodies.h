// What the DMG MORI four-point and three-point diameter cycles share: their parameters, the
// circle hooks, the toolpath, the posting preparation and the G320/G321 block with its tool
// offset update and tolerance branch.
#pragma once

#include "probing/probe_cycle.h"

#include <vector>

class toolpath;

namespace probing::third_party::dmg_mori::iso_cycles::detail {

struct circle_handles {
    cycle::parameter_ptr x, y, diameter, measuring_height, safety_distance, clearance_height, measurement_strategy,
        work_offset, datum_setpoint_x, datum_setpoint_y, position_tolerance, upper_tolerance, lower_tolerance,
        tool_offset, feedback;
};

// The strategy "circle_od".
bool is_outside_circle(const probe_cycle& cycle);
// x, y, diameter, the heights and the safety distance (optional for a bore; before or after
// the clearance height), the strategy, then the inspection or datum parameters.
void build_circle_parameters(probe_cycle& cycle, circle_handles& slots, bool safety_first);
void circle_parameter_input(probe_cycle& cycle, const circle_handles& slots, int id);
// The touches at the angles; false unless the clearance is above the measuring height.
bool circle_toolpath(const probe_cycle& cycle, const circle_handles& slots, toolpath& path,
                     const std::vector<double>& angles);
// The re-machining tool offset, the plane offset shift and the rotation of the centre, with
// the plane-alignment message when asked.
void prepare_circle(probe_cycle& cycle, const circle_handles& slots, bool warn);
// Probe on, G01 above the centre, the G320/G321 block, the retract, probe off, the tool
// offset update and the tolerance branch. E is the safety distance, with the probe radius
// when asked, else alone and only while switched on.
void write_circle_output(probe_cycle& cycle, probe_nci_writer& writer, const circle_handles& slots, bool probe_on,
                         bool probe_off, bool safety_with_radius);

}  // namespace probing::third_party::dmg_mori::iso_cycles::detail
