// The cycle editor's Preview page: one page-show for a cycle of P parameters, and
// "GOTOOperation" chosen in its three rows on a document of N operations.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/cycle_editor_modal.h"
#include "ui/cycle_editor/cycle_preview_tab.h"
#include "ui/operation_dialog/jump_targets.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "utility/files.h"

#include <torvane/document.h>

#include <json/value.h>

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// A control with one inspection cycle of `parameters` real parameters, every one written.
Json::Value preview_definition(int parameters)
{
    Json::Value definition(Json::objectValue);
    definition["id"] = "bench_preview";
    definition["type"] = "control";
    definition["settings"]["nc_output"]["marcoCall"] = "G65";
    Json::Value cycle(Json::objectValue);
    cycle["num_id"] = 50001;
    cycle["active"] = true;
    cycle["id"] = "bench";
    cycle["name"] = "Bench";
    cycle["description"] = "";
    cycle["type"] = "inspection";
    cycle["strategy"] = "custom_geometry";
    cycle["outputStart"] = "P9811";
    cycle["use_toollist"] = true;
    cycle["show_meas_results_"] = true;
    cycle["use_validation"] = true;
    Json::Value& params = cycle["params"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < parameters; ++i) {
        Json::Value parameter(Json::objectValue);
        // The first parameter has a fixed name and the others are numbered by index: three
        // parameters are remachining_tolerance, p1 and p2, with num_ids 1 to 3.
        const std::string key = i == 0 ? "remachining_tolerance" : "p" + std::to_string(i);
        parameter["num_id"] = i + 1;
        parameter["name_id"] = key;
        parameter["comment"] = key;
        parameter["img"] = "";
        parameter["info"] = "";
        // The braces hold the parameter's own name_id, so p1 is formatted as Q[{p1}]. Key and
        // placeholder have to stay the same text.
        parameter["formatting"] = "Q[{" + key + "}]";
        parameter["valueType"] = "float";
        parameter["defaultValue"] = 1.5;
        parameter["always_outputted"] = true;
        params.append(parameter);
    }
    // append stores a copy, so the cycle goes in only after its parameters are complete.
    definition["cycles"].append(cycle);
    return definition;
}

// The timed part is the page-show and the removal of the operations it leaves pending; the
// document, definition and page are prepared once.
void BM_CyclePreviewShow(benchmark::State& state)
{
    const int parameters = static_cast<int>(state.range(0));
    host::load_document(std::filesystem::path(TORVANE_SOURCE_DIR) / "examples" / "sources" / "heidenhain.base.json");
    bench::forget_loaded_document();
    // Each page-show rewrites Probing.PrbNci in the NCI folder: the scratch folder's.
    std::filesystem::create_directories(bench::scratch() / "user" / "Mill" / "NCI");
    // The separator is added by hand because the path text ends in the folder's name. The setting
    // is made before the application is acquired and is cleared again at the end.
    host::settings().user_folder = utility::path_text(bench::scratch() / "user") + L"/";
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    ProbingApplication& app = *probing_app();
    const Json::Value definition = preview_definition(parameters);
    app.set_builder_definition(definition);
    // The slot owns its own copy of the definition's single cycle, so a change to the edited cycle
    // does not reach the local definition.
    app.json_slots[ProbingApplication::edited_cycle_slot] = std::make_unique<Json::Value>(definition["cycles"][0]);
    {
        resource_handle_switch use_addin_module;
        CycleEditorModal frame;
        if (!frame.Create(cycle_editor::editor_template, nullptr))
            throw std::runtime_error("the frame is not made");
        CyclePreviewTab page;
        if (!page.Create(page.GetTemplateId(), &frame))
            throw std::runtime_error("the page is not made");
        page.MoveWindow(0, 0, 400, 800);
        for (auto _ : state) {
            page.OnPageShown();
            // Looks at both results of the page-show: one row per parameter and some text in the
            // output box. Reading the text is part of the timed iteration.
            if (page.rows.size() != static_cast<std::size_t>(parameters) || page.output_box.GetWindowTextW().empty())
                throw std::runtime_error("the page shows no cycle");
            // Clears what this page-show left pending, so that operations do not pile up from one
            // iteration to the next. It stands before the pause and is therefore timed.
            app.delete_pending_operations();
            state.PauseTiming();
            bench::drop_host_records();
            state.ResumeTiming();
        }
        page.DestroyWindow();
        frame.DestroyWindow();
    }
    destroy_application();
    // The host settings outlive this function, so without the reset later benchmarks in the same
    // process would keep using the scratch folder.
    host::settings().user_folder.reset();
    bench::report_per_item(state, "parameters", "parameter_time", parameters);
}
BENCHMARK(BM_CyclePreviewShow)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PreviewOperationTargets(benchmark::State& state)
{
    const int operations = static_cast<int>(state.range(0));
    bench::load_program(operations);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    // The manager takes in the loaded operations once, before the target lists are filled from
    // them and outside the clock.
    probing_app()->operation_manager.refresh(false);
    {
        resource_handle_switch use_addin_module;
        CycleEditorModal frame;
        if (!frame.Create(cycle_editor::editor_template, nullptr))
            throw std::runtime_error("the frame is not made");
        std::array<ComboBoxCtrl, 3> actions, targets;
        std::array<CButton, 3> buttons;
        for (std::size_t i = 0; i < 3; ++i) {
            // Ids are spaced by 4 so that the rows do not clash: row 0 uses 8001, 8002 and 8012,
            // row 1 uses 8005, 8006 and 8016, and row 2 uses 8009, 8010 and 8020.
            const UINT id = static_cast<UINT>(8000 + 4 * i);
            actions[i].Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_HASSTRINGS, RECT{0, 0, 100, 20}, &frame, id + 2);
            targets[i].Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_HASSTRINGS, RECT{0, 0, 100, 20}, &frame, id + 1);
            buttons[i].Create(L"Add", WS_CHILD, RECT{0, 0, 30, 20}, &frame, id + 12);
            fill_validation_actions(actions[i]);
            // The list must be filled first, as an index cannot be selected in an empty box.
            // SetCurSel sends no selection-change notice, so the targets are filled only by the
            // explicit calls in the loop.
            actions[i].SetCurSel(3);
        }
        for (auto _ : state) {
            for (std::size_t i = 0; i < 3; ++i)
                fill_jump_targets(actions[i], targets[i], buttons[i], 0);
            // Requires exactly N entries on each pass, so filling has to replace the old targets;
            // appending would give 2N on the second. Only the last row is looked at.
            if (targets[2].GetCount() != operations)
                throw std::runtime_error("the target list misses operations");
            state.PauseTiming();
            bench::drop_host_records();
            state.ResumeTiming();
        }
        frame.DestroyWindow();
    }
    destroy_application();
    // One iteration fills three lists of N targets, so a document of 100 operations counts as 300
    // items.
    bench::report_per_item(state, "operations", "op_time", 3.0 * operations);
}
BENCHMARK(BM_PreviewOperationTargets)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
