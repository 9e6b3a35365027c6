// The two option lists of the Blum package's own.
#pragma once

#include "probing/option_lists.h"

namespace probing::third_party::blum {

cycle::option_list options_tolerance_type_width();     // Centre point -1, Width 1
cycle::option_list options_tolerance_type_diameter();  // Centre point -1, Diameter 1

}  // namespace probing::third_party::blum
