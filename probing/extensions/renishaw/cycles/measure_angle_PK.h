// The angle of a straight edge in the X/Y plane, given as X, Y and K words.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/angle_edge.h"

namespace probing::third_party::renishaw::cycles {

class measure_angle_PK : public probe_cycle {
public:
    measure_angle_PK(const CycleCategory& category);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    // The macro updates the work offset of its S word itself: no rotary-axis update.
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    angle_edge edge;
};

}  // namespace probing::third_party::renishaw::cycles
