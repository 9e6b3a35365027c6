// What the Siemens edge and plane angle cycles (CYCLE998) share: the roles both hold, the
// parameters both build alike and their approach distance. A role the list does not hold
// stays empty.
#pragma once

#include "probing/cycle/parameter.h"

namespace probing {
class probe_cycle;
}

namespace probing::siemens_detail {

struct angle_parameters {
    cycle::parameter_ptr x_axis_1st;
    cycle::parameter_ptr y_axis_1st;
    cycle::parameter_ptr meas_height;
    cycle::parameter_ptr meas_path;
    cycle::parameter_ptr clearance_height;
    cycle::parameter_ptr protection_zone;
    cycle::parameter_ptr distance_from_start_position;
    cycle::parameter_ptr work_offset;
    cycle::parameter_ptr correction_type;
    cycle::parameter_ptr probe_number;
    cycle::parameter_ptr spindle_reversal;
    cycle::parameter_ptr number_of_measurements_at_location;
    cycle::parameter_ptr positioning;
};

// The measuring and clearance heights, the measurement path, the protection zone and the
// distance from the start position, appended to the list in that order.
void add_height_parameters(probe_cycle& cycle, angle_parameters& p);
// The probe number, the spindle reversal, the measurements at the location and the
// positioning, appended in that order.
void add_closing_parameters(probe_cycle& cycle, angle_parameters& p, int version);
// The measurement path plus the probe radius while the protection zone is in effect and off,
// else the distance from the start position.
double approach_distance(const probe_cycle& cycle, const angle_parameters& p);

}  // namespace probing::siemens_detail
