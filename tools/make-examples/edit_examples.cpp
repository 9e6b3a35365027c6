#include "tools/make-examples/edit_examples.h"

#include "tools/make-examples/example_document.h"

#include <torvane/script.h>

#include <vector>

namespace make_examples {

namespace {

namespace fs = std::filesystem;

// Controls of the operation panel: OK, Cancel, the page tabs, the geometry tree, the Cycle
// page's result header and list; a row's input is 11000 and its switch 12000 plus its index.
constexpr int ok_button = 4, cancel_button = 2, page_tabs = 1272, geometry_tree = 1971;
constexpr int result_header = 1079, result_list = 1078;
// The bulk edit window's cycle list (its check column is 1).
constexpr int bulk_cycle_list = 1515;
// The geometry tree's rows, 18 pixels high: the first and the second cycle.
const std::vector<int> first_row = {20, 9}, second_row = {20, 27};

host::user_step menu_choice(const wchar_t* text) { return {.kind = "menu_choice", .text = text}; }
host::user_step on_control(const char* kind, int control, const wchar_t* text = L"")
{
    return {.kind = kind, .control = control, .text = text};
}
host::user_step click_at(const char* kind, int control, const std::vector<int>& point)
{
    return {.kind = kind, .control = control, .point = point};
}
host::user_step tick(int list, int row) { return {.kind = "click_cell", .control = list, .row = row, .column = 1}; }

// The example `from` with `steps` as its script, saved as `output`.
void with_steps(const fs::path& folder, const char* from, const char* output, const std::vector<host::user_step>& steps)
{
    make_document(folder, from, output, [&] {
        for (const host::user_step& step : steps)
            host::queue_user_step(step);
    });
}

}  // namespace

void make_edit_examples(const fs::path& folder)
{
    const host::user_step cycle_page = on_control("tab", page_tabs, L"Cycle");
    // The hole (the second cycle) gets a maximum dimension Q275 of 20.05 in place of 20.1.
    with_steps(folder, "heidenhain_rotation.json", "heidenhain_edit_tolerance.json",
               {cycle_page, click_at("click", geometry_tree, second_row), on_control("type", 11009, L"20.05"),
                on_control("click", ok_button)});
    with_steps(folder, "heidenhain_rotation.json", "heidenhain_edit_ok.json", {on_control("click", ok_button)});
    with_steps(folder, "heidenhain_rotation.json", "heidenhain_edit_cancel.json", {on_control("click", cancel_button)});
    // Both cycles marked in the bulk edit, its result list left out (1079 unchecked: no cycle
    // takes the current one's results), the measuring height (its row 6) switched on and typed.
    with_steps(folder, "heidenhain_rotation.json", "heidenhain_edit_bulk.json",
               {cycle_page, on_control("right_click", geometry_tree), menu_choice(L"Bundle Edit"),
                tick(bulk_cycle_list, 0), tick(bulk_cycle_list, 1), on_control("click", result_header),
                on_control("click", 12006), on_control("type", 11006, L"3"), on_control("click", ok_button),
                on_control("click", ok_button)});
    // The hole's "Actual: Center X-Axis" (row 3 of its results) ticked beside its diameter.
    with_steps(folder, "heidenhain_rotation.json", "heidenhain_edit_results.json",
               {cycle_page, click_at("click", geometry_tree, second_row), on_control("click", result_header),
                tick(result_list, 3), on_control("click", ok_button)});
    // The bore datum picked anew on the ring: the ring's cycle is made from the bore's, whose
    // cycle is then removed.
    with_steps(folder, "heidenhain_datum.json", "heidenhain_edit_geometry.json",
               {cycle_page, on_control("right_click", geometry_tree), menu_choice(L"Select arcs"),
                host::user_step{.kind = "pick_entity", .entity = 3}, host::user_step{.kind = "pick_key", .key = 27},
                click_at("click", geometry_tree, first_row), click_at("right_click", geometry_tree, first_row),
                menu_choice(L"Remove selected cycle"), on_control("click", ok_button)});
    // The bore inspection's probe overtravel Q (row 7) switched on and typed.
    with_steps(folder, "probing_mill.json", "renishaw_edit_overtravel.json",
               {cycle_page, click_at("click", geometry_tree, second_row), on_control("click", 12007),
                on_control("type", 11007, L"4"), on_control("click", ok_button)});
    // The tool setter's tolerance H (row 12) typed anew.
    with_steps(folder, "renishaw_calibration.json", "renishaw_edit_tool_setter.json",
               {cycle_page, on_control("type", 11012, L"0.15"), on_control("click", ok_button)});
}

}  // namespace make_examples
