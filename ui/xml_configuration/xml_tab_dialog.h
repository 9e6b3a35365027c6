// The "Post" page of the XML configuration panel (template 1517): the post's name, the make,
// control, sub control, machine type, versions and language chosen from the control catalogue,
// the switches the make offers, the simulation value, the custom extensions attached to the post
// and the three cycle information buttons. Every choice goes straight into the settings record.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"
#include "ui/xml_configuration/add_custom_extension_modal.h"
#include "ui/xml_configuration/control_catalogue.h"
#include "ui/xml_configuration/custom_extension_row.h"

#include <afxbutton.h>
#include <json/value.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class XMLTabDialog : public TabDialog {
public:
    static constexpr UINT template_id = 1517;

    XMLTabDialog();
    ~XMLTabDialog() override;
    UINT GetTemplateId() const override { return template_id; }

    BOOL OnInitDialog() override;
    // The simulation value with edit 1652.
    void DoDataExchange(CDataExchange* exchange) override;
    // The starting values out of the settings record.
    void LoadStoredSettings();
    // Every control and row placed; the content size for the panel's bars.
    void LayoutControls();
    void BuildControlCatalogue();

    // The fills of the cascade; `starting` prefers the stored values.
    void FillMakes();
    void FillControls(bool starting);
    void FillSubControls(bool starting);
    void FillControlVersions(bool starting);
    void FillMacroVersions(bool starting);
    void FillMachineTypes(bool starting);
    void FillLanguages();
    void FillOptionCombos(bool starting);
    void UpdateVisibility();
    // The current choices into the settings record.
    void StoreSelection();

    void RebuildExtensionRows();

    WStaticTransparent m_current_post_caption;  // 1544
    WStaticTransparent m_current_post_value;    // 1545
    std::string m_stored_post_name, m_stored_make, m_stored_control, m_stored_sub_control, m_stored_machine_type,
        m_stored_version, m_stored_macro_version, m_stored_language_name;
    int m_stored_tool_call = -1;
    bool m_stored_plane_relative = false;
    bool m_stored_label_numbers = false;
    bool m_stored_dprnt = false;
    bool m_stored_tooltip_center = false;
    int m_stored_pre_position = -1;
    // The switches the chosen make has: they decide which switch rows are shown. Which switches
    // are written is the record's set flags, set when the user chooses a value.
    struct offered_switches {
        bool tool_call = false;
        bool plane_relative = false;
        bool label_numbers = false;
        bool dprint = false;
        bool tooltip_center = false;
        bool simulation = false;
        bool pre_position = false;
    };
    offered_switches m_offered;
    // The record's fields that the user's choices set (the list chosen from, or a list it
    // refilled): only those are stored, so a stored value no list shows stays as it is.
    enum chosen_field : unsigned {
        chosen_control = 1,
        chosen_sub_control = 2,
        chosen_machine_type = 4,
        chosen_version = 8,
        chosen_macro_version = 16,
        chosen_language = 32,
    };
    unsigned m_chosen = 0;
    WStaticTransparent m_make_caption;
    ComboBoxCtrl m_make_combo{1519};
    WStaticTransparent m_control_caption;
    ComboBoxCtrl m_control_combo{1525};
    WStaticTransparent m_sub_control_caption;
    ComboBoxCtrl m_sub_control_combo{1521};
    WStaticTransparent m_machine_type_caption;
    ComboBoxCtrl m_machine_type_combo{1531};
    WStaticTransparent m_version_caption;
    ComboBoxCtrl m_version_combo{1523};
    WStaticTransparent m_macro_version_caption;
    ComboBoxCtrl m_macro_version_combo{1529};
    WStaticTransparent m_language_caption;
    ComboBoxCtrl m_language_combo{1527};
    WStaticTransparent m_tool_call_caption;
    ComboBoxCtrl m_tool_call_combo{1547};
    WStaticTransparent m_plane_relative_caption;
    ComboBoxCtrl m_plane_relative_combo{1549};
    WStaticTransparent m_label_numbers_caption;
    ComboBoxCtrl m_label_numbers_combo{1551};
    WStaticTransparent m_dprnt_caption;
    ComboBoxCtrl m_dprnt_combo{1553};
    WStaticTransparent m_tooltip_center_caption;
    ComboBoxCtrl m_tooltip_center_combo{1555};
    WStaticTransparent m_simulation_caption;
    RealEditCtrl m_simulation_edit{1652};
    WStaticTransparent m_pre_position_caption;
    ComboBoxCtrl m_pre_position_combo{1660};
    std::array<CMFCButton, 3> m_cycle_info_buttons;  // 1600 to 1602
    CStatic m_separator;
    StaticHeader m_extensions_header;
    CustomIconMessageButton m_add_extension_button;  // 5037
    std::vector<std::unique_ptr<CustomExtensionRow>> m_extension_rows;
    AddCustomExtensionModal m_add_extension_modal;
    std::vector<probing::extension_entry> m_selected_extensions;
    Json::Value m_catalogue;
    std::vector<std::wstring> m_custom_control_ids;
    std::vector<probing::extension_entry> m_available_extensions;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    afx_msg LRESULT OnValueCommitted(WPARAM code, LPARAM id);
    afx_msg void OnMakeSelected();
    afx_msg void OnSubControlSelected();
    afx_msg void OnControlSelected();
    // A version, language, macro version or machine type chosen.
    afx_msg void OnValueSelected(UINT id);
    // A switch combo's choice: its set flag on, then the record stored.
    afx_msg void OnSwitchSelected(UINT id);
    afx_msg void OnAddCustomExtension();
    afx_msg LRESULT OnCustomExtensionChosen(WPARAM, LPARAM);
    afx_msg LRESULT OnRemoveCustomExtension(WPARAM, LPARAM index);
    afx_msg void OnShowCycleProbingInfo();
    afx_msg void OnShowSurfaceInfo();
    afx_msg void OnShowCalibrationInfo();
    void OnShowCycleInfo(int kind);
    DECLARE_MESSAGE_MAP()

private:
    // The catalogue's make, control and sub control of the current selections (null when none).
    const Json::Value& selected_make() const;
    const Json::Value& selected_control() const;
    const Json::Value& selected_sub_control() const;
    // Rows, layout, the panel's bars and the record's id list after a change of the list.
    void extensions_changed();
    // The settings record's extension ids rewritten from the chosen list, in order.
    void store_extension_ids();
};
