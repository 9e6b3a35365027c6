#include "tools/make-examples/heidenhain_examples.h"

#include "cam/probing_operation.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/line.h"
#include "tools/make-examples/example_document.h"

#include <string>
#include <vector>

namespace make_examples {

namespace {

namespace fs = std::filesystem;

// Entities of the base document.
constexpr int edge_line = 1;  // the back edge of the block, along X
constexpr int bore_arc = 2;   // a bore of diameter 20
constexpr int ring_arc = 3;   // a calibration ring of diameter 50

struct cycle_recipe {
    const wchar_t* cycle_id;
    int entity;
    bool circle;                              // picked as a circle, else as a line
    const wchar_t* result = nullptr;          // a result switched on
    std::vector<typed_value> parameters = {};  // values typed after the pick
};

void add_cycle(probing::operation& op, const cycle_recipe& recipe)
{
    const probing::cam::CamEntityRef entity(recipe.entity, -1);
    probing::geometry_ptr geometry;
    if (recipe.circle)
        geometry = std::make_shared<probing::geometry::circle>(entity);
    else
        geometry = std::make_shared<probing::geometry::line>(entity);
    make_examples::add_cycle(op, recipe.cycle_id, geometry, recipe.parameters, recipe.result);
}

void make_example(const fs::path& folder, const char* output, const std::vector<cycle_recipe>& cycles)
{
    make_document(folder, "sources/heidenhain.base.json", output, [&] {
        const auto op = create_operation();
        for (const cycle_recipe& recipe : cycles)
            add_cycle(*op, recipe);
        save_operation(*op);
    });
}

}  // namespace

void make_heidenhain_examples(const fs::path& folder)
{
    // What a user types after each pick: the clearance height above the part and a set-up
    // clearance; for 421 the diameter's limits, for 412 the preset table row.
    const typed_value clearance_height{L"Q260", utility::variant(20.0)};
    const typed_value setup_clearance{L"Q320", utility::variant(2.0)};
    make_example(folder, "heidenhain_rotation.json",
                 {{L"TCH_PROBE_400", edge_line, false, nullptr, {clearance_height, setup_clearance}},
                  {L"TCH_PROBE_421", bore_arc, true, L"diameter_actual",
                   {clearance_height, setup_clearance, {L"Q275", utility::variant(20.1)},
                    {L"Q276", utility::variant(19.9)}}}});
    make_example(folder, "heidenhain_datum.json",
                 {{L"TCH_PROBE_412", bore_arc, true, nullptr,
                   {clearance_height, setup_clearance, {L"Q305", utility::variant(std::wstring(L"1"))}}}});
    make_example(folder, "heidenhain_measuring.json",
                 {{L"TCH_PROBE_462", ring_arc, true, nullptr, {clearance_height, setup_clearance}}});
}

}  // namespace make_examples
