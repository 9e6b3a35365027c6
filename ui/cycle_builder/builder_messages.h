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

// The builder's dialog templates.
constexpr UINT panel_template = 3000;
constexpr UINT base_settings_template = 3001;
constexpr UINT overview_template = 3508;

}  // namespace cycle_builder
