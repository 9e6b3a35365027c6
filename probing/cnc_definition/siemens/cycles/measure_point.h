// The Siemens one-axis point cycle (CYCLE978).
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

// Keeps its own handles for the one-axis point cycle, since it derives from probe_cycle alone and
// not also from the feature_parameters base that the rectangle and ridge cycles use. The category
// decides which parameter set build_parameters assembles. The callbacks, the toolpath step and the
// output steps all override probe_cycle, and two private helpers write parts of the output.
class siemens::cycles::measure_point : public probe_cycle {
public:
    explicit measure_point(const CycleCategory& category);

    // Datum 13, inspection 20, detection 10 parameters; any other category builds the datum set.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // There are 23 handles from here down to alarm, while the largest set, for inspection, has 20
    // parameters. Some handles are therefore outside the set whichever category is built, so check
    // one before reading its value.
    cycle::parameter_ptr x_axis;
    cycle::parameter_ptr y_axis;
    cycle::parameter_ptr meas_axis_3d;
    cycle::parameter_ptr meas_direction;
    cycle::parameter_ptr meas_height;
    cycle::parameter_ptr meas_path;
    cycle::parameter_ptr clearance_height;
    cycle::parameter_ptr work_offset;
    cycle::parameter_ptr safe_area;
    cycle::parameter_ptr correction_type;
    cycle::parameter_ptr probe_number;
    cycle::parameter_ptr spindle_reversal_align;
    cycle::parameter_ptr number_of_measurements_at_location;
    cycle::parameter_ptr upper_tolerance;
    cycle::parameter_ptr lower_tolerance;
    // The name or the number form, by the tool-call style.
    cycle::parameter_ptr correction_tool;
    cycle::parameter_ptr correction_tool_offset;
    cycle::parameter_ptr correction_tool_d_number;
    cycle::parameter_ptr correction_tool_type;
    cycle::parameter_ptr correction_tool_inverted;
    cycle::parameter_ptr work_offset_range;
    cycle::parameter_ptr dimension_difference_check;
    cycle::parameter_ptr alarm;

private:
    // Takes setpoint, position, clearance and feed as plain numbers, so the caller has to work
    // them out before the call.
    void write_measuring_call(siemens::cycle_writer& writer, double setpoint, double x, double y, double z,
                              double clearance, double feed);
    void write_tolerance_branch(probe_nci_writer& writer);
};

}  // namespace probing::cnc_definition
