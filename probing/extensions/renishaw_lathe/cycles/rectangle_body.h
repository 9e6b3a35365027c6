// What the Renishaw lathe rectangle cycles share: a rectangular boss or pocket measured by
// two width calls, across the width (X) and across the height (Y), between one probe on and
// one probe off.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/width_body.h"

class toolpath;

namespace probing::third_party::renishaw_lathe::cycles {

struct rectangle_slots {
    using parameter_ptr = cycle::parameter_ptr;
    parameter_ptr x_axis_1st, y_axis_1st, meas_height, safety_distance, clearance_height, width, height;
    width_tolerance_slots rows;  // with the X and Y datum setpoints
};

// The flags, the twenty results, the position rows (help keys "web_..." outside, "pocket_..."
// inside; the pocket's safety distance optional) and the width cycles' rows.
void build_rectangle(probe_cycle& cycle, rectangle_slots& slots, bool outside, const cnc_definition_ptr& definition,
                     const extension_ptr& extension);

// The editing hooks: the picked rectangle and the parameters kept in step.
void rectangle_parameters_updated(const probe_cycle& cycle, const rectangle_slots& slots);
void rectangle_parameter_input(probe_cycle& cycle, const rectangle_slots& slots, int id);
void rectangle_geometry_updated(const probe_cycle& cycle, const rectangle_slots& slots);

// The four sides +X, -X, +Y, -Y; false, with no moves, outside the catalogue's categories and
// orientations or unless the clearance is above the measuring height.
bool rectangle_toolpath(const probe_cycle& cycle, const rectangle_slots& slots, bool outside, toolpath& path);
// The NC: approach, block 1 across the width with the width results, block 2 across the
// height, retract, probe off, the work-offset shift, the height results. Nothing outside the
// catalogue's categories and orientations. Answers true.
bool rectangle_output(probe_cycle& cycle, const rectangle_slots& slots, bool outside, int program,
                      probe_nci_writer& writer, bool probe_on, bool probe_off);

}  // namespace probing::third_party::renishaw_lathe::cycles
