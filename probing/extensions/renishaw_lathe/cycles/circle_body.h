// What the four-point and three-point bores and bosses share: their parameters by role, the
// list they build, the circle kept in step with them, the touches of the toolpath and the NC
// text. The multi-position cycles share the slots, the circle hooks and the tolerance branch;
// the point cycles the slots, the tolerance rows, the measuring line and the branch.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"

#include <functional>
#include <string>
#include <vector>

class toolpath;

namespace probing {
class probe_nci_writer;
}

namespace probing::lathe {
struct LatheMacroOutput;
}

namespace probing::third_party::renishaw_lathe::cycles {

struct circle_slots {
    using parameter_ptr = cycle::parameter_ptr;
    parameter_ptr x_axis_1st, y_axis_1st, meas_height, safety_distance, clearance_height, diameter;
    parameter_ptr meas_angle_a, meas_angle_b, meas_angle_c, readings;
    parameter_ptr meas_axis, meas_direction, meas_angle, datum_setpoint;
    parameter_ptr dimension_tolerance, tool_tolerance_zone_value, overtravel, work_offset;
    parameter_ptr datum_setpoint_x, datum_setpoint_y, tool_adjust_offset_number, tool_update_type;
    parameter_ptr print_data, feature_to_feature_mode, experience_value, tool_adjustment_feedback;
    parameter_ptr advanced_tool_adjustment_feedback, true_position_tolerance, upper_tolerance_limit;
    parameter_ptr null_band, tool_offset_column;
};

// A bore (inside) or a boss (outside), touched at 0, 180, 90 and -90 degrees or at the
// user's three angles.
struct circle_kind {
    bool outside;
    bool three_point;
};

// The flags, the results (with the feature-to-feature ones) and the parameters of a datum or
// inspection cycle.
void build_circle_cycle(probe_cycle& cycle, circle_slots& slots, circle_kind kind,
                        const cnc_definition_ptr& definition, const extension_ptr& extension);

// The editing hooks.
void circle_tool_selected(const probe_cycle& cycle, const circle_slots& slots);
void circle_validation_changed(const probe_cycle& cycle, const circle_slots& slots, int condition, bool outside);
void circle_parameters_updated(probe_cycle& cycle, const circle_slots& slots);
void circle_parameter_input(probe_cycle& cycle, const circle_slots& slots, int id);
void circle_geometry_updated(probe_cycle& cycle, const circle_slots& slots);

// The touches; false when nothing is drawn.
bool circle_toolpath(const probe_cycle& cycle, const circle_slots& slots, circle_kind kind, toolpath& path);

// The NC text: feature-to-feature call, calibration, probe on, approach, the measuring line
// of the program in the family's form, retract, probe off, the datum shift, the tolerance
// branch, the result assignments and the feature-to-feature block. Answers true.
bool circle_output(probe_cycle& cycle, const circle_slots& slots, circle_kind kind, int program_vertical,
                   int program_horizontal, probe_nci_writer& writer, bool probe_on, bool probe_off);

// The results of every circle cycle, without the feature-to-feature ones.
void append_circle_results(probe_cycle& cycle);
// The fourteen feature-to-feature results.
void append_feature_to_feature_results(probe_cycle& cycle);

// Suppress-probe choice, own-plane toolpath, NC output and result list; for inspection also
// the tool list and the validation group.
void set_measuring_flags(probe_cycle& cycle);

// The rows after the print data: for datum the work offset, the setpoint (one, or X and Y),
// the feature-to-feature mode and the additional rows; for inspection the tolerance rows and
// the feature-to-feature mode; by family. The tool update type is then switched off unless
// in mill-turn mode under fanuc.
void append_tolerance_rows(probe_cycle& cycle, circle_slots& slots, const cnc_definition_ptr& definition,
                           const extension_ptr& extension, bool single_setpoint);

// With a tolerance validation that writes its branch and a re-machining tolerance: the
// controller's branch over the size error, the test above the zone first (Scrap) when
// `above_first`, else the one below it.
void write_size_branch(probe_cycle& cycle, const circle_slots& slots, const lathe::LatheMacroOutput& out,
                       bool above_first);

// What a cycle's measuring line leads with: its own words, and its own places of the HMI list.
struct measuring_head {
    std::function<void(lathe::LatheMacroOutput&)> words;
    std::vector<hmi_place> places;
};

// The measuring line of `program` in the family's form: the head, then J (Standard only), E,
// F, H, M, Q, R, S, T, the tool update type, U, V and W; in the HMI form the head's places and
// the same places, R's only with `r_place`. Siemens with another machine type writes nothing.
void write_measuring_line(lathe::LatheMacroOutput& out, const circle_slots& slots, unsigned program,
                          const measuring_head& head, const utility::variant& r, bool r_place);

}  // namespace probing::third_party::renishaw_lathe::cycles
