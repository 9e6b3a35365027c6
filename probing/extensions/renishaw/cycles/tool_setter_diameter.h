// Tool length and diameter on the tool setter, or the breakage check, with the standard words.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

using cycle::parameter_ptr;

class tool_setter_diameter : public probe_cycle {
public:
    tool_setter_diameter(const CycleCategory& category);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // The picked tool's values, only when `changed` is not 0.
    void on_tool_list_tool_selected(int changed) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    parameter_ptr tool_setter_options;
    parameter_ptr tool_number;
    parameter_ptr tool_length_offset_number;
    parameter_ptr tool_overtravel;
    parameter_ptr tool_radius_offset_number;
    parameter_ptr cutter_diameter;
    parameter_ptr radial_clearance;
    parameter_ptr meas_height_with_z;
    parameter_ptr cutting_condition_compensating;
    parameter_ptr spare_tool_number;
    parameter_ptr tolerance;

private:
    // Options 2 and 3 set the diameter, so its offset number is switched on.
    bool sets_diameter() const;
};

}  // namespace probing::third_party::renishaw::cycles
