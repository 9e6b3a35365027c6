// The list of the custom outputs that apply to the current cycle, each with a check picture
// that enables or disables it in the cycle at once.
#pragma once

#include "ui/toolkit/grid_list_ctrl.h"

#include <map>
#include <string>

class CycleCustomLogListCtrl : public GridListCtrl {
public:
    // Refills the rows from the current cycle (setting the columns up the first time); true
    // when a row is listed. Every row passes the check-change path.
    bool UpdateItems();
    // A cell's picture; for the Enabled column of a listed row the check-change path, which
    // writes the change into the cycle and posts WM_PAGE_COMMAND code_custom_logs_changed / -1.
    void SetCellImage(int row, int sub_item, int picture);
    // The kit's handler, then a changed Enabled picture into the check-change path.
    void OnEditComplete(int row, int column, CWnd* editor, LV_DISPINFO* info) override;

    int unchecked_picture() const { return unchecked_; }
    int checked_picture() const { return unchecked_ + 1; }

private:
    void set_up_columns();
    void set_picture(int row, int sub_item, int picture);
    void notify_parent();

    std::map<int, std::wstring> row_ids_;
    CImageList images_;
    bool columns_ready_ = false;
    int unchecked_ = 0;
};
