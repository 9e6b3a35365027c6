// The width of a web or a pocket, along X or Y or at an angle.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

class measure_width : public probe_cycle {
public:
    measure_width(const CycleCategory& category, bool outside, bool angled);

    std::wstring display_name() const override;
    // Nothing to build yet.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;

    // By the strategy: the two ridge-at-angle types.
    bool is_angled() const;
};

}  // namespace probing::third_party::renishaw::cycles
