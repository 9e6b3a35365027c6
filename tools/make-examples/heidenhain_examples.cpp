#include "tools/make-examples/heidenhain_examples.h"

#include "tools/make-examples/example_document.h"

namespace make_examples {

namespace {

namespace fs = std::filesystem;

// Entities of the base document.
constexpr int edge_line = 1;  // the back edge of the block, along X
constexpr int bore_arc = 2;   // a bore of diameter 20
constexpr int ring_arc = 3;   // a calibration ring of diameter 50

}  // namespace

void make_heidenhain_examples(const fs::path& folder)
{
    // What a user types after each pick: the clearance height above the part and a set-up
    // clearance; for 421 the diameter's limits, for 412 the preset table row.
    const parameter_entry clearance_height{L"Q260", utility::variant(20.0)};
    const parameter_entry setup_clearance{L"Q320", utility::variant(2.0)};
    const char* const base = "sources/heidenhain.base.json";
    make_example(folder, base, "heidenhain_rotation.json",
                 {{L"TCH_PROBE_400", edge_line, pick::line, nullptr, {clearance_height, setup_clearance}},
                  {L"TCH_PROBE_421", bore_arc, pick::circle, L"diameter_actual",
                   {clearance_height, setup_clearance, {L"Q275", utility::variant(20.1)},
                    {L"Q276", utility::variant(19.9)}}}});
    make_example(folder, base, "heidenhain_datum.json",
                 {{L"TCH_PROBE_412", bore_arc, pick::circle, nullptr,
                   {clearance_height, setup_clearance, {L"Q305", utility::variant(std::wstring(L"1"))}}}});
    make_example(folder, base, "heidenhain_measuring.json",
                 {{L"TCH_PROBE_462", ring_arc, pick::circle, nullptr, {clearance_height, setup_clearance}}});
}

}  // namespace make_examples
