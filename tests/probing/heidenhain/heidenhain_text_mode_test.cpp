// The NC text of the Heidenhain writers: the TCH PROBE block with its rotation variants and
// the ISO header, the plain block, the linear move and the branches.
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_417.h"
#include "probing/cnc_definition/settings_scope.h"

#include <memory>

namespace heidenhain_text_mode_test {

using probing::cnc_definition::heidenhain;
using utility::variant;

// Compares the NC text the writers collect, character for character, with expected lines and in
// places with the records written beside it. Each test puts its settings in scope, switches the
// writer to text mode and calls one of the block, branch or move writers; text_lines() then splits
// the result. Settings decide the form of rotations and labels, and the translator supplies the
// words. Text mode has to be started after SetUp(), which switches it off.
class HeidenhainTextMode : public heidenhain_test::output_fixture {
protected:
    // The 417 cycle of the worked example: rotation 30, tolerance block inactive.
    std::shared_ptr<heidenhain::Cycle_TCH_PROBE_417> worked_example_cycle(bool iso_dialect)
    {
        // A cycle of the real class rather than the fixture's cycle_, so add() cannot be used and
        // the parameters are pushed by hand below.
        auto cycle = std::make_shared<heidenhain::Cycle_TCH_PROBE_417>(8, iso_dialect);
        cycle->set_owners(controller_, {});
        cycle->tool_plane_rotation = 30.0;
        // Keeps tolerance branches out of the block, so the expected text is just rotation, header
        // and Q lines.
        cycle->validation.active = false;
        // The order here is the order of the Q lines in the text. Q305 is given as text, which is
        // why it appears as a plain 12, while the number 1 of Q303 appears as "+1.".
        const std::pair<probing::cycle::parameter_ptr, variant> values[] = {
            {heidenhain::make_parameter_q263(L"", L""), 10.0}, {heidenhain::make_parameter_q264(L"", L""), 5.5},
            {heidenhain::make_parameter_q294(L"", L""), -2.0}, {heidenhain::make_parameter_q320(L"", L""), 2.0},
            {heidenhain::make_parameter_q260(L"", L""), 50.0}, {heidenhain::make_parameter_q305(L"", L""), L"12"},
            {heidenhain::make_parameter_q333(L"", L""), 0.0},  {heidenhain::make_parameter_q303(L"", L""), 1},
        };
        for (const auto& [parameter, value] : values) {
            parameter->value = value;
            cycle->parameters.push_back(parameter);
        }
        return cycle;
    }
};

// The writer has no switch for sequence numbers: every line but a parameter line starts with
// one, and without an application object that is the bare "N".
std::wstring numbered(const std::wstring& text)
{
    return L"N " + text;
}

// The value is right-aligned in the 11 characters after "=": seven blanks and "+10.", or nine
// blanks and "12". The "~" says that the block goes on, so the last line must not have it. These
// lines carry no sequence number.
const std::vector<std::wstring> worked_example_q_lines = {
    L" Q263  =       +10. ;1ST POINT 1ST AXIS ~",
    L" Q264  =       +5.5 ;1ST POINT 2ND AXIS ~",
    L" Q294  =        -2. ;1ST POINT 3RD AXIS ~",
    L" Q320  =        +2. ;SET-UP CLEARANCE ~",
    L" Q260  =       +50. ;CLEARANCE HEIGHT ~",
    L" Q305  =         12 ;NO IN TABLE ~",
    L" Q333  =        +0. ;DATUM ~",
    L" Q303  =        +1. ;MEAS. VALUE TRANSFER",
};

// Rotation form and dialect vary independently: the first changes only the lines around the block,
// the second only the header.
TEST_F(HeidenhainTextMode, WorkedExampleAndItsRotationAndDialectVariants)
{
    // The two forms are undone differently. CYCL DEF 10 sets an absolute angle, so the reset is
    // ROT+0 for any angle; PLANE RELATIV adds to the current one, so the reset has to carry the
    // opposite sign, SPC-30 after SPC+30.
    const struct {
        bool plane_relative;
        bool iso_dialect;
        std::vector<std::wstring> before;
        std::wstring header;
        std::vector<std::wstring> after;
    } variants[] = {
        {false, false, {L"CYCL DEF 10.0 ROTATION", L"CYCL DEF 10.1 ROT+30."}, L"TCH PROBE 417 DATUM IN TS AXIS ~",
         {L"CYCL DEF 10.0 ROTATION", L"CYCL DEF 10.1 ROT+0."}},
        {true, false, {L"PLANE RELATIV SPC+30. STAY"}, L"TCH PROBE 417 DATUM IN TS AXIS ~",
         {L"PLANE RELATIV SPC-30. STAY"}},
        {false, true, {L"CYCL DEF 10.0 ROTATION", L"CYCL DEF 10.1 ROT+30."}, L"G417 DATUM IN TS AXIS ~",
         {L"CYCL DEF 10.0 ROTATION", L"CYCL DEF 10.1 ROT+0."}},
        {true, true, {L"PLANE RELATIV SPC+30. STAY"}, L"G417 DATUM IN TS AXIS ~", {L"PLANE RELATIV SPC-30. STAY"}},
    };
    for (const auto& variant_case : variants) {
        SCOPED_TRACE(::testing::Message() << "plane relative " << variant_case.plane_relative << ", ISO "
                                        << variant_case.iso_dialect);
        // Each variant needs an empty record file, because the checks at the end count the strings
        // and look at the last two records.
        SetUp();
        ProbingAppSettings settings;
        settings.post.use_plane_relative = variant_case.plane_relative;
        const probing::cnc_definition::settings_scope scope(settings);
        // Must come after SetUp(), which clears text mode. Records are still written, so one call
        // feeds both comparisons.
        start_text_mode();
        const auto cycle = worked_example_cycle(variant_case.iso_dialect);
        EXPECT_TRUE(heidenhain::write_cycle_block(*cycle, writer_));

        std::vector<std::wstring> expected;
        for (const std::wstring& line : variant_case.before)
            expected.push_back(numbered(line));
        expected.push_back(numbered(variant_case.header));
        expected.insert(expected.end(), worked_example_q_lines.begin(), worked_example_q_lines.end());
        for (const std::wstring& line : variant_case.after)
            expected.push_back(numbered(line));
        EXPECT_EQ(text_lines(), expected);

        // Record mode beside it: the same strings, then the two messages with N = 12.
        std::vector<std::string> strings = strings_by_line();
        // Every text line needs one entry in the records. The check also makes the index below
        // valid: the header stands at 2 after the two CYCL DEF lines and at 1 after the single
        // PLANE line.
        ASSERT_EQ(strings.size(), expected.size());
        EXPECT_EQ(strings[variant_case.before.size()],
                  variant_case.iso_dialect ? "G417 DATUM IN TS AXIS ~" : "TCH PROBE 417 DATUM IN TS AXIS ~");
        EXPECT_EQ(strings.back(), variant_case.plane_relative ? "PLANE RELATIV SPC-30. STAY" : "CYCL DEF 10.1 ROT+0.");
        const std::vector<std::string> all = records();
        // The sizes are unsigned, so size() - 2 would wrap round to a huge index on a shorter
        // list.
        ASSERT_GE(all.size(), 2u);
        EXPECT_EQ(all[all.size() - 2], "9500 output_set_datum_updated|12");
        EXPECT_EQ(all[all.size() - 1], "9504 output_set_work_offset_updated|12");
    }
}

// With records off, the block must still give its full text, including the probe-on and probe-off
// lines, and the file must stay empty.
TEST_F(HeidenhainTextMode, TextOnlyModeWritesNoRecordsAndNoBareRecords)
{
    ProbingAppSettings settings;
    settings.has_probe_on = true;
    settings.probe_on = {L"M27", L"M28"};
    settings.has_probe_off = true;
    settings.probe_off = {L"M29"};
    const probing::cnc_definition::settings_scope scope(settings);
    start_text_mode();
    // SetUp() does not restore this switch. It does not leak into other tests because googletest
    // builds a new fixture object for each one.
    writer_.record_mode = false;
    cycle_->number = 431;
    cycle_->display_name_ = L"TCH PROBE 431 MEASURE PLANE";
    add(heidenhain::make_parameter_q263(L"", L""), 1.25);
    EXPECT_TRUE(heidenhain::write_cycle_block(*cycle_, writer_));
    // With a single parameter its line is also the last one: the header ends with "~" and the Q
    // line does not.
    EXPECT_EQ(text_lines(), (std::vector<std::wstring>{numbered(L"M27"), numbered(L"M28"),
                                                       numbered(L"TCH PROBE 431 MEASURE PLANE ~"),
                                                       L" Q263  =      +1.25 ;1ST POINT 1ST AXIS", numbered(L"M29")}));
    EXPECT_TRUE(records().empty());
}

// The NC text the operation panel shows is the posted text: a translation's line breaks are
// blanks, a label without ";" is still a comment, a ";" in the cycle's name keeps the "~".
TEST_F(HeidenhainTextMode, TranslationsKeepEveryLineOfTheBlock)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    start_text_mode();
    // A parameter is looked up by its whole text, "Q263 ;1ST POINT 1ST AXIS", not by the words
    // after the semicolon. The three entries cover CR LF, a lone CR and a lone LF.
    writer_.translator.language_table = {{L"TCH PROBE 431 MEASURE PLANE", L"TCH PROBE 431 EBENE;\r\nMESSEN"},
                                         {L"Q263 ;1ST POINT 1ST AXIS", L"1. PUNKT\r1. ACHSE"},
                                         {L"Q264 ;1ST POINT 2ND AXIS", L"Q264 ;1. PUNKT\n2. ACHSE"}};
    cycle_->number = 431;
    cycle_->display_name_ = L"TCH PROBE 431 MEASURE PLANE";
    add(heidenhain::make_parameter_q263(L"", L""), 1.25);
    add(heidenhain::make_parameter_q264(L"", L""), 2.0);
    EXPECT_TRUE(heidenhain::write_cycle_block(*cycle_, writer_));
    // CR and LF become one blank each, hence the two blanks before MESSEN. The semicolon in the
    // name turns into a comma, since a comment starting there would swallow the "~" and cut the
    // block off from its Q lines.
    EXPECT_EQ(text_lines(), (std::vector<std::wstring>{numbered(L"TCH PROBE 431 EBENE,  MESSEN ~"),
                                                       L" Q263  =      +1.25 ;1. PUNKT 1. ACHSE ~",
                                                       L" Q264  =        +2. ;1. PUNKT 2. ACHSE"}));
}

// Operation 12 is the third one added and the probe index is 1, which gives the suffix _3_1 on the
// branch labels.
TEST_F(HeidenhainTextMode, ToleranceBranchOfTheWorkedExampleLineForLine)
{
    for (const int id : {10, 11, 12, 16, 17})
        add_operation(id);
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    start_text_mode();
    probing::cycle::validation_block block;
    // entries[0] is the scrap case, where action 1 writes M00 and then jumps to continue.
    // entries[1] is re-machining, where action 3 jumps to the operation in goto_id; 17 is the
    // fifth in the list.
    block.entries[0].action = 1;
    block.entries[1].action = 3;
    block.entries[1].goto_id = 17;
    EXPECT_TRUE(controller_->output_tolerance_branch(writer_, 12, 1, block, L"+Q182 EQU +1", L"+Q181 EQU +1"));
    // Both conditions are tested before the jump on "+0 EQU +0", which always holds and so catches
    // everything else. Each case ends with a jump, so control never runs on into the next one.
    const std::wstring lines[] = {
        L"FN 9: IF +Q182 EQU +1 GOTO LBL \"PRB_SCRAP_3_1\"",
        L"FN 9: IF +Q181 EQU +1 GOTO LBL \"PRB_REMACH_3_1\"",
        L"FN 9: IF +0 EQU +0 GOTO LBL \"PRB_WITHIN_3_1\"",
        L";Scrap",
        L"LBL \"PRB_SCRAP_3_1\"",
        L"M00",
        L"FN 9: IF +0 EQU +0 GOTO LBL \"PRB_CONTINUE_3_1\"",
        L";Re-machining",
        L"LBL \"PRB_REMACH_3_1\"",
        L"FN 9: IF +0 EQU +0 GOTO LBL \"PRB_OP_LABEL_5\" ; Operation - 5",
        L";Within tolerance",
        L"LBL \"PRB_WITHIN_3_1\"",
        L"FN 9: IF +0 EQU +0 GOTO LBL \"PRB_CONTINUE_3_1\"",
        L";Continue",
        L"LBL \"PRB_CONTINUE_3_1\"",
    };
    std::vector<std::wstring> expected;
    for (const std::wstring& line : lines)
        expected.push_back(numbered(line));
    EXPECT_EQ(text_lines(), expected);

    // Drops the branch text, so that the next comparison sees just the two labels. The first is
    // the target of the re-machining jump above.
    start_text_mode();
    EXPECT_TRUE(controller_->output_operation_label(17, 5, writer_));
    EXPECT_TRUE(controller_->output_operation_end_label(writer_));
    EXPECT_EQ(text_lines(), (std::vector<std::wstring>{numbered(L"LBL \"PRB_OP_LABEL_5\""),
                                                       numbered(L"LBL \"PRB_PROGRAM_END\"")}));
}

// The same block is written twice without SetUp() in between, once with named and once with
// numbered labels.
TEST_F(HeidenhainTextMode, GotoOptionBranchWithNamesAndWithNumbers)
{
    for (const int id : {10, 11, 12})
        add_operation(id);
    probing::cycle::validation_block block;
    // This branch reads entries[5], not the entries of the tolerance branch.
    block.entries[5].action = 4;
    {
        ProbingAppSettings settings;
        const probing::cnc_definition::settings_scope scope(settings);
        start_text_mode();
        EXPECT_TRUE(controller_->output_goto_option_branch(writer_, 12, 2, block));
        EXPECT_EQ(text_lines(),
                  (std::vector<std::wstring>{numbered(L"FN 9: IF +0 EQU +0 GOTO LBL \"PRB_GOTO_3_2\""),
                                             numbered(L";Within tolerance"), numbered(L"LBL \"PRB_GOTO_3_2\""),
                                             numbered(L"FN 9: IF +0 EQU +0 GOTO LBL \"PRB_PROGRAM_END\" ; End label"),
                                             numbered(L";Continue"), numbered(L"LBL \"PRB_GOTO_CONT_3_2\"")}));
        // Checked before the second run, because the file is not emptied and would then hold both
        // sets of records.
        EXPECT_EQ(records_starting("80"),
                  (std::vector<std::string>{"8000 validation_start|", "8004 validation_within_tolerance|",
                                            "8009 validation_option_goto_program_end|", "8005 validation_continue|",
                                            "8001 validation_end|"}));
    }
    ProbingAppSettings settings;
    settings.post.use_label_numbers = true;
    const probing::cnc_definition::settings_scope scope(settings);
    // Clears the text of the first run. The label pool needs no reset: named labels drew no
    // number, so the jump starts at 1999000, continue gets 1999001 and the end label is 1999999.
    start_text_mode();
    EXPECT_TRUE(controller_->output_goto_option_branch(writer_, 12, 2, block));
    EXPECT_EQ(text_lines(), (std::vector<std::wstring>{numbered(L"FN 9: IF +0 EQU +0 GOTO LBL 1999000"),
                                                       numbered(L";Within tolerance"), numbered(L"LBL 1999000"),
                                                       numbered(L"FN 9: IF +0 EQU +0 GOTO LBL 1999999 ; End label"),
                                                       numbered(L";Continue"), numbered(L"LBL 1999001")}));
}

// The arguments are X, Y, Z and feed, and an empty one leaves out its word.
TEST_F(HeidenhainTextMode, LinearMoveWordsAndNothingForFourNulls)
{
    ProbingAppSettings settings;
    const probing::cnc_definition::settings_scope scope(settings);
    start_text_mode();
    // With four empty values not even a sequence number may appear, so both the text and the
    // records stay empty.
    heidenhain::write_linear_move(writer_, {}, {}, {}, {});
    EXPECT_TRUE(writer_.nc_text.empty());
    EXPECT_TRUE(records().empty());
    heidenhain::write_linear_move(writer_, {}, {}, 5.0, {});
    heidenhain::write_linear_move(writer_, 1.0, -2.5, 30.0, 250.0);
    heidenhain::write_linear_move(writer_, {}, {}, {}, 80.0);
    EXPECT_EQ(text_lines(),
              (std::vector<std::wstring>{L"N L Z+5.", L"N L X+1. Y-2.5 Z+30. F+250.", L"N L F+80."}));
    // One sequence number for each of the three moves that had a value; the empty call adds none.
    EXPECT_EQ(records_starting("9200").size(), 3u);
}

// The plain block differs from the TCH PROBE block in several ways: it writes parameters marked as
// excluded, puts text values in quotes and has one blank before "=" instead of two.
TEST_F(HeidenhainTextMode, PlainBlockIgnoresTheFlagsAndTheSpecialRules)
{
    ProbingAppSettings settings;
    settings.post.use_plane_relative = true;
    settings.has_probe_on = false;  // the plain block reads only the lists
    settings.probe_on = {L"M27"};
    settings.has_probe_off = false;
    settings.probe_off = {L"M28"};
    const probing::cnc_definition::settings_scope scope(settings);
    start_text_mode();
    cycle_->number = 404;
    cycle_->display_name_ = L"CYCL DEF 393 MEASURE CENTER OF ROTATION";
    cycle_->tool_plane_rotation = -12.5;
    // Marked as excluded, yet it must appear in the text as the first Q line.
    auto skipped = heidenhain::make_parameter_q263(L"", L"");
    skipped->excluded_from_cycle_lines = true;
    add(skipped, 1.0);
    add(heidenhain::make_parameter_q305(L"", L""), L"7");
    add(heidenhain::make_parameter_qs400(L"", L""), L"0");
    // The last argument 1 gives the parameter the name QS330 in the text.
    add(heidenhain::make_parameter_q330(L"", L"", 1), L"0");
    EXPECT_TRUE(heidenhain::write_plain_cycle_block(*cycle_, writer_));
    // M27 and M28 appear although both flags are false. The rotation of -12.5 is undone by +12.5,
    // before the probe-off line.
    EXPECT_EQ(text_lines(), (std::vector<std::wstring>{
                                numbered(L"M27"),
                                numbered(L"PLANE RELATIV SPC-12.5 STAY"),
                                numbered(L"CYCL DEF 393 MEASURE CENTER OF ROTATION ~"),
                                L" Q263 =        +1. ;1ST POINT 1ST AXIS ~",
                                L" Q305 =        \"7\" ;NO IN TABLE ~",
                                L" QS400 =        \"0\" ;ERROR REACTION ~",
                                L" QS330 =        \"0\" ;TOOL NAME",
                                numbered(L"PLANE RELATIV SPC+12.5 STAY"),
                                numbered(L"M28"),
                            }));
    const std::vector<std::string> all = records();
    EXPECT_EQ(all.front(), "9750 unknown|");
    EXPECT_EQ(all.back(), "9753 unknown|");
    // Q305 holds 7 and Q330 is present, but the plain block raises neither datum nor tool
    // messages, nor any validation records.
    EXPECT_TRUE(records_starting("95").empty());
    EXPECT_TRUE(records_starting("80").empty());
}

}  // namespace heidenhain_text_mode_test
