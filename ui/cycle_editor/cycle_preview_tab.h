// The cycle editor's "Preview" page, without controls yet.
#pragma once

#include "ui/cycle_editor/editor_placeholder_tab.h"

class CyclePreviewTab : public EditorPlaceholderTab {
public:
    CyclePreviewTab() : EditorPlaceholderTab(3521, L"Preview") {}
};
