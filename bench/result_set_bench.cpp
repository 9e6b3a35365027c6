// The measurement report's work at growing sizes: reading a machine result file of L lines
// over a document of four probing operations, and the data page's rebuild over N stored sets.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "report/result_file.h"
#include "report/result_sets.h"
#include "ui/report/measurement_data_tab.h"
#include "utility/guid.h"
#include "utility/text.h"
#include "utility/files.h"

#include <torvane/data_store.h>
#include <torvane/op_list.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Lines are dealt out over these by remainder, so with four operations the fifth line names the
// first one again.
constexpr int result_bench_operations = 4;

// The program's operations acquired; their ids in list order.
std::vector<int> result_bench_program()
{
    // Clears what an earlier benchmark may have left loaded. The caller ends the run with
    // destroy_application and forget_loaded_document; this function only sets up.
    bench::forget_loaded_document();
    bench::load_program(result_bench_operations);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    // The ids are read from the operation manager, so it is refreshed against the newly loaded
    // program first.
    probing_app()->operation_manager.refresh(true);
    return probing_app()->operation_manager.operation_ids();
}

// L lines naming the operations in turn, each at its first cut with five values.
void BM_ReadResultFile(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::vector<int> ids = result_bench_program();
    const fs::path file = bench::scratch() / ("results-" + std::to_string(lines) + ".txt");
    {
        // The stream has a block of its own, so the file is flushed and closed before the reader
        // opens it.
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < lines; ++i)
            out << ids[static_cast<std::size_t>(i) % ids.size()] << " 1 0.0125 -0.008 0.042 0.1 -0.1\r\n";
    }
    std::size_t entries = 0;
    for (auto _ : state) {
        // The file is read anew in every pass, so the time per line includes opening it as well as
        // parsing it.
        const auto loaded = probing::measurement_results::read_result_file(utility::path_text(file), L"txt");
        if (!loaded)
            throw std::runtime_error("the result file was not read");
        // Kept for the check after the loop, which expects one entry per line: 1000 lines must
        // give 1000 entries.
        entries = loaded->set["data"].size();
        // Keeps the host's records from piling up over the passes. The timer is not paused, so
        // this counts in the time per line.
        bench::drop_host_records();
    }
    if (entries != static_cast<std::size_t>(lines))
        throw std::runtime_error("the set lost lines");
    destroy_application();
    bench::forget_loaded_document();
    bench::report_per_item(state, "lines", "line_time", lines);
}
BENCHMARK(BM_ReadResultFile)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// N listed sets of ten lines each; every iteration rebuilds the page's rows.
void BM_ResultSetRows(benchmark::State& state)
{
    const int sets = static_cast<int>(state.range(0));
    const std::vector<int> ids = result_bench_program();
    const fs::path file = bench::scratch() / "results-rows.txt";
    {
        std::ofstream out(file, std::ios::binary);
        // Ten lines over four operations: the first two are named three times, the other two
        // twice.
        for (int i = 0; i < 10; ++i)
            out << ids[static_cast<std::size_t>(i) % ids.size()] << " 1 0.0125 -0.008 0.042 0.1 -0.1\n";
    }
    // Read once, before the timed loop, as the pattern for all the sets; only their headers
    // differ.
    const auto loaded = probing::measurement_results::read_result_file(utility::path_text(file), L"txt");
    if (!loaded)
        throw std::runtime_error("the result file was not read");
    std::vector<std::wstring> keys;
    for (int i = 0; i < sets; ++i) {
        // A copy of the whole value, so the new GUID and name do not reach the pattern that the
        // next set is made from.
        Json::Value set = loaded->set;
        const std::wstring key = utility::guid_to_string(utility::guid_from_string(L""));
        set["header"]["GUID"] = utility::to_utf8(key);
        set["header"]["name"] = "Set " + std::to_string(i);
        probing::measurement_results::write_result_set(set);
        // The same text goes into the set's header and into the list, so that the listed key names
        // the stored set.
        keys.push_back(key);
    }
    // Listed in one go after the last write, so that no key is listed before its set is stored.
    probing::measurement_results::store_result_set_keys(keys);
    resource_handle_switch resources;
    CWnd parent;
    parent.CreateEx(0, nullptr, L"report", WS_POPUP, 0, 0, 400, 800, nullptr, nullptr);
    MeasurementDataTab page;
    if (!page.Create(MeasurementDataTab::template_id, &parent))
        throw std::runtime_error("the data page was not made");
    for (auto _ : state) {
        page.RebuildRows();
        bench::drop_host_records();
    }
    // One row per listed set is expected; a page that skipped sets would otherwise pass for a
    // faster one.
    if (page.rows.size() != static_cast<std::size_t>(sets))
        throw std::runtime_error("the page lost rows");
    // The page goes before the parent it was created on, and both before the application and the
    // document.
    page.DestroyWindow();
    parent.DestroyWindow();
    destroy_application();
    bench::forget_loaded_document();
    bench::report_per_item(state, "sets", "set_time", sets);
}
BENCHMARK(BM_ResultSetRows)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
