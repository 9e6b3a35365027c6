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
// does nothing. A file that does not read as a whole (not JSON, not an object, "cycles" not an
// object) is never saved over: "The cycle defaults file PATH is not saved over: REASON", every
// byte kept. Throws std::filesystem::filesystem_error when the folder cannot be made.
void save_cycle_defaults(const probe_cycle* cycle);
// Applies the cycle's entry when the file has one; a null cycle does nothing. A member the
// cycle does not take (of another JSON kind, outside its limit) keeps the built-in value and
// is named once for each state of the file ("The cycle defaults of 'ID' in PATH are not
// taken: REASON"); the cycle keeps it in refused_defaults, which stops its output when stored
// operation data read over it leaves that member out.
void load_cycle_defaults(probe_cycle* cycle);

}  // namespace probing
