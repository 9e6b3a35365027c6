// The display page shown and hidden on a set of N highlighted results over the four probing
// operations of the bench program (rows, stored entities, levels, pop-ups and the stored
// rectangles grow with N), one leader-line tick over P visible pop-ups, and a tolerance typed
// into an operation row and a colour selection on an operation of N results.
#include "bench/bench_host.h"
#include "bench/counters.h"
#include "bench/program_results.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "report/result_sets.h"
#include "ui/report/info_popup.h"
#include "ui/report/measurement_display_tab.h"
#include "ui/toolkit/messages.h"
#include "utility/guid.h"

#include <torvane/event.h>
#include <torvane/function_panel.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <stdexcept>
#include <string>

namespace {

constexpr int display_bench_operations = 4;

long display_bench_minor_faults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The page faults of the timed loop per result: a step that hands its buffers back to the
// system and faults them in again shows here before it shows in the time.
void report_faults_per_result(benchmark::State& state, long faults, int entries)
{
    state.counters["faults_per_result"] =
        static_cast<double>(faults) / (static_cast<double>(state.iterations()) * entries);
}

struct display_bench_page {
    resource_handle_switch resources;
    CWnd parent;
    MeasurementDisplayTab page;

    display_bench_page()
    {
        parent.CreateEx(0, nullptr, L"report", WS_POPUP, 0, 0, 400, 800, nullptr, nullptr);
        if (!page.Create(MeasurementDisplayTab::template_id, &parent))
            throw std::runtime_error("the display page was not made");
    }
    ~display_bench_page()
    {
        page.m_popups.clear();
        page.m_rows.clear();
        page.DestroyWindow();
        parent.DestroyWindow();
    }
};

ProbingApplication& display_bench_application()
{
    bench::forget_loaded_document();
    bench::load_program(display_bench_operations);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    ProbingApplication& app = *probing_app();
    app.operation_manager.refresh(true);
    return app;
}

void BM_DisplayPageShowHide(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    ProbingApplication& app = display_bench_application();
    const std::wstring key = utility::guid_to_string(utility::guid_from_string(L""));
    probing::measurement_results::write_result_set(
        bench::program_results(app.operation_manager.operation_ids(), entries, key));
    probing::measurement_results::store_result_set_keys({key});
    probing::measurement_results::take_snapshot(app);
    host::ui::set_graphics_rect({400, 0, 1600, 900});
    {
        display_bench_page shown;
        MeasurementDisplayTab& page = shown.page;
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
        std::size_t drawn = 0;
        const long faults = display_bench_minor_faults();
        for (auto _ : state) {
            page.SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown_other, -1);
            drawn = page.m_highlight_entities.size();
            page.SendMessage(WM_PAGE_COMMAND, toolkit::code_panel_closes, -1);
        }
        report_faults_per_result(state, display_bench_minor_faults() - faults, entries);
        if (drawn + display_bench_operations < static_cast<std::size_t>(entries) ||
            page.m_rows.size() != display_bench_operations)
            throw std::runtime_error("the page drew another number of results");
        Json::Value written;
        if (!probing::measurement_results::read_result_set(key, written) ||
            written["data"].size() != static_cast<Json::ArrayIndex>(entries))
            throw std::runtime_error("the set lost entries");
    }
    destroy_application();
    bench::forget_loaded_document();
    bench::report_per_item(state, "results", "result_time", entries);
}
BENCHMARK(BM_DisplayPageShowHide)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PopupLeaderTick(benchmark::State& state)
{
    const int popups = static_cast<int>(state.range(0));
    display_bench_application();
    host::ui::set_graphics_rect({400, 0, 1600, 900});
    host::events::set_view_mapping(0.1);
    {
        display_bench_page shown;
        MeasurementDisplayTab& page = shown.page;
        for (int i = 0; i < popups; ++i) {
            auto popup = std::make_unique<InfoPopup>(&page);
            popup->Create(InfoPopup::template_id, &page);
            popup->MoveWindow(500 + i % 40, 100 + i % 30, 240, 150, TRUE);
            popup->SetTarget({double(i), 0, 0});
            popup->UpdateAnchor();
            popup->ShowWindow(SW_SHOWNOACTIVATE);
            page.m_popups.emplace(std::make_pair(1, i), std::move(popup));
        }
        for (auto _ : state) {
            page.m_view_center_reset = true;
            page.UpdatePopupLeaders();
        }
        if (page.m_leader_entities.size() != static_cast<std::size_t>(popups))
            throw std::runtime_error("a pop-up got no leader line");
        page.m_view_center_reset = true;
        page.m_popups.clear();
        page.UpdatePopupLeaders();
    }
    host::events::reset();
    destroy_application();
    bench::forget_loaded_document();
    bench::report_per_item(state, "popups", "popup_time", popups);
}
BENCHMARK(BM_PopupLeaderTick)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The page shown on a stored set of N results of the first bench operation; `run` times one
// command on it.
template <class Command>
void display_bench_command(benchmark::State& state, Command run)
{
    const int entries = static_cast<int>(state.range(0));
    ProbingApplication& app = display_bench_application();
    const std::wstring key = utility::guid_to_string(utility::guid_from_string(L""));
    probing::measurement_results::write_result_set(
        bench::program_results({app.operation_manager.operation_ids().at(0)}, entries, key));
    probing::measurement_results::store_result_set_keys({key});
    host::ui::set_graphics_rect({400, 0, 1600, 900});
    {
        display_bench_page shown;
        MeasurementDisplayTab& page = shown.page;
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown_other, -1);
        int round = 0;
        const long faults = display_bench_minor_faults();
        for (auto _ : state)
            run(page, round++);
        report_faults_per_result(state, display_bench_minor_faults() - faults, entries);
        Json::Value written;
        if (page.m_rows.size() != 1 || page.m_rows[0].results.size() != static_cast<std::size_t>(entries) ||
            !probing::measurement_results::read_result_set(key, written) ||
            written["data"].size() != static_cast<Json::ArrayIndex>(entries))
            throw std::runtime_error("the command lost results");
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_panel_closes, -1);
    }
    destroy_application();
    bench::forget_loaded_document();
    bench::report_per_item(state, "results", "result_time", entries);
}

// A new upper tolerance typed into the operation row: every entry written and evaluated again,
// the set stored, the rows rebuilt and the results redrawn.
void BM_OperationToleranceEdit(benchmark::State& state)
{
    display_bench_command(state, [](MeasurementDisplayTab& page, int round) {
        RealEditCtrl& edit = page.m_rows.at(0).windows->upper_edit;
        edit.setValue(round % 2 ? 0.04 : 0.05);
        page.ApplyToleranceEdit(edit.GetDlgCtrlID(), false);
    });
}
BENCHMARK(BM_OperationToleranceEdit)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The green and the red button in turn: the checks set, the chosen set written, a redraw.
void BM_ColourSelection(benchmark::State& state)
{
    display_bench_command(state, [](MeasurementDisplayTab& page, int round) {
        if (round % 2)
            page.OnSelectRed();
        else
            page.OnSelectGreen();
    });
}
BENCHMARK(BM_ColourSelection)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
