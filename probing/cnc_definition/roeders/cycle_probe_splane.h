// SPLANE: three touches along one axis at three points of a surface.
#pragma once

#include "probing/cnc_definition/roeders.h"
#include "probing/cnc_definition/roeders/point_cycle.h"

namespace probing::cnc_definition {

// The first point's parameters come from point_cycle; this class adds the other two points and the
// settings shared by all three touches.
class Roeders::Cycle_PROBE_SPLANE : public roeders::point_cycle {
public:
    explicit Cycle_PROBE_SPLANE(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // Replaces the base handler entirely, so follow_pick is not called from here; the clearance
    // height is adjusted in this override instead.
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // Null in a newly constructed cycle until build_parameters fills it, as are the other
    // parameters below.
    cycle::parameter_ptr x2;
    cycle::parameter_ptr y2;
    cycle::parameter_ptr z2;
    cycle::parameter_ptr x3;
    cycle::parameter_ptr y3;
    cycle::parameter_ptr z3;
    cycle::parameter_ptr measuring_axis;
    cycle::parameter_ptr travel_direction;
    cycle::parameter_ptr setup_clearance;
    cycle::parameter_ptr clearance_height;

protected:
    std::vector<picked_point> picked_points() override;
};

}  // namespace probing::cnc_definition
