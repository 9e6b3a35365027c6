// The host database entry of a machine group.
#pragma once

#include <torvane/records.h>

namespace probing {

// The data of the first type-22 entry whose group id is `group_id`; null when there is none.
const machine_definition_data* machine_definition_entry(int group_id);

}  // namespace probing
