// The three-point diameter cycle: a boss, a bore or a segment of one touched at three angles
// ("probing-xy-circular-partial-boss", "-hole" or "-hole-with-island"), which a new pick
// spreads over the picked circle or arc.
#pragma once

#include "probing/cnc_definition/kinetic_control/circle_support.h"
#include "probing/cnc_definition/kineticcontrol.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition {

class KineticControl::cycles::measure_circle_segment : public probe_cycle {
public:
    measure_circle_segment(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    // Inside for strategy 15, else outside, in the same category.
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // A new pick also sets the angles: a full circle's start and thirds of it, or an arc's
    // start, middle and end, each in (-180, 180].
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    // The frame's turn is also added to the three angles, without a message; touches at fewer
    // than three places are refused by name.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    bool outside() const;

    kinetic_control::circle_parameters slots;
    cycle::parameter_ptr angle_1st, angle_2nd, angle_3rd;
};

}  // namespace probing::cnc_definition
