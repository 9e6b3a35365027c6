// The "Cycle Preview" window: one NC text in a coloured multi-line edit. Its owner creates it
// once (template 3600), hidden, with itself as parent; it sets the text and the line count and
// then calls LayoutControls while the window is shown. Esc and the close box only hide it.
#pragma once

#include "ui/toolkit/typed_edits.h"

class CyclePreviewDialog : public CDialog {
public:
    enum { IDD = 3600 };
    static constexpr int text_id = 3601;

    CyclePreviewDialog() : CDialog(IDD, nullptr) {}
    ~CyclePreviewDialog() override;

    BOOL OnInitDialog() override;
    // The text box at the margin, at least 300 s wide, line_count text lines high; redrawn.
    void LayoutControls();
    // Hides the window; it is neither ended nor destroyed.
    void OnCancel() override;

    TxtEditCtrlColored text_box;
    // The number of text lines the box is sized for.
    int line_count = 10;

protected:
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) override;
    afx_msg void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
