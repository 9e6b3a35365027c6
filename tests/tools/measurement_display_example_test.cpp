// torvane-host run on the bundled measurement display example: the script shows the stored set
// of a hole and an edge measurement on the report's display page, expands the first operation,
// goes back to the data page and closes with OK. The saved document keeps every entry with its
// pop-up's rectangle at its slot, the display levels, no entity of the page, the feature
// entities on their own levels and the operations' state bytes as they were loaded.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace measurement_display_example_test {

using host_run::host_output;

class MeasurementDisplayExample : public host_run::folder_test {
protected:
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        const std::filesystem::path examples = std::filesystem::path(torvane_test::source_dir()) / "examples";
        for (const char* part : {"posts", "machines"})
            std::filesystem::copy(examples / part, folder / part, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(examples / "heidenhain_measurement_display.json", document());
    }
    std::filesystem::path document() const { return folder / "heidenhain_measurement_display.json"; }
};

TEST_F(MeasurementDisplayExample, TheRunLeavesThePopUpPlacesAndPutsTheHostBack)
{
    const std::filesystem::path saved = folder / "saved.json";
    const host_output ran = host_run::run_captured(
        "TZ=UTC TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
            std::string(torvane_test::bin_dir()) + "/torvane-host' run '" + document().string() +
            "' m_main_measurement_report --save '" + saved.string() + "'",
        folder);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main_measurement_report"));
    EXPECT_EQ(ran.err, "");
    const Json::Value loaded = host_run::read_json(document());
    const Json::Value after = host_run::read_json(saved);
    EXPECT_FALSE(after.isMember("script")) << "every step was used";

    std::string set;
    for (const Json::Value& entry : after["data_store"])
        if (entry["guid"].asString() != "{3A6550C5-328D-4DE7-BDBC-8D61DD1A7920}")
            set = host_run::data_store_text(entry["bytes"].asString());
    Json::Value parsed;
    ASSERT_TRUE(Json::Reader().parse(set, parsed));
    ASSERT_EQ(parsed["data"].size(), 2u);
    // The two slots along the top of the graphics view inset by 50 (the view's top-left corner
    // is at 405, 28 on the screen): 240 x 150 each, 50 apart.
    const char* popups[] = {"         \"popup\" : {\n"
                            "            \"height\" : 150,\n"
                            "            \"left\" : 455,\n"
                            "            \"top\" : 78,\n"
                            "            \"width\" : 240\n"
                            "         },\n",
                            "         \"popup\" : {\n"
                            "            \"height\" : 150,\n"
                            "            \"left\" : 745,\n"
                            "            \"top\" : 78,\n"
                            "            \"width\" : 240\n"
                            "         },\n"};
    for (const char* popup : popups)
        EXPECT_NE(set.find(popup), std::string::npos) << popup << host_run::masked_guids(set);
    const Json::Value& hole = parsed["data"][0]["attributes"];
    const Json::Value& edge = parsed["data"][1]["attributes"];
    EXPECT_EQ(hole["color"]["index"].asInt(), 10) << "the hole within its band";
    EXPECT_EQ(edge["color"]["index"].asInt(), 176) << "the edge beyond its upper limit";
    EXPECT_TRUE(hole["highlighted"].asBool());
    EXPECT_TRUE(edge["highlighted"].asBool());
    EXPECT_EQ(set.substr(set.size() - 2), "}\n") << "the styled form";

    // The levels: "Displayed Geometry" visible, "Hidden Geometry" hidden.
    std::map<std::string, bool> levels;
    for (const Json::Value& level : after["levels"])
        levels[level["name"].asString()] = level["visible"].asBool();
    EXPECT_TRUE(levels.at("Displayed Geometry"));
    EXPECT_FALSE(levels.at("Hidden Geometry"));

    // No entity of the page is left and every entity is on its level as loaded.
    ASSERT_EQ(after["entities"].size(), loaded["entities"].size());
    for (Json::ArrayIndex i = 0; i < loaded["entities"].size(); ++i) {
        EXPECT_EQ(after["entities"][i]["id"], loaded["entities"][i]["id"]) << i;
        EXPECT_EQ(after["entities"][i]["level"], loaded["entities"][i]["level"]) << i;
    }
    // The operation records' state bytes (offset 344) as loaded: 3 on the hole's, 0 on the edge's.
    ASSERT_EQ(after["operations"].size(), 2u);
    std::vector<int> states;
    for (const Json::Value& op : after["operations"])
        states.push_back(static_cast<unsigned char>(host_run::base64_bytes(op["record"].asString()).at(344)));
    EXPECT_EQ(states, (std::vector<int>{3, 0}));
}

}  // namespace measurement_display_example_test
