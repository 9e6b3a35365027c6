// The pop-up in which one parameter of the edited cycle is edited: a tab host over the "Param"
// page. The Parameters page creates it once, hidden, and opens it for a new, an existing or a
// copied parameter; a saved parameter has the cycle editor refresh its pages.
#pragma once

#include "ui/toolkit/modal_tab_host.h"

namespace Json {
class Value;
}

class ParamModal : public ModalTabHost {
public:
    ParamModal();

    BOOL OnInitDialog() override;
    // The parameter (null for a new one) becomes the edited parameter and `mode` (0 edit or new,
    // 1 copy) the copy flag; the owner disabled; the page loaded and shown. The caller shows
    // the modal.
    void Open(const Json::Value& parameter, int mode);
    // Every page saves; the modal closes only when the page reports it has stored the parameter.
    void OnOK() override;
    // Asks while the page is changed; then the owner enabled, hidden, the edited parameter null.
    void OnCancel() override;
    void OnHelp() override;
    // The window disabled while the modal is shown: the top-level window above its parent.
    CWnd* OwnerWindow() const;

protected:
    afx_msg LRESULT OnPageRequest(WPARAM code, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Close();
};
