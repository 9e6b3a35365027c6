// What the web and the pocket share: their eighteen parameter roles, the parameter and result
// lists, the program number and the NC output (one G65 or CALL line between protected moves).
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/marposs/ridge_hooks.h"

#include <string>

namespace probing::third_party::marposs {

struct width_roles {
    ridge_roles ridge;
    cycle::parameter_ptr work_offset, datum_setpoint, dimension_tolerance, tool_tolerance_zone_value,
        tool_adjust_offset_number, print_data, experience_value, tool_adjustment_feedback, true_position_tolerance,
        upper_tolerance_limit, null_band;
};

// The seven geometry parameters with the help keys "<help_word>_<orientation>_<word>_image"
// and "_text": x, y, the width and the measuring axis (or the axis first), the measuring
// height, the safety distance (optional or not) and the clearance height.
void make_ridge_parameters(probe_cycle& cycle, ridge_roles& roles, const std::wstring& help_word, bool width_first,
                           bool optional_safety);
// The roles and lists for the cycle's category, orientation and family; `outside` for the web.
void build_width_parameters(probe_cycle& cycle, width_roles& roles, bool outside);
// 9612 vertical, 9812 horizontal; haas 9410 and 9510; -1 otherwise.
int width_program_number(const probe_cycle& cycle);
// "<translated name> (O<program>)".
std::wstring width_display_name(const probe_cycle& cycle);
bool write_width_output(probe_cycle& cycle, const width_roles& roles, probe_nci_writer& writer, bool probe_on,
                        bool probe_off, bool outside);

// The pocket and the web: every hook but create_instance, over the bodies above and the ridge
// hooks; the web touches from outside; both move into the post's frame.
class width_cycle : public probe_cycle {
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

    int program_number() const;

    width_roles roles;

protected:
    // `outside` for the web.
    explicit width_cycle(bool outside) : outside_(outside) { takes_axis_factors = true; }

private:
    bool outside_;
};

}  // namespace probing::third_party::marposs
