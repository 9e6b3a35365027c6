#include "probing/extensions/renishaw/cycles/measure_corner.h"

#include "probing/cycle_values.h"
#include "probing/geometry/corner.h"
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
#include "probing/extensions/renishaw/work_offset_check.h"

#include <cmath>
#include <utility>

namespace probing::third_party::renishaw::cycles {

measure_corner::measure_corner(const CycleCategory& category, bool outside)
{
    set_cycle_identity(
        *this, category,
        outside
            ? cycle_identity{L"corner_outside", L"Corner Outside", L"", 2001, L"IDB_TCH_O9816_outside_display_image",
                             L"Cycle Corner Outside (O9816)", measure_type::corner_od}
            : cycle_identity{L"corner_inside", L"Corner Inside", L"", 1999, L"IDB_TCH_O9815_inside_display_image",
                             L"Cycle Corner Inside (O9815)", measure_type::corner_id});
}

std::wstring measure_corner::display_name() const
{
    const int kind = controller_kind(*this);
    return display_name_with_program(display_name_, outside() ? program_number_9816(kind) : program_number_9815(kind));
}

std::shared_ptr<probe_cycle> measure_corner::create_instance() const
{
    return std::make_shared<measure_corner>(category, outside());
}

std::shared_ptr<probe_cycle> measure_corner::copy_instance() const { return std::make_shared<measure_corner>(*this); }

bool measure_corner::outside() const
{
    return is_outside(*this, measure_type::corner_id);
}

int measure_corner::x_sign() const
{
    const int c = cycle::integer(corner);
    return c == 2 || c == 3 ? -1 : 1;
}

int measure_corner::y_sign() const
{
    const int c = cycle::integer(corner);
    return c == 3 || c == 4 ? -1 : 1;
}

bool measure_corner::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    make_base_settings(*this, roles_);
    const bool inspection = in_category(*this, CycleCategory::inspection());

    measurement_results = {
        make_measurement_result(10, L"corner_x_actual", L"Actual: Corner X-Axis", true),
        make_measurement_result(13, L"corner_y_actual", L"Actual: Corner Y-Axis", true),
        make_measurement_result(9, L"corner_x_setpoint", L"Nominal: Corner X-Axis", true),
        make_measurement_result(12, L"corner_y_setpoint", L"Nominal: Corner Y-Axis", true),
        make_measurement_result(11, L"corner_x_deviation", L"Deviation: Corner X-Axis", true),
        make_measurement_result(14, L"corner_y_deviation", L"Deviation: Corner Y-Axis", true),
        make_measurement_result(33, L"y_axis_surface_angle_setpoint", L"Nominal: Y surface angle", true),
        make_measurement_result(34, L"x_axis_surface_angle_setpoint", L"Nominal: X surface angle", true),
        make_measurement_result(35, L"y_axis_surface_angle_actual", L"Actual: Y surface angle", true),
        make_measurement_result(36, L"x_axis_surface_angle_actual", L"Actual: X surface angle", true),
        make_measurement_result(37, L"y_axis_surface_angle_deviation", L"Deviation: Y surface angle", true),
        make_measurement_result(38, L"x_axis_surface_angle_deviation", L"Deviation: X surface angle", true),
        renishaw::make_result_position_error(),
        renishaw::make_result_out_of_tolerance(),
        renishaw::make_result_probe_error()};
    append_feature_to_feature_results(*this, roles_);

    auto& self = *this;
    parameters.clear();
    const std::wstring program = outside() ? L"O9816" : L"O9815";
    const std::wstring side = outside() ? L"outside" : L"inside";
    const auto image = [&](const wchar_t* what) { return L"IDB_TCH_" + program + L"_" + side + L"_" + what; };
    const auto text = [&](const wchar_t* what) { return program + L"-" + side + L"-" + what; };
    add_row(self, x_axis, make_parameter_x_axis(image(L"x_axis"), text(L"x-axis")));
    add_row(self, y_axis, make_parameter_y_axis(image(L"y_axis"), text(L"y-axis")));
    add_row(self, x_axis_offset,
            make_parameter_x_axis_offset(image(L"spacing_x_axis_i"), text(L"spacing-x-axis-i")));
    add_row(self, y_axis_offset,
            make_parameter_y_axis_offset(image(L"spacing_y_axis_j"), text(L"spacing-y-axis-j")));
    add_row(self, corner, make_parameter_corner(image(L"corner"), text(L"corner")));
    add_height_rows(self, meas_height, safety_distance, clearance_height, false);
    add_overtravel_and_print_rows(self, probe_overtravel, print_data);
    roles_.x = x_axis;
    roles_.y = y_axis;
    roles_.z = meas_height;
    const auto add_tolerances = [&](bool additional) {
        add_row(self, upper_tolerance,
                make_parameter_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), additional));
        add_row(self, angle_tolerance,
                make_parameter_angle_tolerance(L"IDB_TCH_angle_tolerance_generic", L"angle-tolerance-generic",
                                               additional));
        add_row(self, center_tolerance,
                make_parameter_center_tolerance(L"IDB_TCH_true_position_tolerance_generic",
                                                L"true-position-tolerance-generic", additional));
    };
    if (inspection) {
        add_tolerances(false);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
    } else {
        add_row(self, work_offset, make_work_offset(definition));
        add_datum_setpoint_rows(self, datum_setpoint_x, datum_setpoint_y);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_tolerances(true);
    }
    add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    roles_.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data, nullptr);
    return true;
}

void measure_corner::move_x_edge() const
{
    if (const auto picked = geometry::as_corner(geometry_))
        picked->set_edge_x(cycle::real(x_axis) + x_sign() * cycle::real(x_axis_offset));
}

void measure_corner::move_y_edge() const
{
    if (const auto picked = geometry::as_corner(geometry_))
        picked->set_edge_y(cycle::real(y_axis) + y_sign() * cycle::real(y_axis_offset));
}

void measure_corner::on_parameters_updated()
{
    const auto picked = geometry::as_corner(geometry_);
    if (!picked)
        return;
    picked->intersection.set_x(x_axis->value);
    picked->intersection.set_y(y_axis->value);
    move_x_edge();
    move_y_edge();
    picked->intersection.set_z(meas_height->value);
}

void measure_corner::on_parameter_input(int id, const std::wstring&)
{
    const auto picked = geometry::as_corner(geometry_);
    switch (id) {
    case 12:
        if (picked)
            picked->intersection.set_z(meas_height->value);
        break;
    case 30:
        if (picked)
            picked->intersection.set_x(x_axis->value);
        break;
    case 31:
        if (picked)
            picked->intersection.set_y(y_axis->value);
        break;
    case 38:
        move_x_edge();
        move_y_edge();
        break;
    case 43:
        move_x_edge();
        break;
    case 44:
        move_y_edge();
        break;
    case 90:
        apply_feature_to_feature_mode(roles_);
        break;
    default:
        break;
    }
}

void measure_corner::on_geometry_updated(bool changed_by_user)
{
    check_automatic_work_offset(work_offset, plane_id());
    const auto picked = geometry::as_corner(geometry_);
    if (!picked)
        return;
    const double px = picked->x();
    const double py = picked->y();
    if (changed_by_user) {
        const double ex = picked->edge_x();
        const double ey = picked->edge_y();
        const bool right = !(ex > px);
        const bool upper = !(py < ey);
        cycle::set(corner, right ? (upper ? 3 : 2) : (upper ? 4 : 1));
        cycle::set(x_axis_offset, std::fabs(ex - px));
        cycle::set(y_axis_offset, std::fabs(ey - py));
    }
    cycle::set(x_axis, px);
    cycle::set(y_axis, py);
    cycle::move_heights(meas_height, clearance_height, picked->z());
}

bool measure_corner::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const double r = operation_tool.effective_radius();
    const double s = cycle::real(safety_distance) + r;
    // The direction of each face's touch line, away from the corner.
    std::pair<double, double> angles{90.0, 0.0};
    switch (cycle::integer(corner)) {
    case 2: angles = {90.0, 180.0}; break;
    case 3: angles = {-90.0, 180.0}; break;
    case 4: angles = {-90.0, 0.0}; break;
    default: break;
    }
    return path.measure_corner_by_offsets(
        utility::vector_3d(cycle::real(x_axis), cycle::real(y_axis), cycle::real(meas_height)), angles.first,
        angles.second, {s, s + cycle::real(y_axis_offset)}, {s, s + cycle::real(x_axis_offset)}, s,
        cycle::real(clearance_height) + r, false, !outside(), false, false, cycle::is_active(*y_axis_offset),
        cycle::is_active(*x_axis_offset));
}

bool measure_corner::on_prepare_output()
{
    const post_frame frame = output_frame();
    cycle::move_point(frame, x_axis, y_axis, {meas_height, clearance_height});
    cycle::turn_corner(frame, corner);
    cycle::turn_sizes(frame, x_axis_offset, y_axis_offset);
    warn_plane_alignment(frame);
    return true;
}

bool measure_corner::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const variant none;
    const double r = operation_tool.effective_radius();
    const double d = cycle::real(safety_distance) + (out.control_version < 2018 ? r : 0.0);
    // From outside the start lies off the material, from inside in the pocket.
    const double away = outside() ? -d : d;
    const double zc = cycle::real(clearance_height);
    open_output(out, *this, roles_, probe_on);
    out.write_protected_move(cycle::real(x_axis) + x_sign() * away, cycle::real(y_axis) + y_sign() * away, zc,
                             operation_tool.feedrate_transitioning);
    out.write_protected_move(none, none, cycle::real(meas_height) - r, none);
    using cycle::active_value;
    out.writer.write_sequence_number();
    out.write_macro_call(outside() ? program_number_9816(out.controller_kind)
                                   : program_number_9815(out.controller_kind));
    out.write_x(x_axis->value);
    out.write_y(y_axis->value);
    out.write_i_spacing(active_value(x_axis_offset));
    out.write_j_spacing(active_value(y_axis_offset));
    out.write_h_tolerance(active_value(angle_tolerance));
    out.write_m_position_tolerance(active_value(center_tolerance));
    out.write_q_overtravel(active_value(probe_overtravel));
    out.write_s_work_offset(active_value(work_offset));
    out.write_u_upper_tolerance(active_value(upper_tolerance));
    out.write_w_print_data(active_value(print_data));
    out.writer.end_line();
    out.write_protected_move(none, none, zc, none);
    out.write_probe_off(probe_off);
    write_datum_shift(out, *this, work_offset, datum_setpoint_x, datum_setpoint_y);
    out.assign_result_variables(measurement_results, none, false);
    close_output(out, *this, roles_, nullptr);
    return true;
}

bool measure_corner::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(roles_, position);
}

}  // namespace probing::third_party::renishaw::cycles
