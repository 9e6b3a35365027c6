// The cycle editor's "Measurement Results" page, without controls yet.
#pragma once

#include "ui/cycle_editor/editor_placeholder_tab.h"

class CycleMeasResultsTab : public EditorPlaceholderTab {
public:
    CycleMeasResultsTab() : EditorPlaceholderTab(3518, L"Measurement Results") {}
};
