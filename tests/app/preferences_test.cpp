/*
 * Checks reading and writing of preferences.json in the shared folder. load() copies usable
 * members into the variables of the preferences namespace and leaves the others as they are, and
 * save() writes all of them back. What load() could not use is named in a message box and a trace.
 * save() then keeps such members as the file held them until the user changes the value, and
 * refuses to replace a file that could not be read whole. The variables outlive a test, so the
 * fixture resets them before each one.
 */
#include "app/folders.h"
#include "app/preferences.h"
#include "app_fixture.h"
#include "support/file_size_limit.h"
#include "support/read_only_refusal.h"
#include "support/whole_file_temporaries.h"
#include "utility/text.h"

#include <win32_standin.h>

namespace preferences_test {

namespace prefs = probing::preferences;

class PreferencesTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since it prepares the surroundings that the members
        // below rely on.
        AppFixture::SetUp();
        reset_preferences();
    }
    std::filesystem::path file() const { return shared_folder() / "preferences.json"; }
    // Binary mode puts the bytes into the file exactly as given, which the tests comparing bytes
    // and byte positions need. Opening the stream also drops whatever the file held before.
    void write_preferences(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    // These are the built-in colours, which must still stand whenever a file supplied none.
    // Changing one means changing it here and in the tests that spell the numbers out.
    static void expect_initial_colours()
    {
        EXPECT_EQ(prefs::inactive, 8);
        EXPECT_EQ(prefs::measuring, 1);
        EXPECT_EQ(prefs::transitioning, 14);
        EXPECT_EQ(prefs::geometry_line, 11);
    }
};

TEST_F(PreferencesTest, OnlyThePresentKeysChange)
{
    write_preferences("{\"use_wcs_origin\": false}");
    prefs::load();
    EXPECT_FALSE(prefs::use_wcs_origin);
    EXPECT_TRUE(prefs::show_only_lollipop_mills);
    EXPECT_FALSE(prefs::automatic_plane_selection);
    EXPECT_FALSE(prefs::generate_test_files);
    EXPECT_FALSE(prefs::load_settings_from_op);
    expect_initial_colours();
}

TEST_F(PreferencesTest, EveryKeyIsRead)
{
    // Every value differs from its built-in one, so a key that is not read shows up as a failure.
    write_preferences(R"({"show_only_lollipop_mills": false, "automatic_plane_selection": true,
        "use_wcs_origin": false, "generate_test_files": true, "load_settings_from_op": true,
        "toolpath_colors": {"inactive": 3, "measuring": 4, "transitioning": 5},
        "probing_inspect_colors": {"geometry_line": 6}})");
    prefs::load();
    EXPECT_FALSE(prefs::show_only_lollipop_mills);
    EXPECT_TRUE(prefs::automatic_plane_selection);
    EXPECT_FALSE(prefs::use_wcs_origin);
    EXPECT_TRUE(prefs::generate_test_files);
    EXPECT_TRUE(prefs::load_settings_from_op);
    EXPECT_EQ(prefs::inactive, 3);
    EXPECT_EQ(prefs::measuring, 4);
    EXPECT_EQ(prefs::transitioning, 5);
    EXPECT_EQ(prefs::geometry_line, 6);
}

// A colour number above 255 leaves its low eight bits; a number that is no colour number keeps
// the colour. Either is named in a box and traced, and a save after a change of another
// preference writes the member back as the file held it.
TEST_F(PreferencesTest, ColoursOutsideTheirByteAreNamedAndStayInTheFileUntilChanged)
{
    // `colour` points at the variable the row is about, so one loop can both check it and set it.
    // 264 is 256 + 8 and leaves 8, 300 is 256 + 44 and leaves 44, and 1e12 is a multiple of 256
    // and leaves 0. 2.7 is not whole and -1 is negative, so these keep the built-in 1 and 14.
    const struct {
        const char* json;
        std::uint8_t* colour;
        int taken;
        const wchar_t* trace;
        const wchar_t* named;
        const char* saved;
    } cases[] = {
        {R"({"probing_inspect_colors": {"geometry_line": 264}})", &prefs::geometry_line, 8,
         L"probing_inspect_colors/geometry_line is not a colour number (0 to 255), its low eight bits 8 taken",
         L"\"probing_inspect_colors/geometry_line\" holds 264, not a colour number (0 to 255): its low eight bits, "
         L"8, are used",
         "\"geometry_line\" : 264"},
        {R"({"toolpath_colors": {"inactive": 300}})", &prefs::inactive, 44,
         L"toolpath_colors/inactive is not a colour number (0 to 255), its low eight bits 44 taken",
         L"\"toolpath_colors/inactive\" holds 300, not a colour number (0 to 255): its low eight bits, 44, are used",
         "\"inactive\" : 300"},
        {R"({"toolpath_colors": {"measuring": 1e12}})", &prefs::measuring, 0,
         L"toolpath_colors/measuring is not a colour number (0 to 255), its low eight bits 0 taken",
         L"\"toolpath_colors/measuring\" holds 1000000000000.0, not a colour number (0 to 255): its low eight bits, 0, "
         L"are used",
         "\"measuring\" : 1000000000000"},
        {R"({"toolpath_colors": {"measuring": 2.7}})", &prefs::measuring, 1,
         L"toolpath_colors/measuring is not a colour number (0 to 255), 1 kept",
         L"\"toolpath_colors/measuring\" holds 2.7, not a colour number (0 to 255)",
         "\"measuring\" : 2.7000000000000002"},
        {R"({"toolpath_colors": {"transitioning": -1}})", &prefs::transitioning, 14,
         L"toolpath_colors/transitioning is not a colour number (0 to 255), 14 kept",
         L"\"toolpath_colors/transitioning\" holds -1, not a colour number (0 to 255)",
         "\"transitioning\" : -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The previous row ended with a changed colour and use_wcs_origin set to false, so the
        // variables must be reset before the next file is loaded.
        reset_preferences();
        write_preferences(c.json);
        win32::clear_debug_output();
        win32::clear_message_boxes();
        prefs::load();
        EXPECT_EQ(*c.colour, c.taken);
        EXPECT_NE(win32::debug_output().find(std::wstring(L"preferences::load() - ") + c.trace + L"\n"),
                  std::wstring::npos)
            << utility::to_utf8(win32::debug_output());
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].text,
                  L"The preferences file " + file().wstring() + L" is not taken whole: " + c.named);
        // An unrelated preference is changed, so the save has something new to write while the
        // colour is still what load() left. The file must get its 264 back and not the 8 in use.
        prefs::use_wcs_origin = false;
        prefs::save();
        const std::string text = read_file(file());
        // The member is compared as the writer prints it: with 17 significant digits 2.7 becomes
        // 2.7000000000000002, although the box shows 2.7.
        EXPECT_NE(text.find(c.saved), std::string::npos) << text;
        EXPECT_NE(text.find("\"use_wcs_origin\" : false"), std::string::npos) << text;
        // A colour the user sets is written.
        *c.colour = 3;
        prefs::save();
        // The colour now differs from what load() left, so the user's 3 takes the place of the odd
        // value.
        EXPECT_EQ(read_file(file()).find(c.saved), std::string::npos);
    }
}

// A flag of another kind is named, keeps its value and stays in the file until the user sets it.
TEST_F(PreferencesTest, AFlagOfAnotherKindStaysInTheFileUntilChanged)
{
    write_preferences(R"({"use_wcs_origin": "no"})");
    prefs::load();
    EXPECT_TRUE(prefs::use_wcs_origin);
    // Another flag is changed here, so the save has a reason to write the file without the
    // unusable one being touched.
    prefs::generate_test_files = true;
    prefs::save();
    EXPECT_NE(read_file(file()).find("\"use_wcs_origin\" : \"no\""), std::string::npos) << read_file(file());
    // The flag was true after loading, so setting it to false is a change and ends the keeping of
    // "no".
    prefs::use_wcs_origin = false;
    prefs::save();
    EXPECT_NE(read_file(file()).find("\"use_wcs_origin\" : false"), std::string::npos) << read_file(file());
}

TEST_F(PreferencesTest, ColoursOfTheByteAreReadAndMissingGroupsKeepTheirValues)
{
    // 255 is the highest colour number and must be taken without any reduction.
    write_preferences(R"({"probing_inspect_colors": {"geometry_line": 255}})");
    prefs::load();
    EXPECT_EQ(prefs::geometry_line, 255);
    EXPECT_EQ(prefs::inactive, 8);
    EXPECT_EQ(prefs::measuring, 1);
    EXPECT_EQ(prefs::transitioning, 14);

    // 0 is the lowest colour number, and 2.0 counts as one because its value is whole.
    write_preferences(R"({"toolpath_colors": {"measuring": 0, "inactive": 2.0}})");
    prefs::load();
    EXPECT_EQ(prefs::measuring, 0);
    EXPECT_EQ(prefs::inactive, 2);
    // The second file has no such group, so the 255 from the first load stays: load() does not go
    // back to the built-in values first.
    EXPECT_EQ(prefs::geometry_line, 255);
}

// A file that does not read whole keeps every value, is named once for each state of it, and
// is never saved over: the values a save would write are the built-in ones, not the user's.
TEST_F(PreferencesTest, AFileThatDoesNotReadWholeKeepsTheValuesIsNamedAndIsNeverSavedOver)
{
    // The first two rows nest deeper than JsonCpp's default limit of 1000. Others hold a usable
    // member before the point where reading fails, which must not be taken either. Byte positions
    // count from zero: in the Latin-1 row 38 bytes precede the odd one, and in the last row byte
    // 31 is the backslash that starts the escape.
    const std::pair<std::string, const wchar_t*> files[] = {
        {std::string(1001, '[') + std::string(1001, ']'), L"it is not JSON"},
        {"{\"a\": " + std::string(5000, '[') + std::string(5000, ']') + "}", L"it is not JSON"},
        {"{\"use_wcs_origin\": false} trailing", L"it is not JSON"},
        {"{ not json", L"it is not JSON"},
        {"{\"automatic_plane_selection\": true \"toolpath_colors\": {\"inactive\": 3}}", L"it is not JSON"},
        {"[true, false]", L"it is not an object"},
        // A Latin-1 byte in a member this version does not know would be saved back as U+FFFD.
        {"{\"use_wcs_origin\": false, \"note\": \"caf\xE9\"}", L"it is not UTF-8 (byte 38)"},
        // A control character escaped in a member's name would be saved back cut at it ("site").
        {R"({"use_wcs_origin": false, "site\u0000note": true})",
         L"it holds a control character inside a text (byte 31)"},
    };
    for (const auto& [text, why] : files) {
        SCOPED_TRACE(text.substr(0, 40));
        write_preferences(text);
        win32::clear_debug_output();
        win32::clear_message_boxes();
        prefs::load();
        // The second load meets the same file in the same state and must not add a box.
        prefs::load();
        EXPECT_TRUE(prefs::use_wcs_origin);
        EXPECT_FALSE(prefs::automatic_plane_selection);
        expect_initial_colours();
        const std::wstring taken = L"The preferences file " + file().wstring() + L" is not taken: " + why;
        EXPECT_TRUE(win32::debug_output().ends_with(L"preferences::load() - " + taken + L", values kept\n"))
            << utility::to_utf8(win32::debug_output());
        prefs::save();
        // One box comes from the two loads together and one from the refused save.
        ASSERT_EQ(win32::message_boxes().size(), 2u);
        EXPECT_EQ(win32::message_boxes()[0].text, taken);
        EXPECT_EQ(win32::message_boxes()[1].text,
                  L"The preferences file " + file().wstring() + L" is not saved over: " + why);
        EXPECT_EQ(read_file(file()), text);
    }
    // A file that is not there is no fault, so loading then shows no box and writes no trace of
    // its own.
    std::filesystem::remove(file());
    win32::clear_debug_output();
    win32::clear_message_boxes();
    prefs::load();
    EXPECT_EQ(win32::debug_output().find(L"preferences::load()"), std::wstring::npos);
    EXPECT_TRUE(win32::message_boxes().empty());
}

// A member of the wrong kind keeps the value too, but is named: one box naming every such
// member, once for each state of the file.
TEST_F(PreferencesTest, UnusableFilesAndMembersKeepTheValues)
{
    // A null member counts as absent, so show_only_lollipop_mills is not named in the first row.
    // The names do not follow the order of the file either: that row's last member is named first.
    // In the third row the usable measuring colour equals the built-in 1, so the shared colour
    // check still holds.
    const std::pair<const char*, std::wstring> files[] = {
        {R"({"use_wcs_origin": "no", "show_only_lollipop_mills": null, "automatic_plane_selection": [1]})",
         L"\"automatic_plane_selection\" holds [1], not a boolean; \"use_wcs_origin\" holds \"no\", not a boolean"},
        {R"({"toolpath_colors": {"inactive": "red", "measuring": 2.5, "transitioning": {}},
            "probing_inspect_colors": 5})",
         L"\"toolpath_colors/inactive\" holds \"red\", not a number; \"toolpath_colors/measuring\" holds 2.5, not a "
         L"colour number (0 to 255); \"toolpath_colors/transitioning\" holds {}, not a number; "
         L"\"probing_inspect_colors\" holds 5, not an object"},
        {R"({"toolpath_colors": {"measuring": 1}, "probing_inspect_colors": 5})",
         L"\"probing_inspect_colors\" holds 5, not an object"},
    };
    for (const auto& [text, named] : files) {
        SCOPED_TRACE(text);
        write_preferences(text);
        win32::clear_message_boxes();
        prefs::load();
        prefs::load();
        EXPECT_TRUE(prefs::use_wcs_origin);
        EXPECT_TRUE(prefs::show_only_lollipop_mills);
        EXPECT_FALSE(prefs::automatic_plane_selection);
        expect_initial_colours();
        // Several bad members share one box, and the repeated load adds none.
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].text,
                  L"The preferences file " + file().wstring() + L" is not taken whole: " + named);
    }
    std::filesystem::remove(file());
    prefs::load();
    EXPECT_TRUE(prefs::use_wcs_origin);
}

TEST_F(PreferencesTest, SaveWritesAllNineValuesInTheStyledForm)
{
    prefs::generate_test_files = true;
    prefs::transitioning = 200;
    prefs::save();
    // The text is compared byte for byte: the members stand in name order, each level is indented
    // by three spaces, and a line break ends the file. Five flags and four colours make up the
    // nine values.
    EXPECT_EQ(read_file(file()), "{\n"
                                 "   \"automatic_plane_selection\" : false,\n"
                                 "   \"generate_test_files\" : true,\n"
                                 "   \"load_settings_from_op\" : false,\n"
                                 "   \"probing_inspect_colors\" : {\n"
                                 "      \"geometry_line\" : 11\n"
                                 "   },\n"
                                 "   \"show_only_lollipop_mills\" : true,\n"
                                 "   \"toolpath_colors\" : {\n"
                                 "      \"inactive\" : 8,\n"
                                 "      \"measuring\" : 1,\n"
                                 "      \"transitioning\" : 200\n"
                                 "   },\n"
                                 "   \"use_wcs_origin\" : true\n"
                                 "}\n");
    // Both variables are moved away from what was saved, so the checks after load() can pass only
    // if the file was read.
    prefs::generate_test_files = false;
    prefs::transitioning = 14;
    prefs::load();
    EXPECT_TRUE(prefs::generate_test_files);
    EXPECT_EQ(prefs::transitioning, 200);
}

TEST_F(PreferencesTest, ASaveFailingPartWayKeepsTheFileAndShowsItsBox)
{
    const std::string old_text = "{\"use_wcs_origin\": false}";
    write_preferences(old_text);
    win32::clear_message_boxes();
    {
        // The styled document is several hundred characters long, so the write starts and then
        // fails at the limit. The inner scope lifts the limit before the checks read the folder.
        const torvane_test::file_size_limit limit(64);
        prefs::save();
    }
    EXPECT_EQ(read_file(file()), old_text);
    // No temporary file may be left beside the preferences after the failure.
    EXPECT_TRUE(torvane_test::whole_file_temporaries(file()).empty());
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Unable to save the preferences '" + file().wstring() + L"'");
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
}

// A preferences file the user may not write (read-only) is refused with the box and kept, as an
// ordinary user meets it (root writes any file).
TEST_F(PreferencesTest, AReadOnlyFileKeepsItsBytesAndShowsTheBox)
{
    write_preferences("{\"use_wcs_origin\": false}");
    // The helper gets the file, the action that must be refused and the text of the box expected
    // for it.
    torvane_test::expect_read_only_refused(
        file(), [] { prefs::save(); }, L"Unable to save the preferences '" + file().wstring() + L"'");
}

TEST_F(PreferencesTest, WithoutASharedFolderNothingIsReadOrWritten)
{
    write_preferences("{\"use_wcs_origin\": false}");
    // The shared folder is looked up through the registry, so clearing it leaves the file in place
    // but out of reach. use_wcs_origin staying true below shows that it was not read.
    win32::clear_registry();
    win32::clear_debug_output();
    prefs::load();
    prefs::save();
    EXPECT_TRUE(prefs::use_wcs_origin);
    // load() and save() each look the folder up for themselves, so the pair of lines appears
    // twice.
    EXPECT_EQ(win32::debug_output(), L"Failed to get shared directory from registry\n"
                                     L"preferences::load() - No shared directory, preferences.json skipped\n"
                                     L"Failed to get shared directory from registry\n"
                                     L"preferences::save() - No shared directory, preferences.json skipped\n");
    // Joining an empty folder with the file name would give a path in the working directory or at
    // the root, so both places are checked.
    EXPECT_FALSE(std::filesystem::exists("preferences.json"));
    EXPECT_FALSE(std::filesystem::exists("/preferences.json"));
}

TEST_F(PreferencesTest, TheApplicationObjectLoadsThemWhenItIsMade)
{
    write_preferences("{\"load_settings_from_op\": true}");
    // The file has to be written before this line, because the constructor does the loading.
    ProbingApplication app;
    EXPECT_TRUE(prefs::load_settings_from_op);
}

}  // namespace preferences_test
