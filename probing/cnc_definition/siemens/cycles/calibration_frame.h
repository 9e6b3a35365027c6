// What the four Siemens probe calibrations share: their lists and flags, the point and circle
// geometry hooks, the point toolpath, and the output around the calibration call.
#pragma once

#include "probing/cnc_definition/posting_services.h"
#include "probing/cycle/parameter.h"
#include "utility/variant.h"

#include <initializer_list>
#include <memory>
#include <vector>

class toolpath;

namespace probing {
class probe_cycle;
class probe_nci_writer;
struct measurement_result;
}  // namespace probing

namespace probing::siemens_detail {

// The arguments of the calibration call after its variant digit, each already passed.
struct calibration_arguments {
    int calibration_variant = 0;
    utility::variant code_c, code_b, code_a;
    utility::variant p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17;
};

// The variant digit and what every calibration passes alike: the field number (p5), the
// measurement path (p10), the safe area (p11) and the measurements at the location (p14).
calibration_arguments calibration_call(int calibration_variant, const cycle::parameter_ptr& field_number,
                                       const cycle::parameter_ptr& meas_path, const cycle::parameter_ptr& safe_area,
                                       const cycle::parameter_ptr& measurements);

// The output and result flags (the cycle posts positions of its plane), the results and the
// parameters.
void build_calibration(probe_cycle& cycle, std::vector<std::shared_ptr<measurement_result>> results,
                       std::vector<cycle::parameter_ptr> parameters);

// A point geometry and three coordinate roles; every hook does nothing for another geometry.
struct point_roles {
    const cycle::parameter_ptr& x;
    const cycle::parameter_ptr& y;
    const cycle::parameter_ptr& z;
    int z_id;
};
void point_to_parameters(const probe_cycle& cycle, const point_roles& roles);
void parameters_to_point(const probe_cycle& cycle, const point_roles& roles);
void parameter_to_point(const probe_cycle& cycle, const point_roles& roles, int id);

// A circle geometry: the centre, the diameter and the start angle.
struct circle_roles {
    const cycle::parameter_ptr& x;
    const cycle::parameter_ptr& y;
    const cycle::parameter_ptr& z;
    const cycle::parameter_ptr& diameter;
    const cycle::parameter_ptr& start_angle;
    int z_id;
};
void circle_to_parameters(const probe_cycle& cycle, const circle_roles& roles);
void parameters_to_circle(const probe_cycle& cycle, const circle_roles& roles);
// Ids 2 or 0 (x), 3 or 1 (y), 25, `z_id` and 57.
void parameter_to_circle(const probe_cycle& cycle, const circle_roles& roles, int id);

// One touch along the axis from minus infinity, for a measurement path above 0; else false.
bool calibration_point_toolpath(const probe_cycle& cycle, toolpath& path, const point_roles& roles,
                                const cycle::parameter_ptr& axis, const cycle::parameter_ptr& direction,
                                const cycle::parameter_ptr& meas_path);

// Rotation, probe-on lines, the pre-position move by mode, the "_RF=" block (with `feed_line`,
// at index 2 and below), the calibration call, probe-off lines, the closing rotation and the
// result lines.
void write_calibration_output(probe_cycle& cycle, probe_nci_writer& writer, double x, double y, double z,
                              bool feed_line, const calibration_arguments& arguments,
                              const cnc_definition::result_expressions& results);

// The calibrations' result texts of the ids (each calibration has its own ids).
cnc_definition::result_expressions calibration_result_texts(std::initializer_list<int> ids);

}  // namespace probing::siemens_detail
