// The "Build Move" page: one move of the toolpath group under edit. Its name, position and type,
// the measuring direction of a measure move and the centre and angle of an arc, all texts stored
// as typed; on OK the move is upserted into the group, unless a text its type reads can give no
// number.
#pragma once

#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

#include <array>

class CustomToolpathBuildMoveTab : public TabDialog {
public:
    // The thirteen rows, top to bottom.
    enum row : std::size_t {
        name_row, position_x_row, position_y_row, position_z_row, move_type_row, auto_direction_row,
        direction_x_row, direction_y_row, direction_z_row, center_x_row, center_y_row, center_z_row, angle_row,
        row_count
    };

    CustomToolpathBuildMoveTab();
    ~CustomToolpathBuildMoveTab() override;
    UINT GetTemplateId() const override;
    BOOL OnInitDialog() override;

    // The application's edited move (null: a new one) into the rows; a duplicate draws its number.
    void LoadMove();
    // Every key from the rows into the move, upserted into the group, then the saved report; a
    // text the move's type reads that can give no number is refused with a box, nothing stored.
    void SaveMove();
    // The rows the move type needs shown, then a layout and the extent report.
    void OnMoveTypeChanged();
    // The measuring direction edits disabled while the direction is automatic.
    void OnAutoDirectionChanged();
    // The parameter menu's pick at the caret of the edit of that control id.
    void InsertParameterReference(int control_id);
    void Layout();

    // The edit of a row; null for the two list rows.
    TxtEditCtrl* edit(row r) const { return edits[r].get(); }

    bool is_new = true;
    int copy_num_id = -1;
    std::array<std::unique_ptr<WStaticTransparent>, row_count> labels;
    std::array<std::unique_ptr<TxtEditCtrl>, row_count> edits;
    ComboBoxCtrl move_type_list;       // 9702
    ComboBoxCtrl auto_direction_list;  // 9703

protected:
    afx_msg LRESULT OnEditorNotify(WPARAM code, LPARAM argument);
    afx_msg void OnMoveTypeSelected();
    afx_msg void OnAutoDirectionSelected();
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    CWnd& control(std::size_t r);
};
