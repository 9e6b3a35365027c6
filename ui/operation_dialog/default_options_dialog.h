// The modeless dialog in which the user chooses which parameters of the current cycle are saved
// as its defaults, and saves them. The operation panel creates it once, hidden, shows it on its
// default options button and refreshes its values while it is shown.
#pragma once

#include "ui/operation_dialog/default_options_list_ctrl.h"
#include "ui/operation_dialog/resizable_help_dialog.h"

#include <afxbutton.h>

class DefaultOptionsDialog : public ResizableHelpDialog {
public:
    enum { IDD = 6269 };
    static constexpr UINT select_all_id = 1750;
    static constexpr UINT clear_all_id = 1751;
    static constexpr UINT save_id = 4;
    static constexpr UINT list_id = 1511;

    DefaultOptionsDialog();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // Save: the current cycle's defaults, then hidden.
    void OnOK() override;
    // Hidden; the check marks stay, they are stored in the parameters already.
    void OnCancel() override;
    // Only while shown: every row checked (Select All) or unchecked (Clear All), in row order.
    void OnSelectAll();
    void OnClearAll();
    void UpdateLayout();
    // The list's values anew from the current cycle (its rows stay).
    void RefreshList();

    CMFCButton save_button;        // 4
    CMFCButton cancel_button;      // 2
    CMFCButton select_all_button;  // 1750
    CMFCButton clear_all_button;   // 1751
    DefaultOptionsListCtrl list;   // 1511, made by OnInitDialog

protected:
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    void check_every_row(bool checked);
};
