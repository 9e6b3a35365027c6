// A user-defined cycle's lists as the cycle editor writes them, posted: the shop_control example's
// point cycle with pre and post manual entries and moves, each under conditions, in a user
// definition of the shared folder. Pre entries come before the probe-on block and pre moves
// before the call line, post moves after it, then the probe-off block, the post entries and the
// ticked result's line; an item whose conditions fail writes nothing.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cycle_lists_posting_test {

namespace fs = std::filesystem;

// The lists in the editor's form: interleaved types, numbered from 2, conditions numbered from 2;
// "[{x1_axis}]" is 60 and "[{y1_axis}]" 15 in the example.
const char* const edited_lists = R"json({
  "cycleMoves": [
    {"conditions": [{"equality": "=", "expression1": "[{x1_axis}]", "expression2": "60", "num_id": 2}],
     "move": "G0 Z[{z1_axis} + 10]", "name": "Approach", "num_id": 2, "type": "pre"},
    {"conditions": [], "move": "G0 Z100", "name": "Clear", "num_id": 3, "type": "post"},
    {"conditions": [{"equality": ">", "expression1": "[{x1_axis}]", "expression2": "100", "num_id": 2}],
     "move": "G0 Z999", "name": "Never", "num_id": 4, "type": "pre"}],
  "manualEntries": [
    {"conditions": [], "entry": "(PRE ENTRY)", "name": "Pre", "num_id": 2, "type": "pre"},
    {"conditions": [{"equality": "<=", "expression1": "[{y1_axis}]", "expression2": "15", "num_id": 2},
                    {"equality": "!=", "expression1": "1", "expression2": "2", "num_id": 3}],
     "entry": "(POST ENTRY)", "name": "Post", "num_id": 3, "type": "post"},
    {"conditions": [{"equality": "<", "expression1": "[{y1_axis}]", "expression2": "0", "num_id": 2}],
     "entry": "(NEVER)", "name": "Never", "num_id": 4, "type": "post"}]
})json";

class CycleListsPosting : public host_run::folder_test {};

TEST_F(CycleListsPosting, PreAndPostItemsWhoseConditionsHoldSurroundTheCallLine)
{
    const fs::path delivered =
        fs::path(torvane_test::source_dir()) / "data" / "content" / "custom_cycles" / "custom_controls" / "shop_control";
    const fs::path user = folder / "shared" / "custom_cycles" / "custom_controls" / "shop_control";
    fs::create_directories(user);
    fs::copy_file(delivered / "custom_translations.json", user / "custom_translations.json");
    Json::Value definition;
    {
        std::ifstream in(delivered / "control_config.json", std::ios::binary);
        ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &definition, nullptr));
    }
    Json::Value lists;
    std::istringstream text(edited_lists);
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), text, &lists, nullptr));
    Json::Value& cycle = definition["cycles"][0];
    ASSERT_EQ(cycle["id"].asString(), "point_check");
    cycle["cycleMoves"] = lists["cycleMoves"];
    cycle["manualEntries"] = lists["manualEntries"];
    std::ofstream(user / "control_config.json", std::ios::binary) << definition.toStyledString();

    const host_run::host_output posted = host_run::run_captured(
        "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' " + torvane_test::bin_dir() +
            "/torvane-host post '" +
            (fs::path(torvane_test::source_dir()) / "examples" / "shop_control_point.json").string() + "'",
        folder);
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    const std::size_t from = posted.out.find("G0 X60. Y15. Z23.\n");
    const std::size_t to = posted.out.find(" = #135\n");
    ASSERT_NE(from, std::string::npos) << posted.out;
    ASSERT_NE(to, std::string::npos) << posted.out;
    EXPECT_EQ(posted.out.substr(from, to + 8 - from),
              "G0 X60. Y15. Z23.\n"
              "N2 (PRE ENTRY)\n"
              "N3 G65 P9832\n"
              "N4 G0 Z5.\n"
              "N5 G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n"
              "N6 G0 Z100\n"
              "N7 G65 P9833\n"
              "N8 (POST ENTRY)\n"
              "N9 #700 = #135\n");
}

}  // namespace cycle_lists_posting_test
