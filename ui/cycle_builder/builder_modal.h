// The base of the builder's small dialogs: created once and hidden by their owner page, shown
// with the owner window (the top-level window above the page) disabled, reporting OK to the
// notify window, white, with OK and Cancel at the bottom right.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"

#include <afxwin.h>

#include <string>

class BuilderModal : public CDialog {
public:
    using CDialog::CDialog;

    // The window that receives the OK report; none: the dialog's parent.
    void SetNotifyWindow(CWnd* window) { notify_window = window; }
    // The window the dialog disables while shown: the top-level window above its parent.
    CWnd* OwnerWindow() const;
    // Disables the owner window, grows the dialog to its minimum tracking size and shows it.
    void ShowModal();
    // The dialog made at least as large as its minimum tracking size.
    void GrowToMinimum();
    // Enables the owner window again and hides.
    void OnCancel() override;

    CustomIconMessageButton ok_button;      // 4
    CustomIconMessageButton cancel_button;  // 2
    CWnd* notify_window = nullptr;

protected:
    // The caption, OK and Cancel.
    void CreateFrame(const std::wstring& caption_key);
    // One label and field row of the layout: the label at the left edge, the field to the right,
    // both t(20) high, at `top` below the client area's top.
    void PlaceRow(CWnd& label, CWnd& field, int top) const;
    // OK and Cancel at the bottom right, then a redraw with the background erased.
    void PlaceButtons() const;
    // Posts WM_PAGE_COMMAND (code, -1) to the notify window, enables the owner window, hides.
    void Report(UINT code);
    // Selects the first item of a list (none in an empty one).
    static void SelectFirst(ComboBoxCtrl& list);
    // Fills a list with the non-empty ids of an index array, each shown and carried as its value.
    static void FillIds(ComboBoxCtrl& list, const Json::Value& entries);

    BOOL OnEraseBkgnd(CDC* dc) override;
    DECLARE_MESSAGE_MAP()
};
