// A single point approached along a direction at an angle.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/point_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class point_angle : public point_cycle {
public:
    explicit point_angle(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_validation_changed(int condition, int action) override;
    // One touch along the measuring angle; false when nothing is drawn.
    bool on_generate_toolpath(toolpath& path) override;
    // The frame's preparation, then the direction angle offset turned so that the measuring
    // line (the offset, the axis's quarter turn, the direction's half turn) is the frame's.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
};

}  // namespace cycles

std::shared_ptr<cycles::point_angle> make_point_angle(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
