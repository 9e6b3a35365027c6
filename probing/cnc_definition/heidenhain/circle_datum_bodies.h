// The hook bodies that the circle datum cycles (bore and boss) share, over the members
// playing their roles.
#pragma once

#include "probing/cnc_definition/heidenhain/circle_measure_bodies.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"

#include <cstdint>

class toolpath;

namespace probing {
class probe_cycle;
}

namespace probing::heidenhain_detail {

// The circle roles (centre Q321, Q322; no limits and no tool) and the top point.
struct circle_datum_members {
    circle_members circle;
    top_point_members top;
};

// Sets the flags, builds the list cut to `count`, binds the members and offers the top point
// when Q381 is kept.
circle_datum_members build_circle_datum_cycle(probe_cycle& cycle, std::uint64_t count);

// A picked circle fills centre, heights, diameter and angles.
void circle_datum_pick(probe_cycle& cycle, const circle_datum_members& members);
// The circle and the top point follow the parameters.
void circle_datum_update(probe_cycle& cycle, const circle_datum_members& members);
void circle_datum_input(probe_cycle& cycle, const circle_datum_members& members, int id);
// The touches around the circle, then the top touch when Q381 is 1.
bool circle_datum_touches(probe_cycle& cycle, const circle_datum_members& members, toolpath& path, bool outside);
// Adds the output shift to the centre, both heights and the top point.
void shift_circle_datum(probe_cycle& cycle, const circle_datum_members& members);

}  // namespace probing::heidenhain_detail
