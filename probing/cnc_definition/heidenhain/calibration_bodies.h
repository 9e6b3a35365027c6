// What the touch-probe calibration cycles share: their sections, the parameters that serve
// only the drawn moves, and the hook bodies of the ring and pin cycles.
#pragma once

#include "probing/cycle/parameter.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class toolpath;

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing

namespace probing::heidenhain_detail {

// Probe moves and output; no tool list, results or validation.
void prepare_calibration(probe_cycle& cycle);
// Auxiliary parameters stay out of the block and their labels lose the text up to the first
// ";"; hidden ones are not shown either. Numbers the list lacks are skipped.
void mark_auxiliary(const probe_cycle& cycle, std::initializer_list<int> auxiliary, std::initializer_list<int> hidden);

struct ring_members {
    cycle::parameter_ptr center_x;          // Q273
    cycle::parameter_ptr center_y;          // Q274
    cycle::parameter_ptr radius;            // Q407
    cycle::parameter_ptr reference_angle;   // Q380
    cycle::parameter_ptr touch_count;       // Q423
    cycle::parameter_ptr measuring_height;  // Q261
    cycle::parameter_ptr setup_clearance;   // Q320
    cycle::parameter_ptr clearance_height;  // Q260
    cycle::parameter_ptr rise_between;      // Q301
};

// The flags and the list of a ring (inside) or pin (outside) cycle cut to `count`, its
// auxiliary parameters marked; the ring's Q301 is hidden and holds 0.
ring_members build_ring_cycle(probe_cycle& cycle, std::uint64_t count, bool outside);

// A picked circle fills centre, heights, radius and reference angle.
void ring_pick(probe_cycle& cycle, const ring_members& members);
// The circle follows the parameters, its sweep 360 / Q423 (4 touches without Q423).
void ring_follow_update(probe_cycle& cycle, const ring_members& members);
// One entered id: centre, height, radius or reference angle; any other id nothing.
void ring_follow_input(probe_cycle& cycle, const ring_members& members, int id);
// Q380 + i × 360 / n for i = 0 to n - 1.
std::vector<double> ring_angles(const ring_members& members);
// Shift of centre and heights; then the set-up clearance is fitted into the radius.
void prepare_ring_output(probe_cycle& cycle, const ring_members& members);
// A positioning line to the centre at `z`, the block, then one at the clearance height; false,
// without the second line, when the block fails.
bool write_ring_output(probe_cycle& cycle, const ring_members& members, probe_nci_writer& writer,
                       const utility::variant& z);

}  // namespace probing::heidenhain_detail
