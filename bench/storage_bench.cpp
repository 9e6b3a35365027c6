// Saving and loading operation data through the chunk records, and listing a document's
// operations in the operation manager.
#include "bench/bench_host.h"
#include "bench/counters.h"
#include "bench/heap_counter.h"

#include "app/application.h"
#include "operations/cam_operation.h"
#include "operations/probing_operation.h"

#include <benchmark/benchmark.h>
#include <json/json.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Thread CPU seconds of jsoncpp's own parse of `text` and compact write of what it parsed,
// as the stored text is written.
double json_round_trip_floor(const std::vector<char>& text, int repeats)
{
    Json::CharReaderBuilder reader_builder;
    const std::unique_ptr<Json::CharReader> reader(reader_builder.newCharReader());
    Json::StreamWriterBuilder writer_builder;
    writer_builder["indentation"] = "";
    writer_builder["emitUTF8"] = true;
    double total = 0;
    for (int i = 0; i < repeats; ++i) {
        const double start = bench::cpu_seconds();
        Json::Value root;
        std::string errors;
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
            throw std::runtime_error("the stored text does not parse: " + errors);
        const std::string written = Json::writeString(writer_builder, root);
        benchmark::DoNotOptimize(written.size());
        total += bench::cpu_seconds() - start;
    }
    return total / repeats;
}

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
    double seconds = 0;
    double saving = 0;
    for (auto _ : state) {
        saved->modified = true;  // else Save finds nothing to store
        const double start = bench::cpu_seconds();
        if (!saved->Save())
            throw std::runtime_error("the contour operation is not saved");
        const double saved_at = bench::cpu_seconds();
        probing::operation loaded(id);
        if (!loaded.Load())
            throw std::runtime_error("the contour operation does not load");
        benchmark::DoNotOptimize(loaded.cycles.size());
        const double end = bench::cpu_seconds();
        seconds += end - start;
        saving += saved_at - start;
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    destroy_application();
    const std::vector<char> stored = probing::cam::ReadStoredChunks(id);
    const double floor = json_round_trip_floor(stored, 3);
    state.counters["data_bytes"] = static_cast<double>(stored.size());
    state.counters["floor_cpu_ms"] = floor * 1e3;
    state.counters["to_floor"] = seconds / static_cast<double>(state.iterations()) / floor;
    state.counters["save_cpu_ms"] = saving / static_cast<double>(state.iterations()) * 1e3;
    bench::report_per_item(state, "points", "point_time", points);
}
BENCHMARK(BM_SaveAndLoadContour)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A document of N operations opened and listed. `cleared`: the operation manager's refresh
// from an empty list, which binds and loads every operation; otherwise the list refreshed
// again with nothing changed, as every command's gate does. `held_kb_per_op`: the heap the
// loaded list holds, per operation.
void run_refresh(benchmark::State& state, bool cleared)
{
    const int operations = static_cast<int>(state.range(0));
    bench::load_program(operations);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    OperationManager& manager = probing_app()->operation_manager;
    manager.operations.clear();
    const std::ptrdiff_t unloaded = bench::heap::held();
    manager.refresh(true);
    const double loaded_bytes = static_cast<double>(bench::heap::held()) - static_cast<double>(unloaded);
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
    state.counters["held_kb_per_op"] = loaded_bytes / 1024.0 / operations;
}

void BM_OperationManagerRefresh(benchmark::State& state) { run_refresh(state, true); }
void BM_OperationManagerRefreshUnchanged(benchmark::State& state) { run_refresh(state, false); }
BENCHMARK(BM_OperationManagerRefresh)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OperationManagerRefreshUnchanged)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The pick of L lines set as the contour of a cycle: every element looked up and fitted.
void BM_SetContourGeometry(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::vector<int> ids = bench::load_lines(lines);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    auto op = std::make_shared<probing::operation>(bench::first_operation_id());
    if (!op->Load())
        throw std::runtime_error("the operation does not load");
    for (auto _ : state) {
        bench::set_contour(*op, ids);
        benchmark::DoNotOptimize(op->cycles.size());
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    destroy_application();
    bench::report_per_item(state, "lines", "line_time", lines);
}
BENCHMARK(BM_SetContourGeometry)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
