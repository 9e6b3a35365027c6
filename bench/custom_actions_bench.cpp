// The Custom Actions page over N action rules: the cards rebuilt (33118, then 32941), then the
// delete of the last card.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/toolkit/messages.h"
#include "ui/toolpath_editor/cycle_action_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

#include <torvane/document.h>

#include <json/value.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// Builds the JSON of a cycle with the given number of action rules, alike except for their numbers
// and names.
Json::Value action_cycle(int actions)
{
    Json::Value cycle(Json::objectValue);
    cycle["num_id"] = 50001;
    cycle["id"] = "bench";
    cycle["strategy"] = "custom_geometry";
    Json::Value& list = cycle["actions"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < actions; ++i) {
        Json::Value action(Json::objectValue);
        // The numbers start at 1, so the last action's number equals the number of actions; the
        // delete in the benchmark relies on this.
        action["num_id"] = i + 1;
        action["parameter"] = "param_" + std::to_string(i);
        action["target"] = "target_" + std::to_string(i);
        action["trigger"] = "parameter_updated";
        action["trigger_state"] = "enable";
        action["type"] = "update_parameter";
        action["type_state"] = "default";
        // For i = 3 this reads "[{param_3}] * 2", a reference to the parameter named by the same
        // action.
        action["value"] = "[{param_" + std::to_string(i) + "}] * 2";
        list.append(action);
    }
    return cycle;
}

// One iteration sets the cycle, rebuilds all cards and deletes the last one, all of it timed; the
// window and the document are made once before the loop.
void BM_CustomActionsReload(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    host::load_document(std::filesystem::path(TORVANE_SOURCE_DIR) / "examples" / "sources" / "heidenhain.base.json");
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    const Json::Value cycle = action_cycle(count);
    {
        // The inner block ends the life of the windows and the module switch before the
        // application is destroyed below.
        resource_handle_switch use_addin_module;
        CWnd owner;
        owner.CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 900, 700, nullptr, nullptr);
        CycleActionTab page;
        if (!page.Create(page.GetTemplateId(), &owner))
            throw std::runtime_error("the page is not made");
        for (auto _ : state) {
            // Set again in every iteration because the previous one ended with a delete; each
            // rebuild thus starts from the full list.
            probing_app()->set_edited_cycle(cycle);
            page.SendMessage(WM_PAGE_COMMAND, cycle_editor::code_clear_page, -1);
            page.SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
            // Fetched after the rebuild, since the cards of the previous iteration may be gone.
            // The list must not be empty for back(); the smallest size run is 10.
            const GenericContainer& last = *page.actions.cards.items.back();
            // The message carries the card's control id and, as count, the number of the last
            // action.
            page.SendMessage(toolpath_editor::WM_DELETE_ACTION, static_cast<WPARAM>(last.GetDlgCtrlID()), count);
        }
        // The page goes before the window that owns it.
        page.DestroyWindow();
        owner.DestroyWindow();
    }
    destroy_application();
    bench::report_per_item(state, "cards", "card_time", count);
}
BENCHMARK(BM_CustomActionsReload)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
