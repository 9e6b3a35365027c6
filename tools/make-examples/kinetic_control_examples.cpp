#include "tools/make-examples/kinetic_control_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

void make_kinetic_control_examples(const std::filesystem::path& folder)
{
    // Entities of the base document.
    constexpr int web_side_1 = 1;  // the sides of a web 20 wide along Y
    constexpr int web_side_2 = 2;
    constexpr int side_point = 3;  // a point on a side wall facing -X
    // What a user types after each pick: the clearance height above the part and a safety
    // distance; for the web a datum setpoint switched on (G54 is the default offset), for the
    // point a touch along +X with a position tolerance whose scrap outcome stops.
    const parameter_entry clearance_height{L"clearance_height", utility::variant(20.0)};
    const parameter_entry safety_distance{L"safety_distance", utility::variant(2.0)};
    make_example(folder, "sources/kinetic_control.base.json", "kinetic_control_web_point.json",
                 {{L"kinetic_control_width_outside_datum", web_side_1, pick::ridge, L"width_actual",
                   {clearance_height, safety_distance, {L"datum_setpoint", utility::variant(10.0)}}, web_side_2,
                   {L"datum_setpoint"}},
                  {L"kinetic_control_point_inspection", side_point, pick::point, L"coordinate_deviation",
                   {clearance_height, safety_distance, {L"meas_axis_3d", utility::variant(1)},
                    {L"meas_direction", utility::variant(1)}, {L"probe_overtravel", utility::variant(4.0)},
                    {L"tool_tolerance_zone_value", utility::variant(0.05)}},
                   0, {L"tool_tolerance_zone_value"}, {{0, 1}}}});

    // The boss of kinetic_control_boss.base.json: its four sides, 60 by 40 about (50, 40) at
    // Z -6, a bore of diameter 20 at (50, 40, -10) and two lines 15 long drawn on the front and
    // left faces from the lower left corner. The boss sets G54 with both datum setpoints
    // switched on; the corner, picked on the two short lines (their lengths are the spacings,
    // which the corner takes again from its lines whenever the document is loaded), is
    // inspected with a position tolerance; the bore, probed from its centre, is inspected
    // against a tolerance whose scrap outcome stops.
    constexpr int boss_front = 1, boss_right = 2, boss_back = 3, boss_left = 4, bore_arc = 5;
    constexpr int front_near_corner = 6, left_near_corner = 7;
    make_example(folder, "sources/kinetic_control_boss.base.json", "kinetic_control_boss_corner_bore.json",
                 {{L"kinetic_control_rectangle_outside_datum", boss_front, pick::entities, L"center_x_actual",
                   {clearance_height, safety_distance, {L"datum_setpoint_x", utility::variant(30.0)},
                    {L"datum_setpoint_y", utility::variant(20.0)}},
                   0, {L"datum_setpoint_x", L"datum_setpoint_y"}, {}, {boss_right, boss_back, boss_left}},
                  {L"kinetic_control_corner_outside_inspection", front_near_corner, pick::entities, L"angle_actual",
                   {clearance_height, safety_distance, {L"center_tolerance", utility::variant(0.1)}}, 0,
                   {L"center_tolerance"}, {}, {left_near_corner}},
                  {L"kinetic_control_diameter_inside_inspection", bore_arc, pick::circle, L"diameter_actual",
                   {clearance_height, {L"tool_tolerance_zone_value", utility::variant(0.05)}},
                   0, {L"tool_tolerance_zone_value"}, {{0, 1}}}});
}

}  // namespace make_examples
