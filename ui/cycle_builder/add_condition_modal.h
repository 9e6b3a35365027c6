// The "Condition" dialog: two expressions and their comparison. It stores nothing: on OK its
// owner reads the texts and the numbering and writes the condition.
#pragma once

#include "ui/cycle_builder/builder_modal.h"
#include "ui/toolkit/typed_edits.h"

#include <string>

namespace Json {
class Value;
}

class AddConditionModal : public BuilderModal {
public:
    static constexpr UINT template_id = 10153;

    AddConditionModal() : BuilderModal(template_id, nullptr) {}

    BOOL OnInitDialog() override;
    // The condition of the application's edited item (null: a new one) into the fields; a copy
    // (item_changed) numbered after the conditions of `holder`; the owner window disabled.
    void LoadCondition(const Json::Value& holder);
    std::string GetFirstEditText() const;
    std::string GetSecondEditText() const;
    // The selected comparison; empty for an empty list.
    std::string GetEqualityText() const;
    // An empty expression (the first before the second), or one `refuses_side` refuses (it
    // shows its own box): its box and the focus into it. Else the reply posted (-1, -1) to the
    // notify window, else the parent; the owner enabled, hidden.
    void OnOK() override;
    void Layout();

    bool new_entry = true;
    int num_id = -1;
    // The owner's check of an expression that must yield a number (its field's label, its
    // text); true after the owner's box. None: every text that is not empty is taken.
    bool (*refuses_side)(const wchar_t* label, const std::string& text) = nullptr;
    WStaticTransparent first_label;
    TxtEditCtrl first_edit;
    WStaticTransparent second_label;
    TxtEditCtrl second_edit;
    WStaticTransparent equality_label;
    ComboBoxCtrl equality_list;

protected:
    // Right-click of an expression edit: the parameter menu, its pick at the caret.
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM control_id);
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
