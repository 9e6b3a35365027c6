#include "tools/make-examples/okuma_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

namespace {

// Entities of the base document.
constexpr int top_point = 1;  // a point on the top face
constexpr int bore_arc = 2;   // a bore of diameter 20

}  // namespace

void make_okuma_examples(const std::filesystem::path& folder)
{
    // What a user types after each pick: the clearance height above the part and a safety
    // distance; the datum point keeps its Z axis and G15 H1, the bore inspection has its
    // measured diameter switched on.
    const parameter_entry clearance_height{L"clearance_height", utility::variant(20.0)};
    const parameter_entry safety_distance{L"safety_distance", utility::variant(5.0)};
    make_example(folder, "sources/okuma.base.json", "okuma_osp.json",
                 {{L"okuma_point_datum", top_point, pick::point, nullptr, {clearance_height, safety_distance}},
                  {L"okuma_diameter_inside_inspection", bore_arc, pick::circle, L"diameter_actual",
                   {clearance_height, safety_distance, {L"permissible_distance_error", utility::variant(0.05)}}}});
}

}  // namespace make_examples
