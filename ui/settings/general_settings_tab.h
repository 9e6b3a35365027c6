// The Preferences page of the probing settings panel: switches and colours, saved at once.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"

#include <array>

class GeneralSettingsTab : public TabDialog {
public:
    static constexpr UINT template_id = 6406;

    GeneralSettingsTab();
    UINT GetTemplateId() const override { return template_id; }
    BOOL OnInitDialog() override;
    // Does nothing until the first header has a window.
    void LayoutControls();

    // Indexed by the header entries of the layout table.
    std::array<StaticHeader, 4> headers;
    // One for each switch and colour row, 5 + 4, in the order of the page from top to bottom.
    std::array<WStaticTransparent, 9> labels;
    // Same order as switch_rows.
    std::array<ComboBoxCtrl, 5> switches;            // 6407, 6408, 6409, 6413, 6416
    // Same order as colour_rows.
    std::array<CustomIconMessageButton, 4> colours;  // 6410, 6411, 6412, 6414

protected:
    void OnSize(UINT type, int cx, int cy) override;
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM value);
    afx_msg void OnSwitchChanged(UINT id);
    afx_msg void OnColourButton(UINT id);
    DECLARE_MESSAGE_MAP()
};
