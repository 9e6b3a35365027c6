// TCH PROBE 401 ROT OF 2 HOLES: the prototype with its identity; the parameter list comes later.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_401 : public probe_cycle {
public:
    static constexpr int cycle_number = 401;
    static constexpr std::uint64_t parameter_list_length = 10;

    Cycle_TCH_PROBE_401(std::uint64_t parameter_count, bool iso_dialect);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;

    std::uint64_t parameter_count;
    bool iso_dialect;
};

}  // namespace probing::cnc_definition
