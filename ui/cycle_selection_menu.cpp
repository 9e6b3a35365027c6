#include "ui/cycle_selection_menu.h"

#include <optional>
#include <utility>

namespace probing {

namespace {

std::optional<std::pair<std::wstring, std::wstring>>& next_choice()
{
    static std::optional<std::pair<std::wstring, std::wstring>> choice;
    return choice;
}

}  // namespace

bool CycleSelectionMenu::PickCycle(std::wstring& extension_name, std::wstring& cycle_id)
{
    auto& choice = next_choice();
    if (!choice)
        return false;
    extension_name = choice->first;
    cycle_id = choice->second;
    choice.reset();
    return true;
}

void CycleSelectionMenu::SetNextChoice(const std::wstring& extension_name, const std::wstring& cycle_id)
{
    next_choice() = std::make_pair(extension_name, cycle_id);
}

void CycleSelectionMenu::ClearNextChoice() { next_choice().reset(); }

}  // namespace probing
