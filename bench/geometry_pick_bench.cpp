// The Cycle page's geometry picks at growing sizes: a chain of N lines made one contour, and a
// window selection of N arcs made N circles in one commit.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "operations/probing_operation.h"
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include <torvane/document.h>
#include <torvane/event.h>
#include <torvane/geometry_standin.h>
#include <torvane/script.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

// Clears the whole record, so every field that a benchmark does not fill in reads as zero. The
// record type goes in after the memset, which would wipe it otherwise.
ent blank(std::int32_t type)
{
    ent record;
    std::memset(&record, 0, sizeof record);
    record.h.type = type;
    return record;
}

// The Cycle page on the current probing operation, made as the panel makes it.
struct page_host {
    // The parent window must exist before the page is created on it. If Create fails, the throw
    // leaves the constructor and the destructor body below does not run; only the two members are
    // destroyed.
    page_host()
    {
        parent.CreateEx(0, nullptr, L"panel", WS_POPUP, 0, 0, 400, 800, nullptr, nullptr);
        if (!page.Create(page.GetTemplateId(), &parent))
            throw std::runtime_error("the Cycle page was not made");
    }
    ~page_host()
    {
        // The child page goes first, since destroying the parent window would take its child
        // windows with it.
        page.DestroyWindow();
        parent.DestroyWindow();
    }
    CWnd parent;
    CycleParameterTabDialog page;
};

// The first operation of the loaded document, made current.
std::shared_ptr<probing::operation> current_operation()
{
    // Must succeed before probing_app() is dereferenced.
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    ProbingApplication& app = *probing_app();
    // Chosen before the current operation is asked for, so the pick works on the first operation
    // of whichever document the caller has loaded.
    app.operation_manager.current_id = bench::first_operation_id();
    auto operation = app.current_probing_operation();
    if (!operation)
        throw std::runtime_error("no current probing operation");
    return operation;
}

void BM_PickChainOfLines(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    bench::load_contour(4);
    const auto operation = current_operation();
    std::vector<double> ids;
    for (int i = 0; i < lines; ++i) {
        // Line i runs from x = i to x = i + 1, so each end is exactly the next start: 10 lines
        // make one open chain from x = 0 to x = 10.
        ent record = blank(host::entity_line);
        record.u.ln.start = {double(i), 0, 0};
        record.u.ln.end = {double(i + 1), 0, 0};
        ids.push_back(host::insert_entity(record)->e.h.id);
    }
    // Declared before the page, so it is in force while the page is created and, by reverse
    // destruction, until the page is gone.
    resource_handle_switch use_addin_module;
    page_host host;
    const std::size_t cycles = operation->cycles.size();
    const auto before = operation->current_cycle()->geometry();
    for (auto _ : state) {
        state.PauseTiming();
        // Each round needs its own answer and the same starting flag; both are set with the clock
        // stopped, so just the pick is timed.
        host::queue_answer({"chain", true, 0, {}, ids});
        operation->fresh = true;
        state.ResumeTiming();
        host.page.PickChain(static_cast<int>(probing::measure_type::contour), true);
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    // The cycle count must stay as it was while the current cycle's geometry differs, which tells
    // a changed cycle from an added one.
    if (operation->cycles.size() != cycles || operation->current_cycle()->geometry() == before)
        throw std::runtime_error("the chain did not make one feature in the current cycle");
    destroy_application();
    bench::report_per_item(state, "lines", "line_time", lines);
}
BENCHMARK(BM_PickChainOfLines)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PickArcsByWindowSelection(benchmark::State& state)
{
    const int arcs = static_cast<int>(state.range(0));
    bench::load_program(1);
    const auto operation = current_operation();
    std::vector<long> ids;
    for (int i = 0; i < arcs; ++i) {
        ent record = blank(host::entity_arc);
        // Centres 20 apart with radius 5 keep the circles separate: the first spans x = -5 to 5,
        // the second 15 to 25. The sweep of two pi closes each arc.
        record.u.arc.centre = {double(20 * i), 0, 0};
        record.u.arc.radius = 5;
        record.u.arc.sweep = 2 * std::numbers::pi;
        record.u.arc.view = 1;
        ids.push_back(host::insert_entity(record)->e.h.id);
    }
    resource_handle_switch use_addin_module;
    page_host host;
    std::size_t cycles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Drops the cycles of the round before, so every round starts from the same state.
        operation->reset_cycles();
        // The input is pushed ahead because PickArcs runs on this same thread and nothing could
        // supply it during the call.
        host::events::push_window_selection(ids);
        host::events::push_key(27);
        state.ResumeTiming();
        host.page.PickArcs(15);
        state.PauseTiming();
        // Overwritten each round, so the check after the loop judges the last round.
        cycles = operation->cycles.size();
        host::events::reset();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    if (cycles != static_cast<std::size_t>(arcs))
        throw std::runtime_error("the window selection did not make one circle per arc");
    destroy_application();
    bench::report_per_item(state, "arcs", "arc_time", arcs);
}
BENCHMARK(BM_PickArcsByWindowSelection)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
