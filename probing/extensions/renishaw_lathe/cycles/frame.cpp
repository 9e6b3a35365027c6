/*
 * Prepares a cycle's parameters for posting and supplies small helpers for its slots and the
 * Siemens HMI list. The prepare functions change the cycle's own parameters, so the output code
 * reads moved values without knowing of the frame. Parameters are looked up by key, which lets
 * cycles with different slot sets share the same steps.
 */
#include "probing/extensions/renishaw_lathe/cycles/frame.h"

#include "probing/cycle_values.h"
#include "probing/lathe/frame_moves.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/plane_adaptation.h"
#include "probing/post_frame.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw_lathe/operation_values.h"
#include "probing/extensions/renishaw_lathe/support.h"

namespace probing::third_party::renishaw_lathe::cycles {

// The frame's offset is added to the stored values, so a second run on the same cycle would shift
// them again.
void move_into_frame(probe_cycle& cycle, const post_frame& frame, bool warn)
{
    apply_operation_tool_offset(cycle.validation, cycle.find_parameter(L"tool_adjust_offset_number"));
    lathe::move_into_frame(frame, cycle.find_parameter(L"x_axis_1st"), cycle.find_parameter(L"y_axis_1st"),
                           cycle.find_parameter(L"meas_height"), cycle.find_parameter(L"clearance_height"));
    if (warn)
        cycle::warn_plane_alignment(frame);
}

bool output_horizontal(const probe_cycle& cycle)
{
    return mill_turn_mode() ? cycle.is_horizontal() : cycle.category.orientation == 0;
}

bool prepare_output(probe_cycle& cycle)
{
    move_into_frame(cycle, cycle.output_frame(), true);
    return true;
}

bool prepare_axis_output(probe_cycle& cycle, const wchar_t* what)
{
    const post_frame frame = cycle.output_frame();
    // Runs before the move, so a refused cycle returns with its point and heights not yet moved.
    if (!cycle::turn_measuring_axis(cycle, frame, cycle.find_parameter(L"meas_axis_2d"), nullptr,
                                    cycle.find_parameter(L"datum_setpoint"), what))
        return false;
    move_into_frame(cycle, frame, false);
    return true;
}

bool feature_to_feature_enabled(const probe_cycle& cycle, utility::vector_3d* reference)
{
    if (reference) {
        const auto value = [&](const wchar_t* key) {
            const auto p = cycle.find_parameter(key);
            // A missing parameter counts as 0 in the reference point.
            return p ? p->value.to_double() : 0.0;
        };
        *reference = utility::vector_3d(value(L"x_axis_1st"), value(L"y_axis_1st"), value(L"meas_height"));
    }
    const auto mode = cycle.find_parameter(L"feature_to_feature_mode");
    return mode && mode->value.to_int() != 0;
}

void add(probe_cycle& cycle, cycle::parameter_ptr& slot, cycle::parameter_ptr parameter)
{
    // The parameter is moved from here, so the next line must use the slot.
    slot = std::move(parameter);
    cycle.add_parameter(slot);
}

void write_place_list(probe_nci_writer& writer, const std::vector<hmi_place>& places)
{
    writer.write_string(L"(", true);
    // Three places with an empty middle one give the pattern (a,,c).
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i > 0)
            writer.write_string(L",", true);
        writer.write_word(L"", places[i].value, places[i].format, true, places[i].role);
    }
    writer.write_string(L")", true);
}

// Without an active value the writer's update marks are left untouched.
hmi_place work_offset_place(probe_nci_writer& writer, const cycle::parameter_ptr& work_offset)
{
    const utility::variant offset = cycle::active_value(work_offset);
    if (offset.is_null())
        return {offset, 1};
    const utility::variant number(offset.to_int());
    writer.set_datum_updated(writer.format_value(number, 1));
    writer.set_work_offset_updated(work_offset->value);
    return {number, 1};
}

}  // namespace probing::third_party::renishaw_lathe::cycles
