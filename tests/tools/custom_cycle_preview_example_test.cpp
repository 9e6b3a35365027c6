// torvane-host run on the bundled cycle preview example: its script builds a control with one
// cycle and tries the cycle on the cycle editor's Preview page, in a copy whose user folder and
// shared folder are the test's own.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/reader.h>
#include <json/value.h>

#include <filesystem>
#include <fstream>

namespace custom_cycle_preview_example_test {

using host_run::host_output;

Json::Value preview_example_parse(const std::filesystem::path& file)
{
    Json::Value value;
    std::ifstream in(file, std::ios::binary);
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << errors;
    return value;
}

class CustomCyclePreviewExample : public host_run::folder_test {};

TEST_F(CustomCyclePreviewExample, ThePreviewWritesTheRecordFileAndLeavesNoOperationNorChange)
{
    const std::filesystem::path examples = std::filesystem::path(torvane_test::source_dir()) / "examples";
    Json::Value document = preview_example_parse(examples / "custom_cycle_preview_command.json");
    ASSERT_TRUE(document.isMember("script"));
    std::filesystem::create_directories(folder / "posts");
    std::filesystem::copy_file(examples / "posts" / "Heidenhain TNC640.pst", folder / "posts" / "Heidenhain TNC640.pst");
    const std::filesystem::path user = folder / "user";
    std::filesystem::create_directories(user / "Mill" / "NCI");
    document["host"]["user_folder"] = user.string() + "/";
    std::ofstream(folder / "doc.json", std::ios::binary) << document;

    const std::filesystem::path shared = folder / "shared";
    const std::filesystem::path saved = folder / "saved.json";
    const host_output ran = host_run::run_captured(
        "TORVANE_SHARED_DIRECTORY='" + shared.string() + "' '" + std::string(torvane_test::bin_dir()) +
            "/torvane-host' run '" + (folder / "doc.json").string() + "' m_main_custom_cycle_builder --save '" +
            saved.string() + "'",
        folder);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main_custom_cycle_builder"));
    EXPECT_EQ(ran.err, "");  // no message box

    // The saved document is the copy without its steps: no operation, the same groups.
    Json::Value expected = document;
    expected.removeMember("script");
    const Json::Value after = preview_example_parse(saved);
    EXPECT_FALSE(after.isMember("script"));
    ASSERT_EQ(after["groups"].size(), expected["groups"].size());
    for (Json::ArrayIndex i = 0; i < expected["groups"].size(); ++i) {
        EXPECT_TRUE(after["groups"][i]["operations"] == expected["groups"][i]["operations"]) << i;
        EXPECT_EQ(after["groups"][i]["operations"].size(), 0u) << i;
    }
    EXPECT_TRUE(after["entities"] == expected["entities"]);
    EXPECT_FALSE(after.isMember("last_operation_id")) << "the preview's operation was still new";

    // The definition holds the cycle as the builder made it: the preview changed nothing.
    const Json::Value definition = preview_example_parse(shared / "custom_cycles" / "custom_controls" /
                                                         "preview_cycles" / "control_config.json");
    ASSERT_EQ(definition["cycles"].size(), 1u);
    const Json::Value& cycle = definition["cycles"][0];
    EXPECT_EQ(cycle["name"].asString(), "Bore Preview");
    EXPECT_EQ(cycle["id"].asString(), "bore_preview");
    for (const Json::Value& parameter : cycle["params"])
        EXPECT_NE(parameter["defaultValue"].asString(), "12.5") << parameter["name_id"].asString();

    // The preview rewrote the record file in the NCI folder of the user folder: the cycle's
    // lines (the control names no probe-on, probe-off or call text, so their strings are empty).
    const std::string records = host_run::slurp(user / "Mill" / "NCI" / "Probing.PrbNci");
    EXPECT_EQ(records.rfind("9200 output_sequence_number", 0), 0u) << records;
    EXPECT_NE(records.find("9204 output_end_line"), std::string::npos) << records;
}

}  // namespace custom_cycle_preview_example_test
