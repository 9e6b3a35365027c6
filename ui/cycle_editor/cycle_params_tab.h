// The cycle editor's "Parameters" page, without controls yet.
#pragma once

#include "ui/cycle_editor/editor_placeholder_tab.h"

class CycleParamsTab : public EditorPlaceholderTab {
public:
    CycleParamsTab() : EditorPlaceholderTab(3520, L"Parameters") {}
};
