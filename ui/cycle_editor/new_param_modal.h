// The small pop-up ("New Param") that asks for a new parameter or one of another cycle of the
// definition. "New" has the Parameters page open the parameter editor; "Existing" appends the
// chosen parameter to the edited cycle at once and has the page rebuild its cards.
#pragma once

#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/white_modal.h"

#include <string>

namespace Json {
class Value;
}

class NewParamModal : public WhiteModal {
public:
    static constexpr int type_id = 3528;

    NewParamModal();

    BOOL OnInitDialog() override;
    // An option per parameter of `parameters` with a non-empty "comment" (its "name_id" the
    // item's value), "New" selected, the type rule, the owner disabled. The caller shows it.
    void Open(const Json::Value& parameters);
    // The chosen option's "name_id" while "Existing" is chosen; else empty.
    std::wstring GetSelectedExistingId() const;
    // The options enabled only for "Existing"; the layout.
    void OnTypeChanged();
    void OnOK() override;
    void OnCancel() override;
    void LayoutControls() override;

    WStaticTransparent type_label;
    ComboBoxCtrl type;  // 3528
    WStaticTransparent options_label;
    ComboBoxCtrl options;
    // The window the results are posted to; the parent when null.
    CWnd* notified = nullptr;

protected:
    afx_msg void OnTypeCommand() { OnTypeChanged(); }
    DECLARE_MESSAGE_MAP()
};
