// TCH PROBE 408 SLOT CENTER REF PT: a datum at the centre line of a slot, touched from inside, and optionally on a
// top point.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/datum_sibling_cycles.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_408 : public heidenhain_detail::ridge_datum_cycle {
public:
    static constexpr int cycle_number = 408;
    static constexpr std::uint64_t parameter_list_length = 16;

    Cycle_TCH_PROBE_408(std::uint64_t parameter_count, bool iso_dialect);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace probing::cnc_definition
