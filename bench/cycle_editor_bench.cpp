// The cycle editor's lists over N entries: the reorder list loaded and confirmed.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "ui/toolpath_editor/reorder_list_modal.h"

#include <torvane/document.h>

#include <json/value.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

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
            modal.OnOK();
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
