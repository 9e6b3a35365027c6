// What a Marposs cycle's constructor sets on the base, and the category tests of the cycles.
#pragma once

#include "probing/cycle_category.h"
#include "probing/measure_type.h"

#include <string>

namespace probing {
class probe_cycle;
}

namespace probing::third_party::marposs {

struct cycle_identity {
    std::wstring stem;            // in the cycle id
    std::wstring name;            // the short name, a title key
    std::wstring full_name_text;  // the name where empty
    int picture = -1;
    std::wstring help_image;
    std::wstring help_text;
    measure_type strategy = measure_type::undefined;
};

// The category, then id, number, short and full name, picture, help keys and strategy.
void set_cycle_identity(probe_cycle& cycle, const CycleCategory& category, const cycle_identity& identity);
// "O<program>".
std::wstring program_text(int program);

bool is_datum(const probe_cycle& cycle);
bool is_inspection(const probe_cycle& cycle);
bool is_alignment(const probe_cycle& cycle);
// The owning extension's family (controller_family); -1 without one.
int family_of(const probe_cycle& cycle);

}  // namespace probing::third_party::marposs
