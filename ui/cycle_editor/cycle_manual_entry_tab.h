// The cycle editor's "Manual Entries" page, without controls yet.
#pragma once

#include "ui/cycle_editor/editor_placeholder_tab.h"

class CycleManualEntryTab : public EditorPlaceholderTab {
public:
    CycleManualEntryTab() : EditorPlaceholderTab(3549, L"Manual Entries") {}
};
