// "Generate test files" switched on through the probing settings example changes no program:
// every bundled example posts byte for byte as without it, both where no test copy can be
// written (no post folder) and where the copies are written into a post folder of its own.
#include "host_run.h"
#include "support/test_paths.h"
#include "utility/json.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace test_copy_program_test {

namespace fs = std::filesystem;

// The test copies an example's post writes, one for each of its probing operations: one, but
// for these examples of none or of more than one.
const std::map<std::string, int> copies_other_than_one = {
    {"custom_control_bounds", 0},
    {"custom_control_builder", 0},
    {"custom_cycle_builder", 0},
    {"custom_cycle_lists_command", 0},
    {"custom_cycle_parameters_command", 0},
    {"custom_cycle_preview_command", 0},
    {"custom_toolpath_builder", 0},
    {"heidenhain_hole_command", 0},
    {"heidenhain_probing_settings", 0},
    {"mill_turn_axis_combination", 0},
    {"xml_configuration_mill_turn", 0},
    {"heidenhain_measurement_display", 2},
    {"millplus_pattern", 2},
    {"renishaw_surface", 2},
    {"renishaw_calibration", 3},
    {"renishaw_edit_tool_setter", 3},
};

class TestCopyProgram : public host_run::folder_test {
protected:
    host_run::host_output host(const fs::path& shared, const std::string& arguments) const
    {
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + shared.string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' " + arguments,
                                      folder);
    }
};

TEST_F(TestCopyProgram, EveryExamplePostsAsWithoutTestFilesWhetherOrNotItsCopiesAreWritten)
{
    const fs::path source = fs::path(torvane_test::source_dir()) / "examples";
    const fs::path examples = folder / "examples";
    fs::copy(source, examples, fs::copy_options::recursive);
    const fs::path plain = folder / "plain", testing = folder / "testing";
    fs::create_directories(plain);
    fs::create_directories(testing);
    // The user switches the preference on as the settings example does.
    const host_run::host_output switched =
        host(testing, "run '" + (examples / "heidenhain_probing_settings.json").string() + "' m_open_probing_settings");
    ASSERT_EQ(switched.exit_code, 0) << switched.err;
    Json::Value preferences;
    ASSERT_EQ(utility::read_json_file((testing / "preferences.json").wstring(), preferences), L"");
    ASSERT_EQ(preferences["generate_test_files"], Json::Value(true));

    int examples_with_others = 0;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string name = entry.path().stem().string();
        Json::Value document;
        ASSERT_EQ(utility::read_json_file(entry.path().wstring(), document), L"") << name;
        // The same document with a post folder of its own, where its copies are written.
        const fs::path post_folder = examples / "copies" / name;
        fs::create_directories(post_folder);
        for (Json::Value& group : document["groups"])
            if (group.isMember("machine"))
                group["machine"]["post_prefix"] = "copies/" + name + "/";
        const fs::path with_folder = examples / (name + "_with_post_folder.json");
        std::ofstream(with_folder, std::ios::binary) << document;
        for (const fs::path& doc : {examples / entry.path().filename(), with_folder}) {
            SCOPED_TRACE(doc.filename().string());
            const host_run::host_output expected = host(plain, "post '" + doc.string() + "'");
            const host_run::host_output posted = host(testing, "post '" + doc.string() + "'");
            EXPECT_EQ(posted.exit_code, expected.exit_code) << posted.err;
            EXPECT_EQ(posted.out, expected.out);
            EXPECT_EQ(posted.err, expected.err);
        }
        int copies = 0;
        for (const auto& copy : fs::directory_iterator(post_folder)) {
            ++copies;
            Json::Value written;
            EXPECT_EQ(utility::read_json_file(copy.path().wstring(), written), L"") << copy.path();
            EXPECT_TRUE(written["probing_nc_output"].isString()) << copy.path();
        }
        // Its posting rebuild wrote the copies of its operations.
        const auto other = copies_other_than_one.find(name);
        examples_with_others += other != copies_other_than_one.end();
        EXPECT_EQ(copies, other != copies_other_than_one.end() ? other->second : 1) << name;
    }
    // Each of those names an example.
    EXPECT_EQ(examples_with_others, static_cast<int>(copies_other_than_one.size()));
}

}  // namespace test_copy_program_test
