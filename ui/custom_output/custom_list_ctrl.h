// The check list of the custom output settings page: one row per choice (a key and its text),
// the keys checked in the order of checking.
#pragma once

#include "probing/custom_log_choices.h"
#include "ui/operation_dialog/check_list_ctrl.h"

#include <map>
#include <span>
#include <string>
#include <vector>

class CustomListCtrl : public CheckListCtrl {
public:
    static constexpr int text_column = 2;

    // The choices as rows, those among `selected` checked; whether the list has rows.
    bool Fill(std::span<const probing::custom_log_choice> choices, const std::vector<std::wstring>& selected);
    // The checked picture appends the row's key to the selected keys, the unchecked one removes
    // it; then the cell shows the picture.
    void SetChecked(int row, int picture) { SetCellImage(row, check_column, picture); }
    const std::vector<std::wstring>& selected_keys() const { return selected_; }
    // Whether a row has the key.
    bool offers(const std::wstring& key) const;

protected:
    bool listed(int row) const override { return keys_.count(row) > 0; }
    bool apply_check(int row, bool checked) override;

private:
    std::map<int, std::wstring> keys_;
    std::vector<std::wstring> selected_;
};
