// The base of the two multi-position diameter cycles: every hook, through the multi-position
// and circle bodies, with the cycle's side; the tool list and validation hooks stay
// probe_cycle's.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/circle_body.h"
#include "probing/extensions/renishaw_lathe/cycles/lathe_cycle.h"

namespace probing::third_party::renishaw_lathe::cycles {

class multi_position_cycle : public lathe_cycle {
public:
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* reference = nullptr) override;

    circle_slots slots;

protected:
    multi_position_cycle(const CycleCategory& category, const cycle_constants& constants, bool outside);

private:
    bool outside_;
};

}  // namespace probing::third_party::renishaw_lathe::cycles
