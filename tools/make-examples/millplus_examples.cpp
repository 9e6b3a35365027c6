#include "tools/make-examples/millplus_examples.h"

#include "cam/probing_operation.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/point.h"
#include "probing/measure_type.h"
#include "tools/make-examples/example_document.h"

#include <stdexcept>

namespace make_examples {

namespace {

// Entities of the base document.
constexpr int top_point = 1;  // a point on the top face, Z 0
constexpr int boss_arc = 2;   // a boss of diameter 30
constexpr int bore_arc = 3;   // a bore of diameter 20

std::shared_ptr<probing::geometry::base> picked_circle(int entity)
{
    return std::make_shared<probing::geometry::circle>(probing::cam::CamEntityRef(entity, -1));
}

// The geometry the picks of these entities make for a cycle of the measure type.
std::shared_ptr<probing::geometry::base> picked(std::initializer_list<int> entities, probing::measure_type type)
{
    probing::geometry::pick_queue picks;
    for (const int entity : entities)
        picks.emplace_back(entity, -1);
    std::shared_ptr<probing::geometry::base> geometry;
    if (!probing::geometry::make_geometry(picks, static_cast<std::int32_t>(type), geometry))
        throw std::runtime_error("the picks make no geometry");
    return geometry;
}

}  // namespace

void make_millplus_examples(const std::filesystem::path& folder)
{
    // What a user types after each pick: the clearance height above the part, the measuring
    // distance and the E parameters that receive the results.
    const typed_value clearance_height{L"clearance_height", utility::variant(20.0)};
    const typed_value safety_distance{L"safety_distance", utility::variant(5.0)};
    make_document(folder, "sources/millplus.base.json", "millplus_datum_inspection.json", [&] {
        const auto op = create_operation();
        // G621 down onto the top face sets Z; G628 on the boss sets X and Y.
        add_cycle(*op, L"millplus_point_datum",
                  std::make_shared<probing::geometry::point>(probing::cam::CamEntityRef(top_point, -1)),
                  {clearance_height, safety_distance, {L"measured_value_1", utility::variant(1)}});
        add_cycle(*op, L"millplus_diameter_outside_datum", picked_circle(boss_arc),
                  {clearance_height, safety_distance, {L"measured_value_1", utility::variant(2)},
                   {L"measured_value_2", utility::variant(3)}, {L"measured_value_6", utility::variant(4)}});
        // G629 measures the bore: scrap ends the program, re-machining stops it.
        add_cycle(*op, L"millplus_diameter_inside_inspection", picked_circle(bore_arc),
                  {clearance_height, safety_distance, {L"measured_value_6", utility::variant(10)},
                   {L"upper_tolerance", utility::variant(0.05)}, {L"lower_tolerance", utility::variant(0.02)}});
        op->set_validation_expanded(true);
        op->set_validation_action(0, 4);
        op->set_validation_action(1, 1);
        save_operation(*op);
    });

    // A pattern of four bores and a rectangular boss.
    make_document(folder, "sources/millplus_pattern.base.json", "millplus_pattern.json", [&] {
        // G634 on the four bores: the pick sets the target centre where the diagonals cross.
        const auto datum = create_operation();
        add_cycle(*datum, L"millplus_measure_center_4_holes_datum",
                  picked({1, 2, 3, 4}, probing::measure_type::intersection_4_circles_id),
                  {clearance_height, {L"safety_distance", utility::variant(3.0)},
                   {L"measured_value_1", utility::variant(1)}, {L"measured_value_2", utility::variant(2)}});
        save_operation(*datum);
        // G626 on the boss: scrap stops, re-machining goes back to the datum operation.
        const auto inspection = create_operation();
        add_cycle(*inspection, L"millplus_rectangle_outside_inspection",
                  picked({5, 6, 7, 8}, probing::measure_type::rectangle_od),
                  {clearance_height, safety_distance, {L"distance_to_corner", utility::variant(10.0)},
                   {L"target_setpoint_1", utility::variant(150.0)}, {L"target_setpoint_2", utility::variant(40.0)},
                   {L"measured_value_1", utility::variant(11)}, {L"measured_value_2", utility::variant(12)},
                   {L"upper_tolerance", utility::variant(0.05)}, {L"lower_tolerance", utility::variant(0.05)}});
        inspection->set_validation_expanded(true);
        inspection->set_validation_action(0, 1);
        inspection->set_validation_action(1, 3);
        inspection->set_validation_goto_id(1, datum->id);
        save_operation(*inspection);
    });
}

}  // namespace make_examples
