// The small dialog that reads a machine result file into a result set and hands it, with a name
// and the Append or Overwrite choice, to the window to notify (the data page).
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/typed_edits.h"

#include <afxbutton.h>
#include <afxwin.h>

#include <memory>
#include <string>

namespace Json {
class Value;
}

class LoadMeasurementResults : public CDialog {
public:
    enum { IDD = 5022 };
    static constexpr int file_button_id = 5023;
    static constexpr int name_edit_id = 5027;
    static constexpr int option_id = 3528;
    static constexpr const wchar_t* cue_text = L"File name";

    LoadMeasurementResults();
    ~LoadMeasurementResults() override;

    BOOL OnInitDialog() override;
    void LayoutControls();
    // The file-open dialog, then the reader on the chosen file; a file that cannot be read
    // keeps the set loaded before and says why.
    void OnSelectFile();
    // Hands the loaded set over, or says what is missing.
    void OnOK() override;
    void OnCancel() override;
    // Before each showing: "Append", no set, the cue text.
    void Reset();

    const Json::Value& loaded_set() const { return *loaded_set_; }
    GUID set_guid{};
    CWnd* notify = nullptr;

    CustomIconMessageButton ok_button;
    CustomIconMessageButton cancel_button;
    TxtEditCtrl name_edit;
    CMFCButton file_button;
    WStaticTransparent option_label;
    ComboBoxCtrl option_choice;

protected:
    afx_msg void OnNameSetFocus();
    afx_msg void OnNameKillFocus();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) override;
    afx_msg void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<Json::Value> loaded_set_;
};
