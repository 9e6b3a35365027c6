/*
 * Drives a writer through its macro-call methods and compares what it records with the exact words
 * expected for each kind. A test picks a kind with at(), calls one or more write methods and reads
 * records(), which keeps growing until restart() empties it. Settings changed at the top of a test
 * stay in force across restart(), so table-driven tests set them once. The last test reads the
 * finished program text instead of the records.
 */
#include "renishaw_writer_fixture.h"

namespace renishaw_macro_calls_test {

using namespace renishaw_test;

class RenishawMacroCalls : public RenishawWriterFixture {};

TEST_F(RenishawMacroCalls, CallWordsByKind)
{
    // Kinds 0 and 9 keep P9811 here although their protected moves call P8810 and P9510, so
    // write_macro_call takes the program number as given and its callers choose the series. The
    // lookup below uses at(), which throws for a kind without a row.
    const std::map<int, std::vector<std::string>> expected = {
        {-1, {}},
        {0, {str("G65"), str("P9811")}},
        {1, {str("G65"), str("P9811")}},
        {2, {str("G65"), str("P9811")}},
        {3, {str("G65"), str("P9811")}},
        {4, {str("G65"), str("P9811")}},
        {5, {str("G65"), str("P9811")}},
        {6, {str("G65"), str("P9811")}},
        {7, {str("CALL"), str("O9811")}},
        {8, {str("M165"), str("P9811")}},
        {9, {str("G65"), str("P9811")}}};
    for (const auto& [kind, name] : kinds()) {
        SCOPED_TRACE(name);
        restart();
        at(kind).write_macro_call(9811);
        EXPECT_EQ(records(), expected.at(kind));
    }
}

TEST_F(RenishawMacroCalls, DprintAddsW1ToTheProbeOnAndOffProgramsOnly)
{
    // W1. needs both a matching kind and exactly program 9832 or 9833. Kinds 7 and 8 stay plain
    // with those numbers, and 98320 shows that a matching prefix is not enough.
    settings().post.dprint_on_probe_commands = true;
    const struct {
        int kind;
        int program;
        // W1. shares one record with the program word, so "P9832 W1." is a single entry here, not
        // two.
        std::vector<std::string> words;
    } rows[] = {{1, 9832, {"G65", "P9832 W1."}},  {5, 9833, {"G65", "P9833 W1."}}, {1, 9810, {"G65", "P9810"}},
                {0, 8832, {"G65", "P8832"}},      {9, 9532, {"G65", "P9532"}},     {7, 9832, {"CALL", "O9832"}},
                {8, 9833, {"M165", "P9833"}},     {6, 98320, {"G65", "P98320"}}};
    for (const auto& row : rows) {
        restart();
        at(row.kind).write_macro_call(row.program);
        std::vector<std::string> expected;
        for (const std::string& word : row.words)
            expected.push_back(str(word));
        EXPECT_EQ(records(), expected) << row.kind << " " << row.program;
    }
}

TEST_F(RenishawMacroCalls, ProbeBlocksCallTheProgramsOfTheKind)
{
    const struct {
        int kind;
        std::vector<std::string> on;
        std::vector<std::string> off;
    } rows[] = {{0, {"G65", "P8832"}, {"G65", "P8833"}},   {1, {"G65", "P9832"}, {"G65", "P9833"}},
                {5, {"G65", "P9832"}, {"G65", "P9833"}},   {7, {"CALL", "O9832"}, {"CALL", "O9833"}},
                {8, {"M165", "P9832"}, {"M165", "P9833"}}, {9, {"G65", "P9532"}, {"G65", "P9533"}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        restart();
        at(row.kind).write_probe_on(true);
        at(row.kind).write_probe_off(true);
        // Both calls add to the same record list, so the on block must come first. Each block is
        // one numbered line between its own pair of code records: 9750 and 9751 for on, 9752 and
        // 9753 for off.
        EXPECT_EQ(records(), joined({{code(9750, "unknown"), seq, str(row.on[0]), str(row.on[1]), eol,
                                      code(9751, "unknown")},
                                     {code(9752, "unknown"), seq, str(row.off[0]), str(row.off[1]), eol,
                                      code(9753, "unknown")}}));
    }
    restart();
    // With a false argument neither the call nor the surrounding code records are written.
    at(1).write_probe_on(false);
    at(1).write_probe_off(false);
    EXPECT_TRUE(records().empty());
    // An unknown kind keeps the records around an empty line.
    at(-1).write_probe_on(true);
    EXPECT_EQ(records(), (std::vector<std::string>{code(9750, "unknown"), seq, eol, code(9751, "unknown")}));
}

TEST_F(RenishawMacroCalls, ConfiguredProbeLinesReplaceTheCall)
{
    settings().has_probe_on = true;
    settings().probe_on = {L"M19", L"G65 P9832", L"M0"};
    settings().has_probe_off = true;
    // An empty configured list is still a configured one: the off call then writes nothing, not
    // even records 9752 and 9753.
    settings().probe_off = {};
    at(1).write_probe_on(true);
    at(1).write_probe_off(true);
    // Each configured line becomes a numbered line of its own, its text kept whole as one word,
    // and all three share one 9750/9751 pair.
    EXPECT_EQ(records(), joined({{code(9750, "unknown")}, line({"M19"}), line({"G65 P9832"}), line({"M0"}),
                                 {code(9751, "unknown")}}));
    restart();
    // The false argument wins over configured lines too.
    at(1).write_probe_on(false);
    EXPECT_TRUE(records().empty());
}

TEST_F(RenishawMacroCalls, ProtectedMovesWriteTheSetWords)
{
    at(1).write_protected_move(variant(), variant(), variant(-5.25), variant());
    EXPECT_EQ(records(), line({"G65", "P9810", "Z-5.25"}));

    restart();
    // Arguments run X, Y, Z, feed. Kind 0 moves the program to the 8800 series, giving P8810.
    at(0).write_protected_move(variant(10.0), variant(-2.5), variant(3.0), variant(500.0));
    EXPECT_EQ(records(), line({"G65", "P8810", "X10.", "Y-2.5", "Z3.", "F500."}));

    restart();
    // Kind 7 writes arguments as P, letter and equals sign, so X 1.0 becomes PX=1. and M 2.0
    // becomes PM=2.
    at(7).write_protected_move_with_m(variant(1.0), variant(), variant(), variant(), variant(2.0));
    EXPECT_EQ(records(), line({"CALL", "O9810", "PX=1.", "PM=2."}));

    restart();
    at(9).write_protected_move_with_m(variant(), variant(4.0), variant(), variant(), variant(1.0));
    EXPECT_EQ(records(), line({"G65", "P9510", "Y4.", "M1."}));

    restart();
    // An M value alone is no reason to move: without an axis value the whole call is dropped, not
    // just the empty words.
    at(1).write_protected_move_with_m(variant(), variant(), variant(), variant(), variant(1.0));
    at(1).write_protected_move(variant(), variant(), variant(), variant());
    EXPECT_TRUE(records().empty());
}

TEST_F(RenishawMacroCalls, WidthCallsStraightAndAngled)
{
    // An angle within a tiny tolerance of a multiple of 90 gives the straight call P9812, whose
    // letter follows the axis and not the angle: axis 1 at 90.0000000001 still writes X20. Other
    // angles, such as 90.001, and axis 3 at any angle tried here use P9822 with A and D.
    const struct {
        int axis;
        double angle;
        std::vector<std::string> words;
    } rows[] = {{1, 0.0, {"G65", "P9812", "X20."}},          {2, 90.0, {"G65", "P9812", "Y20."}},
                {1, -180.0, {"G65", "P9812", "X20."}},       {2, 270.0, {"G65", "P9812", "Y20."}},
                {1, 45.0, {"G65", "P9822", "A45.", "D20."}}, {3, 0.0, {"G65", "P9822", "A0.", "D20."}},
                {3, 90.0, {"G65", "P9822", "A90.", "D20."}}, {1, 90.0000000001, {"G65", "P9812", "X20."}},
                {1, 90.001, {"G65", "P9822", "A90.001", "D20."}}};
    for (const auto& row : rows) {
        restart();
        at(1).write_width_call(row.axis, row.angle, 20.0, true, variant(), variant(), variant(), variant(), variant(),
                               variant(), variant(), variant(), variant(), variant(), variant(), variant());
        std::vector<std::string> expected = {seq};
        for (const std::string& word : row.words)
            expected.push_back(str(word));
        expected.push_back(eol);
        EXPECT_EQ(records(), expected) << row.axis << " " << row.angle;
    }
}

TEST_F(RenishawMacroCalls, WidthCallWordsInTheirOrder)
{
    // The false flag turns the radial value 2.0 into R-2.; the calls below that pass true keep its
    // sign. The feed value 50.0 is divided by 100 and comes out as F0.5.
    at(1).write_width_call(1, 0.0, 12.5, false, variant(2.0), variant(-10.0), variant(0.05), variant(0.2),
                           variant(4.0), variant(1), variant(12), variant(), variant(50.0), variant(3),
                           variant(0.5), variant(0.01));
    // Words follow a fixed order that differs from the argument order: R is passed before Z but
    // written after Q. The S word brings two code records directly behind it.
    EXPECT_EQ(records(), joined({{seq},
                                 {str("G65"), str("P9812"), str("X12.5"), str("Z-10."), str("H0.05"), str("M0.2"),
                                  str("Q4."), str("R-2."), str("S1."),
                                  code(9500, "output_set_datum_updated", "1."),
                                  code(9504, "output_set_work_offset_updated", "1"), str("T12."), str("F0.5"),
                                  str("W3."), str("U0.5"), str("V0.01")},
                                 {eol}}));

    restart();
    // The text T99 replaces the numeric offset 12 and is written as it stands, without the PX=
    // style of the other words.
    at(7).write_width_call(2, 180.0, 8.0, true, variant(2.0), variant(), variant(), variant(), variant(),
                           variant(), variant(12), variant(L"T99"), variant(), variant(4), variant(), variant());
    EXPECT_EQ(records(), line({"CALL", "O9812", "PY=8.", "PR=2.", "T99", "PW=4"}));

    restart();
    at(9).write_width_call(1, 0.0, 8.0, true, variant(), variant(), variant(), variant(), variant(), variant(),
                           variant(5), variant(L""), variant(), variant(0), variant(), variant());
    // A print value of 0 leaves the W word out.
    EXPECT_EQ(records(), line({"G65", "P9512", "X8.", "T5."}));

    restart();
    // For the unknown kind the width call leaves no trace at all, unlike write_probe_on, which
    // still writes an empty line.
    at(-1).write_width_call(1, 0.0, 8.0, true, variant(1.0), variant(), variant(), variant(), variant(), variant(),
                            variant(5), variant(), variant(), variant(), variant(), variant());
    EXPECT_TRUE(records().empty());
}

TEST_F(RenishawMacroCalls, TextModeNumbersTheLinesAndDropsTheRecords)
{
    text_only();
    // Line numbers start at the lower bound and rise by one, hence N1000 to N1002 below.
    labels().reset(1000, 1999);
    at(1).write_probe_on(true);
    at(1).write_protected_move(variant(1.5), variant(), variant(), variant(250.0));
    at(7).write_probe_off(true);
    // The code records around the probe calls do not reach the text. Switching from kind 1 to kind
    // 7 continues the same text and the same numbering.
    EXPECT_EQ(writer().nc_text, L"N1000 G65 P9832\r\nN1001 G65 P9810 X1.5 F250.\r\nN1002 CALL O9833\r\n");
}

}  // namespace renishaw_macro_calls_test
