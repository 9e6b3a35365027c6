#include "app/folders.h"
#include "app/translator.h"
#include "app_fixture.h"

#include <chrono>

namespace translator_test {

// Supplies the language files, their times, the registry language and the recorded boxes. The file
// times matter because a reload is decided by them, so a test that rewrites a file also has to set
// its time.
class TranslatorTest : public AppFixture {
protected:
    std::filesystem::path language_file(const std::filesystem::path& base, const std::string& code) const
    {
        return base / "translation" / (code + ".json");
    }
    void write(const std::filesystem::path& path, const std::string& text) const
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void set_file_time(const std::filesystem::path& path, int seconds_after) const
    {
        // Times are counted from one fixed point, so the same number of seconds gives exactly the
        // same time again, however long the test has been running.
        std::filesystem::last_write_time(path, base_time + std::chrono::seconds(seconds_after));
    }
    void set_language(const std::wstring& code) const
    {
        win32::set_registry_value(HKEY_LOCAL_MACHINE, probing::app_registry_key, L"Language", code);
    }
    std::vector<std::wstring> box_texts() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : win32::message_boxes()) {
            // The caption is checked here for every box, so comparing the texts in a test also
            // covers the captions.
            EXPECT_EQ(box.caption, L"Torvane Probing");
            texts.push_back(box.text);
        }
        return texts;
    }
    // An application object whose boxes are not shown.
    void go_silent()
    {
        // The silent flag sits on the application object, so a machine with a post is prepared and
        // the application acquired before it can be set. Boxes shown up to then are dropped.
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
        probing_app()->silent = true;
        win32::clear_message_boxes();
    }

    // Taken once for each test object. Lying a day back, it keeps the small offsets used here in
    // the past.
    const std::filesystem::file_time_type base_time =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
};

TEST_F(TranslatorTest, LookupGoesLanguageCustomBuiltinThenMissing)
{
    write(language_file(install_folder(), "de"), R"({"Select points": "Punkte wählen", "Both": "Sprache"})");
    probing::translator t;
    t.builtin_table = {{L"Both", L"Built-in"}, {L"PleaseSelectMachine", L"Please select a machine"},
                       {L"Custom", L"Built-in custom"}};
    // Loading a language empties the custom table, so that table is filled only afterwards; the
    // other way round its entries would be lost.
    ASSERT_TRUE(t.load(L"de"));
    t.custom_table = {{L"Custom", L"Eigene"}, {L"Both", L"Custom both"}};
    EXPECT_EQ(t.translate(L"Select points"), L"Punkte wählen");
    EXPECT_EQ(t.translate(L"Both"), L"Sprache");
    EXPECT_EQ(t.translate(L"Custom"), L"Eigene");
    EXPECT_EQ(t.translate(L"PleaseSelectMachine"), L"Please select a machine");
    // A key found nowhere is returned unchanged and noted in missing_keys under itself.
    EXPECT_EQ(t.translate(L"Nowhere"), L"Nowhere");
    EXPECT_EQ(t.missing_keys, (probing::text_table{{L"Nowhere", L"Nowhere"}}));

    // With the switch off the built-in table is passed over but not emptied, so its key counts as
    // missing until the switch is on again.
    t.use_builtin = false;
    EXPECT_EQ(t.translate(L"PleaseSelectMachine"), L"PleaseSelectMachine");
    EXPECT_EQ(t.missing_keys.count(L"PleaseSelectMachine"), 1u);
    t.use_builtin = true;  // the language and custom tables and the built-in one come first again
    EXPECT_EQ(t.translate(L"PleaseSelectMachine"), L"Please select a machine");
}

TEST_F(TranslatorTest, NumbersComeBackUnstoredOtherUnknownKeysAreStored)
{
    probing::translator t;
    // A text that reads as a number throughout, including an exponent, a sign or a leading space,
    // is nothing to translate and is not noted as missing.
    for (const wchar_t* number : {L"12.5", L"1e3", L" 3", L"-0.25"})
        EXPECT_EQ(t.translate(number), number);
    EXPECT_TRUE(t.missing_keys.empty());
    // None of these counts as a number: one has a unit behind it, 1e999 is beyond the range of a
    // double, and the last is empty. Even the empty key is noted.
    for (const wchar_t* key : {L"12 mm", L"1e999", L""})
        EXPECT_EQ(t.translate(key), key);
    EXPECT_EQ(t.missing_keys, (probing::text_table{{L"12 mm", L"12 mm"}, {L"1e999", L"1e999"}, {L"", L""}}));
}

TEST_F(TranslatorTest, LoadReadsOnlyStringMembersAsUtf8AndClearsWhatWasLoadedBefore)
{
    // The literal is split before the final e because a hex escape takes every hex digit that
    // follows, and \x9fe would be one value too large for a character. The number, object and list
    // members are there to be left out of the table.
    write(language_file(install_folder(), "ja"),
          "{\"Select points\": \"\xe7\x82\xb9\xe3\x82\x92\xe9\x81\xb8\xe6\x8a\x9e\", \"Ma\xc3\x9f\": \"Gr\xc3\xb6\xc3\x9f" "e\","
          " \"Number\": 3, \"Object\": {\"a\": \"b\"}, \"List\": [\"x\"]}");
    set_file_time(language_file(install_folder(), "ja"), 100);
    probing::translator t;
    // Every table is filled beforehand to show which ones a load clears: the merged custom table
    // and the missing keys go, the per-language and built-in tables stay.
    t.custom_table = {{L"old", L"custom"}};
    t.custom_tables_by_language = {{L"de", {{L"old", L"custom"}}}};
    t.missing_keys = {{L"gone", L"gone"}};
    t.builtin_table = {{L"kept", L"Kept"}};
    ASSERT_TRUE(t.load(L"ja"));
    EXPECT_EQ(t.language, L"ja");
    EXPECT_EQ(t.language_table, (probing::text_table{{L"Select points", L"点を選択"}, {L"Maß", L"Größe"}}));
    EXPECT_TRUE(t.custom_table.empty());
    EXPECT_TRUE(t.missing_keys.empty());
    EXPECT_EQ(t.custom_tables_by_language.size(), 1u);
    EXPECT_EQ(t.builtin_table.size(), 1u);
    // The file's time as the system reads it back (a faked clock shifts what it reads, not what was set).
    const auto expected_time = std::chrono::floor<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(std::filesystem::last_write_time(language_file(install_folder(), "ja"))));
    // file_time holds whole seconds since the system clock's epoch, with fractions rounded down,
    // so two changes within the same second look alike.
    EXPECT_EQ(t.file_time, expected_time.time_since_epoch().count());
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(TranslatorTest, TheLanguageFileIsTakenFromTheInstallationFolderElseTheSharedOne)
{
    probing::translator t;
    const std::wstring install = install_folder().wstring() + L"/";
    // The path for en lies in the installation folder although this test writes no such file, so
    // the fixture has to provide it. For fr neither folder has a file, and the shared path is
    // returned all the same.
    EXPECT_EQ(t.language_file_path(L"en"), install + L"translation/en.json");
    EXPECT_EQ(t.language_file_path(L"fr"), shared_folder().wstring() + L"/translation/fr.json");  // not checked

    write(language_file(shared_folder(), "fr"), R"({"Yes": "Oui"})");
    ASSERT_TRUE(t.load(L"fr"));
    EXPECT_EQ(t.translate(L"Yes"), L"Oui");
    // The installed file wins over the shared one, and a plain load reads again even when that
    // language is already loaded. The raw string needs its own delimiter because its text contains
    // a closing bracket followed by a quote.
    write(language_file(install_folder(), "fr"), R"json({"Yes": "Oui (installed)"})json");
    ASSERT_TRUE(t.load(L"fr"));
    EXPECT_EQ(t.translate(L"Yes"), L"Oui (installed)");
}

TEST_F(TranslatorTest, FolderValuesThatAreMissingAreSkippedWithATrace)
{
    // Only the shared folder is registered again, so the installation folder is unknown. The
    // search notes that in the debug output and goes on to the shared folder.
    win32::clear_registry();
    win32::set_registry_value(HKEY_LOCAL_MACHINE, probing::app_registry_key, L"SharedDirectory",
                              shared_folder().wstring());
    probing::translator t;
    win32::clear_debug_output();
    EXPECT_EQ(t.language_file_path(L"en"), shared_folder().wstring() + L"/translation/en.json");
    EXPECT_NE(win32::debug_output().find(L"language_file_path() - No app directory, skipped\n"), std::wstring::npos);

    win32::clear_registry();
    win32::clear_debug_output();
    EXPECT_EQ(t.language_file_path(L"en"), L"");
    EXPECT_NE(win32::debug_output().find(L"language_file_path() - No shared directory, skipped\n"),
              std::wstring::npos);
    // With neither folder known the path is empty, and loading fails with the same box as for a
    // language whose file doesn't exist.
    EXPECT_FALSE(t.load(L"en"));
    EXPECT_EQ(box_texts(), std::vector<std::wstring>{L"Failed to load language en"});
}

TEST_F(TranslatorTest, FailedLoadsShowOneBoxEachAndLeaveNoLanguage)
{
    write(language_file(install_folder(), "de"), R"({"Yes": "Ja"})");
    write(language_file(install_folder(), "cs"), "{ broken");
    probing::translator t;
    // A good language is loaded first, so the checks after the failure show that its name, time
    // and texts are dropped and not kept as a fallback.
    ASSERT_TRUE(t.load(L"de"));
    EXPECT_FALSE(t.load(L"xx"));
    EXPECT_TRUE(t.language.empty());
    EXPECT_EQ(t.file_time, 0);
    EXPECT_TRUE(t.language_table.empty());
    EXPECT_FALSE(t.load(L"cs"));
    EXPECT_TRUE(t.language.empty());
    // The wording separates a file that can't be found from one that is there but can't be parsed.
    EXPECT_EQ(box_texts(), (std::vector<std::wstring>{L"Failed to load language xx", L"Failed to parse language cs"}));

    go_silent();
    // Silence takes away only the box; the result is still false.
    EXPECT_FALSE(t.load(L"xx"));
    EXPECT_FALSE(t.load(L"cs"));
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(TranslatorTest, CustomTranslationsMergeLanguagesInByteOrder)
{
    const auto path = folder / "custom_translations.json";
    write(path, R"({"fr": {"Key": "B", "Only fr": "F", "n": 1}, "de": {"Key": "A", "Only de": "D"},
                    "Zz": {"Key": "Z"}, "bad": 5})");
    probing::translator t;
    t.custom_tables_by_language = {{L"es", {{L"Key", L"E"}}}};
    ASSERT_TRUE(t.load_custom_translations(path.wstring()));
    // Later languages overwrite earlier ones in byte order: Zz, de, fr. Key is therefore Z, then
    // A, then B. An order that ignored case would put Zz last and give Z. The number n and the
    // entry bad are passed over, and the es table set beforehand takes no part in the merge.
    EXPECT_EQ(t.custom_table, (probing::text_table{{L"Key", L"B"}, {L"Only de", L"D"}, {L"Only fr", L"F"}}));
    EXPECT_EQ(t.custom_tables_by_language.at(L"de"), (probing::text_table{{L"Key", L"A"}, {L"Only de", L"D"}}));
    EXPECT_EQ(t.custom_tables_by_language.at(L"fr"), (probing::text_table{{L"Key", L"B"}, {L"Only fr", L"F"}}));
    EXPECT_EQ(t.custom_tables_by_language.at(L"Zz"), (probing::text_table{{L"Key", L"Z"}}));
    EXPECT_EQ(t.custom_tables_by_language.count(L"es"), 1u);
    EXPECT_EQ(t.translate(L"Key"), L"B");

    ASSERT_TRUE(t.load(L"en"));  // a language load clears the merged table, not the per-language ones
    EXPECT_TRUE(t.custom_table.empty());
    // The four tables are es, which was there before, and de, fr and Zz from the file.
    EXPECT_EQ(t.custom_tables_by_language.size(), 4u);
    EXPECT_EQ(t.translate(L"Key"), L"Key");
}

TEST_F(TranslatorTest, FailedCustomTranslationsShowTheirBoxes)
{
    write(folder / "broken.json", "{");
    write(folder / "empty.json", "");
    write(folder / "list.json", "[1]");
    // The literal is split so that the c of the next part isn't read as another hex digit. The
    // lone byte DF is not valid UTF-8 and sits at offset 21, counted from zero, which is the
    // number the box must name.
    write(folder / "latin1.json", "{\"de\": {\"Scrap\": \"Aus\xDF" "chuss\"}}");
    probing::translator t;
    EXPECT_FALSE(t.load_custom_translations(L""));
    EXPECT_FALSE(t.load_custom_translations((folder / "missing.json").wstring()));
    // A table that cannot be used names its file and why, once for each state of the file.
    for (const char* name : {"broken.json", "empty.json", "list.json", "latin1.json", "broken.json"})
        EXPECT_FALSE(t.load_custom_translations((folder / name).wstring()));
    const auto named = [&](const char* name, const wchar_t* reason) {
        return L"The custom definition file " + (folder / name).wstring() + L" cannot be used: " + reason;
    };
    // Seven failing calls give six boxes, since the second load of broken.json finds the file as
    // it was already reported.
    EXPECT_EQ(box_texts(), (std::vector<std::wstring>{L"Failed to load custom translation",
                                                      L"Failed to load language translation",
                                                      named("broken.json", L"it is not valid JSON"),
                                                      named("empty.json", L"it is empty"),
                                                      named("list.json", L"it is not an object"),
                                                      named("latin1.json", L"it is not UTF-8 (byte 21)")}));
    go_silent();
    EXPECT_FALSE(t.load_custom_translations(L""));
    EXPECT_FALSE(t.load_custom_translations((folder / "broken.json").wstring()));
    EXPECT_TRUE(win32::message_boxes().empty());
}

// A definition's custom translations, the translator's second read: an escaped control
// character or lone surrogate in a text or a language's name is refused by name with its byte
// and nothing of the table is taken.
TEST_F(TranslatorTest, CustomTranslationsWithAnEscapedControlOrLoneSurrogateAreRefusedByName)
{
    // In the raw strings the escapes are plain characters, a backslash and what follows, so the
    // file holds the escape itself and not the character it stands for. The escape column repeats
    // it to find its position.
    const struct {
        std::string text;
        std::string escape;
        const wchar_t* reason;
    } rows[] = {
        {R"({"de": {"Scrap": "Aus\u001bschuss"}})", "\\u001b", L"it holds a control character inside a text"},
        {R"({"d\u0000e": {"Scrap": "Ausschuss"}})", "\\u0000", L"it holds a control character inside a text"},
        {R"({"de": {"Scrap": "Aus\udc00schuss"}})", "\\udc00", L"it holds a lone surrogate inside a text"},
        {R"({"d\ud800e": {"Scrap": "Ausschuss"}})", "\\ud800", L"it holds a lone surrogate inside a text"},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // Each row gets a file of its own, so a report made for one row has no bearing on the
        // next.
        const std::filesystem::path file = folder / ("custom_" + std::to_string(++n) + ".json");
        write(file, row.text);
        win32::clear_message_boxes();
        probing::translator t;
        EXPECT_FALSE(t.load_custom_translations(file.wstring()));
        EXPECT_TRUE(t.custom_tables_by_language.empty());
        // The byte named is the offset of the backslash, counted from zero: 21 in the first row,
        // and 3 in the second, where the escape sits in the language's name.
        EXPECT_EQ(box_texts(), (std::vector<std::wstring>{L"The custom definition file " + file.wstring() +
                                                          L" cannot be used: " + row.reason + L" (byte " +
                                                          std::to_wstring(row.text.find(row.escape)) + L")"}));
    }
}

TEST_F(TranslatorTest, FilesNestedBeyondTheReadersLimitOrWithTrailingTextFailToParse)
{
    // The brackets are balanced, so the text is well formed and only its depth of 1002 levels, the
    // object and 1001 lists, can make the reader refuse it.
    const std::string deep = "{\"Yes\": " + std::string(1001, '[') + std::string(1001, ']') + "}";
    for (const std::string& text : {deep, std::string(R"({"Yes": "Ja"} {"No": "Nein"})")}) {
        SCOPED_TRACE(text.substr(0, 30));
        win32::clear_message_boxes();
        write(language_file(install_folder(), "cs"), text);
        // Wrapped like this, the second text no longer has anything trailing: its two objects
        // stand side by side inside the outer one without a comma, which is a syntax error of its
        // own.
        write(folder / "custom.json", "{\"de\": " + text + "}");
        probing::translator t;
        EXPECT_FALSE(t.load(L"cs"));
        EXPECT_TRUE(t.language_table.empty());
        EXPECT_FALSE(t.load_custom_translations((folder / "custom.json").wstring()));
        EXPECT_TRUE(t.custom_table.empty());
        EXPECT_EQ(box_texts(), (std::vector<std::wstring>{L"Failed to parse language cs",
                                                          L"The custom definition file " +
                                                              (folder / "custom.json").wstring() +
                                                              L" cannot be used: it is not valid JSON"}));
    }
}

TEST_F(TranslatorTest, CharWidthIsWideOnlyForJapaneseKoreanAndChinese)
{
    // The code is compared whole and with its case, so jap and JA get the narrow width, as does an
    // empty language.
    const std::pair<const wchar_t*, int> cases[] = {{L"ja", 14}, {L"ko", 14}, {L"zh", 14}, {L"jap", 7},
                                                    {L"JA", 7},  {L"en", 7},  {L"", 7}};
    probing::translator t;
    for (const auto& [code, width] : cases) {
        // The width depends on the language name alone, so no file has to be loaded.
        t.language = code;
        EXPECT_EQ(t.char_width(), width) << code;
    }
}

TEST_F(TranslatorTest, WithoutAGlobalTranslatorTranslateGivesAnEmptyText)
{
    EXPECT_EQ(probing::global_translator(), nullptr);
    // Without a translator even a built-in key gives an empty text, not the key. The call doesn't
    // create the translator either, as the next check shows.
    EXPECT_EQ(probing::translate(L"PleaseSelectMachine"), L"");
    EXPECT_EQ(probing::global_translator(), nullptr);
}

TEST_F(TranslatorTest, LoadTranslatorUsesTheRegistryLanguageAndLoadsAnUnchangedFileOnce)
{
    const auto german = language_file(install_folder(), "de");
    write(german, R"({"Yes": "Ja"})");
    set_file_time(german, 10);
    set_language(L"de");
    ASSERT_TRUE(probing::load_translator());
    EXPECT_EQ(probing::global_translator()->language, L"de");
    EXPECT_EQ(probing::translate(L"Yes"), L"Ja");
    EXPECT_EQ(probing::translate(L"PleaseSelectMachine"), L"Please select a machine");

    // Writing the file gives it a new time, so the old one is put back. The changed content then
    // goes unnoticed, because only language and time are compared.
    write(german, R"({"Yes": "Jawohl"})");
    set_file_time(german, 10);
    ASSERT_TRUE(probing::load_translator());
    EXPECT_EQ(probing::translate(L"Yes"), L"Ja");  // same language, same time: not reloaded

    // One second is enough to count as a change.
    set_file_time(german, 11);
    ASSERT_TRUE(probing::load_translator());
    EXPECT_EQ(probing::translate(L"Yes"), L"Jawohl");

    // An empty registry value means en. The German texts go with the switch, so Yes comes back as
    // its own key.
    set_language(L"");
    ASSERT_TRUE(probing::load_translator());
    EXPECT_EQ(probing::global_translator()->language, L"en");
    EXPECT_EQ(probing::translate(L"Yes"), L"Yes");
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(TranslatorTest, LoadUnlessCurrentReadsALanguageAgainOnlyWhenItsFileChanged)
{
    // The intermediate file writer's translator, loaded on every post call.
    const auto german = language_file(install_folder(), "de");
    write(german, R"({"Yes": "Ja"})");
    set_file_time(german, 10);
    // A translator of its own, apart from the global one, follows the same rule of language and
    // file time.
    probing::translator own;
    ASSERT_TRUE(own.load_unless_current(L"de"));
    EXPECT_EQ(own.translate(L"Yes"), L"Ja");

    write(german, R"({"Yes": "Jawohl"})");
    set_file_time(german, 10);
    ASSERT_TRUE(own.load_unless_current(L"de"));
    EXPECT_EQ(own.translate(L"Yes"), L"Ja");
    set_file_time(german, 12);
    ASSERT_TRUE(own.load_unless_current(L"de"));
    EXPECT_EQ(own.translate(L"Yes"), L"Jawohl");

    // A language that does not load is tried again, with its box, every time.
    EXPECT_FALSE(own.load_unless_current(L"sv"));
    EXPECT_FALSE(own.load_unless_current(L"sv"));
    EXPECT_EQ(own.language, L"");
    EXPECT_EQ(box_texts(), (std::vector<std::wstring>{L"Failed to load language sv", L"Failed to load language sv"}));
    // The failed load also dropped the German texts, so the key comes back. The language name is
    // empty too, which is why the second attempt was not taken as already loaded.
    EXPECT_EQ(own.translate(L"Yes"), L"Yes");
}

TEST_F(TranslatorTest, LoadTranslatorReportsAMissingLanguageAndKeepsTheEnglishTexts)
{
    set_language(L"sv");
    EXPECT_FALSE(probing::load_translator());
    EXPECT_EQ(box_texts(), std::vector<std::wstring>{L"Failed to load language sv"});
    // The built-in table is filled even though the language failed, so a caller that ignores the
    // false result still gets English texts.
    EXPECT_EQ(probing::translate(L"PostSectionOutdated"), L"Post section is outdated");
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);  // the add-in was the resource module only for the call
}

TEST_F(TranslatorTest, ATranslatorMadeByTheBuiltinSwitchesHasNoBuiltinTable)
{
    // Setting the switch creates the global translator when there is none, but leaves its built-in
    // table empty. The later load finds that translator and doesn't fill the table, so a built-in
    // key comes back as itself.
    probing::set_use_builtin_translations(false);
    ASSERT_NE(probing::global_translator(), nullptr);
    EXPECT_FALSE(probing::global_translator()->use_builtin);
    EXPECT_TRUE(probing::builtin_translations().empty());
    ASSERT_TRUE(probing::load_translator());
    EXPECT_TRUE(probing::builtin_translations().empty());
    EXPECT_EQ(probing::translate(L"PleaseSelectMachine"), L"PleaseSelectMachine");
}

TEST_F(TranslatorTest, TheLibraryDeletesTheGlobalTranslatorWhenItUnloads)
{
    ASSERT_TRUE(probing::load_translator());
    ASSERT_NE(probing::global_translator(), nullptr);
    DllMain(module, DLL_PROCESS_DETACH, nullptr);
    EXPECT_EQ(probing::global_translator(), nullptr);
    // Attaching again balances the detach, so the library isn't left detached when the test ends.
    ASSERT_TRUE(DllMain(module, DLL_PROCESS_ATTACH, nullptr));
}

TEST_F(TranslatorTest, TranslateFormatUsesOnlyTranslationsWithTheEnglishConversions)
{
    write(language_file(install_folder(), "de"), R"({
        "OperationNotPosted%d": "Operation %d nicht ausgegeben",
        "GroupNotPosted%d": "Gruppe '%s' nicht ausgegeben",
        "Width %d x %.3f": "Breite %i x %8.2f",
        "Count %d": "Anzahl %d von %d",
        "Plain": "Schlicht %s"})");
    set_language(L"de");
    ASSERT_TRUE(probing::load_translator());
    // A translation is used only when its conversions match those of the English text in number,
    // order and type, since the arguments passed are fixed by the English one.
    EXPECT_EQ(probing::translate_format(L"OperationNotPosted%d"), L"Operation %d nicht ausgegeben");
    // The translation has %s where a number is passed and would read it as a pointer, so the
    // built-in English text is used instead.
    EXPECT_EQ(probing::translate_format(L"GroupNotPosted%d"), L"No operations in group '%d' selected for posting");
    // Width and precision may differ, and %i stands for the same type as %d, so this translation
    // is accepted.
    EXPECT_EQ(probing::translate_format(L"Width %d x %.3f"), L"Breite %i x %8.2f");
    // The translation asks for two numbers where one is passed, and the next one for a text where
    // nothing is. With no built-in text for them, both fall back to the key.
    EXPECT_EQ(probing::translate_format(L"Count %d"), L"Count %d");
    EXPECT_EQ(probing::translate_format(L"Plain"), L"Plain");
    EXPECT_EQ(probing::translate_format(L"Unknown %s"), L"Unknown %s");
}

}  // namespace translator_test
