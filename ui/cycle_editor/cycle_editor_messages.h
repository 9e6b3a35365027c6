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

// The editor's templates.
constexpr UINT editor_template = 3513;
constexpr UINT settings_template = 3514;

}  // namespace cycle_editor
