// Ids and numbers of the Renishaw lathe cycles.
#pragma once

#include "probing/cycle_category.h"

#include <string>

namespace probing::third_party::renishaw_lathe {

// "renishaw_lathe_" + stem + "_" + category key + "_" + orientation text as the category
// holds it ("Vertical", "Horizontal" or empty).
std::wstring make_cycle_id(const std::wstring& stem, const CycleCategory& category);
// The number of an id compared without case; -1 for an id the table does not hold.
int cycle_number_from_id(const std::wstring& id);

}  // namespace probing::third_party::renishaw_lathe
