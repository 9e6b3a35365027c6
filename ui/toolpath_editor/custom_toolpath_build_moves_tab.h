// The "Build Group" page: one toolpath group of the edited cycle. Its name and loop (none, over
// an array of values, or an iterator with its start, condition and step), its conditions and its
// moves. Every list edit changes the application's working group at once; OK upserts the group
// into the edited cycle, Cancel writes nothing.
#pragma once

#include "ui/cycle_builder/add_condition_modal.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"
#include "ui/toolpath_editor/card_list_section.h"
#include "ui/toolpath_editor/custom_toolpath_build_move_add_array_value_modal.h"
#include "ui/toolpath_editor/custom_toolpath_build_move_panel.h"
#include "ui/toolpath_editor/editable_list_row.h"
#include "ui/toolpath_editor/reorder_list_modal.h"

#include <array>
#include <vector>

class CustomToolpathBuildMovesTab : public TabDialog {
public:
    // The label and field lines, top to bottom (the values section sits between the initialization
    // and the condition's operator).
    enum line : std::size_t {
        name_line, loop_type_line, iterator_line, initialization_line, condition_operator_line,
        first_expression_line, second_expression_line, increment_operator_line, increment_value_line,
        line_count
    };

    // A section's header: add button, title and reorder button.
    struct section_header {
        CustomIconMessageButton add_button;
        StaticHeader title;
        CustomIconMessageButton reorder_button;
    };

    CustomToolpathBuildMovesTab();
    ~CustomToolpathBuildMovesTab() override;
    UINT GetTemplateId() const override;
    BOOL OnInitDialog() override;

    // The working group (null: a new one) into the fields, rows and cards; a duplicate draws its number.
    void LoadGroup();
    // The fields into the working group, the group upserted into the edited cycle, the saved report.
    void SaveGroup();
    // The lines and the values section the selected loop type needs shown.
    void ApplyLoopType();
    void OnLoopTypeChanged();
    // Every row of the list destroyed and one built per element of the working group, laid out,
    // the extent reported.
    void RefreshArrayValues();
    void RefreshMoves();
    // A card for every condition without one; every card's texts rewritten.
    void SyncConditionCards();
    void OnConditionSaved();
    void InsertParameterReference(int control_id);
    void Layout();

    // The edit of a line; null for the three list lines.
    TxtEditCtrl* edit(line l) const { return edits[l].get(); }
    ComboBoxCtrl& list(line l);

    std::array<WStaticTransparent, line_count> labels;
    std::array<std::unique_ptr<TxtEditCtrl>, line_count> edits;
    ComboBoxCtrl loop_type_list;           // 9700
    ComboBoxCtrl condition_operator_list;  // "=", "<", ...
    ComboBoxCtrl increment_operator_list;  // "+=", "-="
    section_header values_header;          // 10044, 10045
    std::vector<EditableListRow> value_rows;
    CardListSection conditions;            // 10154, 10155
    section_header moves_header;           // 10046, 10047
    std::vector<EditableMoveListRow> move_rows;
    CustomToolpathBuildMoveAddArrayValueModal value_modal;
    CustomToolpathBuildMovePanel move_panel;
    ReorderListModal reorder_modal;
    AddConditionModal condition_modal;
    bool is_new = true;
    int copy_num_id = -1;

protected:
    afx_msg LRESULT OnEditorNotify(WPARAM code, LPARAM argument);
    afx_msg void OnLoopTypeSelected() { OnLoopTypeChanged(); }
    afx_msg void OnAddValue();
    afx_msg void OnReorderValues();
    afx_msg LRESULT OnDeleteValue(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnEditValue(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnDuplicateValue(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnMoveValue(WPARAM direction, LPARAM num_id);
    afx_msg LRESULT OnValueSaved(WPARAM, LPARAM);
    afx_msg LRESULT OnValuesReordered(WPARAM, LPARAM);
    afx_msg void OnAddMove();
    afx_msg void OnReorderMoves();
    afx_msg LRESULT OnDeleteMove(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnEditMove(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnDuplicateMove(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnMoveMove(WPARAM direction, LPARAM num_id);
    afx_msg LRESULT OnMovesReordered(WPARAM, LPARAM);
    afx_msg void OnAddCondition() { conditions.Add(); }
    afx_msg void OnReorderConditions() { conditions.OpenReorder(reorder_modal); }
    afx_msg LRESULT OnDeleteCondition(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnEditCondition(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnDuplicateCondition(WPARAM, LPARAM num_id);
    afx_msg LRESULT OnConditionUp(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnConditionDown(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnConditionSavedMessage(WPARAM, LPARAM);
    afx_msg LRESULT OnConditionsReordered(WPARAM, LPARAM);
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    enum : int { value_list, move_list };
    CWnd& field(std::size_t l);
    // The rows of one list made again from the working group, not laid out.
    void build_value_rows();
    void build_move_rows();
    // The value or the move list: its rows rebuilt once the handling of the row's
    // button that changed it has returned, and the operations of its rows.
    void rebuild_later(int which);
    void open_row_element(int which, const Json::Value& element);
    // The element of that num_id into its editor; a copy sets the copy flag only when it is listed.
    void edit_row(int which, int num_id, bool copy);
    void delete_row(int which, int num_id);
    // wParam 1 up, 0 down, anything else no change; the page focused and the rows rebuilt in every case.
    void move_row(int which, WPARAM direction, int num_id);
    void open_row_reorder(int which);
    void rows_reordered(int which);
    void open_value(const Json::Value& value);
    void open_move(const Json::Value& move);
    void open_condition(const Json::Value& condition);
    void extent_changed();
};
