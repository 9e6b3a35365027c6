// G634 Measurement Center 4 Holes: four touches inside each of four picked holes; the control
// saves the centre of the pattern.
#pragma once

#include "probing/cnc_definition/millplus.h"
#include "probing/cnc_definition/millplus/point_pattern_cycle.h"

namespace probing::cnc_definition {

class millplus::cycles::measure_center_4_holes : public millplus_detail::point_pattern_cycle,
                                                 public millplus_detail::target_settings {
public:
    explicit measure_center_4_holes(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // A new pick also sets the target centre where the diagonals 1-3 and 2-4 cross.
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    cycle::parameter_ptr x_axis_3rd;
    cycle::parameter_ptr y_axis_3rd;
    cycle::parameter_ptr z_axis_3rd;
    cycle::parameter_ptr x_axis_4th;
    cycle::parameter_ptr y_axis_4th;
    cycle::parameter_ptr z_axis_4th;

private:
    std::vector<millplus_detail::point_parameters> point_rows() const override;
    std::vector<geometry::point*> picked_points() const override;
};

}  // namespace probing::cnc_definition
