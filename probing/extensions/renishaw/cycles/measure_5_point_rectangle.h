// A rectangular boss or pocket by one call of the five-point program.
#pragma once

#include "probing/extensions/renishaw/cycles/rectangle_cycle.h"

namespace probing::third_party::renishaw::cycles {

class measure_5_point_rectangle : public rectangle_cycle {
public:
    measure_5_point_rectangle(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // The feature-to-feature tool offset only: the cycle has no tool offset of its own.
    void on_tool_list_tool_selected(int index) override;
    // Nothing: no tolerance validation, no tool offset.
    void on_validation_changed(int condition, int action) override;
    bool on_generate_toolpath(toolpath& path) override;
    // Refuses every turn but a half turn: the feature's sides would lie the other way round.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    parameter_ptr measuring_face;
    parameter_ptr position_p2_p4;
    parameter_ptr position_p1_p3;
    parameter_ptr position_p4_p5;
    parameter_ptr angle_tolerance;
    parameter_ptr upper_tolerance;
};

}  // namespace probing::third_party::renishaw::cycles
