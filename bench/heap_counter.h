// Bytes held through operator new in this process, with a peak that can be restarted.
#pragma once

#include <cstddef>

namespace bench::heap {

std::size_t held();
// The most held since the last restart_peak.
std::size_t peak();
void restart_peak();

}  // namespace bench::heap
