// The modal that hosts the settings page of one custom output, with OK, Cancel and help.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/paged_panel.h"

#include <afxcmn.h>
#include <afxwin.h>

class TabDialog;

class CustomLogModal : public CDialog {
public:
    static constexpr UINT template_id = 5003;
    static constexpr int ok_id = 3523;
    static constexpr int cancel_id = 3524;

    CustomLogModal() : CDialog(template_id, nullptr) {}
    ~CustomLogModal() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // Sends 32919 with 32982 to every page; the page that saves closes the modal.
    void OnOK() override;
    // Asks while a page is changed; enables the owner and hides.
    void OnCancel() override;
    void OnHelp();
    // Shows the selected page (it reloads the edited record), lays out and shows the modal.
    void ShowEditor();
    void ShowSelectedPage();
    void LayoutControls();
    TabDialog* SelectedPage() const;

    CTabCtrl tabs;  // 1272
    toolkit::page_list pages;
    CScrollBar vertical_bar;    // 3516
    CScrollBar horizontal_bar;  // 3517
    CustomIconMessageButton ok_button;      // 3523
    CustomIconMessageButton cancel_button;  // 3524
    CustomIconMessageButton help_button;    // 5

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    afx_msg LRESULT OnPanelRequest(WPARAM code, LPARAM);
    afx_msg void OnTabChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnOkButton() { OnOK(); }
    afx_msg void OnCancelButton() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    bool laying_out_ = false;
};
