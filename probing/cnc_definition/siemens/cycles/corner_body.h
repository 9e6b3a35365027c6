// What the right-angled and the four-point Siemens corner cycles share: their parameter roles,
// the geometry hooks, the toolpath and the CYCLE961 output. The four-point roles are empty in
// the right-angled cycle.
#pragma once

#include "probing/cycle/parameter.h"

class toolpath;

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing

namespace probing::siemens_detail {

struct corner_parameters {
    cycle::parameter_ptr x_axis_corner;
    cycle::parameter_ptr y_axis_corner;
    cycle::parameter_ptr x_axis_spacing_p1;
    cycle::parameter_ptr x_axis_spacing_p2;
    cycle::parameter_ptr y_axis_spacing_p3;
    cycle::parameter_ptr y_axis_spacing_p4;
    cycle::parameter_ptr edge_angle;
    cycle::parameter_ptr opening_angle;
    cycle::parameter_ptr corner;
    cycle::parameter_ptr meas_height;
    cycle::parameter_ptr meas_path;
    cycle::parameter_ptr clearance_height;
    cycle::parameter_ptr protection_zone;
    cycle::parameter_ptr safe_area;
    cycle::parameter_ptr work_offset;
    cycle::parameter_ptr correction_type;
    cycle::parameter_ptr x_axis_setpoint;
    cycle::parameter_ptr y_axis_setpoint;
    cycle::parameter_ptr probe_number;
    cycle::parameter_ptr number_of_measurements_at_location;
};

// The hooks of a corner cycle; `four_points` selects the four-point corner's rules.
class corner_body {
public:
    corner_body(probe_cycle& cycle, corner_parameters& roles, bool four_points);

    void build_parameters();
    void geometry_updated(bool new_geometry);
    void parameters_updated();
    void parameter_input(int id);
    bool generate_toolpath(toolpath& path);
    void prepare_output();
    void write_output(probe_nci_writer& writer);

private:
    bool outside() const;
    // Angles of the two edges' touch directions by corner, in degrees.
    std::pair<double, double> angles() const;
    // The approach direction from the corner to the start point.
    std::pair<double, double> approach() const;
    bool protection_off() const;
    bool stays_down() const;

    probe_cycle& cycle_;
    corner_parameters& p_;
    bool four_points_;
};

}  // namespace probing::siemens_detail
