// TCH PROBE 412 DATUM INSIDE CIRCLE: a datum at the centre of a bore, touched from the inside.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/datum_sibling_cycles.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_412 : public heidenhain_detail::circle_datum_cycle {
public:
    static constexpr int cycle_number = 412;
    static constexpr std::uint64_t parameter_list_length = 20;

    Cycle_TCH_PROBE_412(std::uint64_t parameter_count, bool iso_dialect);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace probing::cnc_definition
