// Hook bodies of the single-touch cycles (the point and the point calibration), over the
// parameter roles they share. An empty role is read as 0 and never assigned.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/probe_cycle.h"

#include <memory>
#include <vector>

namespace probing::third_party::marposs {

struct point_roles {
    cycle::parameter_ptr x_axis_1st, y_axis_1st, meas_height, meas_axis_3d, meas_direction, safety_distance,
        clearance_height;
};

// The seven geometry parameters with the point's help keys of the cycle's orientation (1
// vertical, else horizontal), appended to its parameters.
void make_point_geometry(probe_cycle& cycle, point_roles& roles);

// The ten results of a single touch: coordinate, size, errors and flags (not enabled).
std::vector<std::shared_ptr<measurement_result>> make_point_results();

// on_geometry_updated: x, y and the measuring height from a picked point, the clearance kept
// at its distance above the measuring height; nothing for another feature.
void parameters_follow_point(const probe_cycle& cycle, const point_roles& roles);
// on_parameters_updated: the picked point follows x, y and the measuring height.
void point_follows_parameters(const probe_cycle& cycle, const point_roles& roles);
// on_parameter_input: the picked point follows the edited parameter (0 x, 1 y, 2 height).
void point_follows_parameter_input(const probe_cycle& cycle, const point_roles& roles, int parameter_number);
// on_generate_toolpath: one touch along the measuring axis and direction; false unless the
// clearance is above the measuring height.
bool point_toolpath(const probe_cycle& cycle, toolpath& path, const point_roles& roles);
// on_prepare_output: refused by name where the frame takes the measuring axis off the machine's
// axes; else the datum setpoint (when the cycle has one) along the axis the frame turns it to,
// the axis and direction, and x, y and the heights moved into the frame.
bool move_point_into_frame(probe_cycle& cycle, const point_roles& roles);

// The point and the point calibration: the hooks that follow and touch the picked point, over
// the bodies above; a cycle of the pair builds its lists, writes its call and names its program.
class single_touch_cycle : public probe_cycle {
public:
    // "<translated name> (O<program>)".
    std::wstring display_name() const override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool fresh_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    // The position from x, y and the measuring height; never a feature-to-feature mode.
    bool on_enabled_feature_to_feature(utility::vector_3d* position) override;

    virtual int program_number() const = 0;

    point_roles roles;

protected:
    single_touch_cycle() { takes_axis_factors = true; }
};

}  // namespace probing::third_party::marposs
