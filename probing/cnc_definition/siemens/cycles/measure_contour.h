// The Siemens contour detection cycle: one touch at the contour's starting point, then feeds
// from segment end to segment end, each of which may branch on the probe's trigger. It calls
// no controller cycle.
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::measure_contour : public probe_cycle {
public:
    explicit measure_contour(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // No tool list and no tolerance validation: both do nothing.
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // The starting point into x, y and the measuring height, the clearance kept at its distance.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    // The output shift, then the post's frame: x and y turned, and the axis and direction in
    // quarter turns; a frame off the quarter turns keeps them and shows the alignment box.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    cycle::parameter_ptr x_axis;
    cycle::parameter_ptr y_axis;
    cycle::parameter_ptr meas_axis_3d;
    cycle::parameter_ptr meas_direction;
    cycle::parameter_ptr meas_height;
    cycle::parameter_ptr safe_area;
    cycle::parameter_ptr clearance_height;
    cycle::parameter_ptr alarm;
    cycle::parameter_ptr retracting_mode;
    cycle::parameter_ptr probe_number;

private:
    void write_start(int id);
};

}  // namespace probing::cnc_definition
