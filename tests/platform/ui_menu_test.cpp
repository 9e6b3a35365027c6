// Tracked owner-drawn menus and the menu script.
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace {

class UiMenus : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        owner = make_window(WS_VISIBLE, {0, 0, 100, 100}, nullptr, 0,
                            [this](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
                                if (message == WM_MEASUREITEM) {
                                    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
                                    measured.push_back(measure->itemID);
                                    measure->itemWidth = 80;
                                    measure->itemHeight = 20;
                                    return TRUE;
                                }
                                if (message == WM_DRAWITEM) {
                                    const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
                                    std::string action = draw->itemAction == ODA_DRAWENTIRE ? "entire " : "select ";
                                    if (draw->itemAction == ODA_SELECT) action += (draw->itemState & ODS_SELECTED) ? "on " : "off ";
                                    drawn.push_back(action + std::to_string(draw->itemID) + " @" + std::to_string(draw->rcItem.top));
                                    return TRUE;
                                }
                                return std::nullopt;
                            });
        // Top menu: "Probe" (submenu: header 20, entries 21 and 22), then "Other" (entry 5).
        top = CreatePopupMenu();
        sub = CreatePopupMenu();
        AppendMenuW(sub, MF_OWNERDRAW | MF_DISABLED, 20, L"Header");
        AppendMenuW(sub, MF_OWNERDRAW, 21, L"First");
        AppendMenuW(sub, MF_OWNERDRAW, 22, L"Second");
        AppendMenuW(top, MF_OWNERDRAW | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"Probe");
        AppendMenuW(top, MF_OWNERDRAW, 5, L"Other");
    }

    UINT_PTR track() { return static_cast<UINT_PTR>(TrackPopupMenu(top, TPM_RETURNCMD | TPM_NONOTIFY, 300, 200, 0, owner, nullptr)); }

    HWND owner = nullptr;
    HMENU top = nullptr, sub = nullptr;
    std::vector<UINT> measured;
    std::vector<std::string> drawn;
};

TEST_F(UiMenus, EveryOwnerDrawnItemIsMeasuredThroughTheOwner) {
    ui::script_menu({ui::menu_step::close_menu()});
    EXPECT_EQ(track(), 0u);
    const auto sub_id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(sub));
    EXPECT_EQ(measured, (std::vector<UINT>{sub_id, 20, 21, 22, 5}));
    EXPECT_GE(reinterpret_cast<UINT_PTR>(sub), 10000u);
    EXPECT_GE(reinterpret_cast<UINT_PTR>(top), 10000u);
}

TEST_F(UiMenus, MenusAreDrawnAsTheyOpenAndTheHoverPathSelectsAndDeselects) {
    ui::script_menu({ui::menu_step::hover_path({L"Probe", L"First"}), ui::menu_step::hover_path({L"Probe", L"Second"}),
                     ui::menu_step::choose(22)});
    EXPECT_EQ(track(), 22u);
    const std::string s = std::to_string(reinterpret_cast<UINT_PTR>(sub));
    EXPECT_EQ(drawn, (std::vector<std::string>{"entire " + s + " @0", "entire 5 @20",   // the top menu opens
                                               "select on " + s + " @0",              // hover the title
                                               "entire 20 @0", "entire 21 @20", "entire 22 @40",  // the submenu opens
                                               "select on 21 @20", "select off 21 @20", "select on 22 @40"}));
}

TEST_F(UiMenus, TheScriptSeesASnapshotAndChoosesByTextOrNothing) {
    ui::script_menu({ui::menu_step::choose(std::wstring(L"Other"))});
    EXPECT_EQ(track(), 5u);
    const auto& snapshot = ui::last_menu();
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_EQ(snapshot->owner, owner);
    EXPECT_EQ(snapshot->point.x, 300);
    EXPECT_EQ(snapshot->flags, TPM_RETURNCMD | TPM_NONOTIFY);
    ASSERT_EQ(snapshot->items.size(), 2u);
    EXPECT_EQ(snapshot->items[0].text, L"Probe");
    EXPECT_EQ(snapshot->items[0].id, reinterpret_cast<UINT_PTR>(sub));
    ASSERT_EQ(snapshot->items[0].items.size(), 3u);
    EXPECT_EQ(snapshot->items[0].items[0].flags, MF_OWNERDRAW | MF_DISABLED);
    EXPECT_EQ(snapshot->items[0].items[2].text, L"Second");

    ui::script_menu({ui::menu_step::choose(20)});  // a disabled header
    EXPECT_EQ(track(), 0u);
    EXPECT_EQ(track(), 0u);  // an empty script closes the menu
}

TEST_F(UiMenus, MenuQueriesAndDestroyTakeTheSubmenusAlong) {
    EXPECT_EQ(GetMenuItemCount(top), 2);
    EXPECT_EQ(GetSubMenu(top, 0), sub);
    EXPECT_EQ(GetMenuItemID(top, 0), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuItemID(top, 1), 5u);
    EXPECT_EQ(GetMenuState(top, 20, MF_BYCOMMAND), MF_OWNERDRAW | MF_DISABLED);
    HMENU plain = CreatePopupMenu();
    AppendMenuW(plain, MF_STRING | MF_CHECKED, 3, L"Checked");
    AppendMenuW(plain, MF_SEPARATOR, 0, nullptr);
    wchar_t text[16];
    EXPECT_EQ(GetMenuStringW(plain, 3, text, 16, MF_BYCOMMAND), 7);
    EXPECT_STREQ(text, L"Checked");
    EXPECT_EQ(GetMenuState(plain, 1, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_TRUE(DestroyMenu(top));
    EXPECT_FALSE(IsMenu(sub));
}

}  // namespace
