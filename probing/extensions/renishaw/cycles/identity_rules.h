// Rules the Renishaw cycle classes share for their variants and display names.
#pragma once

#include "probing/measure_type.h"
#include "probing/extensions/renishaw/cycle_identity.h"

#include <string>

namespace probing {
class probe_cycle;
}

namespace probing::third_party::renishaw::cycles {

using program_of_kind = int (*)(int kind);

// The outside variant: any strategy but the inside one.
bool is_outside(const probe_cycle& cycle, measure_type inside_strategy);
// The protected positioning program for the detection category, else the cycle's own.
int detection_or(const probe_cycle& cycle, program_of_kind program);
// The title, " (", the pattern filled with the program number and the K word of the mode, ")".
std::wstring calibration_display_name(const probe_cycle& cycle, program_of_kind program, const wchar_t* pattern,
                                      int mode);
// A stylus calibration on a reference circle: the name text followed by "outside" or
// "inside", the bore and boss pictures.
cycle_identity stylus_calibration_identity(const std::wstring& stem, const std::wstring& name_text,
                                           const std::wstring& description, bool outside);

}  // namespace probing::third_party::renishaw::cycles
