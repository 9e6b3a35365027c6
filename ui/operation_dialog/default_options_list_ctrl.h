// The shown parameters of the current cycle with a check picture each: checked, the
// parameter's value is saved with the cycle defaults. Name and value beside it.
#pragma once

#include "ui/operation_dialog/check_list_ctrl.h"

#include <map>
#include <string>

namespace probing::cycle {
class parameter;
}

class DefaultOptionsListCtrl : public CheckListCtrl {
public:
    static constexpr int name_column = 2;   // "Name"
    static constexpr int value_column = 3;  // "Value"

    // Refills one row per visible parameter of the current cycle, in parameter order (setting
    // the columns up the first time); true when a row is listed. A check (SetCellImage) sets or
    // clears the row's parameter's saved_as_default flag; it runs no hook and does not mark the
    // operation modified.
    bool UpdateItems();
    // Rewrites only the "Value" column of every listed row from the current cycle.
    void RefreshValues();

    // The "Value" text of a parameter: integers and texts translated (an integer by the name of
    // the last option whose value equals it); vectors empty unless refreshing; every other
    // kind "%f" without its trailing zeros (2.25, 1.0, 10.). Refreshing translates every text.
    static std::wstring value_text(const probing::cycle::parameter& parameter, bool refreshing);

private:
    bool listed(int row) const override;
    bool apply_check(int row, bool checked) override;

    std::map<int, std::wstring> row_keys_;
};
