#include "probing/extensions/renishaw/cycles/rectangle_body.h"

#include "probing/cycle_values.h"
#include "probing/geometry/rectangle.h"
#include "probing/parameter_rotation.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"

#include <cmath>

namespace probing::third_party::renishaw::cycles {

void add_rectangle_rows(probe_cycle& cycle, const rectangle_handles& rows, bool outside, bool optional_safety)
{
    const std::wstring side = outside ? L"outside" : L"inside";
    const auto image = [&](const wchar_t* what) { return L"IDB_TCH_O9812_" + side + L"_" + what; };
    const auto text = [&](const wchar_t* what) { return L"O9812-" + side + L"-" + what; };
    add_row(cycle, rows.x, make_parameter_x_axis(image(L"x_axis"), text(L"x-axis")));
    add_row(cycle, rows.y, make_parameter_y_axis(image(L"y_axis"), text(L"y-axis")));
    add_row(cycle, rows.width, make_parameter_width(image(L"width"), text(L"width")));
    add_row(cycle, rows.height, make_parameter_height(image(L"height"), text(L"height")));
    add_height_rows(cycle, rows.meas_height, rows.safety_distance, rows.clearance_height, optional_safety);
}

void rectangle_follows_parameters(const probe_cycle& cycle, const rectangle_handles& rows)
{
    const auto rectangle = geometry::as_rectangle(cycle.geometry());
    if (!rectangle)
        return;
    rectangle->center.set_x(rows.x->value);
    rectangle->center.set_y(rows.y->value);
    rectangle->set_width(rows.width->value);
    rectangle->set_height(rows.height->value);
    rectangle->center.set_z(rows.meas_height->value);
}

void rectangle_follows_input(const probe_cycle& cycle, const rectangle_handles& rows, int id)
{
    const auto rectangle = geometry::as_rectangle(cycle.geometry());
    if (!rectangle)
        return;
    switch (id) {
    case 12: rectangle->center.set_z(rows.meas_height->value); break;
    case 30: rectangle->center.set_x(rows.x->value); break;
    case 31: rectangle->center.set_y(rows.y->value); break;
    case 45: rectangle->set_width(rows.width->value); break;
    case 46: rectangle->set_height(rows.height->value); break;
    default: break;
    }
}

void parameters_follow_rectangle(const probe_cycle& cycle, const rectangle_handles& rows)
{
    const auto rectangle = geometry::as_rectangle(cycle.geometry());
    if (!rectangle)
        return;
    cycle::set(rows.x, rectangle->center.x());
    cycle::set(rows.y, rectangle->center.y());
    cycle::move_heights(rows.meas_height, rows.clearance_height, rectangle->center.z());
    cycle::set(rows.width, rectangle->width_actual + rectangle->width_relative);
    cycle::set(rows.height, rectangle->height_actual + rectangle->height_relative);
}

bool move_rectangle_into_output_plane(probe_cycle& cycle, const rectangle_handles& rows, bool half_turns_only)
{
    const post_frame frame = cycle.output_frame();
    if (!frame.keeps_axes())
        return cycle::refuse_frame(cycle, frame, L"its sides off the machine's axes");
    if (half_turns_only && frame.swaps_axes())
        return cycle::refuse_frame(cycle, frame, L"its width off the machine's X axis");
    cycle::move_point(frame, rows.x, rows.y, {rows.meas_height, rows.clearance_height});
    return true;
}

}  // namespace probing::third_party::renishaw::cycles
