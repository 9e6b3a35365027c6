// "double_setup": a cycle of undefined strategy without output of its own (no positioning,
// no NC line asked for).
#pragma once

#include "doubles/double_control.h"
#include "doubles/double_control_detail.h"

namespace probing::testing {

class double_control::setup_cycle : public double_control_detail::recording_cycle {
public:
    static constexpr wchar_t cycle_id[] = L"double_setup";

    setup_cycle();

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
};

}  // namespace probing::testing
