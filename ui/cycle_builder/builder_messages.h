// The custom cycle builder's own message codes (beside the shared ones of ui/toolkit/messages.h).
#pragma once

#include <windows.h>

namespace cycle_builder {

// WM_PAGE_COMMAND from the New Custom dialog to its notify window: OK with a valid name
// (posted, lParam -1).
constexpr UINT code_definition_created = 32928;
// WM_PAGE_COMMAND from the Load Custom dialog to its notify window: OK with a chosen definition
// (posted, lParam -1).
constexpr UINT code_definition_loaded = 32929;
// WM_PANEL_REQUEST from the base settings page: a definition was created or loaded (posted,
// lParam -1).
constexpr UINT code_definition_present = 32930;

// The messages of the Cycles page's row buttons to the page (wParam 1, or the direction for a
// move; lParam the cycle's num_id).
constexpr UINT code_delete_cycle = 32931;
constexpr UINT code_edit_cycle = 32932;
constexpr UINT code_move_cycle = 32958;  // wParam 1 up, 0 down
constexpr UINT code_collapse_cycle = 32959;
constexpr UINT code_toggle_cycle = 32960;
// WM_PAGE_COMMAND (code, cycle type) from the New Cycle dialog to its notify window: OK with a
// valid name (posted).
constexpr UINT code_cycle_added = 32940;

// The builder's dialog templates.
constexpr UINT panel_template = 3000;
constexpr UINT base_settings_template = 3001;
constexpr UINT overview_template = 3508;

}  // namespace cycle_builder
