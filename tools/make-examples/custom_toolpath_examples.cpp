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
constexpr int new_cycle_name_field = 294960344;
constexpr int new_cycle_strategy_list = 294960348;
constexpr int first_row_expand_button = 294960353;
constexpr int first_row_edit_button = 294960361;

// The cycle editor and its Custom Actions page: the tab control, OK (the action panel's OK while
// it is shown, the editor being disabled), the add button, the first card's duplicate, edit and
// move-down buttons, the rule editor's lists and edits, and its two state lists (counter ids,
// made with the editor).
constexpr int editor_tabs = 1272;
// The Parameters page's add button and the parameter editor's Name edit (made with the editor).
constexpr int add_parameter_button = 3522;
constexpr int parameter_name_field = 294960153;
constexpr int parameter_output_field = 294960157;
// The Settings page's Output Start and Output End edits (made with the editor).
constexpr int settings_output_start_field = 294960104;
constexpr int settings_output_end_field = 294960106;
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

// The Custom Toolpath Settings page: the add buttons of the selection, the geometry-to-parameter
// links and the on-selection rules, the selection's reorder button, the editors' edits, the
// selection editor's type list (a counter id made with the editor), the alignment, plane
// policy and display controls, the reorder list and its OK.
constexpr int add_selection_button = 10020;
constexpr int reorder_selection_button = 10021;
constexpr int add_geo_to_param_button = 10000;
constexpr int add_on_selection_button = 10030;
constexpr int selection_id_edit = 10024;
constexpr int selection_type_list = 294960217;
constexpr int link_geometry_id_edit = 10004;
constexpr int link_geometry_value_edit = 10005;
constexpr int link_parameter_edit = 10006;
constexpr int on_selection_parameter_edit = 10034;
constexpr int on_selection_value_edit = 10035;
constexpr int alignment_edit = 9705;
constexpr int plane_policy_list = 9704;
constexpr int display_edit = 9706;
constexpr int reorder_list = 3584;
// The editor's vertical bar: the on-selection list lies below the first screen.
constexpr int editor_bar = 3516;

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
    // original then made a state rule, and its card moved down. On Custom Toolpath Settings a
    // point P1 and a circle C1 are selected, P1's z1 linked to Probe Depth, Probe Feed set to
    // C1's diameter on selection, C1 picked as the alignment over the selected "none", "Match
    // Exact" chosen, P1's z1 picked into the display text after "Depth " and the selections
    // reordered. A pick reaches the cycle when its edit is left: the empty "type" after each
    // clicks into the edit and leaves it, as a user does.
    make_document(folder, "sources/heidenhain.base.json", "custom_toolpath_builder.json", [] {
        for (const host::user_step& s :
             {step("click", new_button), step("type", new_custom_name_field, L"Toolpath Cells"),
              step("click", ok_button), step("tab", panel_tabs, L"Cycles"), step("click", add_inspection_button),
              step("type", new_cycle_name_field, L"Edge Find"),
              step("choose", new_cycle_strategy_list, L"Custom Toolpath"), step("click", ok_button),
              step("click", first_row_expand_button), step("click", first_row_edit_button),
              step("type", settings_output_start_field, L"G65 P9830"), step("type", settings_output_end_field, L"M1"),
              step("tab", editor_tabs, L"Parameters"), step("click", add_parameter_button), step("click", ok_button),
              step("type", parameter_name_field, L"Probe Depth"),
              step("type", parameter_output_field, L"Z[{probe_depth}]"), step("click", ok_icon_button),
              step("click", add_parameter_button), step("click", ok_button),
              step("type", parameter_name_field, L"Probe Feed"),
              step("type", parameter_output_field, L"F[{probe_feed}]"), step("click", ok_icon_button),
              step("tab", editor_tabs, L"Custom Actions"), step("click", add_action_button),
              step("right_click", parameter_edit), menu_choice(L"Probe Depth"), step("right_click", target_edit),
              menu_choice(L"Probe Feed"), step("type", value_edit, L"[{probe_depth}] * 2"), step("click", ok_icon_button),
              step("click", card_duplicate_button), step("click", ok_icon_button), step("click", card_edit_button),
              step("choose", trigger_list, L"State changed"), step("choose", trigger_state_list, L"Disable"),
              step("choose", effect_list, L"Update state"), step("choose", target_state_list, L"Hidden"),
              step("click", ok_icon_button), step("click", card_down_button),
              step("tab", editor_tabs, L"Custom Toolpath Settings"), step("click", add_selection_button),
              step("type", selection_id_edit, L"P1"), step("click", ok_icon_button), step("click", add_selection_button),
              step("type", selection_id_edit, L"C1"), step("choose", selection_type_list, L"Circle Geometry"),
              step("click", ok_icon_button), step("click", add_geo_to_param_button),
              step("right_click", link_geometry_id_edit), menu_choice(L"P1"),
              step("right_click", link_geometry_value_edit), menu_choice(L"z1"),
              step("right_click", link_parameter_edit), menu_choice(L"Probe Depth"), step("click", ok_icon_button),
              {.kind = "scroll", .control = editor_bar, .thumb = 400}, step("click", add_on_selection_button),
              step("right_click", on_selection_parameter_edit), menu_choice(L"Probe Feed"),
              step("right_click", on_selection_value_edit), menu_choice(L"C1: diameter"),
              step("click", ok_icon_button), {.kind = "scroll", .control = editor_bar, .thumb = 0},
              step("type", alignment_edit, L""), step("right_click", alignment_edit), menu_choice(L"C1"),
              step("type", alignment_edit, L""), step("choose", plane_policy_list, L"Match Exact"),
              step("type", display_edit, L"Depth "), step("right_click", display_edit),
              menu_choice(L"Point Geometry (P1): z1"), step("type", display_edit, L""),
              step("click", reorder_selection_button),
              {.kind = "drag_row", .control = reorder_list, .point = {20, 34}, .row = 1}, step("click", ok_button),
              step("click", ok_icon_button), step("click", ok_button)})
            host::queue_user_step(s);
    });
}

}  // namespace make_examples
