// G621 Position measurement: one touch along X, Y or Z against a picked point.
#pragma once

#include "probing/cnc_definition/millplus.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition {

// The parameter pointers are filled by build_parameters(), and the other overrides that use them
// rely on that. Only target_offset_linear is tested before use.
class millplus::cycles::measure_point : public probe_cycle {
public:
    explicit measure_point(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // Works against the two methods above: here the picked point fills the parameters, there the
    // parameters move the point.
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    cycle::parameter_ptr x_axis_1st;
    cycle::parameter_ptr y_axis_1st;
    cycle::parameter_ptr meas_height;
    // 1 is X and 2 is Y; on_prepare_output() takes any other value as Z.
    cycle::parameter_ptr meas_axis_3d;
    // The toolpath reads 1 as positive and the rest as negative, while the output multiplies the
    // raw value by the axis number.
    cycle::parameter_ptr meas_direction;
    cycle::parameter_ptr safety_distance;
    cycle::parameter_ptr clearance_height;
    cycle::parameter_ptr probe_overtravel;
    cycle::parameter_ptr measuring_feed;
    // Also serves as the nominal value of the tolerance branch.
    cycle::parameter_ptr target_setpoint;
    cycle::parameter_ptr measured_value_1;
    cycle::parameter_ptr target_offset_linear;  // datum only
    cycle::parameter_ptr upper_tolerance;       // inspection only
    cycle::parameter_ptr lower_tolerance;       // inspection only
};

}  // namespace probing::cnc_definition
