// torvane-host post of scratch copies of the examples whose datum cycles write the value their
// zero gives the measured feature, each in five frames of one run (frame_posts): frame 0, the
// plane's offsets along X, Y and Z alone, and an offset with the quarter turn. A datum value stays
// as typed under every offset and turns with the plane where its control turns it (the MillPlus
// control turns its plane itself); an inspection's targets move with the feature. Then the
// frames that take a position past its parameter's range, or a position the cycle computes as it
// writes past the coordinates' range: the cycle is refused by name, and no position of frame 0 is
// posted in its place, nor one past the range.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "document_edits.h"
#include "frame_posts.h"
#include "host_run.h"
#include "stored_operations.h"

namespace datum_targets_in_frames_test {

const std::vector<frame_posts::frame> frames = {
    {"11005: 0"}, {"11003: -10 0 0"}, {"11003: 0 -20 0"}, {"11003: 0 0 -30"}, {"11003: -10 -20 -30", "11005: 90"},
};
const char* const frame_names[] = {"0", "X 10", "Y 20", "Z 30", "(10, 20, 30) and 90 degrees"};

// The words of one line as each frame posts them, in the order of `frames`.
using words = std::array<std::string, 5>;

// Words that stay as at frame 0 under the offsets, and read `turned` under the offset with the turn.
words stays(const std::string& at_zero, const std::string& turned)
{
    return {at_zero, at_zero, at_zero, at_zero, turned};
}

struct example_row {
    std::string example;
    std::vector<words> lines;
};

void PrintTo(const example_row& row, std::ostream* out)
{
    *out << row.example;
}

// Some line of the block holds the words, whole: between blanks or the line's ends.
bool holds(const std::string& block, const std::string& piece)
{
    std::size_t begin = 0;
    while (begin < block.size()) {
        const std::size_t end = block.find('\n', begin);
        const std::string line = " " + block.substr(begin, end == std::string::npos ? std::string::npos : end - begin) + " ";
        if (line.find(" " + piece + " ") != std::string::npos)
            return true;
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return false;
}

class DatumTargetsInFrames : public host_run::folder_test, public ::testing::WithParamInterface<example_row> {};

TEST_P(DatumTargetsInFrames, TheDatumValuesStayAsTypedAndTheInspectionTargetsMove)
{
    const example_row& row = GetParam();
    const Json::Value document = document_edits::scratch_example(row.example, folder);
    const frame_posts::framed_output out = frame_posts::post_in_frames(document, row.example, frames, folder);
    ASSERT_EQ(out.blocks.size(), frames.size()) << out.err;
    for (std::size_t f = 0; f < frames.size(); ++f)
        for (const words& line : row.lines)
            EXPECT_TRUE(holds(out.blocks[f], line[f])) << "frame " << frame_names[f] << ": " << line[f] << "\n"
                                                       << out.blocks[f];
}

INSTANTIATE_TEST_SUITE_P(
    DatumTargetsInFrames, DatumTargetsInFrames,
    ::testing::Values(
        // G621 and G628 set their zeros (I5=1) with the targets typed; the control turns the plane.
        example_row{"millplus_datum_inspection.json",
                    {stays("B1=0.000 O1=1.000 I5=1", "B1=0.000 O1=1.000 I5=1"),
                     stays("I5=1 X1=0.000 Y1=0.000 Z1=0.000", "I5=1 X1=0.000 Y1=0.000 Z1=0.000"),
                     // G629 inspects: its targets are the bore's nominal.
                     {"I5=0 X1=0.000 Y1=0.000 Z1=0.000", "I5=0 X1=10.000 Y1=0.000 Z1=0.000",
                      "I5=0 X1=0.000 Y1=20.000 Z1=0.000", "I5=0 X1=0.000 Y1=0.000 Z1=30.000",
                      "I5=0 X1=10.000 Y1=20.000 Z1=30.000"}}},
        // G634 computes its target centre from the picked holes: it moves with them.
        example_row{"millplus_pattern.json",
                    {{"X4=50.000 Y4=40.000 Z4=-10.000", "X4=60.000 Y4=40.000 Z4=-10.000",
                      "X4=50.000 Y4=60.000 Z4=-10.000", "X4=50.000 Y4=40.000 Z4=20.000",
                      "X4=60.000 Y4=60.000 Z4=20.000"}}},
        example_row{"heidenhain_datum.json",
                    {stays("Q331  =        +0. ;DATUM ~", "Q331  =        +0. ;DATUM ~"),
                     stays("Q332  =        +0. ;DATUM ~", "Q332  =        +0. ;DATUM ~"),
                     stays("Q333  =        +0. ;DATUM ~", "Q333  =        +0. ;DATUM ~")}},
        example_row{"okuma_osp.json", {stays("CALL OO20 PHN=1 PZ=0.000", "CALL OO20 PHN=1 PZ=0.000")}},
        example_row{"makino_bore_web.json",
                    {stays("G90 G10 L2 P1 X[#124-[0.]] Y[#125-[0.]]", "G90 G10 L2 P1 X[#124-[0.]] Y[#125-[0.]]")}},
        example_row{"kinetic_control_web_point.json", {stays("G10 L2 P1 X10.", "G10 L2 P1 Y10.")}},
        example_row{"kinetic_control_boss_corner_bore.json", {stays("G10 L2 P1 X30. Y20.", "G10 L2 P1 X-20. Y30.")}},
        example_row{"dmg_mori_fanuc.json", {stays("G91 G10 L2 P1 X5.", "G91 G10 L2 P1 Y5.")}},
        example_row{"marposs_fanuc_lathe.json",
                    {stays("G91 G10 L2 P1 X0.5", "G91 G10 L2 P1 Y0.5"), stays("G91 G10 L2 P1 X1.", "G91 G10 L2 P1 Y1.")}},
        example_row{"renishaw_fanuc_lathe.json",
                    {stays("G91 G10 L2 P1 X0.5", "G91 G10 L2 P1 Y0.5"),
                     stays("G91 G10 L2 P2 X1.", "G91 G10 L2 P2 Y1.")}}));

struct refused_row {
    std::string example;
    frame_posts::frame frame;
    // The first cycle the frame refuses: its operation (0 the first probing one), cut and title,
    // and the reason.
    int operation;
    int cut;
    std::string title;
    std::string reason;
    // A line of frame 0 the frame must take along, and the one of the refused cycle it must not post.
    std::string moved;
    std::string at_zero;
    // The line the frame would post past the coordinates' range, computed as the cycle writes it.
    std::string past_range = {};
    // Where set, the refused cycle's operation posted alone, its stored cycles changed by it.
    std::function<void(Json::Value& cycles)> change = {};
};

void PrintTo(const refused_row& row, std::ostream* out)
{
    *out << row.example;
}

// The stored cycles cut down to the operation's first record (1000) and the cycles holding the
// parameter.
std::function<void(Json::Value& cycles)> keeping(const std::string& parameter)
{
    return [parameter](Json::Value& cycles) {
        Json::Value kept(Json::objectValue);
        for (const std::string& cut : cycles.getMemberNames())
            if (cut == "1000" || cycles[cut]["parameters"].isMember(parameter))
                kept[cut] = cycles[cut];
        cycles = kept;
    };
}

class PositionsPastTheirRange : public host_run::folder_test, public ::testing::WithParamInterface<refused_row> {};

TEST_P(PositionsPastTheirRange, RefuseTheCycleByNameAndPostNoPositionOfFrameZero)
{
    const refused_row& row = GetParam();
    Json::Value document = document_edits::scratch_example(row.example, folder);
    std::vector<int> operations;
    for (const auto& [id, text] : stored_operations::texts(document))
        operations.push_back(id);
    int operation = row.operation;
    if (row.change) {
        document = frame_posts::one_operation(row.example, operations.at(row.operation), folder, row.change);
        operations = {operations.at(row.operation)};
        operation = 0;
    }
    const frame_posts::framed_output out =
        frame_posts::post_in_frames(document, row.example, {{"11005: 0"}, row.frame}, folder);
    ASSERT_EQ(out.blocks.size(), 2u) << out.err;
    EXPECT_TRUE(holds(out.blocks[0], row.at_zero)) << out.blocks[0];
    EXPECT_FALSE(holds(out.blocks[1], row.at_zero)) << out.blocks[1];
    if (!row.past_range.empty()) {
        EXPECT_FALSE(holds(out.blocks[1], row.past_range)) << out.blocks[1];
    }
    if (!row.moved.empty()) {
        EXPECT_TRUE(holds(out.blocks[1], row.moved)) << out.blocks[1];
    }
    const std::string refused =
        frame_posts::refusal(row.title, stored_operations::operation_name(document, operations.at(operation)),
                             row.reason, out.copies[1].at(operation), row.cut);
    EXPECT_EQ(out.err.substr(0, refused.size()), refused) << out.err;
    EXPECT_EQ(out.exit_code, 1);
}

INSTANTIATE_TEST_SUITE_P(
    PositionsPastTheirRange, PositionsPastTheirRange,
    ::testing::Values(
        // The point at X 60 moves to 99980; the bore at X 90 would lie at 100010.
        refused_row{"probing_mill.json", {"11005: 0", "11003: -99920 0 0"}, 0, 2,
                    "Diameter Inside 4-Points (O9814)",
                    "the plane's shift of (99920, 0, 0) takes the parameter 'x_axis' to 100010, outside its limit",
                    "G65 P9810 X99980. Y15. Z10. F2000.", "G65 P9810 X90. Y30. Z10. F2000."},
        // The bore at X 20 would lie at 100000.
        refused_row{"renishaw_lathe_fanuc.json", {"11005: 0", "11010: 5000"}, 0, 1,
                    "Diameter Inside 4-points (O9814)",
                    "the axis factor X 5000 takes the parameter 'x_axis_1st' to 100000, outside its limit", "",
                    "G65 P9810 X20. Y10. Z20. F2000."},
        // The positions the cycles compute as they write (the clearance below the picked
        // surface) lie past the range: the touch at Z -11 would be written Z-100001.
        refused_row{"blum_fanuc.json", {"11005: 0", "11003: 99990 99990 99990"}, 0, 3, "Point One Axis",
                    "the plane's shift of (-99990, -99990, -99990) takes a position to -100001, past the "
                    "coordinates' range of 99999.9999 either side of 0",
                    "G65 P9703 X-99990. Y-99975. Z-99970. M1.", "G65 P9703 Z-11. M3.", "G65 P9703 Z-100001. M3."},
        refused_row{"renishaw_features.json", {"11005: 0", "11003: 99990 99990 99990"}, 0, 2,
                    "Rectangle Inside (O9812)",
                    "the plane's shift of (-99990, -99990, -99990) takes a position to -100001, past the "
                    "coordinates' range of 99999.9999 either side of 0",
                    "G65 P9810 X-99870. Y-99960. Z-99980. F2000.", "G65 P9810 Z-11.", "G65 P9810 Z-100001."},
        // KineticControl's bracketed words: the boss's sides at Z -6 move to -99997, its depth (the
        // height less the probe's radius 3) from -9 to -100000.
        refused_row{"kinetic_control_boss_corner_bore.json", {"11005: 0", "11003: 0 0 99991"}, 0, 1,
                    "Rectangle Outside",
                    "the plane's shift of (0, 0, -99991) takes a position to -100000, past the "
                    "coordinates' range of 99999.9999 either side of 0",
                    "", "o<probing-xy-rectangular-boss> call [60.] [40.] [-9.]",
                    "o<probing-xy-rectangular-boss> call [60.] [40.] [-100000.]"},
        // The bore PCD alone: its measuring height -5 moves to -99997, its K (the height less the
        // probe's radius 3) from -8 to -100000.
        refused_row{"renishaw_features.json", {"11005: 0", "11003: 0 0 99992"}, 0, 1, "PCD Bore (O9819)",
                    "the plane's shift of (0, 0, -99992) takes a position to -100000, past the "
                    "coordinates' range of 99999.9999 either side of 0",
                    "", "G65 P9819 C60. D10. K-8. B4. H0.05", "G65 P9819 C60. D10. K-100000. B4. H0.05",
                    keeping("pcdiameter")},
        // The touch point alone: its point at Z 0 moves to -99996, the touch's start 5 below it
        // to -100001, on no positioning line: only the command's touch list writes it.
        refused_row{"roeders_rms6.json", {"11005: 0", "11003: 0 0 99996"}, 0, 1, "SPOINT",
                    "the plane's shift of (0, 0, -99996) takes a position to -100001, past the "
                    "coordinates' range of 99999.9999 either side of 0",
                    "", "-S1=x70.000;y20.000;z-5.000;", "-S1=x70.000;y20.000;z-100001.000;",
                    keeping("Param_TA")},
        // The Makino bore alone, its X position band of 0.05 switched on: the centre at X 50
        // moves to 99999.95, inside the range, the band's upper bound to 100000.
        refused_row{"makino_bore_web.json", {"11005: 0", "11003: -99949.95 0 0"}, 0, 1, "Diameter Inside 4-Points",
                    "the plane's shift of (99949.95, 0, 0) takes a position to 100000, past the "
                    "coordinates' range of 99999.9999 either side of 0",
                    "", "[#120LT50.05]]", "[#120LT100000.]]",
                    [](Json::Value& cycles) {
                        cycles.removeMember("2");
                        cycles["1"]["parameters"]["position_x_tolerance"]["value"] = 0.05;
                        cycles["1"]["parameters"]["position_x_tolerance"]["enabled"] = true;
                    }}));

}  // namespace datum_targets_in_frames_test
