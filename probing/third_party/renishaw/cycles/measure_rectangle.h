// A rectangular boss or pocket by two runs of the web and pocket program.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

class measure_rectangle : public probe_cycle {
public:
    measure_rectangle(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    // Nothing to build yet.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::third_party::renishaw::cycles
