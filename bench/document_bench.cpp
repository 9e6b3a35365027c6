// Opening documents: the add-in's migration on "TVEVENT_FILE_OPEN", and the host stand-in's
// loader at growing numbers of entities.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "commands/host_events.h"

#include <torvane/data_store.h>
#include <torvane/document.h>
#include <torvane/geometry_standin.h>
#include <torvane/host_standin.h>
#include <torvane/op_list.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// m_notify(6) on a document of N operations that was never migrated: the add-in binds every
// operation of every machine group and renames legacy add-in file names.
void BM_DocumentOpenMigration(benchmark::State& state)
{
    const int operations = static_cast<int>(state.range(0));
    bench::forget_loaded_document();
    bench::load_program(operations);
    const auto unmigrated = host::data_store();
    for (auto _ : state) {
        state.PauseTiming();
        host::set_data_store(unmigrated);
        bench::drop_host_records();
        state.ResumeTiming();
        m_notify(6);
    }
    if (host::data_store() == unmigrated)
        throw std::runtime_error("the document was not migrated");
    bench::forget_loaded_document();
    bench::report_per_item(state, "ops", "op_time", operations);
}
BENCHMARK(BM_DocumentOpenMigration)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A document of E points listed in falling id order, written once per size.
fs::path points_document(int entities)
{
    const fs::path file = bench::scratch() / "documents" / ("points-" + std::to_string(entities) + ".json");
    if (fs::exists(file))
        return file;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "{\"entities\": [";
    for (int i = 0; i < entities; ++i)
        out << (i ? ",\n" : "\n") << "{\"type\": \"point\", \"id\": " << entities - i << ", \"position\": [" << i % 100
            << ", " << i / 100 << ", 0]}";
    out << "]}\n";
    return file;
}

// host::load_document of E entities: reading, the id checks of every insert and the final
// ordering by id.
void BM_HostDocumentLoad(benchmark::State& state)
{
    const int entities = static_cast<int>(state.range(0));
    const fs::path file = points_document(entities);
    bench::forget_loaded_document();
    for (auto _ : state) {
        host::load_document(file);
        benchmark::DoNotOptimize(host::entity_count());
    }
    if (host::entity_count() != static_cast<std::size_t>(entities))
        throw std::runtime_error("the document did not load whole");
    host::reset();
    bench::report_per_item(state, "entities", "entity_time", entities);
}
BENCHMARK(BM_HostDocumentLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// host::load_document and host::save_document of a program of N probing operations (each with
// its stored data records and NCI): reading the file, decoding every record and listing each
// operation after the ones before it; then writing it all again. Twice the operations should
// cost twice the time.
fs::path saved_program(int operations)
{
    const fs::path file = bench::scratch() / "documents" / ("saved-program-" + std::to_string(operations) + ".json");
    bench::load_program(operations);
    if (!fs::exists(file))
        host::save_document(file);
    return file;
}

void BM_HostProgramOpen(benchmark::State& state)
{
    const int operations = static_cast<int>(state.range(0));
    const fs::path file = saved_program(operations);
    bench::forget_loaded_document();
    for (auto _ : state)
        host::load_document(file);
    if (Hvn::Globals::Database::MainOpMgr().GetMainOpList().GetSize() != operations)
        throw std::runtime_error("the program did not load whole");
    bench::report_per_item(state, "ops", "op_time", operations);
}
BENCHMARK(BM_HostProgramOpen)->Arg(10)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_HostProgramSave(benchmark::State& state)
{
    const int operations = static_cast<int>(state.range(0));
    const fs::path file = saved_program(operations);
    const fs::path copy = file.parent_path() / ("copy-" + file.filename().string());
    for (auto _ : state)
        host::save_document(copy);
    if (fs::file_size(copy) != fs::file_size(file))
        throw std::runtime_error("the program did not save as it loaded");
    fs::remove(copy);
    bench::report_per_item(state, "ops", "op_time", operations);
}
BENCHMARK(BM_HostProgramSave)->Arg(10)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
