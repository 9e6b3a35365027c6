// The dialog that starts a new custom output: empty, or as a copy of one of the list.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"

#include <afxwin.h>

class NewCustomLogModal : public CDialog {
public:
    static constexpr UINT template_id = 5002;
    static constexpr int type_id = 3528;

    NewCustomLogModal() : CDialog(template_id, nullptr) {}

    BOOL OnInitDialog() override;
    // The working list's IDs as options, "New" selected, the type rule; disables the owner.
    void Prepare();
    // Prepares the edited record, enables the owner, hides and posts 32980 to the window to notify.
    void OnOK() override;
    void OnCancel() override;
    void LayoutControls();

    CustomIconMessageButton ok_button;      // 4
    CustomIconMessageButton cancel_button;  // 2
    WStaticTransparent type_label;
    ComboBoxCtrl type;  // 3528
    WStaticTransparent options_label;
    ComboBoxCtrl options;
    CWnd* notified = nullptr;

protected:
    afx_msg void OnTypeChosen();
    DECLARE_MESSAGE_MAP()
};
