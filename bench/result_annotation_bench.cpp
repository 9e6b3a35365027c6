// The display page's annotation builder over one stored set of N entries spread over the
// four probing operations of the bench program: operation loads, toolpaths, pop-ups and the
// remembered levels grow with N.
#include "bench/bench_host.h"
#include "bench/counters.h"
#include "bench/program_results.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "report/result_sets.h"
#include "ui/report/info_popup.h"
#include "ui/report/measurement_display_tab.h"
#include "utility/guid.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

constexpr int annotation_bench_operations = 4;

void BM_BuildResultAnnotations(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    // The benchmarks share one process and its loaded document, so the document is forgotten here
    // and again at the end, to keep one run's operations out of the next.
    bench::forget_loaded_document();
    bench::load_program(annotation_bench_operations);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    ProbingApplication& app = *probing_app();
    app.operation_manager.refresh(true);
    const std::vector<int> ids = app.operation_manager.operation_ids();
    const std::wstring key = utility::guid_to_string(utility::guid_from_string(L""));
    const Json::Value set = bench::program_results(ids, entries, key);
    // The page is not handed the set: it has to find it through what is stored. So the set is
    // written, its key listed and the snapshot taken, in this order, before the page is created.
    probing::measurement_results::write_result_set(set);
    probing::measurement_results::store_result_set_keys({key});
    probing::measurement_results::take_snapshot(app);
    resource_handle_switch resources;
    CWnd parent;
    parent.CreateEx(0, nullptr, L"report", WS_POPUP, 0, 0, 400, 800, nullptr, nullptr);
    MeasurementDisplayTab page;
    if (!page.Create(MeasurementDisplayTab::template_id, &parent))
        throw std::runtime_error("the display page was not made");
    for (auto _ : state) {
        // Drops the pop-ups of the pass before, so that they do not pile up over the iterations.
        // This is inside the timed span, so clearing them is part of the time per entry.
        page.m_popups.clear();
        page.BuildResultAnnotations();
        bench::drop_host_records();
    }
    // Without toolpaths the builder matched no entry to an operation, and the loop would have
    // timed next to nothing.
    if (page.m_toolpaths.empty())
        throw std::runtime_error("no result was found");
    Json::Value written;
    // Reads the set back from the store instead of looking at `set`, so that entries lost there
    // while the annotations were built are noticed.
    if (!probing::measurement_results::read_result_set(key, written) ||
        written["data"].size() != static_cast<Json::ArrayIndex>(entries))
        throw std::runtime_error("the set lost entries");
    // Taken down in the reverse of the order they were made: pop-ups, page, parent window,
    // application, document.
    page.m_popups.clear();
    page.DestroyWindow();
    parent.DestroyWindow();
    destroy_application();
    bench::forget_loaded_document();
    bench::report_per_item(state, "entries", "entry_time", entries);
}
BENCHMARK(BM_BuildResultAnnotations)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
