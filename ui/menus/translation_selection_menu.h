// The menu through which the user inserts a key of the custom translations, one submenu per
// custom-translation group.
#pragma once

#include "ui/menus/selection_menu.h"

#include <string>

namespace probing {

class TranslationSelectionMenu : public SelectionMenu {
public:
    // Opens the menu at the cursor; true with the chosen key, false (and `key` unchanged) when
    // nothing is chosen. Installs an empty translator when there is none.
    static bool PickAtCursor(std::wstring& key);
    bool pick(std::wstring& key);

private:
    void build() override;

    std::map<UINT, std::wstring> results_;
};

}  // namespace probing
