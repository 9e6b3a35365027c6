// Counters a reader compares across the sizes of a benchmark.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// `count_name`: the items one iteration works on; `time_name`: the time per item.
inline void report_per_item(benchmark::State& state, const char* count_name, const char* time_name, double items)
{
    state.counters[count_name] = items;
    state.counters[time_name] = benchmark::Counter(items * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace bench
