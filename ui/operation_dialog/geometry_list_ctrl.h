// The cycles of a probing operation in ascending cut number, each with a check picture that
// marks the cycle for the next bulk edit, its cut number and name, and its tool plane.
#pragma once

#include "ui/operation_dialog/check_list_ctrl.h"

#include <map>
#include <memory>

class GeometryListCtrl : public CheckListCtrl {
public:
    static constexpr int geometry_column = 2;  // "Geometry": "<cut number> - <name>"
    static constexpr int plane_column = 3;     // "Tool Plane": "[ <plane name> ]"

    // Takes the current probing operation (it may be none) and refills; true when a row is
    // listed.
    bool Populate();
    // Refills from the operation Populate took (setting the columns up the first time). A check
    // (SetCellImage) sets or clears the bulk-edit mark of the row's cycle.
    void UpdateItems();

    const std::shared_ptr<probing::operation>& operation() const { return operation_; }

private:
    bool listed(int row) const override;
    bool apply_check(int row, bool checked) override;

    std::shared_ptr<probing::operation> operation_;
    std::map<int, int> row_cuts_;
};
