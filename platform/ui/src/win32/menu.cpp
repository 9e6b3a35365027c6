// Menus: items, queries, the tracked menu loop and the menu script.
#include "internal.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {

// An entry of a menu. `id` is the command id or, with MF_POPUP, the submenu's handle; `data` is
// set for owner-drawn items and `text` for the others. `rect` is relative to the item's own menu
// and stays empty until the menu is tracked.
struct item {
    UINT flags;
    UINT_PTR id;
    std::wstring text;
    ULONG_PTR data;
    RECT rect;
    std::vector<ui::draw_call> drawn;  // the display list of its last owner draw
};

struct menu_record {
    std::vector<item> items;
};

// Menus by handle value. Map nodes do not move, so a menu_record pointer outlives changes to other
// menus, but an item pointer is lost when its own menu gains or loses an item.
std::map<std::uintptr_t, menu_record> menus;
// Steps not yet used; a tracked menu takes them from the front and leaves the rest for the next
// one.
std::deque<ui::menu_step> script;
std::optional<ui::menu_snapshot> snapshot;

menu_record* menu_of(HMENU menu) {
    auto found = menus.find(reinterpret_cast<std::uintptr_t>(menu));
    return found == menus.end() ? nullptr : &found->second;
}

HMENU submenu_of(const item& i) { return (i.flags & MF_POPUP) ? reinterpret_cast<HMENU>(i.id) : nullptr; }

// An owner-drawn item's data is read as a null-terminated wide string, so whoever adds such an
// item must pass one (or null) and keep it alive as long as the item.
std::wstring text_of(const item& i) {
    if (i.flags & MF_OWNERDRAW) return i.data ? reinterpret_cast<const wchar_t*>(i.data) : L"";
    return i.text;
}

// The item `which` names: a position, or an id searched through the submenus as well.
item* find_item(HMENU menu, UINT which, UINT flags) {
    menu_record* m = menu_of(menu);
    if (!m) return nullptr;
    if (flags & MF_BYPOSITION) return which < m->items.size() ? &m->items[which] : nullptr;
    // Depth first, so the first match in menu order wins. A popup's own id is a handle and is not
    // compared.
    for (item& i : m->items) {
        if (!(i.flags & MF_POPUP) && i.id == which) return &i;
        if (HMENU sub = submenu_of(i))
            if (item* found = find_item(sub, which, flags)) return found;
    }
    return nullptr;
}

item make_item(UINT flags, UINT_PTR id, LPCWSTR text) {
    item i{flags, id, {}, 0, {}, {}};
    // With MF_OWNERDRAW the text argument is the application's own value, kept as it is instead of
    // being copied as a string.
    if (flags & MF_OWNERDRAW) i.data = reinterpret_cast<ULONG_PTR>(text);
    else if (!(flags & MF_SEPARATOR) && text) i.text = text;
    return i;
}

// Copies the whole tree by value, texts and display lists included, so the result can still be
// read after the menu is destroyed.
std::vector<ui::menu_item> snapshot_of(HMENU menu) {
    std::vector<ui::menu_item> result;
    if (const menu_record* m = menu_of(menu))
        for (const item& i : m->items)
            result.push_back({i.id, i.flags, text_of(i), submenu_of(i) ? snapshot_of(submenu_of(i)) : std::vector<ui::menu_item>{},
                              i.rect, i.drawn});
    return result;
}

UINT item_state(const item& i) {
    UINT state = 0;
    if (i.flags & MF_GRAYED) state |= ODS_GRAYED;
    if (i.flags & MF_DISABLED) state |= ODS_DISABLED;
    if (i.flags & MF_CHECKED) state |= ODS_CHECKED;
    return state;
}

// One run of TrackPopupMenu.
class menu_loop {
public:
    menu_loop(HWND owner) : owner_(owner), dc_(ui::detail::make_dc(nullptr)) {}
    ~menu_loop() { ui::detail::close_dc(dc_); }

    // Sizes the items of `menu` and its submenus in two passes: each item's own size first, then a
    // stacked layout at the width of the widest. Items 60 and 90 wide and 20 high with an 8 pixel
    // separator between them end at {0,0,90,20}, {0,20,90,28} and {0,28,90,48}. It must run before
    // open, which reads these rectangles.
    void measure(HMENU menu) {
        menu_record* m = menu_of(menu);
        if (!m) return;
        for (item& i : m->items) {
            // A plain item: its text in the menu font, 8 pixels before it and 16 after (the
            // submenu arrow's room).
            SIZE size{ui::text_width(ui::menu_font(), text_of(i)) + 24, 20};
            if (i.flags & MF_SEPARATOR) size = {0, 8};
            if (i.flags & MF_OWNERDRAW) {
                // The owner answers by filling in itemWidth and itemHeight; both start at 0, so an
                // owner that ignores the message gives an empty item.
                MEASUREITEMSTRUCT measure{ODT_MENU, 0, static_cast<UINT>(i.id), 0, 0, i.data};
                SendMessageW(owner_, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
                size = {static_cast<LONG>(measure.itemWidth), static_cast<LONG>(measure.itemHeight)};
            }
            i.rect = {0, 0, size.cx, size.cy};
            if (HMENU sub = submenu_of(i)) measure(sub);
        }
        LONG top = 0, width = 0;
        for (const item& i : m->items) width = std::max(width, i.rect.right);
        for (item& i : m->items) {
            const LONG height = i.rect.bottom;
            i.rect = {0, top, width, top + height};
            top += height;
        }
    }

    // The top menu at `at`; a submenu right of the menu of its title, at the title's top.
    void open(HMENU menu, POINT at) {
        open_.push_back({menu, -1});
        menu_record* m = menu_of(menu);
        SIZE size{0, 0};
        if (m)
            for (const item& i : m->items) size = {std::max(size.cx, i.rect.right), std::max(size.cy, i.rect.bottom)};
        // A menu opened again replaces its earlier entry, so `opened_` holds one entry for a menu,
        // with its latest position and no selection.
        auto known = std::find_if(opened_.begin(), opened_.end(), [menu](const ui::opened_menu& o) { return o.menu == menu; });
        if (known == opened_.end()) opened_.push_back({menu, at, size, -1});
        else *known = {menu, at, size, -1};
        if (m)
            for (item& i : m->items) draw(menu, i, ODA_DRAWENTIRE, item_state(i));
    }

    // Follows a path of item texts from the top menu down, one open level for each text. It stops
    // quietly at the first text it cannot find, with the levels before it already selected.
    void hover(const std::vector<std::wstring>& path) {
        for (std::size_t level = 0; level < path.size() && level < open_.size(); ++level) {
            const menu_record* m = menu_of(open_[level].menu);
            if (!m) return;
            auto at = std::find_if(m->items.begin(), m->items.end(), [&](const item& i) { return text_of(i) == path[level]; });
            if (at == m->items.end()) return;
            const int index = static_cast<int>(at - m->items.begin());
            // An item that is already selected is neither redrawn nor reopened, so its submenu
            // stays open for the next text of the path.
            if (open_[level].selected != index) {
                // Closes the submenus below this level, which belonged to the item being left.
                open_.resize(level + 1);
                menu_record* shown = menu_of(open_[level].menu);
                if (open_[level].selected >= 0) {
                    item& left = shown->items[static_cast<std::size_t>(open_[level].selected)];
                    draw(open_[level].menu, left, ODA_SELECT, item_state(left));
                }
                open_[level].selected = index;
                item& entered = shown->items[static_cast<std::size_t>(index)];
                ui::opened_menu& facts = opened_of(open_[level].menu);
                facts.selected = index;
                draw(open_[level].menu, entered, ODA_SELECT, item_state(entered) | ODS_SELECTED);
                // The new level lets the loop go on to the next text. The position is worked out
                // before the call, as open may grow `opened_` and leave `facts` dangling.
                if (HMENU sub = submenu_of(entered))
                    open(sub, {facts.position.x + facts.size.cx, facts.position.y + entered.rect.top});
            }
        }
    }

    const std::vector<ui::opened_menu>& opened() const { return opened_; }

private:
    // Keeps the item's share of the loop's one DC as its last display list.
    void draw(HMENU menu, item& i, UINT action, UINT state) {
        if (!(i.flags & MF_OWNERDRAW)) return;
        DRAWITEMSTRUCT draw{ODT_MENU, 0, static_cast<UINT>(i.id), action, state, reinterpret_cast<HWND>(menu),
                            dc_, i.rect, i.data};
        // The DC's list grows over the whole run, so what the owner adds from this index on is
        // this item's drawing.
        const std::size_t before = ui::display_list(dc_).size();
        SendMessageW(owner_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
        const auto& list = ui::display_list(dc_);
        // The menu is looked up again because the owner's handler can destroy it, and `i` with it.
        // The min covers a list that became shorter during the call.
        if (menu_of(menu)) i.drawn.assign(list.begin() + static_cast<long>(std::min(before, list.size())), list.end());
    }

    // The menu must have been opened in this run, since a failed search is not checked for.
    ui::opened_menu& opened_of(HMENU menu) {
        return *std::find_if(opened_.begin(), opened_.end(), [menu](const ui::opened_menu& o) { return o.menu == menu; });
    }

    struct level {
        HMENU menu;
        int selected;
    };
    HWND owner_;
    HDC dc_;
    // The chain open now, indexed by level: the top menu first, then the submenu of each selected
    // item. `selected` is -1 for none.
    std::vector<level> open_;
    // The menus opened at some time in the run; an entry stays after its submenu closes.
    std::vector<ui::opened_menu> opened_;
};

// Finds the item a choosing step names, by id or by text, in `menu` and its submenus. 0 stands for
// no choice.
UINT_PTR choice(HMENU menu, const ui::menu_step& step) {
    const menu_record* m = menu_of(menu);
    if (!m) return 0;
    for (const item& i : m->items) {
        if (HMENU sub = submenu_of(i)) {
            // A 0 from a submenu does not end the search; the items after it are still tried.
            if (UINT_PTR found = choice(sub, step)) return found;
            continue;
        }
        const bool named = step.kind == ui::menu_step::choose_id ? i.id == step.id : text_of(i) == step.text;
        if (!named) continue;
        // The first item of that name decides for this menu: if it cannot be chosen the answer is
        // 0, even when a later item has the same name.
        return (i.flags & (MF_SEPARATOR | MF_DISABLED | MF_GRAYED)) ? 0 : i.id;
    }
    return 0;
}

// The choice under the submenus the step's path names from `menu` down; 0 when one is missing.
UINT_PTR choice_under_path(HMENU menu, const ui::menu_step& step) {
    for (const std::wstring& title : step.path) {
        const menu_record* m = menu_of(menu);
        if (!m) return 0;
        // Only titles of submenus count here, so a command with the same text is passed over.
        auto at = std::find_if(m->items.begin(), m->items.end(),
                               [&](const item& i) { return submenu_of(i) && text_of(i) == title; });
        if (at == m->items.end()) return 0;
        menu = submenu_of(*at);
    }
    return choice(menu, step);
}

}  // namespace

namespace ui {

// Adds to the steps still waiting rather than replacing them.
void script_menu(std::vector<menu_step> steps) {
    for (auto& step : steps) script.push_back(std::move(step));
}

std::size_t menu_steps_left() { return script.size(); }

// Refers to the live snapshot, which the next tracked menu overwrites; copy it to keep it.
const std::optional<menu_snapshot>& last_menu() { return snapshot; }

}  // namespace ui

namespace ui::detail {

void reset_menus() {
    menus.clear();
    script.clear();
    snapshot.reset();
}

}  // namespace ui::detail

HMENU CreatePopupMenu() {
    const auto handle = ui::detail::new_handle();
    menus[handle] = {};
    return reinterpret_cast<HMENU>(handle);
}

HMENU CreateMenu() { return CreatePopupMenu(); }

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text) {
    menu_record* m = menu_of(menu);
    if (!m) return FALSE;
    m->items.push_back(make_item(flags, id, text));
    return TRUE;
}

BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCWSTR text) {
    menu_record* m = menu_of(menu);
    if (!m) return FALSE;
    std::size_t at = m->items.size();
    // A position beyond the end appends: with three items, 7 becomes 3, and so does -1, which
    // arrives as the largest UINT. An unknown id appends too. Unlike find_item, the id search here
    // stays in this menu.
    if (flags & MF_BYPOSITION) {
        at = std::min<std::size_t>(position, m->items.size());
    } else {
        auto found = std::find_if(m->items.begin(), m->items.end(), [&](const item& i) { return i.id == position; });
        if (found != m->items.end()) at = static_cast<std::size_t>(found - m->items.begin());
    }
    // MF_BYPOSITION says where to insert, not what the item is, so it is kept out of the stored
    // flags that GetMenuState returns.
    m->items.insert(m->items.begin() + static_cast<long>(at), make_item(flags & ~MF_BYPOSITION, id, text));
    return TRUE;
}

BOOL DestroyMenu(HMENU menu) {
    menu_record* m = menu_of(menu);
    if (!m) return FALSE;
    // The items are copied because erasing the record frees them. Erasing comes before the
    // submenus, so a menu reached a second time is no longer found and the recursion ends.
    const auto items = m->items;
    menus.erase(reinterpret_cast<std::uintptr_t>(menu));
    for (const item& i : items)
        if (HMENU sub = submenu_of(i)) DestroyMenu(sub);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return menu_of(menu) ? TRUE : FALSE; }

int GetMenuItemCount(HMENU menu) {
    const menu_record* m = menu_of(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    const item* i = position >= 0 ? find_item(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    if (!i || (i->flags & MF_POPUP)) return static_cast<UINT>(-1);
    return static_cast<UINT>(i->id);
}

HMENU GetSubMenu(HMENU menu, int position) {
    const item* i = position >= 0 ? find_item(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    return i ? submenu_of(*i) : nullptr;
}

UINT GetMenuState(HMENU menu, UINT which, UINT flags) {
    const item* i = find_item(menu, which, flags);
    return i ? i->flags : static_cast<UINT>(-1);
}

int GetMenuStringW(HMENU menu, UINT which, LPWSTR buffer, int size, UINT flags) {
    const item* i = find_item(menu, which, flags);
    if (!i) return 0;
    const std::wstring text = text_of(*i);
    // Without a buffer the answer is the full length, so a caller can size one first.
    if (!buffer || size <= 0) return static_cast<int>(text.size());
    return ui::detail::copy_text(text, buffer, size);
}

// `check` carries both the new state and the way `which` is read. Returns the old MF_CHECKED bit,
// or -1 when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT which, UINT check) {
    item* i = find_item(menu, which, check);
    if (!i) return static_cast<DWORD>(-1);
    const DWORD old = i->flags & MF_CHECKED;
    i->flags = (i->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

BOOL EnableMenuItem(HMENU menu, UINT which, UINT enable) {
    item* i = find_item(menu, which, enable);
    if (!i) return -1;
    const BOOL old = static_cast<BOOL>(i->flags & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together; MF_ENABLED is 0, so passing it clears them.
    i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

BOOL RemoveMenu(HMENU menu, UINT which, UINT flags) {
    menu_record* m = menu_of(menu);
    item* i = find_item(menu, which, flags);
    // A search by id can end in a submenu, whose item is not in this vector; erasing by its
    // address would be undefined, so only direct items are removed. A removed popup's submenu
    // lives on.
    if (!m || !i || i < m->items.data() || i >= m->items.data() + m->items.size()) return FALSE;
    m->items.erase(m->items.begin() + (i - m->items.data()));
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT which, UINT flags) {
    const item* i = find_item(menu, which, flags);
    // Read before the removal, which leaves `i` pointing at a moved or dead item.
    const HMENU sub = i ? submenu_of(*i) : nullptr;
    if (!RemoveMenu(menu, which, flags)) return FALSE;
    if (sub) DestroyMenu(sub);
    return TRUE;
}

// Opens the menu, then lets the script act as the user until a step chooses or closes, or the
// script runs out, which counts as closing without a choice.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, LPCRECT) {
    if (!IsMenu(menu) || !IsWindow(owner)) return FALSE;
    UINT_PTR chosen = 0;
    {
        menu_loop loop(owner);
        loop.measure(menu);
        loop.open(menu, {x, y});
        // Handles the messages that are ready while the menu is open, as a real menu's modal loop
        // would.
        ui::pump();
        // Taken before the script runs, so a call step can already inspect the menu through
        // last_menu.
        snapshot = ui::menu_snapshot{menu, owner, {x, y}, flags, snapshot_of(menu), loop.opened()};
        while (!script.empty()) {
            // Taken off the queue before it runs, as its action may add steps or track another
            // menu.
            const ui::menu_step step = std::move(script.front());
            script.pop_front();
            if (step.kind == ui::menu_step::hover) {
                loop.hover(step.path);
                continue;
            }
            if (step.kind == ui::menu_step::call) {
                if (step.action) step.action();
                continue;
            }
            // A choosing step ends the loop even when it finds nothing; `chosen` is then 0, as for
            // a close.
            if (step.kind != ui::menu_step::close) chosen = choice_under_path(menu, step);
            break;
        }
        // Taken again to include the hovered submenus and their drawing. If a step destroyed the
        // menu, the snapshot already there is kept.
        if (IsMenu(menu)) snapshot = ui::menu_snapshot{menu, owner, {x, y}, flags, snapshot_of(menu), loop.opened()};
    }
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    // Posted, not sent, so the owner handles the command after this call has returned. With
    // TPM_RETURNCMD the id is only returned.
    if (chosen) PostMessageW(owner, WM_COMMAND, chosen, 0);
    return chosen ? TRUE : FALSE;
}
