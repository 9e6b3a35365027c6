// The gate every command passes: acquire_application on a document whose post file holds the
// probing section and a control definition text, with a language file holding every text of
// the built-in English table.
#include "bench/bench_host.h"

#include "app/application.h"
#include "app/folders.h"
#include "app/translator.h"
#include "utility/text.h"

#include <torvane/document.h>
#include <torvane/host_standin.h>
#include <win32_standin.h>

#include <benchmark/benchmark.h>
#include <json/json.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The Heidenhain post with a control definition text of ten misc integers and ten reals; its
// probing section names `control` when that is not empty.
std::string post_with_control_definition(const std::string& control)
{
    std::string text = read_text(fs::path(TORVANE_SOURCE_DIR) / "examples" / "posts" / "Heidenhain TNC640.pst");
    if (!control.empty()) {
        const std::string named = "<controlname>heidenhain</controlname>";
        text.replace(text.find(named), named.size(), "<controlname>" + control + "</controlname>");
    }
    text += "[CTRL_MILL|DEFAULT]\n[MISC INTEGERS]\n";
    for (int i = 1; i <= 10; ++i)
        text += std::to_string(i) + ". \"Integer " + std::to_string(i) + "\" // " + std::to_string(i) + "\n";
    text += "[MISC REALS]\n";
    for (int i = 1; i <= 10; ++i)
        text += std::to_string(i) + ". \"Real " + std::to_string(i) + "\" // 0.5 // 12.5\n";
    return text;
}

// Writes the post, a document on it and a German language file of every built-in text; makes
// German the add-in's language.
void prepare_gate_document(const std::string& control)
{
    const fs::path folder = bench::scratch() / "gate";
    fs::create_directories(folder);
    std::ofstream(folder / "gate.pst", std::ios::binary) << post_with_control_definition(control);
    std::string document = read_text(fs::path(TORVANE_SOURCE_DIR) / "examples" / "sources" / "heidenhain.base.json");
    const std::string post_reference = "../posts/Heidenhain TNC640.pst";
    document.replace(document.find(post_reference), post_reference.size(), "gate.pst");
    std::ofstream(folder / "gate.json", std::ios::binary) << document;
    host::reset();
    host::load_document(folder / "gate.json");

    probing::load_translator();
    Json::Value texts(Json::objectValue);
    for (const auto& [key, text] : probing::builtin_translations())
        texts[utility::to_utf8(key)] = utility::to_utf8(L"[de] " + text);
    fs::create_directories(bench::scratch() / "shared" / "translation");
    Json::StreamWriterBuilder builder;
    std::ofstream(bench::scratch() / "shared" / "translation" / "de.json", std::ios::binary)
        << Json::writeString(builder, texts);
    win32::set_registry_value(HKEY_LOCAL_MACHINE, probing::app_registry_key, L"Language", L"de");
}

void finish_gate()
{
    destroy_application();
    win32::set_registry_value(HKEY_LOCAL_MACHINE, probing::app_registry_key, L"Language", L"en");
    probing::delete_global_translator();
    host::reset();
    bench::forget_loaded_document();
}

// `cold`: the translator is made anew before each gate, so the built-in table and the
// language file are read again (the first command of a session); otherwise the gate of
// every later command. `control`: the custom control the post names, empty for the built-in.
void run_gate(benchmark::State& state, bool cold, const std::string& control = "")
{
    prepare_gate_document(control);
    std::size_t texts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        destroy_application();
        if (cold)
            probing::delete_global_translator();
        bench::drop_host_records();
        state.ResumeTiming();
        if (!acquire_application(false))
            throw std::runtime_error("the gate refused the document");
        state.PauseTiming();
        texts = probing::global_translator()->language_table.size();
        if (probing::translate(L"PleaseSelectMachine").rfind(L"[de] ", 0) != 0)
            throw std::runtime_error("the language file was not used");
        state.ResumeTiming();
    }
    state.counters["language_texts"] = static_cast<double>(texts);
    state.counters["builtin_texts"] = static_cast<double>(probing::builtin_translations().size());
    finish_gate();
}

void BM_GateFirstCommand(benchmark::State& state) { run_gate(state, true); }
void BM_GateLaterCommand(benchmark::State& state) { run_gate(state, false); }
BENCHMARK(BM_GateFirstCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GateLaterCommand)->Unit(benchmark::kMillisecond);

// The gate of a later command on a post naming a user custom control of N cycles, whose
// definition file was written an hour before, as the file of a later command is.
void BM_GateLaterCommandCustomControl(benchmark::State& state)
{
    const int cycles = static_cast<int>(state.range(0));
    const fs::path folder = bench::write_custom_control("bench_gate_control", cycles);
    fs::last_write_time(folder / "control_config.json", fs::file_time_type::clock::now() - std::chrono::hours(1));
    run_gate(state, false, "bench_gate_control");
    fs::remove_all(folder);
    state.counters["cycles"] = cycles;
}
BENCHMARK(BM_GateLaterCommandCustomControl)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
