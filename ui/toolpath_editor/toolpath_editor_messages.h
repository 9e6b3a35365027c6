// The codes of the custom actions page, its card list and its editor panel, beside the toolkit's
// codes of ui/toolkit/messages.h.
#pragma once

#include <windows.h>

namespace toolpath_editor {

// The custom action editor: its page's template and the panel's codes. WM_PAGE_COMMAND from the
// panel to its page: OK and Cancel (lParam -1); WM_PANEL_REQUEST from the page to the panel:
// saved and cancelled (lParam 0).
constexpr UINT action_panel_template = 9513;
constexpr UINT action_page_template = 9514;
constexpr UINT code_save_action = 33093;
constexpr UINT code_cancel_action = 33094;
constexpr UINT code_action_saved = 33092;
constexpr UINT code_action_cancelled = 33095;

// The action page's controls: the trigger and effect lists and the three edits.
constexpr int trigger_list_id = 9518;
constexpr int effect_list_id = 9519;
constexpr int parameter_edit_id = 9515;
constexpr int target_edit_id = 9516;
constexpr int value_edit_id = 9517;

// The Custom Actions page: its template, the header's add and reorder buttons (commands), the
// messages its cards post (wParam the card's control id, lParam the action's num_id) and the
// reorder list's answer (sent, 0, 0).
constexpr UINT actions_page_template = 9510;
constexpr int add_action_button = 9511;
constexpr int reorder_actions_button = 9512;
constexpr UINT WM_DELETE_ACTION = 33088;
constexpr UINT WM_EDIT_ACTION = 33089;
constexpr UINT WM_COPY_ACTION = 33091;
constexpr UINT WM_ACTION_UP = 33090;
constexpr UINT WM_ACTION_DOWN = 33096;
constexpr UINT WM_ACTIONS_REORDERED = 33097;

// The custom toolpath settings page's editor panels and pages: templates, then the OK, Cancel,
// saved and cancelled codes of each, as those of the action editor.
constexpr UINT geo_to_param_panel_template = 10002;
constexpr UINT geo_to_param_page_template = 10003;
constexpr UINT param_to_geo_panel_template = 10012;
constexpr UINT param_to_geo_page_template = 10013;
constexpr UINT selection_panel_template = 10022;
constexpr UINT selection_page_template = 10023;
constexpr UINT on_selection_panel_template = 10032;
constexpr UINT on_selection_page_template = 10033;
constexpr UINT code_save_geo_to_param = 33012, code_cancel_geo_to_param = 33013;
constexpr UINT code_geo_to_param_saved = 33011, code_geo_to_param_cancelled = 33014;
constexpr UINT code_save_param_to_geo = 33023, code_cancel_param_to_geo = 33024;
constexpr UINT code_param_to_geo_saved = 33022, code_param_to_geo_cancelled = 33025;
constexpr UINT code_save_selection = 33033, code_cancel_selection = 33034;
constexpr UINT code_selection_saved = 33032, code_selection_cancelled = 33035;
constexpr UINT code_save_on_selection = 33043, code_cancel_on_selection = 33044;
constexpr UINT code_on_selection_saved = 33042, code_on_selection_cancelled = 33045;

// The custom toolpath settings page: its template, its edits and list, and each list's header
// commands (add, reorder) and card messages (delete, edit, duplicate, up, down, reorder done).
constexpr UINT settings_page_template = 9500;
constexpr int alignment_edit_id = 9705;
constexpr int toolpath_info_edit_id = 9706;
constexpr int plane_policy_list_id = 9704;
constexpr int add_geo_to_param_button = 10000, reorder_geo_to_param_button = 10001;
constexpr UINT WM_DELETE_GEO_TO_PARAM = 33008, WM_EDIT_GEO_TO_PARAM = 33009, WM_COPY_GEO_TO_PARAM = 33010;
constexpr UINT WM_GEO_TO_PARAM_UP = 33015, WM_GEO_TO_PARAM_DOWN = 33016, WM_GEO_TO_PARAM_REORDERED = 33017;
constexpr int add_param_to_geo_button = 10010, reorder_param_to_geo_button = 10011;
constexpr UINT WM_DELETE_PARAM_TO_GEO = 33018, WM_EDIT_PARAM_TO_GEO = 33019, WM_COPY_PARAM_TO_GEO = 33021;
constexpr UINT WM_PARAM_TO_GEO_UP = 33020, WM_PARAM_TO_GEO_DOWN = 33026, WM_PARAM_TO_GEO_REORDERED = 33027;
constexpr int add_selection_button = 10020, reorder_selection_button = 10021;
constexpr UINT WM_DELETE_SELECTION = 33028, WM_EDIT_SELECTION = 33029, WM_COPY_SELECTION = 33031;
constexpr UINT WM_SELECTION_UP = 33030, WM_SELECTION_DOWN = 33036, WM_SELECTION_REORDERED = 33037;
constexpr int add_on_selection_button = 10030, reorder_on_selection_button = 10031;
constexpr UINT WM_DELETE_ON_SELECTION = 33038, WM_EDIT_ON_SELECTION = 33039, WM_COPY_ON_SELECTION = 33041;
constexpr UINT WM_ON_SELECTION_UP = 33040, WM_ON_SELECTION_DOWN = 33046, WM_ON_SELECTION_REORDERED = 33047;

// The Custom Toolpath Moves page's group rows (sent, wParam 1 or 0 for down, lParam the num_id).
constexpr UINT WM_DELETE_GROUP = 33048, WM_EDIT_GROUP = 33049, WM_COPY_GROUP = 33051, WM_MOVE_GROUP = 33056;
// The Custom Toolpath Moves page: its template, the header's add and reorder buttons (commands),
// the add popup's answer (posted, -1, -1) and the reorder list's (sent, 0, 0).
constexpr UINT moves_page_template = 9501;
constexpr int add_group_button = 10040, reorder_groups_button = 10041;
constexpr UINT WM_GROUP_CHOSEN = 33050, WM_GROUPS_REORDERED = 33057;
// The group editor's value and move rows, as the group rows.
constexpr UINT WM_DELETE_ARRAY_VALUE = 33068, WM_EDIT_ARRAY_VALUE = 33069, WM_COPY_ARRAY_VALUE = 33071;
constexpr UINT WM_MOVE_ARRAY_VALUE = 33076;
constexpr UINT WM_DELETE_TOOLPATH_MOVE = 33058, WM_EDIT_TOOLPATH_MOVE = 33059, WM_COPY_TOOLPATH_MOVE = 33061;
constexpr UINT WM_MOVE_TOOLPATH_MOVE = 33066;

// The move editor panel and its page: templates, the two lists, then OK, Cancel (WM_PAGE_COMMAND
// to the page), saved, cancelled (WM_PANEL_REQUEST from the page; the cancelled code is Cancel's).
constexpr UINT move_panel_template = 10050;
constexpr UINT move_page_template = 10051;
constexpr int move_type_list_id = 9702;
constexpr int auto_direction_list_id = 9703;
constexpr UINT code_save_move = 33063, code_cancel_move = 33064;
constexpr UINT code_move_saved = 33062, code_move_cancelled = 33064;

// The array value dialog of the toolpath group editor: its template and its report (posted, 0, 0).
constexpr UINT array_value_template = 9701;
constexpr UINT WM_ARRAY_VALUE_SAVED = 33070;

// The toolpath group editor panel and its page: templates, the Loop Type list, each section's add
// and reorder commands, then OK, Cancel, saved and cancelled (as the move editor's), and the
// reorder list's answers for the values and the moves (sent, 0, 0).
constexpr UINT group_panel_template = 10042;
constexpr UINT group_page_template = 10043;
constexpr int loop_type_list_id = 9700;
constexpr int add_array_value_button = 10044, reorder_array_values_button = 10045;
constexpr int add_group_condition_button = 10154, reorder_group_conditions_button = 10155;
constexpr int add_toolpath_move_button = 10046, reorder_toolpath_moves_button = 10047;
constexpr UINT code_save_group = 33053, code_cancel_group = 33054;
constexpr UINT code_group_saved = 33052, code_group_cancelled = 33055;
constexpr UINT WM_ARRAY_VALUES_REORDERED = 33077, WM_TOOLPATH_MOVES_REORDERED = 33067;

}  // namespace toolpath_editor
