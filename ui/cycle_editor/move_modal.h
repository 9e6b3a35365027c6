// The move editor (and, with the manual entry table, the manual entry editor): a small tab host
// over one MoveTab, opened by its list page on an item; a save is reported to the owner, the
// cycle editor, which refreshes its pages.
#pragma once

#include "ui/cycle_editor/cycle_item_kind.h"
#include "ui/toolkit/modal_tab_host.h"

namespace Json {
class Value;
}

class MoveModal : public ModalTabHost {
public:
    explicit MoveModal(const cycle_editor::cycle_item_kind& kind = cycle_editor::move_kind());

    BOOL OnInitDialog() override;
    // The item (null: a new one) becomes the edited item, the owner is disabled and the page
    // loads it. The caller shows the editor.
    void Open(const Json::Value& item);
    // The save (cancel) code to every page.
    void OnOK() override;
    void OnCancel() override;
    void OnHelp() override;

    const cycle_editor::cycle_item_kind& kind;

protected:
    // 32920 lays out; saved: closed, the owner told to refresh; cancelled: closed; type changed:
    // the owner told with the old num_id.
    afx_msg LRESULT OnPageNotify(WPARAM code, LPARAM argument);
    DECLARE_MESSAGE_MAP()

private:
    CWnd* owner() const;
    void close();
};
