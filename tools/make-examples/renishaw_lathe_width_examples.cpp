#include "tools/make-examples/renishaw_lathe_width_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

namespace {

// Entities of the base document.
constexpr int web_side_1 = 1;  // the sides of a web 20 wide along Y, at Z -2
constexpr int web_side_2 = 2;
constexpr int groove_side_1 = 3;  // the sides of a groove 6 wide along X, at Z -4
constexpr int groove_side_2 = 4;
constexpr int boss_front = 5;  // the sides of a boss 40 by 30 about (100, 40), at Z -3
constexpr int boss_right = 6;
constexpr int boss_back = 7;
constexpr int boss_left = 8;

}  // namespace

void make_renishaw_lathe_width_examples(const std::filesystem::path& folder)
{
    // What a user types after each pick: the clearance height above the part; the datum web
    // its safety distance and a setpoint on the default work offset 1; the inspection pocket (its safety
    // distance off) a re-machining tolerance whose branch stops on scrap and jumps to the
    // program end on re-machining, with the measured width switched on.
    const parameter_entry clearance_height{L"clearance_height", utility::variant(20.0)};
    cycle_recipe web{L"renishaw_lathe_web_datum_Vertical", web_side_1, pick::ridge, nullptr,
                     {clearance_height, {L"safety_distance", utility::variant(2.0)},
                      {L"datum_setpoint", utility::variant(0.5)}},
                     web_side_2, {L"datum_setpoint"}};
    web.definition_id = L"Renishaw";
    cycle_recipe pocket{L"renishaw_lathe_pocket_inspection_Horizontal", groove_side_1, pick::ridge, L"width_actual",
                        {clearance_height, {L"tool_tolerance_zone_value", utility::variant(0.05)}},
                        groove_side_2, {L"tool_tolerance_zone_value"}, {{0, 1}, {1, 4}}};
    pocket.definition_id = L"Renishaw";
    // The horizontal datum boss, picked on its four sides, with the safety distance 2 and an X
    // setpoint of 1 on work offset 2.
    cycle_recipe boss{L"renishaw_lathe_rectangle_outside_datum_Horizontal", boss_front, pick::entities, nullptr,
                      {clearance_height, {L"safety_distance", utility::variant(2.0)},
                       {L"work_offset", utility::variant(2)}, {L"datum_setpoint_x", utility::variant(1.0)}},
                      0, {L"datum_setpoint_x"}, {}, {boss_right, boss_back, boss_left}};
    boss.definition_id = L"Renishaw";
    make_example(folder, "sources/renishaw_fanuc_lathe.base.json", "renishaw_fanuc_lathe.json", {web, pocket, boss});
}

}  // namespace make_examples
