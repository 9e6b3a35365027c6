// Operation data stored by earlier versions of the add-in, converted to operation JSON.
#pragma once

#include <vector>

namespace Json {
class Value;
}

namespace legacy {

// Data whose header lines stand in the record's 147-byte legacy header area; appends the
// converted bytes. False, after "Could not load cycle data", when it cannot be converted.
// An operation's data converts once a document: a later load of the same old bytes takes the
// kept conversion (and writes the old JSON's trace again).
bool load_legacy_operation_data(int operation_id, std::vector<char>& data);
// Key-value data of the record's 3000-byte ancient data area; the same results.
bool load_ancient_operation_data(int operation_id, std::vector<char>& data);
// Drops the kept conversions: the next load of each old operation converts it again.
void forget_conversions();
// The converted operation as compact JSON text with one line feed; false, after the failure
// message (none while silent), when a cycle does not convert.
bool convert_old_operation(const Json::Value& old_operation, std::vector<char>& data);

}  // namespace legacy
