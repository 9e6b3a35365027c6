// The Siemens plane angle cycle: three touches down on a plane align or inspect its two angles
// (CYCLE998).
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/cycles/angle_parameters.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::measure_plane : public probe_cycle, public siemens_detail::angle_parameters {
public:
    explicit measure_plane(const CycleCategory& category);

    // Alignment 19, inspection 17 parameters, one fewer each at version index 1 and below (no
    // "x_axis_spacing_p3"); any category but inspection builds alignment's.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // The second point's Y is never written.
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // The spacings from the first point (a negative one is refused), every point moved to the
    // lowest of the three.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    cycle::parameter_ptr x_axis_spacing_p2;
    cycle::parameter_ptr x_axis_spacing_p3;
    cycle::parameter_ptr y_axis_spacing_p3;
    cycle::parameter_ptr angle_1st_setpoint;
    cycle::parameter_ptr angle_2nd_setpoint;
    cycle::parameter_ptr safe_area;

private:
    void write_points(int id);
};

}  // namespace probing::cnc_definition
