#include "tools/make-examples/blum_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

void make_blum_examples(const std::filesystem::path& folder)
{
    const parameter_entry clearance_height{L"clearance_height", utility::variant(20.0)};
    const parameter_entry safety_distance{L"safety_distance", utility::variant(2.0)};

    // An edge from (0, 10) to (60, 12) at z -5, aligned by touching it in Y-; a point on the top
    // face at (70, 20, 0) setting G54 in Z; a point on a face at (90, 40, -8) inspected in X+
    // against +0.1/-0.1, Scrap stopping, with its actual coordinate kept.
    constexpr int edge = 1, top_point = 2, face_point = 3;
    make_example(folder, "sources/blum_fanuc.base.json", "blum_fanuc.json",
                 {{L"blum_angle_alignment", edge, pick::line, nullptr, {clearance_height, safety_distance}, 0, {}, {},
                   {}, {}, L"blum"},
                  {L"blum_point_datum", top_point, pick::point, nullptr, {clearance_height, safety_distance}, 0, {},
                   {}, {}, {}, L"blum"},
                  {L"blum_point_inspection", face_point, pick::point, L"coordinate_actual",
                   {clearance_height, safety_distance, {L"meas_axis_3d", utility::variant(1)},
                    {L"meas_direction", utility::variant(1)}, {L"validation_upper_tolerance", utility::variant(0.1)},
                    {L"validation_lower_tolerance", utility::variant(-0.1)}},
                   0, {}, {{0, 1}}, {}, {}, L"blum"}});

    // A lower left corner at (0, 0, -5) picked on its two edges, setting G54: the corner point
    // is typed back to the origin after the safety distance, which moves it. A web 20 wide
    // between X 60 and X 80 at -4, inspected against +0.05/-0.05, Scrap stopping, with its
    // actual width kept. A bore of diameter 16 at (40, 50, -6) inspected with a measurement
    // tolerance of 0.1, with its actual diameter kept.
    constexpr int front_edge = 1, left_edge = 2, web_left = 3, web_right = 4, bore = 5;
    make_example(folder, "sources/blum_fanuc_features.base.json", "blum_fanuc_features.json",
                 {{L"blum_corner_datum", front_edge, pick::entities, nullptr,
                   {clearance_height, safety_distance, {L"x_axis_corner", utility::variant(-2.0)},
                    {L"y_axis_corner", utility::variant(-2.0)}},
                   0, {}, {}, {left_edge}, {}, L"blum"},
                  {L"blum_width_outside_inspection", web_left, pick::ridge, L"width_actual",
                   {clearance_height, {L"validation_upper_tolerance", utility::variant(0.05)},
                    {L"validation_lower_tolerance", utility::variant(-0.05)}},
                   web_right, {}, {{0, 1}}, {}, {}, L"blum"},
                  {L"blum_diameter_inside_inspection", bore, pick::circle, L"diameter_actual",
                   {clearance_height, {L"measurement_tolerance", utility::variant(0.1)}}, 0,
                   {L"measurement_tolerance"}, {}, {}, {}, L"blum"}});
}

}  // namespace make_examples
