// The cycle menu the application opens for a new cycle of an operation; the commands that open
// windows provide it.
#pragma once

#include <string>

// The cycle menu opened for a new cycle: true with the chosen entry's extension id (empty for the
// controller's own cycles) and cycle id; false, both unchanged, when nothing is chosen.
bool pick_cycle_in_menu(std::wstring& definition_id, std::wstring& cycle_id);
