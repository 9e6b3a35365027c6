// Diameter Inside and Outside 3-Points: a bore or boss touched at 90, 210 and 330 degrees,
// written as "G320" (datum) or "G321" (inspection).
#pragma once

#include "probing/third_party/dmg_mori/iso_cycles/circle_bodies.h"

namespace probing::makino_detail {
struct circle_slots;
}

namespace probing::third_party::dmg_mori::iso_cycles {

class measure_circle_segment : public probe_cycle {
public:
    measure_circle_segment(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    // Inside for the strategy "circle_id", else outside, in the same category.
    std::shared_ptr<probe_cycle> create_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    detail::circle_handles slots;

private:
    makino_detail::circle_slots circle_bodies() const;
};

}  // namespace probing::third_party::dmg_mori::iso_cycles
