// SPIN: a pin touched from outside at four angles.
#pragma once

#include "probing/cnc_definition/roeders.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition {

// Couples a circle geometry to the pin's parameters. The pointers below are empty until
// build_parameters has run, and the path, output and update methods rely on them being set.
class Roeders::Cycle_PROBE_SPIN : public probe_cycle {
public:
    explicit Cycle_PROBE_SPIN(const CycleCategory& category);
    ~Cycle_PROBE_SPIN() override;

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    cycle::parameter_ptr x1;
    cycle::parameter_ptr y1;
    cycle::parameter_ptr z1;
    // Follows the circle's diameter and, when edited, sets it.
    cycle::parameter_ptr nominal_diameter;
    // A length written with the output; neither the circle nor the toolpath uses it.
    cycle::parameter_ptr additional_depth;
    // Gives the distance from which the path approaches the pin; it is not handed over with the
    // output words.
    cycle::parameter_ptr setup_clearance;
    cycle::parameter_ptr clearance_height;
};

}  // namespace probing::cnc_definition
