// The parameter editor's only page ("Param"): the naming, display and value sections of one
// parameter of the edited cycle, with its output conditions and dropdown options as rows. It
// loads the application's edited parameter when the modal shows it and, on OK, writes the
// parameter into the edited cycle.
#pragma once

#include "ui/cycle_editor/param_rows.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Json {
class Value;
}

class ParamTab : public TabDialog {
public:
    // Which list a posted rebuild is for.
    enum rebuilt_list : int { option_list = 1, condition_list = 2 };

    ParamTab();
    ~ParamTab() override;
    UINT GetTemplateId() const override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;

    // Every control to its reset value, both row lists emptied.
    void ResetControls();
    // The reset, then the edited parameter (null: a new one; in copy mode a new copy) into the
    // controls and rows; the modal asked to lay out.
    void LoadParameter();
    // The controls into a copy of the edited parameter, put into the edited cycle, and the
    // modal told to close; with errors, their box and nothing stored.
    void SaveParameter();
    // The value lines of the chosen type shown, the others hidden; the layout.
    void OnTypeChanged();
    void OnAutoIdClicked();
    void MakeIdFromName();
    void CheckIdAndOutput();
    void UpdateTooltipPreview();
    void UpdateImagePreview();
    void LayoutControls();

    // The list operations: the rows collected (typed text kept), the change stored in the
    // edited parameter, the rows of that list made again.
    void OnAddOption();
    void OnDeleteOption(int option_num_id);
    void OnAddLinkedValue(int option_num_id);
    void OnDeleteLinkedValue(int option_num_id, int linked_value_num_id);
    void OnAddCondition();
    void OnDeleteCondition(int condition_num_id);
    void RebuildOptionRows();
    void RebuildConditionRows();
    void OnDropdownValueTypeChanged();
    // The insertion menu of the edit with that id: parameter values for the Output and the
    // condition expressions, translation keys for the Tooltip description, pictures for Image.
    void OnInsertText(int control_id);

    std::array<StaticHeader, 3> headers;  // Naming, Display, Value
    std::array<CStatic, 3> separators;
    WStaticTransparent name_label, id_label, output_label, auto_id_label, auto_output_label, info_label, image_label,
        common_label;
    TxtEditCtrl name_edit, id_edit, output_edit, info_edit, image_edit;
    CButton auto_id_box;      // 3532
    CButton auto_output_box;  // 3532 as well
    ComboBoxCtrl common_combo;
    WStaticTransparent always_label, only_formatted_label, all_conditions_label, conditions_label;
    ComboBoxCtrl always_combo, only_formatted_combo, all_conditions_combo;
    CustomIconMessageButton conditions_button;  // 3545
    WStaticTransparent state_label, custom_format_label, type_label;
    ComboBoxCtrl state_combo;
    TxtEditCtrl custom_format_edit;
    ComboBoxCtrl type_combo;  // 3533
    WStaticTransparent float_default_label, float_min_label, float_max_label;
    RealEditCtrl float_default_edit, float_min_edit, float_max_edit;
    WStaticTransparent int_default_label, int_min_label, int_max_label;
    IntEditCtrl int_default_edit, int_min_edit, int_max_edit;
    WStaticTransparent string_label;
    TxtEditCtrl string_edit;
    WStaticTransparent dropdown_label, dropdown_type_label;
    CustomIconMessageButton dropdown_button;  // 3526
    ComboBoxCtrl dropdown_type_combo;         // 3571
    WStaticTransparent dropdown_float_label, dropdown_int_label, dropdown_string_label;
    RealEditCtrl dropdown_float_edit;
    IntEditCtrl dropdown_int_edit;
    TxtEditCtrl dropdown_string_edit;

    bool new_parameter = true;
    bool required = false;
    int parameter_number = -1;
    std::vector<ParamOptionRow> option_rows;
    std::vector<ParamConditionRow> condition_rows;

protected:
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM argument);
    afx_msg void OnAddOptionCommand() { OnAddOption(); }
    afx_msg void OnAddConditionCommand() { OnAddCondition(); }
    afx_msg void OnAutoIdCommand() { OnAutoIdClicked(); }
    afx_msg void OnTypeCommand() { OnTypeChanged(); }
    afx_msg void OnDropdownTypeCommand() { OnDropdownValueTypeChanged(); }
    afx_msg LRESULT OnDeleteOptionMessage(WPARAM option, LPARAM);
    afx_msg LRESULT OnAddLinkedValueMessage(WPARAM option, LPARAM);
    afx_msg LRESULT OnDeleteLinkedValueMessage(WPARAM option, LPARAM linked_value);
    afx_msg LRESULT OnDeleteConditionMessage(WPARAM condition, LPARAM);
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    // The option rows as "options" entries with values of `kind`; `leave_out` drops an
    // option's rows, `change` edits the linked values of each option by its num_id.
    Json::Value CollectOptions(const std::string& kind, int leave_out,
                               const std::function<void(int, Json::Value&)>& change) const;
    Json::Value CollectConditions(int leave_out) const;
    // After a list operation: the stored parameter, then (posted when a row's own button asked)
    // the rows made again, the layout and the modal's.
    void StoreAndRebuild(const Json::Value& parameter, rebuilt_list list, bool later);
    void FinishRebuild(rebuilt_list list);
};
