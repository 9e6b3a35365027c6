/*
 * Checks the writer's two outputs: records in a file, each a line with code and name followed by a
 * value line, and NC text built in memory. A test opens the writer, which picks the outputs, the
 * file's name, the number formats and the language, then writes and compares the text or the
 * file's bytes. Formats, language and the counter of sequence numbers come from the shared
 * application, so what a test changes there has to be set before the open or write that uses it.
 */
#include "probing/output/probe_nci_writer.h"

#include "nci_writer_fixture.h"

#include "app/translator.h"
#include "probing/output/probe_nci_code.h"
#include "probing/probe_cycle.h"
#include "utility/file_lock.h"
#include "utility/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace probe_nci_writer_test {

using probing::probe_nci_writer;
using utility::variant;

using NciWriter = NciWriterFixture;

TEST_F(NciWriter, RecordModeWritesEveryOperationAsCodeNameAndValueLines)
{
    probe_nci_writer writer;
    // The last three arguments ask for a file name of its own per call, for the NC text and for
    // the file. The result tells only whether the file was opened.
    ASSERT_TRUE(writer.open(-1, -1, -1, false, false, true));
    variant vector;
    vector = utility::vector_3d(1, -2.5, 3);
    writer.write_code(1000);
    writer.write_record(1001, L"fanuc");
    writer.write_record(4004, 2.5);
    writer.write_record(4002, vector);
    // A record always has its value line, so a null value is written as "null", whereas a null
    // word further down is left out altogether.
    writer.write_record(5001, variant());
    writer.write_record_pair(3001, 101, 2);
    // A status is the bare number, without a name or a value line.
    writer.write_status(3);
    writer.write_string(L"G0", false);
    // The flag asks for no blank before the text. In the file it becomes a record of its own,
    // 9203, ahead of the string.
    writer.write_string(L"A", true);
    writer.write_sequence_number();
    writer.write_seqno_padding();
    writer.write_space_padding(3);
    writer.end_line();
    // A whole line is recorded as its three steps: sequence number, string and line end.
    writer.write_line(L"M5");
    // Format 2 rounds to four decimals here, so 12.3456789 becomes 12.3457; a text such as "#100"
    // is put after the address as it is.
    writer.write_word(L"X", 12.3456789, 2);
    writer.write_word(L"Z", L"#100", 2);
    // A null value and a text that gives no number write no word: an address alone is none.
    writer.write_word(L"Y", variant(), 2);
    writer.write_word(L"Q", variant(std::wstring()), 4);
    writer.set_datum_updated(1);
    writer.set_tool_updated();
    writer.set_rotary_axis_updated();
    writer.set_plane_measured();
    writer.set_work_offset_updated(L"G54");
    writer.validation_start();
    writer.validation_continue();
    // The seven actions leave five records: continue, stop, two jumps that carry the label 12 and
    // a jump to the program's end. The other two actions write nothing.
    for (int action = 0; action <= 6; ++action)
        writer.validation_option(action, 12);
    writer.validation_end();
    // A code missing from the name table is still written with its value, under the name
    // "unknown".
    writer.write_record(10500, 1);
    writer.write_code(0);

    // A code without a value keeps an empty value line, so codes and values stay in step for
    // whoever reads the file by pairs of lines.
    EXPECT_EQ(written(writer, nci_file()),
              "1000 post_settings_info_start\r\n\r\n"
              "1001 Post settings control name\r\nfanuc\r\n"
              "4004 Coordinate rotation needed\r\n2.500000\r\n"
              "4002 Tool plane origin\r\n(1.000000, -2.500000, 3.000000)\r\n"
              "5001 Geometry point\r\nnull\r\n"
              "3001 Operation start (Operation Id number, CheckOpHasProbing type\r\n101 2\r\n"
              "3\r\n"
              "9207 output_string\r\nG0\r\n"
              "9203 output_no_space\r\n\r\n9207 output_string\r\nA\r\n"
              "9200 output_sequence_number\r\n\r\n"
              "9205 output_seqno_padding\r\n\r\n"
              "9206 output_space_padding\r\n3\r\n"
              "9204 output_end_line\r\n\r\n"
              "9200 output_sequence_number\r\n\r\n9207 output_string\r\nM5\r\n9204 output_end_line\r\n\r\n"
              "9207 output_string\r\nX12.3457\r\n"
              "9207 output_string\r\nZ#100\r\n"
              "9500 output_set_datum_updated\r\n1\r\n"
              "9501 output_set_tool_updated\r\n\r\n"
              "9502 output_set_rotary_axis_updated\r\n\r\n"
              "9503 output_set_plane_measured\r\n\r\n"
              "9504 output_set_work_offset_updated\r\nG54\r\n"
              "8000 validation_start\r\n\r\n"
              "8005 validation_continue\r\n\r\n"
              "8006 validation_option_continue\r\n\r\n"
              "8007 validation_option_stop_m00\r\n\r\n"
              "8008 validation_option_goto\r\n12\r\n"
              "8008 validation_option_goto\r\n12\r\n"
              "8009 validation_option_goto_program_end\r\n\r\n"
              "8001 validation_end\r\n\r\n"
              "10500 unknown\r\n1\r\n"
              "0 Undefined_probe_nci_code\r\n\r\n");
    EXPECT_EQ(writer.nc_text, L"");
    EXPECT_FALSE(writer.text_mode);
    EXPECT_EQ(probing_app()->labels.next, 1999000u);  // record mode draws no number
}

TEST_F(NciWriter, AnyWritersTranslatorFallsBackToTheBuiltInEnglishTexts)
{
    // Each row puts the global translator into one state before a writer is made. "Remachining" is
    // the telling key, as its English text differs from the key itself.
    const struct {
        const char* global;
        void (*make)();
    } cases[] = {
        {"loaded", [] { probing::load_translator(); }},
        {"made without its table", [] {
             // An existing translator has to go first, or the one loaded by the row before could
             // simply be kept.
             probing::delete_global_translator();
             probing::ensure_global_translator();
         }},
        {"none", [] { probing::delete_global_translator(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.global);
        c.make();
        probing::probe_nci_writer writer;
        // Asked before and after open, because open loads the output language into the writer's
        // translator anew.
        EXPECT_EQ(writer.translator.translate(L"Remachining"), L"Re-machining");
        writer.open(-1, -1, -1, false, true, false);
        EXPECT_EQ(writer.translator.translate(L"Remachining"), L"Re-machining");
        EXPECT_EQ(writer.translator.translate(L"Within tolerance"), L"Within tolerance");
    }
}

TEST_F(NciWriter, NewWriterIsInRecordModeWithAClosedStream)
{
    // Record mode is the state a new writer starts in, but without an open stream its records go
    // nowhere and no file is created.
    probe_nci_writer writer;
    EXPECT_FALSE(writer.text_mode);
    EXPECT_FALSE(writer.at_line_start);
    EXPECT_TRUE(writer.record_mode);
    EXPECT_EQ(writer.nc_text, L"");
    EXPECT_FALSE(writer.stream.is_open());
    writer.write_line(L"G0");  // discarded
    EXPECT_EQ(writer.nc_text, L"");
    EXPECT_FALSE(std::filesystem::exists(nci_file()));
}

TEST_F(NciWriter, TextModeBuildsTheNcTextWithoutTouchingTheFile)
{
    probe_nci_writer writer;
    // False is the normal result here: no file was asked for, so none was opened.
    EXPECT_FALSE(writer.open(-1, -1, -1, false, true, false));
    EXPECT_TRUE(writer.text_mode);
    EXPECT_FALSE(writer.record_mode);
    EXPECT_FALSE(writer.at_line_start);
    // Opening doesn't count as a line start, so the first string gets its separating blank and the
    // text begins with " X1.".
    writer.write_string(L"X1.", false);
    EXPECT_EQ(writer.nc_text, L" X1.");
    writer.end_line();
    EXPECT_TRUE(writer.at_line_start);
    writer.write_string(L"Y2.", false);
    // Without the flag this would read "Y2. Z3."; with it the two strings join as "Y2.Z3.".
    writer.write_string(L"Z3.", true);
    writer.end_line();
    writer.write_line(L"G0");
    writer.write_string(L"T1", true);
    writer.write_space_padding(3);
    EXPECT_FALSE(writer.at_line_start);
    writer.end_line();
    // On an empty line this padding leaves the line start in force, while the sequence number
    // padding below ends it. M30 therefore gets a separating blank as well, and its line opens
    // with four blanks in all.
    writer.write_space_padding(3);
    EXPECT_TRUE(writer.at_line_start);
    writer.write_seqno_padding();
    EXPECT_FALSE(writer.at_line_start);
    writer.write_string(L"M30", false);
    writer.end_line();
    writer.write_sequence_number();
    writer.write_word(L"X", 0.5, 2);
    // Codes, records and validation options belong to the file alone and leave no trace in the
    // text.
    writer.write_code(9207);
    writer.write_record(9207, L"no text");
    writer.validation_option(0, 1);

    EXPECT_EQ(writer.nc_text, L" X1.\r\nY2.Z3.\r\nN1999000 G0\r\nT1   \r\n    M30\r\nN1999001 X0.5");
    // Two numbers were drawn, 1999000 by the whole line and 1999001 by the single call, so 1999002
    // is next.
    EXPECT_EQ(probing_app()->labels.next, 1999002u);
    EXPECT_FALSE(std::filesystem::exists(nci_file()));
}

TEST_F(NciWriter, ACoordinatePastTheRangeIsNoWordAndTheFirstIsKept)
{
    probe_nci_writer writer;
    writer.open(-1, -1, -1, false, true, false);
    // The limit itself is still allowed on both sides. "#100001" is a text and not a coordinate,
    // so its digits are not measured against the range.
    writer.write_word(L"X", 99999.9999, 2);
    writer.write_word(L"Y", -99999.9999, 2);
    writer.write_word(L"Z", L"#100001", 2);
    writer.write_word(L"D", -99999.9999, 4);
    // Integers and angles take any size.
    writer.write_word(L"A", 100001.0, 3);
    writer.write_word(L"P", 1999000, 1);
    EXPECT_FALSE(writer.refused_coordinate);
    // Both words are left out of the text, but only the first is remembered: -100001 stays
    // although 100000 is refused after it.
    writer.write_word(L"Z", -100001.0, 2);
    writer.write_word(L"X", 100000, 2);
    EXPECT_EQ(writer.nc_text, L" X99999.9999 Y-99999.9999 Z#100001 D-99999.9999 A100001. P1999000");
    EXPECT_EQ(writer.refused_coordinate, -100001.0);
    EXPECT_TRUE(writer.refused_position);
    EXPECT_EQ(probe_nci_writer::refused_coordinate_reason(-100001.0, true),
              L"it writes a position of -100001, past the coordinates' range of 99999.9999 either side of 0");

    // A real (a distance, a size) past the range is refused the same way, as a value.
    probe_nci_writer distances;
    distances.open(-1, -1, -1, false, true, false);
    // Format 4 marks a value and format 2 a position. The later position Y is refused too, yet
    // refused_position stays false because it describes the first refusal.
    distances.write_word(L"X", 100089.9999, 4);
    distances.write_word(L"Y", 100000.0, 2);
    EXPECT_EQ(distances.nc_text, L"");
    EXPECT_EQ(distances.refused_coordinate, 100089.9999);
    EXPECT_FALSE(distances.refused_position);
    // The caller can replace the sentence's subject and verb, here to blame the plane's turn for
    // the value.
    EXPECT_EQ(probe_nci_writer::refused_coordinate_reason(100089.9999, false, L"the plane's turn of 90 degrees",
                                                          L" takes"),
              L"the plane's turn of 90 degrees takes a value to 100089.9999, past the coordinates' range of "
              L"99999.9999 either side of 0");
}

TEST_F(NciWriter, BothModesAtOnceWriteTheRecordsAndBuildTheText)
{
    probe_nci_writer writer;
    ASSERT_TRUE(writer.open(-1, -1, -1, false, true, true));
    writer.write_line(L"G0");
    // Only the text carries the drawn number; the file's record 9200 just says that one belongs
    // there.
    EXPECT_EQ(writer.nc_text, L"N1999000 G0\r\n");
    EXPECT_EQ(written(writer, nci_file()),
              "9200 output_sequence_number\r\n\r\n9207 output_string\r\nG0\r\n9204 output_end_line\r\n\r\n");
}

TEST_F(NciWriter, OpeningWithoutTextKeepsTheModesAndTheText)
{
    probe_nci_writer writer;
    writer.open(-1, -1, -1, false, true, false);
    writer.write_string(L"G1", true);
    // An open without text changes neither mode. The writer stays in text mode alone, so the file
    // is opened but receives no records, and X1. continues the line that G1 began.
    ASSERT_TRUE(writer.open(-1, -1, -1, false, false, true));
    EXPECT_TRUE(writer.text_mode);
    EXPECT_FALSE(writer.record_mode);
    EXPECT_FALSE(writer.at_line_start);
    writer.write_string(L"X1.", false);
    EXPECT_EQ(writer.nc_text, L"G1 X1.");
    EXPECT_EQ(written(writer, nci_file()), "");

    // Asking for the text starts it afresh, and asking for the file along with it turns the
    // records on.
    ASSERT_TRUE(writer.open(-1, -1, -1, false, true, true));
    EXPECT_EQ(writer.nc_text, L"");
    EXPECT_TRUE(writer.record_mode);
}

TEST_F(NciWriter, OpeningEmptiesTheFileOfTheCallBefore)
{
    std::ofstream(nci_file(), std::ios::binary) << "old records\r\n";
    probe_nci_writer writer;
    ASSERT_TRUE(writer.open(-1, -1, -1, false, false, true));
    writer.write_code(9998);
    // The second open on the same writer also drops the 9998 record it wrote itself; only what
    // follows the last open remains.
    ASSERT_TRUE(writer.open(-1, -1, -1, false, false, true));
    writer.write_code(15000);
    EXPECT_EQ(written(writer, nci_file()), "15000 END\r\n\r\n");
}

TEST_F(NciWriter, PerCallNamesCarryModeOperationAndMiscWithTheirSigns)
{
    struct Case {
        int mode, op_id, misc;
        const char* name;
    };
    // The three numbers go into the name as they are, so unset values of -1 give
    // "-1_-1_-1_Probing.PrbNci". These files lie in the Probing folder below the NC folder, and
    // the common file is not created.
    const Case cases[] = {
        {4, 101, 1, "4_101_1_Probing.PrbNci"},
        {-1, -1, -1, "-1_-1_-1_Probing.PrbNci"},
        {6, 0, -25, "6_0_-25_Probing.PrbNci"},
    };
    for (const Case& c : cases) {
        probe_nci_writer writer;
        ASSERT_TRUE(writer.open(c.mode, c.op_id, c.misc, true, false, true)) << c.name;
        writer.write_status(1);
        EXPECT_EQ(written(writer, nc_folder() / "Probing" / c.name), "1\r\n") << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(nci_file()));
}

TEST_F(NciWriter, AFileThatCannotBeOpenedFailsOpenButNotTheText)
{
    // A folder of that name makes opening the file fail whatever rights the test runs with.
    std::filesystem::create_directories(nci_file());  // a folder in the file's place
    probe_nci_writer writer;
    EXPECT_FALSE(writer.open(-1, -1, -1, false, true, true));
    writer.write_line(L"G0");
    EXPECT_EQ(writer.nc_text, L"N1999000 G0\r\n");

    // The folder for per-call files is gone now, and open reports failure without creating it.
    std::filesystem::remove_all(nc_folder() / "Probing");
    EXPECT_FALSE(writer.open(4, 101, 1, true, false, true));
    EXPECT_FALSE(std::filesystem::exists(nc_folder() / "Probing"));
}

// Another process's post holds the folder's lock for the whole post: a writer outside it (a
// preview, a test copy) then leaves the file the post reads alone and only builds its text,
// and writes again once the post ended.
TEST_F(NciWriter, WhileAnotherPostHoldsTheFolderTheFileIsLeftAlone)
{
    struct Case {
        bool per_call_name;
        std::filesystem::path folder;
        const char* name;
    };
    // The two kinds of name lie in different folders, and each folder has its own lock file, so
    // both have to be tried.
    for (const Case& c : {Case{false, nci_folder(), "Probing.PrbNci"},
                          Case{true, nc_folder() / "Probing", "-1_-1_-1_Probing.PrbNci"}}) {
        SCOPED_TRACE(c.name);
        // Each row draws one number. Without the reset the second row would write N1999001 and
        // miss its expected text.
        probing_app()->labels.reset(1999000, 1999999);
        const std::filesystem::path file = c.folder / c.name;
        std::ofstream(file, std::ios::binary) << "the post's records\r\n";
        // Held through a pointer so that it can be let go halfway through the row, as when the
        // other post ends.
        auto other_post = std::make_unique<utility::file_lock>(utility::path_text(c.folder / "Probing.PrbLck"), false);
        ASSERT_TRUE(other_post->held());
        probe_nci_writer writer;
        EXPECT_FALSE(writer.open(-1, -1, -1, c.per_call_name, true, true));
        writer.write_line(L"G0");
        EXPECT_EQ(writer.nc_text, L"N1999000 G0\r\n");
        // Opening normally empties the file, so the old bytes show that the lock was checked
        // before the file was touched.
        EXPECT_EQ(read_file(file), "the post's records\r\n");

        other_post.reset();
        // The same writer is used again: an earlier refusal doesn't stick to it.
        ASSERT_TRUE(writer.open(-1, -1, -1, c.per_call_name, false, true));
        writer.write_code(15000);
        EXPECT_EQ(written(writer, file), "15000 END\r\n\r\n");
    }
}

TEST_F(NciWriter, ValuesStayOneLineAndUnstorableCharactersBecomeQuestionMarks)
{
    probe_nci_writer writer;
    ASSERT_TRUE(writer.open(-1, -1, -1, false, true, true));
    // The file holds one byte per character: U+00E9 fits as E9, while U+03A9 is past FF and
    // becomes "?".
    writer.write_string(L"(\u00e9\u03a9)", false);
    // Each CR and each LF turns into a blank of its own, so CR LF leaves two. A break kept inside
    // a value would add a line to the record and shift the pairs after it.
    writer.write_record(9207, L"G0\r\nG1\nG2\r");
    writer.write_record_pair(4001, L"a\nb", L"\u4e2d");
    writer.write_string(L"(two\r\nlines)", true);
    writer.end_line();
    // The NC text gets none of these replacements; characters and line breaks stay as given.
    EXPECT_EQ(writer.nc_text, L" (\u00e9\u03a9)(two\r\nlines)\r\n");
    EXPECT_EQ(written(writer, nci_file()),
              "9207 output_string\r\n(\xE9?)\r\n"
              "9207 output_string\r\nG0  G1 G2 \r\n"
              "4001 Tool plane matrix\r\na b ?\r\n"
              "9203 output_no_space\r\n\r\n9207 output_string\r\n(two  lines)\r\n"
              "9204 output_end_line\r\n\r\n");
}

TEST_F(NciWriter, OpenReparsesTheSettingsFormats)
{
    probe_nci_writer writer;
    // Parsed by hand only to show that open overwrites it with the settings' coordinate format.
    writer.number_formats.parse(L"3,2", 2);
    probing_app()->settings.formats.coordinate = L"+0.4";
    probing_app()->settings.formats.integer = L"s2 0";
    writer.open(-1, -1, -1, false, true, false);
    // Formats are chosen by number: 2 takes the coordinate setting changed above, 1 the integer
    // setting and 3 the unchanged default, which rounds 1.23456 to 1.235. A text passes through
    // unformatted.
    EXPECT_EQ(writer.format_value(0.5, 2), L"+.5");
    EXPECT_EQ(writer.format_value(7, 1), L" 7");
    EXPECT_EQ(writer.format_value(1.23456, 3), L"1.235");
    EXPECT_EQ(writer.format_value(L"abc", 6), L"abc");
    EXPECT_TRUE(writer.has_sign_format(1));
    EXPECT_TRUE(writer.has_sign_format(2));
    EXPECT_FALSE(writer.has_sign_format(3));
    EXPECT_FALSE(writer.has_sign_format(6));
    writer.write_word(L"X", -0.25, 2);
    writer.write_word(L"A", 90.0, 3);
    EXPECT_EQ(writer.nc_text, L" X-.25 A90.");
}

TEST_F(NciWriter, WithoutAnApplicationTheDefaultFormatsAreParsed)
{
    destroy_application();
    probe_nci_writer writer;
    writer.open(-1, -1, -1, false, true, false);
    EXPECT_EQ(writer.format_value(0.5, 2), L"+.5");
    EXPECT_EQ(writer.format_value(5, 1), L"+5.");
    // The counter belongs to the application, so without one the word has no number and only "N"
    // is left.
    writer.write_sequence_number();
    EXPECT_EQ(writer.nc_text, L"N");
}

TEST_F(NciWriter, OpenLoadsTheOutputLanguageIntoItsOwnTranslator)
{
    // The language file has to be in place before open, which reads it.
    std::ofstream(install_folder() / "translation" / "de.json", std::ios::binary) << R"({"Operation": "Arbeitsgang"})";
    probing_app()->settings.post.control_language = L"de";
    probe_nci_writer writer;
    writer.open(-1, -1, -1, false, true, false);
    EXPECT_EQ(writer.translator.language, L"de");
    EXPECT_EQ(writer.translator.translate(L"Operation"), L"Arbeitsgang");
    EXPECT_TRUE(win32::message_boxes().empty());

    probing_app()->settings.post.control_language = L"xx";
    // Reopening replaces the German texts even though the new language can't be loaded, so
    // "Operation" comes back in English instead of as "Arbeitsgang".
    writer.open(-1, -1, -1, false, true, false);
    EXPECT_EQ(writer.translator.translate(L"Operation"), L"Operation");
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Failed to load language xx");
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");

    probing_app()->silent = true;
    // Loading fails again, but the count stays at the one box from before, which was not cleared.
    writer.open(-1, -1, -1, false, true, false);
    EXPECT_EQ(win32::message_boxes().size(), 1u);
}

TEST(ProbeNciCodeName, NamesTheCodesOfTheTableAndNothingElse)
{
    // The unknown codes lie beside and between known ones, such as 10999 and 11001, so a lookup
    // that took the nearest entry or a whole range would be caught.
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L"Undefined_probe_nci_code"},
        {1004, L"Post settings output language"},
        {2001, L"Number of unique variables used in program"},
        {3001, L"Operation start (Operation Id number, CheckOpHasProbing type"},
        {6008, L"cycle_number_of_parameters"},
        {7999, L"cycle_parameter_end"},
        {8999, L"conditions_info_end"},
        {9001, L"output_move_retract"},
        {9700, L"output_probe_label_program_end"},
        {11009, L"modify_control_language"},
        {15000, L"END"},
        {16021, L"probing_operation_info_label_after"},
        {1, L"unknown"},
        {-1, L"unknown"},
        {10000, L"unknown"},
        {10505, L"unknown"},
        {10999, L"unknown"},
        {11001, L"unknown"},
        {16022, L"unknown"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(probing::probe_nci_code_name(code), name) << code;
}

TEST(TextIfWritable, KeepsTextsOfOneByteCharactersOnly)
{
    // U+00FF is the last character kept. One character past it, such as U+0100, empties the whole
    // text, unlike the writer's records, which replace just that character with "?".
    EXPECT_EQ(probing::text_if_writable(L"Bore \u00d8 \u00ff"), L"Bore \u00d8 \u00ff");
    EXPECT_EQ(probing::text_if_writable(L""), L"");
    EXPECT_EQ(probing::text_if_writable(L"Bore \u0100"), L"");
    EXPECT_EQ(probing::text_if_writable(L"\u4e2d"), L"");
}

}  // namespace probe_nci_writer_test
