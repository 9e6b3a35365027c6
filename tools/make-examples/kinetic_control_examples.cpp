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
}

}  // namespace make_examples
