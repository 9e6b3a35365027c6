// The cycles a MillPlus version offers.
#pragma once

#include <memory>
#include <vector>

namespace probing {
class probe_cycle;
}

namespace probing::millplus_detail {

// New prototypes of the version's cycles in catalogue order; V510 offers fewer than the
// later versions.
std::vector<std::shared_ptr<probe_cycle>> catalogue(int version);

}  // namespace probing::millplus_detail
