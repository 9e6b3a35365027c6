// Regenerating an operation through the host (operation manager code 7 calls its regenerate
// entry, m_regen), with the NCI write, at growing numbers of touches.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include <torvane/nci.h>
#include <torvane/op_list.h>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

void BM_RegenerateTouches(benchmark::State& state)
{
    const int touches = static_cast<int>(state.range(0));
    bench::load_touch_grid(touches);
    const int id = bench::first_operation_id();
    TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
    const auto regenerate = [&] {
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(list.OpByID(id), 7, &entry, &ok);
        if (!ok)
            throw std::runtime_error("the operation does not regenerate");
    };
    // The first command makes the application object and loads the operation; the later
    // ones, which the loop measures, find both.
    regenerate();
    for (auto _ : state) {
        regenerate();
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    state.counters["nci_records"] = static_cast<double>(host::nci_records(id).size());
    bench::report_per_item(state, "touches", "touch_time", touches);
}
BENCHMARK(BM_RegenerateTouches)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
