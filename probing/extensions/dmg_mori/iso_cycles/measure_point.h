// Point One Axis: one touch along X or Y ("G320") or Z ("G370"); also the surface probing
// cycle.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::makino_detail {
// A declaration is enough here because point_bodies only names the type as its return value. Code
// that defines or calls it needs the full type from point_bodies.h.
struct point_slots;
}

namespace probing::third_party::dmg_mori::iso_cycles {

class measure_point : public probe_cycle {
public:
    explicit measure_point(const CycleCategory& category);

    // Surface point for surface probing, else point one axis.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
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
    // Writes the values as they are at the time of the call, so on_prepare_output has to come
    // first.
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // Filled by build_parameters. The work offset and datum setpoint are made for datum cycles
    // only, the position tolerance and what follows it for inspection only; the rest exist in
    // both.
    cycle::parameter_ptr x, y, measuring_axis, measuring_direction, measuring_height, safety_distance,
        clearance_height, measurement_strategy, measurements, work_offset, datum_setpoint, position_tolerance,
        upper_tolerance, lower_tolerance, tool_offset, feedback;

private:
    // Bundles the parameters that the shared point helpers work on.
    makino_detail::point_slots point_bodies() const;
};

}  // namespace probing::third_party::dmg_mori::iso_cycles
