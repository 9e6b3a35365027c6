// The custom cycle builder's small dialogs over N user definition folders of each kind: the Load
// Custom dialog's lists (the index built and both lists filled) and the New Custom dialog's
// Template list refilled for a type change.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "probing/cnc_definition/custom_cycles/definition_folders.h"
#include "ui/cycle_builder/load_custom_modal.h"
#include "ui/cycle_builder/new_custom_modal.h"
#include "utility/json.h"
#include "utility/files.h"

#include <torvane/document.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// `folders` user controls and as many extensions, each folder with a small definition file.
void make_builder_folders(int folders)
{
    const fs::path root = bench::scratch() / "shared" / "custom_cycles";
    fs::remove_all(root);
    for (const char* kind : {"custom_controls", "custom_extensions"})
        for (int i = 0; i < folders; ++i) {
            const fs::path folder = root / kind / ("definition_" + std::to_string(i));
            fs::create_directories(folder);
            Json::Value definition(Json::objectValue);
            definition["id"] = folder.filename().string();
            if (!utility::write_json_file(utility::path_text(folder / "control_config.json"), definition))
                throw std::runtime_error("a definition file is not written");
        }
}

// One `step` per iteration on a dialog made once, over N folders of each kind.
template <typename Dialog, typename Step>
void over_builder_folders(benchmark::State& state, Step step)
{
    const int folders = static_cast<int>(state.range(0));
    make_builder_folders(folders);
    host::load_document(fs::path(TORVANE_SOURCE_DIR) / "examples" / "sources" / "heidenhain.base.json");
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    {
        resource_handle_switch use_addin_module;
        Dialog dialog;
        if (!dialog.Create(Dialog::template_id, nullptr))
            throw std::runtime_error("the dialog is not made");
        for (auto _ : state) {
            step(dialog, folders);
            state.PauseTiming();
            bench::drop_host_records();
            state.ResumeTiming();
        }
        dialog.DestroyWindow();
    }
    destroy_application();
    fs::remove_all(bench::scratch() / "shared" / "custom_cycles");
    bench::report_per_item(state, "folders", "folder_time", folders);
}

void BM_LoadCustomOpen(benchmark::State& state)
{
    over_builder_folders<LoadCustomModal>(state, [](LoadCustomModal& dialog, int folders) {
        dialog.Open(probing::cnc_definition::custom_cycles::list_definitions());
        if (dialog.control_list.GetCount() != folders || dialog.extension_list.GetCount() != folders)
            throw std::runtime_error("the lists miss definitions");
    });
}
BENCHMARK(BM_LoadCustomOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_NewCustomTemplateRefill(benchmark::State& state)
{
    over_builder_folders<NewCustomModal>(state, [](NewCustomModal& dialog, int folders) {
        dialog.OnTypeChanged();
        if (dialog.template_list.GetCount() != folders)
            throw std::runtime_error("the Template list misses definitions");
    });
}
BENCHMARK(BM_NewCustomTemplateRefill)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
