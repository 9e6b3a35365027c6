// The small white windows pages open above themselves: an OK and a Cancel icon button at the
// bottom right, a minimum tracking size, laid out on every resize.
#pragma once

#include "ui/toolkit/buttons.h"

class WhiteModal : public CDialog {
public:
    WhiteModal(UINT template_id, int min_height, int ok_id = IDOK)
        : CDialog(template_id, nullptr), min_height_(min_height), ok_id_(ok_id)
    {
    }

    virtual void LayoutControls() = 0;

    CustomIconMessageButton m_ok_button;      // the OK id
    CustomIconMessageButton m_cancel_button;  // 2

protected:
    // The two buttons, bordered (icons 3565 and 3566).
    void CreateButtons();
    // The buttons int(48) × int(36), their bottoms int(8) above the client's, OK left of Cancel
    // ending at `right`.
    void PlaceButtons(const CRect& client, int right);
    // int(300) + 2·int(8) wide and int(min_height) high at least.
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) override;
    afx_msg void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    DECLARE_MESSAGE_MAP()

private:
    int min_height_;
    int ok_id_;
};
