// The XML configuration panel's write of the post's probing section, for a section holding a
// chain of D nested elements: rewritten up to the writers' depth limit of 1000 levels, refused
// with the damaged section's box above it. The post is a scratch file of the run.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "utility/files.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string nested_section_post(int depth)
{
    std::string post = "%\r\nO1000\r\n#<torvane_probing version=\"2.1\">\r\n#<settings><post/></settings>\r\n#";
    for (int i = 0; i < depth; ++i)
        post += "<a>";
    for (int i = 0; i < depth; ++i)
        post += "</a>";
    return post + "\r\n#</torvane_probing>\r\nM30\r\n";
}

void BM_RewriteProbingSection(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    bench::load_program(1);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    ProbingApplication& app = *probing_app();
    const fs::path post = bench::scratch() / "section_rewrite.pst";
    app.settings.files.post_path = utility::path_text(post);
    app.settings.files.post_name = L"section_rewrite";
    const std::string text = nested_section_post(depth);
    const bool refused = depth + 1 > 1000;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(post, std::ios::binary | std::ios::trunc) << text;
        bench::drop_host_records();
        state.ResumeTiming();
        if (app.settings.write_to_post() == refused)
            throw std::runtime_error("the section of depth " + std::to_string(depth) +
                                     (refused ? " was rewritten" : " was not rewritten"));
    }
    destroy_application();
    fs::remove(post);
    bench::report_per_item(state, "levels", "level_time", depth);
}
BENCHMARK(BM_RewriteProbingSection)->Arg(10)->Arg(100)->Arg(999)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
