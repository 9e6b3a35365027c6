/*
 * Checks the registry-backed folder and language settings, the joining of paths, the help page
 * lookup and the copying of the legacy shared folder into the current one. The tests store values
 * in the registry or files under the fixture's folder, call the probing functions, then compare
 * the results, the files and the exact debug trace. Registry and debug output are shared state, so
 * a test clears them at the point from which it wants to measure. MigrationTest builds on
 * FoldersTest and adds the two shared folders.
 */
#include "app/folders.h"
#include "app_fixture.h"
#include "support/file_size_limit.h"

namespace folders_test {

const wchar_t* const legacy_key = L"SOFTWARE\\Quellor Zt\\Quellor Probing for Torvane";

class FoldersTest : public AppFixture {
protected:
    void set_value(const wchar_t* key, const wchar_t* name, const std::wstring& value)
    {
        win32::set_registry_value(HKEY_LOCAL_MACHINE, key, name, value);
    }
    // Reads the value through the Win32 calls instead of the probing readers, so a write can be
    // checked independently of them. A missing key and a missing value give different marker
    // texts, which lets a test tell whether a failed write created the key.
    std::wstring registry_text(const wchar_t* name)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, probing::app_registry_key, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
            return L"<no key>";
        // The zero fill leaves a terminator after the text. RegQueryValueExW counts bytes, not
        // characters, hence sizeof for the size; a value that does not fit is reported as "<no
        // value>".
        wchar_t buffer[256] = {};
        DWORD size = sizeof(buffer);
        DWORD type = 0;
        const LSTATUS status =
            RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
        RegCloseKey(key);
        return status == ERROR_SUCCESS ? std::wstring(buffer) : L"<no value>";
    }
    static void write(const std::filesystem::path& path, const std::string& text)
    {
        // An ofstream does not create folders, so they must exist before the file is opened.
        // Binary mode keeps the bytes as given, so that read_file can be compared exactly.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(FoldersTest, RegistryReadersReturnTheStoredTextsOrEmptyOnesAndTraceThem)
{
    struct reading {
        bool stored;
        std::vector<std::wstring> values;
        std::wstring trace;
    };
    // The trace has one line per reader call, in call order. Both shared directory readers use the
    // same wording, so only the order and the path tell the current folder from the legacy one.
    const reading readings[] = {
        {true,
         {L"de", L"C:\\Program Files\\Torvane Probing\\", L"D:\\Shared", L"E:\\Old"},
         L"App language 'de'\n"
         L"App directory 'C:\\Program Files\\Torvane Probing\\'\n"
         L"Shared directory 'D:\\Shared'\n"
         L"Shared directory 'E:\\Old'\n"},
        {false,
         {L"", L"", L"", L""},
         L"Failed to get app language from registry\n"
         L"Failed to get app directory from registry\n"
         L"Failed to get shared directory from registry\n"
         L"Failed to get shared directory from registry\n"},
    };
    for (const reading& r : readings) {
        // The fixture leaves the app key in place, so each round starts by dropping it; in the
        // second round the readers then find no key at all.
        win32::clear_registry();
        if (r.stored) {
            set_value(probing::app_registry_key, L"Language", r.values[0]);
            set_value(probing::app_registry_key, L"Directory", r.values[1]);
            set_value(probing::app_registry_key, L"SharedDirectory", r.values[2]);
            set_value(legacy_key, L"SharedDirectory", r.values[3]);
        }
        // Cleared after the values are stored, so that the trace compared below holds only the
        // four reads.
        win32::clear_debug_output();
        EXPECT_EQ(probing::read_app_language(), r.values[0]);
        EXPECT_EQ(probing::app_directory(), r.values[1]);
        EXPECT_EQ(probing::shared_directory(), r.values[2]);
        EXPECT_EQ(probing::legacy_shared_directory(), r.values[3]);
        EXPECT_EQ(win32::debug_output(), r.trace);
    }
}

// The app key already exists here, set up by the fixture. A successful write leaves the same trace
// line as a successful read, and the value is read back both directly and through the reader.
TEST_F(FoldersTest, WriteAppLanguageSetsTheValueOfTheExistingKey)
{
    win32::clear_debug_output();
    EXPECT_TRUE(probing::write_app_language(L"pt_br"));
    EXPECT_EQ(win32::debug_output(), L"App language 'pt_br'\n");
    EXPECT_EQ(registry_text(L"Language"), L"pt_br");
    EXPECT_EQ(probing::read_app_language(), L"pt_br");
}

TEST_F(FoldersTest, WriteAppLanguageFailsWhenRefusedOrWithoutTheKey)
{
    win32::set_registry_write_denied(true);
    win32::clear_debug_output();
    EXPECT_FALSE(probing::write_app_language(L"fr"));
    // A failed write traces the same line as a failed read, so the return value is what tells a
    // caller that the write went wrong.
    EXPECT_EQ(win32::debug_output(), L"Failed to get app language from registry\n");
    // Lifted before the second half, so that the failure there can only come from the missing key
    // and not from the refusal.
    win32::set_registry_write_denied(false);
    // The key is still there but holds no value: the refused write left nothing behind.
    EXPECT_EQ(registry_text(L"Language"), L"<no value>");

    win32::clear_registry();
    win32::clear_debug_output();
    EXPECT_FALSE(probing::write_app_language(L"fr"));
    EXPECT_EQ(win32::debug_output(), L"Failed to get app language from registry\n");
    EXPECT_EQ(registry_text(L"Language"), L"<no key>");  // the key is not created
}

// A hive file that cannot be written (a full disk) fails the write: the trace says so and the
// old value stays.
TEST_F(FoldersTest, WriteAppLanguageFailsWhenTheRegistryFileCannotBeWritten)
{
    win32::set_registry_root(folder / "registry");
    set_value(probing::app_registry_key, L"Language", L"en");
    win32::clear_debug_output();
    {
        // The limit object lives only for this block, so it is gone before the value is read and
        // the registry reloaded.
        const torvane_test::file_size_limit limit(1);
        EXPECT_FALSE(probing::write_app_language(L"fr"));
    }
    EXPECT_EQ(win32::debug_output(), L"Failed to get app language from registry\n");
    EXPECT_EQ(registry_text(L"Language"), L"en");
    // The old value is checked twice, before and after the reload, so neither the values in use
    // nor the stored ones may have taken "fr".
    win32::reload_registry();
    EXPECT_EQ(registry_text(L"Language"), L"en");
}

// Joined parts are separated by "/", but a base that already ends in "/" or "\" gets no second
// separator. An empty base adds none either, so the result stays relative instead of starting at
// the root.
TEST_F(FoldersTest, JoinPathPutsOneSeparatorBetweenParts)
{
    EXPECT_EQ(probing::join_path(L"/opt/torvane", {L"translation", L"de.json"}), L"/opt/torvane/translation/de.json");
    EXPECT_EQ(probing::join_path(L"/opt/torvane/", {L"translation", L"de.json"}), L"/opt/torvane/translation/de.json");
    EXPECT_EQ(probing::join_path(L"C:\\Torvane\\", {L"preferences.json"}), L"C:\\Torvane\\preferences.json");
    EXPECT_EQ(probing::join_path(L"", {L"documentation", L"index.html"}), L"documentation/index.html");
}

TEST_F(FoldersTest, HelpTopicsGiveTheirPagesUnderTheInstallationFolder)
{
    // Several topics may share a page: 4 and 5 open the same one, 19 and 23 the same section, and
    // so do 20 and 24. Number 11 has no page, so the topics are not a gapless range.
    const std::pair<int, std::wstring> pages[] = {
        {0, L"documentation/introduction/index.html"},
        {1, L"documentation/Primary/section_operation_panel_header.html"},
        {2, L"documentation/Primary/section_tool_header.html"},
        {3, L"documentation/Primary/section_mics_values_header.html"},
        {4, L"documentation/Primary/section_bundle_features_header.html"},
        {5, L"documentation/Primary/section_bundle_features_header.html"},
        {6, L"documentation/Settings/section_preference_header.html"},
        {7, L"documentation/Settings/section_lauguage_header.html"},
        {8, L"documentation/XML Configuration/section_using_xml_editor_header.html"},
        {9, L"documentation/XML Configuration/section_additional_settings_header.html"},
        {10, L"documentation/Mill-Turn/section_setup_header.html"},
        {12, L"documentation/CustomOutput/section_create_edit_custom_outputs_header.html"},
        {13, L"documentation/CustomOutput/section_configuration_of_custom_outputs_header.html"},
        {14, L"documentation/CustomCycleBuilder/section_creating_custom_extension_or_control_header.html"},
        {15, L"documentation/CustomCycleBuilder/section_creating_cycles_header.html"},
        {16, L"documentation/CustomCycleBuilder/section_creating_cycles_header.html#sub_section_cycle_settings_header"},
        {17, L"documentation/CustomCycleBuilder/section_creating_cycles_header.html#sub_section_cycle_parameters_header"},
        {18, L"documentation/CustomCycleBuilder/section_creating_cycles_header.html"
             L"#sub_section_cycle_measurement_result_header"},
        {19, L"documentation/CustomCycleBuilder/section_creating_cycles_header.html#sub_section_cycle_moves_header"},
        {20, L"documentation/CustomCycleBuilder/section_creating_cycles_header.html"
             L"#sub_section_cycle_manual_entry_header"},
        {21, L"documentation/CustomCycleBuilder/section_creating_cycles_header.html#sub_section_cycle_preview_header"},
        {22, L"documentation/CustomCycleBuilder/section_cycle_parameters_header.html"},
        {23, L"documentation/CustomCycleBuilder/section_creating_cycles_header.html#sub_section_cycle_moves_header"},
        {24, L"documentation/CustomCycleBuilder/section_creating_cycles_header.html"
             L"#sub_section_cycle_manual_entry_header"},
        {25, L"documentation/Inspect/section_getting_started_header.html"},
        {26, L"documentation/Inspect/section_displaying_measurement_header.html"},
        {27, L"documentation/Inspect/section_report_generation_header.html"},
        {28, L"documentation/Inspect/section_report_view_header.html"},
    };
    const std::wstring install = install_folder().wstring() + L"/";
    for (const auto& [topic, page] : pages)
        EXPECT_EQ(probing::help_topic_path(topic), install + page) << topic;
    // Numbers below, above and inside the gap of the table give an empty path, not the bare
    // installation folder.
    for (int topic : {-1, 11, 29, 1000})
        EXPECT_EQ(probing::help_topic_path(topic), L"") << topic;

    // Without a registry the app directory is empty, so the page path comes out relative, as
    // join_path does for an empty base.
    win32::clear_registry();
    EXPECT_EQ(probing::help_topic_path(2), L"documentation/Primary/section_tool_header.html");
}

class MigrationTest : public FoldersTest {
protected:
    // Only registers the two paths and creates neither folder, because whether a folder is
    // missing, empty or filled is what the tests vary. The base SetUp runs first, then both paths
    // are built from its folder.
    void SetUp() override
    {
        FoldersTest::SetUp();
        legacy = folder / "legacy";
        current = folder / "current";
        set_value(probing::app_registry_key, L"SharedDirectory", current.wstring());
        set_value(legacy_key, L"SharedDirectory", legacy.wstring());
    }
    std::filesystem::path legacy;
    std::filesystem::path current;
};

// The copy must take nested folders along, hence the file two levels down.
TEST_F(MigrationTest, ALegacyFolderWithFilesFillsAMissingCurrentFolderOnce)
{
    write(legacy / "preferences.json", "{\"use_wcs_origin\": false}");
    write(legacy / "custom_cycles" / "bore" / "cycle.json", "{}");
    probing::migrate_shared_directory();
    EXPECT_EQ(read_file(current / "preferences.json"), "{\"use_wcs_origin\": false}");
    EXPECT_EQ(read_file(current / "custom_cycles" / "bore" / "cycle.json"), "{}");

    // The legacy text is changed so that a second copy would show: the current file would then
    // read "{}".
    write(legacy / "preferences.json", "{}");
    probing::migrate_shared_directory();  // the current folder holds files now
    EXPECT_EQ(read_file(current / "preferences.json"), "{\"use_wcs_origin\": false}");
}

// A current folder that exists but holds nothing is treated like a missing one; its mere existence
// does not block the copy.
TEST_F(MigrationTest, AnEmptyCurrentFolderIsFilled)
{
    write(legacy / "defaults" / "fanuc.json", "{\"cycles\": {}}");
    std::filesystem::create_directories(current);
    probing::migrate_shared_directory();
    EXPECT_EQ(read_file(current / "defaults" / "fanuc.json"), "{\"cycles\": {}}");
}

// Three cases run in order on the same folders. In the first two the current folder must not even
// be created, since there is nothing to put in it.
TEST_F(MigrationTest, NothingIsCopiedFromAnEmptyOrMissingLegacyFolderNorOverAFilledCurrentOne)
{
    probing::migrate_shared_directory();  // no legacy folder
    EXPECT_FALSE(std::filesystem::exists(current));

    std::filesystem::create_directories(legacy);
    probing::migrate_shared_directory();  // an empty one
    EXPECT_FALSE(std::filesystem::exists(current));

    // Both folders hold a file of the same name with different text, so an overwrite would be seen
    // in the content.
    write(legacy / "preferences.json", "legacy");
    write(current / "preferences.json", "current");
    probing::migrate_shared_directory();
    EXPECT_EQ(read_file(current / "preferences.json"), "current");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(current), {}), 1);
}

TEST_F(MigrationTest, WithoutASharedDirectoryValueItOnlyTraces)
{
    write(legacy / "preferences.json", "legacy");
    win32::clear_registry();
    // Put back after the clearing, so that the current folder's value is the only one of the two
    // missing.
    set_value(legacy_key, L"SharedDirectory", legacy.wstring());
    win32::clear_debug_output();
    probing::migrate_shared_directory();
    // The order shows that both directories are read before the function decides to give up.
    EXPECT_EQ(win32::debug_output(), L"Failed to get shared directory from registry\n"
                                     L"Shared directory '" + legacy.wstring() + L"'\n"
                                     L"migrate_shared_directory() - No shared directory, nothing migrated\n");
    // An empty target joined with a file name would be a relative path, so a careless copy would
    // land in the current directory.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "preferences.json"));
}

}  // namespace folders_test
