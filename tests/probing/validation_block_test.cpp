/*
 * The tests pin down how a validation block maps condition codes 0 to 7 to its entries, and how
 * condition and action codes become names. The same code indexes entries, goto_id and comment, so
 * a value set through one is seen through the other. Codes outside the range are answered with
 * fallbacks and change nothing.
 */
#include "probing/cycle/validation_block.h"

#include <gtest/gtest.h>

namespace validation_block_test {

using probing::cycle::validation_block;

TEST(ValidationBlock, ConditionAndActionNames)
{
    // The position in the array is the code, so code 3 must give ProbeTriggered; reordering the
    // names would change what a code means.
    const wchar_t* const conditions[] = {L"Scrap",          L"ReMachining",       L"WithinTolerance",
                                         L"ProbeTriggered", L"ProbeNotTriggered", L"GotoOption",
                                         L"ToolBreakageWithinTolerance", L"ToolBreakageOutsideTolerance"};
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(probing::cycle::validation_type_name(code), conditions[code]);
    // One past the last code and one below the first both get the fallback name.
    EXPECT_EQ(probing::cycle::validation_type_name(8), L"UnknownType");
    EXPECT_EQ(probing::cycle::validation_type_name(-1), L"UnknownType");

    const wchar_t* const actions[] = {L"Continue", L"Stop", L"GotoGroup", L"GotoOperation", L"GotoEnd", L"ManualEntry"};
    for (int code = 0; code < 6; ++code)
        EXPECT_EQ(probing::cycle::action_name(code), actions[code]);
    EXPECT_EQ(probing::cycle::action_name(6), L"UnknownAction");
    EXPECT_EQ(probing::cycle::action_name(-1), L"UnknownAction");
}

TEST(ValidationBlock, NewBlockIsActiveWithContinueEverywhere)
{
    const validation_block block;
    EXPECT_TRUE(block.active);
    for (const auto& entry : block.entries) {
        EXPECT_EQ(entry.action, 0);
        // The same -1 is what goto_id returns for a code outside the conditions.
        EXPECT_EQ(entry.goto_id, -1);
        EXPECT_EQ(entry.comment, L"");
    }
}

TEST(ValidationBlock, AccessorsOutsideTheConditionsTouchNothing)
{
    validation_block block;
    // Codes 0 and 7 are the two ends of the valid range, where an off-by-one bound check would
    // show.
    block.entries[0].goto_id = 12;
    block.entries[7].goto_id = 17;
    EXPECT_EQ(block.goto_id(0), 12);
    EXPECT_EQ(block.goto_id(7), 17);
    EXPECT_EQ(block.goto_id(8), -1);
    EXPECT_EQ(block.goto_id(-1), -1);

    block.set_comment(3, L"probe broken?");
    EXPECT_EQ(block.comment(3), L"probe broken?");
    block.set_comment(9, L"lost");
    block.set_comment(-1, L"lost");
    // Walks all the entries to prove that the two lost comments did not land in a neighbour.
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(block.comment(code), code == 3 ? L"probe broken?" : L"");

    const std::wstring& outside = block.comment(9);
    EXPECT_EQ(outside, L"");
    EXPECT_EQ(&outside, &block.comment(9));
    // The outside comment is one empty string shared by all blocks. It can't be a member, because
    // the reference has to outlive the temporary block used here.
    EXPECT_EQ(&outside, &validation_block().comment(-5));

    // The argument refers to the very string being replaced, so its text must survive the
    // assignment.
    block.set_comment(3, block.comment(3));
    EXPECT_EQ(block.comment(3), L"probe broken?");
}

TEST(ValidationBlock, CopiesAllEntriesAndTheActiveFlag)
{
    validation_block block;
    block.entries[1] = {3, 42, L"rework"};
    block.active = false;
    validation_block copy;
    copy = block;
    EXPECT_EQ(copy.entries[1].action, 3);
    EXPECT_EQ(copy.entries[1].goto_id, 42);
    EXPECT_EQ(copy.comment(1), L"rework");
    EXPECT_FALSE(copy.active);

    // Both names mean one object; assigning must not empty the entries before they are copied.
    auto& self = block;
    block = self;
    EXPECT_EQ(block.comment(1), L"rework");
    EXPECT_EQ(block.goto_id(1), 42);
    EXPECT_FALSE(block.active);
}

}  // namespace validation_block_test
