// The family of small editor panels that host exactly one page: the element to edit goes into
// its slot of the application, the page loads it, OK and Cancel become requests to the page, and
// the page's saved or cancelled report closes the panel. After a save the owner window (the
// top-level window above the owning page) is told to reload its pages.
#pragma once

#include "ui/toolkit/modal_tab_host.h"

#include <memory>

class ProbingApplication;

namespace Json {
class Value;
}

// What sets one member of the family apart.
struct single_tab_panel_kind {
    UINT template_id;
    const wchar_t* caption_key;
    void (ProbingApplication::*set_item)(const Json::Value&);
    UINT ok_code;         // WM_PAGE_COMMAND to the page
    UINT cancel_code;     // WM_PAGE_COMMAND to the page
    UINT saved_code;      // WM_PANEL_REQUEST from the page
    UINT cancelled_code;  // WM_PANEL_REQUEST from the page
    UINT post_save_code;  // WM_PANEL_REQUEST posted to the owner window after a save
};

class SingleTabPanel : public ModalTabHost {
public:
    explicit SingleTabPanel(const single_tab_panel_kind& kind);

    // The translated caption, the buttons, the page made as tab 0 and shown.
    BOOL OnInitDialog() override;
    // The element (null: a new one) into the slot, the page loaded and shown, the owner window
    // disabled. The caller shows the panel.
    void Load(const Json::Value& element);
    // 32941 to every page.
    void ReloadPages();
    void OnOK() override;
    void OnCancel() override;
    // The introduction's help page on tab 0; nothing on another tab.
    void OnHelp() override;
    CWnd* OwnerWindow() const;

    const single_tab_panel_kind& kind;

protected:
    virtual std::unique_ptr<TabDialog> MakePage() const = 0;
    // 32920 lays out, 32941 reloads, saved closes and tells the owner, cancelled closes; always 0.
    afx_msg LRESULT OnQueryParent(WPARAM code, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // The owner enabled, hidden, the slot null.
    void Close();
};
