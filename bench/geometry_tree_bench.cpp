// The Cycle page's geometry tree on an operation of N cycles: the first fill, which adds an item
// per cycle, and the refill after every edit, which sets each item's text again.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "operations/probing_operation.h"
#include "ui/operation_dialog/geometry_tree_ctrl.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// The grid's operation with its last cycle current.
void touch_grid_operation(int cycles)
{
    const auto operation = bench::open_touch_grid(cycles);
    operation->set_current_cut(operation->cycles.rbegin()->first);
}

// The tree on a hidden parent window of the page's width.
class tree_host {
public:
    tree_host()
    {
        parent.CreateEx(0, nullptr, L"tree", WS_POPUP, 0, 0, 400, 600, nullptr, nullptr);
        if (!tree.Create(WS_VISIBLE, CRect(8, 8, 392, 150), &parent, GeometryTreeCtrl::control_id))
            throw std::runtime_error("the tree is not made");
    }
    ~tree_host() { parent.DestroyWindow(); }

    GeometryTreeCtrl tree;

private:
    CWnd parent;
};

void check_filled(const GeometryTreeCtrl& tree, int cycles)
{
    if (static_cast<int>(tree.GetCount()) != cycles || !tree.GetSelectedItem())
        throw std::runtime_error("the tree does not list every cycle");
}

void BM_GeometryTreeFirstFill(benchmark::State& state)
{
    const int cycles = static_cast<int>(state.range(0));
    touch_grid_operation(cycles);
    tree_host host;
    GeometryTreeCtrl& tree = host.tree;
    for (auto _ : state) {
        state.PauseTiming();
        tree.DeleteAllItems();
        tree.item_map.clear();
        state.ResumeTiming();
        tree.UpdateItems();
    }
    check_filled(tree, cycles);
    destroy_application();
    bench::report_per_item(state, "cycles", "cycle_time", cycles);
}
BENCHMARK(BM_GeometryTreeFirstFill)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_GeometryTreeRefill(benchmark::State& state)
{
    const int cycles = static_cast<int>(state.range(0));
    touch_grid_operation(cycles);
    tree_host host;
    GeometryTreeCtrl& tree = host.tree;
    tree.UpdateItems();
    for (auto _ : state) tree.UpdateItems();
    check_filled(tree, cycles);
    destroy_application();
    bench::report_per_item(state, "cycles", "cycle_time", cycles);
}
BENCHMARK(BM_GeometryTreeRefill)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
