// The manual entry editor: the move editor on the manual entry table.
#pragma once

#include "ui/cycle_editor/move_modal.h"

class EntryModal : public MoveModal {
public:
    EntryModal() : MoveModal(cycle_editor::manual_entry_kind()) {}
};
