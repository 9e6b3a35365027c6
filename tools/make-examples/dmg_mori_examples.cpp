#include "tools/make-examples/dmg_mori_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

void make_dmg_mori_examples(const std::filesystem::path& folder)
{
    const parameter_entry clearance_height{L"clearance_height", utility::variant(20.0)};
    const parameter_entry safety_distance{L"safety_distance", utility::variant(2.0)};
    const parameter_entry g54{L"work_offset", utility::variant(54)};

    // A web 20 wide along Y (its sides x 110 and 130, top -5), a bore of diameter 20 at
    // (50, 30, -10) and a point on a face at x 70: the web sets G54 from its centre; the bore is
    // inspected against +0.1/-0.1, correcting tool offset 5, Scrap stopping and re-machining
    // jumping to the program end; the point, touched in X+, moves G54 by its setpoint.
    constexpr int bore_arc = 1, web_side_1 = 2, web_side_2 = 3, face_point = 4;
    make_example(folder, "sources/dmg_mori_fanuc.base.json", "dmg_mori_fanuc.json",
                 {{L"dmg_mori_width_outside_datum", web_side_1, pick::ridge, nullptr,
                   {clearance_height, safety_distance, g54}, web_side_2, {}, {}, {}, {}, L"dmg_mori"},
                  {L"dmg_mori_diameter_inside_inspection", bore_arc, pick::circle, nullptr,
                   {clearance_height, safety_distance, {L"validation_upper_tolerance", utility::variant(0.1)},
                    {L"validation_lower_tolerance", utility::variant(-0.1)},
                    {L"tool_adjust_offset_number", utility::variant(5)}},
                   0, {L"safety_distance", L"tool_adjust_offset_number"}, {{0, 1}, {1, 4}}, {}, {}, L"dmg_mori"},
                  {L"dmg_mori_point_datum", face_point, pick::point, nullptr,
                   {clearance_height, safety_distance, {L"meas_axis_3d", utility::variant(1)},
                    {L"meas_direction", utility::variant(1)}, g54, {L"datum_setpoint", utility::variant(5.0)}},
                   0, {L"datum_setpoint"}, {}, {}, {}, L"dmg_mori"}});

    // The bore of diameter 20 at (50, 30, -10), touched 5 above the clearance.
    make_example(folder, "sources/dmg_mori_heidenhain.base.json", "dmg_mori_heidenhain.json",
                 {{L"dmg_mori_cycl_def_393", bore_arc, pick::circle, nullptr, {{L"Q357", utility::variant(5.0)}}, 0,
                   {}, {}, {}, {}, L"dmg_mori"}});
}

}  // namespace make_examples
