// The cycle editor's page protocol, beside the toolkit's code_refresh_all (load) and
// code_page_shown_other (shown) of ui/toolkit/messages.h.
#pragma once

#include <windows.h>

namespace cycle_editor {

// WM_PAGE_COMMAND to every page before a cycle is loaded and before every refresh: destroy the
// rows made for the previous content (lParam -1).
constexpr UINT code_clear_page = 33118;
// WM_PAGE_COMMAND to every page on OK: write the page into the edited cycle (lParam -1). A page
// that refuses its values answers code_save_refused.
constexpr UINT code_save_page = 32947;
constexpr LRESULT code_save_refused = 1;
// WM_PANEL_REQUEST from an item editor, passed on to the page of the selected tab as its own
// message (wParam -1, lParam the item's old num_id): a manual entry / a move changed its type.
constexpr UINT code_manual_entry_retyped = 33098;
constexpr UINT code_move_retyped = 33138;

// The add popup's reply when its owner names none.
constexpr UINT code_popup_chosen = 33083;

// The condition dialog's OK (wParam -1, lParam -1) and the reorder list's reply for conditions.
constexpr UINT code_condition_saved = 33132;
constexpr UINT code_conditions_reordered = 33137;
// The buttons of a condition row (wParam the row's control id, lParam the condition's num_id).
constexpr UINT code_delete_condition = 33128;
constexpr UINT code_edit_condition = 33129;
constexpr UINT code_condition_up = 33130;
constexpr UINT code_copy_condition = 33131;
constexpr UINT code_condition_down = 33136;

// The Measurement Results page: its items' buttons (wParam the item's control id, lParam the
// result's num_id), the reorder list's reply and the add popup's reply.
constexpr UINT code_delete_result = 33158;
constexpr UINT code_edit_result = 33159;
constexpr UINT code_result_up = 33160;
constexpr UINT code_copy_result = 33161;
constexpr UINT code_result_down = 33166;
constexpr UINT code_results_reordered = 33167;
constexpr UINT code_result_popup_chosen = 33168;

// The Moves page: its rows' buttons (wParam the row's control id, lParam the move's num_id; the
// move editor's delete comes with wParam -1), the add popup's and the reorder list's replies.
constexpr UINT code_delete_move = code_move_retyped;
constexpr UINT code_edit_move = 33139;
constexpr UINT code_move_up = 33140;
constexpr UINT code_copy_move = 33141;
constexpr UINT code_move_down = 33146;
constexpr UINT code_move_popup_chosen = 33150;
constexpr UINT code_pre_moves_reordered = 33148;
constexpr UINT code_post_moves_reordered = 33149;
// The move editor: host to page (WM_PAGE_COMMAND) and page to host (WM_PANEL_REQUEST).
constexpr UINT code_save_move = 33143;
constexpr UINT code_cancel_move = 33144;
constexpr UINT code_move_saved = 33142;
constexpr UINT code_move_cancelled = 33145;
constexpr UINT code_move_type_changed = 33151;

// The Manual Entries page and editor, likewise. The entry editor's type-changed notice is also
// the code its host passes on and the page's delete.
constexpr UINT code_delete_manual_entry = code_manual_entry_retyped;
constexpr UINT code_edit_manual_entry = 33099;
constexpr UINT code_manual_entry_up = 33100;
constexpr UINT code_copy_manual_entry = 33101;
constexpr UINT code_manual_entry_down = 33106;
constexpr UINT code_manual_entry_popup_chosen = 33110;
constexpr UINT code_pre_entries_reordered = 33108;
constexpr UINT code_post_entries_reordered = 33109;
constexpr UINT code_save_manual_entry = 33103;
constexpr UINT code_cancel_manual_entry = 33104;
constexpr UINT code_manual_entry_saved = 33102;
constexpr UINT code_manual_entry_cancelled = 33105;
constexpr UINT code_manual_entry_type_changed = code_manual_entry_retyped;
// The parameter editor. WM_PAGE_COMMAND from the parameter modal to its page: save
// (lParam -1); WM_PANEL_REQUEST from the page: saved, close. A page command the page only
// forwards to its parent as the query code_parameter_forwarded.
constexpr UINT code_save_parameter = 32943;
constexpr UINT code_parameter_saved = 32944;
constexpr UINT code_forward_query = 32945;
constexpr UINT code_parameter_forwarded = 32946;
// The new-parameter chooser to the Parameters page: "New" was chosen (posted, -1, -1).
constexpr UINT WM_NEW_PARAMETER = 32942;
// A parameter card's buttons to the Parameters page (wParam 1, lParam the parameter's num_id);
// its move buttons send toolkit::WM_MOVE_CUSTOM_LOG (32958) with wParam 1 up, 0 down.
constexpr UINT WM_COPY_PARAMETER = 32999;
constexpr UINT WM_EDIT_PARAMETER = 32934;
constexpr UINT WM_DELETE_PARAMETER = 32933;
// The reorder list's answer to the Parameters page (sent, 0, 0).
constexpr UINT WM_PARAMETERS_REORDERED = 33003;
// The parameter editor's rows to the page: a condition's and an option's Delete (wParam the
// entry's num_id, lParam -1), an option's Add Linked Value (wParam the option's num_id) and a
// linked value's Delete (wParam the option's, lParam the linked value's num_id).
constexpr UINT WM_DELETE_CONDITION = 32956;
constexpr UINT WM_DELETE_OPTION = 32938;
constexpr UINT WM_ADD_LINKED_VALUE = 33001;
constexpr UINT WM_DELETE_LINKED_VALUE = 33000;

// The editor's templates.
constexpr UINT editor_template = 3513;
constexpr UINT settings_template = 3514;
constexpr UINT parameters_template = 3520;
constexpr UINT parameter_page_template = 3535;
constexpr UINT parameter_modal_template = 3536;
constexpr UINT new_parameter_template = 3548;

}  // namespace cycle_editor
