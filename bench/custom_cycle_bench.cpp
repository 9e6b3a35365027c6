// The two posting hooks of a user-defined cycle whose work grows with its description: an
// iterator toolpath of n passes, and a cycle call line of n parameters; and the reading of its
// finished lines beside their twins with n text parameters in its call.
#include "bench/counters.h"
#include "bench/cycle_loops.h"
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include <benchmark/benchmark.h>
#include <json/value.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using probing::cnc_definition::custom_cycles::cycles::custom_cycle;

// Takes the object by value, so the caller's copy keeps its fields; name, id and description are
// overwritten whatever they held.
std::shared_ptr<custom_cycle> cycle_of(Json::Value object)
{
    object["name"] = "Bench";
    object["id"] = "bench";
    object["description"] = "";
    return custom_cycle::create(L"bench", object, Json::Value());
}

// With key "p3" and id 3 the formatting becomes "P3=[{p3}*2]", so each parameter brings an
// expression to evaluate and not just a fixed text.
Json::Value real_parameter(const std::string& key, int id)
{
    Json::Value entry;
    entry["num_id"] = id;
    entry["name_id"] = key;
    entry["valueType"] = "float";
    entry["defaultValue"] = 1.5;
    entry["limit"]["min"] = -1e9;
    entry["limit"]["max"] = 1e9;
    entry["formatting"] = "P" + std::to_string(id) + "=[{" + key + "}*2]";
    // Keeps the parameter in the output whatever its value, so that the work grows with the number
    // of parameters.
    entry["always_outputted"] = true;
    return entry;
}

// Only the number of passes changes between sizes; the loop has one move, whose X and Y are
// expressions of the counter.
void BM_CustomToolpath(benchmark::State& state)
{
    const int passes = static_cast<int>(state.range(0));
    Json::Value entry;
    entry["loop_type"] = "iterator";
    entry["constant"] = "i";
    entry["initialization"] = "0";
    entry["condition"]["operator"] = "<";
    entry["condition"]["expression1"] = "[{i}]";
    // The comparison is strict and the counter starts at 0, so 10 passes run i from 0 to 9, with X
    // going from 0 to 18 and Y from 5 to 14.
    entry["condition"]["expression2"] = std::to_string(passes);
    entry["increment"]["operator"] = "++";
    entry["increment"]["value"] = "1";
    Json::Value move;
    move["move_type"] = "linear";
    move["position"]["x"] = "[{i}*2]";
    move["position"]["y"] = "[{i}+5]";
    move["position"]["z"] = "-3";
    // Appending to a value that is still null turns it into an array, so neither this list nor the
    // toolpath below is created first.
    entry["moves"].append(move);
    Json::Value object;
    object["strategy"] = "custom_geometry";
    object["toolpath"].append(entry);
    auto cycle = cycle_of(object);
    // The parameter bears the same name, i, as the constant of the loop.
    cycle->parameters.push_back(custom_cycle::make_parameter(real_parameter("i", 1)));
    bench::time_toolpath(state, *cycle, 800, 120);
    bench::report_per_item(state, "passes", "pass_time", passes);
}

// A point cycle whose call writes the parameters 1 to `count`, each made by `entry`.
std::shared_ptr<custom_cycle> call_cycle(int count, const std::function<Json::Value(int)>& entry)
{
    Json::Value object;
    object["strategy"] = "point_one_axis";
    object["outputStart"] = "CALL";
    auto cycle = cycle_of(object);
    // Counts from 1 up to and including count, since the index also serves as the parameter's
    // number.
    for (int i = 1; i <= count; ++i)
        cycle->parameters.push_back(custom_cycle::make_parameter(entry(i)));
    return cycle;
}

void BM_CustomCycleOutput(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // The index goes into the name as well, so no two parameters share a key.
    auto cycle = call_cycle(count, [](int i) { return real_parameter("p" + std::to_string(i), i); });
    bench::time_nc_output(state, *cycle);
    bench::report_per_item(state, "parameters", "parameter_time", count);
}

void BM_CustomCycleFinishedLines(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    auto cycle = call_cycle(count, [](int i) {
        // Starts from the numeric entry and replaces type, default and formatting; the number,
        // name and limits remain. For i = 3 the formatting is "S3=[{s3}]", without arithmetic.
        Json::Value entry = real_parameter("s" + std::to_string(i), i);
        entry["valueType"] = "string";
        entry["defaultValue"] = "LEFT_FACE";
        entry["formatting"] = "S" + std::to_string(i) + "=[{s" + std::to_string(i) + "}]";
        return entry;
    });
    // The result is handed to DoNotOptimize so that the compiler cannot drop the call as unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(cycle->finished_line_refusal());
    bench::report_per_item(state, "parameters", "parameter_time", count);
}

}  // namespace

// No unit is given, so times are shown in the library's default, nanoseconds. The three sizes,
// each ten times the last, let the time per item show whether the cost grows faster than the
// input.
BENCHMARK(BM_CustomCycleFinishedLines)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_CustomToolpath)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_CustomCycleOutput)->Arg(10)->Arg(100)->Arg(1000);
