// G631 Obliqueness Measurement: three touches in one direction on three picked surface points,
// then the G7 block that tilts the plane by the measured spatial angles.
#pragma once

#include "probing/cnc_definition/millplus.h"
#include "probing/cnc_definition/millplus/point_pattern_cycle.h"

namespace probing::cnc_definition {

// Feeds the point_pattern_cycle base through two private overrides, point_rows for the editable
// coordinates and picked_points for the geometry. Geometry and parameter updates are not
// overridden here, so the inherited handling applies to them.
class millplus::cycles::measure_3_surface_points : public millplus_detail::point_pattern_cycle {
public:
    explicit measure_3_surface_points(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // Point 3 alone is declared here. The coordinates of points 1 and 2 are inherited from the
    // base, as they are in measure_center_4_holes.
    cycle::parameter_ptr x_axis_3rd;
    cycle::parameter_ptr y_axis_3rd;
    cycle::parameter_ptr z_axis_3rd;
    cycle::parameter_ptr meas_axis_3d;
    cycle::parameter_ptr meas_direction;
    cycle::parameter_ptr safety_distance;
    cycle::parameter_ptr clearance_height;
    cycle::parameter_ptr retract_to_clearance;
    cycle::parameter_ptr measuring_feed;
    cycle::parameter_ptr probe_overtravel;
    cycle::parameter_ptr measured_value_1;
    cycle::parameter_ptr measured_value_2;
    cycle::parameter_ptr measured_value_3;

private:
    // Row i and picked point i describe the same touch, so both lists must keep one order.
    std::vector<millplus_detail::point_parameters> point_rows() const override;
    std::vector<geometry::point*> picked_points() const override;
};

}  // namespace probing::cnc_definition
