// The timed loops the cycle benchmarks share: one cycle's NC text or one cycle's toolpath.
#pragma once

#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/probe_cycle.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

// The cycle's NC text in a text-only writer; reports its size as "nc_bytes".
inline void time_nc_output(benchmark::State& state, probing::probe_cycle& cycle)
{
    probing::probe_nci_writer writer;
    writer.record_mode = false;
    writer.text_mode = true;
    for (auto _ : state) {
        writer.nc_text.clear();
        benchmark::DoNotOptimize(cycle.on_output_after_coordinates(writer, false, false));
    }
    state.counters["nc_bytes"] = static_cast<double>(writer.nc_text.size());
}

// The cycle's toolpath into one fresh section; reports the section's entities as "moves".
// Answers whether the last pass succeeded.
inline bool time_toolpath(benchmark::State& state, probing::probe_cycle& cycle, double feedrate,
                          double meas_feedrate)
{
    std::size_t moves = 0;
    bool made = true;
    for (auto _ : state) {
        toolpath path;
        path.feedrate = feedrate;
        path.meas_feedrate = meas_feedrate;
        path.sections.emplace_back();
        made = cycle.on_generate_toolpath(path);
        moves = path.sections.back().entities.size();
        benchmark::DoNotOptimize(moves);
    }
    state.counters["moves"] = static_cast<double>(moves);
    return made;
}

}  // namespace bench
