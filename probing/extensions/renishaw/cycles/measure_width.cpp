#include "probing/extensions/renishaw/cycles/measure_width.h"

#include "probing/cnc_definition/makino/web_family.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/ridge.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/remachining_tool_offset.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/result_makers.h"
#include "probing/extensions/renishaw/work_offset_check.h"

namespace probing::third_party::renishaw::cycles {

namespace {

cycle_identity width_identity(bool outside, bool angled)
{
    const std::wstring side = outside ? L"Outside" : L"Inside";
    const std::wstring angled_title = angled ? L"Angled " : L"";
    const std::wstring program = angled ? L"O9822" : L"O9812";
    const int pictures[2][2] = {{2024, 2025}, {2032, 2034}};
    const measure_type strategies[2][2] = {{measure_type::ridge_id, measure_type::ridge_od},
                                           {measure_type::ridge_id_at_angle, measure_type::ridge_od_at_angle}};
    return {std::wstring(angled ? L"angled_" : L"") + L"width" + side_suffix(outside),
            angled_title + L"Width " + side,
            L"",
            pictures[angled][outside],
            L"IDB_TCH_" + program + side_suffix(outside) + L"_display_image",
            L"Cycle " + angled_title + L"Width " + side + L" (" + program + L")",
            strategies[angled][outside]};
}

}  // namespace

measure_width::measure_width(const CycleCategory& category, bool outside, bool angled) : angled(angled)
{
    set_cycle_identity(*this, category, width_identity(outside, angled));
}

std::wstring measure_width::display_name() const
{
    const int kind = controller_kind(*this);
    const int program = in_category(*this, CycleCategory::detection())
                            ? program_number_9810(kind)
                            : program_number(kind, angled ? family_angled_width : family_width);
    return display_name_with_program(display_name_, program);
}

bool measure_width::outside() const
{
    return strategy_.first == measure_type::ridge_od || strategy_.first == measure_type::ridge_od_at_angle;
}

std::shared_ptr<probe_cycle> measure_width::create_instance() const
{
    // Inside for the two inside strategies, outside for any other; angled for the at-angle ones.
    const measure_type strategy = strategy_.first;
    return std::make_shared<measure_width>(
        category, strategy != measure_type::ridge_id && strategy != measure_type::ridge_id_at_angle,
        strategy == measure_type::ridge_id_at_angle || strategy == measure_type::ridge_od_at_angle);
}

std::shared_ptr<probe_cycle> measure_width::copy_instance() const { return std::make_shared<measure_width>(*this); }

bool measure_width::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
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
    const auto results = angled ? std::vector{make_result_center_x_setpoint, make_result_center_y_setpoint,
                                              make_result_center_x_actual, make_result_center_y_actual,
                                              make_result_center_x_deviation, make_result_center_y_deviation,
                                              make_result_width_setpoint, make_result_width_actual,
                                              make_result_width_deviation}
                                : std::vector{make_result_coordinate_setpoint, make_result_width_setpoint,
                                              make_result_coordinate_actual, make_result_width_actual,
                                              make_result_coordinate_deviation, make_result_width_deviation};
    for (const auto make : results)
        measurement_results.push_back(make());
    for (const auto make : {renishaw::make_result_position_error, renishaw::make_result_metal_condition,
                            renishaw::make_result_out_of_tolerance, renishaw::make_result_probe_error})
        measurement_results.push_back(make());
    append_feature_to_feature_results(*this, roles_);

    auto& self = *this;
    parameters.clear();
    const std::wstring program = angled ? L"O9822" : L"O9812";
    const std::wstring side = out ? L"outside" : L"inside";
    const auto image = [&](const wchar_t* what) { return L"IDB_TCH_" + program + L"_" + side + L"_" + what; };
    const auto text = [&](const wchar_t* what) { return program + L"-" + side + L"-" + what; };
    add_row(self, x_axis, make_parameter_x_axis(image(L"x_axis"), text(L"x-axis")));
    add_row(self, y_axis, make_parameter_y_axis(image(L"y_axis"), text(L"y-axis")));
    if (angled)
        add_row(self, meas_angle, make_parameter_meas_angle(image(L"direction_angle"), text(L"direction-angle")));
    else
        add_row(self, meas_axis_2d,
                make_parameter_meas_axis_2d(L"IDB_TCH_measuring_axis_xy_generic", L"measuring-axis-generic"));
    add_row(self, width, make_parameter_width(image(L"width"), text(L"width")));
    add_height_rows(self, meas_height, safety_distance, clearance_height, !out);
    roles_.x = x_axis;
    roles_.y = y_axis;
    roles_.z = meas_height;
    if (detection) {
        add_alarm_row(self, alarm);
        return true;
    }

    add_overtravel_and_print_rows(self, probe_overtravel, print_data);
    const tolerance_rows rows{width_upper_tolerance,     tool_adjust_feedback, tool_tolerance_zone,
                              tool_tolerance_zone_value, width_tolerance,      center_tolerance,
                              tool_adjust_offset_number};
    const auto add_size_tolerances = [&](bool additional) {
        add_row(self, width_tolerance,
                make_parameter_width_tolerance(dimension_tolerance_image(), dimension_tolerance_text(), additional));
        add_row(self, width_upper_tolerance,
                make_parameter_width_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), additional));
        add_adjustment_rows(self, rows, additional, !additional);
        add_position_and_tool_rows(self, rows, additional);
    };
    if (inspection) {
        add_size_tolerances(false);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_row(self, custom_tool_number, make_parameter_custom_tool_number(L"", L""));
        add_row(self, custom_if_then_variable, make_parameter_custom_if_then_variable(L"", L""));
    } else {
        add_row(self, work_offset, make_work_offset(definition));
        add_row(self, datum_setpoint,
                make_parameter_datum_setpoint(L"IDB_TCH_datum_setpoint_XY_axis_generic", L"datum-setpoint-generic"));
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_size_tolerances(true);
    }
    add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    roles_.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data,
                tool_adjust_offset_number);
    return true;
}

void measure_width::on_tool_list_tool_selected(int)
{
    transfer_tool_offsets(*this, roles_);
}

void measure_width::on_validation_changed(int condition, int)
{
    mark_automatic_tool_offset(*this, roles_, condition);
}

void measure_width::on_parameters_updated()
{
    makino_detail::ridge_follows_parameters(*this, x_axis, y_axis, width, meas_height);
    if (const auto ridge = geometry::as_ridge(geometry_); ridge && angled)
        ridge->set_angle(meas_angle->value);
}

void measure_width::on_parameter_input(int id, const std::wstring&)
{
    const auto ridge = geometry::as_ridge(geometry_);
    switch (id) {
    case 12:
        if (ridge)
            ridge->center.set_mid_z(meas_height->value);
        break;
    case 30:
        if (ridge)
            ridge->set_center_x(x_axis->value);
        break;
    case 31:
        if (ridge)
            ridge->set_center_y(y_axis->value);
        break;
    case 45:
        if (ridge)
            ridge->set_width(width->value);
        break;
    case 70:
        clear_tool_list_tool(*this);
        break;
    case 90:
        apply_feature_to_feature_mode(roles_);
        break;
    case 91:
        if (ridge && angled)
            ridge->set_angle(meas_angle->value);
        break;
    default:
        break;
    }
}

bool measure_width::on_parameter_enabled(int id, const std::wstring&, bool)
{
    return check_feature_to_feature_option(roles_, id);
}

void measure_width::on_geometry_updated(bool changed_by_user)
{
    check_automatic_work_offset(work_offset, plane_id());
    makino_detail::parameters_follow_ridge(*this, x_axis, y_axis, meas_height, clearance_height, width,
                                           meas_axis_2d, changed_by_user);
    if (const auto ridge = geometry::as_ridge(geometry_); ridge && angled && changed_by_user)
        cycle::set(meas_angle, ridge->angle_actual + ridge->angle_relative);
}

bool measure_width::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const bool out = outside();
    const double r = operation_tool.effective_radius();
    const bool down_at_centre = !out && !cycle::is_active(*safety_distance);
    const double approach = down_at_centre ? 1.5 * r : cycle::real(safety_distance) + r;
    const double theta = angled ? cycle::real(meas_angle) + 90.0 : cycle::integer(meas_axis_2d) == 2 ? 90.0 : 0.0;
    toolpath::positions recorded;
    cycle::note_size_not_above_zero(width);
    const bool built = path.measure_ridge_with_points(
        utility::vector_3d(cycle::real(x_axis), cycle::real(y_axis), cycle::real(meas_height)), theta,
        cycle::real(width), 0.0, approach, cycle::real(clearance_height) + r, down_at_centre, out, true,
        in_category(*this, CycleCategory::detection()), recorded, true);
    if (const auto ridge = geometry::as_ridge(geometry_))
        ridge->set_detection_points(recorded);
    return built;
}

bool measure_width::on_prepare_output()
{
    cycle::set_remachining_tool_offset(validation, tool_adjust_offset_number, true);
    // Off the machine's axes the width is posted at its angle in the frame (direction_angle), on
    // the axis nearest to it.
    const post_frame frame = output_frame();
    cycle::move_point(frame, x_axis, y_axis, {meas_height, clearance_height});
    warn_plane_alignment(frame);
    if (!frame.keeps_axes()) {
        cycle::round_axis(frame, meas_axis_2d);
        return true;
    }
    cycle::turn_along_axis(frame, cycle::integer(meas_axis_2d), datum_setpoint);
    cycle::turn_axis(frame, meas_axis_2d);
    return true;
}

int measure_width::axis_code() const
{
    return angled ? 3 : cycle::integer(meas_axis_2d);
}

double measure_width::direction_angle() const
{
    const post_frame frame = output_frame();
    if (!frame.turns())
        return angled ? cycle::real(meas_angle) : 0.0;
    if (angled)
        return frame.angle(cycle::real(meas_angle));
    // The axis now on the plane was swapped where the frame swaps the axes.
    const bool set_up_along_y = cycle::integer(meas_axis_2d) == (frame.swaps_axes() ? 1 : 2);
    return frame.angle(set_up_along_y ? 90.0 : 0.0);
}

bool measure_width::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const int q = axis_code();
    const bool outer = outside();
    const bool in_call = outer || cycle::is_active(*safety_distance);
    const double x = cycle::real(x_axis);
    const double y = cycle::real(y_axis);
    const double zc = cycle::real(clearance_height);
    const double r = operation_tool.effective_radius();
    const double zm = cycle::real(meas_height) - r;
    const double a = direction_angle();
    open_output(out, *this, roles_, probe_on);
    if (in_category(*this, CycleCategory::detection())) {
        const auto ridge = geometry::as_ridge(geometry_);
        write_detection_replay(out, *this, x, y, zc, ridge ? ridge->detection_points() : recorded_positions(),
                               cycle::integer(alarm));
    } else {
        const variant none;
        out.write_protected_move(x, y, zc, operation_tool.feedrate_transitioning);
        if (!in_call)
            out.write_protected_move(none, none, zm, none);
        const double k = out.control_version < 2018 ? r : 0.0;
        using cycle::active_value;
        out.write_width_call(q, a, cycle::real(width), outer,
                             in_call ? variant(cycle::real(safety_distance) + k) : none, in_call ? variant(zm) : none,
                             active_value(width_tolerance), active_value(center_tolerance),
                             active_value(probe_overtravel), active_value(work_offset),
                             active_value(tool_adjust_offset_number), active_value(custom_tool_number),
                             active_value(tool_adjust_feedback), active_value(print_data),
                             active_value(width_upper_tolerance), active_value(tool_tolerance_zone));
        out.write_protected_move(none, none, zc, none);
    }
    out.write_probe_off(probe_off);
    write_setpoint_shift(out, *this, work_offset, datum_setpoint, angled || !cycle::is_quarter_turn(a), a,
                         q == 1 ? 'X' : 'Y');
    out.assign_result_variables(measurement_results, q == 1 ? 1 : 2, false);
    write_tolerance_branch(out, *this, tool_tolerance_zone_value, custom_if_then_variable,
                           out.size_deviation_variable(), !outer);
    close_output(out, *this, roles_, custom_tool_number);
    return true;
}

bool measure_width::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(roles_, position);
}

}  // namespace probing::third_party::renishaw::cycles
