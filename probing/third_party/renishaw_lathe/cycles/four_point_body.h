// What the four-point bore and boss share: their parameters by role, the list they build,
// the circle kept in step with them and the four touches of the toolpath.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/probe_cycle.h"

class toolpath;

namespace probing {
class probe_nci_writer;
}

namespace probing::third_party::renishaw_lathe::cycles {

struct four_point_slots {
    using parameter_ptr = cycle::parameter_ptr;
    parameter_ptr x_axis_1st, y_axis_1st, meas_height, safety_distance, clearance_height, diameter;
    parameter_ptr dimension_tolerance, tool_tolerance_zone_value, overtravel, work_offset;
    parameter_ptr datum_setpoint_x, datum_setpoint_y, tool_adjust_offset_number, tool_update_type;
    parameter_ptr print_data, feature_to_feature_mode, experience_value, tool_adjustment_feedback;
    parameter_ptr advanced_tool_adjustment_feedback, true_position_tolerance, upper_tolerance_limit;
    parameter_ptr null_band, tool_offset_column;
};

// The flags, the results (with the feature-to-feature ones) and the parameters of a datum or
// inspection cycle; `stem` ("bore" or "boss") starts the help keys of the first six rows.
void build_four_point(probe_cycle& cycle, four_point_slots& slots, const wchar_t* stem, bool outside,
                      const cnc_definition_ptr& definition, const extension_ptr& extension);

// The editing hooks.
void four_point_tool_selected(const probe_cycle& cycle, const four_point_slots& slots);
void four_point_validation_changed(const probe_cycle& cycle, const four_point_slots& slots, int condition,
                                   bool outside);
void four_point_parameters_updated(probe_cycle& cycle, const four_point_slots& slots);
void four_point_parameter_input(probe_cycle& cycle, const four_point_slots& slots, int id);
void four_point_geometry_updated(probe_cycle& cycle, const four_point_slots& slots);

// Touches at 0, 180, 90 and -90 degrees; false when nothing is drawn.
bool four_point_toolpath(const probe_cycle& cycle, const four_point_slots& slots, bool outside, toolpath& path);

}  // namespace probing::third_party::renishaw_lathe::cycles

namespace probing::third_party::renishaw_lathe::cycles {

// The NC text: feature-to-feature call, calibration, probe on, approach, the measuring line
// of `program` in the family's form, retract, probe off, the datum shift, the tolerance
// branch, the result assignments and the feature-to-feature block. Answers true.
bool four_point_output(probe_cycle& cycle, const four_point_slots& slots, bool outside, int program_vertical,
                       int program_horizontal, probe_nci_writer& writer, bool probe_on, bool probe_off);

}  // namespace probing::third_party::renishaw_lathe::cycles
