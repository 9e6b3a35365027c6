#include "cam/companion.h"

namespace probing::cam {

// Companion operations are not created yet.
void regenerate_companion_operation(probing::operation&) {}

}  // namespace probing::cam
