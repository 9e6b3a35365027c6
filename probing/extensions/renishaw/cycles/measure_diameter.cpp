#include "probing/extensions/renishaw/cycles/measure_diameter.h"

#include "probing/cnc_definition/base.h"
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
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/result_makers.h"
#include "probing/extensions/renishaw/work_offset_check.h"

namespace probing::third_party::renishaw::cycles {

measure_diameter::measure_diameter(const CycleCategory& category, bool outside)
{
    set_cycle_identity(*this, category,
                       outside ? cycle_identity{L"diameter_outside", L"Diameter Outside 4-Points", L"", 2005,
                                                L"IDB_TCH_O9814_outside_display_image",
                                                L"Cycle Diameter Outside 4-Points (O9814)", measure_type::circle_od}
                               : cycle_identity{L"diameter_inside", L"Diameter Inside 4-Points", L"", 2003,
                                                L"IDB_TCH_O9814_inside_display_image",
                                                L"Cycle Diameter Inside 4-Points (O9814)", measure_type::circle_id});
}

std::wstring measure_diameter::display_name() const
{
    return display_name_with_program(display_name_, detection_or(*this, program_number_9814));
}

bool measure_diameter::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    make_base_settings(*this, roles_);
    const bool inspection = in_category(*this, CycleCategory::inspection());
    const bool out = outside();
    if (inspection) {
        tool_list_shown = true;
        validation_shown = true;
    }
    using namespace probing::cycle;
    append_circle_results();

    auto& self = *this;
    const std::wstring side = out ? L"outside" : L"inside";
    add_row(self, x_axis, make_parameter_x_axis(L"IDB_TCH_O9814_" + side + L"_x_axis", L"O9814-" + side + L"-x-axis"));
    add_row(self, y_axis, make_parameter_y_axis(L"IDB_TCH_O9814_" + side + L"_y_axis", L"O9814-" + side + L"-y-axis"));
    add_row(self, diameter,
            make_parameter_diameter(L"IDB_TCH_O9814_" + side + L"_diameter", L"O9814-" + side + L"-diameter"));
    add_row(self, meas_height,
            make_parameter_meas_height(L"IDB_TCH_measuring_height_generic", L"measuring-height-generic"));
    add_row(self, safety_distance,
            make_parameter_safety_distance(L"IDB_TCH_safety_distance_generic", L"safety-distance-generic", !out));
    if (!out)
        add_row(self, fast_pre_positioning, make_parameter_fast_pre_positioning(L"", L""));
    add_row(self, clearance_height,
            make_parameter_clearance_height(L"IDB_TCH_clearance_height_generic", L"clearance-height-generic"));
    roles_.x = x_axis;
    roles_.y = y_axis;
    roles_.z = meas_height;

    if (in_category(*this, CycleCategory::detection())) {
        tool_list_shown = false;
        validation_shown = false;
        results_shown = false;
        detection_shown = true;
        add_alarm_row(self, alarm);
        return true;
    }

    add_overtravel_and_print_rows(self, probe_overtravel, print_data);
    const tolerance_rows rows{diameter_upper_tolerance, tool_adjust_feedback,  tool_tolerance_zone,
                              tool_tolerance_zone_value, dimension_tolerance, center_tolerance,
                              tool_adjust_offset_number};
    if (inspection) {
        add_tolerance_rows(
            self, rows,
            make_parameter_diameter_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), false), false,
            true);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_row(self, custom_tool_number, make_parameter_custom_tool_number(L"", L""));
        add_row(self, custom_if_then_variable, make_parameter_custom_if_then_variable(L"", L""));
    } else {
        add_row(self, work_offset, make_work_offset(definition));
        add_datum_setpoint_rows(self, datum_setpoint_x, datum_setpoint_y);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_tolerance_rows(
            self, rows, make_parameter_diameter_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), true),
            true, false);
    }
    add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    roles_.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data,
                tool_adjust_offset_number);
    return true;
}

std::shared_ptr<probe_cycle> measure_diameter::create_instance() const
{
    return std::make_shared<measure_diameter>(category, outside());
}

std::shared_ptr<probe_cycle> measure_diameter::copy_instance() const { return std::make_shared<measure_diameter>(*this); }

bool measure_diameter::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const bool out = outside();
    const bool safety_on = cycle::is_active(*safety_distance);
    const bool pre_position = (!out && !safety_on) || (safety_on && cycle::is_yes(fast_pre_positioning));
    const double r = operation_tool.effective_radius();
    const double approach =
        out || safety_on ? cycle::real(safety_distance) + r : 0.49 * cycle::real(diameter);
    toolpath::positions recorded;
    cycle::note_size_not_above_zero(diameter);
    const bool built = path.measure_circle_with_points(
        utility::vector_3d(cycle::real(x_axis), cycle::real(y_axis), cycle::real(meas_height)), cycle::real(diameter),
        {-90.0, 90.0, 180.0, 0.0}, approach, cycle::real(clearance_height) + r, pre_position, out, true, false,
        in_category(*this, CycleCategory::detection()), recorded);
    if (const auto circle = geometry::as_circle(geometry_))
        circle->set_detection_points(recorded);
    return built;
}

bool measure_diameter::on_prepare_output()
{
    cycle::set_remachining_tool_offset(validation, tool_adjust_offset_number, true);
    const post_frame frame = output_frame();
    cycle::move_point(frame, x_axis, y_axis, {meas_height, clearance_height});
    warn_plane_alignment(frame);
    return true;
}

void measure_diameter::write_measuring_block(const macro_call_writer& out, double zm) const
{
    const bool outer = outside();
    const bool safety_on = cycle::is_active(*safety_distance);
    const bool fast = cycle::is_yes(fast_pre_positioning);
    const double sd = cycle::real(safety_distance);
    out.writer.write_sequence_number();
    out.write_macro_call(program_number_9814(out.controller_kind));
    out.write_d(diameter->value);
    if ((outer || safety_on) && cycle::integer(fast_pre_positioning) == 0)
        out.write_z(zm);
    if (outer || safety_on)
        out.write_r_radial_clearance(outer || fast ? sd : -sd);
    write_measuring_words(out, {dimension_tolerance, center_tolerance, probe_overtravel, work_offset,
                                custom_tool_number, tool_adjust_offset_number, tool_adjust_feedback,
                                diameter_upper_tolerance, tool_tolerance_zone, print_data});
    out.writer.end_line();
}

bool measure_diameter::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const double x = cycle::real(x_axis);
    const double y = cycle::real(y_axis);
    const double ch = cycle::real(clearance_height);
    const double zm = cycle::real(meas_height) - operation_tool.effective_radius();
    open_output(out, *this, roles_, probe_on);
    if (in_category(*this, CycleCategory::detection())) {
        const auto circle = geometry::as_circle(geometry_);
        write_detection_replay(out, *this, x, y, ch, circle ? circle->detection_points() : recorded_positions(),
                               cycle::integer(alarm));
    } else {
        out.write_protected_move(x, y, ch, operation_tool.feedrate_transitioning);
        const bool safety_on = cycle::is_active(*safety_distance);
        if (!outside() && (!safety_on || cycle::is_yes(fast_pre_positioning)))
            out.write_protected_move(variant(), variant(), zm, variant());
        write_measuring_block(out, zm);
        out.write_protected_move(variant(), variant(), ch, variant());
    }
    out.write_probe_off(probe_off);
    write_datum_shift(out, *this, work_offset, datum_setpoint_x, datum_setpoint_y);
    out.assign_result_variables(measurement_results, variant(), false);
    write_tolerance_branch(out, *this, tool_tolerance_zone_value, custom_if_then_variable,
                           out.size_deviation_variable(), !outside());
    close_output(out, *this, roles_, custom_tool_number);
    return true;
}

}  // namespace probing::third_party::renishaw::cycles
