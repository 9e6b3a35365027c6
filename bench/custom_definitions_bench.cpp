// The custom definition store: the index of N definition folders, a custom control found
// among them, a custom control of N cycles initialised, and the builder's edit operations on
// definitions and cycles of N entries.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/custom_cycles/cycle_operations.h"
#include "probing/cnc_definition/custom_cycles/cycle_references.h"
#include "probing/cnc_definition/custom_cycles/cycle_templates.h"
#include "probing/cnc_definition/custom_cycles/definition_folders.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/expression_check.h"
#include "probing/cnc_definition/custom_cycles/store.h"

#include "utility/json.h"
#include "utility/files.h"

#include <json/value.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace cc = probing::cnc_definition::custom_cycles;
namespace fs = std::filesystem;

const char* const strategies[] = {"point_one_axis", "circle_id", "corner_od", "edge_one_axis"};
const char* const categories[] = {"alignment", "datum", "inspection"};

// A definition of `cycles` cycles made as the builder makes them, each category in turn.
Json::Value definition_of(int cycles)
{
    Json::Value definition(Json::objectValue);
    definition["name"] = "Bench Control";
    definition["type"] = "control";
    definition["cycles"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < cycles; ++i)
        definition["cycles"].append(cc::make_cycle_from_template("Cycle " + std::to_string(i), "",
                                                                 strategies[i % 4], categories[i % 3], definition));
    return definition;
}

// `folders` user control folders "control_0" ... each with a small definition; the last one
// is the one the loader looks for.
fs::path make_control_folders(int folders)
{
    const fs::path root = bench::scratch() / "shared" / "custom_cycles" / "custom_controls";
    fs::remove_all(root);
    const Json::Value definition = definition_of(3);
    for (int i = 0; i < folders; ++i) {
        const fs::path folder = root / ("control_" + std::to_string(i));
        fs::create_directories(folder);
        if (!utility::write_json_file(utility::path_text(folder / "control_config.json"), definition))
            throw std::runtime_error("a definition file is not written");
    }
    return root;
}

}  // namespace

fs::path bench::write_custom_control(const std::string& id, int cycles)
{
    const fs::path folder = bench::scratch() / "shared" / "custom_cycles" / "custom_controls" / id;
    fs::create_directories(folder);
    if (!utility::write_json_file(utility::path_text(folder / "control_config.json"), definition_of(cycles)))
        throw std::runtime_error("a definition file is not written");
    return folder;
}

namespace {

// One `step` per iteration over N fresh user control folders.
template <typename Step>
void over_control_folders(benchmark::State& state, Step step)
{
    const int folders = static_cast<int>(state.range(0));
    const fs::path root = make_control_folders(folders);
    for (auto _ : state) {
        step(folders);
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    fs::remove_all(root);
    bench::report_per_item(state, "folders", "folder_time", folders);
}

void BM_ListDefinitions(benchmark::State& state)
{
    over_control_folders(state, [](int folders) {
        if (static_cast<int>(cc::list_definitions()["controls"].size()) != folders)
            throw std::runtime_error("the index misses folders");
    });
}
BENCHMARK(BM_ListDefinitions)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LoadCustomControl(benchmark::State& state)
{
    over_control_folders(state, [](int folders) {
        std::shared_ptr<probing::cnc_definition::base> control;
        if (!cc::load_custom_control(control, L"control_" + std::to_wstring(folders - 1)))
            throw std::runtime_error("the control is not found");
        benchmark::DoNotOptimize(control.get());
    });
}
BENCHMARK(BM_LoadCustomControl)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CustomControlInitialise(benchmark::State& state)
{
    const int cycles = static_cast<int>(state.range(0));
    const Json::Value definition = definition_of(cycles);
    for (auto _ : state) {
        cc::custom_control control(L"bench", L"Bench Control", definition);
        control.initialise();
        if (static_cast<int>(control.cycles.size()) != cycles)
            throw std::runtime_error("the control misses cycles");
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    bench::report_per_item(state, "cycles", "cycle_time", cycles);
}
BENCHMARK(BM_CustomControlInitialise)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A cycle of `params` user parameters numbered from 2.
Json::Value cycle_of(int params)
{
    Json::Value cycle(Json::objectValue);
    cycle["params"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < params; ++i) {
        Json::Value param(Json::objectValue);
        param["num_id"] = i + 2;
        param["name_id"] = "p" + std::to_string(i);
        cycle["params"].append(param);
    }
    return cycle;
}

// One parameter added (next number, upsert), one moved and the list reordered reversed.
void BM_EditParameterList(benchmark::State& state)
{
    const int params = static_cast<int>(state.range(0));
    Json::Value cycle = cycle_of(params);
    std::vector<int> reversed(static_cast<std::size_t>(params));
    std::iota(reversed.rbegin(), reversed.rend(), 2);
    for (auto _ : state) {
        Json::Value entry(Json::objectValue);
        entry["num_id"] = cc::next_param_num_id(cycle);
        Json::Value edited = cc::upsert_param(entry, cycle);
        edited = cc::move_param(params / 2 + 2, std::move(edited), true);
        edited = cc::reorder_params(reversed, std::move(edited));
        benchmark::DoNotOptimize(edited);
    }
    bench::report_per_item(state, "params", "param_time", params);
}
BENCHMARK(BM_EditParameterList)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The cycle editor's OK on a definition of N cycles: replace, then propagate a common
// parameter; and the offers of existing parameters for that cycle.
void BM_StoreEditedCycle(benchmark::State& state)
{
    const int cycles = static_cast<int>(state.range(0));
    const Json::Value definition = definition_of(cycles);
    Json::Value edited = definition["cycles"][0];
    edited["params"][0]["common_parameter"] = true;
    for (auto _ : state) {
        const Json::Value stored = cc::propagate_common_parameters(cc::replace_cycle(definition, edited), edited);
        benchmark::DoNotOptimize(cc::existing_params(stored, edited));
    }
    bench::report_per_item(state, "cycles", "cycle_time", cycles);
}
BENCHMARK(BM_StoreEditedCycle)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A text of N bracketed expressions with references between plain words.
void BM_CheckBracketedExpressions(benchmark::State& state)
{
    const int expressions = static_cast<int>(state.range(0));
    std::string text;
    for (int i = 0; i < expressions; ++i)
        text += "G1 X[{x1_axis}+q(p(3)+p(4))*S(0.5)] ";
    for (auto _ : state)
        if (!cc::check_bracketed_expressions(text))
            throw std::runtime_error("the expressions are refused");
    bench::report_per_item(state, "expressions", "expression_time", expressions);
}
BENCHMARK(BM_CheckBracketedExpressions)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
