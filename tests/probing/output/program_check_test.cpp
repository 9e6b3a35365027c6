// The read-back of a finished program over each control's own label syntax, as the controls
// themselves give it: each label defined once, each jump to a defined label, no result variable
// that a branch's condition reads.
#include "probing/output/program_check.h"

#include "app/app_fixture.h"
#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/makino.h"
#include "probing/cnc_definition/millplus.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/roeders.h"
#include "probing/cnc_definition/siemens.h"

#include <gtest/gtest.h>

#include <json/reader.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace program_check_test {

using namespace probing;
namespace cnc = probing::cnc_definition;

using ProgramCheck = AppFixture;

const std::set<std::wstring, std::less<>> no_results;

// The program as the posting hands it on: the lines in two calls, each line ended by "\n".
std::vector<std::wstring> text_of(const std::vector<std::wstring>& lines)
{
    std::vector<std::wstring> calls(2);
    for (std::size_t i = 0; i < lines.size(); ++i)
        calls[i < lines.size() / 2 ? 0 : 1] += lines[i] + L"\n";
    return calls;
}

// A custom control whose definition writes its label lines "L9001" and jumps "JUMP 9001" or "GOTO 9001".
label_syntax custom_syntax()
{
    Json::Value definition;
    std::istringstream(R"({"settings": {"validation": {"validation_goto": "L", "action_continue": "JUMP",
                          "action_stop": "JUMP", "action_to_operation": "GOTO", "action_to_end": "JUMP"}}})") >>
        definition;
    cnc::custom_cycles::custom_control control(L"shop", L"Shop", definition);
    control.initialise();
    return control.nc_label_syntax;
}

// Each control's program holds, a jump word inside a comment being no jump; one line more that
// defines one of its labels again, or jumps to a label it never defines, is named, the label as
// the jump names it.
TEST_F(ProgramCheck, EachControlsLabelsAreReadAsItWritesThem)
{
    const struct {
        const char* control;
        label_syntax syntax;
        std::vector<std::wstring> lines;
        std::wstring twice;    // defines a label again
        std::wstring nowhere;  // jumps to no label
        std::wstring twice_label;
        std::wstring nowhere_label;
    } rows[] = {
        {"Fanuc", cnc::fanuc().nc_label_syntax,
         {L"N9000 (RESTART LABEL - OPERATION 1)", L"G65 P9810 X60. Y15. Z10. F2000.", L"IF [#143 GT 0.05] GOTO 9001",
          L"GOTO 9000 (OPERATION 1)", L"N9001 (SCRAP)", L"GOTO 9999 (END LABEL)", L"N9999 (END LABEL)",
          L"N9005 (GOTO OPTION)", L"(GOTO 7 IS NO JUMP)"},
         L"N9001 (RE-MACHINING)", L"IF [#143 LT -0.05] GOTO 9002", L"9001", L"9002"},
        {"Makino", cnc::makino().nc_label_syntax,
         {L"IF [[#5063 GT 0.1] OR [#5063 LT-0.1]] GOTO9001", L"M00", L"N9001"}, L"N9001", L"GOTO9002", L"9001", L"9002"},
        {"Okuma", cnc::okuma().nc_label_syntax, {L"IF [V1 GT 0.05] GOTO NLAAB", L"NLAAB (SCRAP)"}, L"NLAAB (RE-MACHINING)",
         L"GOTO NLAAC", L"NLAAB", L"NLAAC"},
        {"Heidenhain", cnc::heidenhain().nc_label_syntax,
         {L"LBL 1", L"FN 9: IF +Q182 EQU +1 GOTO LBL 2", L";Scrap", L"LBL 2", L"FN 9: IF +0 EQU +0 GOTO LBL 1 ; Operation - 1",
          L"; GOTO LBL 7 IS NO JUMP"},
         L"LBL 2", L"FN 9: IF +0 EQU +0 GOTO LBL 100 ; End label", L"LBL 2", L"LBL 100"},
        {"Roeders", cnc::Roeders().nc_label_syntax,
         {L"LBL \"PRB_OP_LABEL_1\"", L"FN 9: IF +0 EQU +0 GOTO LBL \"PRB_OP_LABEL_1\" ; Operation - 1"},
         L"LBL \"PRB_OP_LABEL_1\"", L"FN 9: IF +0 EQU +0 GOTO LBL \"PRB_PROGRAM_END\"", L"LBL \"PRB_OP_LABEL_1\"",
         L"LBL \"PRB_PROGRAM_END\""},
        {"Siemens", cnc::siemens().nc_label_syntax,
         {L"PRB_OP_LABEL_1:", L"IF (_OVR[16] > 0.05) GOTO PRB_SCRAP_1_2", L"PRB_SCRAP_1_2:", L"GOTO PRB_OP_LABEL_1 ; Operation - 1"},
         L"PRB_SCRAP_1_2:", L"GOTO PRB_PROGRAM_END ;END LABEL", L"PRB_SCRAP_1_2", L"PRB_PROGRAM_END"},
        {"Siemens, numbered", cnc::siemens().nc_label_syntax,
         {L"N9000 ; RESTART LABEL - OPERATION 1", L"GOTO 9000 ; Operation - 1"}, L"N9000 ; RESTART LABEL - OPERATION 2",
         L"GOTO 9999 ; End label", L"9000", L"9999"},
        {"MillPlus", cnc::millplus().nc_label_syntax,
         {L"PRB_OP_LABEL_1:", L"If E1 > 0.05 Then", L"    GoTo PRB_SCRAP_2_1999000", L"End If", L"PRB_SCRAP_2_1999000 ; Scrap",
          L"GoTo PRB_OP_LABEL_1 ; Operation - 1"},
         L"PRB_SCRAP_2_1999000 ; Re-machining", L"GoTo PRB_PROGRAM_END ; END LABEL", L"PRB_SCRAP_2_1999000",
         L"PRB_PROGRAM_END"},
        {"a custom control", custom_syntax(), {L"IF [#1 GT 1] JUMP 9001", L"(Scrap)", L"L9001", L"GOTO 9001"}, L"L9001",
         L"JUMP 9002", L"9001", L"9002"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.control);
        EXPECT_EQ(program_fault(text_of(r.lines), r.syntax, no_results), L"");
        std::vector<std::wstring> lines = r.lines;
        lines.push_back(r.twice);
        EXPECT_EQ(program_fault(text_of(lines), r.syntax, no_results), L"the label " + r.twice_label + L" is defined twice");
        lines.back() = r.nowhere;
        EXPECT_EQ(program_fault(text_of(lines), r.syntax, no_results),
                  L"a jump leads to the label " + r.nowhere_label + L", which the program never defines");
    }
}

// A result variable assigned on a line and read by a branch's condition is named; one the branch
// only jumps past, one that is compared and not assigned, and a longer variable are not.
TEST_F(ProgramCheck, AResultVariableABranchTestsIsNamed)
{
    const std::set<std::wstring, std::less<>> results{L"#600", L"Q600", L"R600"};
    const struct {
        const char* control;
        label_syntax syntax;
        std::vector<std::wstring> lines;
        std::wstring fault;
    } rows[] = {
        {"Fanuc", cnc::fanuc().nc_label_syntax,
         {L"#600 = #138 (ACTUAL: DIAMETER)", L"IF [#600 GT 0.05] GOTO 9001", L"N9001 (SCRAP)"},
         L"the result variable #600 is assigned where a branch tests it"},
        {"Fanuc, a longer variable tested", cnc::fanuc().nc_label_syntax,
         {L"#600 = #138 (ACTUAL: DIAMETER)", L"IF [#6001 GT 0.05] GOTO 9001", L"N9001 (SCRAP)"}, L""},
        {"Fanuc, compared, not assigned", cnc::fanuc().nc_label_syntax,
         {L"IF [#600 EQ 1] GOTO 9001", L"N9001 (SCRAP)", L"#1 = #600"}, L""},
        {"Fanuc, the result after the jump word", cnc::fanuc().nc_label_syntax,
         {L"#600 = #138", L"GOTO 9001 (#600)", L"N9001 (SCRAP)"}, L""},
        {"Heidenhain", cnc::heidenhain().nc_label_syntax,
         {L"Q600 = Q138", L"FN 9: IF +Q600 GT +0.05 GOTO LBL 1", L"LBL 1"},
         L"the result variable Q600 is assigned where a branch tests it"},
        {"Siemens", cnc::siemens().nc_label_syntax,
         {L"R600=R138", L"IF (R600 > 0.05) GOTO PRB_SCRAP_1_2", L"PRB_SCRAP_1_2:"},
         L"the result variable R600 is assigned where a branch tests it"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.control);
        EXPECT_EQ(program_fault(text_of(r.lines), r.syntax, results), r.fault);
    }
}

}  // namespace program_check_test
