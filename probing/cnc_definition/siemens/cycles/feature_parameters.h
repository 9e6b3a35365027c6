// What the Siemens hole and spigot, groove and rib and rectangle cycles share: their parameter
// roles, the list of each category, and the rules their hooks apply alike. A role whose
// parameter the cycle's list does not hold stays empty, and every rule skips it.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/probe_cycle.h"
#include "utility/vector_3d.h"

#include <string>
#include <vector>

class toolpath;

namespace probing::geometry {
class circle;
}

namespace probing::siemens_detail {

struct feature_parameters {
    cycle::parameter_ptr x_axis_center;
    cycle::parameter_ptr y_axis_center;
    cycle::parameter_ptr size;    // the diameter, or the width
    cycle::parameter_ptr length;  // the rectangle's length across the width
    cycle::parameter_ptr meas_axis_2d;
    cycle::parameter_ptr meas_height;
    cycle::parameter_ptr meas_path;
    cycle::parameter_ptr clearance_height;
    cycle::parameter_ptr protection_zone;
    cycle::parameter_ptr work_offset;
    cycle::parameter_ptr start_angle;
    cycle::parameter_ptr increment_angle;
    cycle::parameter_ptr number_of_measurements_points;
    cycle::parameter_ptr safe_area;
    cycle::parameter_ptr correction_type;
    cycle::parameter_ptr probe_number;
    cycle::parameter_ptr spindle_reversal_align;
    cycle::parameter_ptr number_of_measurements_at_location;
    cycle::parameter_ptr upper_tolerance;
    cycle::parameter_ptr lower_tolerance;
    // The name or the number form, by the tool-call type.
    cycle::parameter_ptr correction_tool;
    cycle::parameter_ptr correction_tool_offset;
    cycle::parameter_ptr correction_tool_d_number;
    cycle::parameter_ptr correction_tool_type;
    cycle::parameter_ptr correction_tool_inverted;
    cycle::parameter_ptr work_offset_range;
    cycle::parameter_ptr dimension_difference_check;
    cycle::parameter_ptr use_dimensional_tolerance_for_tool_offset;
    cycle::parameter_ptr alarm;
};

// The inspection's tolerances, correction tool and tolerance checks, into their roles.
void make_correction_parameters(feature_parameters& p, int version);
// The section flags of the category: toolpath, output and results; the tolerance validation
// for inspection; detection turns the tool list, validation and results off and the detection
// validation on.
void set_feature_sections(probe_cycle& cycle, bool detection);
// The section flags of the category, then the list: `head` (the feature's own parameters,
// already in their roles), the heights, the protection zone for an inside feature, and the
// category's tail. The detection tail is built only when `detection`; any category but
// inspection and detection builds the datum tail.
void build_feature_parameters(probe_cycle& cycle, feature_parameters& p, const cnc_definition_ptr& definition,
                              std::vector<cycle::parameter_ptr> head, bool outside, bool detection,
                              const std::wstring& start_angle_image);

// The tool-list tool into the correction tool, by the tool-call type.
void follow_tool_list(const probe_cycle& cycle, const feature_parameters& p);
// The measuring height from the feature, the clearance height kept at its distance above.
void take_heights(const feature_parameters& p, double measuring_height);
// An edited centre coordinate (ids 2, 3), diameter (25) or measuring height (30) into the
// circle's relative parts; other ids change nothing.
void write_circle_input(const feature_parameters& p, geometry::circle& circle, int id);
// The protection zone is in effect and holds `value`.
bool protection_zone_is(const feature_parameters& p, int value);
// An inside feature without a protection zone is measured with the probe staying down.
bool stays_down(const feature_parameters& p, bool outside);
// The measurement path plus the probe radius; an inside feature whose path is switched off
// takes 1.5 probe radii.
double safety_distance(const probe_cycle& cycle, const feature_parameters& p, bool outside);
// The clearance height lies above the measuring height.
bool clearance_above(const feature_parameters& p);
// (centre X, centre Y, measuring height).
utility::vector_3d feature_centre(const feature_parameters& p);
// The touches at `angles` about the centre at the measuring height (the safety distance by
// the side, the clearance height raised by the probe radius, fed in detection); the recorded
// positions become the picked circle's detection points.
bool measure_circle_touches(probe_cycle& cycle, const feature_parameters& p, toolpath& path,
                            const std::vector<double>& angles, bool outside, bool keep_down, bool through_center,
                            bool circular_transition);
// The correction tool from the re-machining target, then the output shift added to the centre
// and both heights.
void prepare_feature_output(const probe_cycle& cycle, const feature_parameters& p);

}  // namespace probing::siemens_detail
