// The small window in which the user picks one custom extension for the post. The "Post" page
// creates it once (template 5036), hidden, as its owner; Offer fills it and disables the page,
// then the page shows it. OK posts 32998 (-1, -1) to the owner, which reads the chosen item.
#pragma once

#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/white_modal.h"

#include <string>
#include <utility>
#include <vector>

class AddCustomExtensionModal : public WhiteModal {
public:
    enum { IDD = 5036 };

    AddCustomExtensionModal() : WhiteModal(IDD, 80) {}

    BOOL OnInitDialog() override;
    // One item per (display name, id), its value the id as text; item 0 selected; the parent
    // disabled.
    void Offer(std::vector<std::pair<std::wstring, std::wstring>> extensions);
    void OnOK() override;
    void OnCancel() override;
    void LayoutControls() override;

    WStaticTransparent m_options_caption;
    ComboBoxCtrl m_options_combo;  // 3528

protected:
    DECLARE_MESSAGE_MAP()
};
