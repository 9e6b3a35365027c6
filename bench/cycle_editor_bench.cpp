// The cycle editor's lists over N entries: the Parameters page rebuilt, an option added to a
// dropdown, and the reorder list loaded and confirmed.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "ui/cycle_editor/cycle_params_tab.h"
#include "ui/cycle_editor/param_tab.h"
#include "ui/toolpath_editor/reorder_list_modal.h"

#include <torvane/document.h>

#include <json/value.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// Rows are numbered from 0 here, unlike the parameters of bench_cycle, which start at 2. Row 3
// reads Parameter 3, float, {param_3}.
Json::Value reorder_rows(int count)
{
    Json::Value rows(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value row(Json::objectValue);
        row["column_1"] = "Parameter " + std::to_string(i);
        row["column_2"] = "float";
        row["column_3"] = "{param_" + std::to_string(i) + "}";
        row["num_id"] = i;
        rows.append(row);
    }
    return rows;
}

// Builds a cycle of float parameters whose formatting refers to their own name_id: the first has
// num_id 2, the name param_0 and the formatting P[{param_0}].
Json::Value bench_cycle(int parameters)
{
    Json::Value cycle(Json::objectValue);
    cycle["num_id"] = 50001;
    cycle["id"] = "bench";
    cycle["name"] = "Bench";
    Json::Value& params = cycle["params"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < parameters; ++i) {
        Json::Value p(Json::objectValue);
        p["num_id"] = i + 2;
        p["name_id"] = "param_" + std::to_string(i);
        p["comment"] = "Parameter " + std::to_string(i);
        p["formatting"] = "P[{param_" + std::to_string(i) + "}]";
        p["valueType"] = "float";
        // Even indexes are required and odd ones are not, so both kinds are on the page in equal
        // or nearly equal number.
        p["required"] = i % 2 == 0;
        params.append(p);
    }
    return cycle;
}

// Builds one dropdown parameter with numbered options. Option 3 gets num_id 5 and the value 1.5,
// stored as a real number to go with the float value formatting.
Json::Value dropdown_parameter(int options)
{
    Json::Value p(Json::objectValue);
    p["num_id"] = 2;
    p["name_id"] = "mode";
    p["comment"] = "Mode";
    p["formatting"] = "";
    p["info"] = "";
    p["img"] = "";
    p["valueType"] = "dropdown";
    p["valueFormatting"] = "float";
    Json::Value& list = p["options"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < options; ++i) {
        Json::Value option(Json::objectValue);
        option["num_id"] = i + 2;
        option["name"] = "Option " + std::to_string(i);
        option["value"] = i * 0.5;
        option["linked_value_options"] = Json::Value(Json::arrayValue);
        list.append(option);
    }
    return p;
}

// One `step` per iteration on a page of type Page made once inside a hidden frame.
template <class Page, class Step>
void on_page(benchmark::State& state, const Json::Value& cycle, Step step)
{
    host::load_document(std::filesystem::path(TORVANE_SOURCE_DIR) / "examples" / "sources" / "heidenhain.base.json");
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    // Set before the page exists, so anything the page reads while it is being created finds the
    // cycle.
    probing_app()->set_edited_cycle(cycle);
    {
        // This block ends before destroy_application, so the page and the frame are gone by the
        // time the application is.
        resource_handle_switch use_addin_module;
        CWnd frame;
        frame.CreateEx(0, nullptr, L"frame", WS_POPUP, 0, 0, 900, 700, nullptr, nullptr);
        // A Page type needs a default constructor and a GetTemplateId that can be called before
        // the window is created.
        Page page;
        if (!page.Create(page.GetTemplateId(), &frame))
            throw std::runtime_error("the page is not made");
        page.MoveWindow(0, 0, 900, 700);
        // The whole step is timed, its own checks included. It receives the state so that it can
        // pause the clock around preparation of its own.
        for (auto _ : state)
            step(state, page);
        page.DestroyWindow();
        frame.DestroyWindow();
    }
    destroy_application();
}

// The page is rebuilt from an unchanged cycle each time, so the iterations do equal work, and a
// rebuild that kept old cards would fail the count on the second pass.
void BM_ParametersPageRefresh(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    on_page<CycleParamsTab>(state, bench_cycle(count), [count](benchmark::State&, CycleParamsTab& page) {
        page.RefreshFromCycle();
        if (page.cards.size() != static_cast<std::size_t>(count))
            throw std::runtime_error("the page misses cards");
    });
    bench::report_per_item(state, "params", "param_time", count);
}
BENCHMARK(BM_ParametersPageRefresh)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Times the adding of one option to a list that already holds count options. The edited cycle
// needs just one parameter, and the dropdown carries the same num_id as that one, 2.
void BM_ParameterOptionAdd(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const Json::Value parameter = dropdown_parameter(count);
    on_page<ParamTab>(state, bench_cycle(1), [&](benchmark::State& s, ParamTab& page) {
        s.PauseTiming();
        // Puts the parameter back to count options. Without this the list would grow by one per
        // iteration, and later iterations would time a longer list than the one reported.
        probing_app()->set_edited_parameters(parameter);
        // The rows are brought in line with the restored parameter while the clock is stopped, so
        // OnAddOption starts from a page of count rows.
        page.RebuildOptionRows();
        s.ResumeTiming();
        page.OnAddOption();
        // One more than the start, so 10 options must give 11 rows.
        if (page.option_rows.size() != static_cast<std::size_t>(count + 1))
            throw std::runtime_error("the option is not added");
    });
    bench::report_per_item(state, "options", "option_time", count);
}
BENCHMARK(BM_ParameterOptionAdd)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The rows are made once and loaded again in each iteration, so the time covers loading,
// confirming and reading the items back.
void BM_ReorderListLoad(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    host::load_document(std::filesystem::path(TORVANE_SOURCE_DIR) / "examples" / "sources" / "heidenhain.base.json");
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    const Json::Value rows = reorder_rows(count);
    Json::Value header(Json::objectValue);
    header["column_1"] = "Parameters";
    {
        resource_handle_switch use_addin_module;
        CWnd owner;
        owner.CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr);
        ReorderListModal modal;
        if (!modal.Create(ReorderListModal::template_id, &owner))
            throw std::runtime_error("the reorder list is not made");
        for (auto _ : state) {
            modal.LoadItems(rows, header, WM_USER);
            // Create makes the dialog modeless, so OnOK is called directly with no DoModal loop
            // around it. The same window is loaded again in the next iteration and must survive
            // this call.
            modal.OnOK();
            // Checked on each pass, which also shows that LoadItems replaces the earlier lines: if
            // it appended, the second pass would find twice the count.
            if (modal.GetItems().size() != static_cast<std::size_t>(count))
                throw std::runtime_error("the reorder list misses lines");
        }
        modal.DestroyWindow();
        owner.DestroyWindow();
    }
    destroy_application();
    bench::report_per_item(state, "rows", "row_time", count);
}
BENCHMARK(BM_ReorderListLoad)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
