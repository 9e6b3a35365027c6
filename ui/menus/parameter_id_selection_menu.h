// The menu through which the user inserts a parameter, a cycle variable or a math symbol of the
// custom cycle under edit.
#pragma once

#include "ui/menus/selection_menu.h"

#include <string>
#include <utility>
#include <vector>

namespace probing {

struct ParameterIdPick {
    std::wstring text;       // a parameter's "name_id", a variable name or a symbol
    int num_id = -1;         // the parameter's "num_id"; -1 for variables and symbols
    bool contained = false;  // from a "... Contained" submenu
    bool symbol = false;
};

class ParameterIdSelectionMenu : public SelectionMenu {
public:
    // Opens the menu at the cursor; with `values_only` only "Add Param Value". True with the
    // chosen entry in `pick`, false (and `pick` unchanged) when nothing is chosen.
    static bool PickAtCursor(ParameterIdPick& pick, bool values_only);
    bool pick(ParameterIdPick& pick, bool values_only);

private:
    void build() override;
    void add_list(const std::wstring& title, const std::wstring& header,
                  const std::vector<std::pair<std::wstring, ParameterIdPick>>& entries);

    bool values_only_ = false;
    std::map<UINT, ParameterIdPick> results_;
};

}  // namespace probing
