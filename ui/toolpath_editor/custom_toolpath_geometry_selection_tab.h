// The editor of one geometry selection: its id and its type (point, line or circle); a right
// click on the id opens the empty data menu.
#pragma once

#include "ui/toolpath_editor/element_editor_tab.h"

class CustomToolpathGeometrySelectionTab : public ElementEditorTab {
public:
    CustomToolpathGeometrySelectionTab();

protected:
    void InsertPickedValue(int control_id) override;
};
