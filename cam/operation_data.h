// Stored probing data of host operations.
#pragma once

#include <vector>

namespace cam::Operation {

// The stored probing data of the last operation of the current machine group.
std::vector<char> get_probing_data();

}  // namespace cam::Operation
