// The owner-drawn selection popups: submenus by title, groups under headers, entries with
// icons, a picture and runs each, measured and drawn by the menu itself while it is tracked.
#pragma once

#include "ui/toolkit/rich_tooltip.h"

#include <afxwin.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace probing {

class SelectionMenu : public CMenu {
public:
    SelectionMenu() = default;
    ~SelectionMenu() override;

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

protected:
    // A submenu: its creation index (1 for the first), its plain popup handle, whose items reach
    // this object through the tracked menu, and the running id of each group by key.
    struct submenu_record {
        int index = 0;
        HMENU menu = nullptr;
        std::map<std::wstring, UINT> groups;
    };

    // Reads the cursor, sets the dialog metrics to the main window's dpi, attaches a new popup,
    // builds it, tracks it owned by the main window and closes the information pop-up. The
    // chosen id, 0 for none.
    UINT open();
    virtual void build() = 0;
    // Opens the menu; true with the result of the chosen id in `pick`, false (and `pick`
    // unchanged) when nothing with a result is chosen.
    template <class Result>
    bool choose(const std::map<UINT, Result>& results, Result& pick)
    {
        const UINT chosen = open();
        const auto result = results.find(chosen);
        if (chosen == 0 || result == results.end()) return false;
        pick = result->second;
        return true;
    }

    // The submenu of the untranslated `title`, appended as a title with its translation (and the
    // icon of `picture`) when it is new.
    submenu_record& submenu(const std::wstring& title, int picture);
    // The same, shown as `shown` as it stands.
    submenu_record& submenu(const std::wstring& title, int picture, const std::wstring& shown);
    // The header of group `key` in `record` when the group is new (id (g + 1 + k³) × list_size,
    // icon `picture`), then an entry of `text` at the end of the submenu; the entry's id.
    UINT add_entry(submenu_record& record, const std::wstring& key, int list_size, int header_picture,
                   const std::wstring& text);
    // The icon of PNG resource `picture` for `id`: nothing for a negative picture, an id that
    // has one already or a picture that cannot be loaded.
    void add_icon(UINT id, int picture);
    // The entry's picture (a PNG resource of that name, else a file) and its one bold run.
    void add_tooltip(UINT id, const std::wstring& picture_name, const std::wstring& description);
    // The entry's one bold run of `text` as it stands.
    void add_run(UINT id, const std::wstring& text);
    // A plain submenu titled `title` (as it stands) holding the display texts under ids 1, 2,
    // 3… as plain text items; each id's value into `results`.
    void AppendGenericOptions(const std::wstring& title,
                              const std::vector<std::pair<std::wstring, std::wstring>>& items,
                              std::map<UINT, std::wstring>& results);
    // A copy of `text` that lives as long as the menu, for an item's data.
    const wchar_t* keep(std::wstring text);
    // The id a new group header of `record` asks for: (g + 1 + k³) × list_size here.
    virtual UINT header_id(const submenu_record& record, int list_size) const;
    // The highlighted entry's pop-up: beside the submenu, on the side of the screen the
    // cursor leaves room on.
    virtual void show_entry_popup(UINT id, const RECT& item);

    std::map<std::wstring, submenu_record> submenus;
    std::map<UINT, HICON> icons;
    RichTooltip tooltip;
    int char_width = 7;
    POINT cursor{0, 0};
    RECT anchor{0, 0, 0, 0};
    // Group headers on grey; else on the menu colour as the entries.
    bool grey_headers = true;

private:
    // The formula's id when it is free, else the first free id above every id given so far.
    UINT take_id(UINT wanted);

    std::deque<std::wstring> texts_;
    std::set<UINT> given_;
    UINT highest_ = 0;
};

// The translation of `key`; the key itself without a translator.
std::wstring menu_text(const std::wstring& key);

}  // namespace probing
