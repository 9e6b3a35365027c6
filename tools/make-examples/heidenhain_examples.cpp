#include "tools/make-examples/heidenhain_examples.h"

#include "app/application.h"
#include "app/text.h"
#include "cam/probing_operation.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/line.h"
#include "probing/geometry/point.h"
#include "probing/registry.h"
#include "tools/make-examples/example_document.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace make_examples {

namespace {

namespace fs = std::filesystem;

// Entities of the base document.
constexpr int edge_line = 1;  // the back edge of the block, along X
constexpr int bore_arc = 2;   // a bore of diameter 20
constexpr int ring_arc = 3;   // a calibration ring of diameter 50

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

void add_cycle(probing::operation& op, const cycle_recipe& recipe)
{
    ProbingApplication& app = *probing_app();
    std::shared_ptr<probing::probe_cycle> cycle;
    probing::create_cycle(app.controller, cycle, L"", recipe.cycle_id, app.kind);
    if (!cycle)
        throw std::runtime_error("the controller has no cycle " + utility::to_utf8(recipe.cycle_id));
    op.insert_cycle(cycle);
    op.fresh = true;
    const probing::cam::CamEntityRef entity(recipe.entity, -1);
    probing::geometry_ptr geometry;
    switch (recipe.as) {
    case picked::line: geometry = std::make_shared<probing::geometry::line>(entity); break;
    case picked::circle: geometry = std::make_shared<probing::geometry::circle>(entity); break;
    case picked::point: geometry = std::make_shared<probing::geometry::point>(entity); break;
    }
    int plane = 1, wcs = 1;
    op.set_geometry(geometry, plane, wcs);
    for (const parameter_entry& entry : recipe.parameters)
        if (!op.set_parameter_value(entry.key, entry.value))
            throw std::runtime_error("the cycle refused " + utility::to_utf8(entry.key));
    if (recipe.result && !op.set_meas_result_enabled(recipe.result, true))
        throw std::runtime_error("the cycle has no result " + utility::to_utf8(recipe.result));
}

void make_heidenhain_examples(const fs::path& folder)
{
    // What a user types after each pick: the clearance height above the part and a set-up
    // clearance; for 421 the diameter's limits, for 412 the preset table row.
    const parameter_entry clearance_height{L"Q260", utility::variant(20.0)};
    const parameter_entry setup_clearance{L"Q320", utility::variant(2.0)};
    make_example(folder, "heidenhain_rotation.json",
                 {{L"TCH_PROBE_400", edge_line, picked::line, nullptr, {clearance_height, setup_clearance}},
                  {L"TCH_PROBE_421", bore_arc, picked::circle, L"diameter_actual",
                   {clearance_height, setup_clearance, {L"Q275", utility::variant(20.1)},
                    {L"Q276", utility::variant(19.9)}}}});
    make_example(folder, "heidenhain_datum.json",
                 {{L"TCH_PROBE_412", bore_arc, picked::circle, nullptr,
                   {clearance_height, setup_clearance, {L"Q305", utility::variant(std::wstring(L"1"))}}}});
    make_example(folder, "heidenhain_measuring.json",
                 {{L"TCH_PROBE_462", ring_arc, picked::circle, nullptr, {clearance_height, setup_clearance}}});
}

}  // namespace make_examples
