// The page of a small editor panel over one element of a list of the edited cycle: a label and
// an edit (or a list) per key, the empty fields refused in one box, the element upserted into
// the cycle on OK with the list's numbering, and the picks a right click offers.
#pragma once

#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

#include <memory>
#include <utility>
#include <vector>

class ProbingApplication;

namespace Json {
class Value;
}

// One line of the page: its label, its control id (0: the counter's next), the element's key,
// the message of an empty field (null: never empty), for a list its items (stored value, shown
// key), and whether the field makes an id that templates name in a placeholder.
struct element_field {
    const wchar_t* label_key;
    int control_id;
    const char* key;
    const wchar_t* empty_message;
    std::vector<std::pair<const wchar_t*, const wchar_t*>> items{};
    bool placeholder_id = false;
};

struct element_editor_kind {
    UINT template_id;
    Json::Value (ProbingApplication::*item)() const;
    UINT ok_code, cancel_code, saved_code, cancelled_code;
    int (*next_num_id)(const Json::Value& cycle);
    Json::Value (*upsert)(Json::Value element, Json::Value cycle);
    std::vector<element_field> fields;
    // The gap below the first line, in unscaled pixels (the other lines: 8).
    int first_gap = 4;
};

class ElementEditorTab : public TabDialog {
public:
    explicit ElementEditorTab(const element_editor_kind& kind);
    ~ElementEditorTab() override;
    UINT GetTemplateId() const override;
    BOOL OnInitDialog() override;

    // The element of the slot into the lines (null: a new one); a duplicate draws its number.
    void LoadElement();
    bool Validate();
    // Valid input: the element (its other keys kept) upserted into the edited cycle, then the
    // saved report to the panel.
    void SaveElement();
    void Layout();

    // The edit of the line of that key; null for a list or no such line.
    TxtEditCtrl* edit_of(const char* key) const;
    ComboBoxCtrl* list_of(const char* key) const;

    const element_editor_kind& kind;
    bool is_new = true;
    int copy_num_id = -1;
    std::vector<std::unique_ptr<WStaticTransparent>> labels;
    // One control per line: an edit or a list.
    std::vector<std::unique_ptr<TxtEditCtrl>> edits;
    std::vector<std::unique_ptr<ComboBoxCtrl>> lists;

protected:
    // The right-clicked edit of that control id gets a pick.
    virtual void InsertPickedValue(int control_id) = 0;
    // The data menu over `items`; the chosen value in place of the edit's selection as it was.
    static void insert_data_pick(TxtEditCtrl& edit,
                                 const std::vector<std::pair<std::wstring, std::wstring>>& items);
    afx_msg LRESULT OnEditorNotify(WPARAM code, LPARAM argument);
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()

private:
    CWnd& control(std::size_t line) const;
};
