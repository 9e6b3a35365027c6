// Saving and loading operation data through the chunk records, and listing a document's
// operations in the operation manager.
#include "bench/bench_host.h"
#include "bench/counters.h"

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
    bench::report_per_item(state, "points", "point_time", points);
}
BENCHMARK(BM_SaveAndLoadContour)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A document of N operations opened and listed. `cleared`: the operation manager's refresh
// from an empty list, which binds and loads every operation; otherwise the list refreshed
// again with nothing changed, as every command's gate does.
void run_refresh(benchmark::State& state, bool cleared)
{
    const int operations = static_cast<int>(state.range(0));
    bench::load_program(operations);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    OperationManager& manager = probing_app()->operation_manager;
    manager.refresh(true);
    for (auto _ : state) {
        manager.refresh(cleared);
        benchmark::DoNotOptimize(manager.operations.size());
        if (cleared) {  // loading writes trace lines; the short unchanged refresh is not paused
            state.PauseTiming();
            bench::drop_host_records();
            state.ResumeTiming();
        }
    }
    destroy_application();
    bench::report_per_item(state, "ops", "op_time", operations);
}

void BM_OperationManagerRefresh(benchmark::State& state) { run_refresh(state, true); }
void BM_OperationManagerRefreshUnchanged(benchmark::State& state) { run_refresh(state, false); }
BENCHMARK(BM_OperationManagerRefresh)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OperationManagerRefreshUnchanged)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
