// The Tool page's lists at growing numbers of rows: the tool list refilled with its selection
// kept and a tool selected by id, the holder list refilled and a holder selected.
#include "bench/counters.h"

#include "ui/operation_dialog/holder_list_ctrl.h"
#include "ui/operation_dialog/tool_list_ctrl.h"

#include "utility/format.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

Hvn::Tool::TlID numbered_id(int n) { return Hvn::Tool::TlID(utility::format(L"{%08X-0000-0000-0000-000000000001}", n)); }

// A hidden window holding one report list of the page's size.
class list_host {
public:
    list_host() { parent.CreateEx(0, nullptr, L"lists", WS_POPUP, 0, 0, 400, 600, nullptr, nullptr); }
    ~list_host() { parent.DestroyWindow(); }

    template <class List>
    void create(List& list)
    {
        if (!list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, CRect(8, 8, 364, 148),
                         &parent, 1076))
            throw std::runtime_error("the list window was not created");
        list.InitList();
    }

private:
    CWnd parent;
};

// N rows made by `fill`: each iteration refills the list, which keeps the selected row by id,
// and selects the last row through `select_last`.
template <class List, class Fill, class SelectLast>
void refill(benchmark::State& state, Fill fill, SelectLast select_last)
{
    const int rows = static_cast<int>(state.range(0));
    list_host host;
    List list;
    host.create(list);
    fill(list, rows);
    for (auto _ : state) {
        list.UpdateItems();
        select_last(list);
    }
    if (list.GetItemCount() != rows || list.selected_index != rows - 1)
        throw std::runtime_error("the list lost its rows or its selection");
    bench::report_per_item(state, "rows", "row_time", rows);
}

void BM_ToolListRefill(benchmark::State& state)
{
    refill<ToolListCtrl>(
        state,
        [](ToolListCtrl& list, int rows) {
            list.tools.resize(static_cast<std::size_t>(rows));
            for (int i = 0; i < rows; ++i) {
                probing_cam_tool& tool = list.tools[static_cast<std::size_t>(i)];
                tool.id = numbered_id(i + 1);
                tool.tool_number = i + 1;
                tool.diameter = 3 + i % 7;
                tool.name = utility::format(L"Probe %d", i + 1);
            }
            list.SelectIndex(rows / 2);
        },
        [](ToolListCtrl& list) { list.SelectTool(list.tools.back()); });
}
BENCHMARK(BM_ToolListRefill)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_HolderListRefill(benchmark::State& state)
{
    refill<HolderListCtrl>(
        state,
        [](HolderListCtrl& list, int rows) {
            for (int i = 0; i < rows; ++i)
                list.holders.push_back({numbered_id(i + 1), utility::format(L"Holder %d", i + 1), 20.0 + i, 32, 0});
            list.selected_index = rows / 2;
        },
        [](HolderListCtrl& list) { list.SelectHolder(list.holders.back()); });
}
BENCHMARK(BM_HolderListRefill)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
