// The custom output editor at growing sizes: the list page rebuilding the rows of N outputs,
// and the variable menu's tables and menu built for a custom control of C cycles.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/custom_cycles/cycle_templates.h"
#include "ui/custom_output/custom_log_selection_menu.h"
#include "ui/custom_output/custom_log_tab.h"
#include "ui/custom_output/custom_logs_tab.h"

#include <json/value.h>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

namespace cc = probing::cnc_definition::custom_cycles;

// The application acquired on a program of one operation.
void acquire_for_custom_outputs()
{
    bench::load_program(1);
    // The program is loaded first because acquiring can be refused over the machine group; the
    // throw keeps callers from going on to probing_app() without an application.
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
}

// Only RebuildRows is on the clock: the outputs, the parent window and the page are made once
// before the loop.
void BM_CustomLogRows(benchmark::State& state)
{
    const int outputs = static_cast<int>(state.range(0));
    acquire_for_custom_outputs();
    ProbingApplication& app = *probing_app();
    for (int i = 0; i < outputs; ++i)
        app.custom_logs.push_back({L"log_" + std::to_wstring(i), L"", {}, {L"datum", L"inspection"},
                                   {L"circle_id", L"pcd_id"}, {L"; LOG {op.id}"}, true});
    // Stands before Create, since MFC looks a dialog template id up in the current resource
    // handle.
    resource_handle_switch use_addin_module;
    CWnd parent;
    parent.CreateEx(0, nullptr, L"panel", WS_POPUP, 0, 0, 600, 800, nullptr, nullptr);
    // Held by pointer so that the page object can be destroyed by hand below, ahead of its parent
    // window and the application.
    auto page = std::make_unique<CustomLogsTab>();
    if (!page->Create(CustomLogsTab::template_id, &parent))
        throw std::runtime_error("the list page is not made");
    for (auto _ : state) {
        page->RebuildRows();
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    // The outputs were appended to the application's list, so equality also needs that list to
    // have been empty at the start.
    if (static_cast<int>(page->rows.size()) != outputs)
        throw std::runtime_error("the page misses rows");
    page->DestroyWindow();
    page.reset();
    parent.DestroyWindow();
    destroy_application();
    bench::report_per_item(state, "rows", "row_time", outputs);
}
BENCHMARK(BM_CustomLogRows)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CustomLogVariableMenu(benchmark::State& state)
{
    const int cycles = static_cast<int>(state.range(0));
    const char* const strategies[] = {"point_one_axis", "circle_id", "corner_od", "edge_one_axis"};
    const char* const categories[] = {"alignment", "datum", "inspection"};
    Json::Value definition(Json::objectValue);
    definition["name"] = "Bench Control";
    definition["type"] = "control";
    definition["cycles"] = Json::Value(Json::arrayValue);
    // Strategies repeat every 4 cycles and categories every 3, so the pairs repeat only after 12:
    // cycle 5 is circle_id with inspection. The definition passed in already holds the cycles made
    // before this one.
    for (int i = 0; i < cycles; ++i)
        definition["cycles"].append(cc::make_cycle_from_template("Cycle " + std::to_string(i), "", strategies[i % 4],
                                                                 categories[i % 3], definition));
    acquire_for_custom_outputs();
    ProbingApplication& app = *probing_app();
    auto control = std::make_shared<cc::custom_control>(L"bench", L"Bench Control", definition);
    control->initialise();
    // The application and the loop share this one control, already initialised, so the tables are
    // filled from the same object the application holds.
    app.controller = control;
    // Both lists name every category and strategy used above, so neither filter has a reason to
    // leave a cycle out.
    const std::vector<std::wstring> checked_categories = {L"alignment", L"datum", L"inspection"};
    const std::vector<std::wstring> checked_strategies = {L"point_one_axis", L"circle_id", L"corner_od",
                                                          L"edge_one_axis"};
    int items = 0;
    for (auto _ : state) {
        CustomLogTab::FillVariableTables(app, control);
        probing::CustomLogSelectionMenu menu;
        menu.CreatePopupMenu();
        menu.Build(checked_categories, checked_strategies);
        items = menu.GetMenuItemCount();
        state.PauseTiming();
        bench::drop_host_records();
        // The menu is a local of the loop body and is destroyed after the clock restarts, so its
        // teardown counts in the next measurement.
        state.ResumeTiming();
    }
    // The top level has three entries for 10 cycles and for 1000 alike, so this shows that the
    // menu was built, not that each cycle is in it.
    if (items != 3)
        throw std::runtime_error("the menu lacks its three entries");
    destroy_application();
    bench::report_per_item(state, "cycles", "cycle_time", cycles);
}
BENCHMARK(BM_CustomLogVariableMenu)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
