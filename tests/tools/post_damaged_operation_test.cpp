// torvane-host post on a document of which one probing operation does not regenerate: its
// record says it is stored in an earlier version's form, but no old data files go with it. The
// other operations post their whole program, the damaged one is named on standard error and
// the exit code is 1.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path damaged_operation_examples = fs::path(torvane_test::source_dir()) / "examples";

class PostDamagedOperation : public host_run::folder_test {
protected:
    host_run::host_output post(const fs::path& document) const
    {
        return host_run::run_captured(std::string(torvane_test::bin_dir()) + "/torvane-host post '" +
                                          document.string() + "'",
                                      folder);
    }
};

TEST_F(PostDamagedOperation, TheOtherOperationsPostTheirWholeProgramAndTheExitCodeIsOne)
{
    const host_run::host_output sound = post(damaged_operation_examples / "renishaw_calibration.json");
    ASSERT_EQ(sound.exit_code, 0) << sound.err;
    ASSERT_EQ(sound.err, "");

    // The tool-setting operation (id 3) gets the old form's header lines "2.1" and "321" at its
    // legacy header area (offset 6736 of the record; base64 from character 8980 on).
    Json::Value document;
    std::ifstream in(damaged_operation_examples / "renishaw_calibration.json", std::ios::binary);
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &document, nullptr));
    int probing_records = 0;
    for (Json::Value& entry : document["operations"]) {
        if (!entry.isMember("record") || ++probing_records != 2)
            continue;
        std::string record = entry["record"].asString();
        ASSERT_EQ(record.substr(8980, 12), "AAAAAAAAAAAA");
        record.replace(8980, 12, "ADIuMQozMjEK");  // 00 "2.1\n321\n"
        entry["record"] = record;
    }
    ASSERT_EQ(probing_records, 3);
    for (const char* folder_name : {"posts", "machines"})
        fs::copy(damaged_operation_examples / folder_name, folder / folder_name, fs::copy_options::recursive);
    const fs::path damaged = folder / "renishaw_calibration.json";
    std::ofstream(damaged, std::ios::binary) << document.toStyledString();

    const host_run::host_output result = post(damaged);
    EXPECT_EQ(result.exit_code, 1);
    // The converter's box once, though the post loads the operation many times.
    EXPECT_EQ(result.err, "Torvane Probing: Could not load cycle data\n"
                          "Torvane Probing: Unable to load operation data: Tool Setting: Automatic length and "
                          "diameter\n"
                          "torvane-host: operation 3 does not regenerate; posted without it\n");
    // The sound program without the tool setter's one call line; the lines after it number on.
    std::string expected = sound.out;
    const std::string tool_setting = "N13 G65 P9857 B3. D50. H0.1 T1.\n";
    ASSERT_NE(expected.find(tool_setting), std::string::npos);
    expected.erase(expected.find(tool_setting), tool_setting.size());
    for (int n = 14; n <= 19; ++n) {
        const std::string from = "N" + std::to_string(n) + " ";
        ASSERT_NE(expected.find(from), std::string::npos) << from;
        expected.replace(expected.find(from), from.size(), "N" + std::to_string(n - 1) + " ");
    }
    EXPECT_EQ(result.out, expected);
}

}  // namespace
