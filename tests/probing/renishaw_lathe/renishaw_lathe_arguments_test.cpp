/*
 * Pins the exact words that the LatheMacroOutput writers emit for the different controller
 * families. A test hands a writer's member pointer to word(), which runs it on a fresh list of
 * records and returns what was written, so an empty list means that the writer stayed silent.
 * Family 6 takes the RENx= spelling, family 7 numbered R parameters, and the remaining supported
 * families plain letter words. Tests that need their own number formats call restart(), parse the
 * formats, build the output themselves and then read records().
 */
#include "renishaw_lathe_fixture.h"

#include <gtest/gtest.h>

namespace renishaw_lathe_arguments_test {

using namespace renishaw_lathe_test;
using record_list = std::vector<std::string>;
using writer_member = void (LatheMacroOutput::*)(const variant&);

class RenishawLatheArguments : public RenishawLatheFixture {
protected:
    // Binds the member pointer to the output that written() supplies. The value is captured by
    // reference, which holds because written() returns the records and so has run the writer
    // before the argument goes away.
    record_list word(int family, writer_member member, const variant& value)
    {
        return written(family, [&](LatheMacroOutput& o) { (o.*member)(value); });
    }
};

// The words of 1.25 (a coordinate, angle, real and integer in the pinned formats).
TEST_F(RenishawLatheArguments, LetterWritersInEveryFamily)
{
    // One input, 1.25, goes through all the rows, so a different number in a column shows a
    // conversion: the percent writer divides by 100 and gives 0.0125, while the J and K writers
    // use the integer format and give 1. Some writers share a word, such as both D writers on R7,
    // and their rows must stay equal.
    const struct {
        const char* name;
        writer_member member;
        const char* iso;
        const char* okuma;
        const char* siemens;  // empty: no siemens form
    } rows[] = {
        {"x", &LatheMacroOutput::write_argument_x, "X1.25", "RENX=1.25", "R24=1.25"},
        {"y", &LatheMacroOutput::write_argument_y, "Y1.25", "RENY=1.25", "R25=1.25"},
        {"z", &LatheMacroOutput::write_argument_z, "Z1.25", "RENZ=1.25", "R26=1.25"},
        {"size x", &LatheMacroOutput::write_size_x, "X1.25", "RENX=1.25", "R24=1.25"},
        {"size y", &LatheMacroOutput::write_size_y, "Y1.25", "RENY=1.25", "R25=1.25"},
        {"size z", &LatheMacroOutput::write_size_z, "Z1.25", "RENZ=1.25", "R26=1.25"},
        {"a", &LatheMacroOutput::write_argument_a, "A1.25", "RENA=1.25", "R1=1.25"},
        {"b", &LatheMacroOutput::write_argument_b, "B1.25", "RENB=1.25", ""},
        {"c", &LatheMacroOutput::write_argument_c, "C1.25", "RENC=1.25", ""},
        {"d", &LatheMacroOutput::write_argument_d, "D1.25", "REND=1.25", "R7=1.25"},
        {"d2", &LatheMacroOutput::write_argument_d2, "D1.25", "REND=1.25", "R7=1.25"},
        {"e", &LatheMacroOutput::write_argument_e, "E1.25", "RENE=1.25", "R8=1.25"},
        {"f_percent_no_siemens", &LatheMacroOutput::write_argument_f_percent_no_siemens, "F0.0125", "RENF=0.0125", ""},
        {"f", &LatheMacroOutput::write_argument_f, "F1.25", "RENF=1.25", "R9=1.25"},
        {"h", &LatheMacroOutput::write_argument_h, "H1.25", "RENH=1.25", "R11=1.25"},
        {"j", &LatheMacroOutput::write_argument_j, "J1", "RENJ=1", "R5=1"},
        {"j_no_siemens", &LatheMacroOutput::write_argument_j_no_siemens, "J1", "RENJ=1", ""},
        {"k", &LatheMacroOutput::write_argument_k, "K1", "RENK=1", ""},
        {"m", &LatheMacroOutput::write_argument_m, "M1.25", "RENM=1.25", "R13=1.25"},
        {"q", &LatheMacroOutput::write_argument_q, "Q1.25", "RENQ=1.25", "R17=1.25"},
        {"r", &LatheMacroOutput::write_argument_r, "R1.25", "RENR=1.25", "R18=1.25"},
        {"r2", &LatheMacroOutput::write_argument_r2, "R1.25", "RENR=1.25", "R18=1.25"},
        {"t", &LatheMacroOutput::write_argument_t, "T1.25", "RENT=1.25", "R20=1.25"},
        {"u", &LatheMacroOutput::write_argument_u, "U1.25", "RENU=1.25", "R21=1.25"},
        {"v", &LatheMacroOutput::write_argument_v, "V1.25", "RENV=1.25", "R22=1.25"},
        {"w", &LatheMacroOutput::write_argument_w, "W1.25", "RENW=1.25", "R23=1.25"},
    };
    // A writer has to pass three checks per row: the word of each supported family, silence on an
    // empty variant, and silence in an unsupported family.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& [family, name] : families()) {
            // Families other than 6 and 7 fall through to the ISO column, so a new family with its
            // own spelling needs its own branch here.
            const std::string expected = family == 6 ? row.okuma : family == 7 ? row.siemens : row.iso;
            // An empty column stands for no record at all, which is not the same as one record
            // holding empty text.
            EXPECT_EQ(word(family, row.member, 1.25), expected.empty() ? record_list{} : record_list{str(expected)}) << name;
            EXPECT_EQ(word(family, row.member, variant()), record_list{}) << name;
        }
        // These numbers lie below, between and above the supported families, so the writers must
        // reject gaps in the range as well as its ends.
        for (const int unsupported : {-1, 1, 2, 9})
            EXPECT_EQ(word(unsupported, row.member, 1.25), record_list{}) << unsupported;
    }
}

// Separates the formats by giving them different precision; with equal precision a writer that
// used the wrong one would go unnoticed.
TEST_F(RenishawLatheArguments, FormatsOfTheWritersDiffer)
{
    restart();
    writer().number_formats.parse(L"1.3", 2);  // coordinates with three places, angles with four
    // Builds a new output per call without a restart, so the words of both families collect in one
    // list of records.
    const auto a = [&](int family) {
        LatheMacroOutput out = output(family);
        out.write_argument_a(1.23456);
    };
    a(0);
    a(7);
    // 1.23456 rounds to 1.2346 with the four places of the angle format and to 1.235 with the
    // three of the coordinate format, which shows that family 7 writes its R1 word as a
    // coordinate, not as an angle.
    EXPECT_EQ(records(), (record_list{str("A1.2346"), str("R1=1.235")}));
    // A size or a displacement on an axis's word is written as the axis word is: the coordinate format.
    restart();
    // Set again after restart(), so that this half does not depend on what the restart leaves of
    // the formats.
    writer().number_formats.parse(L"1.3", 2);
    LatheMacroOutput sizes = output(0);
    sizes.write_argument_x(1.23456);
    sizes.write_size_x(1.23456);
    sizes.write_distance_x(1.23456);
    EXPECT_EQ(records(), (record_list{str("X1.235"), str("X1.235"), str("X1.235")}));
    // The same input separates the two F writers: 50 becomes 50 / 100 = 0.5 as a percentage and
    // stays 50. in the plain one.
    EXPECT_EQ(word(0, &LatheMacroOutput::write_argument_f_percent_no_siemens, 50), record_list{str("F0.5")});
    EXPECT_EQ(word(0, &LatheMacroOutput::write_argument_f, 50), record_list{str("F50.")});
    // A real 2.0 still comes out without a decimal point, because the word is written as an
    // integer.
    EXPECT_EQ(word(0, &LatheMacroOutput::write_argument_j, 2.0), record_list{str("J2")});
    // Text is passed on behind the letter without number formatting, so a macro variable can stand
    // in for a coordinate.
    EXPECT_EQ(word(0, &LatheMacroOutput::write_argument_x, L"#100"), record_list{str("X#100")});
    // W acts as a switch as well as a number: 0 and 0.4 give no word, while 1 here and 1.25 in the
    // table above do. The cutoff therefore lies above 0.4 and not at zero.
    EXPECT_EQ(word(0, &LatheMacroOutput::write_argument_w, 0), record_list{});
    EXPECT_EQ(word(0, &LatheMacroOutput::write_argument_w, 0.4), record_list{});
    EXPECT_EQ(word(0, &LatheMacroOutput::write_argument_w, 1), record_list{str("W1.")});
    EXPECT_EQ(word(6, &LatheMacroOutput::write_argument_w, 2), record_list{str("RENW=2.")});
    EXPECT_EQ(word(7, &LatheMacroOutput::write_argument_w, 1), record_list{str("R23=1.")});
}

TEST_F(RenishawLatheArguments, ToolUpdateTypeIsTheTextUnchanged)
{
    for (const auto& [family, name] : families()) {
        EXPECT_EQ(word(family, &LatheMacroOutput::write_tool_update_type, L"T12A"), record_list{str("T12A")}) << name;
        // A numeric-looking text keeps all five decimals, which shows that it never passes through
        // a number format; no family puts a letter or parameter name in front either.
        EXPECT_EQ(word(family, &LatheMacroOutput::write_tool_update_type, L"1.23456"), record_list{str("1.23456")}) << name;
    }
    EXPECT_EQ(word(-1, &LatheMacroOutput::write_tool_update_type, L"T12A"), record_list{});
    EXPECT_EQ(word(0, &LatheMacroOutput::write_tool_update_type, variant()), record_list{});
}

TEST_F(RenishawLatheArguments, WorkOffsetWordsAndTheirUpdateRecords)
{
    // The two records that follow the word carry different numbers: 9500 repeats the number as it
    // was written, 9504 keeps the offset that was asked for.
    const auto datum = [](const std::string& text) { return "9500 output_set_datum_updated|" + text; };
    const auto offset = [](const std::string& text) { return "9504 output_set_work_offset_updated|" + text; };
    // Offsets 1 to 6 are written as they are. Above six, families 0 and 3 count on from 101, so 8
    // becomes 100 + (8 - 6) = 102, and family 4 writes 154 plus hundredths, so 12 becomes 154.06.
    // Families 5, 6 and 7 do not remap, and 6 and 7 also drop the decimal point. Zero is a real
    // value and is written as R19=0; an empty variant or an unsupported family gives neither the
    // word nor the update records.
    const struct {
        int family;
        variant value;
        record_list expected;
    } rows[] = {
        {0, 1, {str("S1."), datum("1."), offset("1")}},
        {0, 6, {str("S6."), datum("6."), offset("6")}},
        {0, 7, {str("S101."), datum("101."), offset("7")}},
        {3, 8, {str("S102."), datum("102."), offset("8")}},
        {4, 7, {str("S154.01"), datum("154.01"), offset("7")}},
        {4, 12, {str("S154.06"), datum("154.06"), offset("12")}},
        {4, 2, {str("S2."), datum("2."), offset("2")}},
        {5, 9, {str("S9."), datum("9."), offset("9")}},
        {5, 7, {str("S7."), datum("7."), offset("7")}},
        {6, 7, {str("RENS=7"), datum("7"), offset("7")}},
        {7, 7, {str("R19=7"), datum("7"), offset("7")}},
        {7, 0, {str("R19=0"), datum("0"), offset("0")}},
        {0, variant(), {}},
        {-1, 1, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.family) + " " + std::to_string(row.value.to_int()));
        EXPECT_EQ(word(row.family, &LatheMacroOutput::write_argument_s, row.value), row.expected);
    }
    // Haas above the sixth offset ignores the post's formats.
    restart();
    // With one decimal place 154.06 would round to 154.1 and name another offset, so both the word
    // and the 9500 record must keep two decimals here.
    writer().number_formats.parse(L"1.1", 4);
    output(4).write_argument_s(12);
    EXPECT_EQ(records(), (record_list{str("S154.06"), datum("154.06"), offset("12")}));
}

}  // namespace renishaw_lathe_arguments_test
