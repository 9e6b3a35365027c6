// The "Load Custom" dialog: one of the user's custom controls or extensions to open.
#pragma once

#include "ui/cycle_builder/builder_modal.h"

#include <json/value.h>

#include <string>

class LoadCustomModal : public BuilderModal {
public:
    static constexpr UINT template_id = 3007;

    LoadCustomModal() : BuilderModal(template_id, nullptr) {}

    BOOL OnInitDialog() override;
    // Both lists filled from the definition index, the first of each selected, the previous
    // Type kept; disables the owner window (the caller then shows the dialog).
    void Open(const Json::Value& index);
    // An empty list refused with its box; else posts 32929 to the notify window and hides.
    void OnOK() override;
    // Shows the list of the chosen Type and hides the other; then the layout.
    void OnTypeChanged();
    void Layout();

    // 0 Control, 1 Extension.
    int GetSelectedType() const;
    // The chosen id (UTF-8) in the list of the chosen Type; empty when that list is empty.
    std::string GetSelectedId() const;

    WStaticTransparent type_label, control_label, extension_label;
    ComboBoxCtrl type_list;  // 3528
    ComboBoxCtrl control_list;
    ComboBoxCtrl extension_list;

protected:
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
