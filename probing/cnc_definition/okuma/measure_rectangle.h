// The rectangle cycle: a block (outside) or a pocket (inside) measured with two width calls,
// the width along the plane's X and the height along its Y, each followed in a datum cycle by
// the CALL OO20 of its axis.
#pragma once

#include "probing/cnc_definition/okuma/cycle_support.h"

namespace probing::cnc_definition {

class okuma::cycles::measure_rectangle : public probe_cycle {
public:
    measure_rectangle(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    // False, refused by name, for a frame that takes the sides off the machine's axes.
    bool on_prepare_output() override;
    // An odd number of quarter turns measures the width along Y first.
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    bool outside() const;

    okuma_detail::feature_slots slots;
    parameter_ptr width, height, setpoint;
};

}  // namespace probing::cnc_definition
