// The page of a geometry link (either direction): Geometry ID, Geometry Value and Parameter
// ID, each with its pick: the selection's ids, the value names of the geometry the id edit
// names at that moment, the cycle's parameter ids.
#pragma once

#include "ui/toolpath_editor/element_editor_tab.h"

class GeometryLinkTab : public ElementEditorTab {
public:
    using ElementEditorTab::ElementEditorTab;

protected:
    void InsertPickedValue(int control_id) override;
};
