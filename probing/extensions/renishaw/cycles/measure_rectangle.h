// A rectangular boss or pocket by two runs of the web and pocket program.
#pragma once

#include "probing/extensions/renishaw/cycles/rectangle_cycle.h"

namespace probing::third_party::renishaw {
class macro_call_writer;
}

namespace probing::third_party::renishaw::cycles {

class measure_rectangle : public rectangle_cycle {
public:
    measure_rectangle(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    // 70 also clears the tool list's tool.
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    parameter_ptr width_tolerance;
    parameter_ptr width_upper_tolerance;
    parameter_ptr height_tolerance;
    parameter_ptr height_upper_tolerance;
    parameter_ptr tool_adjust_offset_number;
    parameter_ptr tool_adjust_feedback;
    parameter_ptr tool_tolerance_zone;
    parameter_ptr tool_tolerance_zone_value;

private:
    // One run across a side pair: the size on X, or on Y when `along_y`, with its tolerances.
    void write_measuring_block(const macro_call_writer& out, bool along_y, double size, const parameter_ptr& dimension,
                               const parameter_ptr& upper) const;
};

}  // namespace probing::third_party::renishaw::cycles
