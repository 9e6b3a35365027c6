// The Cycle page on a cycle of N parameters: the rebuild that makes a row per parameter, and
// the refresh that loads every row from the model after an edit.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "operations/probing_operation.h"
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

// The grid's operation with N more parameters on its current cycle, every other one an
// additional input.
void add_parameters(int parameters)
{
    const auto operation = bench::open_touch_grid(2);
    const auto cycle = operation->current_cycle();
    for (int i = 0; i < parameters; ++i)
        cycle->add_parameter(std::make_shared<probing::cycle::parameter>(
            1000 + i, L"bench_" + std::to_wstring(i), L"Bench", 1.0, probing::cycle::limits::unbounded(), 2,
            probing::cycle::state_default, L"", L"", i % 2 == 0));
}

class page_host {
public:
    page_host()
    {
        parent.CreateEx(0, nullptr, L"page", WS_POPUP, 0, 0, 400, 600, nullptr, nullptr);
        if (!page.Create(page.GetTemplateId(), &parent))
            throw std::runtime_error("the Cycle page is not made");
    }
    ~page_host()
    {
        page.DestroyWindow();
        parent.DestroyWindow();
    }

    resource_handle_switch use_addin_module;
    CWnd parent;
    CycleParameterTabDialog page;
};

void BM_CyclePageRebuild(benchmark::State& state)
{
    const int parameters = static_cast<int>(state.range(0));
    add_parameters(parameters);
    {
        page_host host;
        for (auto _ : state)
            host.page.Rebuild();
        if (host.page.rows.size() < static_cast<std::size_t>(parameters))
            throw std::runtime_error("a row is missing");
    }
    destroy_application();
    bench::report_per_item(state, "parameters", "parameter_time", parameters);
}
BENCHMARK(BM_CyclePageRebuild)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CyclePageRefresh(benchmark::State& state)
{
    const int parameters = static_cast<int>(state.range(0));
    add_parameters(parameters);
    {
        page_host host;
        for (auto _ : state)
            host.page.Refresh();
    }
    destroy_application();
    bench::report_per_item(state, "parameters", "parameter_time", parameters);
}
BENCHMARK(BM_CyclePageRefresh)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
