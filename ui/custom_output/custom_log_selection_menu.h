// The menu of the placeholders a custom output line can hold: the results, mapped results and
// parameters of every cycle of the controller and its extensions that matches the output's
// categories and strategies, and the generic placeholders.
#pragma once

#include "ui/menus/selection_menu.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace probing {

class probe_cycle;
namespace cnc_definition {
class base;
}
namespace probing_extension {
class base;
}

class CustomLogSelectionMenu : public SelectionMenu {
public:
    // Builds the menu, tracks it at the cursor; true with the chosen placeholder.
    bool Show(std::wstring& placeholder, const std::vector<std::wstring>& categories,
              const std::vector<std::wstring>& strategies);
    // The root popup: "Options", "Variables" and "Generic options".
    void Build(const std::vector<std::wstring>& categories, const std::vector<std::wstring>& strategies);
    void AddCycles(const std::vector<std::wstring>& categories, const std::vector<std::wstring>& strategies,
                   const std::vector<std::shared_ptr<probe_cycle>>& cycles);
    void AddGenericOptions();

private:
    void build() override { Build(categories_, strategies_); }
    // Appends one plain item per pair to `menu`, each with the next command id.
    void add_placeholders(HMENU menu, const std::vector<std::pair<std::wstring, std::wstring>>& pairs);

    std::vector<std::wstring> categories_, strategies_;
    std::map<UINT, std::wstring> placeholders_;
    UINT next_id_ = 1;
    HMENU variables_ = nullptr;
    std::map<std::wstring, HMENU> category_menus_;  // the popups of "Variables" by their text
};

// New cycles of the prototypes' classes with their parameters, results, category and strategy
// built; prototypes of no class are left out.
std::vector<std::shared_ptr<probe_cycle>> built_custom_log_cycles(
    const std::vector<std::shared_ptr<probe_cycle>>& prototypes, const std::shared_ptr<cnc_definition::base>& controller,
    const std::shared_ptr<probing_extension::base>& extension);

}  // namespace probing

// Shows the menu for the output's categories and strategies; true with the chosen placeholder.
bool pick_custom_log_variable(std::wstring& placeholder, const std::vector<std::wstring>& categories,
                              const std::vector<std::wstring>& strategies);
