// The roomier editor for the text of a single-line field: a resizable, modeless window with a
// multi-line edit and OK and Cancel icon buttons. Its owner creates it once (template 2035),
// hidden, sets itself as owner, shows it and calls ShowFor; OK posts WM_PAGE_COMMAND
// code_manual_entry_accepted with the source field's id to GetOwner(), which then takes the
// edit's text.
#pragma once

#include "ui/toolkit/typed_edits.h"

#include <afxbutton.h>

#include <string>

class ManualEntryDialog : public CDialog {
public:
    enum { IDD = 2035 };
    static constexpr int ok_id = 4;
    static constexpr int edit_id = 8015;
    static constexpr int separator_id = 1966;

    ManualEntryDialog() : CDialog(IDD, nullptr) {}

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // Only while shown: the caption, the source's text into the edit and the source's id as the
    // target id.
    void ShowFor(const CWnd& source, const std::wstring& title);
    // Button 4: posts the target id to the owner and hides.
    void OnOK() override;
    // Hides; nothing is posted.
    void OnCancel() override;
    void UpdateLayout();

    CMFCButton ok_button;
    CMFCButton cancel_button;
    TxtEditCtrl edit;
    CStatic separator;
    // The id of the field being edited; -1 when none.
    int target_id = -1;

protected:
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) override;
    afx_msg void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
