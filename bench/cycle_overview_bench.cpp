// The builder's Cycles page over a definition of N cycles (the three types in turn): its rows
// destroyed and built again, and the New Cycle dialog's copy-source list filled.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "ui/cycle_builder/custom_cycle_builder_overview_tab.h"

#include <torvane/document.h>

#include <json/value.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// Types take turns by index, so 10 cycles split into 4 alignment, 3 datum and 3 inspection. Cycle
// 4 gets num_id 50005, the type datum and open set to true.
Json::Value overview_definition(int cycles)
{
    static const char* const types[] = {"alignment", "datum", "inspection"};
    Json::Value definition(Json::objectValue);
    definition["id"] = "bench_control";
    definition["type"] = "control";
    Json::Value& list = definition["cycles"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < cycles; ++i) {
        Json::Value cycle(Json::objectValue);
        cycle["num_id"] = 50001 + i;
        cycle["id"] = "cycle_" + std::to_string(i);
        cycle["name"] = "Cycle " + std::to_string(i);
        cycle["description"] = "Bench cycle";
        cycle["type"] = types[i % 3];
        cycle["strategy"] = "circle_id";
        cycle["open"] = i % 2 == 0;
        list.append(cycle);
    }
    return definition;
}

// One `step` per iteration on a Cycles page made once (inside a hidden dialog), over N cycles.
template <typename Step>
void over_overview_cycles(benchmark::State& state, Step step)
{
    const int cycles = static_cast<int>(state.range(0));
    host::load_document(std::filesystem::path(TORVANE_SOURCE_DIR) / "examples" / "sources" / "heidenhain.base.json");
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    // The definition is in place before the page is made, and it stays the same for the whole
    // loop, so the iterations work on the same N cycles.
    probing_app()->set_builder_definition(overview_definition(cycles));
    {
        resource_handle_switch use_addin_module;
        // Serves only as the page's parent. The dialog that BM_AddCycleOpen opens is another
        // object, the page's own add_modal.
        AddCycleModal frame;
        if (!frame.Create(AddCycleModal::template_id, nullptr))
            throw std::runtime_error("the frame is not made");
        CustomCycleBuilderOverviewTab page;
        if (!page.Create(page.GetTemplateId(), &frame))
            throw std::runtime_error("the page is not made");
        page.MoveWindow(0, 0, 400, 600);
        for (auto _ : state) {
            // The step runs on the clock together with its count check; only the dropping of host
            // records is left out.
            step(page, cycles);
            state.PauseTiming();
            bench::drop_host_records();
            state.ResumeTiming();
        }
        // The page's window is destroyed before the frame's, since destroying a parent window also
        // destroys its children.
        page.DestroyWindow();
        frame.DestroyWindow();
    }
    destroy_application();
    bench::report_per_item(state, "cycles", "cycle_time", cycles);
}

void BM_CycleOverviewRebuild(benchmark::State& state)
{
    over_overview_cycles(state, [](CustomCycleBuilderOverviewTab& page, int cycles) {
        page.RefreshRows();
        // The page keeps its rows in three lists, so only their sum can be compared with N: 4, 3
        // and 3 make up the 10 cycles of the smallest run.
        const std::size_t rows = page.rows[0].size() + page.rows[1].size() + page.rows[2].size();
        if (rows != static_cast<std::size_t>(cycles))
            throw std::runtime_error("the page misses rows");
    });
}
BENCHMARK(BM_CycleOverviewRebuild)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Each iteration opens the dialog and cancels it again, so the next one does not open it on top of
// an open dialog. Both calls are timed.
void BM_AddCycleOpen(benchmark::State& state)
{
    over_overview_cycles(state, [](CustomCycleBuilderOverviewTab& page, int cycles) {
        page.add_modal.Open(3);
        page.add_modal.OnCancel();
        // The list has one entry besides the cycles, so 10 cycles give 11. It is counted after the
        // cancel, so cancelling must leave the entries in place.
        if (page.add_modal.copy_list.GetCount() != cycles + 1)
            throw std::runtime_error("the copy-source list misses cycles");
    });
}
BENCHMARK(BM_AddCycleOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
