/*
 * Posts small sets of probing operations and checks both the text answered to the post and the
 * entries kept in the context. The order is the same throughout: operations are added,
 * start_posting() prepares the context, and then call(mode, operation, cycle) asks for one cycle
 * by its number, counted from 1. Mode 0 answers a status record of flag bits, mode 1 the output of
 * the cycle itself. What a cycle answers depends on the operation posted before it, so the order
 * of the add calls is part of each test.
 */
#include "operations/output/output_generation.h"

#include "output_generation_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace output_generation_test {

using Posting = PostingFixture;

TEST_F(Posting, ModeZeroAnswersTheFlagsOfEachKindOfCycle)
{
    const struct {
        const wchar_t* cycle_id;
        unsigned flags;
    } cases[] = {
        {point, 0x3},         // active, output
        {tool_change, 0x383}, // active, output, before and after tool change, tool end
        {setup, 0x8},         // undefined strategy: suppress first position
    };
    for (const auto& c : cases) {
        const int id = add_probing({c.cycle_id});
        start_posting();
        bool result = false;
        EXPECT_EQ(call(0, id, 1, &result), status(c.flags) + end()) << c.cycle_id;
        EXPECT_TRUE(result);
        // Each case has to be posted alone. A tool_change operation left selected would precede
        // the setup case, and its tool end bit 0x80 could carry over into the expected 0x8.
        deselect_all();
    }
}

TEST_F(Posting, ToolEndCarriesToTheNextCycleAndOperation)
{
    // The first operation ends with a tool change, so 0x80 (tool end) is passed to whatever is
    // posted next, even an operation without probing cycles.
    const int first = add_probing({tool_change});
    const int plain = add_plain();
    const int second = add_probing({tool_change, point});
    const int third = add_probing({point, tool_change});
    const int fourth = add_probing({point});
    start_posting();
    EXPECT_EQ(call(0, plain, 1), status(0x80) + end());
    EXPECT_EQ(call(0, second, 1), status(0x383) + end());  // the plain operation cut the carry
    // The carry also works inside one operation: cycle 1 is a tool change, so cycle 2 answers its
    // own 0x3 plus 0x80, which is 0x83.
    EXPECT_EQ(call(0, second, 2), status(0x80 | 0x3) + end());
    EXPECT_EQ(call(0, third, 1), status(0x3) + end());
    EXPECT_EQ(call(0, third, 2), status(0x383) + end());
    EXPECT_EQ(call(0, fourth, 1), status(0x80 | 0x3) + end());
    const auto& entries = context().operation_entries;
    EXPECT_EQ(entries.at(first).previous_operation_id, -1);
    EXPECT_EQ(entries.at(plain).previous_operation_id, first);
    // The flags of an operation entry hold only what its predecessor hands over. The second and
    // third follow operations that do not end in a tool change and get 0, while the fourth follows
    // one that does and gets 0x80.
    EXPECT_EQ(entries.at(plain).flags, 0x80u);
    EXPECT_EQ(entries.at(second).flags, 0u);
    EXPECT_EQ(entries.at(third).flags, 0u);
    EXPECT_EQ(entries.at(fourth).flags, 0x80u);
    EXPECT_EQ(context().last_prepared_operation, fourth);
    EXPECT_EQ(context().cycle_entries.at(second).at(2).index, 2);
}

TEST_F(Posting, OnlySelectedOperationsArePostedAndOthersAnswerZero)
{
    const int posted = add_probing({point});
    const int unselected = add_probing({point}, false);
    const int outside = add_record(16, true, machine_group);  // directly in the machine group
    start_posting();
    EXPECT_TRUE(context().operation_entries.contains(posted));
    EXPECT_FALSE(context().operation_entries.contains(unselected));
    // Starts as true, so the false checked below must have been written by the call.
    bool result = true;
    EXPECT_EQ(call(0, unselected, 1, &result), status(0) + end());
    EXPECT_FALSE(result);
    EXPECT_EQ(call(0, outside, 1), status(0) + end());
    EXPECT_EQ(call(0, posted, 2, &result), status(0) + end());  // no second cycle
    EXPECT_FALSE(result);
    EXPECT_TRUE(probing::is_operation_posted(posted));
    EXPECT_FALSE(probing::is_operation_posted(unselected));
}

TEST_F(Posting, ProbeOnAndOffFollowTheSuppressSetting)
{
    const auto suppressed = [](probing::operation& op) { op.mill_turn.suppress_probe = true; };
    // Suppression acts on a pair of neighbours. In the second row the second cycle asks for it, so
    // the first loses its probe off and the second its probe on, and the probe stays on between
    // them. A plain operation in between, as in the third row, brings both marks back.
    const struct {
        bool second_suppressed;
        bool plain_between;
        bool first_off, second_on;
    } cases[] = {
        {false, false, true, true},
        {true, false, false, false},
        {true, true, true, true},
    };
    for (const auto& c : cases) {
        // Operations of earlier rows stay in the list, so they are deselected to keep them from
        // becoming the predecessor of this row's first operation.
        deselect_all();
        const int a = add_probing({point});
        if (c.plain_between)
            add_plain();
        const int b = add_probing({point}, true, c.second_suppressed ? cycle_edit(suppressed) : cycle_edit());
        start_posting();
        const auto& first = context().cycle_entries.at(a).at(1);
        const auto& second = context().cycle_entries.at(b).at(1);
        EXPECT_TRUE(first.probe_on);
        EXPECT_EQ(first.probe_off, c.first_off);
        EXPECT_EQ(second.probe_on, c.second_on);
        EXPECT_TRUE(second.probe_off);
        EXPECT_EQ(second.suppress_probe, c.second_suppressed);
    }
}

TEST_F(Posting, TheCycleOutputGetsTheProbeMarksOfItsEntry)
{
    // With the second operation suppressed, the pair shares one probe on, written by the first,
    // and one probe off, written by the second.
    const int a = add_probing({tool_change});
    const int b = add_probing({tool_change}, true, [](probing::operation& op) { op.mill_turn.suppress_probe = true; });
    start_posting();
    const std::string on = line_records("(DOUBLE PROBE ON)");
    const std::string off = line_records("(DOUBLE PROBE OFF)");
    const std::string first = call(1, a, 1);
    EXPECT_NE(first.find(on), std::string::npos);
    EXPECT_EQ(first.find(off), std::string::npos);
    const std::string second = call(1, b, 1);
    EXPECT_EQ(second.find(on), std::string::npos);
    EXPECT_NE(second.find(off), std::string::npos);
}

}  // namespace output_generation_test
