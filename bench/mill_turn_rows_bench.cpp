// The mill-turn settings page with N axis combination rows: one more combination added through
// the name-and-value modal (its rows rebuilt, the page laid out, the settings stored).
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "ui/xml_configuration/xml_mill_turn_settings_dialog.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

void BM_MillTurnRowsAdd(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    ProbingApplication& app = install_application();
    // The values cycle through 54 to 59, so row 7 gets 54 + 7 % 6 = 55. Each name carries its
    // index, so no combination replaces another.
    for (int i = 0; i < rows; ++i)
        app.settings.axis_combinations[L"Table " + std::to_wstring(i)] = 54 + i % 6;
    resource_handle_switch resources;
    CWnd panel;
    panel.CreateEx(0, nullptr, L"panel", WS_POPUP, 0, 0, 400, 800, nullptr, nullptr);
    auto page = std::make_unique<XML_MillTurn_AdditionalSettingsDialog>();
    if (!page->Create(XML_MillTurn_AdditionalSettingsDialog::template_id, &panel))
        throw std::runtime_error("the page was not made");
    UpdateValuesModal& modal = page->m_values_modal;
    for (auto _ : state) {
        page->OnAddAxisCombination();
        modal.m_name_edit.SetWindowTextW(L"Added");
        modal.m_value_edit.SetWindowTextW(L"59");
        modal.ShowWindow(SW_HIDE);
        page->ApplyAxisCombination();
        state.PauseTiming();
        // Cuts the list back to its first `rows` entries, untimed, so that every pass adds to a
        // list of the same size. Without it the list would grow by one per pass and the time would
        // depend on the iteration count.
        page->m_axis_list.resize(static_cast<Json::ArrayIndex>(rows));
        state.ResumeTiming();
    }
    // Only the list is cut back after a pass, so the last addition is still in the page's rows and
    // in the settings: from 10 starting combinations both must hold 11.
    if (page->m_axis_rows.size() != static_cast<std::size_t>(rows) + 1 ||
        app.settings.axis_combinations.size() != static_cast<std::size_t>(rows) + 1)
        throw std::runtime_error("the combination was not added");
    page->DestroyWindow();
    page.reset();
    panel.DestroyWindow();
    destroy_application();
    // The added row counts as an item as well.
    bench::report_per_item(state, "rows", "row_time", rows + 1);
}
BENCHMARK(BM_MillTurnRowsAdd)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
