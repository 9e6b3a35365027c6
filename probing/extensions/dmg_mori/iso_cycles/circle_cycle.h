// The body of the 4-point and 3-point diameter cycles; a cycle of the pair gives its identity
// and its number of touches.
#pragma once

#include "probing/extensions/dmg_mori/iso_cycles/circle_bodies.h"

namespace probing::makino_detail {
// A declaration is enough here because the type is only named as a return type; the source file
// includes the full definition.
struct circle_slots;
}

namespace probing::third_party::dmg_mori::iso_cycles {

class circle_cycle : public probe_cycle {
public:
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // Unset until build_parameters() has run, and even then only the handles of the cycle's own
    // category are filled.
    detail::circle_handles slots;

protected:
    // Protected, so the class serves only as a base; the derived cycle picks the variant here and
    // no method changes it later.
    explicit circle_cycle(bool three_points) : three_points_(three_points) {}

private:
    makino_detail::circle_slots circle_bodies() const;

    // True for touches at 90, 210 and 330 degrees, false for 0, 180, 90 and -90.
    bool three_points_;
};

}  // namespace probing::third_party::dmg_mori::iso_cycles
