// Operation data stored by earlier versions of the add-in, converted to operation JSON.
#pragma once

#include <vector>

namespace legacy {

// Data whose header lines stand in the record's 147-byte legacy header area; appends the
// converted bytes. False, after "Could not load cycle data", when it cannot be converted.
bool load_legacy_operation_data(int operation_id, std::vector<char>& data);
// Key-value data of the record's 3000-byte ancient data area; the same results.
bool load_ancient_operation_data(int operation_id, std::vector<char>& data);

}  // namespace legacy
