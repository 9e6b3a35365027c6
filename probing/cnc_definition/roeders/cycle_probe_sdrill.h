// SCDRILL: the centre of a drilled hole, touched from inside at four angles.
#pragma once

#include "probing/cnc_definition/roeders.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition {

// Links a circle geometry to the cycle's parameters in both directions. build_parameters fills the
// pointers below and has to come before the handlers, the path and the output, which dereference
// them unchecked.
class Roeders::Cycle_PROBE_SDRILL : public probe_cycle {
public:
    explicit Cycle_PROBE_SDRILL(const CycleCategory& category);
    ~Cycle_PROBE_SDRILL() override;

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

    cycle::parameter_ptr center_x;  // Param_Center_X1
    cycle::parameter_ptr center_y;  // Param_Center_Y1
    // The Z of the touches, and the third coordinate of the circle's centre.
    cycle::parameter_ptr measuring_height;
    // Sets the size of the circle and how far from the wall each touch starts.
    cycle::parameter_ptr nominal_diameter;
    // Moves along when a geometry update changes the measuring height, keeping its distance.
    cycle::parameter_ptr clearance_height;
};

}  // namespace probing::cnc_definition
