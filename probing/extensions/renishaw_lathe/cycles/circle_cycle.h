// The base of the four-point and three-point bores and bosses: every hook, through the circle
// body, with the cycle's kind.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/circle_body.h"
#include "probing/extensions/renishaw_lathe/cycles/lathe_cycle.h"

namespace probing::third_party::renishaw_lathe::cycles {

// A derived cycle supplies its category, constants and kind through the protected constructor.
// build_parameters must run before the editing, drawing and output hooks, which work on the slots
// it fills.
class circle_cycle : public lathe_cycle {
public:
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* reference = nullptr) override;

    // Which slots are filled depends on kind, category and controller family, so test one before
    // using it outside these hooks.
    circle_slots slots;

protected:
    circle_cycle(const CycleCategory& category, const cycle_constants& constants, circle_kind kind);

private:
    // Set by the constructor and used by building, drawing and output alike, which keeps the angle
    // rows and the touches in agreement.
    circle_kind kind_;
};

}  // namespace probing::third_party::renishaw_lathe::cycles
