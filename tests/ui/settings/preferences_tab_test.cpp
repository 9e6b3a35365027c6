// The Preferences page: the switches and colours as the preferences hold them, and the file
// written at once on every choice.
#include "settings_fixture.h"

namespace preferences_tab_test {

using PreferencesTest = SettingsTest;

// Opens the settings panel, works the switches and colour buttons on its first page, and compares
// three things: what the controls show, the preference variables and the JSON file. The fixture
// resets the preferences, so each test starts from the defaults. Choices take effect while the
// panel is open, and the runs end without OK, which shows that saving does not wait for it.
TEST_F(PreferencesTest, WithoutAFileThePageShowsTheDefaultsAndThePickerStartsFromThem) {
    ASSERT_FALSE(std::filesystem::exists(preferences_file()));
    std::vector<std::wstring> shown;
    EXPECT_FALSE(run_panel({[&] {
        GeneralSettingsTab& page = preferences_page();
        for (const ComboBoxCtrl& combo : page.switches) shown.push_back(selected_text(combo));
        EXPECT_EQ(page.switches[0].GetDlgCtrlID(), 6407);
        for (CustomIconMessageButton& button : page.colours) {
            EXPECT_EQ(text_of(button.m_hWnd), L"Update");
            // The picker opens inside the click, so its answer is queued first.
            drv::colors.next(drv::cancel);
            drv::click(button);
        }
    }}));
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"False", L"True", L"True", L"False", L"False"}));
    const auto& calls = host::ui::color_calls();
    ASSERT_EQ(calls.size(), 4u);
    // The order is that of the buttons: inactive, measuring, transitioning, then the geometry
    // line. Each picker must start from the colour currently held.
    const int befores[] = {8, 1, 14, 11};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].before, befores[i]);
        EXPECT_TRUE(calls[i].flag);
    }
    // Every cancelled picker still wrote the file, with the values unchanged.
    const Json::Value file = read_json(preferences_file());
    EXPECT_EQ(file["toolpath_colors"]["inactive"].asInt(), 8);
    EXPECT_EQ(file["toolpath_colors"]["measuring"].asInt(), 1);
    EXPECT_EQ(file["toolpath_colors"]["transitioning"].asInt(), 14);
    EXPECT_EQ(file["probing_inspect_colors"]["geometry_line"].asInt(), 11);
    EXPECT_FALSE(file["automatic_plane_selection"].asBool());
}

TEST_F(PreferencesTest, EachSwitchIsStoredAndSavedAtOnce) {
    const struct {
        std::size_t combo;
        int id;
        const char* key;
        // The address of the live variable lets one loop check the value in memory as well as the
        // one in the file.
        bool* preference;
    } rows[] = {
        {0, 6407, "automatic_plane_selection", &probing::preferences::automatic_plane_selection},
        {1, 6408, "show_only_lollipop_mills", &probing::preferences::show_only_lollipop_mills},
        {2, 6409, "use_wcs_origin", &probing::preferences::use_wcs_origin},
        {3, 6413, "generate_test_files", &probing::preferences::generate_test_files},
        {4, 6416, "load_settings_from_op", &probing::preferences::load_settings_from_op},
    };
    EXPECT_FALSE(run_panel({[&] {
        GeneralSettingsTab& page = preferences_page();
        for (const auto& row : rows) {
            SCOPED_TRACE(row.key);
            ComboBoxCtrl& combo = page.switches[row.combo];
            EXPECT_EQ(combo.GetDlgCtrlID(), row.id);
            // The defaults differ from switch to switch, so the choice is derived from the present
            // value. use_wcs_origin starts as True, so False is chosen and expected.
            const bool before = *row.preference;
            drv::choose(combo, before ? L"False" : L"True");
            EXPECT_EQ(*row.preference, !before);
            EXPECT_EQ(read_json(preferences_file())[row.key].asBool(), !before);
            // The item already selected: the file is written all the same.
            std::filesystem::remove(preferences_file());
            drv::choose(combo, before ? L"False" : L"True");
            EXPECT_EQ(read_json(preferences_file())[row.key].asBool(), !before);
        }
    }}));
}

TEST_F(PreferencesTest, APickedColourIsStoredAndSaved) {
    EXPECT_FALSE(run_panel({[] {
        drv::colors.next(5);
        // Button 1 stands for the measuring colour, the same order as in the defaults.
        drv::click(preferences_page().colours[1]);
    }}));
    // Checked after the panel has closed without OK: the picked colour is not taken back.
    EXPECT_EQ(probing::preferences::measuring, 5);
    EXPECT_EQ(read_json(preferences_file())["toolpath_colors"]["measuring"].asInt(), 5);
}

TEST_F(PreferencesTest, RowsFollowTheGrid) {
    // At 96 dpi on a page 372 pixels wide: labels from x 8, 232 wide; controls from 242, 120 wide.
    EXPECT_FALSE(run_panel({[] {
        GeneralSettingsTab& page = preferences_page();
        EXPECT_EQ(CRect(rect_in_parent(page.headers[0])), CRect(8, 12, 240, 32));
        EXPECT_EQ(CRect(rect_in_parent(page.labels[0])), CRect(8, 52, 240, 72));
        // The control starts 2 pixels after the label's right edge at 240 and is 120 wide, which
        // gives 242 to 362.
        EXPECT_EQ(CRect(rect_in_parent(page.switches[0])).left, 242);
        EXPECT_EQ(CRect(rect_in_parent(page.switches[0])).right, 362);
        EXPECT_EQ(CRect(rect_in_parent(page.colours[0])), CRect(242, 164, 362, 184));
        // Headers share the label column, so this one too runs from 8 to 240.
        EXPECT_EQ(CRect(rect_in_parent(page.headers[3])), CRect(8, 300, 240, 320));
        EXPECT_EQ(CRect(rect_in_parent(page.switches[4])).top, 364);
        // Labels count switches and colours together: five and four make nine, so index 8 belongs
        // to the last switch.
        EXPECT_EQ(text_of(page.labels[8].m_hWnd), L"Load probing settings from operation");
        EXPECT_EQ(text_of(page.headers[1].m_hWnd), L"Tool Path Colors");
        EXPECT_EQ(page.headers[1].font_size, 25);
        EXPECT_TRUE(page.headers[1].white_background);
    }}));
}

}  // namespace preferences_tab_test
