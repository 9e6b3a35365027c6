// Cycle keys and numbers of the DMG MORI cycles, and the category of the kinematic cycle.
#pragma once

#include "probing/cycle_category.h"

#include <string>

namespace probing::third_party::dmg_mori {

// "dmg_mori_" + stem + "_" + the category's key.
std::wstring cycle_type_key(const std::wstring& stem, const CycleCategory& category);
// The number of an ISO cycle key (exact, case-sensitive); -1 for any other key.
int cycle_type_id(const std::wstring& key);
// The number of the Heidenhain cycle key "dmg_mori_cycl_def_393"; -1 for any other key.
int hh_cycle_type_id(const std::wstring& key);
// "kinematic_calibration", "Kinematic Calibration", no picture, no orientation.
CycleCategory kinematic_calibration_category();

}  // namespace probing::third_party::dmg_mori
