// Tool length and diameter on the tool setter, or the breakage check, with the extended words.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::renishaw::cycles {

using cycle::parameter_ptr;

class tool_setter_diameter_extended : public probe_cycle {
public:
    tool_setter_diameter_extended(const CycleCategory& category);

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

    // Empty in the breakage category, like E, J, K, Q, W and U.
    parameter_ptr tool_setter_options_extended;
    parameter_ptr cutter_diameter_extended;
    parameter_ptr tool_radius_offset_number_extendted;
    parameter_ptr tool_experience_value_length;
    parameter_ptr tool_experience_value_radius;
    parameter_ptr tool_overtravel;
    parameter_ptr meas_height_with_z;
    parameter_ptr additional_spindle_clearance;
    parameter_ptr approximate_tool_length;
    parameter_ptr tool_length_offset_number;
    parameter_ptr radial_distance_under_stylus;
    parameter_ptr tool_out_off_tolerance;
    parameter_ptr tolerance;

private:
    int program() const;
    // Switches the parameters of the chosen option on and off; the option, 0 without one.
    int apply_option() const;
};

}  // namespace probing::third_party::renishaw::cycles
