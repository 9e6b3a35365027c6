// Posting a program of N probing operations through the exports, in the call order of
// docs/posting.md, as torvane-host post drives them; and the floor of one post call, a
// plain write of a file of the same size in the same folder. A call's cost counts its system
// time and the wall clock too, so that a wait for the disk shows.
#include "bench/bench_host.h"
#include "bench/counters.h"
#include "bench/heap_counter.h"
#include "tools/torvane-host/post_driver.h"
#include "tools/torvane-host/posting_host.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// What one open, write and close of `bytes` bytes into `file` costs the thread, the file not
// existing before (the driver deletes the intermediate file before each call), written in
// `lines` equal pieces with the stream flushed after each (one piece: one plain write).
bench::thread_clock file_write_floor(const fs::path& file, std::size_t bytes, std::size_t lines, int repeats)
{
    lines = std::max<std::size_t>(lines, 1);
    const std::string piece(std::max<std::size_t>(bytes / lines, 1), 'x');
    bench::thread_clock total;
    for (int i = 0; i < repeats; ++i) {
        std::error_code ignored;
        fs::remove(file, ignored);
        const bench::thread_clock start = bench::thread_clock::now();
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            for (std::size_t n = 0; n < lines; ++n) {
                out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                out.flush();
            }
        }
        total += bench::thread_clock::now() - start;
    }
    fs::remove(file);
    return total / repeats;
}

// What posting the loaded document left: the program's size, the CPU of the timed posts and
// the most heap held above the loaded document in a post after them.
struct posted_program {
    std::size_t output_bytes = 0;
    std::size_t peak_above_document = 0;
    bench::thread_clock spent;  // in the timed posts, summed over the iterations
};

// Posts the loaded document once an iteration as a host posts it, the heap not counted (the
// host's records of the post before dropped first, outside the timed span); then once more
// outside the benchmark's time, the heap counted and `measuring`, when given, set.
posted_program post_each_iteration(benchmark::State& state, bool* measuring = nullptr)
{
    posted_program posted;
    bench::heap::count(false);
    for (auto _ : state) {
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
        const bench::thread_clock start = bench::thread_clock::now();
        post_driver driver(bench::addin(), post_options{}, "program");
        driver.run();
        posted.spent += bench::thread_clock::now() - start;
        posted.output_bytes = driver.output().size();
        benchmark::DoNotOptimize(posted.output_bytes);
    }
    bench::heap::count(true);
    bench::drop_host_records();
    const std::ptrdiff_t before = bench::heap::held();
    bench::heap::restart_peak();
    if (measuring)
        *measuring = true;
    post_driver(bench::addin(), post_options{}, "program").run();
    if (measuring)
        *measuring = false;
    posted.peak_above_document = static_cast<std::size_t>(std::max<std::ptrdiff_t>(bench::heap::peak() - before, 0));
    return posted;
}

void report_program(benchmark::State& state, const posted_program& posted)
{
    state.counters["nc_bytes"] = static_cast<double>(posted.output_bytes);
    state.counters["peak_heap_kb"] = static_cast<double>(posted.peak_above_document) / 1024.0;
}

// With `forced` 1 each call's file is forced to the disk as well (the file and its folder
// synced, as a forced whole write does), beside the same post without; `others` other files
// lie in the NCI folder meanwhile, as in the folder where a host keeps its jobs' NCI files.
void BM_PostProgram(benchmark::State& state)
{
    const int operations = static_cast<int>(state.range(0));
    bench::load_program(operations);
    bench::post_call_totals& calls = bench::post_calls();
    calls = {};
    calls.forced = state.range(1) != 0;
    calls.file = posting::nci_folder(posting::current_machine_group_id()) / "Probing.PrbNci";
    calls.counting = true;
    const fs::path folder = calls.file.parent_path();
    const auto other = [&folder](long n) { return folder / ("job-" + std::to_string(n) + ".nci"); };
    fs::create_directories(folder);
    for (long n = 0; n < state.range(2); ++n)
        std::ofstream(other(n)) << "0\n";
    const posted_program posted = post_each_iteration(state, &calls.reading_back);
    calls.counting = false;
    for (long n = 0; n < state.range(2); ++n)
        fs::remove(other(n));
    const double iterations = static_cast<double>(state.iterations());
    const bench::thread_clock per_call = calls.spent / static_cast<double>(calls.calls);
    const double bytes_per_call = calls.bytes / static_cast<double>(calls.calls_read);
    const bench::thread_clock floor = file_write_floor(calls.file.parent_path() / "Floor.PrbNci",
                                                       static_cast<std::size_t>(bytes_per_call), 1, 200);
    const double lines_per_call = calls.lines / static_cast<double>(calls.calls_read);
    const bench::thread_clock line_floor = file_write_floor(calls.file.parent_path() / "Floor.PrbNci",
                                                            static_cast<std::size_t>(bytes_per_call),
                                                            static_cast<std::size_t>(lines_per_call), 200);
    const double calls_per_op = calls.calls / iterations / operations;
    const double op_cpu = posted.spent.cpu / iterations / operations;
    bench::report_per_item(state, "ops", "op_time", operations);
    state.counters["calls_per_op"] = calls_per_op;
    // User and system, the whole post's.
    state.counters["op_cpu_us"] = op_cpu * 1e6;
    state.counters["op_to_calls"] = op_cpu / (calls_per_op * per_call.cpu);
    state.counters["call_cpu_us"] = per_call.cpu * 1e6;  // user and system
    state.counters["call_sys_us"] = per_call.system * 1e6;
    state.counters["call_wall_us"] = per_call.wall * 1e6;
    state.counters["floor_cpu_us"] = floor.cpu * 1e6;
    state.counters["call_to_floor"] = per_call.cpu / floor.cpu;
    state.counters["bytes_per_call"] = bytes_per_call;
    state.counters["lines_per_call"] = lines_per_call;
    state.counters["line_floor_cpu_us"] = line_floor.cpu * 1e6;
    state.counters["line_floor_wall_us"] = line_floor.wall * 1e6;
    state.counters["call_to_line_floor"] = per_call.cpu / line_floor.cpu;
    state.counters["wall_to_line_floor"] = per_call.wall / line_floor.wall;
    report_program(state, posted);
}
BENCHMARK(BM_PostProgram)
    ->ArgNames({"ops", "forced", "others"})
    ->Args({10, 0, 0})
    ->Args({10, 1, 0})
    ->Args({100, 0, 0})
    ->Args({100, 1, 0})
    ->Args({100, 0, 20000})
    ->Args({1000, 0, 0})
    ->Args({1000, 1, 0})
    ->Args({2000, 0, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The floor alone, at the sizes a post call writes.
void BM_PostCallFloor(benchmark::State& state)
{
    bench::load_program(10);
    const fs::path file = posting::nci_folder(posting::current_machine_group_id()) / "Floor.PrbNci";
    fs::create_directories(file.parent_path());
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(file_write_floor(file, bytes, 1, 1).cpu);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PostCallFloor)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One operation of N cycles posted, in the current form (0) or the old form (1), which the
// post converts: the time per cycle stays level as N grows.
void BM_PostOperationCycles(benchmark::State& state)
{
    const int cycles = static_cast<int>(state.range(0));
    bench::load_bore_datums(cycles, state.range(1) != 0);
    const posted_program posted = post_each_iteration(state);
    bench::report_per_item(state, "cycles", "cycle_time", cycles);
    report_program(state, posted);
}
BENCHMARK(BM_PostOperationCycles)
    ->ArgNames({"cycles", "old"})
    ->ArgsProduct({{10, 100, 300}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
