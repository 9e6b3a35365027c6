#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "app/message_box.h"
#include "app/translator.h"
#include "probing/addin_title.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cycle_values.h"
#include "probing/parameter_rotation.h"
#include "probing/remachining_tool_offset.h"

#include <cmath>
#include <initializer_list>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

using measure = measure_type;

void show_plane_message(const wchar_t* key)
{
    show_error_message(addin_title(), translate(key));
}

// The shift added even when it is zero, so that every value still passes its check.
void shift_always(const probe_cycle& cycle, std::initializer_list<cycle::parameter_ptr> x,
                  std::initializer_list<cycle::parameter_ptr> y, std::initializer_list<cycle::parameter_ptr> z)
{
    const utility::vector_3d& shift = cycle.tool_plane_offset;
    const std::pair<std::initializer_list<cycle::parameter_ptr>, double> axes[] = {
        {x, shift.x()}, {y, shift.y()}, {z, shift.z()}};
    for (const auto& [list, amount] : axes)
        for (const cycle::parameter_ptr& p : list)
            if (p)
                p->set_value(p->value + utility::variant(amount));
}

}  // namespace

bool custom_cycle::on_prepare_output()
{
    const auto p = [this](const wchar_t* key) { return find_parameter(key); };
    if (member_bool(cycle_json, "auto_tool_offset"))
        cycle::set_remachining_tool_offset(validation, p(L"tool_offset"), !cycle::is_axis_z(p(L"meas_axis_3d")));

    const double angle = tool_plane_rotation;
    const bool rotated = cycle::has_rotation(*this);
    const bool quarter_turns = cycle::is_quarter_turn(angle);
    const auto x1 = p(L"x1_axis"), y1 = p(L"y1_axis"), z1 = p(L"z1_axis"), clearance = p(L"clearance_height");
    const auto shift_first_point = [&] { cycle::shift_by_plane_offset(*this, {x1}, {y1}, {z1, clearance}); };
    const auto rotate_first_point = [&] { cycle::rotate_xy_parameters(x1, y1, angle); };

    switch (strategy_.first) {
    case measure::point_one_axis:
        shift_first_point();
        if (rotated) {
            rotate_first_point();
            if (!cycle::is_axis_z(p(L"meas_axis_3d"))) {
                if (!quarter_turns)
                    show_plane_message(L"CyclePlaneAlignment");
                else
                    cycle::rotate_axis_direction_parameters(p(L"meas_axis_3d"), p(L"meas_direction"), angle);
            }
        }
        break;
    case measure::point_at_angle:
        shift_first_point();
        if (rotated)
            rotate_first_point();
        break;
    case measure::edge_one_axis: {
        const auto x2 = p(L"x2_axis"), y2 = p(L"y2_axis");
        cycle::shift_by_plane_offset(*this, {x1, x2}, {y1, y2}, {z1, clearance});
        if (rotated) {
            rotate_first_point();
            cycle::rotate_xy_parameters(x2, y2, angle);
            cycle::rotate_axis_direction_parameters(p(L"meas_axis_3d"), p(L"meas_direction"), angle);
            if (!quarter_turns)
                show_plane_message(L"CyclePlaneAlignment");
        }
        break;
    }
    case measure::ridge_id:
    case measure::ridge_od:
    case measure::ridge_id_at_angle:
    case measure::ridge_od_at_angle:
        shift_first_point();
        if (rotated) {
            if (!quarter_turns)
                show_plane_message(L"CyclePlaneAlignment");
            rotate_first_point();
            cycle::rotate_axis_parameter(p(L"meas_axis_3d"), angle);
            // The ridge's own measuring axis turns with its centre.
            cycle::rotate_axis_parameter(p(L"meas_axis_2d"), angle);
        }
        break;
    case measure::corner_id:
    case measure::corner_od:
        shift_first_point();
        if (rotated) {
            rotate_first_point();
            cycle::rotate_corner_parameter(p(L"corners"), angle);
            if (std::fabs(std::remainder(std::fabs(angle), 180.0)) > 1e-9)
                cycle::swap_parameter_values(p(L"corner_x_spacing"), p(L"corner_y_spacing"));
            if (!quarter_turns)
                show_plane_message(L"CyclePlaneAlignment");
        }
        break;
    case measure::rectangle_id:
    case measure::rectangle_od:
        shift_first_point();
        if (rotated) {
            if (!quarter_turns) {
                show_plane_message(L"CyclePlaneInvalid");
                return false;
            }
            rotate_first_point();
        }
        break;
    case measure::circle_id:
    case measure::circle_od:
        shift_first_point();
        if (rotated) {
            rotate_first_point();
            if (!quarter_turns)
                show_plane_message(L"CyclePlaneAlignment");
            for (const wchar_t* key : {L"angle_1", L"angle_2", L"angle_3"})
                if (const cycle::parameter_ptr a = p(key))
                    a->set_value(utility::variant(normalize_angle(a->value.to_double() + angle)));
        }
        break;
    case measure::circle_pair_id:
    case measure::circle_pair_od:
        cycle::shift_by_plane_offset(*this, {x1, p(L"x2_axis")}, {y1, p(L"y2_axis")}, {z1, p(L"z2_axis"), clearance});
        break;
    case measure::plane_3_points:
        shift_always(*this, {x1, p(L"x2_axis"), p(L"x3_axis")}, {y1, p(L"y2_axis"), p(L"y3_axis")},
                     {z1, p(L"z2_axis"), p(L"z3_axis")});
        break;
    case measure::point_3d:
        shift_always(*this, {x1, p(L"x2_axis")}, {y1, p(L"y2_axis")}, {z1, p(L"z2_axis")});
        break;
    default:
        break;
    }
    return true;
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
