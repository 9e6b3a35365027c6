// G622 Corner Outside Measurement and G623 Corner Inside Measurement: one touch along each
// leg of a picked corner.
#pragma once

#include "probing/cnc_definition/millplus.h"
#include "probing/cnc_definition/millplus/cycle_support.h"
#include "probing/probe_cycle.h"

namespace probing::cnc_definition {

class millplus::cycles::measure_corner : public probe_cycle, public millplus_detail::target_settings {
public:
    // The strategy alone records the variant: corner_od outside, corner_id inside.
    measure_corner(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // A pick also chooses the corner number from where the legs start.
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    bool outside() const;

    cycle::parameter_ptr x_axis_1st;
    cycle::parameter_ptr y_axis_1st;
    cycle::parameter_ptr meas_height;
    cycle::parameter_ptr corner_number;
    cycle::parameter_ptr distance_to_corner;
    cycle::parameter_ptr retract_to_clearance;
};

}  // namespace probing::cnc_definition
