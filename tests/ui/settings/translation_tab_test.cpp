// The Language page: the language choice, the page list, the filters, the rows and the writes
// into the language file.
#include "settings_fixture.h"

#include "app/folders.h"
#include "support/read_only_refusal.h"

#include <win32_standin.h>

namespace translation_tab_test {

class TranslationTest : public SettingsTest {
protected:
    // The translator with `english` as its built-in table and en.json holding `language_file`.
    void use_texts(const probing::text_table& english, const std::string& language_file = "{}") {
        write_language_file("en", language_file);
        ASSERT_TRUE(reload_translator());
        probing::ensure_global_translator().builtin_table = english;
    }
    static probing::text_table numbered(int count) {
        probing::text_table table;
        for (int i = 0; i < count; ++i) {
            wchar_t key[16];
            std::swprintf(key, 16, L"key%02d", i);
            table[key] = std::wstring(L"Text ") + key;
        }
        return table;
    }
    // The keys of the visible rows, top to bottom.
    static std::vector<std::wstring> shown_keys() {
        std::vector<std::wstring> keys;
        for (const auto& row : language_page().rows)
            if (row->visible && (row->key.GetStyle() & WS_VISIBLE)) keys.push_back(text_of(row->key.m_hWnd));
        return keys;
    }
    static std::vector<std::wstring> page_items() {
        std::vector<std::wstring> items;
        const ComboBoxCtrl& pages = language_page().pages;
        for (int i = 0; i < pages.GetCount(); ++i) {
            std::wstring text;
            pages.GetLBText(i, text);
            items.push_back(text);
        }
        return items;
    }
    static void set_filter(const std::wstring& text) {
        drv::type(language_page().text_filter, text.empty() ? L"x" : text);
        if (text.empty()) drv::key(VK_BACK);
        drv::leave(language_page().text_filter);
    }
    Json::Value language_file(const std::string& code, const std::filesystem::path& folder) const {
        return read_json(folder / "translation" / (code + ".json"));
    }
};

TEST_F(TranslationTest, ThePageListHasOneItemMoreThanFullPages) {
    const struct {
        int entries;
        std::size_t rows;
        std::vector<std::wstring> items;
    } cases[] = {
        {0, 0, {L"Page 1"}},
        {19, 19, {L"Page 1"}},
        {20, 20, {L"Page 1", L"Page 2"}},
        {40, 20, {L"Page 1", L"Page 2", L"Page 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        use_texts(numbered(c.entries));
        EXPECT_FALSE(run_panel({[&] {
            EXPECT_EQ(page_items(), c.items);
            EXPECT_EQ(language_page().pages.GetCurSel(), 0);
            EXPECT_EQ(language_page().rows.size(), c.rows);
            if (c.entries == 40) {
                drv::select_tab(panel().tabs, 1);
                drv::choose(language_page().pages, 2);
                EXPECT_EQ(shown_keys(), std::vector<std::wstring>{}) << "the third page is empty";
            }
        }}));
    }
}

TEST_F(TranslationTest, TheLanguageListAndTheRowsOfTheFirstPage) {
    use_texts({{L"alpha", L"First"}, {L"beta", L"Second"}}, R"({"alpha": "Erstens"})");
    EXPECT_FALSE(run_panel({[&] {
        TranslationTab& page = language_page();
        drv::select_tab(panel().tabs, 1);
        ASSERT_EQ(page.languages.GetCount(), 14);
        const std::pair<int, const wchar_t*> items[] = {{0, L"German"}, {1, L"English"}, {12, L"Turkish"},
                                                        {13, L"Portuguese Brazilian"}};
        for (const auto& [index, name] : items) {
            std::wstring text;
            page.languages.GetLBText(index, text);
            EXPECT_EQ(text, name);
        }
        EXPECT_EQ(page.languages.item_values.at(13).to_wstring(), L"pt_br");
        EXPECT_EQ(selected_text(page.languages), L"English");
        EXPECT_EQ(shown_keys(), (std::vector<std::wstring>{L"alpha", L"beta"}));
        const TranslationTab::EntryRow& first = *page.rows.at(0);
        EXPECT_EQ(text_of(first.translation.m_hWnd), L"Erstens");
        EXPECT_EQ(text_of(first.english.m_hWnd), L"First");
        EXPECT_FALSE(first.key.IsWindowEnabled());
        EXPECT_EQ(text_of(page.rows.at(1)->translation.m_hWnd), L"beta") << "untranslated: the key";
        EXPECT_EQ(page.filter_unknown.GetDlgCtrlID(), 6404);
        EXPECT_EQ(text_of(page.filter_unknown.m_hWnd), L"");
        EXPECT_FALSE(probing::global_translator()->use_builtin);
        // The settings grid ends at y 188; each entry row then takes 176 pixels.
        EXPECT_EQ(CRect(rect_in_parent(first.translation)), CRect(8, 212, 314, 272));
        EXPECT_EQ(CRect(rect_in_parent(first.english)), CRect(8, 276, 314, 336));
        EXPECT_EQ(CRect(rect_in_parent(first.key)), CRect(8, 340, 314, 360));
        EXPECT_EQ(CRect(rect_in_parent(first.button)), CRect(316, 216, 364, 252));
        EXPECT_EQ(CRect(rect_in_parent(page.rows.at(1)->translation)).top, 388);
        EXPECT_EQ(page.content_height, 540);
        ui::snapshot(panel(), "settings_panel_language_rows");
    }}));
}

TEST_F(TranslationTest, TheTextFilterLooksAtKeyTextAndTranslationWithCase) {
    use_texts({{L"alpha", L"First"}, {L"beta", L"Second"}, {L"", L"Empty key"}}, R"({"alpha": "Zebra"})");
    const struct {
        const wchar_t* filter;
        std::vector<std::wstring> keys;
    } cases[] = {
        {L"Zebra", {L"alpha"}},  // only in the translation
        {L"zebra", {}},          // a case-only difference keeps nothing
        {L"Sec", {L"beta"}},
        {L"et", {L"beta"}},
        {L"", {L"alpha", L"beta"}},  // an empty key is never listed
        {L"Empty", {}},
    };
    EXPECT_FALSE(run_panel({[&] {
        drv::select_tab(panel().tabs, 1);
        for (const auto& c : cases) {
            set_filter(c.filter);
            EXPECT_EQ(shown_keys(), c.keys) << c.filter;
            EXPECT_EQ(page_items(), std::vector<std::wstring>{L"Page 1"});
        }
    }}));
}

TEST_F(TranslationTest, AnUnknownKeyShowsEmptyUntilUpdatedAndTheFileKeepsTheText) {
    use_texts({{L"alpha", L"First"}, {L"beta", L"Second"}}, R"({"alpha": "Erstens"})");
    EXPECT_FALSE(run_panel({[&] {
        TranslationTab& page = language_page();
        drv::select_tab(panel().tabs, 1);
        set_filter(L"beta");
        drv::toggle(page.filter_unknown);
        ASSERT_EQ(shown_keys(), std::vector<std::wstring>{L"beta"});
        TranslationTab::EntryRow& row = *page.rows.at(0);
        EXPECT_EQ(text_of(row.translation.m_hWnd), L"");
        EXPECT_EQ(text_of(row.english.m_hWnd), L"Second");
        drv::type(row.translation, L"Zweitens");
        drv::click(row.button);
        drv::choose(page.pages, 0);  // the page shown again
        EXPECT_EQ(text_of(page.rows.at(0)->translation.m_hWnd), L"Zweitens");
    }}));
    const Json::Value file = language_file("en", install_folder());
    EXPECT_EQ(file["beta"].asString(), "Zweitens");
    EXPECT_EQ(file["alpha"].asString(), "Erstens");
    EXPECT_EQ(read_file(install_folder() / "translation" / "en.json"),
              "{\n    \"alpha\" : \"Erstens\",\n    \"beta\" : \"Zweitens\"\n}");
}

TEST_F(TranslationTest, ChoosingALanguageWritesTheRegistryReloadsAndShowsPageOne) {
    use_texts(numbered(30));
    write_language_file("de", R"({"key00": "Null", "key29": "Neunundzwanzig"})");
    EXPECT_FALSE(run_panel({[&] {
        TranslationTab& page = language_page();
        drv::select_tab(panel().tabs, 1);
        drv::toggle(page.filter_unknown);
        drv::choose(page.pages, 1);
        drv::choose(page.languages, L"German");
        EXPECT_EQ(probing::read_app_language(), L"de");
        EXPECT_EQ(probing::global_translator()->language, L"de");
        EXPECT_EQ(page.filter_unknown.GetCheck(), BST_UNCHECKED);
        EXPECT_EQ(page.pages.GetCurSel(), 0);
        EXPECT_EQ(page_items(), (std::vector<std::wstring>{L"Page 1", L"Page 2"}));
        EXPECT_EQ(shown_keys().size(), 20u);
        EXPECT_EQ(text_of(page.rows.at(0)->translation.m_hWnd), L"Null");
        EXPECT_EQ(text_of(page.rows.at(1)->translation.m_hWnd), L"key01");
        EXPECT_FALSE(probing::global_translator()->use_builtin);
        EXPECT_EQ(probing::global_translator()->missing_keys.count(L"key01"), 1u) << "keys touched again";
        EXPECT_EQ(probing::global_translator()->missing_keys.count(L"key29"), 0u);
    }}));
}

TEST_F(TranslationTest, UpdateWorksOnTheVisibleRowsOfAShortPage) {
    use_texts(numbered(25));
    std::string refusal;
    EXPECT_FALSE(run_panel({[&] {
        TranslationTab& page = language_page();
        drv::select_tab(panel().tabs, 1);
        drv::choose(page.pages, 1);
        ASSERT_EQ(shown_keys(), (std::vector<std::wstring>{L"key20", L"key21", L"key22", L"key23", L"key24"}));
        // Five rows of 176 below the grid: 1068 pixels, 348 more than the page shows.
        EXPECT_EQ(page.content_height, 188 + 5 * 176);
        drv::scroll(panel().vertical_bar, SB_THUMBPOSITION, 348);
        drv::type(page.rows.at(4)->translation, L"vier & zwanzig");
        drv::click(page.rows.at(4)->button);
        refusal = drv::refusal([&] { drv::click(page.rows.at(5)->button); });
        ui::snapshot(panel(), "settings_panel_language_short_page");
    }}));
    EXPECT_NE(refusal, "");
    EXPECT_EQ(language_file("en", install_folder())["key24"].asString(), "vier & zwanzig");
    EXPECT_EQ(probing::global_translator()->language_table.at(L"key24"), L"vier & zwanzig");
    EXPECT_TRUE(drv::boxes.shown().empty());
}

TEST_F(TranslationTest, KeysCompareByTheirUtf16Units) {
    // U+1F600 is the surrogate pair D83D DE00, below U+FF21 in UTF-16 though above it as a code point.
    const Utf16Less less;
    EXPECT_TRUE(less(L"\U0001F600", L"\uFF21"));
    EXPECT_FALSE(less(L"\uFF21", L"\U0001F600"));
    EXPECT_TRUE(less(L"a", L"ab"));
    EXPECT_FALSE(less(L"ab", L"ab"));
    EXPECT_TRUE(less(L"B", L"a"));
    use_texts({{L"\uFF21", L"wide A"}, {L"\U0001F600", L"smile"}, {L"z", L"zed"}});
    EXPECT_FALSE(run_panel({[&] {
        drv::select_tab(panel().tabs, 1);
        EXPECT_EQ(shown_keys(), (std::vector<std::wstring>{L"z", L"\U0001F600", L"\uFF21"}));
    }}));
}

TEST_F(TranslationTest, ARefusedRegistryWriteKeepsTheLoadedLanguageSelected) {
    use_texts(numbered(3));
    write_language_file("de", R"({"key00": "Null"})");
    EXPECT_FALSE(run_panel({[&] {
        TranslationTab& page = language_page();
        drv::select_tab(panel().tabs, 1);
        win32::set_registry_write_denied(true);
        drv::choose(page.languages, L"German");
        win32::set_registry_write_denied(false);
        EXPECT_EQ(selected_text(page.languages), L"English");
        EXPECT_EQ(probing::global_translator()->language, L"en");
        drv::type(page.rows.at(0)->translation, L"zero");
        drv::click(page.rows.at(0)->button);
    }}));
    ASSERT_EQ(drv::boxes.shown().size(), 1u);
    EXPECT_EQ(drv::boxes.shown()[0].caption, L"Torvane Probing");
    EXPECT_EQ(drv::boxes.shown()[0].text, L"Failed to select language de");
    EXPECT_EQ(probing::read_app_language(), L"");
    EXPECT_EQ(language_file("en", install_folder())["key00"].asString(), "zero");
    EXPECT_EQ(language_file("de", install_folder())["key00"].asString(), "Null");
}

TEST_F(TranslationTest, UpdateWritesTheFileTheTranslatorReadsOrSaysWhyNot) {
    const struct {
        const char* name;
        bool in_install;           // else only in the shared folder
        std::string before_update;  // written over the file just before Update; empty for none
        bool stored;
    } cases[] = {
        {"only in the shared folder", false, "", true},
        {"a null root", true, "null", true},
        {"not JSON any more", true, "{broken", false},
        {"an array root", true, "[1]", false},
        // Another entry's bytes would be saved changed (U+FFFD, or the name cut at the NUL).
        {"a Latin-1 byte in another entry", true, "{\"other\": \"caf\xE9\"}", false},
        {"a NUL in another entry's name", true, std::string("{\"ot\0her\": \"x\"}", 15), false},
        // The same written as escapes the reader refuses (the name cut, the escape saved raw).
        {"an escaped NUL in another entry's name", true, "{\"ot\\u0000her\": \"x\"}", false},
        {"an escaped ESC in another entry", true, "{\"other\": \"\\u001b[2J\"}", false},
    };
    std::filesystem::create_directories(shared_folder() / "translation");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(install_folder() / "translation" / "en.json");
        std::filesystem::remove(shared_folder() / "translation" / "en.json");
        const auto file = (c.in_install ? install_folder() : shared_folder()) / "translation" / "en.json";
        std::ofstream(file, std::ios::binary) << "{}";
        ASSERT_TRUE(reload_translator());
        probing::ensure_global_translator().builtin_table = numbered(2);
        win32::clear_message_boxes();
        EXPECT_FALSE(run_panel({[&] {
            drv::select_tab(panel().tabs, 1);
            drv::type(language_page().rows.at(0)->translation, L"edited");
            if (!c.before_update.empty()) std::ofstream(file, std::ios::binary) << c.before_update;
            drv::click(language_page().rows.at(0)->button);
            EXPECT_EQ(probing::global_translator()->language_table[L"key00"], L"edited") << "kept in memory";
        }}));
        if (c.stored) {
            EXPECT_EQ(read_file(file), "{\n    \"key00\" : \"edited\"\n}");
            EXPECT_TRUE(drv::boxes.shown().empty());
        } else {
            EXPECT_EQ(read_file(file), c.before_update);
            ASSERT_EQ(drv::boxes.shown().size(), 1u);
            EXPECT_EQ(drv::boxes.shown()[0].caption, L"Torvane Probing");
            EXPECT_EQ(drv::boxes.shown()[0].text, L"Failed to save language en");
        }
        EXPECT_EQ(std::filesystem::exists(install_folder() / "translation" / "en.json"), c.in_install);
    }
}

// A language file the user may not write (read-only) is refused with the box and kept, as an
// ordinary user meets it (root writes any file).
TEST_F(TranslationTest, AReadOnlyLanguageFileIsRefusedWithTheBox) {
    const auto file = install_folder() / "translation" / "en.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "{}";
    ASSERT_TRUE(reload_translator());
    probing::ensure_global_translator().builtin_table = numbered(2);
    torvane_test::expect_read_only_refused(
        file,
        [&] {
            run_panel({[&] {
                drv::select_tab(panel().tabs, 1);
                drv::type(language_page().rows.at(0)->translation, L"edited");
                drv::click(language_page().rows.at(0)->button);
            }});
        },
        L"Failed to save language en");
}

}  // namespace translation_tab_test
