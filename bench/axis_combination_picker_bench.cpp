// Opening the axis combination picker on a document of E axis-combination entities over ten
// combinations: its rows from the post's combinations and one walk of the entity list.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "ui/operation_dialog/selectable_list_dialog.h"

#include <torvane/document.h>
#include <torvane/geometry_standin.h>
#include <torvane/record_fields.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

constexpr int combinations = 10;

std::wstring combination_name(int index) { return L"Table " + std::to_wstring(index); }

void BM_AxisCombinationPickerOpen(benchmark::State& state)
{
    const int entities = static_cast<int>(state.range(0));
    bench::forget_loaded_document();
    host::reset_document();
    ProbingApplication& app = install_application();
    // Gives "Table 0" to "Table 9" the work offsets 54 to 63.
    for (int i = 0; i < combinations; ++i)
        app.settings.axis_combinations[combination_name(i)] = 54 + i;
    for (int i = 0; i < entities; ++i) {
        ent record;
        // Zeroed first, so the fields not set below hold no leftover stack bytes.
        std::memset(&record, 0, sizeof record);
        record.h.association = host::association_axis_combination;
        // The remainder spreads the entities evenly: 1000 entities put 100 on each name, and 10
        // put one on each.
        host::set_text(record.u.axis.name, combination_name(i % combinations));
        host::insert_entity(record);
    }
    // Made before the loop and alive through it, so the dialog is created with the add-in's
    // resources and the switch itself is not timed.
    resource_handle_switch resources;
    std::size_t rows = 0;
    for (auto _ : state) {
        // A new dialog for each pass, so the time covers making, filling and closing it.
        SelectableListDialog picker;
        if (!picker.Create(SelectableListDialog::template_id))
            throw std::runtime_error("the picker was not made");
        rows = picker.row_table.size();
        picker.DestroyWindow();
    }
    // Entities share names, so the rows stop at ten however many there are; checked after the loop
    // to stay out of the timing.
    if (rows != static_cast<std::size_t>(std::min(entities, combinations)))
        throw std::runtime_error("the picker did not find every combination");
    destroy_application();
    host::reset_document();
    bench::report_per_item(state, "entities", "entity_time", entities);
}
BENCHMARK(BM_AxisCombinationPickerOpen)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
