#include "tools/make-examples/marposs_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

namespace {

// Entities of the base document.
constexpr int web_side_1 = 1;  // the sides of a web 20 wide along Y, at Z -2
constexpr int web_side_2 = 2;
constexpr int groove_side_1 = 3;  // the sides of a groove 6 wide along X, at Z -4
constexpr int groove_side_2 = 4;
constexpr int face_point = 5;  // a point on the face at (80, 20, -1)

}  // namespace

void make_marposs_examples(const std::filesystem::path& folder)
{
    // What a user types after each pick: the clearance height above the part; the datum web
    // also a safety distance and its setpoint, the inspection pocket (its safety distance off)
    // a re-machining tolerance whose branch stops on scrap and jumps to the program end on
    // re-machining, with the measured width switched on.
    const parameter_entry clearance_height{L"clearance_height", utility::variant(20.0)};
    cycle_recipe web{L"marposs_lathe_web_datum_vertical", web_side_1, pick::ridge, nullptr,
                     {clearance_height, {L"safety_distance", utility::variant(2.0)},
                      {L"datum_setpoint", utility::variant(0.5)}},
                     web_side_2, {L"datum_setpoint"}};
    web.definition_id = L"Marposs";
    cycle_recipe pocket{L"marposs_lathe_pocket_inspection_horizontal", groove_side_1, pick::ridge, L"width_actual",
                        {clearance_height, {L"tool_tolerance_zone_value", utility::variant(0.05)}},
                        groove_side_2, {}, {{0, 1}, {1, 4}}};
    pocket.definition_id = L"Marposs";
    // The horizontal datum point touched in X from the plus side with the safety distance 2.
    cycle_recipe point{L"marposs_lathe_point_x_datum_horizontal", face_point, pick::point, nullptr,
                       {clearance_height, {L"safety_distance", utility::variant(2.0)}}};
    point.definition_id = L"Marposs";
    make_example(folder, "sources/marposs.base.json", "marposs_fanuc_lathe.json", {web, pocket, point});
}

}  // namespace make_examples
