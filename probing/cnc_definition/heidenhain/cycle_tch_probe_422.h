// TCH PROBE 422 MEAS. CIRCLE OUTSIDE: centre and diameter of a boss, touched from the outside.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/measure_sibling_cycles.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_422 : public heidenhain_detail::circle_measure_cycle {
public:
    static constexpr int cycle_number = 422;
    static constexpr std::uint64_t parameter_list_length = 20;

    Cycle_TCH_PROBE_422(std::uint64_t parameter_count, bool iso_dialect);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace probing::cnc_definition
