// Saving and loading operation data through the chunk records, and listing a document's
// operations in the operation manager.
#include "bench/bench_host.h"

#include "app/application.h"
#include "cam/cam_operation.h"
#include "cam/probing_operation.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// One operation whose cycle has a contour of P points: Save (which stores the data in chunk
// records and drops the old ones), then a fresh binding's Load from those records.
void BM_SaveAndLoadContour(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    bench::load_contour(points);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    const int id = bench::first_operation_id();
    auto saved = std::make_shared<probing::operation>(id);
    if (!saved->Load())
        throw std::runtime_error("the contour operation does not load");
    for (auto _ : state) {
        if (!saved->Save())
            throw std::runtime_error("the contour operation is not saved");
        probing::operation loaded(id);
        if (!loaded.Load())
            throw std::runtime_error("the contour operation does not load");
        benchmark::DoNotOptimize(loaded.cycles.size());
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    destroy_application();
    state.counters["data_bytes"] = static_cast<double>(probing::cam::ReadStoredChunks(id).size());
    state.counters["points"] = points;
    state.counters["point_time"] = benchmark::Counter(static_cast<double>(points) * state.iterations(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SaveAndLoadContour)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A document of N operations opened and listed: the operation manager's refresh from an
// empty list, which binds and loads every operation.
void BM_OperationManagerRefresh(benchmark::State& state)
{
    const int operations = static_cast<int>(state.range(0));
    bench::load_program(operations);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    OperationManager& manager = probing_app()->operation_manager;
    for (auto _ : state) {
        manager.refresh(true);
        benchmark::DoNotOptimize(manager.operations.size());
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    destroy_application();
    state.counters["ops"] = operations;
    state.counters["op_time"] = benchmark::Counter(static_cast<double>(operations) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OperationManagerRefresh)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same list refreshed again with nothing changed, as every command's gate does.
void BM_OperationManagerRefreshUnchanged(benchmark::State& state)
{
    const int operations = static_cast<int>(state.range(0));
    bench::load_program(operations);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    OperationManager& manager = probing_app()->operation_manager;
    manager.refresh(true);
    for (auto _ : state) {
        manager.refresh(false);
        benchmark::DoNotOptimize(manager.operations.size());
    }
    destroy_application();
    state.counters["ops"] = operations;
    state.counters["op_time"] = benchmark::Counter(static_cast<double>(operations) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OperationManagerRefreshUnchanged)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
