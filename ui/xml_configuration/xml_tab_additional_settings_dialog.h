// The "Additional Settings" page of the XML configuration panel (template 1556): the custom
// probe-on and probe-off lines, the five number formats, the restart and variable id ranges and
// the deviation format switch. Every change goes straight into the application's settings
// record, but a range's two ends, which are stored together when the page commits.
#pragma once

#include "ui/operation_dialog/manual_entry_dialog.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

#include <afxbutton.h>

#include <array>

class XMLTabAdditionalSettingsDialog : public TabDialog {
public:
    static constexpr UINT template_id = 1556;
    static constexpr int format_count = 5;  // Integer, Real, Coord, Angle, Vector

    XMLTabAdditionalSettingsDialog();
    UINT GetTemplateId() const override { return template_id; }

    BOOL OnInitDialog() override;
    // The two template buttons and the fourteen integer edits.
    void DoDataExchange(CDataExchange* exchange) override;
    void SetInfoTooltips();
    // The settings record into the controls.
    void LoadSettings();
    // The controls into the settings record: everything but the formats, which change only by
    // a commit of their own edits (StoreFormatCount), and the two ranges' ends (CommitPage).
    void StoreSettings();
    // Each range whose typed ends differ from the stored ones: a restart range that is reversed
    // or negative (probing::label_range_problem) or a first variable id above the last is
    // refused with its box, else stored (the variable ids while their range is switched on).
    void CommitPage() override;
    // The committed edit `id`, when it is a format's digits or decimals edit whose shown value
    // differs from the count its text holds (from the value it showed, for a text without that
    // count): that count replaced in the text, the rest kept.
    void StoreFormatCount(int id);
    void LayoutControls();
    afx_msg void OnAddProbeOnOutput();
    afx_msg void OnAddProbeOffOutput();

    WStaticTransparent m_probe_on_label;  // 1557
    ComboBoxCtrl m_probe_on_combo;        // 1558
    TxtEditCtrl m_probe_on_text;          // 1559
    CMFCButton m_probe_on_add;            // 1560
    WStaticTransparent m_probe_off_label;  // 1561
    ComboBoxCtrl m_probe_off_combo;        // 1562
    TxtEditCtrl m_probe_off_text;          // 1563
    CMFCButton m_probe_off_add;            // 1564
    std::array<WStaticTransparent, format_count> m_format_labels;
    std::array<IntEditCtrl, format_count> m_format_digits;
    std::array<IntEditCtrl, format_count> m_format_decimals;
    WStaticTransparent m_restart_label;  // 1580
    ComboBoxCtrl m_restart_combo;        // 1587
    IntEditCtrl m_restart_min;           // 1581
    IntEditCtrl m_restart_max;           // 1582
    WStaticTransparent m_variable_label;  // 1583
    ComboBoxCtrl m_variable_combo;        // 1586
    IntEditCtrl m_variable_first;         // 1584
    IntEditCtrl m_variable_last;          // 1585
    std::array<InfoButton, 9> m_info_buttons;  // 1589 to 1597
    ManualEntryDialog m_manual_entry;
    StaticHeader m_inspect_header;
    WStaticTransparent m_deviation_label;
    ComboBoxCtrl m_deviation_combo;  // 6415

protected:
    void OnSize(UINT type, int cx, int cy) override;
    afx_msg LRESULT OnPageMessage(WPARAM code, LPARAM id);
    afx_msg void OnComboChanged();
    DECLARE_MESSAGE_MAP()

private:
    // The counts the format edits showed or stored last: a text without a count changes only
    // when the user's value differs from them.
    std::array<std::array<int, 2>, format_count> shown_counts_{};
};
