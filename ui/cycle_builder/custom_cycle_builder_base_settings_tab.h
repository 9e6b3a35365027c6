// The builder's Base Settings page: New, Save and Load, and the base settings of the custom
// control or extension under edit, written into the builder definition as each field is left;
// the variable Min and Max together, when the page commits.
#pragma once

#include "ui/cycle_builder/base_settings_rows.h"
#include "ui/cycle_builder/load_custom_modal.h"
#include "ui/cycle_builder/new_custom_modal.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

#include <array>
#include <memory>
#include <vector>

class CustomCycleBuilderBaseSettingsTab : public TabDialog {
public:
    // A row's label and its one control.
    struct Row {
        WStaticTransparent label;
        std::unique_ptr<TxtEditCtrl> text;
        std::unique_ptr<IntEditCtrl> integer;
        std::unique_ptr<ComboBoxCtrl> combo;
        CWnd* control() const;
    };

    CustomCycleBuilderBaseSettingsTab();
    // The dialogs first, then the controls.
    ~CustomCycleBuilderBaseSettingsTab() override;

    UINT GetTemplateId() const override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    afx_msg void OnNew();
    afx_msg void OnLoad();
    afx_msg void OnSave();
    // The definition the New Custom dialog asks for, made by the store; false, with its box and
    // nothing changed, when the store refuses it.
    bool OnDefinitionCreated();
    // The definition the Load Custom dialog names; false, with its box and nothing changed, when
    // its file does not load.
    bool OnDefinitionLoaded();
    // Every visible row into a copy of the builder definition, which then replaces it.
    void WriteDefinition();
    // The variable Min and Max, shown and changed: refused with its box when Min lies above
    // Max, else written into the builder definition.
    void CommitPage() override;
    afx_msg void OnParentControlSelected();
    // Every visible row from the builder definition, one "Missing Config Data" box per missing
    // or mistyped key.
    void check_custom_definition_settings();
    void ShowSectionsForType();
    void HideSections();
    void ResetControls();
    void LayoutControls();

    // The row of a caption key; throws when there is none.
    Row& RowOf(const wchar_t* caption);
    bool extension_shown() const;

    CStatic button_separator;
    CustomIconMessageButton new_button;   // 3003
    CustomIconMessageButton save_button;  // 3005
    CustomIconMessageButton load_button;  // 3004
    std::array<StaticHeader, cycle_builder::section_count> headers;
    TxtEditCtrl information;
    std::array<CStatic, cycle_builder::section_count> separators;  // none for Information
    std::vector<Row> rows;                                         // as cycle_builder::settings_rows()
    NewCustomModal new_modal;
    LoadCustomModal load_modal;
    bool active = false;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    afx_msg LRESULT OnPageMessage(WPARAM code, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // The row's value in its control.
    cycle_builder::row_value ValueOf(const Row& row, const cycle_builder::settings_row& spec) const;
    void ShowValue(Row& row, const cycle_builder::settings_row& spec, const cycle_builder::row_value& value);
    void ShowSection(cycle_builder::settings_section section, bool extension);
    // The visible rows (or only Parent control) into a copy of the builder definition, which
    // then replaces it; the variable bounds wait for CommitPage.
    void WriteRows(bool parent_control_only);
    // A typed variable prefix that makes no variable (probing/nc_word.h): its box, the row back
    // to the definition's prefix, true.
    bool RefusesPrefix(const Json::Value& definition, Row& row, const cycle_builder::settings_row& setting);
};
