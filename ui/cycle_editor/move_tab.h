// The page of the move editor (and, with the manual entry table, of the manual entry editor):
// name, value text, type and the item's conditions, worked on in the application's edited move;
// OK writes the item into the edited cycle.
#pragma once

#include "ui/cycle_builder/add_condition_modal.h"
#include "ui/cycle_editor/cycle_item_kind.h"
#include "ui/cycle_editor/entry_item_list.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"
#include "ui/toolpath_editor/reorder_list_modal.h"

class MoveTab : public TabDialog {
public:
    static constexpr int type_list_id = 9704;

    explicit MoveTab(const cycle_editor::cycle_item_kind& kind = cycle_editor::move_kind());
    ~MoveTab() override;
    UINT GetTemplateId() const override { return kind.page_template; }
    BOOL OnInitDialog() override;

    // The edited item into the fields and rows; a null item becomes the empty template.
    void LoadItem();
    // Numbers the item, checks its bracketed value and upserts it into the edited cycle; a new
    // type posts the type-changed notice (old num_id) before the saved notice is sent.
    void SaveItem();
    void InsertAtCaret(int control_id);
    // A row for every condition of the edited item that has none, every row's texts rewritten.
    void SyncConditionRows();
    void Layout();

    const cycle_editor::cycle_item_kind& kind;
    WStaticTransparent name_label;
    TxtEditCtrl name_edit;
    WStaticTransparent value_label;
    TxtEditCtrl value_edit;
    StaticHeader header;
    CustomIconMessageButton add_button;      // 10154
    CustomIconMessageButton reorder_button;  // 10155
    WStaticTransparent type_label;
    ComboBoxCtrl type_list;  // 9704
    EntryItemList condition_rows;
    AddConditionModal condition_modal;
    ReorderListModal reorder_modal;
    bool new_item = true;
    int num_id_override = -1;

protected:
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM argument);
    afx_msg void OnAddCondition();
    afx_msg void OnReorderConditions();
    afx_msg LRESULT OnDeleteCondition(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnEditCondition(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnCopyCondition(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnMoveConditionUp(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnMoveConditionDown(WPARAM control_id, LPARAM num_id);
    afx_msg LRESULT OnConditionSaved(WPARAM, LPARAM);
    afx_msg LRESULT OnConditionsReordered(WPARAM, LPARAM);
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    Json::Value item() const;
    void store(const Json::Value& item) const;
    void open_condition(const Json::Value& condition);
    void conditions_changed();
};
