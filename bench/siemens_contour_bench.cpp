// The Siemens contour detection cycle's NC text at growing segment counts: one move, and a
// branch while an alarm is chosen, per segment.
#include "bench/counters.h"
#include "bench/cycle_loops.h"

#include "probing/cnc_definition/siemens/cycles/measure_contour.h"
#include "probing/cycle_category.h"
#include "probing/geometry/contour.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using probing::cnc_definition::siemens;

void BM_SiemensContourOutput(benchmark::State& state)
{
    // The whole setup runs once, ahead of time_nc_output, so building the contour is no part of
    // the time reported per segment.
    const int segments = static_cast<int>(state.range(0));
    siemens::cycles::measure_contour cycle(CycleCategory::detection());
    cycle.build_parameters(nullptr, nullptr, 0);
    cycle.operation_tool.diameter = 6.0;
    cycle.clearance_height->set_value(10.0);
    auto contour = std::make_shared<probing::geometry::contour>();
    for (int i = 0; i < segments; ++i) {
        probing::geometry::line segment;
        // Odd segments slope and even ones lie flat at y = 0: i = 0 runs from (0, 0) to (1, 0), i
        // = 1 from (1, 0) to (2, 0.5). The contour is therefore not one straight line, whatever
        // the count.
        segment.point_1.set_actual({double(i), 0.0, 0.0});
        segment.point_2.set_actual({double(i + 1), (i % 2) * 0.5, 0.0});
        contour->segments.push_back(segment);
    }
    cycle.set_geometry(contour);
    bench::time_nc_output(state, cycle);
    bench::report_per_item(state, "segments", "segment_time", segments);
}

}  // namespace

BENCHMARK(BM_SiemensContourOutput)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
