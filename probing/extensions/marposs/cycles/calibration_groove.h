// The probe calibrated across a groove of known width: vertical in Z, horizontal in X (variant
// 1) or Y (any other).
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/marposs/ridge_hooks.h"

namespace probing::third_party::marposs::cycles {

class calibration_groove : public probe_cycle {
public:
    calibration_groove(CycleCategory category, int variant);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool fresh_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position) override;

    // -1 for the horizontal groove, whose macro is not known.
    int program_number() const;

    ridge_roles roles;
    cycle::parameter_ptr measurement_area, probing_strategy;
};

}  // namespace probing::third_party::marposs::cycles
