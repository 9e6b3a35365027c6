// The cycle editor's "Manual Entries" page: the Moves page on the manual entry table.
#pragma once

#include "ui/cycle_editor/cycle_moves_tab.h"

class CycleManualEntryTab : public CycleMovesTab {
public:
    CycleManualEntryTab() : CycleMovesTab(cycle_editor::manual_entry_kind()) {}
};
