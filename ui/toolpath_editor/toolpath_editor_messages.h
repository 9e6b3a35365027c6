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

}  // namespace toolpath_editor
