#include "cam/current_probing_operation.h"

namespace probing::cam {

// The probing operation does not keep its mill-turn values yet: no current probing operation.
std::optional<probing_operation_values> current_probing_operation_values() { return std::nullopt; }

}  // namespace probing::cam
