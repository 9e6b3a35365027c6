// Tracked owner-drawn menus, the menu script, and the last tracked menu's facts, JSON and picture.
#include "png_reader.h"
#include "ui_fixture.h"

#include <ui_snapshot.h>

#include <json/json.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace ui_menu_test {

namespace fs = std::filesystem;

// The owner fills headers red, entries blue and a selected item green.
constexpr COLORREF header_fill = RGB(200, 0, 0);
constexpr COLORREF entry_fill = RGB(0, 0, 200);
constexpr COLORREF hover_fill = RGB(0, 200, 0);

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
                                    const COLORREF colour = (draw->itemState & ODS_SELECTED) ? hover_fill
                                                            : (draw->itemState & ODS_DISABLED) ? header_fill
                                                                                                : entry_fill;
                                    HBRUSH brush = CreateSolidBrush(colour);
                                    FillRect(draw->hDC, &draw->rcItem, brush);
                                    DeleteObject(brush);
                                    RECT text = draw->rcItem;
                                    DrawTextW(draw->hDC, reinterpret_cast<const wchar_t*>(draw->itemData), -1, &text,
                                              DT_SINGLELINE | DT_VCENTER);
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

TEST_F(UiMenus, AChoiceWithAPathLooksOnlyUnderTheSubmenusItNames) {
    // A second submenu "More" whose entry "First" (31) comes after the first one's.
    HMENU more = CreatePopupMenu();
    AppendMenuW(more, MF_STRING, 31, L"First");
    AppendMenuW(top, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(more), L"More");
    const std::pair<std::vector<std::wstring>, UINT_PTR> cases[] = {
        {{}, 21u},                   // anywhere: the first of that text
        {{L"Probe"}, 21u},
        {{L"More"}, 31u},
        {{L"Other"}, 0u},           // an entry, not a submenu
        {{L"No such menu"}, 0u},
        {{L"More", L"Deeper"}, 0u},
    };
    for (const auto& [path, expected] : cases) {
        ui::script_menu({ui::menu_step::choose(L"First", path)});
        EXPECT_EQ(track(), expected) << path.size();
    }
}

TEST_F(UiMenus, EachTrackedMenuTakesItsStepsUpToTheFirstChoiceOrClose) {
    ui::script_menu({ui::menu_step::hover_path({L"Probe"}), ui::menu_step::choose(std::wstring(L"First")),
                     ui::menu_step::close_menu(), ui::menu_step::choose(5)});
    EXPECT_EQ(ui::menu_steps_left(), 4u);
    EXPECT_EQ(track(), 21u);
    EXPECT_EQ(ui::menu_steps_left(), 2u);
    EXPECT_EQ(track(), 0u);
    EXPECT_EQ(ui::menu_steps_left(), 1u);
    EXPECT_EQ(track(), 5u);
    EXPECT_EQ(ui::menu_steps_left(), 0u);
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

// With a plain item "Plain" (id 6) below "Other": the top menu 80 × 60 at (300, 200), the
// submenu right of it at the title's top.
TEST_F(UiMenus, EveryOpenedMenuLiesBesideItsTitleWithItsItemsAndTheirLastDraws) {
    AppendMenuW(top, MF_STRING, 6, L"Plain");
    ui::script_menu({ui::menu_step::hover_path({L"Probe", L"Second"}), ui::menu_step::close_menu()});
    EXPECT_EQ(track(), 0u);
    const auto& menu = ui::last_menu();
    ASSERT_TRUE(menu.has_value());
    ASSERT_EQ(menu->opened.size(), 2u);
    EXPECT_EQ(menu->opened[0].menu, top);
    EXPECT_EQ(menu->opened[0].position.x, 300);
    EXPECT_EQ(menu->opened[0].position.y, 200);
    EXPECT_EQ(menu->opened[0].size.cx, 80);
    EXPECT_EQ(menu->opened[0].size.cy, 60);
    EXPECT_EQ(menu->opened[0].selected, 0);
    EXPECT_EQ(menu->opened[1].menu, sub);
    EXPECT_EQ(menu->opened[1].position.x, 380);
    EXPECT_EQ(menu->opened[1].position.y, 200);
    EXPECT_EQ(menu->opened[1].size.cy, 60);
    EXPECT_EQ(menu->opened[1].selected, 2);

    const auto& title = menu->items[0];
    EXPECT_EQ(title.rect.bottom, 20);
    ASSERT_EQ(title.items.size(), 3u);
    EXPECT_EQ(title.items[2].rect.top, 40);
    EXPECT_EQ(menu->items[2].rect.top, 40);
    // Each item keeps its own last draw: the hovered entry green, the others as first drawn.
    ASSERT_FALSE(title.items[2].drawn.empty());
    EXPECT_EQ(title.items[2].drawn[0].colour, hover_fill);
    EXPECT_EQ(title.items[1].drawn[0].colour, entry_fill);
    ASSERT_EQ(title.items[0].drawn.size(), 2u);
    EXPECT_EQ(title.items[0].drawn[1].text, L"Header");
    EXPECT_TRUE(menu->items[2].drawn.empty());  // plain

    Json::Value dump;
    std::istringstream(ui::dump_menu_json()) >> dump;
    EXPECT_EQ(dump["point"][0].asInt(), 300);
    EXPECT_EQ(dump["opened"][1]["position"][0].asInt(), 380);
    EXPECT_EQ(dump["opened"][1]["item_ids"][2].asUInt(), 22u);
    EXPECT_EQ(dump["items"][0]["items"][2]["rect"][3].asInt(), 60);
    EXPECT_EQ(dump["items"][0]["items"][2]["drawn"][0]["op"].asString(), "FillRect");
    EXPECT_EQ(dump["items"][0]["items"][2]["drawn"][0]["colour"].asUInt(), hover_fill);
    EXPECT_EQ(dump["items"][0]["items"][0]["drawn"][1]["text"].asString(), "Header");
}

TEST_F(UiMenus, ThePictureShowsEachOpenedMenuAtItsPlace) {
    AppendMenuW(top, MF_STRING, 6, L"Plain");
    ui::script_menu({ui::menu_step::hover_path({L"Probe", L"First"}), ui::menu_step::close_menu()});
    track();
    const fs::path folder = fs::temp_directory_path() / ("ui-menu-picture-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "menu.png").string();
    ASSERT_TRUE(ui::write_menu_png(path));
    const png_image image = read_png(path);
    EXPECT_EQ(image.width, 161);  // from (300, 200) to the submenu's frame
    EXPECT_EQ(image.height, 61);
    auto rgb = [](COLORREF c) { return static_cast<std::uint32_t>(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c)); };
    EXPECT_EQ(image.at(150, 10), rgb(header_fill));  // the submenu's header, at (450, 210)
    EXPECT_EQ(image.at(150, 30), rgb(hover_fill));   // its hovered entry
    EXPECT_EQ(image.at(150, 50), rgb(entry_fill));
    EXPECT_EQ(image.at(70, 10), rgb(hover_fill));    // the hovered title, as its owner drew it
    EXPECT_EQ(image.at(70, 30), rgb(entry_fill));
    EXPECT_EQ(image.at(75, 50), rgb(GetSysColor(COLOR_MENU)));  // the plain item

    // snapshot_menu writes both files into the folder of TORVANE_UI_SNAPSHOTS.
    const char* given = std::getenv("TORVANE_UI_SNAPSHOTS");
    const std::string saved = given ? given : "";
    setenv("TORVANE_UI_SNAPSHOTS", (folder / "shots").c_str(), 1);
    ui::snapshot_menu("sample_menu");
    if (given) setenv("TORVANE_UI_SNAPSHOTS", saved.c_str(), 1);
    else unsetenv("TORVANE_UI_SNAPSHOTS");
    EXPECT_TRUE(fs::exists(folder / "shots" / "sample_menu.json"));
    EXPECT_EQ(read_png((folder / "shots" / "sample_menu.png").string()).width, 161);
    fs::remove_all(folder);
}

TEST_F(UiMenus, ARunStepActsWhileTheMenuIsOpenBetweenTheStepsAroundIt) {
    ui::script_menu({ui::menu_step::hover_path({L"Probe", L"First"}),
                     ui::menu_step::run([this] { drawn.push_back("run"); }),
                     ui::menu_step::hover_path({L"Probe", L"Second"}), ui::menu_step::choose(22)});
    EXPECT_EQ(track(), 22u);
    ASSERT_GE(drawn.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(drawn.end() - 4, drawn.end()),
              (std::vector<std::string>{"select on 21 @20", "run", "select off 21 @20", "select on 22 @40"}));
}

}  // namespace ui_menu_test
