// The cycle editor's Settings page: the naming, output texts, option switches and validation
// texts of the edited cycle, all written back at once.
#pragma once

#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

#include <array>
#include <string>

class CycleBaseSettingsTab : public TabDialog {
public:
    // The Yes/No lists in the order they are saved.
    enum switch_index { feature, active, meas_results, probe_on_off, use_validation, use_toollist, auto_tool_offset };
    static constexpr std::size_t switch_count = 7;

    CycleBaseSettingsTab();
    ~CycleBaseSettingsTab() override;
    UINT GetTemplateId() const override;
    BOOL OnInitDialog() override;

    // The fields from the edited cycle; a missing or non-text member gets its box and an
    // empty field.
    void LoadCycle();
    // The fields into a copy of the edited cycle, which replaces it; false, with its box and
    // nothing stored, for an invalid validation text or an id another cycle has.
    bool SaveCycle();
    void OnAutoIdClicked();
    void MakeIdFromName();
    void CheckId();
    // The image menu for Display Image, the parameter menu for the validation edits.
    void OnInsertText(int control_id);
    // The Display Image's tooltip picture: the add-in's PNG resource of that name, else the
    // file of the definition's images folder.
    void UpdateImagePreview();
    void LayoutControls();

    std::array<StaticHeader, 3> headers;  // Naming, Cycle options, Validation
    std::array<CStatic, 3> separators;
    CButton auto_id_box;  // 3532
    WStaticTransparent name_label, id_label, description_label, image_label, icon_label, output_start_label,
        output_end_label, scrap_label, remachining_label, within_label;
    TxtEditCtrl name_edit, id_edit, description_edit, image_edit, output_start_edit, output_end_edit, scrap_edit,
        remachining_edit, within_edit;
    ComboBoxCtrl icon_list;
    std::array<WStaticTransparent, switch_count> switch_labels;
    std::array<ComboBoxCtrl, switch_count> switch_lists;

protected:
    afx_msg LRESULT OnPageMessage(WPARAM code, LPARAM argument);
    afx_msg void OnAutoIdCommand() { OnAutoIdClicked(); }
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};
