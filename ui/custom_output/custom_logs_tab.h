// The custom output list, the only page of the custom output panel: one framed row per output
// and the commands that add, edit, delete and move them.
#pragma once

#include "ui/custom_output/custom_log_modal.h"
#include "ui/custom_output/custom_log_row.h"
#include "ui/custom_output/new_custom_log_modal.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"

#include <memory>
#include <vector>

class CustomLogsTab : public TabDialog {
public:
    // Shared with the Language page of the probing settings: an empty page.
    static constexpr UINT template_id = 6401;
    static constexpr int add_command = 5005;
    static constexpr int add_predefined_command = 5009;

    CustomLogsTab();
    UINT GetTemplateId() const override { return template_id; }
    BOOL OnInitDialog() override;

    void RebuildRows();
    void DeleteOutput(int index);
    // Direction 1 up, 0 down; other values move nothing.
    void MoveOutput(int direction, int index);
    void EditOutput(int index);
    void NewOutput();
    void AddPredefined();
    // Disables the modal's owner and shows the modal on the edited record.
    void ShowModal();
    void LayoutControls();

    StaticHeader header;
    CustomIconMessageButton add_button;             // 5005
    CustomIconMessageButton add_predefined_button;  // 5009
    std::vector<std::unique_ptr<CustomLogRow>> rows;
    CustomLogModal modal;
    NewCustomLogModal new_output;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM);
    afx_msg LRESULT OnEdit(WPARAM, LPARAM index);
    afx_msg LRESULT OnDelete(WPARAM, LPARAM index);
    afx_msg LRESULT OnMoveLog(WPARAM up, LPARAM index);
    afx_msg LRESULT OnPrepared(WPARAM, LPARAM);
    afx_msg LRESULT OnRebuild(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};
