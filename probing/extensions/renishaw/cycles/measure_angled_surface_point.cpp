#include "probing/extensions/renishaw/cycles/measure_angled_surface_point.h"

#include "probing/cycle_values.h"
#include "probing/geometry/line.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/identity_rules.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/result_makers.h"

namespace probing::third_party::renishaw::cycles {

measure_angled_surface_point::measure_angled_surface_point(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"angled_surface_point", L"Angled surface point", L"", 2031, L"", L"", measure_type::point_3d});
}

std::wstring measure_angled_surface_point::display_name() const
{
    return display_name_with_program(display_name_, detection_or(*this, program_number_9821));
}

bool measure_angled_surface_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    goto_option_shown = true;
    offers_suppress_probe = true;
    uses_plane = true;
    output_after_coordinates = true;
    results_shown = true;
    const bool inspection = in_category(*this, CycleCategory::inspection());
    validation_shown = inspection;
    measurement_results.clear();
    for (const auto make : {make_result_x_setpoint, make_result_x_actual, make_result_x_deviation,
                            make_result_y_setpoint, make_result_y_actual, make_result_y_deviation})
        measurement_results.push_back(make());
    measurement_results.push_back(make_measurement_result(82, L"z_setpoint", L"Nominal: Z-Axis", true));
    measurement_results.push_back(make_measurement_result(83, L"z_actual", L"Actual: Z-Axis", true));
    measurement_results.push_back(make_measurement_result(84, L"z_deviation", L"Deviation: Z-Axis", true));
    using namespace probing::cycle;
    for (const auto make : {make_result_size, make_result_size_error, renishaw::make_result_position_error,
                            renishaw::make_result_metal_condition, make_result_direction_indicator,
                            renishaw::make_result_out_of_tolerance, renishaw::make_result_probe_error})
        measurement_results.push_back(make());

    auto& self = *this;
    const std::wstring none;
    add_row(self, x_starting_axis, make_parameter_x_starting_axis(none, none));
    add_row(self, y_starting_axis, make_parameter_y_starting_axis(none, none));
    add_row(self, z_starting_axis, make_parameter_z_starting_axis(none, none));
    add_row(self, x_target_axis, make_parameter_x_target_axis(none, none));
    add_row(self, y_target_axis, make_parameter_y_target_axis(none, none));
    add_row(self, z_target_axis, make_parameter_z_target_axis(none, none));
    add_row(self, safety_distance,
            make_parameter_safety_distance(L"IDB_TCH_safety_distance_generic", L"safety-distance-generic", false));
    add_row(self, clearance_height,
            make_parameter_clearance_height(L"IDB_TCH_clearance_height_generic", L"clearance-height-generic"));
    add_overtravel_and_print_rows(self, probe_overtravel, print_data);
    add_row(self, correction, make_parameter_correction(none, none));
    if (inspection) {
        add_row(self, center_tolerance,
                make_parameter_center_tolerance(L"IDB_TCH_true_position_tolerance_generic",
                                                L"true-position-tolerance-generic", false));
        add_row(self, dimension_tolerance,
                make_parameter_dimension_tolerance(dimension_tolerance_image(), dimension_tolerance_text(), false));
        add_row(self, remachining_tolerance_value,
                make_parameter_remachining_tolerance_value(L"remaching_tolerance_value_generic_image",
                                                           L"remaching_tolerance_value_generic_text"));
    }
    add_row(self, alarm,
            controller_kind(*this) == 5 ? make_parameter_alarm_m1(none, none) : make_parameter_alarm_m1_m2(none, none));
    return true;
}

std::shared_ptr<probe_cycle> measure_angled_surface_point::create_instance() const
{
    return std::make_shared<measure_angled_surface_point>(category);
}

std::shared_ptr<probe_cycle> measure_angled_surface_point::copy_instance() const { return std::make_shared<measure_angled_surface_point>(*this); }

utility::vector_3d measure_angled_surface_point::start() const
{
    return {cycle::real(x_starting_axis), cycle::real(y_starting_axis), cycle::real(z_starting_axis)};
}

utility::vector_3d measure_angled_surface_point::target() const
{
    return {cycle::real(x_target_axis), cycle::real(y_target_axis), cycle::real(z_target_axis)};
}

void measure_angled_surface_point::on_geometry_updated(bool changed_by_user)
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    // A fresh pick starts at the line's second point.
    if (changed_by_user)
        line->flipped = true;
    cycle::set(x_starting_axis, line->start_x());
    cycle::set(y_starting_axis, line->start_y());
    cycle::set(z_starting_axis, line->start_z());
    cycle::set(x_target_axis, line->end_x());
    cycle::set(y_target_axis, line->end_y());
    cycle::set(z_target_axis, line->end_z());
    cycle::set(safety_distance, utility::length(start() - target()));
}

void measure_angled_surface_point::on_parameters_updated()
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    line->set_start_x(x_starting_axis->value);
    line->set_start_y(y_starting_axis->value);
    line->set_start_z(z_starting_axis->value);
    line->set_end_x(x_target_axis->value);
    line->set_end_y(y_target_axis->value);
    line->set_end_z(z_target_axis->value);
}

void measure_angled_surface_point::on_parameter_input(int id, const std::wstring&)
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    switch (id) {
    case 16: {
        const utility::vector_3d moved =
            target() + utility::normalized(start() - target()) * cycle::real(safety_distance);
        line->set_start_x(moved.x());
        line->set_start_y(moved.y());
        line->set_start_z(moved.z());
        break;
    }
    case 32: line->set_start_x(x_starting_axis->value); break;
    case 33: line->set_start_y(y_starting_axis->value); break;
    case 34: line->set_start_z(z_starting_axis->value); break;
    case 35: line->set_end_x(x_target_axis->value); break;
    case 36: line->set_end_y(y_target_axis->value); break;
    case 37: line->set_end_z(z_target_axis->value); break;
    default: break;
    }
}

bool measure_angled_surface_point::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(z_starting_axis, clearance_height))
        return false;
    return path.measure_point_to_point(start(), target(), cycle::real(clearance_height),
                                       operation_tool.effective_radius());
}

bool measure_angled_surface_point::on_prepare_output()
{
    // The clearance height moves with the offset, so it stays above the start.
    const post_frame frame = output_frame();
    cycle::shift(frame, {x_starting_axis, x_target_axis}, {y_starting_axis, y_target_axis},
                 {z_starting_axis, z_target_axis, clearance_height});
    // Both positions turn with the plane, so the probe goes to the picked point.
    cycle::place(frame, x_starting_axis, y_starting_axis);
    cycle::place(frame, x_target_axis, y_target_axis);
    return true;
}

bool measure_angled_surface_point::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on,
                                                                bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const utility::vector_3d s = start();
    const double c = cycle::real(clearance_height);
    const variant none;
    using cycle::active_value;

    out.write_probe_on(probe_on);
    out.write_protected_move(s.x(), s.y(), c, operation_tool.feedrate_transitioning);
    out.write_protected_move(s.x(), s.y(), s.z(), none);
    out.writer.write_sequence_number();
    out.write_macro_call(program_number_9821(out.controller_kind));
    out.write_x(active_value(x_target_axis));
    out.write_y(active_value(y_target_axis));
    out.write_z(active_value(z_target_axis));
    out.write_c_correction(active_value(correction));
    out.write_h_tolerance(active_value(dimension_tolerance));
    out.write_m_position_tolerance(active_value(center_tolerance));
    out.write_q_overtravel(active_value(probe_overtravel));
    out.write_w_print_data(active_value(print_data));
    out.writer.end_line();
    out.write_protected_move(s.x(), s.y(), c, none);
    out.write_probe_off(probe_off);
    out.assign_result_variables(measurement_results, none, false);
    write_tolerance_branch(out, *this, remachining_tolerance_value, nullptr, out.size_error_variable(), true);
    write_goto_option(out, *this);
    return true;
}

}  // namespace probing::third_party::renishaw::cycles
