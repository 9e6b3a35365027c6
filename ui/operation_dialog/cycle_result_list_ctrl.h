// The measurement results of the current cycle: a check picture per result that switches it on
// or off in the cycle at once, its editable variable text beside the picture and its name.
#pragma once

#include "ui/operation_dialog/check_list_ctrl.h"

#include <map>
#include <string>

namespace probing {
struct measurement_result;
}

class CycleResultListCtrl : public CheckListCtrl {
public:
    static constexpr int variable_column = check_column;  // "Variable": picture and text
    static constexpr int name_column = 2;                 // "Name"

    // Refills the rows from the current cycle (setting the columns up the first time); true
    // when a row is listed. An enabled or mandatory result is checked through the check-change
    // path (SetCellImage), so the refill enables every mandatory result, marks the operation
    // modified and posts WM_PAGE_COMMAND code_results_changed / -1 once per checked row.
    bool UpdateItems();
    // The variable of the row's result; empty when the operation, the cycle or the result is
    // missing, or the result holds no variable.
    std::wstring GetVariableText(int row) const;

private:
    bool listed(int row) const override;
    // A check the pool has no variable for is refused with a box that says so (not while the
    // list is refilled).
    bool apply_check(int row, bool checked) override;
    void check_applied(int row, bool checked) override;
    // A refused check leaves an optional result unchecked; one the cycle cannot do without,
    // and a row without an operation, keep the checked picture.
    int refused_check_picture(int row) const override;
    void text_edited(int row, const std::wstring& text) override;

    probing::measurement_result* row_result(int row) const;

    std::map<int, std::wstring> row_keys_;
    bool refilling_ = false;
};
