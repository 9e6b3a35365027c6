// Stored probing data of host operations.
#pragma once

#include <vector>

namespace cam::Operation {

// The stored probing data of the operation manager's fixed data id when that is set (not
// negative) and has stored data; otherwise that of the last operation of the current machine
// group. Empty when neither gives any.
std::vector<char> get_probing_data();

}  // namespace cam::Operation
