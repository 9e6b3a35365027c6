// Diameter 3-Points Inside and Outside: three touches at the user's or the picked arc's angles
// on a bore, a boss or a segment of either.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/third_party/blum/cycles/circle_body.h"

namespace probing::third_party::blum::cycles {

class measure_circle_segment : public probe_cycle {
public:
    measure_circle_segment(const CycleCategory& category, bool outside);
    ~measure_circle_segment() override;

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    detail::parameter_ptr x_axis;
    detail::parameter_ptr y_axis;
    detail::parameter_ptr diameter;
    detail::parameter_ptr angle_1st;
    detail::parameter_ptr angle_2nd;
    detail::parameter_ptr angle_3rd;
    detail::parameter_ptr meas_height;
    detail::parameter_ptr safety_distance;
    detail::parameter_ptr clearance_height;
    detail::parameter_ptr work_offset;
    detail::parameter_ptr datum_setpoint_x;
    detail::parameter_ptr datum_setpoint_y;
    detail::parameter_ptr diameter_tolerance;
    detail::parameter_ptr measurement_tolerance;
    detail::parameter_ptr tool_adjust_offset_number;
    detail::parameter_ptr validation_upper_tolerance;
    detail::parameter_ptr validation_lower_tolerance;

private:
    detail::circle_slots slots();
};

}  // namespace probing::third_party::blum::cycles
