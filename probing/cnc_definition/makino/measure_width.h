// The width cycle: a web (P9713) or a slot (P9712) measured along X or Y.
#pragma once

#include "probing/cnc_definition/makino/web_family.h"

namespace probing::cnc_definition {

class makino::cycles::measure_width : public probe_cycle {
public:
    measure_width(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // A new pick measures across the ridge: X for one that runs along Y, else Y.
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    // False, writing nothing, for a measuring axis other than X or Y.
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    bool outside() const;

    makino_detail::web_slots slots;
    parameter_ptr measuring_axis, datum_setpoint, position_tolerance, width_tolerance;
};

}  // namespace probing::cnc_definition
