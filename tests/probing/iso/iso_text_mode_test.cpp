/*
 * Pins the complete text-mode output of one controller for the branches, the end label and the
 * work offset shift. A branch draws its labels from the pool before it writes a line, and each
 * numbered line then draws the next number as it is written. A label block shows the number it was
 * given earlier, so the numbers down the page are not in rising order.
 */
#include "probing/iso/iso_fixture.h"

#include "probing/macro_argument.h"

#include <gtest/gtest.h>

namespace iso_text_mode_test {

using namespace iso_test;
using wstrings = std::vector<std::wstring>;

// In text mode every line that is not a label block starts with a sequence number, drawn
// from the same pool after the branch's labels.
class IsoTextMode : public IsoFixture {
protected:
    void SetUp() override
    {
        IsoFixture::SetUp();
        text_only();
    }

    const controller_ptr controller = std::make_shared<probing::cnc_definition::fanuc>();
};

TEST_F(IsoTextMode, ToleranceExample)
{
    // Four labels are drawn first, 1999000 to 1999003, so the first line is 1999004. Entry 0 with
    // action 1 writes M00 and goes on to CONTINUE, and entry 1 with action 4 jumps to the end
    // label. The third case has no entry and just goes on to CONTINUE.
    controller->output_tolerance_branch(writer(), 12, 3, block_with({{0, 1}, {1, 4}}), L"[#143 GT 0.05]",
                                    L"[#143 LT -0.05]");
    EXPECT_EQ(text_lines(), (wstrings{L"N1999004 IF [#143 GT 0.05] GOTO 1999000",
                                      L"N1999005 IF [#143 LT -0.05] GOTO 1999001", L"N1999006 GOTO 1999002",
                                      L"N1999000 (SCRAP)", L"N1999007 M00", L"N1999008 GOTO 1999003",
                                      L"N1999001 (RE-MACHINING)", L"N1999009 GOTO 1999999 (END LABEL)",
                                      L"N1999002 (WITHIN TOLERANCE)", L"N1999010 GOTO 1999003",
                                      L"N1999003 (CONTINUE)"}));
    // Text mode leaves the record list empty, so output goes to one place only.
    EXPECT_TRUE(records().empty());
}

TEST_F(IsoTextMode, ProbeTriggeredExample)
{
    // Two outcomes and CONTINUE need three labels, so the lines start at 1999003.
    controller->output_probe_triggered_branch(writer(), 12, 1, block_with({{3, 1}, {4, 4}}), L"[#148 EQ 7]",
                                          L"[#148 EQ 0]");
    EXPECT_EQ(text_lines(),
              (wstrings{L"N1999003 IF [#148 EQ 7] GOTO 1999000", L"N1999004 IF [#148 EQ 0] GOTO 1999001",
                        L"N1999000 (PROBE TRIGGERED)", L"N1999005 M00", L"N1999006 GOTO 1999002",
                        L"N1999001 (PROBE NOT TRIGGERED)", L"N1999007 GOTO 1999999 (END LABEL)",
                        L"N1999002 (CONTINUE)"}));
}

TEST_F(IsoTextMode, ToolBreakageExampleAndTheLabelOfItsTarget)
{
    // Id 12 is third in the list, which gives the OPERATION 3 in the jump's text.
    for (int id : {10, 11, 12})
        add_operation(id, 0);
    probing::cycle::validation_block block = block_with({{7, 3}});
    block.entries[7].goto_id = 12;
    controller->output_tool_tolerance_branch(writer(), 12, 1, block, L"[#148 EQ 0]", L"[#148 NE 0]");
    // The jump takes the operation's label before the line's sequence number.
    controller->output_operation_label(12, 3, writer());
    EXPECT_EQ(text_lines(),
              (wstrings{L"N1999003 IF [#148 EQ 0] GOTO 1999000", L"N1999004 IF [#148 NE 0] GOTO 1999001",
                        L"N1999000 (TOOL WITHIN TOLERANCE)", L"N1999005 GOTO 1999002",
                        L"N1999001 (TOOL OUTSIDE TOLERANCE)", L"N1999007 GOTO 1999006 (OPERATION 3)",
                        L"N1999002 (CONTINUE)", L"N1999006 (RESTART LABEL - OPERATION 3)"}));
}

TEST_F(IsoTextMode, GotoOptionExampleAndEndLabel)
{
    // The branch takes two labels, so its first line is 1999002. The end label is the fixed
    // 1999999 and moves no counter.
    controller->output_goto_option_branch(writer(), 12, 1, block_with({{5, 4}}));
    controller->output_operation_end_label(writer());
    EXPECT_EQ(text_lines(), (wstrings{L"N1999002 GOTO 1999000", L"N1999000 (GOTO OPTION)",
                                      L"N1999003 GOTO 1999999 (END LABEL)", L"N1999001 (CONTINUE)",
                                      L"N1999999 (END LABEL)"}));
}

TEST_F(IsoTextMode, WorkOffsetExample)
{
    probing::cycle::macro_arguments axes;
    probing::cycle::add_macro_argument(axes, 'X', L"2");
    probing::cycle::add_macro_argument(axes, 'Y', L"-1");
    // The flag asks for an incremental shift: G91 goes in front and a G90 line of its own follows.
    // Without it there is one plain G10 line. No labels are drawn, so numbering starts at 1999000.
    EXPECT_TRUE(controller->output_work_offset_shift(writer(), true, 2, axes));
    EXPECT_TRUE(controller->output_work_offset_shift(writer(), false, 2, axes));
    EXPECT_EQ(text_lines(),
              (wstrings{L"N1999000 G91 G10 L2 P2 X+2. Y-1.", L"N1999001 G90", L"N1999002 G10 L2 P2 X+2. Y-1."}));
}

}  // namespace iso_text_mode_test
