// torvane-host regen and post on the posting example of the delivered custom control
// toolpath_cells: one operation of its custom-geometry cycle "Edge Find" on the picked bore C1
// (centre (40, 20, 0), diameter 16) and point P1 (70, 20, -2.1236), through the production
// add-in. The cycle's toolpath holds two groups, in this order:
// - "Approach", without loop: a linear move to ([&{C1.x1}], [&{C1.y1}], [&{P1.z1}+5]);
// - "Bore Ring", an array loop over "-2" and "-4" into the loop variable probe_depth, under
//   the condition [&{C1.diameter}] > 10: a rapid to the bore's centre at [{probe_depth}], a
//   measure to the wall at x [&{C1.x1}+&{C1.diameter}/2] with the direction worked out, an arc
//   to y [&{C1.y1}+&{C1.diameter}/2] about the centre with the target angle 90, and the rapid
//   to the centre again.
#include "builder_run.h"
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace toolpath_cells_example_test {

using host_run::host_output;

constexpr const char* example = "toolpath_cells_toolpath.json";

// The moves, worked out from the groups. The values of the toolpath are expanded with the
// default number formats (four decimals), so the approach's height is -2.1236 + 5 = 2.8764.
// Feed moves go at the probe's plunge rate 2000, the touch at its feed rate 500 and ends one
// stylus radius (3) short of the wall at x 48, its direction (1, 0, 0) taken from the centre.
// The arc starts at the wall's target (48, 20), at 0 degrees about the centre; the target 90 is
// a positive sweep, so it turns counter-clockwise (code 3). The condition holds (16 > 10) and
// the ring runs once per value, at -2 and then -4.
std::string ring_pass(const std::string& z)
{
    return "0 end 40. 20. " + z + " feed -2.\n1 end 45. 20. " + z + " feed 500.\n3 end 40. 28. " + z +
           " centre 40. 20. " + z + " feed 2000.\n0 end 40. 20. " + z + " feed -2.\n";
}

const std::string expected_moves = "1011\n1013\n1014\n1016\n1017\n20010\n20011\n20012\n20013\n1002\n"
                                   "1 end 40. 20. 2.8764 feed 2000.\n" +
                                   ring_pass("-2.") + ring_pass("-4.");

// The face milling, the probe's tool change, the driver's positioning at the section's first
// rapid (the ring's centre at -2), then the cycle's one line: its Output Start "G65 P9830", the
// two parameters the builder made always output with their formattings, Z from the depth and F
// from the feed, and its Output End "M1". Posting loads the operation again, so the geometry
// link sets the depth from P1's z, written in the post's coordinate format "1.3" (-2.124), and
// the on-selection rule the feed from C1's diameter (16.); the loop's values reach the moves
// only. The two parameters of a new cycle are not always output and write no word; the cycle
// has no result and no tolerance action: no declaration, no branch and no label.
std::string toolpath_cells_program(bool numbered)
{
    return "%\n(toolpath_cells_toolpath)\n" + host_run::face_mill + "T20 M6\nG0 X40. Y20. Z-2.\n" +
           (numbered ? "N1 " : "") + "G65 P9830 Z-2.124 F16. M1\nM30\n%\n";
}

class ToolpathCellsExample : public host_run::folder_test {
protected:
    std::filesystem::path empty_shared() const
    {
        const std::filesystem::path shared = folder / "empty_shared";
        std::filesystem::create_directories(shared);
        return shared;
    }
    host_output regen(const std::filesystem::path& shared, const std::string& op) const
    {
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + shared.string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' regen '" +
                                          (std::filesystem::path(torvane_test::source_dir()) / "examples" / example)
                                              .string() +
                                          "' " + op,
                                      folder);
    }
    host_output post(const std::filesystem::path& shared, const std::string& options = "") const
    {
        return builder_run::post_point_example(shared, folder, options, example);
    }
};

TEST_F(ToolpathCellsExample, RegenPrintsEachGroupsMovesInTheirOrder)
{
    const host_output result = regen(empty_shared(), "2");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, expected_moves);
}

TEST_F(ToolpathCellsExample, PostPrintsTheCycleFromTheDeliveredControlTheSameEveryTime)
{
    const std::filesystem::path shared = empty_shared();
    const host_output first = post(shared);
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, toolpath_cells_program(true));
    EXPECT_EQ(post(shared).out, first.out);

    const host_output plain = post(shared, "--no-sequence-numbers");
    EXPECT_EQ(plain.exit_code, 0);
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(plain.out, toolpath_cells_program(false));

    // The cycle's call: its identity from the delivered definition, then its one line.
    const host_output records = post(shared, "--records");
    ASSERT_EQ(records.exit_code, 0);
    const std::string file = host_run::call_file(records.out, "mode 1, OP_Id 2, Misc 1");
    EXPECT_NE(file.find("6003 cycle_id\ntoolpath_cells_edge_find_inspection\n6004 cycle_name\nEdge Find\n"
                        "6005 cycle_number\n50001\n6006 cycle_category\ninspection\n6007 cycle_strategy\n"
                        "custom_geometry\n"),
              std::string::npos)
        << file;
    const std::string header_end = "7999 cycle_parameter_end\n\n";
    ASSERT_NE(file.find(header_end), std::string::npos);
    EXPECT_EQ(file.substr(file.find(header_end) + header_end.size()),
              "9000 output_info_start\n\n9200 output_sequence_number\n\n9207 output_string\nG65 P9830\n"
              "9207 output_string\nZ\n9203 output_no_space\n\n9207 output_string\n-2.124\n"
              "9207 output_string\nF\n9203 output_no_space\n\n9207 output_string\n16.\n9207 output_string\nM1\n"
              "9204 output_end_line\n\n9999 output_info_end\n\n15000 END\n");
}

// The builder run's shared folder holds the user's toolpath_cells, which hides the delivered one:
// the same definition, so the same moves and the same program.
TEST_F(ToolpathCellsExample, PostsTheSameWithTheBuilderRunsDefinition)
{
    const std::filesystem::path shared = folder / "shared";
    builder_run::run_builder_example(
        std::filesystem::path(torvane_test::source_dir()) / "examples" / "custom_toolpath_builder.json", shared,
        folder / "toolpath_builder_document.json", folder,
        "Missing parameters: Added toolpaths references missing parameter, missing parameters have been added to "
        "the cycle.\n");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(std::filesystem::exists(shared / "custom_cycles" / "custom_controls" / "toolpath_cells" /
                                        "control_config.json"));
    EXPECT_EQ(regen(shared, "2").out, expected_moves);
    for (const bool numbered : {true, false}) {
        SCOPED_TRACE(numbered);
        const host_output posted = post(shared, numbered ? "" : "--no-sequence-numbers");
        EXPECT_EQ(posted.exit_code, 0);
        EXPECT_EQ(posted.err, "");
        EXPECT_EQ(posted.out, toolpath_cells_program(numbered));
    }
}

}  // namespace toolpath_cells_example_test
