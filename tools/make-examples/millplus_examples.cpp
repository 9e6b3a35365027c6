#include "tools/make-examples/millplus_examples.h"

#include "operations/probing_operation.h"
#include "tools/make-examples/example_document.h"

namespace make_examples {

void make_millplus_examples(const std::filesystem::path& folder)
{
    // What a user types after each pick: the clearance height above the part, the measuring
    // distance and the E parameters that receive the results.
    const parameter_entry clearance_height{L"clearance_height", utility::variant(20.0)};
    const parameter_entry safety_distance{L"safety_distance", utility::variant(5.0)};

    // G621 down onto the top point sets Z and G628 on the boss X and Y; G629 measures the
    // bore, scrap ending the program and re-machining stopping it.
    constexpr int top_point = 1, boss_arc = 2, bore_arc = 3;
    make_example(folder, "sources/millplus.base.json", "millplus_datum_inspection.json",
                 {{L"millplus_point_datum", top_point, pick::point, nullptr,
                   {clearance_height, safety_distance, {L"measured_value_1", utility::variant(1)}}},
                  {L"millplus_diameter_outside_datum", boss_arc, pick::circle, nullptr,
                   {clearance_height, safety_distance, {L"measured_value_1", utility::variant(2)},
                    {L"measured_value_2", utility::variant(3)}, {L"measured_value_6", utility::variant(4)}}},
                  {L"millplus_diameter_inside_inspection", bore_arc, pick::circle, nullptr,
                   {clearance_height, safety_distance, {L"measured_value_6", utility::variant(10)},
                    {L"upper_tolerance", utility::variant(0.05)}, {L"lower_tolerance", utility::variant(0.02)}},
                   0, {}, {{0, 4}, {1, 1}}}});

    // Four bores (entities 1 to 4) and a rectangular boss (the lines 5 to 8).
    make_document(folder, "sources/millplus_pattern.base.json", "millplus_pattern.json", [&] {
        // G634 on the bores: the pick sets the target centre where the diagonals cross.
        const auto datum = create_operation();
        add_cycle(*datum, {L"millplus_measure_center_4_holes_datum", 1, pick::entities, nullptr,
                           {clearance_height, {L"safety_distance", utility::variant(3.0)},
                            {L"measured_value_1", utility::variant(1)}, {L"measured_value_2", utility::variant(2)}},
                           0, {}, {}, {2, 3, 4}});
        save_operation(*datum);
        // G626 on the boss: scrap stops, re-machining goes back to the datum operation.
        const auto inspection = create_operation();
        add_cycle(*inspection,
                  {L"millplus_rectangle_outside_inspection", 5, pick::entities, nullptr,
                   {clearance_height, safety_distance, {L"distance_to_corner", utility::variant(10.0)},
                    {L"target_setpoint_1", utility::variant(150.0)}, {L"target_setpoint_2", utility::variant(40.0)},
                    {L"measured_value_1", utility::variant(11)}, {L"measured_value_2", utility::variant(12)},
                    {L"upper_tolerance", utility::variant(0.05)}, {L"lower_tolerance", utility::variant(0.05)}},
                   0, {}, {{0, 1}, {1, 3}}, {6, 7, 8}});
        inspection->set_validation_goto_id(1, datum->id);
        save_operation(*inspection);
    });
}

}  // namespace make_examples
