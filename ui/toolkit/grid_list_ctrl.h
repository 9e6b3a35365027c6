// The base of the add-in's grid lists: each one made sets the grid kit's end-of-edit
// notice, WM_PAGE_COMMAND with code_value_changed and lParam 0, posted to a list's parent after
// every end of a cell edit.
#pragma once

#include <CGridListCtrlEx.h>

class GridListCtrl : public CGridListCtrlEx {
public:
    GridListCtrl();
};
