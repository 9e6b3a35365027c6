#include "tools/make-examples/roeders_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

namespace {

// Entities of the base document.
constexpr int edge_line = 1;    // the back edge of the block, along X
constexpr int bore_arc = 2;     // a bore of diameter 20
constexpr int top_point = 3;    // a point on the top face

}  // namespace

void make_roeders_examples(const std::filesystem::path& folder)
{
    // What a user types after each pick: the clearance height above the part, a set-up
    // clearance, and for the edge the traverse towards +Y.
    const parameter_entry clearance_height{L"Param_Clearance_Height", utility::variant(20.0)};
    const parameter_entry setup_clearance{L"Param_SetUp_Clearance", utility::variant(2.0)};
    make_example(folder, "sources/roeders.base.json", "roeders_rms6.json",
                 {{L"ROEDERS_SLINE_alignment", edge_line, pick::line, nullptr,
                   {clearance_height, setup_clearance, {L"Param_Travel_Direction", utility::variant(1)}}},
                  {L"ROEDERS_SCDRILL_datum", bore_arc, pick::circle, nullptr, {clearance_height}},
                  {L"ROEDERS_SPOINT_inspection", top_point, pick::point, nullptr,
                   {clearance_height, setup_clearance}}});
}

}  // namespace make_examples
