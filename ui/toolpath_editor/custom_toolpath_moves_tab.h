// The cycle editor's "Custom Toolpath Moves" page, without controls yet.
#pragma once

#include "ui/cycle_editor/editor_placeholder_tab.h"

class CustomToolpathMovesTab : public EditorPlaceholderTab {
public:
    CustomToolpathMovesTab() : EditorPlaceholderTab(9501, L"Custom Toolpath Moves") {}
};
