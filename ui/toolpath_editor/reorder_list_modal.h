// The small window in which the user puts the entries of one list into a new order by dragging
// its lines. Its owner creates it once (template 3583), hidden, names itself the result
// receiver, loads the lines and shows it; OK sends the result message, and the owner reads the
// new order with GetItems.
#pragma once

#include "ui/toolkit/white_modal.h"

#include <afxcmn.h>

#include <optional>
#include <string>
#include <vector>

namespace Json {
class Value;
}

struct ReorderListItem {
    std::wstring column_1;
    std::wstring column_2;
    std::wstring column_3;
    int num_id = 0;
};

class ReorderListModal : public WhiteModal {
public:
    static constexpr UINT template_id = 3583;
    static constexpr int list_id = 3584;

    ReorderListModal() : WhiteModal(template_id, 200, 4) {}

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // `rows` [{"column_1", "column_2", "column_3", "num_id"}] as the lines, `header`
    // {"column_1", "column_2", "column_3"} as the captions, `result_message` the message OK
    // sends; the parent disabled, laid out. The caller shows the window.
    void LoadItems(const Json::Value& rows, const Json::Value& header, UINT result_message);
    // The items in the order shown.
    std::vector<ReorderListItem> GetItems() const { return items; }
    // The result message (wParam 0, lParam 0) sent to the result receiver, else the parent; the
    // parent enabled, hidden.
    void OnOK() override;
    // The parent enabled, hidden; nothing sent.
    void OnCancel() override;
    void LayoutControls() override;

    CListCtrl list;  // 3584
    std::vector<ReorderListItem> items;
    std::optional<int> drag_index;
    int drop_index = -1;
    std::optional<CImageList> drag_image;
    UINT result_message = 0;
    HWND result_receiver = nullptr;

protected:
    afx_msg void OnBeginDrag(NMHDR* header, LRESULT* result);
    afx_msg void OnMouseMove(UINT flags, CPoint point) override;
    afx_msg void OnLButtonUp(UINT flags, CPoint point) override;
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
};
