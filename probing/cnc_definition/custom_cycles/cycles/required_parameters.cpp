#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include <initializer_list>
#include <utility>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

using required_list = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

const required_list common_parameters = {
    {L"x1_axis", L"X Axis"},           {L"y1_axis", L"Y Axis"},
    {L"z1_axis", L"Measuring Height"}, {L"clearance_height", L"Clearance Height"},
    {L"safety_distance", L"Safety Distance"}, {L"tool_offset", L"Tool Offset"},
};

required_list strategy_parameters(measure_type strategy)
{
    static const required_list none = {};
    static const required_list point_one_axis = {{L"meas_axis_3d", L"Meas Axis"},
                                                 {L"meas_direction", L"Meas Direction"}};
    static const required_list point_at_angle = {{L"angle_offset", L"Angle offset"}, {L"angle", L"Angle"}};
    static const required_list edge = {{L"x2_axis", L"X2 Axis"},
                                       {L"y2_axis", L"Y2 Axis"},
                                       {L"meas_axis_3d", L"Meas Axis"},
                                       {L"meas_direction", L"Meas Direction"},
                                       {L"toolpath_option_keepdown", L"Keepdown"},
                                       {L"toolpath_option_through_center", L"Through center"},
                                       {L"toolpath_option_axial_transitioning", L"Axial transitioning"}};
    static const required_list width = {{L"width", L"Width"}};
    static const required_list angle_width = {{L"angle", L"Angle"}, {L"width", L"Width"}};
    static const required_list corner = {
        {L"corners", L"Corners"}, {L"corner_x_spacing", L"X spacing"}, {L"corner_y_spacing", L"Y spacing"}};
    static const required_list diameter = {{L"diameter", L"Diameter"}};
    static const required_list circle_pair = {{L"c1_diameter", L"First Diameter"}};
    static const required_list plane = {{L"x2_axis", L"X2 Axis"}, {L"y2_axis", L"Y2 Axis"},
                                        {L"z2_axis", L"Z2 Axis"}, {L"x3_axis", L"X3 Axis"},
                                        {L"y3_axis", L"Y3 Axis"}, {L"z3_axis", L"Z3 Axis"}};
    static const required_list point_3d = {{L"x2_axis", L"X2 Axis"}, {L"y2_axis", L"Y2 Axis"},
                                           {L"z2_axis", L"Z2 Axis"}};
    switch (strategy) {
    case measure_type::point_one_axis: return point_one_axis;
    case measure_type::point_at_angle: return point_at_angle;
    case measure_type::edge_one_axis: return edge;
    case measure_type::ridge_id:
    case measure_type::ridge_od:
    case measure_type::rectangle_id:
    case measure_type::rectangle_od: return width;
    case measure_type::ridge_id_at_angle:
    case measure_type::ridge_od_at_angle: return angle_width;
    case measure_type::corner_id:
    case measure_type::corner_od: return corner;
    case measure_type::circle_id:
    case measure_type::circle_od: return diameter;
    case measure_type::circle_pair_id:
    case measure_type::circle_pair_od: return circle_pair;
    case measure_type::plane_3_points: return plane;
    case measure_type::point_3d: return point_3d;
    default: return none;
    }
}

}  // namespace

bool custom_cycle::check_required_parameters(measure_type strategy, std::wstring& missing_label) const
{
    const auto all_present = [&](required_list required) {
        for (const auto& [key, label] : required) {
            if (!find_parameter(key)) {
                missing_label = label;
                return false;
            }
        }
        return true;
    };
    if (category.key == L"inspection" && !all_present({{L"remachining_tolerance", L"Remachining Tolerance"}}))
        return false;
    if ((category.key == L"alignment" || category.key == L"datum") &&
        !all_present({{L"work_offset", L"Work Offset"}}))
        return false;
    if (strategy == measure_type::undefined || strategy == measure_type::custom_geometry)
        return true;
    return all_present(common_parameters) && all_present(strategy_parameters(strategy));
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
