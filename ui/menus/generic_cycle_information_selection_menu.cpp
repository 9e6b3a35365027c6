#include "ui/menus/generic_cycle_information_selection_menu.h"

#include "app/application.h"
#include "operations/probing_operation.h"
#include "probing/probe_cycle.h"

namespace probing {

bool GenericCycleInformationSelectionMenu::PickAtCursor(std::wstring& value)
{
    GenericCycleInformationSelectionMenu menu;
    return menu.pick(value);
}

bool GenericCycleInformationSelectionMenu::pick(std::wstring& value) { return choose(results_, value); }

void GenericCycleInformationSelectionMenu::build()
{
    const ProbingApplication* app = probing_app();
    const auto operation = app ? app->current_probing_operation() : nullptr;
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    std::vector<std::pair<std::wstring, std::wstring>> items;
    if (cycle)
        items = {{menu_text(L"Cycle id"), cycle->id},
                 {menu_text(L"Cycle number"), std::to_wstring(cycle->number)},
                 {menu_text(L"Cycle name"), cycle->display_name()},
                 {menu_text(L"Category name"), cycle->category.text}};
    AppendGenericOptions(menu_text(L"Generic options"), items, results_);
}

}  // namespace probing
