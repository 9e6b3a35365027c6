#include "tools/make-examples/custom_cycle_builder_examples.h"

#include "tools/make-examples/example_document.h"

#include <torvane/script.h>

#include <vector>

namespace make_examples {

namespace {

// The builder's controls the user acts on. The fixed ids: New on the Base Settings page and
// OK (of the New Custom dialog while it is shown, else of the panel). The others come from the
// application's counter, in the order the builder creates its controls: the page's rows, then
// the New Custom dialog.
constexpr int new_button = 3003;
constexpr int ok_button = 4;
constexpr int prefix_field = 294960016;
constexpr int min_field = 294960018;
constexpr int max_field = 294960020;
constexpr int macro_call_field = 294960024;
constexpr int probe_on_field = 294960026;
constexpr int probe_off_field = 294960028;
constexpr int new_custom_name_field = 294960076;

// The Cycles page's controls: the tab control and the inspection add button (fixed ids), the
// New Cycle dialog's Name edit, the Settings page's edits (both made when the page is), the
// expand and edit buttons of the first row built (after the rows of the Base Settings page, the
// editor's pages (the Preview page's two headers and its output box) and the dialogs) and the
// editor's OK.
constexpr int panel_tabs = 1599;
constexpr int add_inspection_button = 3512;
constexpr int new_cycle_name_field = 294960344;
constexpr int first_row_expand_button = 294960353;
constexpr int first_row_edit_button = 294960361;
constexpr int settings_description_field = 294960096;
constexpr int settings_output_start_field = 294960104;
constexpr int settings_output_end_field = 294960106;
constexpr int settings_scrap_field = 294960126;
constexpr int editor_ok_button = 3523;

// The editor's tab control and the point of its right scroll arrow (the editor's nine tabs do
// not fit its width), then the Preview page's controls: a parameter row's input (11000 plus the
// row index), "If/Then" and "SelectTool".
constexpr int editor_tabs = 1272;
constexpr int editor_tabs_right_arrow_x = 877;
constexpr int preview_first_input = 11000;
constexpr int preview_if_then = 1967;
constexpr int preview_select_tool = 1969;

// The editor's list pages: the fixed ids of their add and reorder buttons, the popup's option
// list, the move editor's add-condition button and the reorder list; the edits of the result
// editor, the move editor's page, its condition dialog and the manual entry editor's page (all
// made with the editor, before the Preview page's controls); and the Cycles page's rows of the second run, built again after each
// cycle is added and edited.
constexpr int add_result_button = 10160;
constexpr int add_move_button = 10156;
constexpr int reorder_pre_moves_button = 10157;
constexpr int popup_options = 10121;
constexpr int add_condition_button = 10154;
constexpr int reorder_list = 3584;
constexpr int result_name_field = 294960286;
constexpr int result_id_field = 294960288;
constexpr int result_output_field = 294960290;
constexpr int move_name_field = 294960302;
constexpr int move_value_field = 294960304;
constexpr int move_condition_first_field = 294960308;
constexpr int move_condition_second_field = 294960310;
constexpr int add_manual_entry_button = 3550;
constexpr int manual_entry_name_field = 294960324;
constexpr int manual_entry_value_field = 294960326;
constexpr int two_cycles_first_expand_button = 294960369;
constexpr int two_cycles_first_edit_button = 294960377;
constexpr int two_cycles_second_expand_button = 294960723;
constexpr int two_cycles_second_edit_button = 294960731;

// The parameter windows of the cycle editor. Fixed ids: the Parameters page's add and reorder
// buttons, the chooser's and the reorder list's OK, the parameter editor's Type combo, DropDown
// and Conditions buttons, its vertical bar and its OK.
// The others come from the counter: the editor's Name edit (made with the page), then the rows
// the page makes as the script adds them.
constexpr int add_parameter_button = 3522;
constexpr int reorder_button = 3582;
constexpr int parameter_type_combo = 3533;
constexpr int dropdown_button = 3526;
constexpr int conditions_button = 3545;
constexpr int parameter_bar = 3516;
constexpr int parameter_name_field = 294960153;
constexpr int first_option_add_button = 294960615;
constexpr int linked_value_parameter_combo = 294960635;
constexpr int linked_value_state_combo = 294960637;
constexpr int condition_first_field = 294960650;
constexpr int first_card_copy_button = 294960658;

host::user_step on_builder_control(const char* kind, int control, const wchar_t* text = L"")
{
    return {.kind = kind, .control = control, .text = text};
}

host::user_step scroll_tabs_right()
{
    return {.kind = "click", .control = editor_tabs, .point = {editor_tabs_right_arrow_x, 10}};
}

// A drag of the reorder list's row onto the point of its client area.
host::user_step drag_row(int row, int x, int y)
{
    return {.kind = "drag_row", .control = reorder_list, .point = {x, y}, .row = row};
}

// A new measurement result through the add popup's "New" and the result editor.
std::vector<host::user_step> new_result(const wchar_t* name, const wchar_t* id, const wchar_t* output)
{
    return {on_builder_control("click", add_result_button), on_builder_control("click", ok_button),
            on_builder_control("type", result_name_field, name), on_builder_control("type", result_id_field, id),
            on_builder_control("type", result_output_field, output), on_builder_control("click", ok_button)};
}

}  // namespace

void make_custom_cycle_builder_examples(const std::filesystem::path& folder)
{
    // No operation: `torvane-host run ... m_main_custom_cycle_builder` makes the control
    // "Cell Probe Macros" (id cell_probe_macros) in the user's shared folder.
    make_document(folder, "sources/heidenhain.base.json", "custom_control_builder.json", [] {
        for (const host::user_step& step :
             {on_builder_control("click", new_button),
              on_builder_control("type", new_custom_name_field, L"Cell Probe Macros"),
              on_builder_control("click", ok_button), on_builder_control("type", macro_call_field, L"G65 P9810"),
              on_builder_control("type", probe_on_field, L"G65 P9832"),
              on_builder_control("type", probe_off_field, L"G65 P9833"), on_builder_control("type", prefix_field, L"#"),
              on_builder_control("type", min_field, L"500"), on_builder_control("type", max_field, L"599"),
              on_builder_control("click", ok_button)})
            host::queue_user_step(step);
    });
    // No operation: the script makes the control "Bound Probe" (id bound_probe), types the
    // Min 599 and then the Max -5 and saves it with OK, whose commit of the page refuses the
    // pair with a box.
    make_document(folder, "sources/heidenhain.base.json", "custom_control_bounds.json", [] {
        for (const host::user_step& step :
             {on_builder_control("click", new_button),
              on_builder_control("type", new_custom_name_field, L"Bound Probe"),
              on_builder_control("click", ok_button), on_builder_control("type", min_field, L"599"),
              on_builder_control("type", max_field, L"-5"), on_builder_control("click", ok_button)})
            host::queue_user_step(step);
    });
    // No operation: the script makes the control "Gauge Cell Cycles" (id gauge_cell_cycles)
    // with one inspection cycle "Bore Depth" of the strategy "point_one_axis".
    make_document(folder, "sources/heidenhain.base.json", "custom_cycle_builder.json", [] {
        for (const host::user_step& step :
             {on_builder_control("click", new_button),
              on_builder_control("type", new_custom_name_field, L"Gauge Cell Cycles"),
              on_builder_control("click", ok_button), on_builder_control("tab", panel_tabs, L"Cycles"),
              on_builder_control("click", add_inspection_button),
              on_builder_control("type", new_cycle_name_field, L"Bore Depth"), on_builder_control("click", ok_button),
              on_builder_control("click", first_row_expand_button),
              on_builder_control("click", first_row_edit_button),
              on_builder_control("type", settings_description_field, L"Touches the bore floor"),
              on_builder_control("type", settings_output_start_field, L"G65 P9811"),
              on_builder_control("type", settings_output_end_field, L"M1"),
              on_builder_control("type", settings_scrap_field, L"(BORE DEPTH SCRAP)"),
              on_builder_control("click", editor_ok_button), on_builder_control("click", ok_button)})
            host::queue_user_step(step);
    });
    // No operation: the script makes the control "Probe Cell Parameters" with the inspection
    // cycle "Bore Depth", adds the dropdown "Probe Mode" (two options, a linked value on the
    // first, a condition), copies the X1-Axis template as "X1 Copy" and drags X1-Axis onto the
    // third line of the reorder list.
    make_document(folder, "sources/heidenhain.base.json", "custom_cycle_parameters_command.json", [] {
        // The bar's end each time: 144 with the option rows, 205 once an option is added.
        host::user_step scroll_to_144{.kind = "scroll", .control = parameter_bar, .thumb = 144};
        host::user_step scroll_to_205 = scroll_to_144, scroll_to_top = scroll_to_144;
        scroll_to_205.thumb = 205;
        scroll_to_top.thumb = 0;
        host::user_step drag{.kind = "drag_row", .control = reorder_list, .point = {20, 74}, .row = 0};
        for (const host::user_step& step :
             {on_builder_control("click", new_button),
              on_builder_control("type", new_custom_name_field, L"Probe Cell Parameters"),
              on_builder_control("click", ok_button), on_builder_control("tab", panel_tabs, L"Cycles"),
              on_builder_control("click", add_inspection_button),
              on_builder_control("type", new_cycle_name_field, L"Bore Depth"), on_builder_control("click", ok_button),
              on_builder_control("click", first_row_expand_button),
              on_builder_control("click", first_row_edit_button),
              on_builder_control("tab", editor_tabs, L"Parameters"),
              on_builder_control("click", add_parameter_button), on_builder_control("click", ok_button),
              on_builder_control("type", parameter_name_field, L"Probe Mode"),
              on_builder_control("choose", parameter_type_combo, L"Dropdown"),
              on_builder_control("click", dropdown_button), on_builder_control("click", dropdown_button),
              scroll_to_144, on_builder_control("click", first_option_add_button), scroll_to_205,
              on_builder_control("choose", linked_value_parameter_combo, L"X1-Axis"),
              on_builder_control("choose", linked_value_state_combo, L"Disabled"), scroll_to_top,
              on_builder_control("click", conditions_button),
              on_builder_control("type", condition_first_field, L"{x1_axis}"),
              on_builder_control("click", editor_ok_button), on_builder_control("click", first_card_copy_button),
              on_builder_control("type", parameter_name_field, L"X1 Copy"),
              on_builder_control("click", editor_ok_button), on_builder_control("click", reorder_button), drag,
              on_builder_control("click", ok_button), on_builder_control("click", editor_ok_button),
              on_builder_control("click", ok_button)})
            host::queue_user_step(step);
    });
    // No operation: the script makes the control "Preview Cycles" with one inspection cycle
    // "Bore Preview", opens it and tries it on the editor's Preview page (a value typed into
    // a parameter row, "If/Then" and the tool list switched), then OK in the editor and the
    // builder. The preview operations are gone when the editor closes; the preview rewrote
    // Probing.PrbNci in the NCI folder of the document's user folder.
    make_document(folder, "sources/heidenhain.base.json", "custom_cycle_preview_command.json", [] {
        for (const host::user_step& step :
             {on_builder_control("click", new_button),
              on_builder_control("type", new_custom_name_field, L"Preview Cycles"),
              on_builder_control("click", ok_button), on_builder_control("tab", panel_tabs, L"Cycles"),
              on_builder_control("click", add_inspection_button),
              on_builder_control("type", new_cycle_name_field, L"Bore Preview"), on_builder_control("click", ok_button),
              on_builder_control("click", first_row_expand_button),
              on_builder_control("click", first_row_edit_button),
              scroll_tabs_right(), scroll_tabs_right(), scroll_tabs_right(),
              on_builder_control("tab", editor_tabs, L"Preview"),
              on_builder_control("type", preview_first_input, L"12.5"),
              on_builder_control("click", preview_if_then), on_builder_control("click", preview_select_tool),
              on_builder_control("click", editor_ok_button), on_builder_control("click", ok_button)})
            host::queue_user_step(step);
    });
}

void make_custom_cycle_lists_examples(const std::filesystem::path& folder)
{
    // No operation: the script makes the control "Lists Cycles" (id lists_cycles) with the
    // inspection cycles "Bore Check" (two results typed, a pre move with a condition) and
    // "Slot Check" (all results of "Bore Check", its move taken, a second pre move, the pre moves
    // reordered by a drag, a pre manual entry on the Manual Entries tab, reached with the tab
    // control's scroll arrow).
    make_document(folder, "sources/heidenhain.base.json", "custom_cycle_lists_command.json", [] {
        std::vector<host::user_step> steps{
            on_builder_control("click", new_button), on_builder_control("type", new_custom_name_field, L"Lists Cycles"),
            on_builder_control("click", ok_button), on_builder_control("tab", panel_tabs, L"Cycles"),
            on_builder_control("click", add_inspection_button),
            on_builder_control("type", new_cycle_name_field, L"Bore Check"), on_builder_control("click", ok_button),
            on_builder_control("click", add_inspection_button),
            on_builder_control("type", new_cycle_name_field, L"Slot Check"), on_builder_control("click", ok_button),
            on_builder_control("click", two_cycles_first_expand_button),
            on_builder_control("click", two_cycles_first_edit_button),
            on_builder_control("tab", editor_tabs, L"Measurement Results")};
        for (const auto& result : {new_result(L"Diameter", L"dia", L"{d}"), new_result(L"Depth", L"depth", L"{z}")})
            steps.insert(steps.end(), result.begin(), result.end());
        for (const host::user_step& step :
             {scroll_tabs_right(), on_builder_control("tab", editor_tabs, L"Moves"),
              on_builder_control("click", add_move_button),
              on_builder_control("click", ok_button), on_builder_control("type", move_name_field, L"Approach"),
              on_builder_control("type", move_value_field, L"G0 Z[50 + 5]"),
              on_builder_control("click", add_condition_button), on_builder_control("type", move_condition_first_field, L"1"),
              on_builder_control("type", move_condition_second_field, L"1"), on_builder_control("click", ok_button),
              on_builder_control("click", editor_ok_button), on_builder_control("click", editor_ok_button),
              on_builder_control("click", two_cycles_second_expand_button),
              on_builder_control("click", two_cycles_second_edit_button),
              on_builder_control("tab", editor_tabs, L"Measurement Results"),
              on_builder_control("click", add_result_button),
              on_builder_control("choose", popup_options, L"Add all measurement results from cycle"),
              on_builder_control("click", ok_button), on_builder_control("tab", editor_tabs, L"Moves"),
              on_builder_control("click", add_move_button),
              on_builder_control("choose", popup_options, L"Add existing move"), on_builder_control("click", ok_button),
              on_builder_control("click", add_move_button), on_builder_control("click", ok_button),
              on_builder_control("type", move_name_field, L"Clear"),
              on_builder_control("type", move_value_field, L"G0 Z100"),
              on_builder_control("click", editor_ok_button), on_builder_control("click", reorder_pre_moves_button),
              drag_row(1, 20, 34), on_builder_control("click", ok_button),
              scroll_tabs_right(), scroll_tabs_right(), on_builder_control("tab", editor_tabs, L"Manual Entries"),
              on_builder_control("click", add_manual_entry_button), on_builder_control("click", ok_button),
              on_builder_control("type", manual_entry_name_field, L"Operator Check"),
              on_builder_control("type", manual_entry_value_field, L"M00"),
              on_builder_control("click", editor_ok_button),
              on_builder_control("click", editor_ok_button), on_builder_control("click", ok_button)})
            steps.push_back(step);
        for (const host::user_step& step : steps)
            host::queue_user_step(step);
    });
}

}  // namespace make_examples
