// bench_probing: the add-in's benchmarks (docs/benchmarks.md, "Benchmarks").
#include "bench/bench_host.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken out the flags it knows, so whatever is left stops the run here,
    // before install has anything to undo.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    int result = 0;
    bench::install();
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "bench_probing: " << error.what() << "\n";
        result = 1;
    }
    // Reached after a caught exception too, so install is paired with uninstall on both paths.
    bench::uninstall();
    benchmark::Shutdown();
    return result;
}
