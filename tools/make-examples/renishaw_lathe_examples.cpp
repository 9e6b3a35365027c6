#include "tools/make-examples/renishaw_lathe_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

namespace {

// Arcs of the base documents.
constexpr int bore_arc = 1;        // a bore of diameter 20 about (20, 10, -5)
constexpr int boss_arc = 2;        // a boss of diameter 30 about (60, 10, -3)
constexpr int second_boss_arc = 3;  // a boss of diameter 30 about (60, 50, -3)

cycle_recipe renishaw_lathe(const wchar_t* cycle_id, int arc, std::vector<parameter_entry> parameters)
{
    cycle_recipe recipe{cycle_id, arc, pick::circle, nullptr, std::move(parameters)};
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
    make_example(folder, "sources/renishaw_lathe.base.json", "renishaw_lathe_fanuc.json", {bore, boss, three_point});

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
