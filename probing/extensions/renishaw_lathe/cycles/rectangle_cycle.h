// The base of the rectangle inside and outside: every hook, through the rectangle body, with
// the cycle's side.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/lathe_cycle.h"
#include "probing/extensions/renishaw_lathe/cycles/rectangle_body.h"

namespace probing::third_party::renishaw_lathe::cycles {

class rectangle_cycle : public lathe_cycle {
public:
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    // Always false: the cycle has no feature-to-feature mode.
    bool on_enabled_feature_to_feature(utility::vector_3d* reference = nullptr) override;

    rectangle_slots slots;

protected:
    rectangle_cycle(const CycleCategory& category, const cycle_constants& constants, bool outside);

private:
    bool outside_;
};

}  // namespace probing::third_party::renishaw_lathe::cycles
