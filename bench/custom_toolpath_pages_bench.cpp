// The cycle editor's toolpath pages: the Custom Toolpath Moves page over N groups, the last group
// moved up (and down again) through its row's message and every row made again by the rebuild
// it posts; the group editor panel loading a group of M moves and M values, then its last move
// deleted.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "ui/toolpath_editor/custom_toolpath_build_moves_panel.h"
#include "ui/toolpath_editor/custom_toolpath_build_moves_tab.h"
#include "ui/toolpath_editor/custom_toolpath_moves_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

#include <torvane/document.h>

#include <json/value.h>

#include <benchmark/benchmark.h>
#include <ui_standin.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// Builds a cycle whose groups hold one linear move each. Group num_ids count from 1 and names from
// 0, so the third group has num_id 3 and the name group_2.
Json::Value toolpath_cycle(int groups)
{
    Json::Value cycle(Json::objectValue);
    cycle["num_id"] = 50001;
    cycle["id"] = "bench";
    cycle["strategy"] = "custom_geometry";
    // The reference points into the cycle, so appending to it fills the cycle in place. Assigning
    // an array first keeps the member an array even with no groups.
    Json::Value& list = cycle["toolpath"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < groups; ++i) {
        Json::Value group(Json::objectValue);
        group["num_id"] = i + 1;
        group["name"] = "group_" + std::to_string(i);
        group["loop_type"] = "none";
        Json::Value move(Json::objectValue);
        move["num_id"] = 1;
        move["move_type"] = "linear";
        move["position"]["x"] = "{depth}";
        group["moves"].append(move);
        // append stores a copy, so the group must have its move before this line.
        list.append(group);
    }
    return cycle;
}

// Each iteration covers the move message and the rebuild it posts, while loading the document and
// making the page stay outside the loop.
void BM_ToolpathMovesRefresh(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    host::load_document(std::filesystem::path(TORVANE_SOURCE_DIR) / "examples" / "sources" / "heidenhain.base.json");
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    const Json::Value cycle = toolpath_cycle(count);
    {
        // The inner block makes the page, its owner and the resource switch go out of scope before
        // destroy_application runs.
        resource_handle_switch use_addin_module;
        CWnd owner;
        owner.CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 900, 700, nullptr, nullptr);
        CustomToolpathMovesTab page;
        if (!page.Create(page.GetTemplateId(), &owner))
            throw std::runtime_error("the page is not made");
        // The messages below work on this edited cycle, so it has to be set before the first one
        // is sent.
        probing_app()->set_edited_cycle(cycle);
        // Up, then back down in the next iteration: the cycle is the same every other round.
        int round = 0;
        for (auto _ : state) {
            // Round 0 sends 1 and round 1 sends 0, which alternates the direction. The last
            // argument equals the num_id that toolpath_cycle gave the last group.
            page.SendMessage(toolpath_editor::WM_MOVE_GROUP, round++ % 2 ? 0 : 1, count);
            // SendMessage returns once the handler is done, but the posted rebuild still waits in
            // the queue. Pumping here runs it inside the timed iteration; without it the rows
            // would be neither rebuilt nor measured.
            ui::pump();
        }
        if (page.rows.size() != static_cast<std::size_t>(count))
            throw std::runtime_error("the rows were not made");
        // The windows go while both objects are still whole, because a CWnd destructor can no
        // longer reach a derived class's overrides. The child goes before its owner, which would
        // otherwise take it along.
        page.DestroyWindow();
        owner.DestroyWindow();
    }
    destroy_application();
    bench::report_per_item(state, "rows", "row_time", count);
}
BENCHMARK(BM_ToolpathMovesRefresh)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Builds one group with as many values as moves, both numbered from 1. For i = 3 the value is 30,
// and the move has num_id 4, the name move_3 and the x expression {P1.x1} + 3. With a count of
// zero neither list is created.
Json::Value large_group(int moves)
{
    Json::Value group(Json::objectValue);
    group["num_id"] = 1;
    group["name"] = "bench";
    group["loop_type"] = "array";
    for (int i = 0; i < moves; ++i) {
        Json::Value value(Json::objectValue);
        value["num_id"] = i + 1;
        value["value"] = std::to_string(i * 10);
        group["values"].append(value);
        Json::Value move(Json::objectValue);
        move["num_id"] = i + 1;
        move["move_type"] = "linear";
        move["name"] = "move_" + std::to_string(i);
        move["position"]["x"] = "{P1.x1} + " + std::to_string(i);
        move["position"]["y"] = "{P1.y1}";
        move["position"]["z"] = "[{depth}]";
        group["moves"].append(move);
    }
    return group;
}

// The load restores the full group at the start of each iteration, so the deletion always starts
// from the same number of moves.
void BM_GroupEditorLoad(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    host::load_document(std::filesystem::path(TORVANE_SOURCE_DIR) / "examples" / "sources" / "heidenhain.base.json");
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    Json::Value cycle = toolpath_cycle(1);
    const Json::Value group = large_group(count);
    // The large group replaces the only group of the cycle, so the edited cycle and the panel hold
    // the same data under num_id 1.
    cycle["toolpath"][0] = group;
    {
        resource_handle_switch use_addin_module;
        CWnd owner;
        owner.CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 900, 700, nullptr, nullptr);
        CustomToolpathBuildMovesPanel panel;
        if (!panel.Create(panel.kind.template_id, &owner))
            throw std::runtime_error("the panel is not made");
        // Both steps fail loudly: at throws when the panel has no pages, and the reference cast
        // throws when the first page is of another type.
        auto& page = dynamic_cast<CustomToolpathBuildMovesTab&>(*panel.pages.at(0));
        probing_app()->set_edited_cycle(cycle);
        for (auto _ : state) {
            panel.LoadGroup(group);
            // The last argument is the num_id of the last move, since large_group numbers them
            // from 1 to count.
            page.SendMessage(toolpath_editor::WM_DELETE_TOOLPATH_MOVE, 1, count);
            ui::pump();
        }
        // Only a move is deleted, so a count of 10 must end with 9 move rows and 10 value rows.
        // The check follows the last pump, when the posted work has run.
        if (page.move_rows.size() != static_cast<std::size_t>(count - 1) ||
            page.value_rows.size() != static_cast<std::size_t>(count))
            throw std::runtime_error("the rows were not made");
        panel.DestroyWindow();
        owner.DestroyWindow();
    }
    destroy_application();
    bench::report_per_item(state, "moves", "move_time", count);
}
BENCHMARK(BM_GroupEditorLoad)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
