// The arithmetic of user-defined cycle templates: one group of the size a template holds,
// joined n times into one text, evaluated as a whole.
#include "bench/counters.h"
#include "probing/cnc_definition/custom_cycles/expression_evaluator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string joined_groups(int groups)
{
    const std::string group = "((0-2.5000)+q(p(3)+p(4))*S(0.5))";
    std::string text = group;
    for (int i = 1; i < groups; ++i)
        text += "+" + group;
    return text;
}

void BM_EvaluateExpression(benchmark::State& state)
{
    const std::string text = joined_groups(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(probing::cnc_definition::custom_cycles::evaluate_expression(text, false));
    state.counters["characters"] = static_cast<double>(text.size());
    bench::report_per_item(state, "groups", "time_per_group", static_cast<double>(state.range(0)));
    state.counters["evaluations_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_EvaluateExpression)->Arg(1)->Arg(10)->Arg(300);
