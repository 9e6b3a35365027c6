// The host's current machine group.
#pragma once

#include <torvane/machine_groups.h>

#include <cstdint>

namespace probing::cam {

// The machine group holding the active group; with no active group the first machine group;
// else none (null, group id 0).
const Hvn::OpMgr::OpGroup* current_machine_group();

// The product number of the last type-24 record before the current machine group's type-22
// record (matched by machine number); 65535 without groups, without a current machine group or
// without such a record.
std::uint16_t CurrentMachineProductKind();

}  // namespace probing::cam
