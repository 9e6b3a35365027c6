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
constexpr int bore_arc = 6;    // a bore of diameter 20 about (20, 80) at Z -6
constexpr int boss_arc = 7;    // a boss of diameter 30 about (60, 80) at Z -3
constexpr int ring_side_1 = 8;  // the sides of a calibration groove 10 wide along Y, at Z -3
constexpr int ring_side_2 = 9;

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
    // The inspection bore across X, its safety distance off, with its dimension tolerance, a
    // re-machining tolerance whose branch stops on scrap and the measured diameter switched on.
    cycle_recipe bore{L"marposs_lathe_bore_x_inspection_horizontal", bore_arc, pick::circle, L"diameter_actual",
                      {clearance_height, {L"dimension_tolerance", utility::variant(0.05)},
                       {L"tool_tolerance_zone_value", utility::variant(0.1)}},
                      0, {L"dimension_tolerance"}, {{0, 1}}};
    bore.definition_id = L"Marposs";
    // The datum boss across X and Y with the safety distance 2 and an X setpoint of 1.
    cycle_recipe boss{L"marposs_lathe_boss_xy_datum_horizontal", boss_arc, pick::circle, nullptr,
                      {clearance_height, {L"safety_distance", utility::variant(2.0)},
                       {L"datum_setpoint_x", utility::variant(1.0)}},
                      0, {L"datum_setpoint_x"}};
    boss.definition_id = L"Marposs";
    // The probe calibrated across the groove with a double touch.
    cycle_recipe calibration{L"marposs_lathe_web_calibration_vertical", ring_side_1, pick::ridge, nullptr,
                             {clearance_height, {L"safety_distance", utility::variant(2.0)}}, ring_side_2};
    calibration.definition_id = L"Marposs";
    make_example(folder, "sources/marposs.base.json", "marposs_fanuc_lathe.json",
                 {web, pocket, bore, boss, point, calibration});
}

}  // namespace make_examples
