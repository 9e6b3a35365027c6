// The plain menu through which the user inserts a piece of information about the current
// cycle: its id, number, name or category.
#pragma once

#include "ui/menus/selection_menu.h"

#include <string>

namespace probing {

class GenericCycleInformationSelectionMenu : public SelectionMenu {
public:
    // Opens the menu at the cursor; true with the chosen value, false (and `value` unchanged)
    // when nothing is chosen. Without a current cycle the submenu is empty.
    static bool PickAtCursor(std::wstring& value);
    bool pick(std::wstring& value);

private:
    void build() override;

    std::map<UINT, std::wstring> results_;
};

}  // namespace probing
