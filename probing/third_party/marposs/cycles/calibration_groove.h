// The probe calibrated across a groove of known width: vertical in Z, horizontal in X (variant
// 1) or Y (any other).
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::marposs::cycles {

class calibration_groove : public probe_cycle {
public:
    calibration_groove(CycleCategory category, int variant);

    std::wstring display_name() const override;
    // The parameters come with the cycle's own work; until then the list stays empty.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;

    // -1 for the horizontal groove, whose macro is not known.
    int program_number() const;
};

}  // namespace probing::third_party::marposs::cycles
