// The modal that hosts the settings page of one custom output, with OK, Cancel and help.
#pragma once

#include "ui/toolkit/modal_tab_host.h"

class CustomLogModal : public ModalTabHost {
public:
    static constexpr UINT template_id = 5003;

    CustomLogModal() : ModalTabHost(template_id) {}

    BOOL OnInitDialog() override;
    // Sends 32919 with 32982 to every page; the page that saves closes the modal.
    void OnOK() override;
    // Asks while a page is changed; enables the owner and hides.
    void OnCancel() override;
    void OnHelp() override;
    // Shows the selected page (it reloads the edited record), lays out and shows the modal.
    void ShowEditor();

protected:
    afx_msg LRESULT OnPanelRequest(WPARAM code, LPARAM);
    DECLARE_MESSAGE_MAP()
};
