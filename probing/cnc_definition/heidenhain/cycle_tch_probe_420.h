// TCH PROBE 420 MEASURE ANGLE: the angle of a straight edge from two touches.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/edge_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_420 : public heidenhain_detail::edge_cycle {
public:
    static constexpr int cycle_number = 420;
    static constexpr std::uint64_t parameter_list_length = 11;

    Cycle_TCH_PROBE_420(std::uint64_t parameter_count, bool iso_dialect);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
};

}  // namespace probing::cnc_definition
