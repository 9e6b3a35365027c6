// The cycle menu through which the user picks the cycle of a new operation: every cycle of the
// controller and its extensions for the command kind, in submenus by category.
#pragma once

#include "ui/menus/selection_menu.h"

#include <memory>
#include <string>
#include <vector>

namespace probing {

class probe_cycle;

struct CyclePick {
    std::wstring definition_id;  // empty for the controller's own cycles, else the extension's id
    std::wstring cycle_id;
};

class CycleSelectionMenu : public SelectionMenu {
public:
    // Opens the menu at the cursor; true with the chosen entry in `pick`, false (and `pick`
    // unchanged) when nothing is chosen.
    static bool PickCycle(CyclePick& pick);
    // The same on this menu object.
    bool pick(CyclePick& pick);

private:
    void build() override;
    void add_list(const std::vector<std::shared_ptr<probe_cycle>>& list, const std::wstring& prefix,
                  const std::wstring& definition_id);

    std::map<UINT, CyclePick> results_;
};

}  // namespace probing
