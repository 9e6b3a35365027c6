// The Renishaw contour cycle's NC output on fanuc, one protected move and one probe-triggered
// branch per segment, at growing segment counts.
#include "bench/counters.h"
#include "bench/cycle_loops.h"

#include "app/settings.h"
#include "probing/geometry/contour.h"
#include "probing/registry.h"
#include "probing/extensions/renishaw/cycles/measure_contour.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using probing::third_party::renishaw::cycles::measure_contour;

void BM_RenishawContourOutput(benchmark::State& state)
{
    const int segments = static_cast<int>(state.range(0));
    ProbingAppSettings settings;
    // The control is chosen by this name, so it has to be set before the definition is made; the
    // cycle is then created against that controller.
    settings.post.control_name = L"fanuc_renishaw";
    std::shared_ptr<probing::cnc_definition::base> controller;
    if (!probing::create_cnc_definition(settings, controller))
        throw std::runtime_error("no fanuc Renishaw control");
    std::shared_ptr<probing::probe_cycle> made;
    probing::create_cycle(controller, made, L"renishaw", L"renishaw_contour_detection", 0);
    // The cast gives null both when no cycle was made and when the name led to a cycle of another
    // type, so one check covers both.
    const auto cycle = std::dynamic_pointer_cast<measure_contour>(made);
    if (!cycle)
        throw std::runtime_error("no contour cycle");
    cycle->clearance_height->set_value(10.0);
    cycle->detection_validation.entries[3].action = 1;
    auto chain = std::make_shared<probing::geometry::contour>();
    for (int i = 0; i < segments; ++i) {
        // The segments lie end to end along X, one unit long each: segment 2 runs from X2 to X3,
        // where segment 3 begins, so the chain has no gaps.
        probing::geometry::line segment;
        segment.point_1.set_actual({static_cast<double>(i), 0.0, 0.0});
        segment.point_2.set_actual({static_cast<double>(i + 1), 0.0, 0.0});
        chain->segments.push_back(segment);
    }
    cycle->set_geometry(chain);
    // The control, cycle and chain are made once, before the benchmark's loop starts, so their
    // cost stays out of the time per segment.
    bench::time_nc_output(state, *cycle);
    bench::report_per_item(state, "segments", "segment_time", segments);
}
BENCHMARK(BM_RenishawContourOutput)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
