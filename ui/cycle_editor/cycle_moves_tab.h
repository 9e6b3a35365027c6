// The cycle editor's "Moves" page, without controls yet.
#pragma once

#include "ui/cycle_editor/editor_placeholder_tab.h"

class CycleMovesTab : public EditorPlaceholderTab {
public:
    CycleMovesTab() : EditorPlaceholderTab(3519, L"Moves") {}
};
