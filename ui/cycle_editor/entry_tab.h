// The manual entry editor's page: the move page on the manual entry table.
#pragma once

#include "ui/cycle_editor/move_tab.h"

class EntryTab : public MoveTab {
public:
    EntryTab() : MoveTab(cycle_editor::manual_entry_kind()) {}
};
