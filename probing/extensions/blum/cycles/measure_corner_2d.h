// Corner in 2 axes: the two faces of an outside corner, for its X and Y.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/blum/cycles/corner_body.h"

namespace probing::third_party::blum::cycles {

// Keeps one pointer per parameter, so the overrides for input, geometry, toolpath and output can
// reach each of them directly instead of searching a list.
class measure_corner_2d : public probe_cycle {
public:
    // Explicit, so that a CycleCategory is not silently converted into a cycle.
    explicit measure_corner_2d(const CycleCategory& category);
    // Declaring the destructor stops the compiler from generating move operations, so moving a
    // cycle falls back to copying it.
    ~measure_corner_2d() override;

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    detail::parameter_ptr x_axis_corner;
    detail::parameter_ptr y_axis_corner;
    detail::parameter_ptr z_axis_corner;
    detail::parameter_ptr corner;
    detail::parameter_ptr safety_distance;
    detail::parameter_ptr clearance_height;
    detail::parameter_ptr work_offset;
    detail::parameter_ptr datum_setpoint_x;
    detail::parameter_ptr datum_setpoint_y;
    detail::parameter_ptr position_tolerance;

private:
    // Not const, so const members such as create_instance cannot call it.
    detail::corner_slots slots();
};

}  // namespace probing::third_party::blum::cycles
