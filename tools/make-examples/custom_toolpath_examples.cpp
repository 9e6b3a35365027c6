#include "tools/make-examples/custom_toolpath_examples.h"

#include "tools/make-examples/example_document.h"

#include <torvane/script.h>

namespace make_examples {

namespace {

// The builder's fixed ids: New, OK, the tab control and the inspection add button; then the
// counter's ids of the New Custom name edit, the New Cycle dialog's name edit and strategy list
// and the first row's expand and edit buttons, as the builder example's run makes them.
constexpr int new_button = 3003;
constexpr int ok_button = 4;
constexpr int panel_tabs = 1599;
constexpr int add_inspection_button = 3512;
constexpr int new_custom_name_field = 294960076;
constexpr int new_cycle_name_field = 294960286;
constexpr int new_cycle_strategy_list = 294960290;
constexpr int first_row_expand_button = 294960295;
constexpr int first_row_edit_button = 294960303;

// The cycle editor and its Custom Actions page: the tab control, OK (the action panel's OK while
// it is shown, the editor being disabled), the add button, the first card's duplicate, edit and
// move-down buttons, the rule editor's lists and edits, and its two state lists (counter ids,
// made with the editor).
constexpr int editor_tabs = 1272;
// The Parameters page's add button and the parameter editor's Name edit (made with the editor).
constexpr int add_parameter_button = 3522;
constexpr int parameter_name_field = 294960153;
constexpr int ok_icon_button = 3523;
constexpr int add_action_button = 9511;
constexpr int card_duplicate_button = 10100;
constexpr int card_edit_button = 10102;
constexpr int card_down_button = 10104;
constexpr int parameter_edit = 9515;
constexpr int target_edit = 9516;
constexpr int value_edit = 9517;
constexpr int trigger_list = 9518;
constexpr int effect_list = 9519;
constexpr int trigger_state_list = 294960193;
constexpr int target_state_list = 294960198;

host::user_step step(const char* kind, int control, const wchar_t* text = L"")
{
    return {.kind = kind, .control = control, .text = text};
}

host::user_step menu_choice(const wchar_t* text) { return {.kind = "menu_choice", .text = text}; }

}  // namespace

void make_custom_toolpath_examples(const std::filesystem::path& folder)
{
    // No operation: the script makes the control "Toolpath Cells" with the inspection cycle
    // "Edge Find" of the strategy "Custom Toolpath", adds the parameters "Probe Depth" and "Probe
    // Feed" and gives the cycle two action rules: Probe Depth sets Probe Feed, duplicated; the
    // original then made a state rule, and its card moved down.
    make_document(folder, "sources/heidenhain.base.json", "custom_toolpath_builder.json", [] {
        for (const host::user_step& s :
             {step("click", new_button), step("type", new_custom_name_field, L"Toolpath Cells"),
              step("click", ok_button), step("tab", panel_tabs, L"Cycles"), step("click", add_inspection_button),
              step("type", new_cycle_name_field, L"Edge Find"),
              step("choose", new_cycle_strategy_list, L"Custom Toolpath"), step("click", ok_button),
              step("click", first_row_expand_button), step("click", first_row_edit_button),
              step("tab", editor_tabs, L"Parameters"), step("click", add_parameter_button), step("click", ok_button),
              step("type", parameter_name_field, L"Probe Depth"), step("click", ok_icon_button),
              step("click", add_parameter_button), step("click", ok_button),
              step("type", parameter_name_field, L"Probe Feed"), step("click", ok_icon_button),
              step("tab", editor_tabs, L"Custom Actions"), step("click", add_action_button),
              step("right_click", parameter_edit), menu_choice(L"Probe Depth"), step("right_click", target_edit),
              menu_choice(L"Probe Feed"), step("type", value_edit, L"[{probe_depth}] * 2"), step("click", ok_icon_button),
              step("click", card_duplicate_button), step("click", ok_icon_button), step("click", card_edit_button),
              step("choose", trigger_list, L"State changed"), step("choose", trigger_state_list, L"Disable"),
              step("choose", effect_list, L"Update state"), step("choose", target_state_list, L"Hidden"),
              step("click", ok_icon_button), step("click", card_down_button), step("click", ok_icon_button),
              step("click", ok_button)})
            host::queue_user_step(s);
    });
}

}  // namespace make_examples
