// The hook bodies of the cycles that measure a hole or a boss, over the members playing
// their roles.
#pragma once

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/cycle/parameter.h"

#include <cstdint>

class toolpath;

namespace probing {
class probe_cycle;
}

namespace probing::heidenhain_detail {

struct circle_members {
    cycle::parameter_ptr center_x;           // Q273
    cycle::parameter_ptr center_y;           // Q274
    cycle::parameter_ptr diameter;           // Q262
    cycle::parameter_ptr start_angle;        // Q325
    cycle::parameter_ptr stepping_angle;     // Q247
    cycle::parameter_ptr touch_count;        // Q423, cut by some counts
    cycle::parameter_ptr traverse_type;      // Q365, cut by some counts
    cycle::parameter_ptr measuring_height;   // Q261
    cycle::parameter_ptr setup_clearance;    // Q320
    cycle::parameter_ptr clearance_height;   // Q260
    cycle::parameter_ptr rise_between;       // Q301
    cycle::parameter_ptr minimum;
    cycle::parameter_ptr maximum;
    cycle::parameter_ptr tool;               // Q330
};

// Builds the list of a hole or boss cycle: the circle parameters with the limits `maximum` and
// `minimum`, Q330 with the current tool-call style, cut to `count`; then the results, the
// section flags and the members.
circle_members build_circle_cycle(probe_cycle& cycle, std::uint64_t count, parameter_maker maximum,
                                  parameter_maker minimum, int maximum_q, int minimum_q);
// Result id to expression, as the hole, boss and bolt-hole cycles report them.
const result_expressions& circle_result_expressions();

// A picked circle fills centre, heights, diameter (the limits follow) and angles.
void circle_to_parameters(probe_cycle& cycle, const circle_members& members);
// The circle follows the parameters.
void parameters_to_circle(probe_cycle& cycle, const circle_members& members);
// One entered parameter; 262 moves the limits even without a circle, 330 empties the
// tool-list tool.
void circle_input(probe_cycle& cycle, const circle_members& members, int id);
// The touches around the circle; false without moves unless the clearance height lies above
// the measuring height.
bool circle_touches(probe_cycle& cycle, const circle_members& members, toolpath& path, bool outside);
// Adds the output shift to the centre and both heights.
void shift_circle_center(probe_cycle& cycle, const circle_members& members);

}  // namespace probing::heidenhain_detail
