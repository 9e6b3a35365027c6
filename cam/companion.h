// The mill-turn companion of a probing operation.
#pragma once

namespace probing {
class operation;
}

namespace probing::cam {

// Regenerates the companion operation named by the operation's link text.
void regenerate_companion_operation(probing::operation& operation);

}  // namespace probing::cam
