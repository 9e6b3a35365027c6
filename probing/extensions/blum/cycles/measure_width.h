// Width Inside and Width Outside: two opposite touches along X or Y across a pocket or a web.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/blum/cycles/cycle_support.h"

namespace probing::third_party::blum::cycles {

// Inside and outside share this one class. The variant is kept in the inherited strategy and not
// in a field of its own, so a change of strategy changes the behaviour of all methods that ask
// outside().
class measure_width : public probe_cycle {
public:
    measure_width(const CycleCategory& category, bool outside);
    ~measure_width() override;

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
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

    // The seven pointers from here to clearance_height are set in every category, and all of them
    // are null until build_parameters has run.
    detail::parameter_ptr x_axis;
    detail::parameter_ptr y_axis;
    detail::parameter_ptr width;
    detail::parameter_ptr meas_axis_2d;
    detail::parameter_ptr meas_height;
    // Can be switched off, which changes the approach and, for a pocket, the descent.
    detail::parameter_ptr safety_distance;
    detail::parameter_ptr clearance_height;
    // This and the datum setpoint are created only outside inspection.
    detail::parameter_ptr work_offset;
    detail::parameter_ptr datum_setpoint;
    // From here on the parameters are created for inspection only, so test them before use.
    detail::parameter_ptr tolerance_type;
    detail::parameter_ptr measurement_tolerance;
    detail::parameter_ptr tool_adjust_offset_number;
    detail::parameter_ptr validation_upper_tolerance;
    detail::parameter_ptr validation_lower_tolerance;

private:
    bool outside() const;
    // Inside with the safety distance switched off: the probe goes down at the centre.
    bool stays_down() const;
    detail::tolerance_slots tolerance_roles() const;
};

}  // namespace probing::third_party::blum::cycles
