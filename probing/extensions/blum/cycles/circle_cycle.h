// The body of the 4-point and 3-point diameter cycles; a cycle of the pair gives its identity
// and whether it touches at its three angles (members the 4-point cycle leaves empty).
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/blum/cycles/circle_body.h"

namespace probing::third_party::blum::cycles {

class circle_cycle : public probe_cycle {
public:
    ~circle_cycle() override;

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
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
    detail::parameter_ptr angle_1st;  // the angles: the 3-point cycle's, empty in the 4-point cycle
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

protected:
    explicit circle_cycle(bool three_points) : three_points_(three_points) {}

private:
    detail::circle_slots slots();

    bool three_points_;
};

}  // namespace probing::third_party::blum::cycles
