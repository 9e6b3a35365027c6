// The old operation JSON of earlier versions into the current operation JSON.
#pragma once

#include <json/value.h>

#include <string>

namespace legacy {

// Each member, in ascending byte order of the names; false when any cycle fails. A member that
// holds no cycle (not an object, no "CycleHeader" object), whose "CycleParameters" is not an
// array or whose cycle no map converts is refused: false, with the first such member and what
// it holds in `refusal` when given. An old operation without members leaves `current` null.
// Each converted cycle names its old data file, its old cycle id and the old position of each
// parameter in "converted_from" (with the refusal of two positions that one parameter takes
// differently), which the cycle's reader uses to refuse what the current cycle does not take.
bool convert_legacy_operation(const Json::Value& old_operation, Json::Value& current,
                              std::wstring* refusal = nullptr);
// The cycle map of the old control and the parts all old cycles share.
bool convert_legacy_cycle_data(const std::string& control_name, std::string& extension, std::string& cycle_id,
                               const Json::Value& old_data, Json::Value& new_data);
// The current controller name and extension of an old control name; false, changing nothing,
// for a name the old versions did not write.
bool split_legacy_control_name(std::string& control_name, std::string& extension);
// The measure type key of an old strategy number; "undefined" for an unknown one.
const char* legacy_strategy_key(int old_strategy);
// The text of an old validation action number; "UnknownAction" for an unknown one.
const char* legacy_action_text(int action);

}  // namespace legacy
