#include "probing/extensions/renishaw/cycles/measure_contour.h"

#include "utility/geometry_functions.h"
#include "probing/cycle_values.h"
#include "probing/geometry/contour.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_contour::measure_contour(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"contour", L"Contour", L"", 1972, L"IDB_TCH_contour_display_image", L"Cycle Contour (O9810)",
                        measure_type::contour});
}

std::wstring measure_contour::display_name() const
{
    return display_name_with_program(display_name_, program_number_9810(controller_kind(*this)));
}

bool measure_contour::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    goto_option_shown = true;
    detection_shown = true;
    offers_suppress_probe = true;
    uses_plane = true;
    output_after_coordinates = true;
    measurement_results.clear();
    auto& self = *this;
    add_row(self, x_axis, make_parameter_x_axis_disabled(L"IDB_TCH_O9811_x_axis", L"O9811-x-axis"));
    add_row(self, y_axis, make_parameter_y_axis_disabled(L"IDB_TCH_O9811_y_axis", L"O9811-y-axis"));
    add_row(self, lead_in_axis,
            make_parameter_lead_in_axis(L"IDB_TCH_measuring_axis_generic", L"measuring-axis-generic"));
    add_row(self, lead_indirection,
            make_parameter_lead_indirection(L"IDB_TCH_measuring_direction_generic", L"measuring-direction-generic"));
    add_row(self, meas_height,
            make_parameter_meas_height_disabled(L"IDB_TCH_measuring_height_generic", L"measuring-height-generic"));
    add_row(self, lead_in_distance,
            make_parameter_lead_in_distance(L"IDB_TCH_safety_distance_generic", L"safety-distance-generic"));
    add_row(self, clearance_height,
            make_parameter_clearance_height(L"IDB_TCH_clearance_height_generic", L"clearance-height-generic"));
    const std::wstring none;
    add_row(self, alarm,
            controller_kind(*this) == 5 ? make_parameter_alarm_m1(none, none) : make_parameter_alarm_m1_m2(none, none));
    add_row(self, retracting_mode, make_parameter_retracting_mode(none, none));
    return true;
}

std::shared_ptr<probe_cycle> measure_contour::create_instance() const
{
    return std::make_shared<measure_contour>(category);
}

std::shared_ptr<probe_cycle> measure_contour::copy_instance() const { return std::make_shared<measure_contour>(*this); }

void measure_contour::on_geometry_updated(bool)
{
    const variant keep = clearance_height->value - meas_height->value;
    if (const auto contour = geometry::as_contour(geometry_)) {
        cycle::set(x_axis, contour->starting_point.x());
        cycle::set(y_axis, contour->starting_point.y());
        cycle::set(meas_height, contour->starting_point.z());
    }
    cycle::set(clearance_height, meas_height->value + keep);
}

void measure_contour::on_parameters_updated()
{
    if (const auto contour = geometry::as_contour(geometry_)) {
        contour->starting_point.set_x(x_axis->value);
        contour->starting_point.set_y(y_axis->value);
        contour->starting_point.set_z(meas_height->value);
    }
}

void measure_contour::on_parameter_input(int id, const std::wstring&)
{
    const auto contour = geometry::as_contour(geometry_);
    if (!contour)
        return;
    if (id == 12)
        contour->starting_point.set_z(meas_height->value);
    else if (id == 30)
        contour->starting_point.set_x(x_axis->value);
    else if (id == 31)
        contour->starting_point.set_y(y_axis->value);
}

bool measure_contour::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const auto contour = geometry::as_contour(geometry_);
    utility::vector_3d direction =
        cycle::axis_direction_vector(cycle::integer(lead_in_axis), cycle::integer(lead_indirection));
    return path.measure_point_along_contour(
        {cycle::real(x_axis), cycle::real(y_axis), cycle::real(meas_height)}, direction, cycle::real(lead_in_distance),
        cycle::real(clearance_height) + operation_tool.effective_radius(),
        contour ? contour->segments : std::vector<geometry::line>{}, cycle::integer(retracting_mode) == 2);
}

bool measure_contour::on_prepare_output()
{
    const post_frame frame = output_frame();
    cycle::move_point(frame, x_axis, y_axis, {meas_height, clearance_height});
    return cycle::turn_measuring_axis(*this, frame, lead_in_axis, lead_indirection, nullptr, L"its lead-in along %s");
}

bool measure_contour::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const int a = cycle::integer(lead_in_axis);
    const int d = cycle::integer(lead_indirection);
    const double h = cycle::real(meas_height);
    const double l = cycle::real(lead_in_distance);
    const double c = cycle::real(clearance_height);
    const double x0 = cycle::real(x_axis);
    const double y0 = cycle::real(y_axis);
    const int alarm_choice = cycle::integer(alarm);
    // The approach point lies a lead-in distance before the start, against the direction.
    const double xa = a == 1 ? (d == 1 ? x0 - l : x0 + l) : x0;
    const double ya = a == 2 ? (d == 1 ? y0 - l : y0 + l) : y0;
    const variant none;
    const variant m = alarm_choice == 1 ? 1 : 2;
    // A touching move carries the alarm's M word, when the alarm is on.
    const auto touching_move = [&](const variant& x, const variant& y, const variant& z) {
        if (alarm_choice != 0)
            out.write_protected_move_with_m(x, y, z, none, m);
        else
            out.write_protected_move(x, y, z, none);
    };

    out.write_probe_on(probe_on);
    out.write_protected_move(xa, ya, c + operation_tool.effective_radius(), operation_tool.feedrate_transitioning);
    if (a == 1) {
        out.write_protected_move(none, none, h, none);
        touching_move(x0, none, none);
    } else if (a == 2) {
        out.write_protected_move(none, none, h, none);
        touching_move(none, y0, none);
    } else {
        touching_move(none, none, h);
    }
    write_probe_triggered_branch(out, *this, alarm_choice);
    if (const auto contour = geometry::as_contour(geometry_))
        for (const geometry::line& segment : contour->segments) {
            // The chain's own positions, brought into the shifted and turned frame.
            const utility::vector_3d end = output_frame().position(segment.end_point().actual);
            touching_move(end.x(), end.y(), end.z());
            write_probe_triggered_branch(out, *this, alarm_choice);
        }
    if (cycle::integer(retracting_mode) == 2) {
        out.write_protected_move(x0, y0, none, none);
        out.write_protected_move(xa, ya, a == 3 ? h + l : h, none);
    }
    out.write_protected_move(none, none, c, none);
    out.write_probe_off(probe_off);
    write_goto_option(out, *this);
    return true;
}

}  // namespace probing::third_party::renishaw::cycles
