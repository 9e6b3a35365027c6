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
