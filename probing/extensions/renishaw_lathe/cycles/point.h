// A single point along one axis.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/point_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class point : public point_cycle {
public:
    explicit point(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_validation_changed(int condition, int action) override;
    // One touch along the measuring axis and direction; false when nothing is drawn, except with
    // the clearance at the measuring height, which draws nothing and still posts (noted as why
    // a new operation of it is not saved).
    bool on_generate_toolpath(toolpath& path) override;
    // Refused where the frame takes its measuring axis off the machine's axes; else the
    // frame's preparation, the datum setpoint along the axis the frame turns it to, then that
    // axis and its direction.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
};

}  // namespace cycles

std::shared_ptr<cycles::point> make_point(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
