// The builder's Cycles page: the cycles of the definition under edit in three groups
// (alignment, datum, inspection), each with its add button, opened in the cycle editor.
#pragma once

#include "ui/cycle_builder/add_cycle_modal.h"
#include "ui/cycle_builder/cycle_overview_row.h"
#include "ui/cycle_editor/cycle_editor_modal.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"

#include <array>
#include <vector>

class CustomCycleBuilderOverviewTab : public TabDialog {
public:
    static constexpr int group_count = 3;

    CustomCycleBuilderOverviewTab();
    // The dialogs, the rows, then the page's own controls.
    ~CustomCycleBuilderOverviewTab() override;
    UINT GetTemplateId() const override;
    BOOL OnInitDialog() override;

    // Nothing for a null definition; else every row destroyed and built again from the
    // definition's cycles by category, then the layout and the panel told.
    void RefreshRows();
    void Layout();
    // The cycle the New Cycle dialog describes, appended last to the definition.
    void AddCycleFromModal();

    std::array<CustomIconMessageButton, group_count> add_buttons;  // 3510 to 3512
    std::array<StaticHeader, group_count> headers;
    std::array<CStatic, group_count> separators;
    std::array<std::vector<CycleOverviewRow>, group_count> rows;
    CycleEditorModal editor;
    AddCycleModal add_modal;

protected:
    afx_msg LRESULT OnPanelNotify(WPARAM code, LPARAM argument);
    afx_msg LRESULT OnEditCycle(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnDeleteCycle(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnMoveCycle(WPARAM up, LPARAM num_id);
    afx_msg LRESULT OnCollapse(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnToggleOpen(WPARAM, LPARAM num_id);
    // The editor's OK report, passed on to the builder panel.
    afx_msg LRESULT OnEditorReport(WPARAM code, LPARAM argument);
    afx_msg void OnAddAlignmentCycle() { OpenAddModal(1); }
    afx_msg void OnAddDatumCycle() { OpenAddModal(2); }
    afx_msg void OnAddInspectionCycle() { OpenAddModal(3); }
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    void OpenAddModal(int type);
    // The definition stored and the rows rebuilt once the click that asked for it has returned
    // (the clicked button is one of the rows).
    void StoreAndRebuildLater(const Json::Value& definition);
    bool rebuild_posted = false;
};
