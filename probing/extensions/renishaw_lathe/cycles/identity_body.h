// What the Renishaw lathe cycle classes share of their identity: the constructor's fields,
// the program numbers by controller family and the title made from them.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw_lathe::cycles {

struct cycle_identity {
    const wchar_t* stem;       // the word of the cycle id
    const wchar_t* name;       // the name, which the title translates
    const wchar_t* full_name;  // the name the full name translates
    measure_type_entry strategy;
    int picture;
    const wchar_t* image_stem;  // of "<stem>_vertical_display_image" and the horizontal key
    const wchar_t* text_stem;   // of the display text keys; null for none
};

// Copies the category, then sets id, number, names, display keys, strategy and picture.
// Orientations other than 1 and 0 leave the display keys empty.
void set_identity(probe_cycle& cycle, const CycleCategory& category, const cycle_identity& identity);

struct program_pair {
    int vertical;
    int horizontal;
};

// The pair of the families fanuc, doosan, mazak, okuma and siemens, or of haas, by the
// family of the cycle's extension; -1 for any other family or without an extension.
int program_number_of(const probe_cycle& cycle, bool horizontal, program_pair common, program_pair haas);
inline constexpr program_pair no_program{-1, -1};

// The program title of the cycle's name with "O%d" of its programs: both in mill-turn mode,
// else the horizontal one for orientation 0 and the vertical one otherwise.
std::wstring program_title(const probe_cycle& cycle, program_pair programs);

}  // namespace probing::third_party::renishaw_lathe::cycles
