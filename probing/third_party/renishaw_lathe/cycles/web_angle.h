// The width of a web across a turned direction.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class web_angle : public probe_cycle {
public:
    explicit web_angle(const CycleCategory& category);

    // The name with the measuring macro's program.
    std::wstring display_name() const override;
    // The parameters come with the cycle's own work; until then it builds none.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;

    // The measuring macro's program for the family of the cycle's extension; -1 when the
    // family has none.
    int program_number(bool horizontal) const;
};

}  // namespace cycles

std::shared_ptr<cycles::web_angle> make_web_angle(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
