// What the bore and the boss share: identity by variant (1 X, 2 Y, 3 both), the program
// numbers and the display name.
#pragma once

#include "probing/third_party/marposs/cycle_identity.h"

namespace probing::third_party::marposs {

// "bore_x" ... "boss_xy", the name, help keys, picture and strategy of the variant.
cycle_identity diameter_identity(int variant, bool outside);
// A horizontal cycle of the four families: 9216 for variant 1, 9217 for variant 2; else -1.
int diameter_program_number(const probe_cycle& cycle, int variant);
// "<translated name> (O9216)", variant 3 "(O9216 & O9217)".
std::wstring diameter_display_name(const probe_cycle& cycle);

}  // namespace probing::third_party::marposs
