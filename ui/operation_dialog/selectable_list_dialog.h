// The axis combination picker of the mill-turn picks: the post's axis combinations, each row
// standing for the last axis-combination entity of the document that carries its name.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include <cstdint>
#include <map>

// Modeless and hidden between uses. Its owner creates it once (template 8050) and sets itself as
// owner; after each OK or double click the picker posts WM_PAGE_COMMAND with
// toolkit::code_axis_combination_chosen and the requester value to GetOwner(); Cancel posts
// nothing.
class SelectableListDialog : public CDialog {
public:
    static constexpr UINT template_id = 8050;
    static constexpr int list_id = 8051;

    // The combination's work offset and the id of the entity that carries its name.
    struct row_entry {
        std::int32_t work_offset;
        std::int32_t entity_id;
    };

    SelectableListDialog() : CDialog(template_id, nullptr) {}

    // Runs once, at creation: fills the list and moves the current operation's stored
    // combination to the last entity of its name.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // Called right after the picker is shown: keeps the requester value, disables the parent
    // and reports an empty list.
    void ShowFor(int requester_value);
    // Stores the chosen row's entity id and work offset in the current probing operation; a row
    // that no entity carries stores entity 0 and work offset 0. No chosen row stores nothing.
    void ApplyChoice();
    void OnOK() override;
    void OnCancel() override;

    CListCtrl list;
    int chosen_row = -1;
    int requester = 0;
    std::map<int, row_entry> row_table;

protected:
    afx_msg void OnListDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // Reports the result to the owner when `report`, enables the parent again and hides the
    // picker.
    void Close(bool report);
};
