// Width Inside and Width Outside: two opposite touches along X or Y, written as "G320"
// (datum) or "G321" (inspection).
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::dmg_mori::iso_cycles {

class measure_width : public probe_cycle {
public:
    measure_width(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    // Inside for the strategy "ridge_id", else outside, in the same category.
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    bool outside() const;

    cycle::parameter_ptr x, y, width, measuring_axis, measuring_height, safety_distance, clearance_height,
        measurement_strategy, measurements, work_offset, datum_setpoint, position_tolerance, upper_tolerance,
        lower_tolerance, tool_offset, feedback;
};

}  // namespace probing::third_party::dmg_mori::iso_cycles
