// Point One Axis: one touch along X, Y or Z for a datum or an inspection, also the package's
// surface-probing cycle; with a feature-to-feature mode it measures the distance or angle to
// the point posted before it.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::makino_detail {
struct point_slots;
}

namespace probing::third_party::blum::cycles {

class measure_point : public probe_cycle {
public:
    explicit measure_point(const CycleCategory& category);

    // Surface point for surface probing, else point one axis.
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
    // Into the post's frame; false, refused by name, for an X or Y touch the frame takes off
    // the machine's axes.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    // Fills the measured point; true while the feature-to-feature mode is not Disabled.
    bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr) override;

    // Every category but alignment.
    bool feature_to_feature_capable = false;
    cycle::parameter_ptr x, y, measuring_axis, measuring_direction, measuring_height, safety_distance,
        clearance_height, position_tolerance, tool_offset, upper_tolerance, lower_tolerance, work_offset,
        datum_setpoint, feature_to_feature_mode;

private:
    makino_detail::point_slots point_bodies() const;
    void write_tolerance_branch(probe_nci_writer& writer, int kind, int axis, int direction);
};

}  // namespace probing::third_party::blum::cycles
