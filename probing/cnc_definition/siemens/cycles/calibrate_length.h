// The Siemens probe length calibration on a surface.
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

// Each parameter is held in a named field, which the hooks use, and is also handed to
// build_calibration as part of the cycle's list. The fields get their parameters in
// build_parameters, so a new one needs a field here, its creation there and a place in that list.
class siemens::cycles::calibrate_length : public probe_cycle {
public:
    explicit calibrate_length(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    // Never called by regeneration: the cycle draws no moves.
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // Together with y_axis and meas_height this places the measured point; the cycle has no
    // separate Z parameter.
    cycle::parameter_ptr x_axis;
    cycle::parameter_ptr y_axis;
    cycle::parameter_ptr meas_axis_3d;
    cycle::parameter_ptr meas_direction;
    cycle::parameter_ptr meas_height;
    cycle::parameter_ptr meas_path;
    cycle::parameter_ptr safe_area;
    cycle::parameter_ptr parameters_field_number;
    cycle::parameter_ptr adapt_probe_length;
    cycle::parameter_ptr number_of_measurements_at_location;
};

}  // namespace probing::cnc_definition
