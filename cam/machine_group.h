// The host's current machine group.
#pragma once

#include <torvane/machine_groups.h>

namespace probing::cam {

// The machine group holding the active group, else the first one, else none.
const host::machine_group* current_machine_group();

}  // namespace probing::cam
