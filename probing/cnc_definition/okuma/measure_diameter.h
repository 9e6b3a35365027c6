// The diameter cycle: a boss (outside) or a bore (inside) touched at 0, 180, 90 and -90
// degrees and measured with one CALL OO10; a datum cycle sets the work offset on X and Y.
#pragma once

#include "probing/cnc_definition/okuma/cycle_support.h"

namespace probing::cnc_definition {

class okuma::cycles::measure_diameter : public probe_cycle {
public:
    measure_diameter(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    // The centre into the post's frame; a frame off the quarter turns warns with
    // "CyclePlaneAlignment" and goes on. True.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    bool outside() const;

    okuma_detail::feature_slots slots;
    parameter_ptr diameter, x_setpoint, y_setpoint;
};

}  // namespace probing::cnc_definition
