#include "tools/make-examples/makino_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

void make_makino_examples(const std::filesystem::path& folder)
{
    // Entities of the base document.
    constexpr int bore_arc = 1;    // a bore of diameter 20
    constexpr int web_side_1 = 2;  // the sides of a web 20 wide along Y
    constexpr int web_side_2 = 3;
    // What a user types after each pick: the clearance height above the part and a safety
    // distance; for the bore the datum setpoints switched on (G54 is the default offset), for
    // the web a tolerance band, the tool offset to correct and the actions when out of it.
    const parameter_entry clearance_height{L"clearance_height", utility::variant(20.0)};
    const parameter_entry safety_distance{L"safety_distance", utility::variant(2.0)};
    make_example(
        folder, "sources/makino.base.json", "makino_bore_web.json",
        {{L"makino_diameter_inside_datum", bore_arc, pick::circle, nullptr, {clearance_height, safety_distance}, 0,
          {L"datum_setpoint_x", L"datum_setpoint_y"}},
         {L"makino_width_outside_inspection", web_side_1, pick::ridge, L"width_actual",
          {clearance_height, safety_distance, {L"upper_tolerance", utility::variant(0.1)},
           {L"lower_tolerance", utility::variant(-0.1)}, {L"tool_adjust_offset_number", utility::variant(5)}},
          web_side_2, {L"tool_adjust_offset_number"}, {{0, 1}, {1, 4}}}});
}

}  // namespace make_examples
