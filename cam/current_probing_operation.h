// The values the host utilities read of the current probing operation.
#pragma once

#include <optional>

namespace probing::cam {

struct probing_operation_values {
    int axis_offset = 0;
    int axis_combo = 0;
    int active_spindle = 0;
    int active_turret = 1;
};

// The current probing operation's values; none while there is no current probing operation.
std::optional<probing_operation_values> current_probing_operation_values();

}  // namespace probing::cam
