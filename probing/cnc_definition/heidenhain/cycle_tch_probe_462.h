// TCH PROBE 462 CALIBRATE TS RADIUS INSIDE: the probe radius from a calibration ring touched from inside through its centre.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/measure_sibling_cycles.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_462 : public heidenhain_detail::ring_calibration_cycle {
public:
    static constexpr int cycle_number = 462;
    static constexpr std::uint64_t parameter_list_length = 9;

    Cycle_TCH_PROBE_462(std::uint64_t parameter_count, bool iso_dialect);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
};

}  // namespace probing::cnc_definition
