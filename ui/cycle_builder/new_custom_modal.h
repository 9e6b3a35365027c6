// The "New Custom" dialog: the name, kind and start (empty or a copy of one of the user's
// definitions) of a new custom control or extension, with the name checks.
#pragma once

#include "ui/cycle_builder/builder_modal.h"
#include "ui/toolkit/typed_edits.h"

#include <string>

class NewCustomModal : public BuilderModal {
public:
    static constexpr UINT template_id = 3006;

    NewCustomModal() : BuilderModal(template_id, nullptr) {}

    BOOL OnInitDialog() override;
    // The checks in order, the first failing one shown with the focus put into the Name edit;
    // all passed: posts 32928 to the notify window and hides.
    void OnOK() override;
    // New disables the Template list, Existing enables it; then the layout.
    void OnOptionChanged();
    // The Template list refilled with the user's definitions of the chosen Type, the first selected.
    void OnTypeChanged();
    void Layout();

    std::wstring GetNameText() const;
    // 0 Control, 1 Extension.
    int GetSelectedType() const;
    // 0 New, 1 Existing.
    int GetSelectedOption() const;
    // The chosen template's id (UTF-8); empty for an empty list.
    std::string GetSelectedTemplate() const;

    WStaticTransparent name_label, type_label, option_label, template_label;
    TxtEditCtrl name_edit;
    ComboBoxCtrl type_list;    // 3530
    ComboBoxCtrl option_list;  // 3529
    ComboBoxCtrl template_list;

protected:
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSize(UINT type, int cx, int cy) override;
    // The first failed check's message; empty when the name passes.
    std::wstring CheckName() const;
    DECLARE_MESSAGE_MAP()
};
