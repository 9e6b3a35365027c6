// TCH PROBE 463 CALIBRATE TS RADIUS OUTSIDE: the probe radius from a calibration pin touched from outside, passed over at a safe height.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/measure_sibling_cycles.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_463 : public heidenhain_detail::ring_calibration_cycle {
public:
    static constexpr int cycle_number = 463;
    static constexpr std::uint64_t parameter_list_length = 9;

    Cycle_TCH_PROBE_463(std::uint64_t parameter_count, bool iso_dialect);

    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
};

}  // namespace probing::cnc_definition
