// Turns controller settings into definition objects.
#pragma once

#include <memory>

struct ProbingAppSettings;

namespace probing::cnc_definition {
class base;
}

namespace probing {

// Makes the controller named by the settings' control name into `output` (emptied first).
// False, with a message, when no controller has that name.
bool create_cnc_definition(const ProbingAppSettings& settings,
                           std::shared_ptr<cnc_definition::base>& output);

}  // namespace probing
