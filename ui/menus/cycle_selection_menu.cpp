#include "ui/menus/cycle_selection_menu.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"
#include "ui/menus/cycle_kind_lists.h"

namespace probing {


bool CycleSelectionMenu::PickCycle(CyclePick& pick)
{
    CycleSelectionMenu menu;
    return menu.pick(pick);
}

bool CycleSelectionMenu::pick(CyclePick& pick) { return choose(results_, pick); }

void CycleSelectionMenu::build()
{
    ProbingApplication* app = probing_app();
    if (translator* words = global_translator()) char_width = words->char_width();
    if (!app) return;
    const std::shared_ptr<cnc_definition::base> controller = app->controller;
    if (!controller) return;
    const int kind = app->kind;
    const cycle_list& own = cycles_of_kind(*controller, kind);
    bool any = !own.empty();
    add_list(own, controller->display_name(), L"");
    for (const auto& extension : controller->extensions) {
        if (!extension) continue;
        const cycle_list& list = cycles_of_kind(*extension, kind);
        any = any || !list.empty();
        add_list(list, extension->display_name(), extension->id());
    }
    if (!any)
        if (const wchar_t* key = not_supported_key(kind))
            show_message_box(L"Torvane Probing", menu_text(key), MB_OK, false);
}

void CycleSelectionMenu::add_list(const cycle_list& list, const std::wstring& prefix, const std::wstring& definition_id)
{
    const bool mill_turn = probing_app() && probing_app()->mill_turn;
    const int size = static_cast<int>(list.size());
    for (const auto& cycle : list) {
        if (!cycle) continue;
        const CycleCategory& category = cycle->category;
        std::wstring group = prefix;
        if (!mill_turn && !category.orientation_text.empty()) group += L" " + category.orientation_text;
        submenu_record& record = submenu(category.text, category.picture);
        const UINT entry =
            add_entry(record, group, size, category.orientation == 0 ? 2036 : 2030, menu_text(cycle->display_name()));
        add_icon(entry, cycle->picture_id());
        add_tooltip(entry, cycle->help_image, cycle->help_text);
        results_[entry] = {definition_id, cycle->id};
    }
}

}  // namespace probing
