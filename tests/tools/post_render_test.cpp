// The post processor stand-in's reading of intermediate files and its rendering of NC lines.
#include "nc_renderer.h"
#include "prbnci_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace post_render_test {

// A record as the add-in's writer puts it into the file.
std::string record(int code, const std::string& name, const std::string& value = "")
{
    // An empty value still takes its own line: record(15000, "END") gives "15000 END\r\n\r\n". The
    // reader can therefore take the line after a record's header as its value without looking at
    // it.
    return std::to_string(code) + " " + name + "\r\n" + value + "\r\n";
}

// Its empty value line belongs to it, so a file that stops after "15000 END\r\n" is still cut
// short.
const std::string end_record = record(15000, "END");

TEST(PrbNciReader, SplitsStatusLinesAndRecordsAndStopsAtTheEnd)
{
    // The two status lines end differently, "0" with CRLF and "1152" with a bare LF, and both must
    // be read. The record behind the end record is bait: it must not become an item.
    const std::string file = "0\r\n" + record(6000, "cycle_id", "double_point") + record(9000, "output_info_start") +
                             record(9207, "output_string", "G65 P9\xe9") + "1152\n" + end_record +
                             record(9207, "output_string", "after the end");
    // The items' names are views into the file this object holds, so it stays in a named variable
    // for as long as the items are looked at.
    const prbnci_file read = read_prbnci(file);
    const std::vector<prbnci_item>& items = read.items();
    // Two status lines, three records and the end record, which counts as an item itself. The
    // assertion stops the test here, before a shorter list would be indexed past its end.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_TRUE(items[0].status);
    EXPECT_EQ(items[0].code, 0);
    EXPECT_FALSE(items[1].status);
    EXPECT_EQ(items[1].code, 6000);
    EXPECT_EQ(items[1].name, "cycle_id");
    EXPECT_EQ(items[1].value, "double_point");
    EXPECT_EQ(items[2].value, "");
    EXPECT_EQ(items[3].value, "G65 P9\xc3\xa9");  // Latin-1 decoded into UTF-8
    EXPECT_TRUE(items[4].status);
    EXPECT_EQ(items[4].code, 1152);
    EXPECT_EQ(items[5].code, 15000);
    // The first status counts, 0 and not the later 1152; -1 stands for a file without a status
    // line, which keeps it apart from status 0.
    EXPECT_EQ(first_status(items), 0);
    EXPECT_EQ(first_status(read_prbnci(end_record).items()), -1);
    // The shortest file is held whole too: its record's name is a view into the file read.
    EXPECT_EQ(read_prbnci(end_record).items().at(0).name, "END");
}

// A high byte anywhere decodes, in the first eight bytes, across a word's end and in the
// short tail alike; a text without one is kept as it is.
TEST(PrbNciReader, DecodesEveryHighByteWhereverItLies)
{
    // These 17 characters fill two eight-byte words and leave one over, so the insertions below
    // reach both words and the tail.
    const std::string plain = "G65 P9810 X1. Y2.";
    EXPECT_EQ(latin1_to_utf8(plain), plain);
    // The bound is inclusive: at 17 the byte is appended behind the last character.
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        std::string bytes = plain;
        bytes.insert(at, "\xe9");
        std::string expected = plain;
        expected.insert(at, "\xc3\xa9");
        EXPECT_EQ(latin1_to_utf8(bytes), expected) << at;
        // The second high byte shows that decoding goes on correctly after the first one has made
        // the output longer than the input.
        EXPECT_EQ(latin1_to_utf8(bytes + "\xff"), expected + "\xc3\xbf") << at;
    }
}

TEST(PrbNciReader, AValueLineOfDigitsIsAValueNotAStatus)
{
    // The "3" looks just like a status line; only its place behind the record's header makes it a
    // value. Read as a status, it would give a third item.
    const prbnci_file read = read_prbnci(record(9206, "output_space_padding", "3") + end_record);
    const std::vector<prbnci_item>& items = read.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].status);
    EXPECT_EQ(items[0].value, "3");
}

// A file the post reads ends with the end record whole; one cut anywhere before does not.
TEST(PrbNciReader, OnlyAFileEndingWithTheWholeEndRecordEndsWithIt)
{
    const std::string file = "0\r\n" + record(9207, "output_string", "Q263  =") + end_record;
    EXPECT_TRUE(ends_with_end_record(file));
    EXPECT_TRUE(ends_with_end_record(end_record));
    // The cuts run from the empty file to one that lacks only the last LF, so even a missing final
    // byte counts as cut.
    for (std::size_t cut = 0; cut < file.size(); ++cut)
        EXPECT_FALSE(ends_with_end_record(file.substr(0, cut))) << cut;
    // Here the end record's text is another record's value, and the empty value line is missing
    // behind it.
    EXPECT_FALSE(ends_with_end_record("0\r\n" + record(9207, "output_string", "15000 END")));
    // These last bytes equal the end record exactly, but they do not begin a line, so comparing
    // the file's tail alone would not be enough.
    EXPECT_FALSE(ends_with_end_record("0\r\nX15000 END\r\n\r\n"));
}

// The file is given without its end record, which the loop appends to each case.
struct render_case {
    const char* what;
    std::string file;
    bool sequence_numbers;
    std::string expected;
};

TEST(NcRenderer, FollowsTheWritersTextModeRules)
{
    // Code 9200 starts a line even with numbering off: the first word then gets no space before
    // it, while a word in a file that starts without 9200 does.
    const std::string seq = record(9200, "output_sequence_number");
    const std::string end_line = record(9204, "output_end_line");
    auto word = [](const std::string& text) { return record(9207, "output_string", text); };
    const render_case cases[] = {
        {"numbered line", seq + word("G65") + word("P9810") + end_line, true, "N1 G65 P9810\n"},
        {"numbers count on", seq + word("A") + end_line + seq + word("B") + end_line, true, "N1 A\nN2 B\n"},
        {"no sequence numbers", seq + word("G65") + word("P9810") + end_line, false, "G65 P9810\n"},
        {"no space after 9203", seq + word("X") + record(9203, "output_no_space") + word("10.") + end_line, true,
         "N1 X10.\n"},
        {"a file starts off the line start", word("(A)") + end_line, true, " (A)\n"},
        {"after a line end the next word starts the line", end_line + word("B") + end_line, true, "\nB\n"},
        {"padding 9205 then 9206", end_line + record(9205, "output_seqno_padding") +
                                       record(9206, "output_space_padding", "3") + word("C") + end_line,
         true, "\n    C\n"},
        {"metadata and brackets print nothing",
         record(6000, "cycle_id", "x") + record(9600, "output_custom_log_start") + record(9601, "a", "b") +
             record(9700, "output_probe_label_program_end") + record(9500, "datum_updated", "1") + seq +
             word("D") + end_line,
         true, "N1 D\n"},
        {"an open line is emitted at the file's end", seq + word("E"), true, "N1 E\n"},
    };
    for (const render_case& c : cases) {
        // A new renderer for each case starts the numbers at N1 again and carries no open line
        // over.
        nc_renderer renderer(c.sequence_numbers);
        renderer.render(read_prbnci(c.file + end_record).items());
        EXPECT_EQ(renderer.text(), c.expected) << c.what;
    }
}

TEST(NcRenderer, OwnLinesCarryNoNumberAndCloseAnOpenLine)
{
    // One renderer takes both files, so its count runs on: the second file's line is N2, and the
    // lines of its own in between use up no number.
    nc_renderer renderer(true);
    renderer.own_line("%");
    // This file has no 9204, so its line is left open; "T20 M6" must still come out on a separate
    // line.
    renderer.render(
        read_prbnci(record(9200, "output_sequence_number") + record(9207, "output_string", "G65") + end_record).items());
    renderer.own_line("T20 M6");
    renderer.render(read_prbnci(record(9200, "output_sequence_number") + record(9207, "output_string", "G66") +
                                record(9204, "output_end_line") + end_record)
                        .items());
    EXPECT_EQ(renderer.text(), "%\nN1 G65\nT20 M6\nN2 G66\n");
}

TEST(NcRenderer, DeclarationsBecomeOneCommentPerResult)
{
    // The second variable has no label and must show an empty one, not the "Z" of the variable
    // before it. The third label would close the comment early and leave M30 outside it as a
    // command. The operation and cycle records do not show in the comments.
    const std::string file = "0\r\n" + record(10000, "variable_declaration_start") + record(10500, "variable_start") +
                             record(10501, "variable_operation", "2 1") + record(10502, "variable_cycle", "1 1") +
                             record(10503, "variable_key", "z") + record(10504, "variable_value", "#500") +
                             record(10505, "variable_label", "Z") + record(10699, "variable_end") +
                             record(10500, "variable_start") + record(10503, "variable_key", "z_error") +
                             record(10504, "variable_value", "#501") + record(10699, "variable_end") +
                             record(10500, "variable_start") + record(10503, "variable_key", "d") +
                             record(10504, "variable_value", "#502") + record(10505, "variable_label", "D) M30 (") +
                             record(10699, "variable_end") + record(10999, "variable_declaration_end") + end_record;
    // A label's parentheses become brackets, so that the comment ends where it began.
    EXPECT_EQ(declaration_comments(read_prbnci(file).items()),
              (std::vector<std::string>{"(VAR z = #500 \"Z\")", "(VAR z_error = #501 \"\")",
                                        "(VAR d = #502 \"D] M30 [\")"}));
    EXPECT_TRUE(declaration_comments(read_prbnci(end_record).items()).empty());
}

}  // namespace post_render_test
