// What the bore and the boss share: identity by variant (1 X, 2 Y, 3 both), the program
// numbers and the display name.
#pragma once

#include "app/vector_3d.h"
#include "probing/cycle/parameter.h"
#include "probing/third_party/marposs/cycle_identity.h"

namespace probing::third_party::marposs {

// "bore_x" ... "boss_xy", the name, help keys, picture and strategy of the variant.
cycle_identity diameter_identity(int variant, bool outside);
// A horizontal cycle of the four families: 9216 for variant 1, 9217 for variant 2; else -1.
int diameter_program_number(const probe_cycle& cycle, int variant);
// "<translated name> (O9216)", variant 3 "(O9216 & O9217)".
std::wstring diameter_display_name(const probe_cycle& cycle);
// on_enabled_feature_to_feature of the bore, the boss and the point: the position, when asked
// for, from x, y and the measuring height; true when a feature-to-feature mode is set (the
// bore and the point have none).
bool feature_position(const cycle::parameter_ptr& x, const cycle::parameter_ptr& y,
                      const cycle::parameter_ptr& meas_height, const cycle::parameter_ptr& mode,
                      utility::vector_3d* position);

}  // namespace probing::third_party::marposs
