// Ids of the Marposs lathe cycles.
#pragma once

#include "probing/cycle_category.h"

#include <string>

namespace probing::third_party::marposs {

// "marposs_lathe_<name>_<category key>_<orientation text in lower case>".
std::wstring make_cycle_id(const std::wstring& name, const CycleCategory& category);

}  // namespace probing::third_party::marposs
