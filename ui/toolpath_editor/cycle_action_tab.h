// The cycle editor's "Custom Actions" page, without controls yet.
#pragma once

#include "ui/cycle_editor/editor_placeholder_tab.h"

class CycleActionTab : public EditorPlaceholderTab {
public:
    CycleActionTab() : EditorPlaceholderTab(9510, L"Custom Actions") {}
};
