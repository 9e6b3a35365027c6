#include "probing/extensions/renishaw/cycles/measure_circle_segment.h"

#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/circle.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/remachining_tool_offset.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/circle_body.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/identity_rules.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/result_makers.h"
#include "probing/extensions/renishaw/work_offset_check.h"

#include <cmath>

namespace probing::third_party::renishaw::cycles {

measure_circle_segment::measure_circle_segment(const CycleCategory& category, bool outside)
{
    set_cycle_identity(*this, category,
                       outside ? cycle_identity{L"circle_segment_outside", L"Diameter Outside 3-Points", L"", 2004,
                                                L"IDB_TCH_O9823_outside_display_image",
                                                L"Cycle Diameter Outside 3-Points (O9823)", measure_type::circle_od}
                               : cycle_identity{L"circle_segment_inside", L"Diameter Inside 3-Points", L"", 2002,
                                                L"IDB_TCH_O9823_inside_display_image",
                                                L"Cycle Diameter Inside 3-Points (O9823)", measure_type::circle_id});
}

std::wstring measure_circle_segment::display_name() const
{
    return display_name_with_program(display_name_, detection_or(*this, program_number_9823));
}

std::shared_ptr<probe_cycle> measure_circle_segment::create_instance() const
{
    return std::make_shared<measure_circle_segment>(category, outside());
}

std::shared_ptr<probe_cycle> measure_circle_segment::copy_instance() const { return std::make_shared<measure_circle_segment>(*this); }

bool measure_circle_segment::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    make_base_settings(*this, roles_);
    const bool inspection = in_category(*this, CycleCategory::inspection());
    const bool detection = in_category(*this, CycleCategory::detection());
    const bool out = outside();
    tool_list_shown = inspection;
    validation_shown = inspection;
    results_shown = !detection;
    detection_shown = detection;

    using namespace probing::cycle;
    measurement_results.clear();
    append_circle_results();

    auto& self = *this;
    parameters.clear();
    const std::wstring side = out ? L"outside" : L"inside";
    const auto image = [&](const wchar_t* what) { return L"IDB_TCH_O9823_" + side + L"_" + what; };
    const auto text = [&](const wchar_t* what) { return L"O9823-" + side + L"-" + what; };
    add_row(self, x_axis, make_parameter_x_axis(image(L"x_axis"), text(L"x-axis")));
    add_row(self, y_axis, make_parameter_y_axis(image(L"y_axis"), text(L"y-axis")));
    add_row(self, diameter, make_parameter_diameter(image(L"diameter"), text(L"diameter")));
    add_row(self, angle_1st, make_parameter_angle_1st(image(L"angles"), text(L"angles"), false));
    add_row(self, angle_2nd, make_parameter_angle_2nd(image(L"angles"), text(L"angles")));
    add_row(self, angle_3rd, make_parameter_angle_3rd(image(L"angles"), text(L"angles")));
    add_height_rows(self, meas_height, safety_distance, clearance_height, !out);
    roles_.x = x_axis;
    roles_.y = y_axis;
    roles_.z = meas_height;
    if (detection) {
        add_alarm_row(self, alarm);
        return true;
    }

    add_overtravel_and_print_rows(self, probe_overtravel, print_data);
    const tolerance_rows rows{diameter_upper_tolerance,  tool_adjust_feedback, tool_tolerance_zone,
                              tool_tolerance_zone_value, dimension_tolerance,  center_tolerance,
                              tool_adjust_offset_number};
    if (inspection) {
        add_tolerance_rows(
            self, rows,
            make_parameter_diameter_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), false), false,
            true);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_row(self, custom_tool_number, make_parameter_custom_tool_number(L"", L""));
        add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
        add_row(self, custom_if_then_variable, make_parameter_custom_if_then_variable(L"", L""));
    } else {
        add_row(self, work_offset, make_work_offset(definition));
        add_datum_setpoint_rows(self, datum_setpoint_x, datum_setpoint_y);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_tolerance_rows(
            self, rows, make_parameter_diameter_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), true),
            true, false);
        add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    }
    roles_.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data,
                tool_adjust_offset_number);
    return true;
}

void measure_circle_segment::on_geometry_updated(bool changed_by_user)
{
    circle_cycle::on_geometry_updated(changed_by_user);
    const auto circle = geometry::as_circle(geometry_);
    if (!circle || !changed_by_user)
        return;
    const double start = circle->start_angle();
    const double sweep = circle->sweep_angle();
    const bool full_circle = std::fabs(std::fabs(circle->sweep_angle_actual) - 360.0) < 1e-9;
    const double second = full_circle ? sweep / 3.0 : sweep * 0.5;
    const double third = full_circle ? sweep / 3.0 * 2.0 : sweep;
    cycle::set(angle_1st, normalize_angle(start));
    cycle::set(angle_2nd, normalize_angle(start + second));
    cycle::set(angle_3rd, normalize_angle(start + third));
}

bool measure_circle_segment::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    cycle::note_touches_meeting(angle_1st, angle_2nd, angle_3rd);
    const bool out = outside();
    const double r = operation_tool.effective_radius();
    const bool stay_down = !out && !cycle::is_active(*safety_distance);
    const double approach = stay_down ? 0.49 * cycle::real(diameter) : cycle::real(safety_distance) + r;
    toolpath::positions recorded;
    cycle::note_size_not_above_zero(diameter);
    const bool built = path.measure_circle_with_points(
        utility::vector_3d(cycle::real(x_axis), cycle::real(y_axis), cycle::real(meas_height)), cycle::real(diameter),
        {cycle::real(angle_1st), cycle::real(angle_2nd), cycle::real(angle_3rd)}, approach,
        cycle::real(clearance_height) + r, stay_down, out, true, false, in_category(*this, CycleCategory::detection()),
        recorded);
    if (const auto circle = geometry::as_circle(geometry_))
        circle->set_detection_points(recorded);
    return built;
}

bool measure_circle_segment::on_prepare_output()
{
    cycle::set_remachining_tool_offset(validation, tool_adjust_offset_number, true);
    if (!cycle::touches_three_points(*this, angle_1st, angle_2nd, angle_3rd))
        return false;
    const post_frame frame = output_frame();
    cycle::move_point(frame, x_axis, y_axis, {meas_height, clearance_height});
    for (const parameter_ptr& angle : {angle_1st, angle_2nd, angle_3rd})
        cycle::turn_angle(frame, angle);
    return true;
}

bool measure_circle_segment::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const variant none;
    const bool outer = outside();
    const double x = cycle::real(x_axis);
    const double y = cycle::real(y_axis);
    const double zc = cycle::real(clearance_height);
    const double r = operation_tool.effective_radius();
    const double zm = cycle::real(meas_height) - r;
    open_output(out, *this, roles_, probe_on);
    if (in_category(*this, CycleCategory::detection())) {
        const auto circle = geometry::as_circle(geometry_);
        write_detection_replay(out, *this, x, y, zc, circle ? circle->detection_points() : recorded_positions(),
                               cycle::integer(alarm));
    } else {
        const bool in_call = outer || cycle::is_active(*safety_distance);
        out.write_protected_move(x, y, zc, operation_tool.feedrate_transitioning);
        if (!in_call)
            out.write_protected_move(none, none, zm, none);
        out.writer.write_sequence_number();
        out.write_macro_call(program_number_9823(out.controller_kind));
        out.write_a(angle_1st->value);
        out.write_b_angle(angle_2nd->value);
        out.write_c_angle(angle_3rd->value);
        out.write_d(diameter->value);
        if (in_call) {
            const double rc = cycle::real(safety_distance) + (out.control_version < 2018 ? r : 0.0);
            out.write_z(zm);
            out.write_r_radial_clearance(outer ? rc : -rc);
        }
        write_measuring_words(out, {dimension_tolerance, center_tolerance, probe_overtravel, work_offset,
                                    custom_tool_number, tool_adjust_offset_number, tool_adjust_feedback,
                                    diameter_upper_tolerance, tool_tolerance_zone, print_data});
        out.writer.end_line();
        out.write_protected_move(none, none, zc, none);
    }
    out.write_probe_off(probe_off);
    write_datum_shift(out, *this, work_offset, datum_setpoint_x, datum_setpoint_y);
    out.assign_result_variables(measurement_results, none, false);
    write_tolerance_branch(out, *this, tool_tolerance_zone_value, custom_if_then_variable,
                           out.size_deviation_variable(), !outer);
    close_output(out, *this, roles_, custom_tool_number);
    return true;
}

}  // namespace probing::third_party::renishaw::cycles
