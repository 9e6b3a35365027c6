// Tool length and diameter setting or breakage check on the tool setter.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

class tool_setter_diameter : public probe_cycle {
public:
    tool_setter_diameter(const CycleCategory& category);

    std::wstring display_name() const override;
    // Nothing to build yet.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
};

}  // namespace probing::third_party::renishaw::cycles
