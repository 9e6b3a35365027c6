// The "Array Value" dialog: one element of a toolpath group's "values". On OK a text that is
// empty or can give no number is refused with a box; any other is written as typed into the
// application's toolpath group, and WM_ARRAY_VALUE_SAVED is posted to its notify window.
#pragma once

#include "ui/cycle_builder/builder_modal.h"
#include "ui/toolkit/typed_edits.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

namespace Json {
class Value;
}

class CustomToolpathBuildMoveAddArrayValueModal : public BuilderModal {
public:
    static constexpr UINT template_id = toolpath_editor::array_value_template;

    CustomToolpathBuildMoveAddArrayValueModal() : BuilderModal(template_id, nullptr) {}

    BOOL OnInitDialog() override;
    // A value object (null: a new value) into the edit; a copy (item_changed) numbered after the
    // group's values; the owner window disabled.
    void Open(const Json::Value& value);
    // An empty value: its box and the focus back. Else the value upserted into the group, the
    // group stored, the report posted, the owner enabled, hidden.
    void OnOK() override;
    void Layout();

    bool new_value = true;
    int num_id = -1;
    WStaticTransparent value_label;
    TxtEditCtrl value_edit;

protected:
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
