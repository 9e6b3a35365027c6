/*
 * Assembles a popup of owner-drawn submenus, tracks it at the cursor and paints its items. open()
 * runs the derived build(), which adds submenus and entries; the ids handed out there key the
 * icons, the tooltip contents and the caller's results, so they must not collide. While the menu
 * is tracked, MeasureItem() and DrawItem() read each text through the pointer in the item data,
 * and DrawItem() also opens the information pop-up of the highlighted entry.
 */
#include "ui/menus/selection_menu.h"

#include "app/application.h"
#include "app/dialog_metrics.h"
#include "app/module.h"
#include "app/translator.h"
#include "utility/icons.h"
#include "utility/text.h"

#include <json/json.h>
#include <torvane/function_panel.h>

#include <algorithm>
#include <cmath>

namespace probing {

namespace {

// In DrawItem() a highlighted id below this counts as an entry and gets a pop-up; any other counts
// as a submenu title.
constexpr UINT first_title_id = 10000;

// Rounds down after scaling: 23 at a scale of 1.5 gives 34.
int scaled(double n) { return static_cast<int>(std::floor(n * dialog_metrics().scale)); }

}  // namespace

std::wstring menu_text(const std::wstring& key) { return global_translator() ? translate(key) : key; }

void SelectionMenu::AppendGenericOptions(const std::wstring& title,
                                         const std::vector<std::pair<std::wstring, std::wstring>>& items,
                                         std::map<UINT, std::wstring>& results)
{
    // A plain submenu, destroyed with the popup that holds it.
    HMENU options = ::CreatePopupMenu();
    AppendMenuW(MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(options), title.c_str());
    // These ids start at 1 on each call and bypass take_id(), so given_ does not know them.
    UINT id = 1;
    for (const auto& [display, value] : items) {
        ::AppendMenuW(options, MF_STRING, id, display.c_str());
        results[id++] = value;
    }
}

SelectionMenu::~SelectionMenu()
{
    // The menu owns its icons; the popup itself goes afterwards, in the base class destructor.
    for (const auto& [id, icon] : icons)
        if (icon) DestroyIcon(icon);
}

UINT SelectionMenu::open()
{
    // The position is read once and kept, because show_entry_popup() later computes from the point
    // at which the menu opened.
    GetCursorPos(&cursor);
    CWnd* owner = AfxGetMainWnd();
    if (owner && owner->GetSafeHwnd()) {
        if (CDC* dc = owner->GetDC()) {
            dialog_metrics().set_dpi(dc->GetDeviceCaps(LOGPIXELSX));
            owner->ReleaseDC(dc);
        }
    }
    CreatePopupMenu();
    build();
    // The flags make the call return the chosen id instead of sending a command message to the
    // owner; 0 means that the menu was dismissed.
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, cursor.x, cursor.y, owner));
    if (ProbingApplication* app = probing_app()) app->close_info_popup();
    return chosen;
}

SelectionMenu::submenu_record& SelectionMenu::submenu(const std::wstring& title, int picture)
{
    return submenu(title, picture, menu_text(title));
}

SelectionMenu::submenu_record& SelectionMenu::submenu(const std::wstring& title, int picture, const std::wstring& shown)
{
    auto found = submenus.find(title);
    if (found != submenus.end()) return found->second;
    submenu_record record;
    record.menu = ::CreatePopupMenu();
    // Counted before the record is stored, so the first submenu gets 1.
    record.index = static_cast<int>(submenus.size()) + 1;
    AppendMenuW(MF_OWNERDRAW | MF_POPUP, reinterpret_cast<UINT_PTR>(record.menu), keep(shown));
    // Windows uses the popup handle as the id of a title item. Reserving it in given_ keeps
    // entries from sharing it, and with it the title's icon.
    const auto title_id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(record.menu));
    given_.insert(title_id);
    add_icon(title_id, picture);
    // Map nodes do not move, so the returned reference stays valid when further submenus are
    // added.
    return submenus.emplace(title, std::move(record)).first->second;
}

UINT SelectionMenu::take_id(UINT wanted)
{
    UINT id = wanted;
    // If 8 is wanted but taken and the highest id is 12, the result is 13. Title ids are in given_
    // but do not raise highest_, so the loop has to step over them.
    if (given_.count(id)) {
        id = highest_ + 1;
        while (given_.count(id)) ++id;
    }
    given_.insert(id);
    highest_ = std::max(highest_, id);
    return id;
}

UINT SelectionMenu::add_entry(submenu_record& record, const std::wstring& key, int list_size, int header_picture,
                              const std::wstring& text)
{
    auto group = record.groups.find(key);
    if (group == record.groups.end()) {
        // The id is computed before the group is stored, because header_id() counts the groups
        // already there. The disabled state set on the header is also how DrawItem() recognises
        // it.
        const UINT header = take_id(header_id(record, list_size));
        ::AppendMenuW(record.menu, MF_OWNERDRAW | MF_DISABLED, header, keep(menu_text(key)));
        add_icon(header, header_picture);
        group = record.groups.emplace(key, header).first;
    }
    // The group remembers the last id it gave, so its entries normally run on from the header: 6,
    // then 7, 8, 9.
    const UINT entry = take_id(group->second + 1);
    group->second = entry;
    ::AppendMenuW(record.menu, MF_OWNERDRAW, entry, keep(text));
    return entry;
}

UINT SelectionMenu::header_id(const submenu_record& record, int list_size) const
{
    // For the second group of the second submenu and a list of 5, g is 1 and the id is (2 + 8) × 5
    // = 50.
    const auto g = static_cast<int>(record.groups.size());
    const auto first = static_cast<long long>(std::pow(static_cast<double>(g + 1), 1.0));
    const auto cube = static_cast<long long>(std::pow(static_cast<double>(record.index), 3.0));
    return static_cast<UINT>((first + cube) * list_size);
}

void SelectionMenu::add_icon(UINT id, int picture)
{
    // The first icon stored for an id wins. A failed load stores nothing, so the text of that item
    // is not indented.
    if (picture < 0 || icons.count(id)) return;
    HICON icon = nullptr;
    if (module_handle() && utility::load_png_icon(module_handle(), static_cast<UINT>(picture), icon) && icon)
        icons[id] = icon;
}

void SelectionMenu::add_tooltip(UINT id, const std::wstring& picture_name, const std::wstring& description)
{
    const int item = static_cast<int>(id);
    if (!picture_name.empty()) {
        if (module_handle() && FindResourceW(module_handle(), picture_name.c_str(), L"PNG"))
            tooltip.LoadItemImage(picture_name, item);
        else
            tooltip.LoadItemImageFile(picture_name, item);
    }
    if (!description.empty()) add_run(id, menu_text(description));
}

void SelectionMenu::add_run(UINT id, const std::wstring& text)
{
    Json::Value run;
    run["Text"] = utility::to_utf8(text);
    run["Bold"] = true;
    run["LineFeed"] = true;
    Json::Value runs(Json::arrayValue);
    runs.append(run);
    tooltip.SetText(runs, static_cast<int>(id), true);
}

const wchar_t* SelectionMenu::keep(std::wstring text)
{
    // A deque does not move its elements on push_back, so pointers handed out earlier stay valid;
    // in a vector, short strings would move with their characters.
    texts_.push_back(std::move(text));
    return texts_.back().c_str();
}

void SelectionMenu::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    const auto* text = reinterpret_cast<const wchar_t*>(item->itemData);
    const auto length = text ? std::wcslen(text) : 0;
    item->itemHeight = static_cast<UINT>(scaled(23));
    // The width is estimated from the character count plus one: at scale 1 and a character width
    // of 7, three characters give 28.
    item->itemWidth = static_cast<UINT>(scaled(char_width) * static_cast<int>(length + 1));
}

void SelectionMenu::DrawItem(LPDRAWITEMSTRUCT item)
{
    ProbingApplication* app = probing_app();
    // Closed before painting, since a highlighted entry may open its own pop-up further down.
    if (app && app->info_popup) app->close_info_popup();
    HDC dc = item->hDC;
    const bool header = (item->itemState & ODS_DISABLED) != 0;
    if (header && grey_headers) {
        HBRUSH grey = CreateSolidBrush(0xD3D3D3);
        FillRect(dc, &item->rcItem, grey);
        DeleteObject(grey);
    } else {
        FillRect(dc, &item->rcItem, GetSysColorBrush(COLOR_MENU));
    }
    if ((item->itemState & ODS_SELECTED) && (item->itemAction == ODA_DRAWENTIRE || item->itemAction == ODA_SELECT)) {
        FillRect(dc, &item->rcItem, GetSysColorBrush(COLOR_MENUHILIGHT));
        // An entry shows its pop-up at once. For a title only a change of selection, not a full
        // repaint, stores its rectangle, from which the pop-ups of its submenu are placed.
        if (item->itemID < first_title_id)
            show_entry_popup(item->itemID, item->rcItem);
        else if (item->itemAction != ODA_DRAWENTIRE)
            anchor = item->rcItem;
    }
    const int pad = scaled(4);
    RECT text_rect = item->rcItem;
    text_rect.left += pad;
    text_rect.right -= pad;
    const auto icon = icons.find(item->itemID);
    if (icon != icons.end() && icon->second) {
        DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon->second), 0, item->rcItem.left + pad,
                   item->rcItem.top + pad, 16, 16, DST_ICON);
        text_rect.left += scaled(20);
    }
    HFONT font = CreateFontW(scaled(15), 0, 0, 0, header ? 700 : 500, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_MODERN | FIXED_PITCH,
                             dialog_metrics().font_face.c_str());
    HGDIOBJ previous = SelectObject(dc, font);
    const auto* text = reinterpret_cast<const wchar_t*>(item->itemData);
    DrawTextW(dc, text ? text : L"", -1, &text_rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_LEFT);
    // The font has to be deselected before it can be deleted.
    SelectObject(dc, previous);
    DeleteObject(font);
}

void SelectionMenu::show_entry_popup(UINT id, const RECT& item)
{
    ProbingApplication* app = probing_app();
    if (!app) return;
    // The right side is the default when no monitor holds the cursor. On a monitor from 1920 to
    // 3840 the middle is 2880, so a cursor at 2000 keeps the right side and one at 3000 takes the
    // left.
    bool right_side = true;
    if (HMONITOR monitor = MonitorFromPoint(cursor, MONITOR_DEFAULTTONULL)) {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        const RECT& r = info.rcMonitor;
        if (GetMonitorInfoW(monitor, &info) && cursor.x > r.left && cursor.x < r.right && cursor.y > r.top &&
            cursor.y < r.bottom)
            right_side = cursor.x < r.left + (r.right - r.left) / 2;
    }
    tooltip.SelectItem(static_cast<int>(id));
    tooltip.current_item = static_cast<int>(id);
    // The item rectangles are relative to their menus, so the cursor position is added. With the
    // cursor at x 500, a title from 0 to 200 and an item ending at 150, the right side gives 500
    // to 850; with the cursor at 1500 the left side gives 1350 to 1700.
    const int top = cursor.y + anchor.top + item.top;
    const int left = right_side ? cursor.x + anchor.left : cursor.x + anchor.left - item.right;
    const int right = right_side ? cursor.x + anchor.right + item.right : cursor.x + anchor.right;
    app->show_info_popup(tooltip, left, right, top, 10, right_side, true);
}

}  // namespace probing
