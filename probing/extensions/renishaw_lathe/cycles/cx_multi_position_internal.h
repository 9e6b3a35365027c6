// An inside diameter measured at several C-axis positions.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/multi_position_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

// Adds no state of its own; the measuring behaviour comes from the base class and the constants
// passed to it.
class CX_Multi_Position_Internal : public multi_position_cycle {
public:
    explicit CX_Multi_Position_Internal(const CycleCategory& category);

    // Builds a new cycle from this one's category, without its parameter values.
    std::shared_ptr<probe_cycle> create_instance() const override;
    // Copy-constructs, so edited values are carried over.
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace cycles

std::shared_ptr<cycles::CX_Multi_Position_Internal> make_CX_Multi_Position_Internal(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
