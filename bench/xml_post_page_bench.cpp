// The XML configuration panel's "Post" page opened over N user custom controls and N user
// extensions, N of them chosen (the catalogue, the fills and the extension rows), and its
// cycle information menu built for a custom control of N cycles.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "utility/json.h"
#include "app/resource_switch.h"
#include "probing/cnc_definition/custom_cycles/cycle_templates.h"
#include "ui/xml_configuration/xml_tab_dialog.h"
#include "ui/xml_configuration/xml_cycle_info.h"
#include "utility/files.h"

#include <json/value.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace cc = probing::cnc_definition::custom_cycles;

// Both benchmarks of this page write below this one folder and remove it whole before and after
// their run, so definitions left by one count never add to the next.
fs::path post_page_custom_root() { return bench::scratch() / "shared" / "custom_cycles"; }

// Creates the folder with its missing parents first; a folder that already exists is no error. A
// failed write throws, since the page would otherwise be timed over fewer definitions than the
// count says.
void write_post_page_definition(const fs::path& folder, const char* file, const Json::Value& definition)
{
    fs::create_directories(folder);
    if (!utility::write_json_file(utility::path_text(folder / file), definition))
        throw std::runtime_error("a definition file is not written");
}

// The fields that controls and extensions share. The id control_0 gives the name "Bench
// control_0"; callers use the same id as the folder's name.
Json::Value post_page_definition(const std::string& id, const char* type)
{
    Json::Value definition(Json::objectValue);
    definition["id"] = id;
    definition["name"] = "Bench " + id;
    definition["type"] = type;
    return definition;
}

// The page is created and destroyed inside the timed loop, while the definitions and the parent
// window are made once before it.
void BM_PostPageOpen(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    fs::remove_all(post_page_custom_root());
    ProbingApplication& app = install_application();
    app.settings.post.control_name = L"Heidenhain";
    for (int i = 0; i < count; ++i) {
        const std::string control = "control_" + std::to_string(i), extension = "extension_" + std::to_string(i);
        write_post_page_definition(post_page_custom_root() / "custom_controls" / control, "control_config.json",
                                   post_page_definition(control, "control"));
        write_post_page_definition(post_page_custom_root() / "custom_extensions" / extension,
                                   "extension_config.json", post_page_definition(extension, "extension"));
        // The same id as the definition just written, in wide characters: with each extension
        // chosen, the page must show one row per extension.
        app.settings.custom_extensions.push_back(L"extension_" + std::to_wstring(i));
    }
    resource_handle_switch resources;
    CWnd panel;
    panel.CreateEx(0, nullptr, L"panel", WS_POPUP, 0, 0, 400, 800, nullptr, nullptr);
    for (auto _ : state) {
        XMLTabDialog page;
        // The row count must match exactly, while the makes have a lower bound only: for a count
        // of 10, exactly 10 rows and at least 19 makes. A failed Create skips the other tests and
        // throws as well.
        if (!page.Create(XMLTabDialog::template_id, &panel) ||
            page.m_extension_rows.size() != static_cast<std::size_t>(count) ||
            page.m_make_combo.GetCount() < 9 + count)
            throw std::runtime_error("the page was not made over every definition: " +
                                     std::to_string(page.m_extension_rows.size()) + " rows, " +
                                     std::to_string(page.m_make_combo.GetCount()) + " makes");
        // The window is destroyed while its page object still exists, and within the timed
        // iteration.
        page.DestroyWindow();
    }
    panel.DestroyWindow();
    destroy_application();
    fs::remove_all(post_page_custom_root());
    // Each step of the setup wrote two folders, a control's and an extension's, so a count of 10
    // is reported as 20 folders.
    bench::report_per_item(state, "folders", "folder_time", 2 * count);
}
BENCHMARK(BM_PostPageOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Builds one custom control with the given number of cycles, then times the menu call on a fresh
// pick in each iteration.
void BM_CycleInfoMenu(benchmark::State& state)
{
    const int cycles = static_cast<int>(state.range(0));
    fs::remove_all(post_page_custom_root());
    const char* const strategies[] = {"point_one_axis", "circle_id", "corner_od", "edge_one_axis"};
    const char* const categories[] = {"alignment", "datum", "inspection"};
    Json::Value definition = post_page_definition("bench_menu", "control");
    definition["cycles"] = Json::Value(Json::arrayValue);
    // The two remainders give 12 different pairs before they repeat: i = 5 is circle_id with
    // inspection, and i = 12 is point_one_axis with alignment again, like i = 0.
    for (int i = 0; i < cycles; ++i)
        definition["cycles"].append(cc::make_cycle_from_template("Cycle " + std::to_string(i), "", strategies[i % 4],
                                                                 categories[i % 3], definition));
    write_post_page_definition(post_page_custom_root() / "custom_controls" / "bench_menu", "control_config.json",
                               definition);
    ProbingApplication& app = install_application();
    // Must equal the id of the definition written above.
    app.settings.post.control_name = L"bench_menu";
    for (auto _ : state) {
        probing::CyclePick pick;
        benchmark::DoNotOptimize(probing::XmlCycleInfo::Show(pick, 0));
        // Host records are dropped off the clock, so they do not pile up from one iteration to the
        // next.
        state.PauseTiming();
        bench::drop_host_records();
        state.ResumeTiming();
    }
    destroy_application();
    fs::remove_all(post_page_custom_root());
    bench::report_per_item(state, "cycles", "cycle_time", cycles);
}
BENCHMARK(BM_CycleInfoMenu)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
