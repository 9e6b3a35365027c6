// The four-point diameter cycle: a boss (outside, "probing-xy-circular-boss") or a bore (inside,
// "probing-xy-circular-hole", or "probing-xy-circular-hole-with-island" with a safety distance)
// touched at 0, 180, 90 and -90 degrees about its centre.
#pragma once

#include "probing/cnc_definition/kinetic_control/circle_support.h"
#include "probing/cnc_definition/kineticcontrol.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition {

class KineticControl::cycles::measure_diameter : public probe_cycle {
public:
    measure_diameter(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    // Inside for strategy 15, else outside, in the same category.
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    bool outside() const;

    kinetic_control::circle_parameters slots;
};

}  // namespace probing::cnc_definition
