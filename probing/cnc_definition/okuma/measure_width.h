// The width cycle: a web (outside) or a slot (inside) measured across X or Y with one
// CALL OO10, and in a datum cycle the CALL OO20 that sets the work offset on that axis.
#pragma once

#include "probing/cnc_definition/okuma/cycle_support.h"

namespace probing::cnc_definition {

class okuma::cycles::measure_width : public probe_cycle {
public:
    measure_width(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // A new pick measures across the ridge: X for one that runs along Y, else Y.
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    // False, refused by name, for a frame that takes the width off the machine's axes.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    bool outside() const;

    okuma_detail::feature_slots slots;
    parameter_ptr width, measuring_axis, setpoint;
};

}  // namespace probing::cnc_definition
