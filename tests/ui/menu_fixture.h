// The selection menus under test: a menu that records what it drew and measured while tracked
// and the pop-up each draw left open, and the last tracked menu as lines.
#pragma once

#include "toolkit_fixture.h"

#include "app/application.h"
#include "ui/toolkit/image_tool_tip.h"

#include <torvane/function_panel.h>
#include <win32_gdi_standin.h>
#include <win32_standin.h>

#include <map>
#include <string>
#include <vector>

template <class Menu>
class Recording : public Menu {
public:
    struct popup_state {
        RECT rect;
        std::vector<TooltipRun> runs;
    };
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        const std::size_t before = ui::display_list(item->hDC).size();
        const std::size_t fonts = win32::font_calls().size();
        Menu::DrawItem(item);
        const auto& list = ui::display_list(item->hDC);
        drawn[item->itemID] = std::vector<ui::draw_call>(list.begin() + static_cast<long>(before), list.end());
        if (win32::font_calls().size() > fonts) drawn_fonts[item->itemID] = win32::font_calls().back();
        ImageToolTip* shown = probing_app()->info_popup.get();
        if (shown && shown->shown) {
            RECT rect;
            shown->GetWindowRect(&rect);
            popups.push_back({rect, shown->runs});
        } else {
            popups.push_back({{0, 0, 0, 0}, {}});
        }
        anchors.push_back(this->anchor);
    }
    void MeasureItem(LPMEASUREITEMSTRUCT item) override
    {
        Menu::MeasureItem(item);
        measured[item->itemID] = {static_cast<LONG>(item->itemWidth), static_cast<LONG>(item->itemHeight)};
    }

    std::map<UINT, std::vector<ui::draw_call>> drawn;
    std::map<UINT, win32::font_call> drawn_fonts;
    std::map<UINT, SIZE> measured;
    std::vector<popup_state> popups;
    std::vector<RECT> anchors;
};

class MenuTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        afx::set_main_window(host::ui::main_window());  // the window that owns the menus
        win32::clear_message_boxes();
    }

    // The last menu as lines: "[title]" for a submenu, then "#id text" for a header and
    // " id text" for an entry.
    static std::vector<std::wstring> outline()
    {
        std::vector<std::wstring> lines;
        const auto& menu = ui::last_menu();
        if (!menu) return lines;
        for (const auto& title : menu->items) {
            lines.push_back(L"[" + title.text + L"]");
            for (const auto& item : title.items)
                lines.push_back(((item.flags & MF_DISABLED) ? L"#" : L" ") + std::to_wstring(item.id) + L" " + item.text);
        }
        return lines;
    }
};
