/*
 * Moves a cycle's parameter values into its output frame before the cycle is written.
 * on_prepare_output picks a row by strategy, and the row shifts, places and turns just the
 * parameters that this strategy knows. The new values go straight into the parameters, so running
 * it again on the same values would move them again. When a strategy cannot follow the frame the
 * method returns false; a message about the plane's alignment alone does not stop it.
 * moves_as_position names, without needing a frame, the keys that count as positions for a
 * strategy, and its groups have to stay in step with those rows.
 */
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "app/message_box.h"
#include "app/translator.h"
#include "probing/addin_title.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cycle_values.h"
#include "probing/plane_adaptation.h"
#include "probing/remachining_tool_offset.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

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
    // With an offset of (0, 0, 30) a z of 5 becomes 35, while each x and y still goes through
    // set_value with 0 added. Null entries are skipped, so a row may list parameters that the
    // definition lacks.
    const utility::vector_3d shift = cycle.output_frame().offset();
    const std::pair<std::initializer_list<cycle::parameter_ptr>, double> axes[] = {
        {x, shift.x()}, {y, shift.y()}, {z, shift.z()}};
    for (const auto& [list, amount] : axes)
        for (const cycle::parameter_ptr& p : list)
            if (p)
                p->set_value(p->value + utility::variant(amount));
}

// Each point (x, y) into the frame.
void place_all(const post_frame& frame,
               std::initializer_list<std::pair<cycle::parameter_ptr, cycle::parameter_ptr>> points)
{
    // Both coordinates of a point go in together, because a turn in the plane makes each new
    // coordinate out of both old ones.
    for (const auto& [x, y] : points)
        cycle::place(frame, x, y);
}

// "the plane's shift of (0, 0, 30) moves nothing its strategy custom_geometry writes", the
// plane's turn (and the factors that turn it) named beside the shift where the frame turns.
bool refuse_unmoved(custom_cycle& cycle, const post_frame& frame)
{
    // The plural is settled before the frame's name is appended, as it asks whether a shift was
    // named at all. A shift alone "moves", a shift and a turn together "move", and a turn alone
    // follows the number of its own name.
    std::wstring named = frame.shift_name();
    const bool plural = frame.turns() && (!named.empty() || frame.name_is_plural());
    if (frame.turns())
        named += (named.empty() ? L"" : L" and ") + frame.name();
    cycle.frame_refusal = named + (plural ? L" move" : L" moves") + L" nothing its strategy " +
                          cycle.strategy().second + L" writes";
    // Always false, so that the caller can return the refusal directly; the reason stays behind in
    // frame_refusal.
    return false;
}

}  // namespace

// Exact key match by point group; the clearance height belongs to the first point because it moves
// with z1. Angles, corner numbers and spacings give false even where on_prepare_output turns them,
// since they are not positions. A new strategy needs its row both here and there.
bool custom_cycle::moves_as_position(measure_type strategy, const std::wstring& key)
{
    static const std::initializer_list<const wchar_t*> first = {L"x1_axis", L"y1_axis", L"z1_axis",
                                                                 L"clearance_height"};
    static const std::initializer_list<const wchar_t*> second = {L"x2_axis", L"y2_axis", L"z2_axis"};
    static const std::initializer_list<const wchar_t*> third = {L"x3_axis", L"y3_axis", L"z3_axis"};
    const auto among = [&](std::initializer_list<const wchar_t*> keys) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    switch (strategy) {
    case measure::point_one_axis:
    case measure::point_at_angle:
    case measure::ridge_id:
    case measure::ridge_od:
    case measure::ridge_id_at_angle:
    case measure::ridge_od_at_angle:
    case measure::corner_id:
    case measure::corner_od:
    case measure::rectangle_id:
    case measure::rectangle_od:
    case measure::circle_id:
    case measure::circle_od:
        return among(first);
    case measure::edge_one_axis:
    case measure::circle_pair_id:
    case measure::circle_pair_od:
    case measure::point_3d:
        return among(first) || among(second);
    case measure::plane_3_points:
        return among(first) || among(second) || among(third);
    default:
        return false;
    }
}

// Returns true once the values stand in the frame, and false when the frame is refused. Parameters
// are looked up by key and may be null, which the helpers have to accept.
bool custom_cycle::on_prepare_output()
{
    const auto p = [this](const wchar_t* key) { return find_parameter(key); };
    // Done ahead of the strategy rows, so the tool offset is chosen from meas_axis_3d as it was
    // entered and not as a row below may turn it.
    if (member_bool(cycle_json, "auto_tool_offset"))
        cycle::set_remachining_tool_offset(validation, p(L"tool_offset"), !cycle::is_axis_z(p(L"meas_axis_3d")));

    const post_frame frame = output_frame();
    const bool quarter_turns = frame.keeps_axes();
    const auto x1 = p(L"x1_axis"), y1 = p(L"y1_axis"), z1 = p(L"z1_axis"), clearance = p(L"clearance_height");
    const auto move_first_point = [&] { cycle::move_point(frame, x1, y1, {z1, clearance}); };
    // Only informs the user: the row goes on and the cycle is still written, unlike the refusal
    // for rectangles.
    const auto warn = [&] {
        if (!quarter_turns)
            show_plane_message(L"CyclePlaneAlignment");
    };

    switch (strategy_.first) {
    case measure::point_one_axis:
        move_first_point();
        if (!cycle::turn_axis_direction(frame, p(L"meas_axis_3d"), p(L"meas_direction")))
            show_plane_message(L"CyclePlaneAlignment");
        break;
    case measure::point_at_angle:
        move_first_point();
        break;
    case measure::edge_one_axis: {
        // The second point's height moves with the first's, as the template may write both.
        const auto x2 = p(L"x2_axis"), y2 = p(L"y2_axis");
        // Both points are shifted in one call, then each is placed by its own x and y pair.
        cycle::shift(frame, {x1, x2}, {y1, y2}, {z1, p(L"z2_axis"), clearance});
        cycle::place(frame, x1, y1);
        cycle::place(frame, x2, y2);
        cycle::round_axis_direction(frame, p(L"meas_axis_3d"), p(L"meas_direction"));
        warn();
        break;
    }
    case measure::ridge_id:
    case measure::ridge_od:
    case measure::ridge_id_at_angle:
    case measure::ridge_od_at_angle:
        warn();
        move_first_point();
        cycle::round_axis(frame, p(L"meas_axis_3d"));
        // The ridge's own measuring axis turns with its centre.
        cycle::round_axis(frame, p(L"meas_axis_2d"));
        break;
    case measure::corner_id:
    case measure::corner_od:
        move_first_point();
        // What lay along x may lie along y after a turn, so the corner number and the two spacings
        // have to follow the corner point.
        cycle::turn_corner(frame, p(L"corners"));
        cycle::turn_sizes(frame, p(L"corner_x_spacing"), p(L"corner_y_spacing"));
        warn();
        break;
    case measure::rectangle_id:
    case measure::rectangle_od:
        // Tested before anything is moved, so a refused rectangle keeps the position values it
        // had.
        if (!quarter_turns)
            return cycle::refuse_frame(*this, frame, L"its sides off the machine's axes");
        move_first_point();
        break;
    case measure::circle_id:
    case measure::circle_od:
        move_first_point();
        warn();
        for (const wchar_t* key : {L"angle_1", L"angle_2", L"angle_3"})
            cycle::turn_angle(frame, p(key));
        break;
    case measure::circle_pair_id:
    case measure::circle_pair_od:
        cycle::shift(frame, {x1, p(L"x2_axis")}, {y1, p(L"y2_axis")}, {z1, p(L"z2_axis"), clearance});
        place_all(frame, {{x1, y1}, {p(L"x2_axis"), p(L"y2_axis")}});
        break;
    case measure::plane_3_points:
        shift_always(*this, {x1, p(L"x2_axis"), p(L"x3_axis")}, {y1, p(L"y2_axis"), p(L"y3_axis")},
                     {z1, p(L"z2_axis"), p(L"z3_axis"), clearance});
        place_all(frame, {{x1, y1}, {p(L"x2_axis"), p(L"y2_axis")}, {p(L"x3_axis"), p(L"y3_axis")}});
        break;
    case measure::point_3d:
        shift_always(*this, {x1, p(L"x2_axis")}, {y1, p(L"y2_axis")}, {z1, p(L"z2_axis"), clearance});
        place_all(frame, {{x1, y1}, {p(L"x2_axis"), p(L"y2_axis")}});
        break;
    // Takes in custom_geometry and undefined. The length is compared with exactly zero, so even a
    // tiny shift is refused, while a frame with neither shift nor turn passes.
    default:
        // No row moves anything such a strategy writes: a frame that would move it is refused.
        if (utility::length(frame.offset()) > 0.0 || frame.turns())
            return refuse_unmoved(*this, frame);
        break;
    }
    return true;
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
