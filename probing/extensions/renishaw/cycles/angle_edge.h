// What the two angle cycles share: their parameters, the picked edge, the toolpath, the move
// into the output plane and the frame of their output around the measuring call.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"

#include <functional>

class toolpath;

namespace probing::third_party::renishaw {
class macro_call_writer;
}

namespace probing::third_party::renishaw::cycles {

// The values the output reads once, as numbers.
struct edge_values {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double xm = 0.0;  // the midpoint
    double ym = 0.0;
    double distance = 0.0;  // between the two touch points
    int axis = 0;           // 1 X (the edge runs along Y), else Y
};

// The words of the measuring call after its program number.
using measuring_call_words = std::function<void(const macro_call_writer&, const edge_values&)>;

struct angle_edge {
    parameter_ptr x_axis_1st;
    parameter_ptr y_axis_1st;
    parameter_ptr x_axis_2nd;
    parameter_ptr y_axis_2nd;
    parameter_ptr meas_axis_2d;
    parameter_ptr meas_direction;
    parameter_ptr meas_height;
    parameter_ptr safety_distance;
    parameter_ptr clearance_height;
    parameter_ptr probe_overtravel;
    parameter_ptr work_offset;
    parameter_ptr angle_tolerance;
    parameter_ptr rotary_axis_name;
    parameter_ptr print_data;
    parameter_ptr feature_to_feature_mode;
    parameter_ptr dimension_tolerance;
    parameter_ptr center_tolerance;
    parameter_ptr f2f_angle_tolerance;
    std::array<parameter_ptr, 8> f2f_tolerances;  // E, F, H, M, S, T, U, V
    parameter_ptr f2f_print_data;

    feature_roles roles;

    // Base settings, results and parameters by category.
    void build(probe_cycle& cycle, const cnc_definition_ptr& definition);
    // The picked line's points, by the flip of the line.
    void line_follows_parameters(const probe_cycle& cycle) const;
    // 0, 1, 3, 4 a point's coordinate, 12 the height, 90 the feature-to-feature mode.
    void line_follows_input(const probe_cycle& cycle, int id) const;
    // On a fresh pick the measuring axis, and the flip that orders the points along the edge.
    void parameters_follow_line(const probe_cycle& cycle, bool picked) const;
    bool toolpath_of(const probe_cycle& cycle, toolpath& path) const;
    // Into the post's frame; the alignment box at a frame off the quarter turns.
    void move_into_output_plane(const probe_cycle& cycle) const;
    // The whole output with `words` after the call of `program`; the rotary-axis update only
    // with `rotary_update` in alignment.
    void write_output(probe_cycle& cycle, probe_nci_writer& writer, bool probe_on, bool probe_off, int program,
                      const measuring_call_words& words, bool rotary_update) const;
};

// The A-D program: 8843, 9843, 9543.
int angle_program(int kind);
// The K program: 9818 on kinds 0 to 4 and 6 to 8, 9518 on matsuura; none on haas.
int angle_k_program(int kind);
// The direction from the midpoint to each touch point rounded to three digits; the one
// nearest 90 degrees for axis 1, else nearest 0, the second on a tie.
double edge_direction(const edge_values& values);

}  // namespace probing::third_party::renishaw::cycles
