// The three-point diameter cycle: a bore or a boss touched at three chosen angles (P9703).
#pragma once

#include "probing/cnc_definition/makino/circle_family.h"

namespace probing::cnc_definition {

class makino::cycles::measure_circle_segment : public probe_cycle {
public:
    measure_circle_segment(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // The touch angles follow the circle only on a new pick.
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    // The rotation turns the centre and is added to the three angles, without a message.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    makino_detail::circle_slots slots;
    parameter_ptr angle_1st, angle_2nd, angle_3rd;
};

}  // namespace probing::cnc_definition
