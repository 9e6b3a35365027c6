// TCH PROBE 404 BASIC ROTATION: sets a basic rotation from an entered angle; no probe moves.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

// Holds no parameter pointers of its own, unlike the cycles that follow a geometry, so this level
// has just two plain fields to copy.
class heidenhain::Cycle_TCH_PROBE_404 : public probe_cycle {
public:
    static constexpr int cycle_number = 404;
    // Equals the number of rows in build_parameters, Q307 and Q305, and has to stay in step with
    // them.
    static constexpr std::uint64_t parameter_list_length = 2;

    Cycle_TCH_PROBE_404(std::uint64_t parameter_count, bool iso_dialect);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // Kept after construction because build_parameters and create_instance both read it.
    std::uint64_t parameter_count;
    bool iso_dialect;
};

}  // namespace probing::cnc_definition
