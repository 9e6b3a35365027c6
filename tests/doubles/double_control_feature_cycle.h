// "double_feature": a cycle of any measure type, made in code rather than offered by the
// controller's cycle menu; its copies keep the measure type. No output of its own.
#pragma once

#include "doubles/double_control.h"
#include "doubles/double_control_detail.h"

namespace probing::testing {

class double_control::feature_cycle : public double_control_detail::recording_cycle {
public:
    static constexpr wchar_t cycle_id[] = L"double_feature";

    explicit feature_cycle(measure_type type);

    // A working cycle of the application's controller measuring `type`, of application kind
    // `app_type` (0 cycle, 1 surface, 2 calibration probing).
    static std::shared_ptr<probe_cycle> make(measure_type type, int app_type = 0);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;

private:
    measure_type type_;
};

}  // namespace probing::testing
