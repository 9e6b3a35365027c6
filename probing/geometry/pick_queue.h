// The host entities the user picked, oldest first. A builder removes exactly the picks it
// used; a builder that builds nothing leaves the queue as it was.
#pragma once

#include "cam/entity_ref.h"

#include <deque>

namespace probing::geometry {

using pick_queue = std::deque<probing::cam::CamEntityRef>;

}  // namespace probing::geometry
