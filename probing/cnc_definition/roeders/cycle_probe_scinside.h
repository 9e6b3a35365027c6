// SCINSIDE: a slot across X or Y, its two walls touched from inside.
#pragma once

#include "probing/cnc_definition/roeders.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition {

// Keeps a ridge geometry and a set of parameters in step. The parameter pointers are not set by
// the constructor but by build_parameters, and the update, path and output methods use them
// without a null check.
class Roeders::Cycle_PROBE_SCINSIDE : public probe_cycle {
public:
    explicit Cycle_PROBE_SCINSIDE(const CycleCategory& category);
    ~Cycle_PROBE_SCINSIDE() override;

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
    cycle::parameter_ptr slot_width;
    // Shapes the approach in the toolpath; it is not among the words handed to the output.
    cycle::parameter_ptr setup_clearance;
    cycle::parameter_ptr clearance_height;
    // 1 measures along X, 2 along Y.
    cycle::parameter_ptr measuring_axis;
    // Decides which wall is the nominal one in the output and which side the touch starts from.
    cycle::parameter_ptr travel_direction;
};

}  // namespace probing::cnc_definition
