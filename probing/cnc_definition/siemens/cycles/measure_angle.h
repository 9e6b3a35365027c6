// The Siemens edge angle cycle: two touches on an edge align or inspect its angle (CYCLE998).
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/cycles/angle_parameters.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::measure_angle : public probe_cycle, public siemens_detail::angle_parameters {
public:
    explicit measure_angle(const CycleCategory& category);

    // Alignment 19, inspection 17 parameters; any category but inspection builds alignment's.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // A fresh pick also chooses the measuring axis across the edge and flips the line so that
    // it starts at the smaller coordinate along it (the flag is never cleared).
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    cycle::parameter_ptr x_axis_2nd;
    cycle::parameter_ptr y_axis_2nd;
    cycle::parameter_ptr meas_axis_3d;
    cycle::parameter_ptr meas_direction;
    cycle::parameter_ptr correction_target;
    cycle::parameter_ptr angle_setpoint;
    cycle::parameter_ptr angle_tolerance;

private:
    void write_line(int id);
};

}  // namespace probing::cnc_definition
