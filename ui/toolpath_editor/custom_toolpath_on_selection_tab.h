// The editor of one on-selection rule: the parameter set when the geometry is selected and
// its value, picked from the selection's geometry values as "[&{id.key}]".
#pragma once

#include "ui/toolpath_editor/element_editor_tab.h"

class CustomToolpathOnSelectionTab : public ElementEditorTab {
public:
    CustomToolpathOnSelectionTab();

protected:
    void InsertPickedValue(int control_id) override;
};
