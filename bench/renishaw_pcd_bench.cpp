// The Renishaw PCD cycle's toolpath, four touches per feature, at growing feature counts.
#include "bench/counters.h"
#include "bench/cycle_loops.h"

#include "probing/cycle_category.h"
#include "probing/geometry/pcd_circles.h"
#include "probing/extensions/renishaw/cycles/measure_pcd.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using probing::third_party::renishaw::cycles::measure_pcd;

void BM_RenishawPcdToolpath(benchmark::State& state)
{
    const int features = static_cast<int>(state.range(0));
    measure_pcd cycle(CycleCategory::inspection(), false);
    cycle.build_parameters(nullptr, nullptr, 0);
    cycle.operation_tool.diameter = 6.0;
    cycle.clearance_height->set_value(10.0);
    // The one input that follows the benchmark's argument; tool, clearance and circle diameters
    // stay fixed, so a change in time comes from the feature count.
    cycle.n_features->set_value(features);
    auto pattern = std::make_shared<probing::geometry::pcd_circles>();
    pattern->pitch_circle.diameter_actual = 200.0;
    pattern->start_circle.diameter_actual = 4.0;
    pattern->start_circle.entity.cam_id = 1;
    cycle.set_geometry(pattern);
    // Both updates come after the pattern, the tool diameter and the parameters are set, so that
    // the cycle sees their final values.
    cycle.on_geometry_updated(true);
    cycle.on_parameters_updated();
    // A false result ends the run with an error, so that a cycle without a toolpath is not
    // reported as a very fast one.
    if (!bench::time_toolpath(state, cycle, 500.0, 100.0))
        throw std::runtime_error("the pattern makes no toolpath");
    bench::report_per_item(state, "features", "feature_time", features);
}
BENCHMARK(BM_RenishawPcdToolpath)->Arg(10)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
