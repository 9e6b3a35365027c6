// The list of the custom outputs that apply to the current cycle, each with a check picture
// that enables or disables it in the cycle at once.
#pragma once

#include "ui/operation_dialog/check_list_ctrl.h"

#include <map>
#include <string>

class CycleCustomLogListCtrl : public CheckListCtrl {
public:
    // Refills the rows from the current cycle (setting the columns up the first time); true
    // when a row is listed. Every row passes the check-change path (SetCellImage), which
    // writes the change into the cycle and posts WM_PAGE_COMMAND code_custom_logs_changed / -1.
    bool UpdateItems();

private:
    bool listed(int row) const override;
    bool apply_check(int row, bool checked) override;
    void check_applied(int row, bool checked) override;

    std::map<int, std::wstring> row_ids_;
};
