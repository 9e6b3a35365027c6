/*
 * Exercises the queue of scripted dialog answers and the record of dialog calls. host::ask records
 * the call, then returns the first queued answer of the same kind, or the neutral answer passed in
 * when there is none. Answers of other kinds keep their place, so a test may queue for several
 * dialogs at once.
 */
#include <torvane/host_standin.h>
#include <torvane/script.h>

#include <gtest/gtest.h>

namespace host_script_test {

class HostScript : public ::testing::Test {
protected:
    void SetUp() override { host::reset(); }
    void TearDown() override { host::reset(); }
};

host::dialog_answer answer(const std::string& kind, long number, bool accepted = true)
{
    host::dialog_answer a;
    a.kind = kind;
    a.number = number;
    a.accepted = accepted;
    return a;
}

TEST_F(HostScript, EachDialogTakesTheNextAnswerOfItsOwnKindElseItsNeutralAnswer)
{
    host::queue_answer(answer("plane_list", 3));
    host::queue_answer(answer("matrix", 0, false));
    host::queue_answer(answer("plane_list", 5));
    const host::dialog_answer neutral = answer("plane_list", -1, false);

    host::dialog_call call;
    call.kind = "plane_list";
    call.offered = {1, 3, 5};
    call.preselected = 1;
    // The two plane_list answers come in queue order, past the matrix answer between them; after
    // that each call gets the neutral -1.
    const long expected[] = {3, 5, -1, -1};
    for (const long number : expected)
        EXPECT_EQ(host::ask(call, neutral).number, number);
    ASSERT_EQ(host::queued_answers().size(), 1u);
    EXPECT_EQ(host::queued_answers()[0].kind, "matrix");

    host::dialog_call matrix;
    matrix.kind = "matrix";
    matrix.values = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The queued refusal wins over the accepting neutral answer. Once it is used up, the same call
    // is accepted.
    EXPECT_FALSE(host::ask(matrix, answer("matrix", 0)).accepted);
    EXPECT_TRUE(host::ask(matrix, answer("matrix", 0)).accepted);  // neutral now

    const auto& calls = host::dialog_calls();
    // Calls that got the neutral answer are recorded too: four for the plane list, then two for
    // the matrix, which starts at index 4.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].offered, (std::vector<long>{1, 3, 5}));
    EXPECT_EQ(calls[0].preselected, 1);
    EXPECT_EQ(calls[4].kind, "matrix");
    EXPECT_EQ(calls[4].values.size(), 9u);
}

TEST_F(HostScript, DroppingAnswersTakesTheFirstOfTheirKindOnly)
{
    for (const auto& [kind, number] : std::vector<std::pair<std::string, long>>{
             {"message_box", 6}, {"plane_list", 3}, {"message_box", 7}, {"message_box", 2}})
        host::queue_answer(answer(kind, number));
    // Takes 6 and 7, the first two message boxes, and leaves plane_list 3 and message box 2 in
    // their order.
    host::drop_answers("message_box", 2);
    ASSERT_EQ(host::queued_answers().size(), 2u);
    EXPECT_EQ(host::queued_answers()[0].kind, "plane_list");
    EXPECT_EQ(host::queued_answers()[1].number, 2);
    // Asking for more than are queued drops the one that is left and does not touch the other
    // kind.
    host::drop_answers("message_box", 5);
    ASSERT_EQ(host::queued_answers().size(), 1u);
    EXPECT_EQ(host::queued_answers()[0].kind, "plane_list");
}

TEST_F(HostScript, ResetEmptiesQueueAndRecord)
{
    host::queue_answer(answer("x", 1));
    host::ask(host::dialog_call{"x", {}, 0, L"", {}}, {});
    host::reset();
    EXPECT_TRUE(host::queued_answers().empty());
    EXPECT_TRUE(host::dialog_calls().empty());
}

}  // namespace host_script_test
