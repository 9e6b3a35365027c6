#include "tools/make-examples/renishaw_lathe_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

namespace {

// Arcs of the base documents.
constexpr int bore_arc = 1;        // a bore of diameter 20 about (20, 10, -5)
constexpr int boss_arc = 2;        // a boss of diameter 30 about (60, 10, -3)
constexpr int second_boss_arc = 3;  // a boss of diameter 30 about (60, 50, -3)
constexpr int face_line = 4;        // a face from (80, -5, -2) to (80, 5, -2)
constexpr int face_point = 5;       // a point at (90, 20, -1)
constexpr int angled_point = 6;     // a point at (100, 40, -1)

cycle_recipe renishaw_lathe(const wchar_t* cycle_id, int entity, std::vector<parameter_entry> parameters,
                            pick as = pick::circle)
{
    cycle_recipe recipe{cycle_id, entity, as, nullptr, std::move(parameters)};
    recipe.definition_id = L"Renishaw";
    return recipe;
}

}  // namespace

void make_renishaw_lathe_examples(const std::filesystem::path& folder)
{
    // What a user types after each pick: the clearance height 20; the inspection bore (its
    // safety distance off) a dimension tolerance and a re-machining tolerance whose branch
    // stops on scrap and jumps to the program end on re-machining, with the measured diameter
    // switched on; the datum boss the safety distance 2 and the setpoint X 0.5; the 3-point
    // boss the safety distance 2 and feature-to-feature mode 1 to the boss before it.
    const parameter_entry clearance_height{L"clearance_height", utility::variant(20.0)};
    const parameter_entry safety_distance{L"safety_distance", utility::variant(2.0)};
    cycle_recipe bore = renishaw_lathe(L"renishaw_lathe_bore_inspection_Horizontal", bore_arc,
                                       {clearance_height,
                                        {L"dimension_tolerance", utility::variant(0.05)},
                                        {L"tool_tolerance_zone_value", utility::variant(0.1)}});
    bore.result = L"diameter_actual";
    bore.switched_on = {L"dimension_tolerance"};
    bore.actions = {{0, 1}, {1, 4}};
    cycle_recipe boss = renishaw_lathe(L"renishaw_lathe_boss_datum_Vertical", boss_arc,
                                       {clearance_height, safety_distance,
                                        {L"datum_setpoint_x", utility::variant(0.5)}});
    boss.switched_on = {L"datum_setpoint_x"};
    const cycle_recipe three_point = renishaw_lathe(
        L"renishaw_lathe_boss_3_point_inspection_Horizontal", second_boss_arc,
        {clearance_height, safety_distance, {L"feature_to_feature_mode", utility::variant(1)}});
    // After them the C-axis alignment on the face line, the datum point touched along X (from
    // the plus side, the default direction) with the setpoint 0.5, and the point at the angle 30
    // from X; each with the clearance height 20 and the safety distance 2.
    const cycle_recipe caxis =
        renishaw_lathe(L"renishaw_lathe_caxis_alignment_Vertical", face_line, {clearance_height}, pick::line);
    cycle_recipe point = renishaw_lathe(L"renishaw_lathe_point_datum_Horizontal", face_point,
                                        {clearance_height, safety_distance, {L"meas_axis_3d", utility::variant(1)},
                                         {L"datum_setpoint", utility::variant(0.5)}},
                                        pick::point);
    point.switched_on = {L"datum_setpoint"};
    const cycle_recipe point_angle = renishaw_lathe(
        L"renishaw_lathe_point_angle_inspection_Horizontal", angled_point,
        {clearance_height, safety_distance, {L"meas_angle", utility::variant(30.0)}}, pick::point);
    make_example(folder, "sources/renishaw_lathe.base.json", "renishaw_lathe_fanuc.json",
                 {bore, boss, three_point, caxis, point, point_angle});

    // The same bore on the Siemens post, and a 3-point bore with its safety distance 2: their
    // measuring lines in the HMI form.
    cycle_recipe hmi_bore = renishaw_lathe(L"renishaw_lathe_bore_inspection_Horizontal", bore_arc,
                                           {clearance_height, {L"dimension_tolerance", utility::variant(0.05)}});
    hmi_bore.switched_on = {L"dimension_tolerance"};
    cycle_recipe hmi_three_point = renishaw_lathe(L"renishaw_lathe_bore_3_point_inspection_Horizontal", bore_arc,
                                                  {clearance_height, safety_distance});
    hmi_three_point.switched_on = {L"safety_distance"};
    make_example(folder, "sources/renishaw_lathe_siemens.base.json", "renishaw_lathe_siemens_hmi.json",
                 {hmi_bore, hmi_three_point});
}

}  // namespace make_examples
