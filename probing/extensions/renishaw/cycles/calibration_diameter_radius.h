// The stylus ball radius on a reference circle.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/calibration_body.h"

namespace probing::third_party::renishaw::cycles {

// A probe cycle that holds a `stylus_calibration_body` instead of deriving from it, and answers
// the `probe_cycle` hooks by handing itself to that body. `build_parameters` has to come before
// the other parameter hooks, since it is what has the body make the rows.
class calibration_diameter_radius : public probe_cycle {
public:
    calibration_diameter_radius(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // Its `family` is const, so a cycle can be copy-constructed, as `copy_instance` does, but not
    // assigned to.
    stylus_calibration_body body;
};

}  // namespace probing::third_party::renishaw::cycles
