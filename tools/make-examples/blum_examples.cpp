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
}

}  // namespace make_examples
