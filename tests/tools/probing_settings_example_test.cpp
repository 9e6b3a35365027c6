// torvane-host run on the bundled probing settings example: its script switches two preferences
// on the settings panel's Preferences page and presses OK; the run leaves them in the shared
// folder's preferences and the document as it was, without its script.
#include "host_run.h"
#include "support/test_paths.h"

#include <json/json.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace probing_settings_example_test {

namespace fs = std::filesystem;

Json::Value parse(const std::string& text)
{
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

class ProbingSettingsExample : public host_run::folder_test {
protected:
    // torvane-host with the test's own shared folder.
    host_run::host_output host(const std::string& arguments) const
    {
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' " + arguments,
                                      folder);
    }
};

TEST_F(ProbingSettingsExample, TheRunStoresTheChosenPreferencesAndSavesTheDocumentWithoutItsScript)
{
    const fs::path example = fs::path(torvane_test::source_dir()) / "examples" / "heidenhain_probing_settings.json";
    const Json::Value original = parse(host_run::slurp(example));
    ASSERT_TRUE(original.isMember("script"));

    const fs::path saved = folder / "settings_run.json";
    const auto ran = host("run '" + example.string() + "' m_open_probing_settings --save '" + saved.string() + "'");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_open_probing_settings"));
    EXPECT_EQ(ran.err, "");  // no message box

    const Json::Value preferences = parse(host_run::slurp(folder / "shared" / "preferences.json"));
    EXPECT_EQ(preferences["generate_test_files"], Json::Value(true));
    EXPECT_EQ(preferences["use_wcs_origin"], Json::Value(false));
    // The switches the script left alone keep their defaults.
    EXPECT_EQ(preferences["show_only_lollipop_mills"], Json::Value(true));
    EXPECT_EQ(preferences["automatic_plane_selection"], Json::Value(false));
    EXPECT_EQ(preferences["load_settings_from_op"], Json::Value(false));

    const Json::Value written = parse(host_run::slurp(saved));
    EXPECT_FALSE(written.isMember("script")) << "every step was taken";
    EXPECT_EQ(written["operations"], original["operations"]);
    const auto posted = host("post '" + saved.string() + "'");
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.out, "%\n(settings_run)\nM30\n%\n");
}

// What the file holds besides the add-in's own members stays as it was when the script's two
// switches save it: members this version does not know, a colour of its own in a known group.
// A group of another kind is named when it is read and saved as the object of its colours.
TEST_F(ProbingSettingsExample, TheSwitchesAreSavedAmongTheMembersTheyDoNotKnow)
{
    const fs::path example = fs::path(torvane_test::source_dir()) / "examples" / "heidenhain_probing_settings.json";
    const fs::path file = folder / "shared" / "preferences.json";
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        << R"({"future_option": 7, "use_wcs_origin": true, "show_only_lollipop_mills": false,
              "toolpath_colors": {"extra_colour": 9, "measuring": 2}, "probing_inspect_colors": [1.25, "x"]})";
    const auto ran = host("run '" + example.string() + "' m_open_probing_settings --save '" +
                          (folder / "settings_run.json").string() + "'");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "Torvane Probing: The preferences file " + file.string() +
                           " is not taken whole: \"probing_inspect_colors\" holds [1.25,\"x\"], not an object\n");
    EXPECT_EQ(parse(host_run::slurp(file)),
              parse(R"({"automatic_plane_selection": false, "future_option": 7, "generate_test_files": true,
                        "load_settings_from_op": false, "probing_inspect_colors": {"geometry_line": 11},
                        "show_only_lollipop_mills": false, "use_wcs_origin": false,
                        "toolpath_colors": {"extra_colour": 9, "inactive": 8, "measuring": 2, "transitioning": 14}})"));
}

// A preferences file that does not read whole (one comma missing) is named when it is read and
// at each of the script's two switches that would save the panel's values over it, and it stays
// byte for byte; the command goes on with the built-in values.
TEST_F(ProbingSettingsExample, APreferencesFileThatDoesNotReadWholeIsNamedAndNeverSavedOver)
{
    const fs::path example = fs::path(torvane_test::source_dir()) / "examples" / "heidenhain_probing_settings.json";
    const fs::path file = folder / "shared" / "preferences.json";
    const std::string text = "{\n   \"automatic_plane_selection\" : true\n   \"toolpath_colors\" : {\n"
                             "      \"inactive\" : 3,\n      \"measuring\" : 2,\n      \"transitioning\" : 5\n   }\n}\n";
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    const fs::path saved = folder / "settings_run.json";
    const auto ran = host("run '" + example.string() + "' m_open_probing_settings --save '" + saved.string() + "'");
    EXPECT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_open_probing_settings"));
    const std::string not_saved = "Torvane Probing: The preferences file " + file.string() +
                                  " is not saved over: it is not JSON\n";
    EXPECT_EQ(ran.err, "Torvane Probing: The preferences file " + file.string() + " is not taken: it is not JSON\n" +
                           not_saved + not_saved);
    EXPECT_EQ(host_run::slurp(file), text);
}

// A colour number above 255 is named when it is read (its low eight bits are used), and the
// script's two switches save the file with that colour as the user stored it.
TEST_F(ProbingSettingsExample, AColourAboveTheByteIsNamedAndStaysWhileOtherPreferencesChange)
{
    const fs::path example = fs::path(torvane_test::source_dir()) / "examples" / "heidenhain_probing_settings.json";
    const fs::path file = folder / "shared" / "preferences.json";
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "{\"toolpath_colors\": {\"inactive\": 300, \"measuring\": 2}}";
    const auto ran = host("run '" + example.string() + "' m_open_probing_settings --save '" +
                          (folder / "settings_run.json").string() + "'");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "Torvane Probing: The preferences file " + file.string() +
                           " is not taken whole: \"toolpath_colors/inactive\" holds 300, not a colour number (0 to 255): "
                           "its low eight bits, 44, are used\n");
    const Json::Value preferences = parse(host_run::slurp(file));
    EXPECT_EQ(preferences["toolpath_colors"]["inactive"], Json::Value(300));
    EXPECT_EQ(preferences["toolpath_colors"]["measuring"], Json::Value(2));
    EXPECT_EQ(preferences["generate_test_files"], Json::Value(true));
    EXPECT_EQ(preferences["use_wcs_origin"], Json::Value(false));
}

// Two colours above 255 are both named in the one box, in the order they are read, and both
// stay in the file as the user stored them while the script's switches save it.
TEST_F(ProbingSettingsExample, EveryColourAboveTheByteIsNamedInTheBox)
{
    const fs::path example = fs::path(torvane_test::source_dir()) / "examples" / "heidenhain_probing_settings.json";
    const fs::path file = folder / "shared" / "preferences.json";
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "{\"toolpath_colors\": {\"inactive\": 300, \"measuring\": 400}}";
    const auto ran = host("run '" + example.string() + "' m_open_probing_settings --save '" +
                          (folder / "settings_run.json").string() + "'");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "Torvane Probing: The preferences file " + file.string() +
                           " is not taken whole: \"toolpath_colors/inactive\" holds 300, not a colour number (0 to 255): "
                           "its low eight bits, 44, are used; \"toolpath_colors/measuring\" holds 400, not a colour "
                           "number (0 to 255): its low eight bits, 144, are used\n");
    const Json::Value preferences = parse(host_run::slurp(file));
    EXPECT_EQ(preferences["toolpath_colors"]["inactive"], Json::Value(300));
    EXPECT_EQ(preferences["toolpath_colors"]["measuring"], Json::Value(400));
    EXPECT_EQ(preferences["generate_test_files"], Json::Value(true));
}

}  // namespace probing_settings_example_test
