/*
 * Makes the controller definition from the current settings, fills a menu with its cycles and
 * those of its extensions, and returns the chosen one. PickCycle prepares the controller, the kind
 * and the desktop bounds that build and show_entry_popup rely on, so it must run before either.
 * Each menu id is tied to an owner key and a cycle key in m_entries, which choose uses to fill the
 * pick.
 */
#include "ui/xml_configuration/xml_cycle_info.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"
#include "probing/registry.h"

namespace probing {

bool XmlCycleInfo::Show(CyclePick& pick, int kind)
{
    XmlCycleInfo menu;
    return menu.PickCycle(pick, kind);
}

bool XmlCycleInfo::PickCycle(CyclePick& pick, int kind)
{
    ProbingApplication* app = probing_app();
    if (!app || !create_cnc_definition(app->settings, controller_) || !controller_)
        return false;
    kind_ = kind;
    ::GetWindowRect(::GetDesktopWindow(), &desktop_);
    return choose(m_entries, pick);
}

void XmlCycleInfo::build()
{
    if (translator* words = global_translator())
        char_width = words->char_width();
    // The definition is moved out of the member and held only for this build, so another build
    // needs another PickCycle.
    const std::shared_ptr<cnc_definition::base> controller = std::move(controller_);
    if (!controller)
        return;
    const cycle_list& own = cycles_of_kind(*controller, kind_);
    // Tells whether the controller or one of its extensions lists something for this kind; if none
    // does, a message is shown where the kind has a text for it.
    bool any = !own.empty();
    AddCycles(own, controller->display_name(), L"");
    for (const auto& extension : controller->extensions) {
        if (!extension)
            continue;
        const cycle_list& list = cycles_of_kind(*extension, kind_);
        any = any || !list.empty();
        AddCycles(list, extension->display_name(), extension->id());
    }
    if (!any)
        if (const wchar_t* key = not_supported_key(kind_))
            show_message_box(L"Torvane Probing", menu_text(key), MB_OK, false);
}

void XmlCycleInfo::AddCycles(const cycle_list& list, const std::wstring& owner_text, const std::wstring& owner_key)
{
    // The whole list's size, not the number of cycles in one category; header_id spaces its ids by
    // it.
    const int size = static_cast<int>(list.size());
    for (const auto& cycle : list) {
        if (!cycle)
            continue;
        const CycleCategory& category = cycle->category;
        std::wstring header = owner_text;
        if (!category.orientation_text.empty())
            header += L" " + category.orientation_text;
        submenu_record& record = submenu(category.text, category.picture);
        const UINT id =
            add_entry(record, header, size, category.orientation == 0 ? 2036 : 2030, menu_text(cycle->display_name()));
        add_icon(id, cycle->picture_id());
        add_tooltip(id, cycle->help_image, cycle->help_text);
        // The id from add_entry ties icon, help and pick together.
        m_entries[id] = {owner_key, cycle->id};
    }
}

UINT XmlCycleInfo::header_id(const submenu_record& record, int list_size) const
{
    // For a list of 12 cycles, the first header of a submenu gets 12 and the second 24.
    return static_cast<UINT>((record.groups.size() + 1) * static_cast<std::size_t>(list_size));
}

void XmlCycleInfo::show_entry_popup(UINT id, const RECT& item)
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    tooltip.SelectItem(static_cast<int>(id));
    tooltip.current_item = static_cast<int>(id);
    const int past_category = cursor.x + anchor.right;
    // With a desktop right edge of 1920, anchor.right 200 and item.right 250: a cursor at 1000
    // gives 1200 + 250 + 10 = 1460; at 1500, 1700 + 250 passes the edge, so the popup starts at
    // 1710.
    const int left = past_category + item.right > desktop_.right ? past_category + 10 : past_category + item.right + 10;
    const int top = cursor.y + anchor.top + item.top;
    app->show_info_popup(tooltip, left, left, top, 0, true, true);
}

}  // namespace probing
