// "Width Inside": a groove or pocket of a turned part, touched across from inside with one
// Marposs width call.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/marposs/width_cycle.h"

namespace probing::third_party::marposs::cycles {

class pocket : public probe_cycle {
public:
    explicit pocket(CycleCategory category);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool fresh_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position) override;

    int program_number() const;

    width_roles roles;
};

}  // namespace probing::third_party::marposs::cycles
