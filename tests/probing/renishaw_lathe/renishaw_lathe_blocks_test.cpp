/*
 * Checks complete blocks of lathe macro output: call heads, probe on and off, protected moves and
 * tool calibration calls. A test sets the post settings, lets written() run one writer for a
 * family, and compares the resulting records, including block numbers and line ends, with a
 * literal list. Settings stay in force until they are assigned again, so the order of assignments
 * within a test is part of what it checks. Two tests switch to text mode to see numbering and
 * blanks as they appear in the finished lines.
 */
#include "renishaw_lathe_fixture.h"

#include <gtest/gtest.h>

namespace renishaw_lathe_blocks_test {

using namespace renishaw_lathe_test;
using record_list = std::vector<std::string>;

class RenishawLatheBlocks : public RenishawLatheFixture {};

// The print flag adds W1. inside the P record and not as a word of its own, and it leaves the
// Okuma and Siemens heads unchanged.
TEST_F(RenishawLatheBlocks, CallHeadsByFamilyMachineTypeAndPrintFlag)
{
    // For family 7 the machine type picks the form by exact, case-sensitive match: "Y-Axis - HMI"
    // gives RSP_9612, while the lower-case spelling falls back to L9612 as an empty type does.
    // Unsupported families write no head at all.
    const struct {
        int family;
        const wchar_t* machine_type;
        record_list plain;
        record_list probe_on_printed;  // 9832 with "DprintOnProbeCommands"
    } rows[] = {
        {0, L"", {str("G65"), str("P9612")}, {str("G65"), str("P9832 W1.")}},
        {3, L"", {str("G65"), str("P9612")}, {str("G65"), str("P9832 W1.")}},
        {4, L"", {str("G65"), str("P9612")}, {str("G65"), str("P9832 W1.")}},
        {5, L"", {str("G65"), str("P9612")}, {str("G65"), str("P9832 W1.")}},
        {6, L"", {str("CALL"), str("O9612")}, {str("CALL"), str("O9832")}},
        {7, L"Y-Axis - Standard", {str("L9612")}, {str("L9832")}},
        {7, L"Y-Axis - HMI", {str("RSP_9612")}, {str("RSP_9832")}},
        {7, L"y-axis - hmi", {str("L9612")}, {str("L9832")}},
        {7, L"", {str("L9612")}, {str("L9832")}},
        {-1, L"", {}, {}},
        {1, L"", {}, {}},
        {8, L"", {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.family);
        settings().post.machine_type = row.machine_type;
        // Reset in each round, because the previous row leaves the flag on.
        settings().post.dprint_on_probe_commands = false;
        EXPECT_EQ(written(row.family, [](LatheMacroOutput& o) { o.write_macro_call(9612); }), row.plain);
        settings().post.dprint_on_probe_commands = true;
        EXPECT_EQ(written(row.family, [](LatheMacroOutput& o) { o.write_macro_call(9832); }), row.probe_on_printed);
        // Only the probe programs take the suffix.
        EXPECT_EQ(written(row.family, [](LatheMacroOutput& o) { o.write_macro_call(9612); }), row.plain);
    }
    settings().post.dprint_on_probe_commands = true;
    // Together with 9832 above, these are the four probe on and off programs; 9631 below is the
    // direct neighbour of 9632 and must stay bare, so a loose range test would fail.
    for (const unsigned program : {9632u, 9633u, 9833u})
        EXPECT_EQ(written(0, [program](LatheMacroOutput& o) { o.write_macro_call(program); }),
                  (record_list{str("G65"), str("P" + std::to_string(program) + " W1.")}));
    EXPECT_EQ(written(0, [](LatheMacroOutput& o) { o.write_macro_call(9631); }), (record_list{str("G65"), str("P9631")}));
}

// The rows follow three rules. Family 5 uses 9832 whatever the mode and orientation. Family 7
// takes 9632 for orientation 1 outside mill-turn mode and 9832 otherwise. The others take 9632 in
// mill-turn mode or for orientation 1, and 9832 for the rest.
TEST_F(RenishawLatheBlocks, ProbeOnAndOffProgramsByFamilyModeAndOrientation)
{
    const struct {
        int family;
        bool mill_turn;
        int orientation;
        unsigned on;
    } rows[] = {
        {0, false, 1, 9632}, {0, false, 0, 9832}, {0, false, 2, 9832}, {0, true, 1, 9632}, {0, true, 0, 9632},
        {3, true, 0, 9632},  {4, true, 0, 9632},  {6, true, 0, 9632},  {4, false, 0, 9832}, {6, false, 1, 9632},
        {5, false, 1, 9832}, {5, true, 1, 9832},  {5, false, 0, 9832}, {7, false, 1, 9632}, {7, false, 0, 9832},
        {7, true, 1, 9832},
    };
    // Fixes the Siemens form to plain L calls, which is what head() expects for family 7.
    settings().post.machine_type = L"Y-Axis - Standard";
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.family) + " " + std::to_string(row.mill_turn) + " " +
                     std::to_string(row.orientation));
        set_mill_turn(row.mill_turn);
        const auto head = [&](unsigned program) {
            const std::string number = std::to_string(program);
            if (row.family == 7)
                return record_list{str("L" + number)};
            if (row.family == 6)
                return record_list{str("CALL"), str("O" + number)};
            return record_list{str("G65"), str("P" + number)};
        };
        record_list on = {code(9750), seq};
        for (const auto& word : head(row.on))
            on.push_back(word);
        on.insert(on.end(), {eol, code(9751)});
        record_list off = {code(9752), seq};
        // The off program is the on program plus one: 9632 pairs with 9633 and 9832 with 9833. The
        // table therefore lists just the on number.
        for (const auto& word : head(row.on + 1))
            off.push_back(word);
        off.insert(off.end(), {eol, code(9753)});
        EXPECT_EQ(written(row.family, [](LatheMacroOutput& o) { o.write_probe_on(true); }, 255, row.orientation), on);
        EXPECT_EQ(written(row.family, [](LatheMacroOutput& o) { o.write_probe_off(true); }, 255, row.orientation), off);
    }
}

TEST_F(RenishawLatheBlocks, ProbeBlocksHonourTheFlagCustomLinesAndUnsupportedFamilies)
{
    // Without the flag even the enclosing 9750 to 9753 codes are left out.
    EXPECT_EQ(written(0, [](LatheMacroOutput& o) { o.write_probe_on(false); }), record_list{});
    EXPECT_EQ(written(0, [](LatheMacroOutput& o) { o.write_probe_off(false); }), record_list{});
    // An unsupported family loses its call head but keeps the frame, so an empty numbered block
    // remains between the codes.
    EXPECT_EQ(written(-1, [](LatheMacroOutput& o) { o.write_probe_on(true); }),
              (record_list{code(9750), seq, eol, code(9751)}));

    // The flag is on to show that custom lines are written as given, with no W1. added.
    settings().post.dprint_on_probe_commands = true;
    settings().has_probe_on = true;
    settings().probe_on = {L"M46", L"#1=1 (ON)"};
    // Custom lines replace the standard call. They become separate numbered blocks but share a
    // single pair of 9750 and 9751 codes.
    EXPECT_EQ(written(6, [](LatheMacroOutput& o) { o.write_probe_on(true); }),
              joined({{code(9750)}, line({"M46"}), line({"#1=1 (ON)"}), {code(9751)}}));
    settings().has_probe_off = true;
    EXPECT_EQ(written(0, [](LatheMacroOutput& o) { o.write_probe_off(true); }), record_list{});  // no lines: nothing
    // has_probe_on is still set, so an empty list means that nothing is written; it does not bring
    // back the standard call.
    settings().probe_on.clear();
    EXPECT_EQ(written(0, [](LatheMacroOutput& o) { o.write_probe_on(true); }), record_list{});
}

TEST_F(RenishawLatheBlocks, ProbeBlocksInTextModeNumberTheirLines)
{
    restart();
    text_only();
    settings().has_probe_on = true;
    settings().probe_on = {L"M46"};
    // Orientation 0 outside mill-turn mode selects 9832 for on and so 9833 for off. Custom lines
    // are set for on alone, which leaves the off block with the standard call.
    LatheMacroOutput out = output(0, 255, 0);
    out.write_probe_on(true);
    out.write_probe_off(true);
    const auto lines = text_lines();
    // Asserted, not just expected, since the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 1), L"N");
    EXPECT_TRUE(lines[0].ends_with(L" M46"));
    EXPECT_TRUE(lines[1].ends_with(L" G65 P9833"));
    EXPECT_NE(lines[0], lines[1]);
}

TEST_F(RenishawLatheBlocks, ProtectedMovesInEveryForm)
{
    const variant none;
    // Captures by copy, because the returned function runs after this lambda's parameters are
    // gone.
    const auto move = [&](bool horizontal, variant x, variant y, variant z, variant f) {
        return [=](LatheMacroOutput& o) { o.write_protected_move(horizontal, x, y, z, f); };
    };
    // The first argument selects 9810 when true and 9610 when false. Empty axes and an empty
    // feedrate leave their words out.
    EXPECT_EQ(written(0, move(true, 1.5, none, -2.25, 500)),
              line({"G65", "P9810", "X1.5", "Z-2.25", "F500."}));
    EXPECT_EQ(written(0, move(false, none, none, 3, none)), line({"G65", "P9610", "Z3."}));
    EXPECT_EQ(written(3, move(false, 1.0, 2.0, 3.0, 0.5)), line({"G65", "P9610", "X1.", "Y2.", "Z3.", "F0.5"}));
    // Family 4 has a single program for both directions, so the argument must make no difference.
    for (const bool horizontal : {true, false})
        EXPECT_EQ(written(4, move(horizontal, 1.0, none, none, none)), line({"G65", "P9314", "X1."}));
    EXPECT_EQ(written(5, move(false, 1.0, none, none, none)), line({"G65", "P9610", "X1."}));
    settings().post.dprint_on_probe_commands = true;
    // Moves are not probe commands: with the print flag on, no W word follows.
    EXPECT_EQ(written(6, move(true, 1.0, 2.0, 3.0, 400)),
              line({"CALL", "O9810", "RENX=1.", "RENY=2.", "RENZ=3.", "RENF=400."}));
    // A feedrate without any axis is no move, so not even an empty block is written.
    EXPECT_EQ(written(0, move(true, none, none, none, 500)), record_list{});
    EXPECT_EQ(written(-1, move(true, 1.0, none, none, none)), record_list{});

    settings().post.machine_type = L"Y-Axis - Standard";
    // In this form the R parameters come before the L call within the block.
    EXPECT_EQ(written(7, move(true, 1.0, none, 2.0, none)), line({"R24=1.", "R26=2.", "L9810"}));
    EXPECT_EQ(written(7, move(false, 1.0, 2.0, 3.0, 50)), line({"R24=1.", "R25=2.", "R26=3.", "R9=50.", "L9610"}));

    settings().post.machine_type = L"Y-Axis - HMI";
    // The HMI form passes its arguments by position, so an empty one keeps its comma. The second
    // case reads 1.,,2.5,,300., with X, Y, Z in the first three of six places and the feedrate in
    // the fifth; dropping a comma would shift the feedrate onto another parameter.
    EXPECT_EQ(written(7, move(true, 1.0, none, none, none)),
              joined({{seq, str("RSP_9810")}, tight("("), tight("1."), tight(","), tight(","), tight(","), tight(","),
                      tight(","), tight(")"), {eol}}));
    EXPECT_EQ(written(7, move(false, 1.0, none, 2.5, 300)),
              joined({{seq, str("RSP_9610")}, tight("("), tight("1."), tight(","), tight(","), tight("2.5"), tight(","),
                      tight(","), tight("300."), tight(","), tight(")"), {eol}}));

    // Another machine type has neither form, and the numbered block stays empty.
    settings().post.machine_type = L"Lathe";
    EXPECT_EQ(written(7, move(true, 1.0, none, none, none)), (record_list{seq, eol}));
}

TEST_F(RenishawLatheBlocks, HmiMovesAreWrittenWithoutBlanks)
{
    settings().post.machine_type = L"Y-Axis - HMI";
    restart();
    text_only();
    LatheMacroOutput out = output(7);
    out.write_protected_move(true, 1.0, variant(), 2.5, 300);
    const auto lines = text_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with(L" RSP_9810(1.,,2.5,,300.,)")) << lines[0];
}

TEST_F(RenishawLatheBlocks, ToolCalibrationOnlyInMillTurnModeForListedTools)
{
    // Pairs a tool number with the value for the K word: tool 12 gives K3, tool 14 gives K7.
    settings().tool_calibrations = {{12, 3}, {14, 7}};
    const auto call = [](int tool) { return [tool](LatheMacroOutput& o) { o.write_tool_calibration_call(tool); }; };
    EXPECT_EQ(written(4, call(12)), record_list{});
    set_mill_turn(true);
    EXPECT_EQ(written(4, call(12)), (record_list{str("G65"), str("P9631"), str("K3"), eol}));
    EXPECT_EQ(written(0, call(14)), (record_list{str("G65"), str("P9631"), str("K7"), eol}));
    EXPECT_EQ(written(6, call(14)), (record_list{str("CALL"), str("O9631"), str("RENK=7"), eol}));
    // Siemens has no form of the K word, so the call goes out without the value. An unsupported
    // family, next, is left with the bare line end.
    EXPECT_EQ(written(7, call(14)), (record_list{str("L9631"), eol}));
    EXPECT_EQ(written(-1, call(14)), (record_list{eol}));
    // A tool that is not listed gives nothing, even in mill-turn mode.
    EXPECT_EQ(written(0, call(13)), record_list{});
    settings().tool_calibrations.clear();
    EXPECT_EQ(written(0, call(12)), record_list{});
}

}  // namespace renishaw_lathe_blocks_test
