/*
 * Builds the popup menu of placeholders and maps the chosen command id back to a placeholder. Show
 * keeps the categories and strategies in members, because the build override takes no arguments
 * and passes them on to Build. Build clears the state of the last menu, adds the cycles of the
 * controller and then of its extensions, and ends with the generic options. Items that can be
 * chosen go through add_placeholders, which gives each an id and records its text under that id.
 */
#include "ui/custom_output/custom_log_selection_menu.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"

#include <algorithm>

namespace {

bool custom_log_menu_has(const std::vector<std::wstring>& keys, const std::wstring& key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The text of the menu's item at `position`.
std::wstring custom_log_menu_item_text(HMENU menu, int position)
{
    // Holds 255 characters and the terminator; a longer item text is cut, and custom_log_menu_find
    // then finds no match for it.
    wchar_t text[256] = {};
    ::GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
    return text;
}

// The first item of `menu` with `text`: its position, -1 for none.
int custom_log_menu_find(HMENU menu, const std::wstring& text)
{
    // An invalid menu gives -1, so the loop does not run and the answer is -1.
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i)
        if (custom_log_menu_item_text(menu, i) == text)
            return i;
    return -1;
}

HMENU custom_log_menu_append_popup(HMENU menu, const std::wstring& text)
{
    // Once appended, the popup belongs to `menu` and is destroyed with it; the returned handle is
    // for adding items.
    HMENU popup = ::CreatePopupMenu();
    ::AppendMenuW(menu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text.c_str());
    return popup;
}

// Greyed and with id 0, which Show reads as no choice, so a header cannot pass for a placeholder.
void custom_log_menu_append_header(HMENU menu, const std::wstring& text)
{
    ::AppendMenuW(menu, MF_STRING | MF_DISABLED | MF_GRAYED, 0, text.c_str());
}

}  // namespace

namespace probing {

bool CustomLogSelectionMenu::Show(std::wstring& placeholder, const std::vector<std::wstring>& categories,
                                  const std::vector<std::wstring>& strategies)
{
    categories_ = categories;
    strategies_ = strategies;
    const UINT chosen = open();
    // Without a choice the caller's placeholder stays as it was.
    if (chosen == 0)
        return false;
    const auto found = placeholders_.find(chosen);
    placeholder = found == placeholders_.end() ? std::wstring() : found->second;
    return true;
}

void CustomLogSelectionMenu::Build(const std::vector<std::wstring>& categories, const std::vector<std::wstring>& strategies)
{
    if (translator* words = global_translator())
        char_width = words->char_width();
    // Ids start at 1 because 0 means no choice. The maps and variables_ are cleared along with it,
    // since they hold ids and handles of the menu built before.
    next_id_ = 1;
    placeholders_.clear();
    category_menus_.clear();
    variables_ = nullptr;
    const ProbingApplication* app = probing_app();
    const auto controller = app ? app->controller : nullptr;
    if (controller) {
        AddCycles(categories, strategies, built_custom_log_cycles(controller->cycles, controller, nullptr));
        for (const auto& extension : controller->extensions)
            if (extension)
                AddCycles(categories, strategies, built_custom_log_cycles(extension->cycles(), controller, extension));
    } else {
        // Even with no cycles this call is needed: it makes the "Options" header and the
        // "Variables" popup.
        AddCycles(categories, strategies, {});
    }
    AddGenericOptions();
}

void CustomLogSelectionMenu::AddCycles(const std::vector<std::wstring>& categories,
                                       const std::vector<std::wstring>& strategies,
                                       const std::vector<std::shared_ptr<probe_cycle>>& cycles)
{
    // The first call of a build makes the popup; the later ones, one per extension, add to it.
    if (!variables_) {
        const int at = custom_log_menu_find(m_hMenu, L"Variables");
        if (at >= 0) {
            variables_ = ::GetSubMenu(m_hMenu, at);
        } else {
            custom_log_menu_append_header(m_hMenu, L"Options");
            variables_ = custom_log_menu_append_popup(m_hMenu, L"Variables");
        }
    }
    ProbingApplication* app = probing_app();
    for (const auto& cycle : cycles) {
        // Both the strategy and the category must be selected, so an empty list of either leaves
        // no cycles in the menu.
        if (!cycle || !custom_log_menu_has(strategies, cycle->strategy().second) ||
            !custom_log_menu_has(categories, cycle->category.key))
            continue;
        // The category's popup, made with the "Categories" header before the first one and its
        // own "Cycles" header.
        const std::wstring category = translate(cycle->category.text);
        // A new category gets a null handle here, and the reference puts the new popup straight
        // into the map. The key is the translated text, so two categories that read the same share
        // one popup.
        HMENU& category_menu = category_menus_[category];
        if (!category_menu) {
            const std::wstring categories_header = translate(L"Categories");
            if (custom_log_menu_find(variables_, categories_header) < 0)
                custom_log_menu_append_header(variables_, categories_header);
            category_menu = custom_log_menu_append_popup(variables_, category);
            custom_log_menu_append_header(category_menu, translate(L"Cycles"));
        }
        HMENU cycle_menu = custom_log_menu_append_popup(category_menu, cycle->display_name());
        const wchar_t* groups[] = {L"Measurement results", L"Mapped Measurement results", L"Parameters"};
        // The order of `groups` is also the first index of custom_log_choices: table 1 fills
        // "Mapped Measurement results". Adding or moving a group means changing both.
        for (std::size_t table = 0; table < 3; ++table) {
            HMENU group = custom_log_menu_append_popup(cycle_menu, translate(groups[table]));
            if (app)
                add_placeholders(group, app->custom_log_choices[table][cycle->number]);
        }
    }
}

void CustomLogSelectionMenu::AddGenericOptions()
{
    static const std::pair<const wchar_t*, const wchar_t*> generic[] = {
        {L"Cycle id", L"{cycle.id}"},
        {L"Cycle number", L"{cycle.number}"},
        {L"Cycle name", L"{cycle.name}"},
        {L"Category ID", L"{category.id}"},
        {L"Category name", L"{category.name}"},
        {L"Tool number", L"{tool.number}"},
        {L"Tool name", L"{tool.name}"},
        {L"Operation ID", L"{op.id}"},
        {L"Operation number", L"{op.number}"},
        {L"Operation cut number", L"{op.cut_number}"},
        {L"Operation comment", L"{op.comment}"},
    };
    HMENU options = custom_log_menu_append_popup(m_hMenu, translate(L"Generic options"));
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
    for (const auto& [label, placeholder] : generic)
        pairs.emplace_back(translate(label), placeholder);
    add_placeholders(options, pairs);
}

void CustomLogSelectionMenu::add_placeholders(HMENU menu, const std::vector<std::pair<std::wstring, std::wstring>>& pairs)
{
    for (const auto& [label, placeholder] : pairs) {
        ::AppendMenuW(menu, MF_STRING, next_id_, label.c_str());
        // Stores under the id just given to the item, then counts up. The count runs on across the
        // submenus: if the cycles used 1 to 40, "Cycle id" gets 41.
        placeholders_[next_id_++] = placeholder;
    }
}

std::vector<std::shared_ptr<probe_cycle>> built_custom_log_cycles(
    const std::vector<std::shared_ptr<probe_cycle>>& prototypes, const std::shared_ptr<cnc_definition::base>& controller,
    const std::shared_ptr<probing_extension::base>& extension)
{
    std::vector<std::shared_ptr<probe_cycle>> cycles;
    for (const auto& prototype : prototypes) {
        std::shared_ptr<probe_cycle> cycle = prototype ? prototype->create_instance() : nullptr;
        if (!cycle)
            continue;
        // Builds on the new instance, so the controller's shared prototypes are not changed.
        // AddCycles reads the category and strategy, so this has to be done before it gets the
        // cycles.
        cycle->build_parameters(controller, extension, 0);
        cycles.push_back(std::move(cycle));
    }
    return cycles;
}

}  // namespace probing

bool pick_custom_log_variable(std::wstring& placeholder, const std::vector<std::wstring>& categories,
                              const std::vector<std::wstring>& strategies)
{
    probing::CustomLogSelectionMenu menu;
    return menu.Show(placeholder, categories, strategies);
}
