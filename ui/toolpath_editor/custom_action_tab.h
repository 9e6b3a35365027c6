// The rule editor of one custom action: when a parameter gets a new value or is switched, the
// target parameter gets a value or a state. The only page of CustomActionPanel; it reads the rule
// from the edited actions slot and writes it into the edited cycle's "actions".
#pragma once

#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

class CustomActionTab : public TabDialog {
public:
    CustomActionTab();
    UINT GetTemplateId() const override;
    BOOL OnInitDialog() override;

    // The rule of the slot into the lines (null: a new rule); a duplicate draws its number.
    void LoadAction();
    // The empty fields in one box; true when none.
    bool Validate();
    // Valid input: the rule upserted into the edited cycle (keys the page does not know kept),
    // then the saved report to the panel.
    void SaveAction();
    void OnTriggerChanged();
    void OnTargetEffectChanged();
    // The right-clicked edit gets the parameter menu's pick.
    void InsertFromMenu(int control_id);
    void Layout();

    bool new_action = true;
    int num_id = -1;

    WStaticTransparent trigger_label;
    ComboBoxCtrl trigger_list;  // 9518
    WStaticTransparent trigger_state_label;
    ComboBoxCtrl trigger_state_list;
    WStaticTransparent parameter_label;
    TxtEditCtrl parameter_edit;  // 9515
    WStaticTransparent target_label;
    TxtEditCtrl target_edit;  // 9516
    WStaticTransparent effect_label;
    ComboBoxCtrl effect_list;  // 9519
    WStaticTransparent target_state_label;
    ComboBoxCtrl target_state_list;
    WStaticTransparent value_label;
    TxtEditCtrl value_edit;  // 9517

protected:
    afx_msg LRESULT OnPageMessage(WPARAM code, LPARAM argument);
    afx_msg void OnTriggerCommand() { OnTriggerChanged(); }
    afx_msg void OnEffectCommand() { OnTargetEffectChanged(); }
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
