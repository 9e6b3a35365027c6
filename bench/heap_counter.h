// Bytes held through operator new in this process, with a peak that can be restarted.
#pragma once

#include <cstddef>

namespace bench::heap {

// Counted from the last switch on (see count): what is held above a moment, not in all.
std::ptrdiff_t held();
// The most held since the last restart_peak.
std::ptrdiff_t peak();
void restart_peak();
// Switches the count on (as it starts) or off, where a benchmark times what a host does: off,
// new and delete are malloc and free alone. A block made while it was off and freed while it is
// on is counted as freed, so that `held` stays right from a moment the count is on.
void count(bool on);

}  // namespace bench::heap
