#include "tools/make-examples/renishaw_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

namespace {

// Entities of the base documents.
constexpr int datum_point = 2;  // a point on the top face at (60, 15, -5)
constexpr int bore_arc = 3;     // a bore of diameter 20 at (90, 30, -10)

}  // namespace

void make_renishaw_examples(const std::filesystem::path& folder)
{
    // What a user types after each pick: the clearance height above the part, for the point a
    // safety distance (its work offset stays at the default G54), for the bore its re-machining
    // zone; the bore's Scrap jumps back to operation 1, its ReMachining to the program end.
    const parameter_entry clearance_height{L"clearance_height", utility::variant(10.0)};
    const cycle_recipe point_datum{.cycle_id = L"renishaw_point_datum",
                                   .entity = datum_point,
                                   .as = pick::point,
                                   .parameters = {clearance_height, {L"safety_distance", utility::variant(4.0)}},
                                   .definition_id = L"renishaw"};
    const cycle_recipe bore_inspection{.cycle_id = L"renishaw_diameter_inside_inspection",
                                       .entity = bore_arc,
                                       .as = pick::circle,
                                       .result = L"diameter_actual",
                                       .parameters = {clearance_height,
                                                      {L"tool_tolerance_zone_value", utility::variant(0.05)}},
                                       .actions = {{0, 3}, {1, 4}},
                                       .goto_ids = {{0, 1}},
                                       .definition_id = L"renishaw"};
    make_example(folder, "sources/probing_mill.base.json", "probing_mill.json", {point_datum, bore_inspection});
    make_example(folder, "sources/probing_mill_turn.base.json", "probing_mill_turn.json", {point_datum});
}

}  // namespace make_examples
