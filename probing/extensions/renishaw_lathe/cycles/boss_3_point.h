// An outside diameter, touched at three points the user gives.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw_lathe/cycles/circle_body.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class boss_3_point : public probe_cycle {
public:
    explicit boss_3_point(const CycleCategory& category);

    // The name with the measuring macro's program.
    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* reference = nullptr) override;

    // The measuring macro's program for the family of the cycle's extension; -1 when the
    // family has none.
    int program_number(bool horizontal) const;

    circle_slots slots;
};

}  // namespace cycles

std::shared_ptr<cycles::boss_3_point> make_boss_3_point(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
