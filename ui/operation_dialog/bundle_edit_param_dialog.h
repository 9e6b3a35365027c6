// The bulk edit window's page of parameter rows: a row per parameter of the current cycle, each
// starting switched off with a disabled input; a row switched on is what Update applies to the
// marked cycles. It changes no cycle itself and scrolls by whole rows.
#pragma once

#include "ui/toolkit/parameter_field.h"

#include <afxwin.h>

#include <memory>
#include <vector>

namespace probing {
class operation;
}

class BundleEditParamDialog : public CDialog {
public:
    enum { IDD = 1702 };

    BundleEditParamDialog();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // Row i shows the value of the current cycle's parameter i; the rows stay as they are.
    void RefreshValues();
    // The scroll range and the rows of shown parameters, from the top.
    void UpdateLayout();

    std::shared_ptr<probing::operation> operation;
    std::vector<std::unique_ptr<ParameterField>> rows;
    int rows_height = 0;
    int scroll_position = 0;
    CRect window_rect;  // screen coordinates

protected:
    // 32921: a row's value changed (written back only when the current cycle would take it);
    // 32922: a row's switch was clicked (its input follows the switch).
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM row);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
