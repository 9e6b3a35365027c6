// The user's stored cycle defaults: one JSON file per controller in the shared directory's
// "defaults" folder, named by the controller id, a member per cycle id under "cycles".
#pragma once

#include <string>

namespace probing {

class probe_cycle;

// <shared directory>/defaults/<controller id>.json; empty without a shared directory or a
// controller.
std::wstring cycle_defaults_path();
// Rewrites the cycle's entry, keeping the other entries (the file replaced whole; a write
// that fails keeps it and shows "Unable to save the cycle defaults '<path>'"); a null cycle
// does nothing. Throws std::filesystem::filesystem_error when the folder cannot be made.
void save_cycle_defaults(const probe_cycle* cycle);
// Applies the cycle's entry when the file has one; a null cycle does nothing.
void load_cycle_defaults(probe_cycle* cycle);

}  // namespace probing
