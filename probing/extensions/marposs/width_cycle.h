// What the web and the pocket share: their eighteen parameter roles, the parameter and result
// lists, the program number and the NC output (one G65 or CALL line between protected moves).
#pragma once

#include "probing/extensions/marposs/ridge_hooks.h"

#include <string>

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing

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

}  // namespace probing::third_party::marposs
