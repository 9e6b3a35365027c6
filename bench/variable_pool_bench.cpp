// The variable pool of a program read in one load: N results stored with their variables and
// N that wait for one, each of a key of its own, registered in turn; the waiting ones are handed
// the numbers between the stored ones when the load closes.
#include "bench/counters.h"
#include "probing/measurement_result.h"
#include "probing/variable_registry.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<probing::measurement_result> result(const std::wstring& key, int cut)
{
    auto made = std::make_shared<probing::measurement_result>();
    made->key = key;
    made->operation_id = 1;
    made->cut_number = cut;
    return made;
}

void BM_VariablePoolLoad(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<probing::measurement_result>> stored, waiting;
    for (int i = 0; i < count; ++i) {
        stored.push_back(result(L"stored_" + std::to_wstring(i), i));
        stored.back()->value = L"#" + std::to_wstring(1000 + 2 * i);
        waiting.push_back(result(L"waiting_" + std::to_wstring(i), i));
    }
    for (auto _ : state) {
        VariableRegistry pool;
        pool.prefix = L"#";
        pool.add_ranges({{1000, 1000 + 4 * count}});
        for (const auto& w : waiting)
            w->value = -1;
        {
            const VariableRegistry::load_scope loading(pool);
            for (int i = 0; i < count; ++i) {
                pool.add(waiting[static_cast<std::size_t>(i)]);
                pool.add(stored[static_cast<std::size_t>(i)]);
            }
        }
        benchmark::DoNotOptimize(pool.results.size());
    }
    bench::report_per_item(state, "results", "result_time", 2.0 * count);
}

// A program read back one operation a load, as a post reads it: N operations of two results
// that kept their variables, each removed and registered again in a load of its own. Twice the
// operations should cost twice the time.
void BM_VariablePoolLoadsInTurn(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<probing::measurement_result>> stored;
    for (int i = 0; i < 2 * count; ++i) {
        stored.push_back(result(L"stored_" + std::to_wstring(i % 2), 1));
        stored.back()->operation_id = i / 2;
        stored.back()->value = L"#" + std::to_wstring(1000 + i);
    }
    for (auto _ : state) {
        VariableRegistry pool;
        pool.prefix = L"#";
        pool.add_ranges({{1000, 1000 + 4 * count}});
        for (int op = 0; op < count; ++op) {
            const VariableRegistry::load_scope loading(pool);
            pool.remove_cycle(op, 1);
            pool.add(stored[static_cast<std::size_t>(2 * op)]);
            pool.add(stored[static_cast<std::size_t>(2 * op + 1)]);
        }
        benchmark::DoNotOptimize(pool.results.size());
    }
    bench::report_per_item(state, "ops", "op_time", count);
}

}  // namespace

BENCHMARK(BM_VariablePoolLoad)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VariablePoolLoadsInTurn)->Arg(10)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
