/*
 * Builds the toolpath of a probing cycle. A custom geometry cycle is handed to the interpreter of
 * its own move list; for the other strategies a switch turns the cycle's parameters into arguments
 * for the path's measuring calls. One reader object per call supplies those parameters: it fixes
 * the tool radius and two distances when it is made and looks up the rest on demand. Where a
 * strategy has a precondition, it is tested before the path is touched, and failing it answers
 * false. Later results are the path's own answers, passed on.
 */
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "probing/cnc_definition/custom_cycles/cycles/toolpath_interpreter.h"
#include "probing/cycle_values.h"
#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"
#include "probing/output/toolpath_refusal.h"
#include "probing/output/touch_steps.h"
#include "probing/parameter_rotation.h"

#include <numbers>
#include <vector>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

using measure = measure_type;

// What the built-in strategies read of the cycle; a parameter the cycle lacks reads as 0.
class strategy_values {
public:
    // Both distances are grown by the tool radius: with r = 3, a safety distance of 2 gives S = 5
    // and a clearance height of 50 gives C = 53. They are not updated if the cycle's parameters
    // change afterwards.
    explicit strategy_values(const custom_cycle& cycle)
        : cycle_(cycle), r(cycle.operation_tool.effective_radius()), S(number(L"safety_distance") + r),
          C(number(L"clearance_height") + r)
    {
        const cycle::parameter_ptr safety = cycle.find_parameter(L"safety_distance");
        safety_on_ = safety && safety->enabled;
    }

    double number(const wchar_t* key) const { return cycle::real(cycle_.find_parameter(key)); }
    int integer(const wchar_t* key) const { return cycle::integer(cycle_.find_parameter(key)); }
    bool is_one(const wchar_t* key) const { return integer(key) == 1; }
    bool enabled(const wchar_t* key) const
    {
        // A missing row counts as switched off, not as an error.
        const cycle::parameter_ptr p = cycle_.find_parameter(key);
        return p && p->enabled;
    }
    utility::vector_3d point(int index) const
    {
        // Index 2 reads x2_axis, y2_axis and z2_axis. The joined key strings are temporaries that
        // live only until the vector is built, so number() must not keep the pointer.
        const std::wstring n = std::to_wstring(index);
        return {number((L"x" + n + L"_axis").c_str()), number((L"y" + n + L"_axis").c_str()),
                number((L"z" + n + L"_axis").c_str())};
    }
    // The clearance height lies above the first point (variant comparison); a row the cycle
    // lacks reads as 0.
    bool clearance_above() const
    {
        const cycle::parameter_ptr clearance = cycle_.find_parameter(L"clearance_height");
        const cycle::parameter_ptr z = cycle_.find_parameter(L"z1_axis");
        if (clearance && z)
            return cycle::clearance_above(z, clearance);
        // Reached when at least one of the two rows is missing. With both missing this compares 0
        // with 0, which is false, so the strategies that ask for clearance build nothing.
        return value(L"clearance_height") > value(L"z1_axis");
    }

    // S, as the touches take it: one not above 0 is noted by the safety distance row.
    double safety() const
    {
        const cycle::parameter_ptr row = cycle_.find_parameter(L"safety_distance");
        // Written as a negated "greater than" so that a NaN is noted too. Noting does not stop the
        // caller: S is returned either way, and a cycle without the row notes nothing.
        if (row && !(S > touch_steps::tolerance))
            note_distance_refusal(*row);
        return S;
    }

    struct approach {
        double distance;
        bool stay_down;
    };
    // Outside, or inside with the safety distance on: S without staying down; else staying
    // down at the distance an inside feature leaves.
    approach approach_for(bool outside, double inside_distance) const
    {
        // Calling safety() here means an outside feature can have its distance noted even when the
        // row is switched off. The inside fallback skips that check, since S is not used.
        if (outside || safety_on_)
            return {safety(), false};
        return {inside_distance, true};
    }

private:
    utility::variant value(const wchar_t* key) const
    {
        const cycle::parameter_ptr p = cycle_.find_parameter(key);
        return p ? p->value : utility::variant(0.0);
    }

    const custom_cycle& cycle_;
    bool safety_on_ = false;

public:
    // The order of declaration matters: members are initialized in this order, so r must come
    // before S and C, which add it, and cycle_ before all three, because number() reads through
    // it.
    const double r;
    const double S;
    const double C;
};

bool measure_ridge(toolpath& path, const strategy_values& v, double angle, bool outside)
{
    const auto [distance, stay_down] = v.approach_for(outside, 1.5 * v.r);
    return path.measure_ridge(v.point(1), angle, v.number(L"width"), 0.0, distance, v.C, stay_down, outside, true);
}

bool measure_circle(toolpath& path, const strategy_values& v, const utility::vector_3d& center, double diameter,
                    const std::vector<double>& angles, double clearance, bool outside)
{
    // Just under the radius: a diameter of 20 gives 9.8 against a radius of 10.
    const auto [distance, stay_down] = v.approach_for(outside, 0.49 * diameter);
    return path.measure_circle(center, diameter, angles, distance, clearance, stay_down, outside, true, false);
}

bool built_in_toolpath(const custom_cycle& cycle, toolpath& path)
{
    const strategy_values v(cycle);
    const measure strategy = cycle.strategy().first;
    switch (strategy) {
    case measure::point_one_axis: {
        if (!v.clearance_above())
            return false;
        utility::vector_3d direction =
            cycle::axis_direction_vector(v.integer(L"meas_axis_3d"), v.integer(L"meas_direction"));
        return path.measure_point(v.point(1), direction, v.safety(), v.C);
    }
    case measure::point_at_angle: {
        if (!v.clearance_above())
            return false;
        // This helper takes radians, so 30 with an offset of 15 becomes 45 degrees, about 0.785.
        // The ridge and circle calls below are given degrees instead.
        utility::vector_3d direction = utility::direction_at_angle(
            (v.number(L"angle") + v.number(L"angle_offset")) * std::numbers::pi / 180.0);
        return path.measure_point(v.point(1), direction, v.safety(), v.C);
    }
    case measure::edge_one_axis: {
        if (!geometry::as_line(cycle.geometry()))
            return false;
        const int axis = v.integer(L"meas_axis_3d");
        const double safety = v.safety();
        // The parameter counts axes from 1 and the path from 0: 1 becomes 0, 2 becomes 1, and any
        // other value, including a missing row's 0, becomes 2.
        return path.measure_edge(v.point(1), v.point(2), axis == 1 ? 0 : axis == 2 ? 1 : 2,
                                 v.is_one(L"meas_direction"), safety, v.C, v.is_one(L"toolpath_option_keepdown"),
                                 v.is_one(L"toolpath_option_through_center"),
                                 v.is_one(L"toolpath_option_axial_transitioning"));
    }
    case measure::ridge_id:
    case measure::ridge_od:
        return v.clearance_above() &&
               measure_ridge(path, v, v.integer(L"meas_axis_2d") == 2 ? 90.0 : 0.0, strategy == measure::ridge_od);
    case measure::ridge_id_at_angle:
    case measure::ridge_od_at_angle:
        // The measuring angle is square to the entered one: 30 gives 120.
        return v.clearance_above() &&
               measure_ridge(path, v, v.number(L"angle") + 90.0, strategy == measure::ridge_od_at_angle);
    case measure::corner_id:
    case measure::corner_od: {
        if (!v.clearance_above())
            return false;
        const int corner = v.integer(L"corners");
        // Corners 1 to 4 give the angle pairs 0/90, 180/90, 180/-90 and 0/-90; any other number is
        // treated as corner 1.
        const double first = corner == 2 || corner == 3 ? 180.0 : 0.0;
        const double second = corner == 3 || corner == 4 ? -90.0 : 90.0;
        const double safety = v.safety();
        // Each side gets two offsets, the second further by the spacing: S = 5 with a spacing of
        // 10 gives 5 and 15. The last two arguments tell whether each spacing row is switched on.
        return path.measure_corner_by_offsets(v.point(1), first, second,
                                              {safety, v.number(L"corner_x_spacing") + safety},
                                              {safety, v.number(L"corner_y_spacing") + safety}, safety, v.C, true,
                                              strategy == measure::corner_od, true, true,
                                              v.enabled(L"corner_x_spacing"), v.enabled(L"corner_y_spacing"));
    }
    case measure::rectangle_id:
    case measure::rectangle_od: {
        if (!v.clearance_above())
            return false;
        const bool outside = strategy == measure::rectangle_od;
        const auto [distance, stay_down] = v.approach_for(outside, 1.5 * v.r);
        return path.measure_rectangle(v.point(1), {0, 2, 1, 3}, v.number(L"width"), v.number(L"height"), distance,
                                      v.C, stay_down, outside);
    }
    case measure::circle_id:
    case measure::circle_od: {
        if (!v.clearance_above())
            return false;
        const std::vector<double> angles =
            v.is_one(L"use_custom_angles")
                ? std::vector<double>{v.number(L"angle_1"), v.number(L"angle_2"), v.number(L"angle_3")}
                : std::vector<double>{0.0, 180.0, 90.0, -90.0};
        return measure_circle(path, v, v.point(1), v.number(L"diameter"), angles, v.C,
                              strategy == measure::circle_od);
    }
    case measure::circle_pair_id:
    case measure::circle_pair_od: {
        const std::vector<double> angles{0.0, 180.0, 90.0, 270.0};
        const double clearance = v.number(L"clearance_height");
        // Inside or outside comes from each circle's own row, not from the strategy, so one pair
        // can mix both. The clearance goes in without the tool radius, and the second circle is
        // not attempted if the first fails.
        return measure_circle(path, v, v.point(1), v.number(L"c1_diameter"), angles, clearance,
                              cycle::is_yes(cycle.find_parameter(L"t1_outside"))) &&
               measure_circle(path, v, v.point(2), v.number(L"c2_diameter"), angles, clearance,
                              cycle::is_yes(cycle.find_parameter(L"t2_outside")));
    }
    case measure::plane_3_points:
        if (!v.clearance_above())
            return false;
        for (int i = 1; i <= 3; ++i) {
            utility::vector_3d down(0.0, 0.0, -1.0);
            // The first failing point ends the loop; touches already made for earlier points are
            // not taken back here.
            if (!path.measure_point(v.point(i), down, v.safety(), v.C))
                return false;
        }
        return true;
    case measure::point_3d:
        return v.clearance_above() &&
               path.measure_point_to_point(v.point(1), v.point(2), v.number(L"clearance_height"), v.r);
    default:
        return false;
    }
}

}  // namespace

bool custom_cycle::on_generate_toolpath(toolpath& path)
{
    // Must be tested first, because the switch has no case for this strategy and would answer
    // false. The interpreter needs the cycle writable, as it assigns loop variables while it runs.
    if (strategy_.first == measure_type::custom_geometry)
        return run_custom_toolpath(*this, path);
    return built_in_toolpath(*this, path);
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
