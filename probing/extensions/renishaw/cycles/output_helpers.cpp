#include "probing/extensions/renishaw/cycles/output_helpers.h"

#include "utility/geometry_functions.h"
#include "app/message_box.h"
#include "app/translator.h"
#include "utility/vector_2d.h"
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cycle_values.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"
#include "probing/probe_cycle.h"
#include "probing/remachining_tool_offset.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycles/feature_roles.h"

#include <cmath>
#include <numbers>

namespace probing::third_party::renishaw::cycles {

void show_cycle_error(const std::wstring& caption_key, const std::wstring& text_key)
{
    show_error_message(translate(caption_key), translate(text_key));
}

void warn_plane_alignment(const post_frame& frame)
{
    if (!frame.keeps_axes())
        show_cycle_error(L"Torvane Probing", L"CyclePlaneAlignment");
}

bool move_point_into_output_plane(probe_cycle& cycle, const parameter_ptr& x, const parameter_ptr& y,
                                  const parameter_ptr& meas_height, const parameter_ptr& clearance_height,
                                  const parameter_ptr& axis, const parameter_ptr& direction,
                                  const parameter_ptr& tool_offset, const parameter_ptr& setpoint, const wchar_t* what)
{
    cycle::set_remachining_tool_offset(cycle.validation, tool_offset, !cycle::is_axis_z(axis));
    const post_frame frame = cycle.output_frame();
    cycle::move_point(frame, x, y, {meas_height, clearance_height});
    return cycle::turn_measuring_axis(cycle, frame, axis, direction, setpoint, what);
}

std::wstring condition_text(const std::wstring& variable, const std::wstring& comparison, const std::wstring& value)
{
    return L"[" + variable + L" " + comparison + L" " + value + L"]";
}

macro_call_writer cycle_writer(const probe_cycle& cycle, probe_nci_writer& writer)
{
    return macro_call_writer(writer, controller_kind(cycle), subcontrol_dialect(), control_version_code(),
                             cycle.plane_id());
}

void open_output(const macro_call_writer& out, probe_cycle& cycle, const feature_roles& roles, bool probe_on)
{
    if (roles.mode)
        out.write_bare_feature_to_feature_call(cycle);
    out.write_probe_on(probe_on);
}

void close_output(const macro_call_writer& out, probe_cycle& cycle, const feature_roles& roles,
                  const parameter_ptr& custom_tool_number)
{
    if (roles.mode) {
        const auto& t = roles.tolerances;
        out.write_feature_to_feature_call(static_cast<unsigned>(cycle::integer(roles.mode)), cycle,
                                          roles.angle_tolerance, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7],
                                          roles.print_data, custom_tool_number, cycle.measurement_results);
    }
    write_goto_option(out, cycle);
}

void write_detection_replay(const macro_call_writer& out, probe_cycle& cycle, double x, double y, double clearance,
                            const recorded_positions& points, int alarm)
{
    const double up = clearance + cycle.operation_tool.effective_radius();
    out.write_protected_move(x, y, up, cycle.operation_tool.feedrate_transitioning);
    const variant none;
    for (const auto& [position, state] : points) {
        if (state == 2)
            continue;
        const utility::vector_3d p = cycle.output_frame().position(position);
        if (state == 1 || alarm == 0) {
            out.write_protected_move(p.x(), p.y(), p.z(), none);
            continue;
        }
        out.write_protected_move_with_m(p.x(), p.y(), p.z(), none, alarm == 1 ? 1 : 2);
        write_probe_triggered_branch(out, cycle, alarm);
    }
    out.write_protected_move(none, none, up, none);
}

void write_datum_shift(const macro_call_writer& out, probe_cycle& cycle, const parameter_ptr& work_offset,
                       const parameter_ptr& setpoint_x, const parameter_ptr& setpoint_y)
{
    const variant offset = cycle::active_value(work_offset);
    const variant x = cycle::active_value(setpoint_x);
    const variant y = cycle::active_value(setpoint_y);
    if (offset.is_null() || (x.is_null() && y.is_null()))
        return;
    const utility::vector_2d shift = cycle.output_frame().vector({x.to_double(), y.to_double()});
    cycle::macro_arguments axes;
    if (std::fabs(shift.x()) > 1e-9)
        cycle::add_macro_argument(axes, 'X', out.writer.format_value(shift.x(), 2));
    if (std::fabs(shift.y()) > 1e-9)
        cycle::add_macro_argument(axes, 'Y', out.writer.format_value(shift.y(), 2));
    write_work_offset_shift(out, cycle, work_offset, axes);
}

void write_work_offset_shift(const macro_call_writer& out, probe_cycle& cycle, const parameter_ptr& work_offset,
                             const cycle::macro_arguments& axes)
{
    const variant offset = cycle::active_value(work_offset);
    if (const auto controller = cycle.cnc_definition(); controller && !offset.is_null())
        controller->output_work_offset_shift(out.writer, true, offset, axes);
}

void write_setpoint_shift(const macro_call_writer& out, probe_cycle& cycle, const parameter_ptr& work_offset,
                          const parameter_ptr& setpoint, bool angled, double degrees, char axis)
{
    const variant value = cycle::active_value(setpoint);
    if (cycle::active_value(work_offset).is_null() || value.is_null() || !(std::fabs(value.to_double()) > 1e-9))
        return;
    const double d = value.to_double();
    cycle::macro_arguments axes;
    if (angled) {
        const double a = degrees * std::numbers::pi / 180.0;
        cycle::add_macro_argument(axes, 'X', out.writer.format_value(std::cos(a) * d, 2));
        cycle::add_macro_argument(axes, 'Y', out.writer.format_value(std::sin(a) * d, 2));
    } else {
        cycle::add_macro_argument(axes, axis, out.writer.format_value(d, 2));
    }
    write_work_offset_shift(out, cycle, work_offset, axes);
}

void write_tolerance_branch(const macro_call_writer& out, probe_cycle& cycle, const parameter_ptr& limit,
                            const parameter_ptr& custom_variable, const std::wstring& variable, bool scrap_above)
{
    const auto controller = cycle.cnc_definition();
    if (!limit || !controller || !cnc_definition::writes_branch(cycle.validation))
        return;
    const double value = cycle::real(limit);
    const std::wstring plus = out.writer.format_value(value, 4);
    const std::wstring minus = out.writer.format_value(-value, 4);
    const std::wstring v = custom_variable && cycle::is_active(*custom_variable) &&
                                   macro_call_writer::is_custom_value_set(custom_variable->value)
                               ? custom_variable->value.to_wstring()
                               : variable;
    const std::wstring above = condition_text(v, L"GT", plus);
    const std::wstring below = condition_text(v, L"LT", minus);
    controller->output_tolerance_branch(out.writer, cycle.operation_id(), cycle.cut_number, cycle.validation,
                                        scrap_above ? above : below, scrap_above ? below : above);
}

void write_probe_triggered_branch(const macro_call_writer& out, probe_cycle& cycle, int alarm)
{
    const auto controller = cycle.cnc_definition();
    if (alarm == 0 || !controller || !cnc_definition::writes_branch(cycle.detection_validation))
        return;
    const std::wstring status = out.probe_status_variable();
    controller->output_probe_triggered_branch(out.writer, cycle.operation_id(), cycle.cut_number,
                                              cycle.detection_validation,
                                              condition_text(status, L"EQ", out.probe_triggered_value()),
                                              condition_text(status, L"EQ", out.probe_not_triggered_value()));
}

void write_goto_option(const macro_call_writer& out, probe_cycle& cycle)
{
    const auto controller = cycle.cnc_definition();
    if (cycle.goto_option_shown && controller)
        controller->output_goto_option_branch(out.writer, cycle.operation_id(), cycle.cut_number, cycle.goto_option);
}

}  // namespace probing::third_party::renishaw::cycles
