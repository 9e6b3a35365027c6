// The cycle editor's "Custom Toolpath Settings" page, without controls yet.
#pragma once

#include "ui/cycle_editor/editor_placeholder_tab.h"

class CustomToolPathSettingsTab : public EditorPlaceholderTab {
public:
    CustomToolPathSettingsTab() : EditorPlaceholderTab(9500, L"Custom Toolpath Settings") {}
};
