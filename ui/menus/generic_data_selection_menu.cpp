#include "ui/menus/generic_data_selection_menu.h"

#include "app/translator.h"

namespace probing {

bool GenericDataSelectionMenu::PickAtCursor(std::wstring& value,
                                            const std::vector<cnc_definition::custom_cycles::pick_item>& items)
{
    GenericDataSelectionMenu menu(items);
    return menu.choose(menu.results_, value);
}

void GenericDataSelectionMenu::build()
{
    std::vector<std::pair<std::wstring, std::wstring>> options;
    for (const auto& item : items_)
        options.emplace_back(item.display, item.value);
    AppendGenericOptions(translate(L"Generic options"), options, results_);
}

}  // namespace probing
