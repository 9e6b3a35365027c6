// The tolerance rows that the circle and the width bodies make alike, each into its slot and
// marked as an additional input or not.
#pragma once

#include "probing/cycle/parameter.h"

namespace probing {
class probe_cycle;
}

namespace probing::third_party::renishaw_lathe::cycles {

void add_experience_row(probe_cycle& cycle, cycle::parameter_ptr& slot, bool additional);
void add_true_position_row(probe_cycle& cycle, cycle::parameter_ptr& slot, bool additional);
void add_upper_limit_row(probe_cycle& cycle, cycle::parameter_ptr& slot, bool additional);
void add_null_band_row(probe_cycle& cycle, cycle::parameter_ptr& slot, bool additional);

// The tool update type row stays only for a Fanuc family in mill-turn mode: otherwise it is
// disabled and hidden.
void hide_update_type_row(const cycle::parameter_ptr& slot, int family);

}  // namespace probing::third_party::renishaw_lathe::cycles
