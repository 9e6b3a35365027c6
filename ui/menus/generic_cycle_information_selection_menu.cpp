#include "ui/menus/generic_cycle_information_selection_menu.h"

#include "app/application.h"
#include "cam/probing_operation.h"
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
    // A plain submenu, destroyed with the popup that holds it.
    HMENU options = ::CreatePopupMenu();
    AppendMenuW(MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(options), menu_text(L"Generic options").c_str());
    const ProbingApplication* app = probing_app();
    const auto operation = app ? app->current_probing_operation() : nullptr;
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (!cycle) return;
    const std::pair<const wchar_t*, std::wstring> items[] = {
        {L"Cycle id", cycle->id},
        {L"Cycle number", std::to_wstring(cycle->number)},
        {L"Cycle name", cycle->display_name()},
        {L"Category name", cycle->category.text},
    };
    UINT id = 1;
    for (const auto& [key, value] : items) {
        ::AppendMenuW(options, MF_STRING, id, menu_text(key).c_str());
        results_[id++] = value;
    }
}

}  // namespace probing
