// TCH PROBE 423 MEAS. RECTAN. INSIDE: centre and side lengths of a rectangular pocket, one touch on each side.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/measure_sibling_cycles.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_423 : public heidenhain_detail::rectangle_measure_cycle {
public:
    static constexpr int cycle_number = 423;
    static constexpr std::uint64_t parameter_list_length = 17;

    Cycle_TCH_PROBE_423(std::uint64_t parameter_count, bool iso_dialect);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace probing::cnc_definition
