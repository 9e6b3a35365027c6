// The cycle information menu of the "Post" page: the cycles of a kind that the controller named
// by the settings record as it stands (with its extensions) offers, in submenus by category
// and under one header per owner and orientation. Hovering a cycle shows its picture and help.
#pragma once

#include "ui/menus/cycle_kind_lists.h"
#include "ui/menus/cycle_selection_menu.h"

#include <memory>

namespace probing {

namespace cnc_definition {
class base;
}

class XmlCycleInfo : public SelectionMenu {
public:
    // Opens the menu of `kind` at the cursor; true with the chosen cycle's owner key (empty for
    // the controller's own) and cycle key. False, with no menu, when no controller can be made.
    static bool Show(CyclePick& pick, int kind);
    bool PickCycle(CyclePick& pick, int kind);

    XmlCycleInfo() { grey_headers = false; }

protected:
    // Each owner header of a category asks for (k + 1) × n: k headers before it, n cycles.
    UINT header_id(const submenu_record& record, int list_size) const override;
    // Right of the submenu at the cursor, or only past the category when that leaves the desktop.
    void show_entry_popup(UINT id, const RECT& item) override;

private:
    void build() override;
    void AddCycles(const cycle_list& list, const std::wstring& owner_text, const std::wstring& owner_key);

    int kind_ = 0;
    std::shared_ptr<cnc_definition::base> controller_;
    std::map<UINT, CyclePick> m_entries;
    RECT desktop_{0, 0, 0, 0};
};

}  // namespace probing
