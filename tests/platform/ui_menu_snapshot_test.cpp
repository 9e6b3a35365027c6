// The last tracked menu's facts (where each opened menu lies, its items' rectangles and last
// owner draws), its JSON and its picture; a step of the script that runs while the menu is open.
#include "png_reader.h"
#include "ui_fixture.h"

#include <ui_snapshot.h>

#include <json/json.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr COLORREF header_fill = RGB(200, 0, 0);
constexpr COLORREF entry_fill = RGB(0, 0, 200);
constexpr COLORREF hover_fill = RGB(0, 200, 0);

// A top menu of an owner-drawn title "Probe" (header 20, entries 21 and 22) and a plain item
// "Other"; the owner fills headers red, entries blue and a selected entry green, 100 × 20 each.
class UiMenuSnapshots : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        owner = make_window(WS_VISIBLE, {0, 0, 100, 100}, nullptr, 0,
                            [this](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
                                if (message == WM_MEASUREITEM) {
                                    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
                                    measure->itemWidth = 100;
                                    measure->itemHeight = 20;
                                    return TRUE;
                                }
                                if (message == WM_DRAWITEM) {
                                    const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
                                    if (draw->itemState & ODS_SELECTED) events.push_back("hover " + std::to_string(draw->itemID));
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
        top = CreatePopupMenu();
        sub = CreatePopupMenu();
        AppendMenuW(sub, MF_OWNERDRAW | MF_DISABLED, 20, L"Header");
        AppendMenuW(sub, MF_OWNERDRAW, 21, L"First");
        AppendMenuW(sub, MF_OWNERDRAW, 22, L"Second");
        AppendMenuW(top, MF_STRING, 5, L"Other");
        AppendMenuW(top, MF_OWNERDRAW | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"Probe");
        folder = fs::temp_directory_path() / ("ui-menu-snapshot-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        UiTest::TearDown();
    }

    UINT_PTR track() { return static_cast<UINT_PTR>(TrackPopupMenu(top, TPM_RETURNCMD | TPM_NONOTIFY, 300, 200, 0, owner, nullptr)); }

    HWND owner = nullptr;
    HMENU top = nullptr, sub = nullptr;
    fs::path folder;
    std::vector<std::string> events;
};

TEST_F(UiMenuSnapshots, EveryOpenedMenuLiesBesideItsTitleWithItsItemsAndTheirLastDraws) {
    ui::script_menu({ui::menu_step::hover_path({L"Probe", L"Second"}), ui::menu_step::close_menu()});
    EXPECT_EQ(track(), 0u);
    const auto& menu = ui::last_menu();
    ASSERT_TRUE(menu.has_value());
    // The plain item measures 5 × 8 + 16 = 56 wide; the menu takes its widest item, 100.
    ASSERT_EQ(menu->opened.size(), 2u);
    EXPECT_EQ(menu->opened[0].menu, top);
    EXPECT_EQ(menu->opened[0].position.x, 300);
    EXPECT_EQ(menu->opened[0].position.y, 200);
    EXPECT_EQ(menu->opened[0].size.cx, 100);
    EXPECT_EQ(menu->opened[0].size.cy, 40);
    EXPECT_EQ(menu->opened[0].selected, 1);
    EXPECT_EQ(menu->opened[1].menu, sub);
    EXPECT_EQ(menu->opened[1].position.x, 400);  // right of the top menu
    EXPECT_EQ(menu->opened[1].position.y, 220);  // at the title's top
    EXPECT_EQ(menu->opened[1].size.cy, 60);
    EXPECT_EQ(menu->opened[1].selected, 2);

    const auto& title = menu->items[1];
    EXPECT_EQ(title.rect.top, 20);
    EXPECT_EQ(title.rect.bottom, 40);
    ASSERT_EQ(title.items.size(), 3u);
    EXPECT_EQ(title.items[2].rect.top, 40);
    // Each item keeps its own last draw: the hovered entry green, the others as first drawn.
    ASSERT_FALSE(title.items[2].drawn.empty());
    EXPECT_EQ(title.items[2].drawn[0].colour, hover_fill);
    EXPECT_EQ(title.items[1].drawn[0].colour, entry_fill);
    ASSERT_EQ(title.items[0].drawn.size(), 2u);
    EXPECT_EQ(title.items[0].drawn[1].text, L"Header");
    EXPECT_TRUE(menu->items[0].drawn.empty());  // plain

    Json::Value dump;
    std::istringstream(ui::dump_menu_json()) >> dump;
    EXPECT_EQ(dump["point"][0].asInt(), 300);
    EXPECT_EQ(dump["opened"][1]["position"][0].asInt(), 400);
    EXPECT_EQ(dump["opened"][1]["item_ids"][2].asUInt(), 22u);
    EXPECT_EQ(dump["items"][1]["items"][2]["rect"][3].asInt(), 60);
    EXPECT_EQ(dump["items"][1]["items"][2]["drawn"][0]["op"].asString(), "FillRect");
    EXPECT_EQ(dump["items"][1]["items"][2]["drawn"][0]["colour"].asUInt(), hover_fill);
    EXPECT_EQ(dump["items"][1]["items"][0]["drawn"][1]["text"].asString(), "Header");
}

TEST_F(UiMenuSnapshots, ThePictureShowsEachOpenedMenuAtItsPlace) {
    ui::script_menu({ui::menu_step::hover_path({L"Probe", L"First"}), ui::menu_step::close_menu()});
    track();
    const std::string path = (folder / "menu.png").string();
    ASSERT_TRUE(ui::write_menu_png(path));
    const png_image image = read_png(path);
    // From (300, 200) to the submenu's right and bottom edges, frames included.
    EXPECT_EQ(image.width, 201);
    EXPECT_EQ(image.height, 81);
    auto rgb = [](COLORREF c) { return static_cast<std::uint32_t>(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c)); };
    EXPECT_EQ(image.at(190, 30), rgb(header_fill));  // the submenu's header, at (490, 230)
    EXPECT_EQ(image.at(190, 50), rgb(hover_fill));   // its hovered entry
    EXPECT_EQ(image.at(190, 70), rgb(entry_fill));
    EXPECT_EQ(image.at(90, 30), rgb(hover_fill));    // the hovered title "Probe", drawn by the owner
    EXPECT_EQ(image.at(95, 5), rgb(GetSysColor(COLOR_MENU)));  // the plain item "Other"
    EXPECT_EQ(image.at(150, 5), rgb(RGB(171, 171, 171)));      // nothing there

    // snapshot_menu writes both files into the folder of TORVANE_UI_SNAPSHOTS.
    const char* given = std::getenv("TORVANE_UI_SNAPSHOTS");
    const std::string saved = given ? given : "";
    setenv("TORVANE_UI_SNAPSHOTS", (folder / "shots").c_str(), 1);
    ui::snapshot_menu("sample_menu");
    if (given) setenv("TORVANE_UI_SNAPSHOTS", saved.c_str(), 1);
    else unsetenv("TORVANE_UI_SNAPSHOTS");
    EXPECT_TRUE(fs::exists(folder / "shots" / "sample_menu.json"));
    EXPECT_EQ(read_png((folder / "shots" / "sample_menu.png").string()).width, 201);
}

TEST_F(UiMenuSnapshots, ARunStepActsWhileTheMenuIsOpenBetweenTheStepsAroundIt) {
    ui::script_menu({ui::menu_step::hover_path({L"Probe", L"First"}),
                     ui::menu_step::run([this] { events.push_back("run"); }),
                     ui::menu_step::hover_path({L"Probe", L"Second"}), ui::menu_step::choose(22)});
    EXPECT_EQ(track(), 22u);
    EXPECT_EQ(events, (std::vector<std::string>{"hover " + std::to_string(reinterpret_cast<UINT_PTR>(sub)), "hover 21",
                                                "run", "hover 22"}));
}

}  // namespace
