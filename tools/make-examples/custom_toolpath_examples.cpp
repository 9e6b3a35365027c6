#include "tools/make-examples/custom_toolpath_examples.h"

#include "tools/make-examples/example_document.h"

#include <torvane/script.h>

#include <vector>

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
// The editor's vertical bar: the on-selection list lies below the first screen, at the bar's
// end.
constexpr int editor_bar = 3516;

// The Custom Toolpath Moves page: its add and reorder buttons, the add popup's option list and
// its list of cycles (a counter id made with the editor).
constexpr int add_group_button = 10040;
constexpr int reorder_groups_button = 10041;
constexpr int popup_options = 10121;
constexpr int popup_cycles_list = 294960281;
// The group panel (made with the page): its Name and Iterator edits, the Loop Type list, the
// add buttons of the values, conditions and moves and its vertical bar; the array value dialog's
// edit and the condition dialog's edits and Equality list.
constexpr int group_name_edit = 294960226;
constexpr int group_iterator_edit = 294960230;
constexpr int loop_type_list = 9700;
constexpr int add_value_button = 10044;
constexpr int add_condition_button = 10154;
constexpr int add_move_button = 10046;
constexpr int group_bar = 3516;
constexpr int value_edit_field = 294960270;
constexpr int condition_first_edit = 294960272;
constexpr int condition_second_edit = 294960274;
constexpr int condition_equality_list = 294960276;
// The move panel (made with the group panel): Name, Position, Center and Target Angle edits and
// the Move Type list.
constexpr int move_name_edit = 294960246;
constexpr int move_x_edit = 294960248;
constexpr int move_y_edit = 294960250;
constexpr int move_z_edit = 294960252;
constexpr int move_type_list = 9702;
constexpr int center_x_edit = 294960262;
constexpr int center_y_edit = 294960264;
constexpr int center_z_edit = 294960266;
constexpr int target_angle_edit = 294960268;
// Made as the script goes: the first move row's duplicate button once the three moves are
// listed, then the third row's move-up button once the copy is listed; the builder's second
// cycle row's expand and edit buttons.
constexpr int first_move_duplicate_button = 294961307;
constexpr int third_move_up_button = 294961406;
constexpr int second_cycle_expand_button = 294961863;
constexpr int second_cycle_edit_button = 294961871;

host::user_step step(const char* kind, int control, const wchar_t* text = L"")
{
    return {.kind = kind, .control = control, .text = text};
}

host::user_step menu_choice(const wchar_t* text) { return {.kind = "menu_choice", .text = text}; }

// A right click on the edit, the parameter picked as a contained value ("[{probe_depth}]") and a
// click into the edit, which the next step's click leaves.
std::vector<host::user_step> pick_probe_depth(int edit)
{
    return {step("right_click", edit),
            {.kind = "menu_choice", .text = L"Probe Depth", .path = {L"Add Param Value Contained"}},
            step("click", edit)};
}

// A move through the move panel, with its Position X and Y typed and its Z as given.
std::vector<host::user_step> new_move(const wchar_t* name, const wchar_t* type, const wchar_t* x, const wchar_t* y)
{
    return {step("click", add_move_button), step("type", move_name_edit, name), step("choose", move_type_list, type),
            step("type", move_x_edit, x), step("type", move_y_edit, y)};
}

// The Custom Toolpath Moves page's steps before the editor's OK: the group "Bore Ring" over the
// array values -2 and -4 into probe_depth (typed into the Iterator edit, which the Array type
// hides and keeps), under [&{C1.diameter}] > 10, with a rapid to the bore's centre, an arc
// about it and a measure to its wall, each at the picked depth; the rapid duplicated and the
// measure moved up above the arc. Then "Approach" without loop, one linear move over the bore
// at P1's z + 5, dragged above the ring in the reorder list.
std::vector<host::user_step> toolpath_group_steps()
{
    std::vector<host::user_step> steps = {
        step("tab", editor_tabs, L"Custom Toolpath Moves"), step("click", add_group_button),
        step("choose", popup_options, L"New"), step("click", ok_button), step("type", group_name_edit, L"Bore Ring"),
        step("choose", loop_type_list, L"Iterator"), step("type", group_iterator_edit, L"probe_depth"),
        step("choose", loop_type_list, L"Array"), step("click", add_value_button), step("type", value_edit_field, L"-2"),
        step("click", ok_button), step("click", add_value_button), step("type", value_edit_field, L"-4"),
        step("click", ok_button), step("click", add_condition_button),
        step("type", condition_first_edit, L"[&{C1.diameter}]"), step("type", condition_second_edit, L"10"),
        step("choose", condition_equality_list, L">"), step("click", ok_button)};
    const auto add = [&steps](const std::vector<host::user_step>& more) { steps.insert(steps.end(), more.begin(), more.end()); };
    add(new_move(L"Centre", L"Rapid", L"[&{C1.x1}]", L"[&{C1.y1}]"));
    add(pick_probe_depth(move_z_edit));
    add({step("click", ok_icon_button)});
    add(new_move(L"Around", L"Arc", L"[&{C1.x1}]", L"[&{C1.y1}+&{C1.diameter}/2]"));
    add(pick_probe_depth(move_z_edit));
    add({step("type", center_x_edit, L"[&{C1.x1}]"), step("type", center_y_edit, L"[&{C1.y1}]")});
    add(pick_probe_depth(center_z_edit));
    add({step("type", target_angle_edit, L"90"), step("click", ok_icon_button)});
    add(new_move(L"Wall", L"Measure", L"[&{C1.x1}+&{C1.diameter}/2]", L"[&{C1.y1}]"));
    add(pick_probe_depth(move_z_edit));
    // The move rows lie below the panel's first screen: the bar dragged to its end.
    add({step("click", ok_icon_button), {.kind = "scroll", .control = group_bar, .thumb = 310},
         step("click", first_move_duplicate_button), step("click", ok_icon_button),
         step("click", third_move_up_button), step("click", ok_icon_button)});
    add({step("click", add_group_button), step("choose", popup_options, L"New"), step("click", ok_button),
         step("type", group_name_edit, L"Approach")});
    add(new_move(L"Above", L"Linear", L"[&{C1.x1}]", L"[&{C1.y1}]"));
    add({step("type", move_z_edit, L"[&{P1.z1}+5]"), step("click", ok_icon_button), step("click", ok_icon_button),
         step("click", reorder_groups_button),
         {.kind = "drag_row", .control = reorder_list, .point = {20, 34}, .row = 1}, step("click", ok_button)});
    return steps;
}

// After the editor's OK: the inspection cycle "Ring Check" of the strategy "Custom Toolpath",
// opened in the editor, takes every group of "Edge Find" through the add popup (the box telling
// that probe_depth was added answers OK).
std::vector<host::user_step> copied_groups_steps()
{
    return {step("click", add_inspection_button), step("type", new_cycle_name_field, L"Ring Check"),
            step("choose", new_cycle_strategy_list, L"Custom Toolpath"), step("click", ok_button),
            step("click", second_cycle_expand_button), step("click", second_cycle_edit_button),
            step("tab", editor_tabs, L"Custom Toolpath Moves"), step("click", add_group_button),
            step("choose", popup_options, L"Add all toolpaths groups from cycle"),
            step("choose", popup_cycles_list, L"Edge Find"), step("click", ok_button)};
}

}  // namespace

void make_custom_toolpath_examples(const std::filesystem::path& folder)
{
    // No operation: the script makes the control "Toolpath Cells" with the inspection cycle
    // "Edge Find" of the strategy "Custom Toolpath", adds the parameters "Probe Depth" and "Probe
    // Feed" and gives the cycle two action rules: Probe Depth sets Probe Feed, duplicated; the
    // original then made a state rule, and its card moved down. On Custom Toolpath Settings a
    // point P1 and a circle C1 are selected, P1's z1 linked to Probe Depth, Probe Feed set to
    // C1's diameter on selection, C1 picked as the alignment into the emptied edit (its "none"
    // typed away), "Match Exact" chosen, P1's z1 picked into the display text after "Depth " and
    // the selections reordered. A pick reaches the cycle when its edit is left: a click into the
    // edit after each, which the next step's click leaves, as a user does. The Settings page gets the Output
    // Start "G65 P9830" and the Output End "M1", the parameters the formattings Z and F; the
    // Custom Toolpath Moves page two groups, which a second cycle then copies.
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
              menu_choice(L"Probe Feed"), step("type", value_edit, L"[{probe_depth} * 2]"), step("click", ok_icon_button),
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
              {.kind = "scroll", .control = editor_bar, .thumb = 85}, step("click", add_on_selection_button),
              step("right_click", on_selection_parameter_edit), menu_choice(L"Probe Feed"),
              step("right_click", on_selection_value_edit), menu_choice(L"C1: diameter"),
              step("click", ok_icon_button), {.kind = "scroll", .control = editor_bar, .thumb = 0},
              step("type", alignment_edit, L""), step("right_click", alignment_edit), menu_choice(L"C1"),
              step("click", alignment_edit), step("choose", plane_policy_list, L"Match Exact"),
              step("type", display_edit, L"Depth "), step("right_click", display_edit),
              menu_choice(L"Point Geometry (P1): z1"), step("click", display_edit),
              step("click", reorder_selection_button),
              {.kind = "drag_row", .control = reorder_list, .point = {20, 34}, .row = 1}, step("click", ok_button)})
            host::queue_user_step(s);
        for (const host::user_step& s : toolpath_group_steps())
            host::queue_user_step(s);
        host::queue_user_step(step("click", ok_icon_button));
        for (const host::user_step& s : copied_groups_steps())
            host::queue_user_step(s);
        host::queue_user_step(step("click", ok_icon_button));
        host::queue_user_step(step("click", ok_button));
    });
}

}  // namespace make_examples
