// One card of the cycle editor's Parameters page: copy, edit and delete, the name, output and
// value type of a parameter in a frame, and its move buttons, on the editable lists' row.
#pragma once

#include "ui/toolpath_editor/editable_list_row.h"

class ParamListRow : public EditableListRow {
public:
    // The windows on `parent` from the parameter's "num_id", "comment", "formatting",
    // "valueType" and "required" (read leniently); every button's row value is the num_id.
    // Copy 32999, edit 32934, delete 32933, move 32958.
    void Create(CWnd* parent, const Json::Value& parameter);

    bool required = false;
};
