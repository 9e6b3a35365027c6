// The rectangle cycle: a boss (P9713) or a pocket (P9712) touched twice along X and twice
// along Y.
#pragma once

#include "probing/cnc_definition/makino/web_family.h"

namespace probing::cnc_definition {

// Defined outside its enclosing scope, so makino::cycles must already declare the name when this
// line is reached.
class makino::cycles::measure_rectangle : public probe_cycle {
public:
    measure_rectangle(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // Tells the boss from the pocket, as the same query does in the width cycle.
    bool outside() const;

    // The same bundle the width cycle holds, so the web helpers can work on either.
    makino_detail::web_slots slots;
    // Setpoints and tolerances come in pairs here, one for each axis touched, where the width
    // cycle needs one.
    parameter_ptr height, datum_setpoint_x, datum_setpoint_y, position_x_tolerance, position_y_tolerance,
        width_tolerance, height_tolerance;
};

}  // namespace probing::cnc_definition
