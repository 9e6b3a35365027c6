// The plain menu through which the user inserts one of a list of values the caller gives: one
// submenu "Generic options" with the items' display texts.
#pragma once

#include "probing/cnc_definition/custom_cycles/geometry_picks.h"
#include "ui/menus/selection_menu.h"

#include <string>
#include <vector>

namespace probing {

class GenericDataSelectionMenu : public SelectionMenu {
public:
    // Opens the menu at the cursor over `items`; true with the chosen item's value, false (and
    // `value` unchanged) when nothing is chosen. An empty list gives an empty submenu.
    static bool PickAtCursor(std::wstring& value, const std::vector<cnc_definition::custom_cycles::pick_item>& items);

private:
    explicit GenericDataSelectionMenu(const std::vector<cnc_definition::custom_cycles::pick_item>& items)
        : items_(items)
    {
    }
    void build() override;

    const std::vector<cnc_definition::custom_cycles::pick_item>& items_;
    std::map<UINT, std::wstring> results_;
};

}  // namespace probing
