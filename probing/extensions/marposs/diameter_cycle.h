// What the bore and the boss share: identity by variant (1 X, 2 Y, 3 both), the program
// numbers, the display name, their fifteen parameter roles, the lists, the circle kept in step,
// the touches and the NC output.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/marposs/cycle_identity.h"
#include "utility/vector_3d.h"

namespace probing::third_party::marposs {

struct diameter_roles {
    cycle::parameter_ptr x_axis_1st, y_axis_1st, meas_height, safety_distance, clearance_height, diameter,
        dimension_tolerance, tool_tolerance_zone_value, work_offset, datum_setpoint_x, datum_setpoint_y,
        tool_adjust_offset_number, print_data, measurement_area, feature_to_feature_mode;
};

// "bore_x" ... "boss_xy", the name, help keys, picture and strategy of the variant.
cycle_identity diameter_identity(int variant, bool outside);
// A horizontal cycle of the four families: 9216 for variant 1, 9217 for variant 2; else -1.
int diameter_program_number(const probe_cycle& cycle, int variant);
// "<translated name> (O9216)", variant 3 "(O9216 & O9217)".
std::wstring diameter_display_name(const probe_cycle& cycle);
// on_enabled_feature_to_feature of the bore, the boss and the point: the position, when asked
// for, from x, y and the measuring height; true when a feature-to-feature mode is set (the
// bore and the point have none).
bool feature_position(const cycle::parameter_ptr& x, const cycle::parameter_ptr& y,
                      const cycle::parameter_ptr& meas_height, const cycle::parameter_ptr& mode,
                      utility::vector_3d* position);


// The flags, results and parameters for the cycle's category; `outside` for the boss, which
// adds the feature-to-feature results and mode and keeps its safety distance always on.
void build_diameter_parameters(probe_cycle& cycle, diameter_roles& roles, bool outside);

// on_geometry_updated: centre, heights (the clearance kept above) and diameter from a picked
// circle; nothing for another feature.
void parameters_follow_circle(const probe_cycle& cycle, const diameter_roles& roles);
// on_parameters_updated: the circle follows the centre, diameter and measuring height.
void circle_follows_parameters(const probe_cycle& cycle, const diameter_roles& roles);
// on_parameter_input: the circle follows the edited parameter (0 x, 1 y, 2 height, 19 diameter).
void circle_follows_parameter_input(const probe_cycle& cycle, const diameter_roles& roles, int parameter_number);

// on_generate_toolpath: touches at 0 and 180 (variant 1), 90 and -90 (2) or all four (3); false,
// with no moves, unless the clearance height is above the measuring height.
bool diameter_toolpath(const probe_cycle& cycle, toolpath& path, const diameter_roles& roles, bool outside);

// The boss's feature-to-feature call, the protected moves, the call of 9216 or 9217 (variant 3
// both, the second without S), retract, probe off, the work-offset shift by both setpoints
// turned with the post's frame, the tolerance branch, the result lines and the boss's
// feature-to-feature line.
bool write_diameter_output(probe_cycle& cycle, const diameter_roles& roles, probe_nci_writer& writer, bool probe_on,
                           bool probe_off, bool outside);

// The bore and the boss: every hook but create_instance, over the bodies above.
class diameter_cycle : public probe_cycle {
public:
    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool fresh_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* position) override;

    diameter_roles roles;

protected:
    // The identity of the variant; `outside` for the boss.
    diameter_cycle(CycleCategory category, int variant, bool outside);

private:
    bool outside_;
};

}  // namespace probing::third_party::marposs
