// The hook bodies of the cycles that measure a rectangular pocket or stud, over the members
// playing their roles.
#pragma once

#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/cycle/parameter.h"

#include <cstdint>

class toolpath;

namespace probing {
class probe_cycle;
}

namespace probing::heidenhain_detail {

struct rectangle_measure_members {
    cycle::parameter_ptr center_x;           // Q273
    cycle::parameter_ptr center_y;           // Q274
    cycle::parameter_ptr width;              // Q282, along X
    cycle::parameter_ptr height;             // Q283, along Y
    cycle::parameter_ptr measuring_height;   // Q261
    cycle::parameter_ptr setup_clearance;    // Q320
    cycle::parameter_ptr clearance_height;   // Q260
    cycle::parameter_ptr rise_between;       // Q301
    cycle::parameter_ptr width_minimum;      // Q285
    cycle::parameter_ptr width_maximum;      // Q284
    cycle::parameter_ptr height_minimum;     // Q287
    cycle::parameter_ptr height_maximum;     // Q286
    cycle::parameter_ptr tool;               // Q330
};

// Sections, the fifteen results, the list cut to `count` (picture keys of the cycle's own
// number) and the members.
rectangle_measure_members build_rectangle_cycle(probe_cycle& cycle, std::uint64_t count);
const result_expressions& rectangle_result_expressions();

// A picked rectangle fills centre, heights and side lengths; the limits follow the sides.
void rectangle_pick(probe_cycle& cycle, const rectangle_measure_members& members);
// The rectangle follows the parameters.
void rectangle_follow(probe_cycle& cycle, const rectangle_measure_members& members);
// One entered parameter; 282 and 283 move their limits even without a rectangle, 330 empties
// the tool-list tool.
void rectangle_input(probe_cycle& cycle, const rectangle_measure_members& members, int id);
// One touch on each side; false without moves unless the clearance height lies above the
// measuring height.
bool rectangle_touches(probe_cycle& cycle, const rectangle_measure_members& members, toolpath& path, bool outside);
// The rework tool, then the output shift on the centre and both heights.
void prepare_rectangle_output(probe_cycle& cycle, const rectangle_measure_members& members);

}  // namespace probing::heidenhain_detail
