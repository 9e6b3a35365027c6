// The bulk edit window on an operation of N cycles, all marked: the refresh that refills its
// lists and snapshots the current cycle, then Update, which gives one parameter value, the
// results and the custom outputs to every cycle.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "operations/probing_operation.h"
#include "ui/operation_dialog/bundle_edit_dialog.h"
#include "ui/toolkit/buttons.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

void BM_BulkEditUpdate(benchmark::State& state)
{
    const int cycles = static_cast<int>(state.range(0));
    const auto operation = bench::open_touch_grid(cycles);
    for (const auto& [cut, cycle] : operation->cycles) cycle->bulk_edit_mark = true;
    operation->set_current_cut(operation->cycles.begin()->first);

    resource_handle_switch use_addin_module;
    BundleEditDialog dialog;
    if (!dialog.Create(BundleEditDialog::IDD, nullptr) || dialog.parameter_page.rows.empty())
        throw std::runtime_error("the bulk edit window is not made");
    ParameterField& row = *dialog.parameter_page.rows.front();
    row.on_off->SetCheck(BST_CHECKED);
    double value = 30.0;
    for (auto _ : state) {
        dialog.RefreshContents();
        value = value == 30.0 ? 35.0 : 30.0;
        row.SetValue(value);
        dialog.OnOK();
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    if (operation->cycles.rbegin()->second->find_parameter(row.key)->value.to_double() != value)
        throw std::runtime_error("the last cycle did not receive the value");
    dialog.DestroyWindow();
    destroy_application();
    bench::report_per_item(state, "cycles", "cycle_time", cycles);
}
BENCHMARK(BM_BulkEditUpdate)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
