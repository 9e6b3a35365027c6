// G633 Angle Measurement Two Holes: four touches inside each of two picked holes; the control
// saves the angle of the line through their centres.
#pragma once

#include "probing/cnc_definition/millplus.h"
#include "probing/cnc_definition/millplus/point_pattern_cycle.h"

namespace probing::cnc_definition {

class millplus::cycles::measure_two_holes : public millplus_detail::point_pattern_cycle {
public:
    explicit measure_two_holes(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    cycle::parameter_ptr safety_distance;
    cycle::parameter_ptr clearance_height;
    cycle::parameter_ptr measuring_feed;
    cycle::parameter_ptr probe_overtravel;
    cycle::parameter_ptr angle_setpoint;
    cycle::parameter_ptr measured_value_3;
    cycle::parameter_ptr target_offset;    // alignment only
    cycle::parameter_ptr upper_tolerance;  // inspection only
    cycle::parameter_ptr lower_tolerance;  // inspection only

private:
    std::vector<millplus_detail::point_parameters> point_rows() const override;
    std::vector<geometry::point*> picked_points() const override;
};

}  // namespace probing::cnc_definition
