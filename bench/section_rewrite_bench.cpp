// The writers of the post's probing section. The XML configuration panel's write for a section
// holding a chain of D nested elements: rewritten up to the writers' depth limit of 1000
// levels, refused with the damaged section's box above it. The custom output editor's write of
// a section of N outputs, one of them edited: the others go back as the post held them. The
// post is a scratch file of the run.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "probing/post/probing_section.h"
#include "utility/files.h"
#include "utility/text.h"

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

// The application on a one-operation program, its settings naming the scratch post `name`.
ProbingApplication& application_on(const fs::path& post, const wchar_t* name)
{
    bench::load_program(1);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    ProbingApplication& app = *probing_app();
    app.settings.files.post_path = utility::path_text(post);
    app.settings.files.post_name = name;
    return app;
}

// The post written afresh before each write (untimed), the write timed; then the post removed.
template <class Write>
void time_writes(benchmark::State& state, const fs::path& post, const std::string& text, Write write)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(post, std::ios::binary | std::ios::trunc) << text;
        bench::drop_host_records();
        state.ResumeTiming();
        write();
    }
    destroy_application();
    fs::remove(post);
}

void BM_RewriteProbingSection(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    const fs::path post = bench::scratch() / "section_rewrite.pst";
    ProbingApplication& app = application_on(post, L"section_rewrite");
    const std::string text = nested_section_post(depth);
    const bool refused = depth + 1 > 1000;
    // A value the post does not hold: the section is written.
    app.settings.post.machine_type = L"bench";
    time_writes(state, post, text, [&] {
        if (app.settings.write_to_post() == refused)
            throw std::runtime_error("the section of depth " + std::to_string(depth) +
                                     (refused ? " was rewritten" : " was not rewritten"));
    });
    bench::report_per_item(state, "levels", "level_time", depth);
}
BENCHMARK(BM_RewriteProbingSection)->Arg(10)->Arg(100)->Arg(999)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

std::string outputs_post(int outputs)
{
    std::string post = "%\r\nO1000\r\n#<torvane_probing version=\"2.1\">\r\n#<settings><post/></settings>\r\n"
                       "#<custom_log>\r\n";
    for (int i = 0; i < outputs; ++i)
        post += "#<log id=\"log_" + std::to_string(i) + "\" category=\"WorkpieceInspection\"><output><substring>; LOG " +
                std::to_string(i) + " {op.cut_number}</substring></output></log>\r\n";
    return post + "#</custom_log>\r\n#</torvane_probing>\r\nM30\r\n";
}

void BM_WriteCustomOutputs(benchmark::State& state)
{
    const int outputs = static_cast<int>(state.range(0));
    const fs::path post = bench::scratch() / "custom_outputs.pst";
    ProbingApplication& app = application_on(post, L"custom_outputs");
    const std::string text = outputs_post(outputs);
    std::ofstream(post, std::ios::binary | std::ios::trunc) << text;
    app.settings.custom_logs.clear();
    app.settings.custom_log_xml.clear();
    app.settings.read_xml(utility::to_utf8(probing::read_probing_section_from_file(app.settings.files)));
    if (app.settings.custom_logs.size() != static_cast<std::size_t>(outputs))
        throw std::runtime_error("the outputs were not read");
    app.custom_logs = app.settings.custom_logs;
    app.custom_logs.back().output_lines = {L"; EDITED\r\n"};
    time_writes(state, post, text, [&] {
        if (!app.settings.write_custom_logs_to_post())
            throw std::runtime_error("the outputs were not written");
    });
    bench::report_per_item(state, "outputs", "output_time", outputs);
}
BENCHMARK(BM_WriteCustomOutputs)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
